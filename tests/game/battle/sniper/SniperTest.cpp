// The sniper rifle: its zoom arithmetic, its bolt and zoom cycles in the Hospital battle through the
// real frame loop, and the kill camera's bullet.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "game/battle/gun/GunAnimEvents.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/battle/sniper/SniperBullet.h"
#include "game/battle/sniper/SniperZoomMath.h"
#include "game/startup/StartLoadings.h"
#include "game/startup/Wiring.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/ZombieWalkingBase.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/tutorial/HTutorialManager.h"
#include "../HospitalFixture.h"

namespace VIrizuzu {
namespace {

TEST(SniperZoomMath, FieldOfViewLabelsAndSteps) {
  EXPECT_FLOAT_EQ(SniperZoomMath::TargetFieldOfView(0.5f), 24.0f);
  EXPECT_FLOAT_EQ(SniperZoomMath::TargetFieldOfView(1.5f), 3.0f);
  const struct {
    float slider;
    const char* label;
  } labels[] = {{0.0f, "1X"}, {1.0f, "9X"}, {0.40625f, "4.2X"}, {0.46875f, "4.8X"}, {-0.3f, "1X"}, {2.0f, "9X"}};
  for (const auto& c : labels) EXPECT_EQ(SniperZoomMath::ZoomSideLabel(c.slider), c.label) << c.slider;

  bool reached = false;
  // Down by 10 + 100 dt, up by 3 + 10 dt, and never past the target.
  EXPECT_FLOAT_EQ(SniperZoomMath::StepFieldOfView(45.0f, 24.0f, 0.05f, reached), 30.0f);
  EXPECT_FALSE(reached);
  EXPECT_FLOAT_EQ(SniperZoomMath::StepFieldOfView(30.0f, 24.0f, 0.05f, reached), 24.0f);
  EXPECT_TRUE(reached);
  EXPECT_FLOAT_EQ(SniperZoomMath::StepFieldOfView(20.0f, 24.0f, 0.1f, reached), 24.0f);
  EXPECT_TRUE(reached);
  EXPECT_FLOAT_EQ(SniperZoomMath::StepFieldOfView(10.0f, 24.0f, 0.1f, reached), 14.0f);
  EXPECT_FALSE(reached);
}

TEST(CameraMoveLastShot, AnAxisSwingsAcrossItsRangeAndBack) {
  float speed = 0.0f;
  int32_t direct = 1;
  bool up = true;
  float x = 0.0f, highest = 0.0f;
  bool turned = false;
  for (int i = 0; i < 400; ++i) {
    x = CameraMoveLastShot::StepAxis({speed, 250.0f, 750.0f, direct, up}, x, -20.0f, 20.0f, 0.01f);
    highest = std::max(highest, x);
    turned = turned || direct == -1;
  }
  EXPECT_GT(highest, 20.0f) << "it overshoots while it brakes";
  EXPECT_TRUE(turned);
  EXPECT_LT(highest, 80.0f);
}

// The HUD's zoom slider and the tutorial, as the gun reads them.
class SliderHud : public PlayerServices {
 public:
  void FireDoneEvent() override {}
  void SetZoomValue(float v) override { value = v; }
  float ZoomValue() const override { return value; }
  void ShowZoomSniperUI(bool show) override { scope = show; }
  void SetZoomSide(const std::string& text) override { label = text; }
  float value = 0.0f;
  bool scope = false;
  std::string label;
};

class SniperInBattle : public HospitalBattle {
 protected:
  std::shared_ptr<SliderHud> hud = std::make_shared<SliderHud>();

