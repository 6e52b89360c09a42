// Fast colliders, shot casts, the fire-rate counter, the killing shot and the bot's aim.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/AutoTargetCrosshair.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/hud/TargetPanel.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/battle/result/ControlResult.h"
#include "game/zombies/FastCollider.h"
#include "game/battle/shot/FireDone.h"
#include "game/zombies/ShotCasts.h"
#include "game/battle/player/HTouchAction.h"
#include "game/battle/player/InputManager.h"
#include "game/battle/BattleScene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombiePartDetectOnHit.h"

namespace {

using hm::Vector3;
using namespace VIrizuzu;

// Tests a shot layer by layer: capsule maths, casts and hit lists, damage, then fire rate, locking
// and looking. MakeBone builds a lone capsule, MakeZombie hangs one under a living zombie, and
// ZombieAhead stands it upright for shots along z. Scenes are built by hand with round positions,
// so expected values can be worked out nearby. The fixture gives each test a new world, whose
// frames advance when Step is called, usually by this sixtieth of a second. Statics such as the
// shot source outlive that world, so whoever sets them must put them back.
constexpr float kFrame = 1.0f / 60.0f;

class TestZombie : public ZombieBase {
 public:
  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Homeless; }
  // Does nothing, so no state machine is prepared for this zombie; the tests write livingState
  // themselves where they need a certain state.
  void CacheStateManager() override {}
};

// A capsule along the bone's local z, from -half to +half, on a fresh bone.
struct Bone {
  hm::SceneObject* object;
  FastCollider* collider;
};

// The node's end points are given in the bone's local space, so moving, turning or scaling the
// bone afterwards carries the capsule along. With the defaults it runs from z -0.5 to 0.5 with
// radius 0.1. Position and scale are relative to the parent when one is passed.
Bone MakeBone(Vector3 position, Vector3 scale = Vector3::One(), float radius = 0.1f, float half = 0.5f,
              hm::Transform* parent = nullptr) {
  hm::SceneObject* object = hm::CreateObject("bone", parent);
  object->transform()->SetLocalPosition(position);
  object->transform()->SetLocalScale(scale);
  auto* collider = object->AddComponent<FastCollider>();
  FastColliderNode node;
  node.Init("Node 0", object->transform());
  node.firstPt = {0, 0, half};
  node.lastPt = {0, 0, -half};
  node.radius = radius;
  collider->colliderNodes.push_back(node);
  return {object, collider};
}

class ShotTest : public ::testing::Test {
 protected:
  // Googletest builds a new fixture object for each test, so the world and the objects in it are
  // not shared between tests.
  hm::World world;
};

// A shot along x passing the capsule (on the z axis at the origin) at height y.
struct CapsuleCase {
  const char* name;
  Vector3 scale;
  float y;
  // Slides the shot along the capsule's axis, which tests its length, while y tests its radius.
  float z;
  bool hit;
};

TEST_F(ShotTest, CapsuleRadiusIsStrictAndScalesByXOnly) {
  // A hit needs a distance below the radius, so exactly 0.1 misses. An x scale of 2 makes the
  // radius 0.2 and 0.15 hits; a y and z scale of 2 leaves it at 0.1 and 0.15 misses. The z scale
  // does stretch the half length from 0.5 to 1.0, which is why z 0.9 hits there, while 0.7 misses
  // the unscaled axis.
  const CapsuleCase cases[] = {
      {"inside", {1, 1, 1}, 0.099f, 0.0f, true},
      {"exactly the radius misses", {1, 1, 1}, 0.1f, 0.0f, false},
      {"x scale 2 doubles the radius", {2, 1, 1}, 0.15f, 0.0f, true},
      {"y and z scale 2 keep the radius", {1, 2, 2}, 0.15f, 0.0f, false},
      {"y and z scale 2 stretch the axis", {1, 2, 2}, 0.05f, 0.9f, true},
      {"the plain axis ends at 0.5", {1, 1, 1}, 0.0f, 0.7f, false},
  };
  for (const CapsuleCase& c : cases) {
    Bone bone = MakeBone({0, 0, 0}, c.scale);
    Vector3 point;
    EXPECT_EQ(bone.collider->IsLineSegmentIntersect({-5, c.y, c.z}, {5, c.y, c.z}, point), c.hit) << c.name;
    world.DestroyImmediate(bone.object);
  }
}

TEST_F(ShotTest, InactiveColliderReportsNothing) {
  Bone bone = MakeBone({0, 0, 0});
  bone.collider->isActive = false;
  // Starts at a value other than zero, so the check below shows that a miss also writes the output
  // and callers cannot rely on their old point surviving.
  Vector3 point{1, 1, 1}, other;
  EXPECT_FALSE(bone.collider->IsLineSegmentIntersect({-5, 0, 0}, {5, 0, 0}, point));
  EXPECT_EQ(point, Vector3::Zero());
  EXPECT_FALSE(bone.collider->IsCylindricalIntersect({-5, 0, 0}, {5, 0, 0}, 0.3f, point, other));
  EXPECT_FALSE(bone.collider->IsSphereOverlapped({0, 0, 0}, 1.0f));
}

TEST_F(ShotTest, CylinderTestCachesTheFrameAndLineTestDoesNot) {
  Bone bone = MakeBone({0, 0, 0});
  Vector3 point, other;
  ASSERT_TRUE(bone.collider->IsCylindricalIntersect({-5, 0, 0}, {5, 0, 0}, 0.0f, point, other));
  // The bone leaves the line after the first cylinder test has stored its place for this frame.
  // Code that moves a bone and tests it again before the next step gets the old answer from the
  // cylinder test and the new one from the line test.
  bone.object->transform()->SetLocalPosition({0, 3, 0});
  EXPECT_TRUE(bone.collider->IsCylindricalIntersect({-5, 0, 0}, {5, 0, 0}, 0.0f, point, other)) << "cached";
  EXPECT_FALSE(bone.collider->IsLineSegmentIntersect({-5, 0, 0}, {5, 0, 0}, point)) << "fresh";
  world.Step(kFrame);
  EXPECT_FALSE(bone.collider->IsCylindricalIntersect({-5, 0, 0}, {5, 0, 0}, 0.0f, point, other)) << "next frame";
}

TEST_F(ShotTest, CylinderHitIsPulledBackUnclamped) {
  // The closest point lies 0.05 from the start with a radius of 0.1: factor -3, behind the start.
  Bone bone = MakeBone({0.05f, 0, 0}, Vector3::One(), 0.1f);
  bone.object->transform()->SetRotation(hm::Quaternion::Euler(90, 0, 0));  // axis along y
  Vector3 point, other;
  ASSERT_TRUE(bone.collider->IsCylindricalIntersect({0, 0, 0}, {5, 0, 0}, 0.0f, point, other));
  // 0.05 times the factor of -3 is -0.15, the same as going back from 0.05 by twice the radius. A
  // clamp to the segment would give 0 here. The line has no radius of its own, and both output
  // points come out equal.
  EXPECT_NEAR(point.x, -0.15f, 1e-5f);
  EXPECT_EQ(point, other);
}

TEST_F(ShotTest, CylinderReportsTheFirstNodeNotTheNearest) {
  Bone bone = MakeBone({0, 0, 0});
  // Copied before the first node is moved, so the copy keeps its place at x 0 and goes in second.
  // The shot from x -5 reaches the copy first, yet the reported point is the one near x 3: list
  // order decides, not distance.
  FastColliderNode near = bone.collider->colliderNodes.front();
  bone.collider->colliderNodes.front().firstPt = {3, 0, 0.5f};  // farther along the shot
  bone.collider->colliderNodes.front().lastPt = {3, 0, -0.5f};
  bone.collider->colliderNodes.push_back(near);
  Vector3 point, other;
  ASSERT_TRUE(bone.collider->IsCylindricalIntersect({-5, 0, 0}, {5, 0, 0}, 0.0f, point, other));
  EXPECT_GT(point.x, 2.0f);
}

