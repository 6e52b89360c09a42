// The player's gun in the Hospital battle, through the real frame loop: it comes up, a shot spends
// one round and is resolved on the next frame, and an empty clip reloads.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/effects/Arrow.h"
#include "game/battle/effects/ControlEffectObject.h"
#include "engine/core/Clock.h"
#include "game/battle/player/PlayerConsumables.h"
#include "game/zombies/ZombieBase.h"
#include "game/battle/gun/GunAnimEvents.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "HospitalFixture.h"
#include "game/zombies/ZombieServices.h"

namespace VIrizuzu {
namespace {

class CountingHud : public PlayerServices {
 public:
  // Counts, then resolves the shot as the battle's HUD does.
  void FireDoneEvent() override {
    ++resolved;
    PlayerServices::FireDoneEvent();
  }
  int resolved = 0;
};

class GunInHospital : public HospitalBattle {
 protected:
  std::shared_ptr<CountingHud> hud = std::make_shared<CountingHud>();

  void SetUp() override {
    HospitalBattle::SetUp();
    hm::RegisterAudioComponents();
    RegisterBattlePlayerComponents();
    system->playerServices = hud;
    system->userData.equipedItems[0] = 1;
    system->userData.inventory[1] = 0;
  }
  // The running battle's state is entered as the state machine does after a battle loading.
  void BeforeLoadedBattle() override {
    system->had_init_system = true;
    system->_gamecurstate = GameState::GAME_STATE_LOADING_SENCE;
    system->gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
    harness.Step(1, kDt);
    ASSERT_EQ(system->gameCurState(), GameState::GAME_STATE_ACTION_PHRASE);
  }

  GunController& Gun() { return *system->player->gun.Get(); }
  bool StepUntil(TwoHandStatus s, float seconds = 5.0f) {
    for (int i = 0; i < static_cast<int>(seconds / kDt) && Gun().handStatus != s; ++i) harness.Step(1, kDt);
    return Gun().handStatus == s;
  }
};

TEST_F(GunInHospital, TheGunComesUpFiresAndReloads) {
  Load("");
  ASSERT_TRUE(system->player.Get()) << "the player template carries the player";
  GunController& gun = Gun();
  EXPECT_EQ(gun.handStatus, TwoHandStatus::BringGunUp);
  ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
  EXPECT_TRUE(gun.gunModelChild.Get() && gun.gunModelChild->activeInHierarchy());
  const int32_t full = gun.curBullet();
  ASSERT_GT(full, 1);

  system->player->Fire(true);
  EXPECT_EQ(gun.curBullet(), full - 1);
  EXPECT_EQ(hud->resolved, 0);
  harness.Step(1, kDt);
  EXPECT_EQ(hud->resolved, 1);
  ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));

  gun.curBullet(1);
  system->player->Fire(true);
  EXPECT_EQ(gun.curBullet(), 0);
  EXPECT_EQ(gun.handStatus, TwoHandStatus::Reloading);
  ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
  EXPECT_EQ(gun.curBullet(), full);
}

}  // namespace
}  // namespace VIrizuzu

namespace VIrizuzu {
namespace {

TEST_F(GunInHospital, ZombieStrikesReachThePlayer) {
  Load("");
  PlayerController* player = system->player.Get();
  ASSERT_TRUE(player);
  player->maxHP(100);
  player->curHP(100);
  ZombieServices& zombies = ZombieServices::Current();
  EXPECT_EQ(zombies.PlayerObject(), player->sceneObject());
  zombies.PlayerBeHit(30);
  EXPECT_EQ(player->curHP(), 70);
}

}  // namespace
}  // namespace VIrizuzu

