// The player: hits through the armour, refusals, death and revive, regeneration.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/effects/EffectComponents.h"
#include "game/battle/effects/ShotProjectiles.h"
#include "game/battle/gun/GunLoader.h"
#include "game/world/effects/SceneEffects.h"
#include "game/battle/player/ArmorController.h"
#include "game/battle/player/CameraAnim.h"
#include "game/battle/BattleMissionServices.h"
#include "game/battle/BattleScene.h"
#include "game/battle/Gameplay.h"
#include "game/battle/player/PlayerBehit.h"
#include "game/world/effects/HitEffects.h"
#include "game/world/effects/LightningEffect.h"
#include "game/world/effects/SoundRing.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerServices.h"
#include "game/framework/DeviceInfo.h"
#include "game/config/ConfigArmor.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/ConfigPlacement.h"
#include "game/config/ConfigZombie.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieServices.h"
#include "game/world/ZombieTypes.h"
#include "GunFixture.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

using State = PlayerController::ePlayerState;

// Drives a spawned player through hits, death, revival, regeneration and firing, then through the
// scene flash and the effects that go with the gun. Ready equips, spawns and initialises; tests
// that need Init to see a scene, a skin or a particular gun do those steps themselves. Hits enter
// through BeHit directly or through the battle's zombie services, and pass the player's state, the
// armour and the kind of attacker before they reach health and the screen. Results are read from
// the controller, the shared user data and the services object, which tests can replace with a
// recorder.
class PlayerTest : public GunFixture {
 protected:
  PlayerController& Ready(int32_t hp = 500) {
    Equip({1});
    PlayerController& p = SpawnPlayer();
    p.Init();
    sys().curSceneID = SceneID::Hospital;
    p.maxHP(hp);
    p.curHP(hp);
    return p;
  }

  // An armour that takes `percent` of each hit, `left` of `total` durability remaining.
  void WearArmour(PlayerController& p, int32_t percent, int32_t left, int32_t total) {
    ArmorController& a = *p.armor.Get();
    a.IDArmor = 7;
    a.upgradeArmorInfo = std::make_shared<ConfigUpgradeArmorRecord>();
    a.upgradeArmorInfo->percentReduce = percent;
    a.totalArmor = total;
    a.currentArmor = left;
    sys().userData.armor[7] = InfoArmor{1, left};
  }
};

// The gun's flash object hangs under a holder, and it is the holder that moves. It takes the
// target's x and z but a height of 0, so (3, 2, 4) becomes (3, 0, 4). The flash's child is
// switched off.
TEST_F(PlayerTest, PutBackOnItsPointTheGunsSceneFlashGoesToTheTargetOnTheGroundAndGoesDark) {
  Ready();
  hm::SceneObject* marker = harness.Create("Target");
  marker->AddComponent<TargetPositionZombie>();
  marker->transform()->SetPosition({3, 2, 4});
  hm::SceneObject* holder = harness.Create("FlashHolder");
  hm::SceneObject* flash = harness.Create("Flash");
  flash->transform()->SetParent(holder->transform(), false);
  hm::SceneObject* lit = harness.Create("Lit");
  lit->transform()->SetParent(flash->transform(), false);
  gun().enviromentFlashEF = flash;
  BattleMissionServices(nullptr).AfterPlayerMoved();
  EXPECT_NEAR(hm::Vector3::Distance(holder->transform()->position(), {3, 0, 4}), 0.0f, 1e-5f);
  EXPECT_FALSE(lit->activeSelf());
}

TEST_F(PlayerTest, ArmourTakesItsShareUntilTheHitThatBreaksItPassesWhole) {
  PlayerController& p = Ready(1000);
  WearArmour(p, 20, 50, 100);
  // With 20 % armour a hit of 120 gives 24 to the armour, leaving 50 - 24 = 26 durability and
  // costing 96 health. The next would give it 30, more than the 26 left, so the armour breaks and
  // all 150 reach the player. After that nothing is held back.
  const struct {
    int32_t hit, hpLost, durabilityLeft;
  } hits[] = {{120, 96, 26}, {150, 150, 0}, {100, 100, 0}};
  for (const auto& h : hits) {
    const int32_t before = p.curHP();
    p.BeHit(h.hit, ZombieModel::Homeless, nullptr, nullptr);
    EXPECT_EQ(before - p.curHP(), h.hpLost) << h.hit;
    EXPECT_EQ(p.armor->currentArmor, h.durabilityLeft);
    // The profile must follow the live armour after each hit, or a worn piece would come back with
    // its old durability.
    EXPECT_EQ(sys().userData.armor[7].durability, h.durabilityLeft);
  }
  // The total adds up health lost after armour, 346, not the 370 that was dealt.
  EXPECT_EQ(p.dameTake, 96 + 150 + 100);
}

