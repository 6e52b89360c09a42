// The player's gun in the Hospital battle, through the real frame loop: it comes up, a shot spends
// one round and is resolved on the next frame, and an empty clip reloads.
#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/effects/Arrow.h"
#include "game/world/effects/ControlEffectObject.h"
#include "game/world/effects/HitEffects.h"
#include "game/world/SoundManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/battle/player/PlayerConsumables.h"
#include "game/zombies/ZombieBase.h"
#include "game/battle/gun/GunAnimEvents.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/dialogs/DialogControllers.h"
#include "game/battle/dialogs/ReviveUI.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/player/PlayerBehit.h"
#include "game/battle/player/PlayerController.h"
#include "game/shell/screens/FeedbackScreens.h"
#include "game/battle/player/PlayerServices.h"
#include "HospitalFixture.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieWalkingBase.h"
#include "engine/pool/ObjectPool.h"
#include "game/world/EffectPoolManager.h"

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

// The battle's player starts with the skill table's health, loses it to zombie strikes (splashes on
// the hit layer) and dies into the revive screen; the cut-scene letterbox went with the intro.
TEST_F(GunInHospital, ThePlayerTakesStrikesAndDiesIntoTheReviveScreen) {
  // Seeded as a seeded run is: the first wave's draws (spawn points, routes, blows) decide how soon
  // one of its walkers strikes, and some draws keep them busy past the time this test waits.
  struct Seeded {
    Seeded() {
      hm::Random::Engine().InitState(4);
      hm::SystemRandom::SeedDefaults(4);
    }
    ~Seeded() { hm::SystemRandom::SeedDefaults(std::nullopt); }
  } seeded;
  Load("");
  PlayerController* player = system->player.Get();
  ASSERT_TRUE(player);
  const int32_t full = system->GetTotalSkill()->HP;
  ASSERT_GT(full, 0) << "the skill rows carry the player's health";
  EXPECT_EQ(player->maxHP(), full);
  EXPECT_EQ(player->curHP(), full);
  EXPECT_FALSE(player->isDead());

  auto* letterbox = harness.world().FindObjectOfType<CutSceneUIController>();
  ASSERT_TRUE(letterbox && letterbox->guiObject.Get()) << "the battle shows the cut-scene layer";
  EXPECT_LT(letterbox->guiObject->transform()->localScale().x, 0.01f) << "hidden once the intro ended";
  PlayerBehit* splashes = PlayerBehit::Current();
  ASSERT_TRUE(splashes) << "the battle shows the hit-splash layer";
  EXPECT_TRUE(system->explorerPrefab && system->spider_explorerPrefab && system->explorer_Player);
  const hm::ObjectPool* probes = hm::PoolRegistry::Find(ZombieWalkingBase::kExplorerPool);
  ASSERT_TRUE(probes);
  EXPECT_GE(probes->spawnedCount() + probes->despawnedCount(), static_cast<std::size_t>(Gameplay::kProbeWarmCount))
      << "the wave load made the walkers' probes ahead";

  // The first wave walks up and strikes.
  for (int i = 0; i < static_cast<int>(90.0f / kDt) && player->curHP() == full; ++i) harness.Step(1, kDt);
  ASSERT_LT(player->curHP(), full) << "a zombie's strike reaches the player";
  EXPECT_GT(player->curHP(), 0);
  const int32_t left = player->curHP();
  player->BeHit(30, ZombieModel::Homeless, nullptr, nullptr);
  EXPECT_EQ(player->curHP(), left - 30);
  EXPECT_TRUE(splashes->lastPlayed.Get()) << "a strike shows its splash";

  system->playerServices = nullptr;
  InstallBattleHud(*system);  // the game's own HUD side, which opens the revive screen
  for (int i = 0; i < 100 && !player->isDead(); ++i) ZombieServices::Current().PlayerBeHit(30);
  ASSERT_TRUE(player->isDead());
  EXPECT_EQ(player->currentPlayerState, PlayerController::ePlayerState::Dead);
  const auto* revive = harness.world().FindObjectOfType<ReviveUIController>(true);
  ASSERT_TRUE(revive && revive->reviveUI.Get()) << "death opens the revive screen";
  EXPECT_GT(revive->guiObject->transform()->localScale().x, 0.5f) << "shown, not shrunk away";
}