TEST_F(ShotTest, WallIgnoresTheCastRadius) {
  Bone bone = MakeBone({0, 0, 0});
  // The shot passes 0.3 above the axis. Normally the capsule's 0.1 and the cast's 0.3 add up to
  // 0.4 and it hits; a wall counts its own 0.1 alone and is missed.
  bone.collider->isWall = true;
  Vector3 point, other;
  EXPECT_FALSE(bone.collider->IsCylindricalIntersect({-5, 0.3f, 0}, {5, 0.3f, 0}, 0.3f, point, other));
  bone.collider->isWall = false;
  EXPECT_TRUE(bone.collider->IsCylindricalIntersect({-5, 0.3f, 0}, {5, 0.3f, 0}, 0.3f, point, other));
}

TEST_F(ShotTest, BeHitShowsTheBulletOnlyToTheListener) {
  Bone bone = MakeBone({0, 0, 0});
  hm::SceneObject* bullet = hm::CreateObject("bullet");
  std::size_t seen = 0;
  bone.collider->OnCollide.Subscribe([&](FastCollider* c) { seen = c->hitObjects.size(); });
  // The bullet is in hitObjects while OnCollide runs and is gone when BeHit returns. A listener
  // has to read the list inside its callback.
  bone.collider->BeHit(bullet);
  EXPECT_EQ(seen, 1u);
  EXPECT_TRUE(bone.collider->hitObjects.empty());
}

// ---- casts ----

template <class Z = TestZombie>
Z* MakeZombie(float x, ZombiePart part = ZombiePart::BodyUpper) {
  // Root and capsule are separate objects: the root carries the zombie and the child bone carries
  // the collider with its part marker. The capsule lies along z, so a shot along x crosses it at
  // the root's x.
  hm::SceneObject* root = hm::CreateObject("zombie");
  root->transform()->SetLocalPosition({x, 0, 0});
  auto* zombie = root->AddComponent<Z>();
  // Set by hand because the casts pass over a zombie that is dying.
  zombie->livingState = ZombieLivingState::ZOMBIE_LIVING;
  // Every part whole, so only the total decides whether the zombie is dead.
  for (int32_t* hp : {&zombie->curHeadHP, &zombie->curBodyHP, &zombie->curLArmHP, &zombie->curRArmHP,
                      &zombie->curLLegHP, &zombie->curRLegHP}) {
    *hp = 1000;
  }
  // Local position zero under the root, so a test that later moves the root moves the capsule too.
  Bone bone = MakeBone({0, 0, 0}, Vector3::One(), 0.1f, 0.5f, root->transform());
  bone.object->AddComponent<ZombiePartDetectOnHit>()->part = part;
  return zombie;
}

TEST_F(ShotTest, CastsOrderNearestFirstAndKeepTheLimit) {
  TestZombie* a = MakeZombie(5.0f);
  TestZombie* b = MakeZombie(3.0f, ZombiePart::Head);
  TestZombie* c = MakeZombie(1.0f);
  // Listed as 5, 3, 1, farthest first, so the ascending result has to come from the cast's own
  // ordering.
  const std::vector<ZombieBase*> all{a, b, c};
  auto hits = CastZombies(all, {0, 0, 0}, {100, 0, 0}, 0.15f, 10);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].zombie.Get(), c);
  EXPECT_EQ(hits[1].zombie.Get(), b);
  EXPECT_EQ(hits[1].part, ZombiePart::Head);
  EXPECT_EQ(hits[2].zombie.Get(), a);
  EXPECT_EQ(CastZombies(all, {0, 0, 0}, {100, 0, 0}, 0.15f, 1).size(), 1u);
  EXPECT_TRUE(CastZombies(all, {0, 0, 0}, {100, 0, 0}, 0.15f, 0).empty()) << "a limit below 1 records none";
  // Only a widened shot (above 0.2) meets a capsule beside the line.
  EXPECT_TRUE(CastZombies(all, {0, 0.25f, 0}, {100, 0.25f, 0}, 0.2f, 10).empty());
  // The line runs 0.25 above the axes. A radius of 0.2 would reach them if it were added to the
  // capsule's 0.1, but up to that value the cast counts as a plain line and misses. At 0.21 the
  // sum is 0.31 and all three are met.
  EXPECT_EQ(CastZombies(all, {0, 0.25f, 0}, {100, 0.25f, 0}, 0.21f, 10).size(), 3u);
  c->livingState = ZombieLivingState::ZOMBIE_DYING;
  EXPECT_EQ(CastZombies(all, {0, 0, 0}, {100, 0, 0}, 0.15f, 10).size(), 2u) << "the dying are not hit";
}

TEST_F(ShotTest, PenetrationLimitByRageModAndRow) {
  UpgradeWeaponRecord row;
  row.penetrateLimit = 1;
  // The row's 1 holds when neither flag is set. The mod raises the limit to 100, and rage lifts it
  // to the largest int32. Both flags together are not covered here.
  EXPECT_EQ(ShotFire::PenetrationLimit(&row, false, false), 1);
  EXPECT_EQ(ShotFire::PenetrationLimit(&row, false, true), 100);
  EXPECT_EQ(ShotFire::PenetrationLimit(&row, true, false), std::numeric_limits<int32_t>::max());
}

TEST_F(ShotTest, HitTakesHpAndKillsOnce) {
  TestZombie* zombie = MakeZombie(1.0f);
  zombie->totalHP = 50;
  zombie->SetCurTotalHP(50);
  // With 50 in every part, one hit of 30 on the body and one on the head leave 20 in each. No part
  // runs out, so the death comes from the total.
  for (int32_t* hp : {&zombie->curHeadHP, &zombie->curBodyHP, &zombie->curLArmHP, &zombie->curRArmHP,
                      &zombie->curLLegHP, &zombie->curRLegHP}) {
    *hp = 50;
  }
  zombie->BeHit(30, ZombiePart::BodyUpper, {}, {}, false, false, false, false);
  EXPECT_EQ(zombie->curTotalHP(), 20);
  EXPECT_EQ(zombie->livingState, ZombieLivingState::ZOMBIE_LIVING);
  // 20 minus 30 stops at 0 and does not go negative. The state is not yet checked at this point,
  // because dying is left to BeHitDelay.
  zombie->BeHit(30, ZombiePart::Head, {}, {}, false, false, false, false);
  EXPECT_EQ(zombie->curTotalHP(), 0);
  // The damage lands at once; the death follows with the hits' reaction.
  zombie->BeHitDelay({}, {}, ShowHPType::Total, zombie->_beHitPart);
  EXPECT_EQ(zombie->livingState, ZombieLivingState::ZOMBIE_DYING);
  zombie->BeHit(30, ZombiePart::Head, {}, {}, false, false, false, false);
  EXPECT_EQ(zombie->curTotalHP(), 0);
}

class ImmuneZombie : public TestZombie {
 public:
  // The one difference from TestZombie, so a refused hit on this kind can be put down to immunity.
  bool isImmune() const override { return true; }
};

