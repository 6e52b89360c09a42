// What a shot shows and launches, through the real gun: the trails recorded per slot and drawn on
// the next HUD frame, the missiles, the smoke trail, the flame, the arrow and the muzzle light.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/PropertyTween.h"
#include "game/battle/BattleEventServices.h"
#include "game/battle/BattleScene.h"
#include "game/battle/effects/Arrow.h"
#include "game/world/effects/BulletTrail.h"
#include "game/battle/effects/EffectComponents.h"
#include "game/world/effects/HitEffects.h"
#include "game/battle/effects/ShotProjectiles.h"
#include "game/battle/effects/ShotTrails.h"
#include "game/battle/gun/GunShotEffects.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/zombies/FastCollider.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/ZombieServices.h"
#include "game/world/EffectPoolManager.h"
#include "support/LogCapture.h"
#include "../GunFixture.h"

namespace VIrizuzu {
namespace {

using hm::Vector3;

using test::ShotZombie;

// Compared with the first value of each recorded quest pair; see CountedMultiKill.
constexpr int32_t kQuestMultiKill = 41;

// Every hit of the player's gun takes 25.
struct FixedGunDamage : ZombieServices {
  // A fixed, non-critical 25 keeps shots through the gun repeatable. The flame, arrow and missile
  // tests start from 1000 HP, and the flame takes its own damage through Init instead.
  int32_t GunDamage(bool& isCrit) override {
    isCrit = false;
    return 25;
  }
};

// Shared ground for the shot tests: a player with a gun in hand, the HUD event object the gun
// reports to, and a fixed origin and direction for placing targets. Tests either fire through the
// HUD or call a single effect method, then step the world to see what appears.
class ShotVisualsTest : public test::GunFixture {
 protected:
  // The damage service and the component types are put in place before the gun is equipped and the
  // player spawned. The wait for Idle comes last, since the tests expect a gun that is ready; if
  // it fails, the rest of this setup is skipped.
  void SetUp() override {
    sys().zombieServices = std::make_shared<FixedGunDamage>();
    hm::RegisterPhysicsComponents();
    hm::RegisterPoolComponents();
    hm::RegisterTweenComponents();
    RegisterControlEffectComponents();
    SetBattleLayerNames();
    Equip({1});
    player = &SpawnPlayer();
    player->Init();
    ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
    // The HUD the gun already talks to (made on first use).
    ui = MainUIEvent::instance();
    // Gun and HUD have to hold the same row, because the HUD's row replaces the gun's on each
    // frame. UseRow keeps the pair in step later.
    ui->gunConfigCur = gun().gunConfig;
    gun().curRadius = 0.0f;
    // Taken once, with the player's own position as the fallback when there is no main camera.
    // Targets are placed from these two values, so they do not follow a player who moves
    // afterwards.
    camera = player->mainCamera ? player->mainCamera->transform()->position() : player->transform()->position();
    forward = player->transform()->forward();
  }

  // A zombie with one upright body capsule and a trigger body, `distance` ahead (and `side` right).
  ShotZombie* ZombieAt(float distance, float side = 0.0f) {
    // Both offsets follow the player's own axes from the camera point: ZombieAt(3, 2) is 3 ahead
    // and 2 to the right, off the line of fire, while a negative side goes left.
    return ShotZombieAt(camera + forward * distance + player->transform()->right() * side);
  }

  // Callers use the result without a null check, so the zombie must carry a part somewhere below
  // its root.
  static ZombiePartDetectOnHit* PartOf(ZombieBase* zombie) {
    return zombie->sceneObject()->GetComponentInChildren<ZombiePartDetectOnHit>();
  }
  // This is the collider on the zombie's root object, not one on the part. The flame and arrow
  // tests hand it over as the thing that was touched.
  static hm::Collider* ColliderOf(ZombieBase* zombie) { return zombie->sceneObject()->GetComponent<hm::Collider>(); }

  // The scene's shared streak, as the battle scene carries it: away from the player.
  hm::ParticleSystem* AddPlayerTrail() {
    // The far-off position matters: a streak later found at the muzzle must have been moved there
    // by the drawing code. The particle system is returned so tests can count what was drawn.
    hm::SceneObject* registry = harness.Create("ParticleEffects");
    registry->transform()->SetPosition({40, 3, -25});
    hm::SceneObject* streak = harness.Create("Eff_BulletTrail", registry->transform());
    hm::SceneObject* particles = harness.Create("trail", streak->transform());
    auto* system = particles->AddComponent<hm::ParticleSystem>();
    system->maxParticles = 16;
    auto* effect = streak->AddComponent<Eff_BulletTrail>();
    effect->trail = system;
    registry->AddComponent<ParticleEffects>()->effBulletTrail = streak;
    return system;
  }