TEST_F(PlayerTest, NoArmourOrAnUnknownOneLetsTheHitPass) {
  PlayerController& p = Ready();
  sys().userData.curArmor = 0;
  p.armor->Init();
  p.BeHit(40, ZombieModel::Homeless, nullptr, nullptr);
  EXPECT_EQ(p.curHP(), 460);
  // An armour the profile holds no entry for starts whole.
  const auto table = ConfigManager::instance().configPlayerArmor();
  ASSERT_TRUE(table && !table->GetAllConfigRecord().empty());
  // Any shipped armour will do here, so the test takes the first row and compares the two
  // durability values with each other instead of a fixed number.
  sys().userData.curArmor = table->GetAllConfigRecord().front()->ID;
  sys().userData.armor.clear();
  p.armor->Init();
  EXPECT_GT(p.armor->totalArmor, 0);
  EXPECT_EQ(p.armor->currentArmor, p.armor->totalArmor);
}

// Immortality shields the player only once it has fully begun: in the begin state a hit still
// lands.
TEST_F(PlayerTest, HitsAreRefusedWhileImmortalOrOutsideARunningBattle) {
  PlayerController& p = Ready();
  const struct {
    const char* what;
    std::function<void()> arrange;
    bool taken;
  } cases[] = {
      {"normal", [] {}, true},
      {"rage start (begin immortal)", [&] { p.currentPlayerState = State::BeginImmortal; }, true},
      {"immortal", [&] { p.currentPlayerState = State::Immortal; }, false},
      {"battle ended", [&] { sys().isGameEnded = true; }, false},
      {"on the map", [&] { sys().curSceneID = SceneID::Map; }, false},
  };
  for (const auto& c : cases) {
    // The arrange steps change the player and the shared system in place, so state, end flag,
    // scene and health are all reset before each case.
    p.currentPlayerState = State::Nomal;
    sys().isGameEnded = false;
    sys().curSceneID = SceneID::Hospital;
    p.curHP(500);
    c.arrange();
    p.BeHit(10, ZombieModel::Homeless, nullptr, nullptr);
    EXPECT_EQ(p.curHP(), c.taken ? 490 : 500) << c.what;
  }
}

TEST_F(PlayerTest, AKillingHitKillsAndOffersTheReviveUnlessTheBattleIsWon) {
  PlayerController& p = Ready(100);
  sys().curSceneID = SceneID::Hospital;
  // After a win the same blow that would kill stops at 1 health and offers no revive. The second
  // blow, with the win flag cleared, then starts from that 1.
  sys().isWin = true;
  p.BeHit(150, ZombieModel::Homeless, nullptr, nullptr);
  EXPECT_EQ(p.curHP(), 1);
  EXPECT_EQ(services->reviveShown, 0);
  sys().isWin = false;
  p.BeHit(150, ZombieModel::Homeless, nullptr, nullptr);
  EXPECT_EQ(p.curHP(), 0);
  EXPECT_TRUE(p.AlreadyDead());
  EXPECT_TRUE(p.isDead());
  EXPECT_EQ(services->reviveShown, 1);
  p.Revive(false);
  EXPECT_EQ(p.currentPlayerState, State::BeginImmortal);
  EXPECT_EQ(p.curMP(), 25);
  EXPECT_EQ(p.lastAct, LastAction::Revive);
  // The begin state lasts one frame and then becomes immortality, which runs for timeImmortal
  // before the normal state returns. The extra tenth of a second puts the check past the end of
  // it.
  Step(1);
  EXPECT_EQ(p.currentPlayerState, State::Immortal);
  StepSeconds(p.timeImmortal + 0.1f);
  EXPECT_EQ(p.currentPlayerState, State::Nomal);
}