// The developer's "NoHit" switch keeps the player whole only while the developer cheats are on.
TEST_F(GunInHospital, NoHitNeedsTheDeveloperCheats) {
  Load("");
  PlayerController* player = system->player.Get();
  ASSERT_TRUE(player);
  const int32_t full = player->curHP();
  system->isUseCheatPlayerImmortal = true;
  system->isUseCheat = false;
  player->BeHit(10, ZombieModel::Homeless, nullptr, nullptr);
  EXPECT_EQ(player->curHP(), full - 10);
  system->isUseCheat = true;
  player->BeHit(10, ZombieModel::Homeless, nullptr, nullptr);
  EXPECT_EQ(player->curHP(), full - 10);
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

namespace VIrizuzu {
namespace {

int Particles(const EnvHitEff& effect) {
  int count = 0;
  for (const auto* system : effect.sceneObject()->GetComponentsInChildren<hm::ParticleSystem>(true)) {
    count += system->particleCount();
  }
  return count;
}

// The Hospital's container is steel: a shot from the player's stand at its near side strikes metal,
// bursting the far metal impact where it struck (the wall's stays still) and ringing the metal hit.
TEST_F(GunInHospital, AShotAtTheSteelContainerStrikesMetal) {
  hm::AudioSystem audio{hm::AudioOutput::Silent, &harness.world()};
  system->userData.isEnableSoundEffect = true;
  Load("");
  PlayerController* player = system->player.Get();
  ASSERT_TRUE(player);
  ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
  system->isGameStarted = false;  // the waves hold: no walker crosses the shot's line
  const hm::SceneObject* props = harness.world().FindObject("EntranceProps");
  const hm::Transform* side = props ? props->transform()->Find("ContainerSideNear") : nullptr;
  ASSERT_TRUE(side) << "the container stands by the right wall";
  const auto* surface = side->sceneObject()->GetComponent<ControlEffectObject>();
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->effectType, EffectType::Iron);
  const ParticleEffects* effects = ParticleEffects::instance();
  ASSERT_TRUE(effects && effects->effBulletHitWall_Metal_Far && effects->effBulletHitWall_Far);
  const EnvHitEff& metal = *effects->effBulletHitWall_Metal_Far.Get();
  const EnvHitEff& wall = *effects->effBulletHitWall_Far.Get();
  ASSERT_EQ(Particles(metal), 0);

  const hm::Transform* camera = player->mainCamera ? player->mainCamera->transform() : player->transform();
  const hm::Vector3 eye = camera->position();
  const hm::Vector3 aim = side->position() - hm::Vector3{0.0f, 0.0f, 0.06f};
  ASSERT_GT(hm::Vector3::Distance(eye, aim), 15.0f) << "beyond the near impacts' reach";
  player->destinationRot = hm::Quaternion::LookRotation(aim - eye);
  player->transform()->SetRotation(player->destinationRot);
  player->Fire(true);
  harness.Step(1, kDt);
  ASSERT_EQ(hud->resolved, 1);
  EXPECT_GT(Particles(metal), 0) << "the metal impact bursts";
  EXPECT_EQ(Particles(wall), 0) << "not the wall's";
  EXPECT_LT(hm::Vector3::Distance(metal.transform()->position(), aim), 0.6f) << "where the shot struck";
  bool ringing = false;
  for (int i = 0; i < 10 && !ringing; ++i) {
    for (const auto& source : SoundManager::instance()->dicNameAuPoolAu["Sounds/Effects/s_BulletFreeHitIron"]) {
      ringing = ringing || (source && source->isPlaying());
    }
    harness.Step(1, kDt);
  }
  EXPECT_TRUE(ringing) << "the metal hit sounds";
}

// Particles alive within `reach` of a point, on whatever object they burst from.
int ParticlesNear(hm::World& world, hm::Vector3 at, float reach) {
  int count = 0;
  for (const auto* system : world.FindObjectsOfType<hm::ParticleSystem>()) {
    if (hm::Vector3::Distance(system->transform()->position(), at) < reach) count += system->particleCount();
  }
  return count;
}

// Every surface a shot from the player's stand strikes shows its impact where it struck: the steel
// train door and container, the wall and the floor, whose impact comes from the effect pool. A
// second shot shows it again, the pool's copy reused.
TEST_F(GunInHospital, EveryShotAtTheWardShowsItsImpactWhereItStruck) {
  Load("");
  PlayerController* player = system->player.Get();
  ASSERT_TRUE(player);
  ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
  system->isGameStarted = false;  // the waves hold: no walker crosses the shots' lines
  const auto part = [&](const char* root, const char* child) -> const hm::Transform* {
    const hm::SceneObject* object = harness.world().FindObject(root);
    return object ? object->transform()->Find(child) : nullptr;
  };
  const struct {
    const hm::Transform* surface;
    hm::Vector3 offset;
    EffectType kind;
  } targets[] = {{part("TrainDoor10", "Leaf1"), {0, 0, 0}, EffectType::Iron},
                 {part("EntranceProps", "ContainerSideNear"), {0, 0, -0.06f}, EffectType::Iron},
                 {part("Walls", "WallBack"), {4, 0.5f, -0.5f}, EffectType::Wall},
                 {harness.world().FindObject("Ground") ? harness.world().FindObject("Ground")->transform() : nullptr,
                  {0.5f, 0, -1.5f}, EffectType::Ground}};
  const hm::Transform* camera = player->mainCamera ? player->mainCamera->transform() : player->transform();
  const hm::Vector3 eye = camera->position();
  int shots = 0;
  for (const auto& target : targets) {
    ASSERT_TRUE(target.surface);
    SCOPED_TRACE(target.surface->sceneObject()->name());
    const auto* surface = target.surface->sceneObject()->GetComponent<ControlEffectObject>();
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->effectType, target.kind);
    const hm::Vector3 aim = target.surface->position() + target.offset;
    for (int again = 0; again < 2; ++again) {
      const int before = ParticlesNear(harness.world(), aim, 0.6f);
      player->destinationRot = hm::Quaternion::LookRotation(aim - eye);
      player->transform()->SetRotation(player->destinationRot);
      player->Fire(true);
      int most = 0;  // the burst at its fullest over its first half second
      for (int i = 0; i < 10; ++i) {
        harness.Step(1, kDt);
        most = std::max(most, ParticlesNear(harness.world(), aim, 0.6f));
      }
      ASSERT_EQ(hud->resolved, ++shots);
      EXPECT_GT(most, before + 2) << "shot " << again + 1;
      ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
    }
  }
  // Each copy the pool handed out went back once its particles had gone.
  for (int i = 0; i < 200; ++i) harness.Step(1, kDt);
  const hm::ObjectPool* effects = hm::PoolRegistry::Find(EffectPoolManager::kPoolName);
  ASSERT_TRUE(effects);
  for (const auto* impact : harness.world().FindObjectsOfType<Eff_BulletHitGround_02>()) {
    EXPECT_FALSE(effects->IsSpawned(impact->sceneObject())) << "a ground impact still out of the pool";
  }
}

}  // namespace
}  // namespace VIrizuzu