// Hits through the fire half, with another shooter's fixed damage so no gun is needed.
struct SourcedShot {
  // Source and damage are static members of MainUIEvent, so they apply to any hit resolved while
  // this object lives.
  SourcedShot(int32_t damage) {
    MainUIEvent::_source = hm::CreateObject("drone");
    MainUIEvent::other_damage = damage;
  }
  // Clears the statics at the end of the test body, before the fixture's world goes. Left set,
  // they would hand a later test a source from a world that no longer exists, and a fixed damage
  // it did not ask for.
  ~SourcedShot() {
    MainUIEvent::_source = nullptr;
    MainUIEvent::other_damage = 0;
  }
};

// Gives one marker, which is enough where it is used, since those zombies have a single bone at
// that moment. With more bones, keep the pointer from the bone itself.
ZombiePartDetectOnHit* PartOf(ZombieBase* zombie) {
  return zombie->sceneObject()->GetComponentInChildren<ZombiePartDetectOnHit>(false);
}

// A zombie that is immune or already counted dead takes nothing from a line's hit.
TEST_F(ShotTest, BulletHitZombieSparesImmuneAndDeadAlready) {
  SourcedShot shot(10);
  MainUIEvent* ui = hm::CreateObject("ui")->AddComponent<MainUIEvent>();
  ImmuneZombie* immune = MakeZombie<ImmuneZombie>(4.0f);
  TestZombie* dead = MakeZombie(2.0f);
  dead->isDeadAlready = true;
  // The casts give the braced list one element type; with two different pointer types the loop
  // would not compile. Both zombies are living with 50 health, so immunity and isDeadAlready are
  // the sole reasons left to refuse the hit.
  for (ZombieBase* zombie : {static_cast<ZombieBase*>(immune), static_cast<ZombieBase*>(dead)}) {
    zombie->livingState = ZombieLivingState::ZOMBIE_LIVING;
    zombie->SetCurTotalHP(50);
    EXPECT_FALSE(ui->BulletHitZombie(GunType::Normal, PartOf(zombie), nullptr, 0, false, {}, {0, 0, 1}, {}, 0.0f));
    EXPECT_EQ(zombie->curTotalHP(), 50);
  }
}

// One line damages a zombie once however many of its parts it crosses; pellets keep no list.
TEST_F(ShotTest, OneZombieDamagedOncePerLineAndByEveryPellet) {
  SourcedShot shot(10);
  MainUIEvent* ui = hm::CreateObject("ui")->AddComponent<MainUIEvent>();
  TestZombie* zombie = MakeZombie(1.0f);
  zombie->SetCurTotalHP(100);
  ZombiePartDetectOnHit* part = PartOf(zombie);
  // Remembers which zombies this line has already damaged. The caller owns it and must start a new
  // one for each shot: passing the same list twice takes 10 once, leaving 90. Pellets pass null,
  // so three of them take 30 and leave 60.
  std::vector<hm::Ref<hm::SceneObject>> line;
  ui->BulletHitZombie(GunType::Normal, part, &line, 0, false, {}, {0, 0, 1}, {}, 0.0f);
  ui->BulletHitZombie(GunType::Normal, part, &line, 0, false, {}, {0, 0, 1}, {}, 0.0f);
  EXPECT_EQ(zombie->curTotalHP(), 90) << "once per line";
  for (int pellet = 0; pellet < 3; ++pellet) {
    ui->BulletHitZombie(GunType::ShotGun, part, nullptr, pellet, false, {}, {0, 0, 1}, {}, 0.0f);
  }
  EXPECT_EQ(zombie->curTotalHP(), 60) << "every pellet";
  EXPECT_FALSE(ui->BulletHitZombie(GunType::Normal, nullptr, nullptr, 0, false, {}, {}, {}, 0.0f)) << "no part";
}

// ---- fire button and killing shot ----

TEST_F(ShotTest, FireRateOf220MsAtSixtyFramesEndsOnTheFourteenthFrame) {
  MainUIEvent* ui = hm::CreateObject("ui")->AddComponent<MainUIEvent>();
  ui->countFireRateState = MainUIEvent::FireRateState::Counting;
  int frames = 0;
  while (ui->countFireRateState == MainUIEvent::FireRateState::Counting && frames < 100) {
    // The frame time is in seconds and the fire rate in milliseconds. Thirteen frames make about
    // 216.7 ms, still short of 220, and the fourteenth reaches 233.3 ms. The cap of 100 frames
    // ends the loop if the counter never leaves Counting.
    ui->AdvanceFireRate(kFrame, 220);
    ++frames;
  }
  EXPECT_EQ(frames, 14);
}

TEST_F(ShotTest, KillingShotRunsThreeAndAHalfRealSecondsInSlowMotion) {
  MainUIEvent* ui = hm::CreateObject("ui")->AddComponent<MainUIEvent>();
  world.Step(kFrame);
  ui->SetLastHit();
  world.Step(kFrame);  // Start -> Run
  ASSERT_EQ(ui->lastHit, MainUIEvent::LastHitState::Run);
  EXPECT_FLOAT_EQ(hm::Time::timeScale(), 0.2f);
  int frames = 0;
  // 3.5 seconds at 60 frames make 210. Were the time slowed by the 0.2 scale, it would take 1050
  // frames and run into the cap, so this also shows that the length is counted in real time.
  while (ui->lastHit == MainUIEvent::LastHitState::Run && frames < 1000) {
    world.Step(kFrame);
    ++frames;
  }
  EXPECT_NEAR(frames, 210, 1);
  EXPECT_FLOAT_EQ(hm::Time::timeScale(), 1.0f);
  EXPECT_FALSE(ui->IsRunLastHit());
}

struct CountingServices : PlayerServices {
  // Stores the arguments of each call, so a test can check both how often a service was called and
  // with what amount.
  std::vector<std::pair<int32_t, int32_t>> quests, achievements;
  void CountQuest(int32_t type, int32_t amount) override { quests.emplace_back(type, amount); }
  void CountAchievement(int32_t type, int32_t amount) override { achievements.emplace_back(type, amount); }
};

TEST_F(ShotTest, MultiKillRewardsFromTwoAndStepsQuadraPerFour) {
  struct Case {
    int32_t kills, bonus, quadraSteps;
    bool quest;
  };
  for (const Case& c : {Case{1, 0, 0, false}, Case{3, 10, 0, true}, Case{4, 10, 1, true}, Case{8, 10, 2, true}}) {
    CountingServices services;
    // comboKillBonus is static and keeps growing over the cases, so the check compares the
    // increase and not the value.
    const int32_t combos = ControlResult::comboKillBonus;
    EXPECT_EQ(MainUIEvent::CheckMultiKill(c.kills, services, nullptr), c.bonus) << c.kills;
    EXPECT_EQ(ControlResult::comboKillBonus - combos, c.bonus) << "the result's combo points, " << c.kills;
    EXPECT_EQ(services.quests.size(), c.quest ? 1u : 0u) << c.kills;
    if (c.quadraSteps > 0) {
      ASSERT_EQ(services.achievements.size(), 1u) << c.kills;
      // The steps come as one call with an amount: 8 kills give a single entry of 2, not two
      // entries of 1. Three kills earn the bonus but no step, as the amount is kills divided by 4
      // without the remainder.
      EXPECT_EQ(services.achievements.front(), std::make_pair(14, c.quadraSteps)) << c.kills;
    } else {
      EXPECT_TRUE(services.achievements.empty()) << c.kills;
    }
  }
}

// ---- the bot ----