  void SetUp() override {
    HospitalBattle::SetUp();
    hm::RegisterAudioComponents();
    RegisterBattlePlayerComponents();
    system->playerServices = hud;
    system->missiontype = MissionType::Sniper;
    WireBattle(*system);  // the sniper tutorial hears of the zoom through the start-up's wiring
    HTutorialManager::isActiveTutorial3 = true;
  }
  void TearDown() override {
    HTutorialManager::isActiveTutorial3 = false;
    HospitalBattle::TearDown();
  }
  void BeforeLoadedBattle() override {
    system->had_init_system = true;
    system->_gamecurstate = GameState::GAME_STATE_LOADING_SENCE;
    system->gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
    harness.Step(1, kDt);
  }
  GunController& Gun() { return *system->player->gun.Get(); }
  hm::Camera& Camera() { return *system->player->mainCamera.Get(); }
  bool StepUntil(TwoHandStatus s, float seconds = 5.0f) {
    for (int i = 0; i < static_cast<int>(seconds / kDt) && Gun().handStatus != s; ++i) harness.Step(1, kDt);
    return Gun().handStatus == s;
  }
  // Steps until the rifle sits zoomed in again (status and flags), within `seconds`.
  bool StepUntilZoomed(float seconds = 6.0f) {
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
      harness.Step(1, kDt);
      if (Gun().handStatus == TwoHandStatus::SniperZoomIn && Gun().isZoomCam) return true;
    }
    return false;
  }
};

TEST_F(SniperInBattle, ZoomsShootsAndComesBackZoomedUnlessTheKillingShotRuns) {
  Load("");
  ASSERT_TRUE(system->player.Get());
  ASSERT_EQ(Gun().gunID, GunController::kSniperGunId);
  ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));

  // The slider starts one zoom-in; the field of view follows it only once the clip has ended.
  hud->value = 0.5f;
  harness.Step(1, kDt);
  EXPECT_EQ(Gun().handStatus, TwoHandStatus::SniperZoomIn);
  EXPECT_FALSE(Gun().isZoomCam);
  ASSERT_TRUE(StepUntilZoomed());
  EXPECT_TRUE(hud->scope);
  EXPECT_FALSE(HTutorialManager::isActiveTutorial3) << "the first zoom-in completes the sniper tutorial";
  for (int i = 0; i < 20; ++i) harness.Step(1, kDt);
  EXPECT_FLOAT_EQ(Camera().fieldOfView, 24.0f);
  EXPECT_EQ(hud->label, "5X");

  // A zoomed shot: zoom-out after 0.6 s, the bolt, and zoomed in again.
  const int32_t before = Gun().curBullet();
  system->player->Fire(true);
  EXPECT_EQ(Gun().curBullet(), before - 1);
  ASSERT_TRUE(StepUntil(TwoHandStatus::SniperZoomOut));
  EXPECT_FALSE(hud->scope);
  ASSERT_TRUE(StepUntil(TwoHandStatus::SniperLoad));
  ASSERT_TRUE(StepUntilZoomed());

  // During the killing shot the rifle re-chambers and stays at Idle.
  Gun().SetLastHit();
  system->player->Fire(true);
  ASSERT_TRUE(StepUntil(TwoHandStatus::SniperLoad));
  ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
  for (int i = 0; i < 20; ++i) harness.Step(1, kDt);
  EXPECT_EQ(Gun().handStatus, TwoHandStatus::Idle);
}