TEST_F(PlayerTest, TheTutorialKeepsThePlayerAtOneHitPoint) {
  class Tutorial : public RecordingServices {
   public:
    bool TutorialKeepsPlayerAlive() const override { return true; }
  };
  PlayerController& p = Ready(50);
  sys().curSceneID = SceneID::Hospital;
  sys().playerServices = std::make_shared<Tutorial>();
  p.BeHit(80, ZombieModel::Homeless, nullptr, nullptr);
  // The blow of 80 exceeds the 50 health, yet the player is held at 1 and is never marked dead, so
  // no death handling follows.
  EXPECT_EQ(p.curHP(), 1);
  EXPECT_FALSE(p.AlreadyDead());
}

TEST_F(PlayerTest, AHitWithoutAttackerShowsTheEffectOfItsKind) {
  PlayerController& p = Ready();
  sys().curSceneID = SceneID::Hospital;
  const auto tpl = hm::Template::Load("Prefab/UI/PlayerBehit");
  ASSERT_TRUE(tpl);
  PlayerBehit* screen = tpl->Instantiate(harness.world())->GetComponent<PlayerBehit>();
  ASSERT_TRUE(screen);
  p.BeHit(0, ZombieModel::Nurse, nullptr, nullptr);  // a hit of 0 still shows
  EXPECT_EQ(screen->lastPlayed.Get(), screen->par3.Get());
  // Cleared between checks, since a stale pointer from the previous hit would hide whether the
  // next one played anything.
  screen->lastPlayed = nullptr;
  p.BeHit(1, ZombieModel::Dog, nullptr, nullptr);
  EXPECT_FALSE(screen->lastPlayed.Get());
  // Created after the nurse's hit, so its list can hold just the effect started by the next call.
  auto* switchOff = harness.Create("PAC")->AddComponent<ParticleActivatonController>();
  screen->CreateBehitEffect(ePlayerBehit::Left, 2);  // LeftHandUp
  EXPECT_EQ(screen->lastPlayed.Get(), screen->par1.Get());
  ASSERT_EQ(switchOff->particleSystem.size(), 1u) << "switched off again once it has shown";
  EXPECT_EQ(switchOff->particleSystem.front().Get(), screen->par1->sceneObject());
  // Particle rotation is kept in radians: a hit from the left with this kind turns the effect by
  // -90 degrees, about -1.571.
  EXPECT_NEAR(screen->par1->startRotation.max, -90.0f * 3.14159265f / 180.0f, 1e-5f);
  screen->lastPlayed = nullptr;
  screen->CreateBehitEffect(ePlayerBehit::Top, 8);  // Gun1: no effect
  EXPECT_FALSE(screen->lastPlayed.Get());
}

// Health and mana tick together once a second. Half a second of frames plus 0.6 on the clock
// passes the first second: health goes 90 to 94 and mana 25 to 28. Later ticks stop at the
// maximum, so mana reaches 30 instead of 31 and health 100 instead of 102.
TEST_F(PlayerTest, RegenerationTicksOnTheDeviceClock) {
  PlayerController& p = Ready(100);
  p.curHP(90);
  p.regHP(4);
  p.maxMP(30);
  p.regMP(3);
  Step(30);  // half a second
  EXPECT_EQ(p.curHP(), 90);
  clock.AdvanceSeconds(0.6);  // the device clock runs while the game does not
  Step(1);
  EXPECT_EQ(p.curHP(), 94);
  EXPECT_EQ(p.curMP(), 28);
  clock.AdvanceSeconds(1.1);
  Step(1);
  EXPECT_EQ(p.curHP(), 98);
  EXPECT_EQ(p.curMP(), 30);
  clock.AdvanceSeconds(1.1);
  Step(1);
  EXPECT_EQ(p.curHP(), 100);
}

TEST_F(PlayerTest, OnlyALivePlayerFires) {
  PlayerController& p = Ready();
  // The gun must have come to rest in the idle state first, otherwise an unchanged magazine could
  // be due to the hands and not to the dead player.
  ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
  p.currentPlayerState = State::Dead;
  p.Fire(true);
  EXPECT_EQ(gun().curBullet(), 12);
  p.currentPlayerState = State::Immortal;
  p.Fire(true);
  EXPECT_EQ(gun().curBullet(), 11);
}

}  // namespace
}  // namespace VIrizuzu::test