namespace VIrizuzu {
namespace {

// The crossbow in the Hospital: its aim line comes up with the gun, the arrow flies the line's
// curve one point a frame and sticks in the wall it meets.
TEST_F(GunInHospital, ACrossbowArrowFliesThePreviewAndSticksInAWall) {
  system->userData.equipedItems[0] = 7;
  system->userData.inventory[7] = 0;
  Load("");
  ASSERT_TRUE(system->player.Get());
  GunController& gun = Gun();
  ASSERT_TRUE(gun.IsCrossbow());
  ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
  for (int i = 0; i < 12; ++i) harness.Step(1, kDt);
  hm::SceneObject* lineObject = gun.directionLineForCrossbow.Get();
  ASSERT_TRUE(lineObject && lineObject->activeInHierarchy()) << "the crossbow's aim line shows";
  const DirectionLine* preview = lineObject->GetComponent<DirectionLine>();
  ASSERT_TRUE(preview);
  const std::vector<hm::Vector3> path = preview->WorldPoints();
  ASSERT_GT(path.size(), 4u);
  const hm::Vector3 ahead = system->player->transform()->forward();
  EXPECT_GT(hm::Vector3::Dot(path[4] - path[0], ahead), 0.0f) << "the curve leads the way the player looks";

  hm::SceneObject* wall = harness.Create("Wall");
  wall->transform()->SetPosition(path[0] + ahead * 6.0f);
  wall->transform()->SetRotation(system->player->transform()->rotation());
  wall->AddComponent<hm::BoxCollider>()->SetSize({6, 6, 0.5f});
  wall->AddComponent<ControlEffectObject>()->effectType = EffectType::Iron;
  harness.Step(1, kDt);

  system->player->Fire(true);
  harness.Step(1, kDt);
  Arrow* arrow = nullptr;
  for (Arrow* a : harness.world().FindObjectsOfType<Arrow>()) {
    if (a->sceneObject()->activeInHierarchy()) arrow = a;
  }
  ASSERT_TRUE(arrow) << "the shot launches an arrow";
  ASSERT_GT(arrow->pos.size(), 3u);
  for (int frame = 0; frame < 2; ++frame) {
    const int32_t c = arrow->c;
    EXPECT_LT(hm::Vector3::Distance(arrow->transform()->position(), arrow->pos[static_cast<std::size_t>(c)]), 1e-3f);
    harness.Step(1, kDt);
    if (!arrow->sceneObject()->activeInHierarchy()) break;
    EXPECT_EQ(arrow->c, c + 1) << "one point a frame";
  }
  bool stuck = false;
  for (int i = 0; i < 60 && !stuck; ++i) {
    harness.Step(1, kDt);
    for (ArrowInEnv* a : harness.world().FindObjectsOfType<ArrowInEnv>()) {
      const hm::Vector3 at = a->transform()->position();
      if (a->sceneObject()->activeInHierarchy() && hm::Vector3::Distance(at, wall->transform()->position()) < 4.0f) {
        stuck = true;
      }
    }
  }
  EXPECT_TRUE(stuck) << "the arrow sticks in the wall";
}

}  // namespace
}  // namespace VIrizuzu

namespace VIrizuzu {
namespace {

// A hand grenade thrown in the running Hospital battle goes off on its fuse beside a wave's zombie
// and kills it through the player's fire ability.
TEST_F(GunInHospital, AThrownGrenadeKillsAWaveZombieThroughTheFireAbility) {
  hm::ManualClock device{hm::UnixSecondsToTicks(1'800'000'000)};
  hm::ScopedClock scoped(device);
  const auto step = [&] {
    device.AdvanceSeconds(kDt);
    harness.Step(1, kDt);
  };
  Load("");
  ASSERT_TRUE(system->player.Get());
  ZombieBase* zombie = nullptr;
  for (int i = 0; i < static_cast<int>(40.0f / kDt) && !zombie; ++i) {
    step();
    for (ZombieBase* z : harness.world().FindObjectsOfType<ZombieBase>()) {
      if (z->IsInitialized() && !z->isDead() && z->livingState == ZombieLivingState::ZOMBIE_LIVING) zombie = z;
    }
  }
  ASSERT_TRUE(zombie) << "a wave brings a zombie";
  const hm::Ref<ZombieBase> held(zombie);
  // Weak enough for one blast, whatever the ability row deals.
  zombie->SetCurTotalHP(1);
  for (int32_t* hp : {&zombie->curHeadHP, &zombie->curBodyHP}) *hp = 1;
  system->grenadesCount(1);
  ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
  system->player->ThrowGrenades(nullptr);
  GrenadesController* grenade = nullptr;
  for (int i = 0; i < static_cast<int>(5.0f / kDt) && !grenade; ++i) {
    step();
    const auto thrown = harness.world().FindObjectsOfType<GrenadesController>();
    if (!thrown.empty()) grenade = thrown.front();
  }
  ASSERT_TRUE(grenade) << "the hand lets a grenade go";
  EXPECT_EQ(system->grenadesCount(), 0);
  if (hm::Rigidbody* body = grenade->sceneObject()->GetComponent<hm::Rigidbody>()) body->SetIsKinematic(true);
  grenade->transform()->SetPosition(held->transform()->position() + hm::Vector3{0, 0.5f, 0});
  for (int i = 0; i < static_cast<int>(2.0f / kDt) && held && !held->isDead(); ++i) step();
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->isDead()) << "the blast killed it";
}

}  // namespace
}  // namespace VIrizuzu