TEST_F(ShotTest, BotScoresDistanceAndAngle) {
  const Vector3 forward{0, 0, 1};
  // Dead ahead at 10 the score is 100, which fits the distance squared. At 9 and 3 degrees off,
  // the distance gives 81 and the remaining 9.75 comes from the angle, so an off-centre target can
  // still score lower than a farther one straight ahead.
  EXPECT_NEAR(AutoPlay::TargetScore({}, {}, forward, {0, 0, 10}, {0, 0, 10}), 100.0f, 1e-3f);
  const float rad = 3.0f * 3.14159265f / 180.0f;
  const Vector3 off{9 * std::sin(rad), 0, 9 * std::cos(rad)};
  EXPECT_NEAR(AutoPlay::TargetScore({}, {}, forward, off, off), 90.75f, 1e-3f);
}

// The bot's arrow aim: a curve falling 1 m by 20 m ahead has the view raised by that fall, so
// the curve then meets the target; a straight curve or one too short leaves the aim alone.
TEST_F(ShotTest, BotRaisesItsArrowAimByTheCurvesFall) {
  auto curve = [](float fallAt20, float length) {
    std::vector<Vector3> points;
    // The height is -fallAt20 times z squared over 400, so at z 20 it is exactly -fallAt20. Points
    // lie 0.5 apart, and a length of 10 ends the curve well before the target.
    for (float z = 0; z <= length; z += 0.5f) points.push_back({0, -fallAt20 * z * z / 400.0f, z});
    return points;
  };
  struct Case {
    float fall, length;
    Vector3 aim, expected;
  };
  // A fall of 1 at 20 lifts the aim from y 0 to 1, and a fall of 2 lifts it from -1 to 1, so the
  // correction is added to the aim's own height. Without fall, or with a curve of 10 that never
  // gets to 20, the aim comes back as given.
  for (const Case& c : {Case{1.0f, 40.0f, {0, 0, 20}, {0, 1, 20}}, Case{0.0f, 40.0f, {3, 1, 20}, {3, 1, 20}},
                        Case{1.0f, 10.0f, {0, 0, 20}, {0, 0, 20}}, Case{2.0f, 40.0f, {0, -1, 20}, {0, 1, 20}}}) {
    const Vector3 got = AutoPlay::ArrowAim(curve(c.fall, c.length), {}, {0, 0, 1}, c.aim);
    EXPECT_NEAR(got.x, c.expected.x, 0.05f) << c.fall;
    EXPECT_NEAR(got.y, c.expected.y, 0.05f) << c.fall;
    EXPECT_NEAR(got.z, c.expected.z, 0.05f) << c.fall;
  }
}

TEST_F(ShotTest, BotFiresWithinOneDegreeAndTurnsBeyond) {
  world.Step(kFrame);  // a frame time to turn by
  for (const auto& [degrees, fires] : {std::pair{0.9f, true}, std::pair{1.1f, false}}) {
    hm::SceneObject* self = hm::CreateObject("player");
    auto* player = self->AddComponent<PlayerController>();
    const float rad = degrees * 3.14159265f / 180.0f;
    TestZombie* zombie = MakeZombie(0.0f);
    // Takes away the bone with the capsule, so the zombie's angle to the player is set by the root
    // position written on the next line.
    world.DestroyImmediate(zombie->sceneObject()->GetComponentsInChildren<FastCollider>(false).front()->sceneObject());
    zombie->transform()->SetLocalPosition({10 * std::sin(rad), 0, 10 * std::cos(rad)});
    AutoPlay bot;
    bot.curtargetzombie = zombie;
    bot.RotateTowardsTarget(*player);
    EXPECT_EQ(bot.isShot, fires) << degrees;
    // The two outcomes exclude each other: at 0.9 degrees the bot fires and its forward stays
    // exactly along z, at 1.1 it holds fire and has started to turn.
    EXPECT_EQ(self->transform()->forward() == Vector3(0, 0, 1), fires) << degrees;
    // Both objects go before the next angle is tried, so the next player does not share the world
    // with an earlier target.
    world.DestroyImmediate(self);
    world.DestroyImmediate(zombie->sceneObject());
  }
}

// The spread radius lies between the decaying floor and the gun's current radius, whichever is larger.
TEST(ShotSpread, RadiusDrawnBetweenFloorAndCurrent) {
  struct Case {
    float floor, current;
  };
  // A fixed seed makes the 200 draws per case repeatable, so a failure can be run again with the
  // same numbers.
  hm::SystemRandom rng(7);
  for (const Case c : {Case{0.0f, 0.0f}, Case{0.0f, 2.0f}, Case{1.5f, 2.0f}, Case{3.0f, 1.0f}, Case{2.0f, 2.0f}}) {
    // The floor can be the larger of the two, as in 3 and 1, where draws must lie from 1 to 3.
    // With both at 2 the range shrinks to a point and each draw has to be 2.
    const float lo = std::min(c.floor, c.current), hi = std::max(c.floor, c.current);
    for (int i = 0; i < 200; ++i) {
      const float r = ShotFire::DrawSpreadRadius(rng, c.floor, c.current);
      EXPECT_GE(r, lo) << c.floor << " " << c.current;
      EXPECT_LE(r, hi) << c.floor << " " << c.current;
    }
  }
}

TEST(ShotSpread, DirectionIsUnitAndTiltsByRadius) {
  EXPECT_NEAR((ShotFire::SpreadDirection(0.0f, 1.0f) - Vector3(0, 0, 1)).Magnitude(), 0.0f, 1e-6f);
  // The second argument is in radians. A quarter turn puts the whole offset on x and leaves y at
  // 0; a radius of 100 then tilts the direction by 45 degrees, so the radius is measured against a
  // depth of 100.
  const float half = std::numbers::pi_v<float> / 2.0f;
  const Vector3 d = ShotFire::SpreadDirection(100.0f, half);  // r along x, 45 degrees off
  EXPECT_NEAR(d.Magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(d.x, d.z, 1e-5f);
  EXPECT_NEAR(d.y, 0.0f, 1e-5f);
}

// Pellets scatter within the cone: the offset is at most distance × tan(angle), z follows x.
TEST(ShotSpread, RandomPointStaysInCone) {
  struct Case {
    float distance, angle;
  };
  hm::SystemRandom rng(11);
  for (const Case c : {Case{10.0f, 0.0f}, Case{10.0f, 5.0f}, Case{100.0f, 30.0f}}) {
    const Vector3 from(1, 2, 3), to = from + Vector3(0, 0, c.distance);
    // The angle is in degrees, unlike the one for SpreadDirection. At 10 and 5 degrees the reach
    // is about 0.87, at 100 and 30 degrees about 57.7, and at 0 degrees the point has to stay on
    // the target. The length is taken over x and y, because z merely repeats x.
    const float reach = c.distance * std::tan(c.angle * std::numbers::pi_v<float> / 180.0f);
    for (int i = 0; i < 100; ++i) {
      const Vector3 off = ShotFire::RandomPoint(rng, from, to, c.angle) - to;
      EXPECT_NEAR(off.x, off.z, 1e-4f);
      EXPECT_LE(std::hypot(off.x, off.y), reach + 1e-4f) << c.angle;
    }
  }
}

// ---- physics step of the casts ----

TEST_F(ShotTest, SelectionSortMovesTheSwappedHitBehindItsEqual) {
  // A, B, C at 5, 5 and 1 in cast order: bringing C forward swaps A behind B.
  std::vector<hm::RaycastHit> hits(3);
  const float distances[] = {5, 5, 1};
  for (int i = 0; i < 3; ++i) {
    hits[i].distance = distances[i];
    hits[i].point.x = static_cast<float>(i);  // A 0, B 1, C 2
  }
  // The expected order C, B, A depends on this sort being unstable. A stable sort put in its place
  // would give C, A, B and change which of two equally distant hits comes first.
  HUtil::SelectionSortByDistance(hits);
  EXPECT_EQ(hits[0].point.x, 2.0f);
  EXPECT_EQ(hits[1].point.x, 1.0f);
  EXPECT_EQ(hits[2].point.x, 0.0f);
}

TEST_F(ShotTest, AddBulletHitKeepsAscendingDistanceAndInsertionAmongEquals) {
  std::vector<BulletHit> list{{{}, {}, {0, 0, 0}, 2.0f}, {{}, {}, {0, 0, 0}, 5.0f}};
  // Here the new hit goes behind the one already at 5, the reverse of what the swap does in the
  // selection sort. The x of hitPosition is just a label to tell the equal entries apart.
  HUtil::AddBulletHit({{}, {}, {1, 0, 0}, 5.0f}, list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2].hitPosition.x, 1.0f) << "an equal stays behind";
  HUtil::AddBulletHit({{}, {}, {2, 0, 0}, 1.0f}, list);
  EXPECT_EQ(list[0].hitPosition.x, 2.0f);
}