namespace VIrizuzu::test {
namespace {

TEST_F(PlayerTest, WithoutAnAttackerTheDeathCameraPlaysTheLoseClip) {
  PlayerController& p = Ready();
  // No zombie has struck yet, so there is no last attacker to turn to. The camera plays its own
  // clip and the flag for the other death camera stays off.
  p.CameraLose();
  ASSERT_TRUE(p.cameraAnim.Get());
  EXPECT_EQ(p.cameraAnim->lastPlayed, CameraAnim::PlayerLose);
  EXPECT_TRUE(p.cameraAnim->isPlaying());
  EXPECT_FALSE(p.updatecameradead);
}

TEST_F(PlayerTest, AStartEventActsAsTheEndAfterItsTime) {
  Ready();
  ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
  // The status is forced by hand because the delayed event advances the hands from the state they
  // are in, here from throw start to throw idle.
  gun().handStatus = TwoHandStatus::ThrowGrenadesStart;
  gun().StartHandAnimationEvt(static_cast<int32_t>(GunAnimIdx::HandThrowGrenadeStart), 0.25f);
  // The checks straddle the 0.25 s delay: at 0.2 s nothing may have changed, at 0.3 s the change
  // must have happened.
  StepSeconds(0.2f);
  EXPECT_EQ(gun().handStatus, TwoHandStatus::ThrowGrenadesStart);
  StepSeconds(0.1f);
  EXPECT_EQ(gun().handStatus, TwoHandStatus::ThrowGrenadesIdle);
}

}  // namespace
}  // namespace VIrizuzu::test

namespace VIrizuzu::test {
namespace {

TEST_F(PlayerTest, TheSceneRowPlacesThePlayerAndAMissingRowKeepsTheScenePlacement) {
  // Ready is not used here, because it sets the scene after Init, while the placement row is
  // looked up by scene during Init.
  Equip({1});
  PlayerController& p = SpawnPlayer();
  sys().curSceneID = SceneID::Hospital;
  p.Init();
  ASSERT_TRUE(p.newpos);
  EXPECT_NEAR(p.transform()->position().y, p.newpos->PosY + 1.7f, 1e-4f);  // the row gives the floor point
  EXPECT_FLOAT_EQ(p.minimumY, p.newpos->RotateMinY);
  // Moved to a known spot away from the Hospital point, so that an Init that wrongly placed the
  // player again would show in x and z.
  p.transform()->SetPosition({3.0f, 4.0f, 5.0f});
  sys().curSceneID = SceneID::Slum;  // no row for it
  hm::test::LogCapture log;
  p.Init();
  EXPECT_FLOAT_EQ(p.transform()->position().x, 3.0f);
  EXPECT_FLOAT_EQ(p.transform()->position().z, 5.0f);
  EXPECT_TRUE(log.Contains("no player position"));
}

// What a thrown flask, a spit or a burst reports to the battle reaches the player with the
// thrower's kind, which picks the screen's splash.
TEST_F(PlayerTest, AThrowersKindPicksTheSplashThroughTheBattle) {
  class Splashes : public PlayerServices {
   public:
    std::vector<std::string> seen;
    void BehitVenom(float) override { seen.push_back("venom"); }
    void BehitVenomOrange(float) override { seen.push_back("orange"); }
    void BehitToad() override { seen.push_back("toad"); }
  };
  // The battle brings its own player from the template: the test's player comes after it.
  harness.Create("Gameplay")->AddComponent<Gameplay>();
  PlayerController& p = Ready();
  auto splashes = std::make_shared<Splashes>();
  sys().playerServices = splashes;
  // Adding the battle component has to replace the default zombie services; with the defaults
  // still in place the hits below would not go through the battle.
  ASSERT_FALSE(ZombieServices::IsAtDefault());
  for (const ZombieModel kind : {ZombieModel::Venom, ZombieModel::Scientist, ZombieModel::Toad}) {
    ZombieServices::Current().PlayerBeHitBy(10, kind, nullptr, nullptr);
  }
  // The splash names do not match the kinds one to one: the Venom zombie gives the orange splash
  // and the Scientist the venom one.
  EXPECT_EQ(splashes->seen, (std::vector<std::string>{"orange", "venom", "toad"}));
  EXPECT_LT(p.curHP(), 500) << "the blows still hurt";

  // A striking zombie reaches the player: its own kind picks the reaction, whatever kind is passed.
  class Spitter : public ZombieBase {
   public:
    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Venom; }
    void CacheStateManager() override {}
  };
  auto* spitter = harness.Create("Venom")->AddComponent<Spitter>();
  auto row = std::make_shared<ZombieRecord>();
  row->zombieType = static_cast<uint16_t>(ZombieModel::Venom);
  spitter->zombieConfig = row;
  splashes->seen.clear();
  // None is passed on purpose. The orange splash can then come only from the attacker's own kind,
  // and the attacker is also remembered as the last one to strike.
  ZombieServices::Current().PlayerBeHitBy(10, ZombieModel::None, spitter, nullptr);
  EXPECT_EQ(p.lastzombieattack.Get(), spitter);
  EXPECT_EQ(splashes->seen, std::vector<std::string>{"orange"});
  sys().playerServices = nullptr;
}

}  // namespace
}  // namespace VIrizuzu::test