TEST_F(SniperInBattle, ANearKillPointIsTouchedAtOnceAndTheTimeScaleSteps) {
  Load("");
  ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
  Gameplay* battle = Battle();
  ASSERT_TRUE(battle);
  // A point just in front of the player: closer than where the bullet starts.
  const hm::Vector3 eye = system->playerObject->transform()->position();
  Gun().SpawnSniperBullet(eye + system->player->transform()->forward() * 0.2f, nullptr);
  ASSERT_TRUE(system->sniperBullet.Get()) << "the bullet template is in the content";
  EXPECT_EQ(battle->playingLastShotSniperStep, 1);
  EXPECT_FLOAT_EQ(hm::Time::timeScale(), 0.05f);
  EXPECT_EQ(Camera().transform()->parent(), system->sniperBullet->transform());

  harness.Step(1, kDt);
  EXPECT_EQ(battle->playingLastShotSniperStep, 2) << "touched on the first frame";
  EXPECT_FLOAT_EQ(hm::Time::timeScale(), 1.0f);
  auto* bullet = system->sniperBullet->GetComponent<SniperBullet>();
  ASSERT_TRUE(bullet);
  EXPECT_TRUE(bullet->isTouchZombie);
  bullet->OnTouchZombie();  // a second touch does nothing
  harness.Step(3, kDt);
  EXPECT_EQ(battle->playingLastShotSniperStep, 3);
  EXPECT_FLOAT_EQ(hm::Time::timeScale(), 0.25f);
  // 1.5 s of scaled time: 6 real seconds at a quarter.
  harness.Step(static_cast<int>(1.4f / (kDt * 0.25f)), kDt);
  EXPECT_FLOAT_EQ(hm::Time::timeScale(), 0.25f);
  harness.Step(static_cast<int>(0.2f / (kDt * 0.25f)), kDt);
  EXPECT_FLOAT_EQ(hm::Time::timeScale(), 1.0f);
  EXPECT_EQ(battle->playingLastShotSniperStep, 3) << "the step stays until the battle is left";
}

// A kill-camera win leaves the player's camera on the pooled bullet; the return to the map takes
// it off with the battle and puts the bullet back in its pool, and empties the zombie pool.
TEST_F(SniperInBattle, TheReturnToTheMapTakesTheCameraOffTheBulletAndPoolsIt) {
  Load("");
  ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
  const hm::Vector3 eye = system->playerObject->transform()->position();
  Gun().SpawnSniperBullet(eye + system->player->transform()->forward() * 0.2f, nullptr);
  const hm::Ref<hm::SceneObject> bullet = system->sniperBullet;
  const hm::Ref<hm::Camera> camera(&Camera());
  ASSERT_TRUE(bullet);
  ASSERT_EQ(camera->transform()->parent(), bullet->transform());
  harness.Step(5, kDt);
  ZombiePoolManager* zombies = system->zombilePool.Get();
  ASSERT_NE(zombies, nullptr);
  ASSERT_NE(zombies->SpawnZombieType(ZombieModel::Homeless, 1, eye + hm::Vector3{0, 0, 8}, true, 1.0f), nullptr);
  ASSERT_FALSE(zombies->Zombies().empty());

  hm::ObjectPool& probes = ZombieWalkingBase::ExplorerPool();
  hm::SceneObject* probe = probes.Spawn(*probes.root()->Find("ExplorerOriginal")->sceneObject(), eye, hm::Quaternion::Identity());
  ASSERT_NE(probe, nullptr);

  MapLoading back(*loading);
  for (int32_t step = 1; step < 50; ++step) {
    back.Update(step);
    harness.Step(1, kDt);
  }
  EXPECT_FALSE(camera) << "the battle's camera goes with the battle";
  ASSERT_TRUE(bullet) << "pooled, not destroyed";
  EXPECT_FALSE(bullet->activeSelf());
  const EffectPoolManager* effects = EffectPoolManager::Existing();
  ASSERT_NE(effects, nullptr);
  ASSERT_TRUE(effects->pool);
  EXPECT_FALSE(effects->pool->IsSpawned(bullet->transform())) << "idle in the effect pool";
  EXPECT_FALSE(system->sniperBullet);
  EXPECT_TRUE(zombies->Zombies().empty());
  EXPECT_FALSE(probes.IsSpawned(probe->transform())) << "the path-finding probes back in their pool";

  // A second return (no battle between) finds nothing to do.
  MapLoading again(*loading);
  for (int32_t step = 1; step < 50; ++step) again.Update(step);
  EXPECT_TRUE(bullet);
}

}  // namespace
}  // namespace VIrizuzu