// The physics cast sees the shot layers only; a radius above 0.2 widens it to a sphere.
TEST_F(ShotTest, PhysicsCastRayUpToPointTwoThenSphere) {
  hm::SceneObject* box = hm::CreateObject("box");
  box->SetLayer(14);
  box->transform()->SetPosition({0, 0.45f, 5});
  box->AddComponent<hm::BoxCollider>()->SetSize({1, 0.5f, 1});  // bottom at y 0.2 above the line
  hm::SceneObject* hidden = hm::CreateObject("hidden");
  hidden->SetLayer(3);
  // Centred on the line, so the ray would certainly meet it if its layer were cast. That makes the
  // first miss prove two things: the box is out of the ray's reach and this layer is left out.
  hidden->transform()->SetPosition({0, 0, 8});
  hidden->AddComponent<hm::BoxCollider>();
  std::vector<hm::RaycastHit> hits;
  EXPECT_FALSE(HUtil::GetZombieColForGun({0, 0, 0}, {0, 0, 20}, 0.2f, hits)) << "a ray misses; layer 3 is not cast";
  EXPECT_TRUE(HUtil::GetZombieColForGun({0, 0, 0}, {0, 0, 20}, 0.21f, hits)) << "a sphere meets the box";
}

// The part step: a non-piercing shot stops at the ground; the limit bounds the list.
TEST_F(ShotTest, PartStepStopsAtTheGroundAndKeepsTheLimit) {
  SetBattleLayerNames();
  // Makes a finished physics hit by hand, so the second step can be tested without a cast. The
  // distance in the hit is what counts; the object itself stays where it was created.
  const auto physical = [&](const char* name, int layer, float distance) {
    hm::SceneObject* object = hm::CreateObject(name);
    object->SetLayer(layer);
    hm::RaycastHit hit;
    hit.collider = object->AddComponent<hm::BoxCollider>();
    hit.distance = distance;
    hit.point = {0, 0, distance};
    return hit;
  };
  TestZombie* zombie = MakeZombie(0.0f);
  zombie->transform()->SetPosition({0, 0, 6});
  hm::RaycastHit onZombie;
  // This box on the zombie's root is the coarse hit. The part step then tests the line against the
  // capsules below that root to find which part was met.
  onZombie.collider = zombie->sceneObject()->AddComponent<hm::BoxCollider>();
  onZombie.distance = 5.5f;
  const std::vector<hm::RaycastHit> hits{physical("ground", 10, 3.0f), onZombie, physical("wall", 14, 8.0f)};
  std::vector<BulletHit> list;
  const Vector3 start{-5, 0, 6}, end{5, 0, 6};  // the zombie's capsule lies along z at x 0
  EXPECT_TRUE(HUtil::GetZombiePartColForGun(start, end, hits, 0.0f, 10, false, list, nullptr));
  EXPECT_EQ(list.size(), 1u) << "nothing behind the ground";
  // The same list goes in again and holds 3, not 4, so each call starts by emptying it. Ground,
  // zombie and wall are all kept when piercing, and the later limits of 1 and 0 cut that to one
  // entry and to none.
  EXPECT_TRUE(HUtil::GetZombiePartColForGun(start, end, hits, 0.0f, 10, true, list, nullptr));
  EXPECT_EQ(list.size(), 3u) << "armour piercing goes on";
  EXPECT_TRUE(HUtil::GetZombiePartColForGun(start, end, hits, 0.0f, 1, true, list, nullptr));
  EXPECT_EQ(list.size(), 1u);
  EXPECT_FALSE(HUtil::GetZombiePartColForGun(start, end, hits, 0.0f, 0, true, list, nullptr));
  EXPECT_TRUE(list.empty());
}

// Each body part a shot crosses spends one of its penetration: a gun that pierces two stops in a
// zombie whose head and body are both on the line.
TEST_F(ShotTest, PenetrationCountsEveryPartTheShotCrosses) {
  std::vector<hm::RaycastHit> hits;
  std::vector<TestZombie*> zombies;
  for (const float x : {2.0f, 6.0f}) {
    TestZombie* zombie = MakeZombie(x);  // its body capsule crosses the line at x
    // The head stands 0.3 behind the body on the same line, so a shot along x meets body then head
    // of one zombie before it gets to the next.
    Bone head = MakeBone({0.3f, 0, 0}, Vector3::One(), 0.1f, 0.5f, zombie->transform());
    head.object->AddComponent<ZombiePartDetectOnHit>()->part = ZombiePart::Head;
    hm::RaycastHit met;
    met.collider = zombie->sceneObject()->AddComponent<hm::BoxCollider>();
    // The shot starts at x -5, so the zombies at 2 and 6 are 7 and 11 away, and the hits go in
    // already sorted by distance.
    met.distance = x + 5.0f;
    hits.push_back(met);
    zombies.push_back(zombie);
  }
  std::vector<BulletHit> list;
  for (const bool piercing : {false, true}) {
    // With a limit of 2 the first zombie's body and head use it up. Both settings of piercing give
    // the same result, so passing through ground does not lift the limit on parts.
    HUtil::GetZombiePartColForGun({-5, 0, 0}, {50, 0, 0}, hits, 0.0f, 2, piercing, list, nullptr);
    ASSERT_EQ(list.size(), 2u);
    for (const BulletHit& hit : list) {
      ASSERT_TRUE(hit.hitObject);
      // hitObject is the transform of the bone that was met, so its parent is the zombie's root.
      EXPECT_EQ(hit.hitObject->parent(), zombies[0]->transform()) << "the second zombie is out of reach";
    }
  }
  HUtil::GetZombiePartColForGun({-5, 0, 0}, {50, 0, 0}, hits, 0.0f, 10, true, list, nullptr);
  EXPECT_EQ(list.size(), 4u) << "two parts of each";
}