  // A row of the gun in hand with one column changed (the HUD takes the gun's row every frame).
  void UseRow(void (*edit)(UpgradeWeaponRecord&)) {
    // The row is copied before the edit, so the configuration the gun came with stays unchanged.
    // The copy then goes to both HUD and gun; set on the gun alone, it would be overwritten on the
    // next frame.
    auto row = std::make_shared<UpgradeWeaponRecord>(*gun().gunConfig);
    edit(*row);
    gun().gunConfig = ui->gunConfigCur = row;
  }

  // Looks only at the first value of each pair; the second is ignored, and repeats make no
  // difference.
  bool CountedMultiKill() const {
    return std::ranges::any_of(services->quests, [](const auto& q) { return q.first == kQuestMultiKill; });
  }

  // Not owned here; SetUp fills it from the spawned player before any test body runs.
  PlayerController* player = nullptr;
  MainUIEvent* ui = nullptr;
  Vector3 camera, forward;
};

TEST_F(ShotVisualsTest, SystemsStartWithTheGunsShotEffectsInstalled) {
  // The cast is done on a pointer, so a wrong type gives null and a failed expectation rather than
  // an exception.
  EXPECT_NE(dynamic_cast<GunShotEffects*>(&ShotEffects()), nullptr);
}

// Through the real shot: three zombies on one line leave one trail, to the farthest hit, drawn and
// dropped on the next HUD frame.
TEST_F(ShotVisualsTest, OneLineThroughThreeZombiesDrawsOneTrailNextFrame) {
  hm::ParticleSystem* streak = AddPlayerTrail();
  ShotZombie* far = nullptr;
  // The distances rise, so after the loop `far` points to the last and farthest zombie, the one at
  // 10.
  for (float d : {6.0f, 8.0f, 10.0f}) far = ZombieAt(d);
  Step(1);
  player->pow = true;
  ui->FireDoneEvent();
  ASSERT_EQ(ui->listPointTrail.size(), 1u);
  // The band runs from -0.05 to 0.25, so any end point within 0.25 of the farthest zombie passes.
  // A trail ending at the zombie at 8 would be about 2 away and fail.
  EXPECT_NEAR(Vector3::Distance(ui->listPointTrail[0].pointDest, far->transform()->position()), 0.1f, 0.15f);
  EXPECT_EQ(streak->particleCount(), 0) << "nothing is drawn in the frame of the shot";
  // One step is enough to turn the recorded entry into a particle and empty the list.
  Step(1);
  EXPECT_TRUE(ui->listPointTrail.empty());
  EXPECT_EQ(streak->particleCount(), 1);
}

TEST_F(ShotVisualsTest, ShortRoutesDrawNothing) {
  hm::ParticleSystem* streak = AddPlayerTrail();
  const Vector3 muzzle = gun().MuzzlePosition();
  struct Case {
    float distance;
    int particles;
  };
  // A 1.5 route gives nothing and a 30 route gives one particle. The long case has to come last,
  // because the check after the loop needs a streak that was really drawn.
  for (const Case c : {Case{1.5f, 0}, Case{30.0f, 1}}) {
    // Clearing makes each count belong to its own case.
    streak->Clear();
    ui->DrawBullet(muzzle + forward * c.distance, 0.02f, 0);
    Step(1);
    EXPECT_EQ(streak->particleCount(), c.particles) << c.distance;
  }
  EXPECT_LT(Vector3::Distance(streak->transform()->position(), muzzle), 1e-3f) << "the streak leaves the muzzle";
}

TEST_F(ShotVisualsTest, PelletSlotsReplaceWithinTheFrameAndAppendBeyond) {
  // No step is taken between these calls, so nothing drains the list. Orders 0 to 7 fill eight
  // entries, and the second call for order 3 overwrites entry 3 instead of adding a ninth.
  for (int32_t order = 0; order < 8; ++order) ui->DrawBullet({0, 0, static_cast<float>(order)}, 0.02f, order);
  ui->DrawBullet({0, 5, 3}, 0.05f, 3);
  ASSERT_EQ(ui->listPointTrail.size(), 8u);
  EXPECT_EQ(ui->listPointTrail[3].pointDest, Vector3(0, 5, 3));
  // There is one size for the whole list, not one per slot: the last call's 0.05 replaces the
  // earlier 0.02.
  EXPECT_FLOAT_EQ(ui->curSizeTrail, 0.05f);
}

TEST_F(ShotVisualsTest, SmokeGunDrawsASmokeTrailAndGunFiveNone) {
  AddPlayerTrail();
  // The pool is looked up by name and must already exist once the gun is ready.
  hm::ObjectPool* trails = hm::PoolRegistry::Find(GunController::kTrailPoolName);
  ASSERT_NE(trails, nullptr);
  struct Case {
    int32_t gunId;
    std::size_t smoke;
  };
  for (const Case c : {Case{15, 1}, Case{5, 0}}) {
    // Without this, the smoke from gun 15 would still be counted in the case for gun 5.
    trails->DespawnAll();
    // Written out instead of using UseRow, which takes a plain function pointer and so cannot
    // accept a lambda that captures the case's gun id.
    auto row = std::make_shared<UpgradeWeaponRecord>(*gun().gunConfig);
    row->idItem = c.gunId;
    gun().gunConfig = ui->gunConfigCur = row;
    ui->DrawBullet(gun().MuzzlePosition() + forward * 20.0f, 0.02f, 0);
    Step(1);
    EXPECT_EQ(trails->spawnedCount(), c.smoke) << c.gunId;
  }
}

TEST_F(ShotVisualsTest, SmokeTrailRunsFiveTimesTheWayAndReturnsAfterFiveSeconds) {
  // The target is 2 from the muzzle, so the smoke should travel 5 x 2 = 10.
  gun().SmokeTrailEffectMove(gun().MuzzlePosition() + forward * 2.0f);
  hm::ObjectPool* trails = hm::PoolRegistry::Find(GunController::kTrailPoolName);
  ASSERT_EQ(trails->spawnedCount(), 1u);
  hm::SceneObject* smoke = trails->spawned().front();
  const Vector3 start = smoke->transform()->position();
  // At 4 s the smoke has all but covered its way and is still spawned. The further 1.1 s makes 5.1
  // s, just past its return to the pool.
  StepSeconds(4.0f);
  EXPECT_NEAR(Vector3::Distance(start, smoke->transform()->position()), 10.0f, 0.05f) << "5 x the way, eased";
  StepSeconds(1.1f);
  EXPECT_EQ(trails->spawnedCount(), 0u);
}

TEST_F(ShotVisualsTest, MissileHomesOnItsMovingPartAndHitsWhenItsTimeIsUp) {
  ShotZombie* zombie = ZombieAt(6.0f);
  Step(1);
  hm::SceneObject* object = gun().SpawnMyTrail(gun().MuzzlePosition());
  ASSERT_NE(object, nullptr);
  auto* missile = object->GetComponent<MyTrail>();
  // Speed is set before Init, and the flight time and arc height are read only after it.
  missile->speed = 10.0f;
  const Vector3 aim = PartOf(zombie)->transform()->position();
  missile->Init(&gun(), PartOf(zombie), aim, false);
  const float flight = missile->duration;
  // The arc height is 8% of the straight distance from muzzle to aim point; a distance of 5 would
  // give 0.4.
  EXPECT_NEAR(missile->height, Vector3::Distance(gun().MuzzlePosition(), aim) * 0.08f, 1e-4f);
  // The part moves 3 sideways after Init, so the aim point handed over is out of date. The hit
  // must still land.
  zombie->transform()->SetPosition(zombie->transform()->position() + player->transform()->right() * 3.0f);
  StepSeconds(flight * 0.5f);
  EXPECT_EQ(zombie->curTotalHP(), 1000) << "no hit in flight";
  // The extra 0.02 s carries the clock just past arrival. That is still inside the 0.1 s the
  // missile stays visible, so the object is expected to be active here; 0.15 s more takes it
  // beyond that.
  StepSeconds(flight * 0.5f + 0.02f);
  EXPECT_LT(zombie->curTotalHP(), 1000) << "the hit lands when the flight time is up, wherever the part is";
  EXPECT_TRUE(object->activeSelf());
  StepSeconds(0.15f);
  EXPECT_FALSE(object->activeSelf()) << "gone 0.1 s after arrival";
}

TEST_F(ShotVisualsTest, FreeMissileFliesStraightOnAndDoesNothing) {
  hm::SceneObject* object = gun().SpawnMyTrail(gun().MuzzlePosition());
  auto* missile = object->GetComponent<MyTrail>();
  missile->speed = 10.0f;
  const Vector3 start = object->transform()->position();
  missile->Init(&gun(), nullptr, start + forward * 5.0f, false);
  // 30 steps of 1/60 s make 0.5 s, and at speed 10 that is the 5 units to the target.
  Step(30, 1.0f / 60.0f);
  EXPECT_NEAR(Vector3::Distance(start, object->transform()->position()), 5.0f, 0.2f);
  // Both vectors have length 1, so a dot product near 1 means the missile ended up straight ahead,
  // with no sideways or upward drift.
  EXPECT_NEAR(Vector3::Dot((object->transform()->position() - start).Normalized(), forward), 1.0f, 1e-3f);
}

TEST_F(ShotVisualsTest, FlameHandlesTwoContactsAndBurnsWhatItMeets) {
  ShotZombie* zombies[] = {ZombieAt(3.0f), ZombieAt(4.0f), ZombieAt(5.0f)};
  Step(1);
  hm::SceneObject* object = harness.Create("flame");
  object->transform()->SetPosition(camera);
  auto* flame = object->AddComponent<Flame>();
  // Off the head line: every hit sets on fire.
  flame->Init(camera + player->transform()->up() * 5.0f, 40, false, false);
  // Contacts are passed in by hand, in a known order. The first two zombies lose the 40 given to
  // Init (1000 - 40 = 960), and the third finds the flame's two contacts used up.
  for (ShotZombie* z : zombies) flame->OnTriggerEnter(ColliderOf(z));
  EXPECT_EQ(zombies[0]->curTotalHP(), 960);
  EXPECT_EQ(zombies[1]->curTotalHP(), 960);
  EXPECT_EQ(zombies[2]->curTotalHP(), 1000) << "a third contact does nothing";
  EXPECT_EQ(zombies[0]->currentflame, flame->source) << "the burning zombie reports to this flame";
}

TEST_F(ShotVisualsTest, FlameOnAShieldHitsTheShieldOnly) {
  ShotZombie* zombie = ZombieAt(3.0f);
  auto* equipment = zombie->sceneObject()->AddComponent<ZombieEquipment>();
  hm::SceneObject* shield = harness.Create("shield", zombie->transform());
  // Two links are needed: the shield is set on the equipment here, and the equipment on the zombie
  // just below.
  equipment->ShieldEquip = shield->AddComponent<ShieldEquipment>();
  zombie->zombieEquipment = equipment;
  Step(1);
  hm::SceneObject* object = harness.Create("flame");
  object->transform()->SetPosition(camera);
  auto* flame = object->AddComponent<Flame>();
  // Aimed level and straight ahead, unlike the raised aim in the test above, so the shield is what
  // keeps the zombie from burning.
  flame->Init(camera + forward * 10.0f, 40, false, false);
  flame->OnTriggerEnter(ColliderOf(zombie));
  EXPECT_EQ(zombie->currentflame, nullptr) << "never set on fire";
}

TEST_F(ShotVisualsTest, BurningClipFollowsTheCumulativeThresholds) {
  struct Case {
    int32_t k, index;
  };
  // The cases sit on both sides of each limit: 1 to 33 gives clip 0, 34 to 66 clip 1, 67 to 100
  // clip 2. Past 100 the result falls back to 0.
  for (const Case c : {Case{1, 0}, Case{33, 0}, Case{34, 1}, Case{66, 1}, Case{67, 2}, Case{100, 2}, Case{101, 0}}) {
    EXPECT_EQ(Flame::OnFireAnimIndex(c.k), c.index) << c.k;
  }
}

TEST_F(ShotVisualsTest, MuzzleLightColourFromTextElseByIndex) {
  hm::SceneObject* object = harness.Create("light");
  auto* light = object->AddComponent<hm::Light>();
  auto* tint = object->AddComponent<FlashLightColor>();
  tint->FlashLight = light;
  // Index 1, used by the cases below, is blue. The text cases are red, so the red and blue
  // channels show which source was used.
  tint->FlashColor = {{0, 1, 0, 1}, {0, 0, 1, 1}};
  struct Case {
    std::string text;
    hm::Color expected;
  };
  // Text counts only with exactly four numeric fields, each divided by 255: 127.5 becomes 0.5.
  // Three fields, five fields, a letter or an empty string all give the indexed colour.
  for (const Case& c : {Case{"255:0:0:255", {1, 0, 0, 1}}, Case{"255:0:0", {0, 0, 1, 1}}, Case{"", {0, 0, 1, 1}},
                        Case{"255:0:x:255", {0, 0, 1, 1}}, Case{"255:0:0:255:1", {0, 0, 1, 1}},
                        Case{"127.5:0:0:255", {0.5f, 0, 0, 1}}}) {
    // Reset to zero so that a colour left by the previous case cannot pass for a new one.
    light->color = {0, 0, 0, 0};
    tint->SetColor(c.text, 1);
    EXPECT_FLOAT_EQ(light->color.r, c.expected.r) << c.text;
    EXPECT_FLOAT_EQ(light->color.b, c.expected.b) << c.text;
    EXPECT_FLOAT_EQ(light->color.a, c.expected.a) << c.text;
  }
  light->color = {0, 0, 0, 0};
  tint->SetColor(7);
  EXPECT_FLOAT_EQ(light->color.a, 0.0f) << "an index past the colours changes nothing";
}

TEST_F(ShotVisualsTest, ArrowBoxStretchesBackOverLongSteps) {
  struct Case {
    float step, centreZ, sizeZ;
  };
  // The front end stays put while the back grows. At short steps it is 60 + 135/2 = 127.5; at step
  // 1 it is -22.5 + 300/2 = 127.5 again, while the back moves from -7.5 to -172.5. A step of 0.45
  // is still unstretched.
  for (const Case c : {Case{0.2f, 60.0f, 135.0f}, Case{0.45f, 60.0f, 135.0f}, Case{1.0f, -22.5f, 300.0f}}) {
    EXPECT_FLOAT_EQ(Arrow::StretchedCenter(c.step).z, c.centreZ) << c.step;
    EXPECT_FLOAT_EQ(Arrow::StretchedSize(c.step).z, c.sizeZ) << c.step;
    EXPECT_FLOAT_EQ(Arrow::StretchedSize(c.step).x, 50.0f);
  }
}

// Adds what an arrow needs to the shared setup: the crossbow's effects, a preview line to fly
// along and a penetration limit of 3.
class ArrowTest : public ShotVisualsTest {
 protected:
  void SetUp() override {
    // Has to run first, since the lines below use the gun, the camera point and the HUD it sets
    // up.
    ShotVisualsTest::SetUp();
    gun().PrepareShotEffects(GunType::Crossbow);
    hm::SceneObject* line = harness.Create("DirectionLine");
    line->transform()->SetPosition(camera);
    auto* renderer = line->AddComponent<hm::LineRenderer>();
    std::vector<Vector3> points;
    // The loop includes 40, which gives 41 points spaced 0.5 apart, from the camera to 20 ahead.
    for (int i = 0; i <= 40; ++i) points.push_back(camera + forward * (0.5f * static_cast<float>(i)));
    renderer->SetPositions(points);
    gun().directionLineForCrossbow = line;
    UseRow([](UpgradeWeaponRecord& r) { r.penetrateLimit = 3; });
    ui->listZBOBHitted.clear();
  }