namespace VIrizuzu::test {
namespace {

// Every shot flashes the scene's light where the device can afford it; the crossbow never does.
TEST_F(PlayerTest, AShotFlashesTheSceneButNotTheCrossbowsOrOnALowDevice) {
  Ready();
  hm::SceneObject* scene = harness.Create("Env_Particles");
  auto* flash = scene->AddComponent<hm::ParticleSystem>();
  gun().enviromentFlashEF = scene;
  ASSERT_TRUE(gun().gunConfig);
  // Gun type and performance level are changed in place, the latter on a singleton that later
  // tests share, so both are saved first and put back at the end.
  const auto type = gun().gunConfig->gunType;
  const struct {
    GunType gun;
    DeviceInfo::PerformanceLevel level;
    bool flashes;
  } cases[] = {{GunType::Normal, DeviceInfo::PerformanceLevel::High, true},
               {GunType::Normal, DeviceInfo::PerformanceLevel::Medium, true},
               {GunType::Normal, DeviceInfo::PerformanceLevel::Low, false},
               {GunType::Crossbow, DeviceInfo::PerformanceLevel::High, false}};
  const auto level = DeviceInfo::instance().performanceLevel;
  for (const auto& c : cases) {
    // A flash from the previous case may still be playing and would make a suppressed shot look as
    // if it had flashed.
    flash->Stop();
    gun().gunConfig->gunType = static_cast<uint8_t>(c.gun);
    DeviceInfo::instance().performanceLevel = c.level;
    gun().PlayFireEffect("ef1");
    EXPECT_EQ(flash->isPlaying(), c.flashes) << static_cast<int>(c.gun) << " at " << static_cast<int>(c.level);
  }
  DeviceInfo::instance().performanceLevel = level;
  gun().gunConfig->gunType = type;
}

// The scene's flash takes the colour the gun's row picks by its index as the gun is readied.
TEST_F(PlayerTest, TheReadiedGunColoursTheScenesFlashByItsRowsIndex) {
  // The flash object must exist before the gun is readied. The test never assigns it, so the gun
  // has to find it in the scene, as the pointer check below confirms.
  hm::SceneObject* scene = harness.Create("Env_Particles");
  auto* flash = scene->AddComponent<hm::ParticleSystem>();
  auto* splash = scene->AddComponent<EnviromenSplashSetColor>();
  // Four clearly different colours, so that picking by a wrong index shows. Alpha is left out of
  // the comparison.
  const std::vector<hm::Color> colours = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
  splash->ParticlesColor.push_back({flash, colours});
  Ready();
  ASSERT_TRUE(gun().gunLoader && gun().gunLoader->configAnim);
  const auto index = static_cast<std::size_t>(gun().gunLoader->configAnim->FlashEffectColor);
  ASSERT_LT(index, colours.size());
  EXPECT_EQ(gun().enviromentFlashEF.Get(), scene);
  const hm::Color shown = flash->startColor.color();
  EXPECT_TRUE(shown.r == colours[index].r && shown.g == colours[index].g && shown.b == colours[index].b) << index;
}

// The shipped Bramble skin 1 offers two flash colours: the readied gun takes the first, and each shot
// draws one of the two anew for the scene's flash and the muzzle light.
TEST_F(PlayerTest, ASkinWithTwoFlashColoursLightsEachShotInOneOfThem) {
  hm::SceneObject* scene = harness.Create("Env_Particles");
  auto* flash = scene->AddComponent<hm::ParticleSystem>();
  auto* splash = scene->AddComponent<EnviromenSplashSetColor>();
  // The grey comes to 128 in bytes, which is neither 96 nor 176, so a splash that was never
  // recoloured would fail the check.
  splash->ParticlesColor.push_back({flash, {{0.5f, 0.5f, 0.5f, 1}}});
  // The skin is chosen before the gun is equipped and spawned, because the colours are taken as
  // the gun is readied.
  sys().userData.gunSkinData["Bramble"].CurrentIndex = 1;
  Equip({2});
  SpawnPlayer().Init();
  const auto* tint = gun().sceneObject()->GetComponent<FlashLightColor>();
  ASSERT_TRUE(tint && tint->FlashLight.Get());
  const auto green = [&] { return std::lround(flash->startColor.color().g * 255); };
  EXPECT_EQ(green(), 176) << "the first entry at set-up";
  EXPECT_EQ(std::lround(tint->FlashLight->color.g * 255), 176);
  const auto level = DeviceInfo::instance().performanceLevel;
  // At the low level the scene flash is suppressed, so the level is fixed for the loop rather than
  // left to the machine running the test.
  DeviceInfo::instance().performanceLevel = DeviceInfo::PerformanceLevel::Medium;
  std::set<long> seen;
  // Each shot draws at random, so forty are fired: with even odds, the chance of missing one of
  // the two colours is about one in 550 billion.
  for (int shot = 0; shot < 40; ++shot) {
    gun().PlayFireEffect("ef1");
    seen.insert(green());
    EXPECT_EQ(std::lround(tint->FlashLight->color.g * 255), green()) << "the light follows the splash";
  }
  DeviceInfo::instance().performanceLevel = level;
  // Comparing the whole set proves both that each colour turns up and that no third one ever does.
  EXPECT_EQ(seen, (std::set<long>{96, 176}));
}

// The shipped shock-wave gun: its held model's rings are found by the gun with every emit point and
// the energy part resolved, a shot's request builds a ring, and the bolt over it arcs on its own.
TEST_F(PlayerTest, TheShippedSoundBreakerCarriesWorkingRingsAndABolt) {
  const auto weapon = ConfigManager::instance().configItem()->GetConfigByName("Sound Breaker");
  ASSERT_TRUE(weapon);
  // Registered before the gun is spawned, since components in its model can be built only once
  // their types are known.
  RegisterControlEffectComponents();
  Equip({weapon->idItem});
  SpawnPlayer().Init();
  ASSERT_TRUE(gun().gunConfig);
  EXPECT_EQ(gun().gunConfig->gunType, static_cast<uint8_t>(GunType::ShockWave));
  EF_GunSoundRing_01* rings = gun().rings.Get();
  ASSERT_NE(rings, nullptr);
  ASSERT_TRUE(rings->MainPar && rings->Enagy);
  ASSERT_EQ(rings->Poss.size(), 8u);
  for (const auto& at : rings->Poss) EXPECT_TRUE(at);
  // Setting this flag stands in for a shot; a second of frames then gives the ring time to emit.
  rings->testPlay = true;
  StepSeconds(1.0f);
  EXPECT_GT(rings->MainPar->particleCount(), 0);

  auto* arc = gun().gunModelChild->GetComponentInChildren<EF_GunSoundBreakerLighting_01>();
  ASSERT_NE(arc, nullptr);
  ASSERT_EQ(arc->efLigtingList.size(), 1u);
  const auto& bolt = arc->efLigtingList.front();
  // Everything the bolt needs is checked first, because the mesh is reached through the lightning
  // object on the next line.
  ASSERT_TRUE(bolt.mainLightingObj && bolt.StartPos && bolt.EndPos && bolt.mainLightingObj->LightingMesh);
  EXPECT_EQ(bolt.mainLightingObj->LightingMesh->positionCount(), 9) << "eight points and the end";
}

// A multi-kill counts on the player and in the result's combo points.
TEST_F(PlayerTest, MultiKillsAreCountedOnThePlayer) {
  PlayerController& p = Ready();
  MainUIEvent::CheckMultiKill(1, *services, nullptr);
  EXPECT_EQ(p.countMultiMegaKill, 0);
  MainUIEvent::CheckMultiKill(3, *services, nullptr);
  MainUIEvent::CheckMultiKill(2, *services, nullptr);
  EXPECT_EQ(p.countMultiMegaKill, 2);
}

}  // namespace
}  // namespace VIrizuzu::test