TEST_F(ShotTest, ConePickAndNearestHit) {
  std::vector<FastCollider*> colliders;
  for (float z : {3.0f, 1.5f, 2.0f, 4.0f, 5.0f}) {
    Bone bone = MakeBone({0, 0, z});
    bone.object->transform()->SetRotation(hm::Quaternion::Euler(90, 0, 0));  // axis along y, across the shot
    colliders.push_back(bone.collider);
  }
  std::vector<Vector3> points;
  std::vector<FastCollider*> picked;
  ASSERT_TRUE(HUtil::GetColForShotGun({0, 0, 0}, {0, 0, 10}, colliders, 0.05f, points, picked, 5.0f, 3));
  EXPECT_EQ(picked.size(), 3u);
  // Sorting the pointers brings equal ones side by side, which is what adjacent_find needs to
  // detect a repeat.
  std::ranges::sort(picked);
  EXPECT_EQ(std::ranges::adjacent_find(picked), picked.end()) << "never the same one twice";
  // Asks for more than there are and gets the five that exist. The vectors still held three picks
  // from the call before, so GetColForShotGun clears its outputs, whereas GetColForGun below adds
  // to them and leaves the clearing to its caller.
  HUtil::GetColForShotGun({0, 0, 0}, {0, 0, 10}, colliders, 0.05f, points, picked, 5.0f, 10);
  EXPECT_EQ(picked.size(), 5u);
  EXPECT_FALSE(HUtil::GetColForShotGun({0, 0, 0}, {0, 0, 10}, colliders, 0.05f, points, picked, 0.0f, 3));
  Vector3 point;
  FastCollider* nearest = nullptr;
  ASSERT_TRUE(HUtil::GetFirstCollider({0, 0, 0}, {0, 0, 0}, {0, 0, 10}, colliders, point, nearest));
  EXPECT_EQ(nearest, colliders[1]) << "the one at 1.5 whatever the order";
  // Collecting accumulates across calls.
  std::vector<Vector3> all;
  std::vector<FastCollider*> met;
  HUtil::GetColForGun({0, 0, 0}, {0, 0, 10}, colliders, 0.0f, all, met);
  HUtil::GetColForGun({0, 0, 0}, {0, 0, 10}, colliders, 0.0f, all, met);
  EXPECT_EQ(met.size(), 10u);
}

// ---- auto-aim ----

struct AimFixture {
  MainUIEvent* ui;
  std::shared_ptr<UpgradeWeaponRecord> row = std::make_shared<UpgradeWeaponRecord>();
  // bulletCount is the number of targets the gun may lock at once. The tests pass 2 or 3, so the
  // three free markers added below are enough for every lock.
  explicit AimFixture(uint8_t bulletCount) {
    ui = hm::CreateObject("ui")->AddComponent<MainUIEvent>();
    row->gunType = static_cast<uint8_t>(GunType::AutoAim);
    row->bulletCount = bulletCount;
    row->angle = 30;
    row->radiusCast = 0.0f;
    ui->gunConfigCur = row;
    ui->lenghtTest = 50.0f;
    for (int i = 0; i < 3; ++i) ui->autoTargetCrosshair.push_back({});
  }
  void Search(const std::vector<FastCollider*>& candidates, Vector3 forward = {0, 0, 1}) {
    // The eye is at the origin and the same direction serves for both forward arguments, so
    // turning the view takes a single parameter.
    ui->SearchAutoAim(candidates, {0, 0, 0}, forward, forward);
  }
  int Locked() const {
    // Counts markers in use. Comparing this with the size of listTarget shows whether a lost
    // target also gave its marker back.
    return static_cast<int>(std::ranges::count_if(ui->autoTargetCrosshair, [](const AimCrosshair& c) { return !c.isFree(); }));
  }
};

FastCollider* BodyOf(ZombieBase* zombie) { return zombie->sceneObject()->GetComponentInChildren<FastCollider>(false); }

TestZombie* ZombieAhead(float z, ZombiePart part = ZombiePart::BodyUpper) {
  TestZombie* zombie = MakeZombie(0.0f, part);
  zombie->transform()->SetPosition({0, 0, z});
  // Turns the capsule from along z to upright. Left lying, it would point down the line of sight
  // and take up depth, and the distances in the tests would no longer be those of the zombies.
  BodyOf(zombie)->transform()->SetRotation(hm::Quaternion::Euler(90, 0, 0));
  zombie->SetCurTotalHP(100);
  zombie->curHeadHP = zombie->curBodyHP = zombie->curLArmHP = zombie->curRArmHP = zombie->curLLegHP =
      zombie->curRLegHP = 100;
  return zombie;
}

TEST_F(ShotTest, AutoAimLocksNearestFirstAndReplacesTheDead) {
  AimFixture aim(2);
  TestZombie* far = ZombieAhead(9.0f);
  TestZombie* near = ZombieAhead(4.0f);
  TestZombie* middle = ZombieAhead(6.0f);
  // Passed in the order 9, 4, 6, so locking the ones at 4 and 6 shows that distance decides and
  // not the place in the list.
  const std::vector<FastCollider*> all{BodyOf(far), BodyOf(near), BodyOf(middle)};
  aim.Search(all);
  ASSERT_EQ(aim.ui->listTarget.size(), 2u);
  EXPECT_EQ(aim.ui->listTarget[0].Get(), BodyOf(near));
  EXPECT_EQ(aim.ui->listTarget[1].Get(), BodyOf(middle));
  EXPECT_EQ(aim.Locked(), 2);
  // With the nearest gone, the one at 6 moves up to the first slot and keeps its lock, and the one
  // at 9 fills the slot that came free. The marker count stays at 2, so the dead zombie's marker
  // was released for the new target.
  near->SetCurTotalHP(0);
  near->livingState = ZombieLivingState::ZOMBIE_DYING;
  aim.Search(all);
  ASSERT_EQ(aim.ui->listTarget.size(), 2u);
  EXPECT_EQ(aim.ui->listTarget[0].Get(), BodyOf(middle)) << "the survivor keeps its lock";
  EXPECT_EQ(aim.ui->listTarget[1].Get(), BodyOf(far));
  EXPECT_EQ(aim.Locked(), 2);
}

TEST_F(ShotTest, AutoAimSkipsHeadsAndReleasesCrosshairsWhenTheLineIsEmpty) {
  AimFixture aim(3);
  TestZombie* head = ZombieAhead(3.0f, ZombiePart::Head);
  TestZombie* body = ZombieAhead(5.0f);
  // The head at 3 is nearer than the body at 5 and in plain line, yet it takes no lock and does
  // not block the one behind it.
  aim.Search({BodyOf(head), BodyOf(body)});
  ASSERT_EQ(aim.ui->listTarget.size(), 1u) << "only bodies, stones and scene objects are locked";
  // Turned away: the list empties and the hidden markers are free again.
  aim.Search({BodyOf(head), BodyOf(body)}, {1, 0, 0});
  EXPECT_TRUE(aim.ui->listTarget.empty());
  EXPECT_EQ(aim.Locked(), 0);
  aim.Search({BodyOf(head), BodyOf(body)});
  EXPECT_EQ(aim.Locked(), 1) << "a returning target gets a marker";
}

struct CountingEffects : ShotEffectsSeam {
  // Points at a counter in the test, because the effects object itself is handed over as a
  // unique_ptr and is then out of the test's hands.
  int* missiles;
  explicit CountingEffects(int* counter) : missiles(counter) {}
  void AutoAimEffectMove(ZombiePartDetectOnHit*, Vector3, bool) override { ++*missiles; }
};

TEST_F(ShotTest, AutoAimFiresWholePassesOverTheTargets) {
  int missiles = 0;
  InstallShotEffects(std::make_unique<CountingEffects>(&missiles));
  struct Case {
    int targets, missiles;
  };
  // The gun has 3 missiles and fires whole rounds, one per target, until at least 3 have left. Two
  // targets therefore take two rounds and 4 missiles, while a single target takes three rounds and
  // 3.
  for (const Case c : {Case{3, 3}, Case{2, 4}, Case{1, 3}}) {
    AimFixture aim(3);
    for (int i = 0; i < c.targets; ++i) aim.ui->listTarget.emplace_back(BodyOf(ZombieAhead(3.0f + i)));
    missiles = 0;
    aim.ui->FireDoneAutoAim({0, 0, 0}, {0, 0, 10}, false);
    EXPECT_EQ(missiles, c.missiles) << c.targets;
  }
  // Removes the counting effects before missiles goes out of scope; otherwise a later shot would
  // write through a pointer to a dead local.
  InstallShotEffects(nullptr);
}