  // The arrow takes its path from the preview line as it is launched, so a test that changes the
  // line or the gun's row does so before calling this. Returns null, with a failed expectation, if
  // no arrow could be spawned.
  Arrow* Launch() {
    hm::SceneObject* object = gun().SpawnArrow(gun().MuzzlePosition());
    EXPECT_NE(object, nullptr);
    auto* arrow = object ? object->GetComponent<Arrow>() : nullptr;
    if (arrow) arrow->Init(camera + forward * 20.0f, 30, false, false);
    return arrow;
  }

  // Searches only below the part that was hit, so an arrow left anywhere else in the scene is not
  // counted.
  static int StuckIn(ZombieBase* zombie) {
    return static_cast<int>(PartOf(zombie)->sceneObject()->GetComponentsInChildren<ArrowInEnv>().size());
  }
};

TEST_F(ArrowTest, FollowsThePreviewOnePointAFrame) {
  Arrow* arrow = Launch();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->pos.size(), 41u);
  Step(3);
  // One point per frame: after three steps the index is 3, and point 3 lies 3 x 0.5 = 1.5 ahead of
  // the camera.
  EXPECT_EQ(arrow->c, 3);
  EXPECT_NEAR(Vector3::Distance(arrow->transform()->position(), camera + forward * 1.5f), 0.0f, 1e-3f);
}

TEST_F(ArrowTest, LimitThreePassesTwoAndSticksInTheThird) {
  ShotZombie* zombies[] = {ZombieAt(3.0f), ZombieAt(5.0f), ZombieAt(7.0f)};
  Step(1);
  Arrow* arrow = Launch();
  ASSERT_NE(arrow, nullptr);
  for (int i = 0; i < 3; ++i) {
    // The arrow is set 0.3 short of each body, on the line of flight, so that it has the zombie's
    // part right ahead when the contact is reported.
    arrow->transform()->SetPosition(zombies[i]->transform()->position() - forward * 0.3f);
    arrow->Contact(ColliderOf(zombies[i]), zombies[i]->transform()->position());
    // With a limit of 3 the first two contacts let the arrow fly on, and the third (i == 2) ends
    // the flight.
    EXPECT_EQ(arrow->ended(), i == 2) << "contact " << i;
  }
  EXPECT_EQ(arrow->hitcounter, 3);
  for (ShotZombie* z : zombies) EXPECT_LT(z->curTotalHP(), 1000);
  EXPECT_EQ(StuckIn(zombies[2]), 1) << "stuck on the last allowed hit";
  EXPECT_TRUE(CountedMultiKill()) << "three hits are reported together when the flight ends";
}

TEST_F(ArrowTest, LimitOneSticksInTheFirst) {
  // Replaces the limit of 3 from SetUp, and comes before the launch.
  UseRow([](UpgradeWeaponRecord& r) { r.penetrateLimit = 1; });
  ShotZombie* zombie = ZombieAt(3.0f);
  Step(1);
  Arrow* arrow = Launch();
  arrow->transform()->SetPosition(zombie->transform()->position() - forward * 0.3f);
  arrow->Contact(ColliderOf(zombie), zombie->transform()->position());
  EXPECT_TRUE(arrow->ended());
  EXPECT_EQ(StuckIn(zombie), 1);
}

TEST_F(ArrowTest, ContactMissingEveryPartFliesOn) {
  ShotZombie* aside = ZombieAt(3.0f, 2.0f);
  Step(1);
  Arrow* arrow = Launch();
  // The arrow is again 0.3 short of the zombie's distance, but the zombie stands 2 to the side.
  // Touching the collider is not enough: unless a part is met, the contact costs no health and
  // uses up no hit.
  arrow->transform()->SetPosition(camera + forward * 2.7f);
  arrow->Contact(ColliderOf(aside), aside->transform()->position());
  EXPECT_FALSE(arrow->ended());
  EXPECT_EQ(arrow->hitcounter, 0);
  EXPECT_EQ(aside->curTotalHP(), 1000);
}

TEST_F(ArrowTest, PlainWallEndsTheFlightWithoutAStuckArrow) {
  hm::SceneObject* wall = harness.Create("wall");
  auto* box = wall->AddComponent<hm::BoxCollider>();
  Step(1);
  Arrow* arrow = Launch();
  // The count is compared with one taken just before the contact, so stuck arrows that already
  // exist do not matter.
  const std::size_t before = hm::World::Current()->FindObjectsOfType<ArrowInEnv>(true).size();
  arrow->Contact(box, {0, 0, 0});
  EXPECT_TRUE(arrow->ended());
  EXPECT_EQ(hm::World::Current()->FindObjectsOfType<ArrowInEnv>(true).size(), before);
}

TEST_F(ArrowTest, EmptyPreviewGivesAnInvisibleArrowThatEndsAtOnce) {
  // Emptied before the launch, so the arrow starts with no points to follow. It gets a zero scale,
  // and the first step ends the flight and deactivates its object.
  gun().directionLineForCrossbow->GetComponent<hm::LineRenderer>()->SetPositions({});
  Arrow* arrow = Launch();
  EXPECT_EQ(arrow->transform()->localScale(), Vector3{});
  Step(1);
  EXPECT_TRUE(arrow->ended());
  EXPECT_FALSE(arrow->sceneObject()->activeSelf());
}

TEST_F(ShotVisualsTest, MissingProjectileTemplateWarnsOnce) {
  gun().strEffectFlame = "Effects/NoSuchFlame";
  // Capture starts before the first call, as only that one is expected to warn.
  hm::test::LogCapture log;
  gun().FlameEffectMove(camera + forward * 5.0f, false);
  gun().FlameEffectMove(camera + forward * 5.0f, false);
  int warned = 0;
  // Each comparison adds 0 or 1, so the sum is the number of matching log lines.
  for (const auto& line : log.Lines()) warned += line.text.find("no effect at Effects/NoSuchFlame") != std::string::npos;
  EXPECT_EQ(warned, 1);
  log.Clear();
  // Every call returns null, but only the first of the three may log.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(EffectPoolManager::instance()->SpawnEff("Effects/NoSuchSpark"), nullptr);
  int pooled = 0;
  for (const auto& line : log.Lines()) pooled += line.text.find("Effects/NoSuchSpark") != std::string::npos;
  EXPECT_EQ(pooled, 1) << "the effect pool reports a missing template once";
}

TEST_F(ShotVisualsTest, PartHitEffectByShieldMake) {
  ShotZombie* zombie = ZombieAt(3.0f);
  auto* equipment = zombie->sceneObject()->AddComponent<ZombieEquipment>();
  // The effect is looked up from the part alone, so the equipment holding the shield id has to be
  // reachable through its zombie.
  zombie->zombieEquipment = equipment;
  ZombiePartDetectOnHit* part = PartOf(zombie);
  struct Case {
    ZombiePart part;
    uint16_t shieldId;
    int32_t effect;
  };
  // The shield id counts only when the part is the shield: 401 gives 5 on the upper body but 201
  // on the shield. Shield id 1260 also gives 201, while 77 gives 202.
  for (const Case c : {Case{ZombiePart::BodyUpper, 401, 5}, Case{ZombiePart::Shield, 401, 201},
                       Case{ZombiePart::Shield, 1260, 201}, Case{ZombiePart::Shield, 77, 202}}) {
    part->part = c.part;
    equipment->ShieldId = c.shieldId;
    EXPECT_EQ(PartHitEffectId(*part), c.effect) << c.shieldId;
  }
}

TEST_F(ShotVisualsTest, BloodPoolLandsUnderThePartWhereItIsWhenTheDelayEnds) {
  gun().PrepareShotEffects(GunType::Sniper);
  hm::SceneObject* ground = harness.Create("ground");
  ground->transform()->SetPosition({0, -0.05f, 0});
  // A box 0.1 high centred at -0.05 has its top at height 0, which is where the pool is expected
  // to lie.
  ground->AddComponent<hm::BoxCollider>()->SetSize({100, 0.1f, 100});
  hm::SceneObject* part = harness.Create("part");
  part->transform()->SetPosition({1, 0.5f, 1});
  gun().lastHitZombiePart = part->transform();
  Step(1);
  // The point passed in is deliberately far from the part; the pool must end up under the
  // remembered part instead. The part then moves within the 0.5 s delay, and 0.6 s is enough for
  // the pool to appear.
  gun().PlayEffectBloodPool({9, 9, 9}, 0.5f);
  part->transform()->SetPosition({3, 0.5f, 4});
  StepSeconds(0.6f);
  hm::ObjectPool* effects = hm::PoolRegistry::Find(EffectPoolManager::kPoolName);
  ASSERT_NE(effects, nullptr);
  hm::SceneObject* pool = nullptr;
  // Other effects may share this pool, so the right one is picked by the start of its name.
  for (hm::SceneObject* o : effects->spawned()) {
    if (o->name().starts_with("EF_Blood_Pool")) pool = o;
  }
  ASSERT_NE(pool, nullptr);
  EXPECT_NEAR(Vector3::Distance(pool->transform()->position(), {3, 0, 4}), 0.0f, 1e-3f);
}

// The live event lists a burst for the second skin of whatever gun is asked about (installed while
// it lives).
struct SkinBurstEvent : BattleEventServices {
  // Installs a plain pointer to itself, and the destructor installs null whatever is current. Two
  // such events must therefore not overlap in time.
  SkinBurstEvent() { BattleEventServices::Install(this); }
  ~SkinBurstEvent() override { BattleEventServices::Install(nullptr); }
  // The place in the list is the skin index: 0 and 1 are empty, 2 has a burst and 3 is past the
  // end.
  std::vector<std::string> SkinBulletEffects(std::string_view picName) const override {
    asked = std::string(picName);
    return {"", "", "Effects/EF_Bullet_MGL_Skin_2"};
  }
  // Mutable because the const query above writes to it; it shows which name the gun asked for.
  mutable std::string asked;
};

// Only a skin the event lists bursts, from the muzzle towards the shot's point, and its burst goes
// back to the pool after two seconds.
TEST_F(ShotVisualsTest, AnEventSkinsBulletBurstsFromTheMuzzleForTwoSeconds) {
  SkinBurstEvent event;
  const auto item = ConfigManager::instance().configItem()->GetConfigByID(gun().gunConfig->idItem);
  ASSERT_TRUE(item);
  const Vector3 target = gun().MuzzlePosition() + forward * 10.0f;
  // Searches the world afresh on each call, so it can be used before, during and after the burst.
  const auto bursts = [&] { return harness.world().FindObjectsOfType<Eff_BulletBurst_Skin>().size(); };
  // Covers the empty entries 0 and 1 as well as index 3, which lies beyond the three-entry list.
  for (const int32_t skin : {0, 1, 3}) {
    sys().userData.gunSkinData[item->picName].CurrentIndex = skin;
    gun().BulletBurstEffect(target);
    EXPECT_EQ(bursts(), 0u) << "skin " << skin << " has no burst";
  }
  EXPECT_EQ(event.asked, item->picName);
  sys().userData.gunSkinData[item->picName].CurrentIndex = 2;
  gun().BulletBurstEffect(target);
  const auto shown = harness.world().FindObjectsOfType<Eff_BulletBurst_Skin>();
  ASSERT_EQ(shown.size(), 1u);
  const hm::Transform* burst = shown.front()->transform();
  EXPECT_NEAR(Vector3::Distance(burst->position(), gun().MuzzlePosition()), 0.0f, 1e-3f);
  // Above 0.999 means the burst points within about 2.6 degrees of the target.
  EXPECT_GT(Vector3::Dot(burst->forward(), (target - burst->position()).Normalized()), 0.999f);
  // 1.9 s is just inside the two seconds; another 0.2 s makes 2.1 s, just outside.
  StepSeconds(1.9f);
  EXPECT_EQ(bursts(), 1u);
  StepSeconds(0.2f);
  EXPECT_EQ(bursts(), 0u) << "back in the pool";
}

// A gun whose event skins list their own bullet effect first shows it instead of the muzzle flash;
// a list whose first entry is empty leaves the flash to the gun.
TEST_F(ShotVisualsTest, AnEventSkinsOwnBulletEffectStandsInForTheMuzzleFlash) {
  struct FlashEvent : BattleEventServices {
    explicit FlashEvent(std::string first) : first(std::move(first)) { BattleEventServices::Install(this); }
    ~FlashEvent() override { BattleEventServices::Install(nullptr); }
    std::vector<std::string> SkinBulletEffects(std::string_view) const override { return {first, "x"}; }
    std::string first;
  };
  // A gun without fire effects gives null here and stops the test at the assertion, before the
  // pointer is used.
  hm::ParticleSystem* flash = gun().effectFire.empty() ? nullptr : gun().effectFire[0].Get();
  ASSERT_NE(flash, nullptr);
  const std::pair<const char*, bool> cases[] = {{"", true}, {"Effects/EF_Bullet_MGL_Skin_2", false}};
  for (const auto& [first, flashes] : cases) {
    // Made anew in each pass, so the previous event has already uninstalled itself before this one
    // is installed.
    FlashEvent event(first);
    gun().Init(0, false);  // the skin's bullet effect is read as the gun is readied
    // The first case leaves the flash playing. Stopping and clearing it makes the check below show
    // only what PlayFireEffect started.
    flash->Stop(false, hm::StopBehavior::StopEmittingAndClear);
    gun().PlayFireEffect("ef1");
    EXPECT_EQ(flash->isPlaying(), flashes) << "first entry '" << first << "'";
  }
}

}  // namespace
}  // namespace VIrizuzu