TEST_F(ShotTest, MissileOnAnAllHeadZombieTakesTheHead) {
  TestZombie* zombie = MakeZombie(0.0f, ZombiePart::Head);
  zombie->headPart = PartOf(zombie);
  hm::Random rng(3);
  // The flag is false, so no head is asked for, but the zombie has no other part and the head is
  // taken as a last resort. Once an arm exists, the same call has to avoid the head in all twenty
  // draws.
  EXPECT_EQ(ShotFire::PickMissilePart(*zombie, false, rng), zombie->headPart.Get());
  Bone arm = MakeBone({0.3f, 0, 0}, Vector3::One(), 0.05f, 0.2f, zombie->transform());
  auto* armPart = arm.object->AddComponent<ZombiePartDetectOnHit>();
  armPart->part = ZombiePart::LeftArmUpper;
  // Emptied after the arm joins, so that a list gathered for the first pick cannot leave the new
  // part out.
  zombie->fastColliders.clear();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ShotFire::PickMissilePart(*zombie, false, rng), armPart);
  EXPECT_EQ(ShotFire::PickMissilePart(*zombie, true, rng), zombie->headPart.Get());
}

// ---- look ----

TEST_F(ShotTest, YawLimitClampsOrSnapsThroughNorth) {
  PlayerController* player = hm::CreateObject("player")->AddComponent<PlayerController>();
  struct Case {
    float min, max, angle, expected;
  };
  // A look left of north reads back as 340 and stays where it is; one far past an end snaps to
  // the nearer end.
  for (const Case c : {Case{-30, 30, 50, 30}, Case{-30, 30, 10, 10}, Case{-30, 30, 340, -20}, Case{-30, 30, 320, -30},
                       Case{-30, 30, 200, -30}, Case{100, 200, 350, 100}, Case{300, 420, 100, 420},
                       Case{300, 420, 200, 300}, Case{300, 420, 30, 30}, Case{300, 420, 330, 330}}) {
    player->minimumX = c.min;
    player->maximumX = c.max;
    // 320 is -40, past the lower end, and gives -30. 100 is 40 beyond 420 (which is 60) but 160
    // short of 300, so it gives 420. The result is not brought to one form: 340 becomes -20 to
    // suit -30 to 30, while 30 within 300 to 420 stays 30.
    EXPECT_FLOAT_EQ(player->ClampRotate(c.angle), c.expected) << c.min << ".." << c.max << " " << c.angle;
  }
}

TEST_F(ShotTest, DragOnTheLeftHalfTurnsAbsolutelyFromTheTouchDown) {
  hm::InputSystem input;
  PlayerController* player = hm::CreateObject("player")->AddComponent<PlayerController>();
  auto* look = hm::CreateObject("input")->AddComponent<InputManager>();
  double now = 0.0;
  // One frame as the game runs it: queue the touch, let the input system take it in at a later
  // time, then have the look code read it. The clock has to move forward on each call.
  const auto frame = [&](int finger, hm::TouchPhase phase, hm::Vector2 at) {
    input.QueueTouch(finger, phase, at);
    input.Update(now += 0.02);
    look->HandleTouches(*player, 1280, 720);
  };
  frame(0, hm::TouchPhase::Began, {100, 300});
  frame(0, hm::TouchPhase::Moved, {300, 300});
  frame(0, hm::TouchPhase::Moved, {420, 120});  // a quarter of the width and of the height
  // The touch has gone from 100 to 420, which is 320 of 1280 or a quarter of 180 degrees.
  // Vertically it went 180 of 720, and 22.5 degrees means 90 per height. The stop at 300 in
  // between leaves no trace, because the angle is taken from the touch-down and not added up.
  const Vector3 e = player->destinationRot.EulerAngles();
  EXPECT_NEAR(e.y, 45.0f, 1e-3f) << "180 degrees per width, from the touch-down";
  EXPECT_NEAR(e.x, 22.5f, 1e-3f) << "a drag down looks down";
  // x 900 is beyond the middle at 640, so the move is ignored and the last yaw stands, even though
  // the finger came down on the left.
  frame(0, hm::TouchPhase::Moved, {900, 120});
  EXPECT_NEAR(player->destinationRot.EulerAngles().y, 45.0f, 1e-3f) << "the right half does not turn";
}

TEST_F(ShotTest, DeltaLawCurvesMatchTheLinearLawAtTenPixels) {
  PlayerController* player = hm::CreateObject("player")->AddComponent<PlayerController>();
  world.Step(kFrame);
  // Opens the yaw limits to a full turn each way so that clamping cannot alter the angles being
  // compared.
  player->minimumX = -360;
  player->maximumX = 360;
  float turned[4] = {};
  for (int type = 0; type < 4; ++type) {
    // Put back before each type, so that one type's turn does not become the start of the next.
    player->destinationRot = hm::Quaternion::Identity();
    player->UpdateCamera({10, 0}, type);
    turned[type] = player->rotationX;
  }
  // Rules out that the types agree merely because none of them turned. The common value is 10
  // pixels times 0.18, or 1.8 degrees.
  EXPECT_GT(turned[1], 0.0f);
  EXPECT_NEAR(turned[3], turned[1], 1e-4f);
  EXPECT_NEAR(turned[2], turned[1], 1e-4f);
  EXPECT_NEAR(turned[1], 10.0f * 0.18f, 1e-4f) << "s x 0.18 on a high-end device";
}

// ---- the capsule builder ----

// A biped rig under a zombie root: each bone a step from its parent.
hm::SceneObject* MakeRig(TestZombie*& zombie) {
  hm::SceneObject* root = hm::CreateObject("model");
  zombie = root->AddComponent<TestZombie>();
  root->AddComponent<FastCollider>();
  struct Step {
    const char* parentPath;
    const char* name;
    Vector3 offset;
  };
  // Order matters: each parent is looked up by path, so a bone has to come after the one it hangs
  // from. The empty path in the first row stands for the root itself.
  const Step steps[] = {
      {"", "Bip001", {0, 1.0f, 0}},
      {"Bip001", "Bip001 Pelvis", {0, 0, 0}},
      {"Bip001/Bip001 Pelvis", "Bip001 Spine", {0, 0.1f, 0}},
      {"Bip001/Bip001 Pelvis/Bip001 Spine", "Bip001 Spine1", {0, 0.3f, 0}},
      {"Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1", "Bip001 Spine2", {0, 0.1f, 0}},
      {"Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2", "Bip001 Neck", {0, 0.2f, 0}},
      {"Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck", "Bip001 Head", {0, 0.1f, 0}},
      {"Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 Head", "Bip001 HeadNub",
       {0, 0.2f, 0}},
  };
  for (const Step& step : steps) {
    hm::Transform* parent = *step.parentPath ? root->transform()->Find(step.parentPath) : root->transform();
    hm::CreateObject(step.name, parent)->transform()->SetLocalPosition(step.offset);
  }
  const std::string neck = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck";
  // Both arms hang from the neck and both legs from the lower spine. Within a chain, at moves on
  // to the bone just made, so each one becomes the parent of the next; the left side gets negative
  // x.
  for (const char* side : {"L", "R"}) {
    const std::string s = side;
    const float x = s == "L" ? -1.0f : 1.0f;
    hm::Transform* at = root->transform()->Find(neck);
    for (const char* bone : {" Clavicle", " UpperArm", " Forearm", " Hand"}) {
      at = hm::CreateObject("Bip001 " + s + bone, at)->transform();
      at->SetLocalPosition({0.15f * x, 0, 0});
    }
    at = root->transform()->Find("Bip001/Bip001 Pelvis/Bip001 Spine");
    for (const char* bone : {" Thigh", " Calf", " Foot"}) {
      at = hm::CreateObject("Bip001 " + s + bone, at)->transform();
      at->SetLocalPosition({0, -0.4f, 0});
    }
  }
  return root;
}

TEST_F(ShotTest, BuilderPutsFourteenNodesAndGrowsTheTrunkOnEveryRun) {
  TestZombie* zombie = nullptr;
  hm::SceneObject* root = MakeRig(zombie);
  auto* builder = root->GetComponent<FastCollider>();
  builder->AddColliderFast();
  // Starts at Bip001 and not at the root, which keeps the builder's own collider out of the count.
  // The pointers lead into the colliders' vectors, so the list has to be gathered anew after a
  // rebuild.
  const auto nodes = [&] {
    std::vector<const FastColliderNode*> out;
    for (const FastCollider* c : root->transform()->Find("Bip001")->sceneObject()->GetComponentsInChildren<FastCollider>(true)) {
      for (const FastColliderNode& n : c->colliderNodes) out.push_back(&n);
    }
    return out;
  };
  ASSERT_EQ(nodes().size(), 14u);
  // Half of the longest trunk step (0.3) is above the default 0.08, plus 0.01.
  EXPECT_NEAR(builder->radiusBody, 0.16f, 1e-5f);
  hm::Transform* head = root->transform()->Find(
      "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 Head");
  const FastColliderNode& sphere = head->sceneObject()->GetComponent<FastCollider>()->colliderNodes.front();
  EXPECT_EQ(sphere.name, "Node 0");
  EXPECT_FLOAT_EQ(sphere.radius, 0.1090137f);
  // The top of the head is 0.2 above the head bone along y, and half of that is 0.1. The point is
  // still laid along negative x, so the direction does not follow the child bone as it does for
  // the shin below.
  EXPECT_NEAR(sphere.firstPt.x, -0.1f, 1e-5f) << "half the way to the head top, along local x";
  EXPECT_EQ(head->sceneObject()->GetComponent<ZombiePartDetectOnHit>()->part, ZombiePart::Head);
  hm::Transform* back = root->transform()->Find("Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2");
  // This one bone holds two nodes under a single collider, so the fourteen nodes do not mean
  // fourteen bones.
  EXPECT_EQ(back->sceneObject()->GetComponent<FastCollider>()->colliderNodes.size(), 2u);
  EXPECT_EQ(back->sceneObject()->GetComponent<ZombiePartDetectOnHit>()->zombieRoot.Get(), root);
  hm::Transform* calf = root->transform()->Find("Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R Thigh/Bip001 R Calf");
  const FastColliderNode& shin = calf->sceneObject()->GetComponent<FastCollider>()->colliderNodes.front();
  EXPECT_EQ(shin.lastPt, Vector3(0, -0.4f, 0)) << "to the child bone";
  EXPECT_EQ(calf->sceneObject()->GetComponent<ZombiePartDetectOnHit>()->part, ZombiePart::RightLegBelow);
  builder->AddColliderFast();
  EXPECT_EQ(nodes().size(), 14u) << "old colliders go first";
  // The second run starts from the 0.16 left by the first. That is already above half the trunk
  // step, 0.15, so it is kept and 0.01 is added again. Calling the builder repeatedly on one model
  // therefore keeps fattening the trunk.
  EXPECT_NEAR(builder->radiusBody, 0.17f, 1e-5f);
  (void)zombie;
}

TEST_F(ShotTest, TapPanelRunsItsActionOnceShownAndKeepsIt) {
  auto* panel = hm::CreateObject("touch")->AddComponent<HTouchAction>();
  int runs = 0;
  // Touching before Show is harmless: without an action the call simply does nothing.
  panel->OnTouch();
  EXPECT_EQ(runs, 0) << "no action yet";
  panel->Show("tap", [&] { ++runs; });
  EXPECT_TRUE(panel->sceneObject()->activeSelf());
  EXPECT_EQ(panel->transform()->localPosition(), HTouchAction::showPos);
  panel->OnTouch();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(panel->sceneObject()->activeSelf());
  EXPECT_EQ(panel->transform()->localPosition(), HTouchAction::hidePos);
  // The panel is hidden and inactive by now, but a direct call still runs the action, because
  // OnTouch hides the panel without dropping what Show stored. Code that wants a single run has to
  // see to that itself.
  panel->OnTouch();
  EXPECT_EQ(runs, 2) << "the action stays set";
}

TEST_F(ShotTest, ArCrosshairsOnePerZombieFromTheTemplate) {
  RegisterCrosshairComponents();  // copies are made through the registry
  MainUIEvent* ui = hm::CreateObject("ui")->AddComponent<MainUIEvent>();
  ui->targetCrosshairParent = hm::CreateObject("parent");
  hm::SceneObject* original = hm::CreateObject("template");
  original->AddComponent<AutoTargetCrosshair>();
  original->transform()->SetLocalScale({2, 2, 2});
  // The template stays inactive, so the active copy checked below must have been switched on after
  // copying.
  original->SetActive(false);
  ui->targetCrosshairTemplate = original;
  FastCollider* first = BodyOf(ZombieAhead(3.0f));
  FastCollider* second = BodyOf(ZombieAhead(5.0f));
  ui->AddTargetCrosshair(7, first);
  // The same key 7 with another collider: the entry from the first call is kept as it is, and no
  // second view is made for it.
  ui->AddTargetCrosshair(7, second);
  ASSERT_EQ(ui->zombieListWithTargetCrosshair.size(), 1u) << "one per zombie";
  const AimCrosshair& crosshair = ui->zombieListWithTargetCrosshair.at(7);
  EXPECT_EQ(crosshair.target.Get(), first) << "a taken crosshair keeps its target";
  ASSERT_TRUE(crosshair.view);
  EXPECT_TRUE(crosshair.view->sceneObject()->activeSelf());
  EXPECT_EQ(crosshair.view->transform()->parent(), ui->targetCrosshairParent->transform());
  // The copy keeps the template's scale of 2 even though it has been put under a new parent.
  EXPECT_EQ(crosshair.view->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(ShotTest, TurningFollowsTheTargetRotationUnlessBlocked) {
  world.Step(kFrame);  // a frame time to turn by: 17.5 / 60 of the way
  struct Case {
    const char* name;
    bool canBeRotated, rage, dead;
    bool turns;
  };
  for (const Case c : {Case{"free", true, false, false, true}, Case{"locked", false, false, false, false},
                       Case{"rage", true, true, false, false}, Case{"dead", true, false, true, false}}) {
    PlayerController* player = hm::CreateObject("player")->AddComponent<PlayerController>();
    player->canBeRotated = c.canBeRotated;
    player->pow = c.rage;
    if (c.dead) player->currentPlayerState = PlayerController::ePlayerState::Dead;
    // The goal is 60 degrees, and one frame covers 17.5 sixtieths of the way, which is also 17.5
    // degrees. The three blocked cases get the same goal, so their yaw of 0 comes from the block
    // and not from having nowhere to turn.
    player->destinationRot = hm::Quaternion::Euler(0, 60, 0);
    player->UpdateTurning();
    const float yaw = player->transform()->localRotation().EulerAngles().y;
    if (c.turns) {
      EXPECT_NEAR(yaw, 60.0f * 17.5f / 60.0f, 0.5f) << c.name;
    } else {
      EXPECT_NEAR(yaw, 0.0f, 1e-4f) << c.name;
    }
    world.DestroyImmediate(player->sceneObject());
  }
}

}  // namespace
