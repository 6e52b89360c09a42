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
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/battle/shot/FastCollider.h"
#include "game/battle/shot/FireDone.h"
#include "game/battle/shot/ShotCasts.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/shell/dev/AutoPlay.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombiePartDetectOnHit.h"

namespace {

using hm::Vector3;
using namespace VIrizuzu;

constexpr float kFrame = 1.0f / 60.0f;

class TestZombie : public ZombieBase {
 public:
  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Homeless; }
  void CacheStateManager() override {}
};

// A capsule along the bone's local z, from -half to +half, on a fresh bone.
struct Bone {
  hm::SceneObject* object;
  FastCollider* collider;
};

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
  hm::World world;
};

// A shot along x passing the capsule (on the z axis at the origin) at height y.
struct CapsuleCase {
  const char* name;
  Vector3 scale;
  float y;
  float z;
  bool hit;
};

TEST_F(ShotTest, CapsuleRadiusIsStrictAndScalesByXOnly) {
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
  EXPECT_NEAR(point.x, -0.15f, 1e-5f);
  EXPECT_EQ(point, other);
}

TEST_F(ShotTest, CylinderReportsTheFirstNodeNotTheNearest) {
  Bone bone = MakeBone({0, 0, 0});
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
  bone.collider->BeHit(bullet);
  EXPECT_EQ(seen, 1u);
  EXPECT_TRUE(bone.collider->hitObjects.empty());
}

// ---- casts ----

TestZombie* MakeZombie(float x, ZombiePart part = ZombiePart::BodyUpper) {
  hm::SceneObject* root = hm::CreateObject("zombie");
  root->transform()->SetLocalPosition({x, 0, 0});
  auto* zombie = root->AddComponent<TestZombie>();
  zombie->livingState = ZombieLivingState::ZOMBIE_LIVING;
  Bone bone = MakeBone({0, 0, 0}, Vector3::One(), 0.1f, 0.5f, root->transform());
  bone.object->AddComponent<ZombiePartDetectOnHit>()->part = part;
  return zombie;
}

TEST_F(ShotTest, CastsOrderNearestFirstAndKeepTheLimit) {
  TestZombie* a = MakeZombie(5.0f);
  TestZombie* b = MakeZombie(3.0f, ZombiePart::Head);
  TestZombie* c = MakeZombie(1.0f);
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
  EXPECT_EQ(CastZombies(all, {0, 0.25f, 0}, {100, 0.25f, 0}, 0.21f, 10).size(), 3u);
  c->livingState = ZombieLivingState::ZOMBIE_DYING;
  EXPECT_EQ(CastZombies(all, {0, 0, 0}, {100, 0, 0}, 0.15f, 10).size(), 2u) << "the dying are not hit";
}

TEST_F(ShotTest, PenetrationLimitByRageModAndRow) {
  UpgradeWeaponRecord row;
  row.penetrateLimit = 1;
  EXPECT_EQ(ShotFire::PenetrationLimit(&row, false, false), 1);
  EXPECT_EQ(ShotFire::PenetrationLimit(&row, false, true), 100);
  EXPECT_EQ(ShotFire::PenetrationLimit(&row, true, false), std::numeric_limits<int32_t>::max());
}

TEST_F(ShotTest, HitTakesHpAndKillsOnce) {
  TestZombie* zombie = MakeZombie(1.0f);
  zombie->totalHP = 50;
  zombie->SetCurTotalHP(50);
  for (int32_t* hp : {&zombie->curHeadHP, &zombie->curBodyHP, &zombie->curLArmHP, &zombie->curRArmHP,
                      &zombie->curLLegHP, &zombie->curRLegHP}) {
    *hp = 50;
  }
  zombie->BeHit(30, ZombiePart::BodyUpper, {}, {}, false, false, false, false);
  EXPECT_EQ(zombie->curTotalHP(), 20);
  EXPECT_EQ(zombie->livingState, ZombieLivingState::ZOMBIE_LIVING);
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
  bool isImmune() const override { return true; }
};

// A zombie that is immune or already counted dead takes nothing from a line's hit.
TEST_F(ShotTest, BulletHitZombieSparesImmuneAndDeadAlready) {
  GunController* gun = hm::CreateObject("gun")->AddComponent<GunController>();
  auto* immune = hm::CreateObject("immune")->AddComponent<ImmuneZombie>();
  TestZombie* dead = MakeZombie(2.0f);
  dead->isDeadAlready = true;
  for (ZombieBase* zombie : {static_cast<ZombieBase*>(immune), static_cast<ZombieBase*>(dead)}) {
    zombie->livingState = ZombieLivingState::ZOMBIE_LIVING;
    zombie->SetCurTotalHP(50);
    ShotHit hit;
    hit.zombie = zombie;
    hit.part = ZombiePart::Head;
    EXPECT_FALSE(ShotFire::BulletHitZombie(*gun, hit, {0, 0, 1}));
    EXPECT_EQ(zombie->curTotalHP(), 50);
  }
}

// ---- fire button and killing shot ----

TEST_F(ShotTest, FireRateOf220MsAtSixtyFramesEndsOnTheFourteenthFrame) {
  MainUIEvent* ui = hm::CreateObject("ui")->AddComponent<MainUIEvent>();
  ui->countFireRateState = MainUIEvent::FireRateState::Counting;
  int frames = 0;
  while (ui->countFireRateState == MainUIEvent::FireRateState::Counting && frames < 100) {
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
  while (ui->lastHit == MainUIEvent::LastHitState::Run && frames < 1000) {
    world.Step(kFrame);
    ++frames;
  }
  EXPECT_NEAR(frames, 210, 1);
  EXPECT_FLOAT_EQ(hm::Time::timeScale(), 1.0f);
  EXPECT_FALSE(ui->IsRunLastHit());
}

struct CountingServices : PlayerServices {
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
    EXPECT_EQ(MainUIEvent::CheckMultiKill(c.kills, services, nullptr), c.bonus) << c.kills;
    EXPECT_EQ(services.quests.size(), c.quest ? 1u : 0u) << c.kills;
    if (c.quadraSteps > 0) {
      ASSERT_EQ(services.achievements.size(), 1u) << c.kills;
      EXPECT_EQ(services.achievements.front(), std::make_pair(14, c.quadraSteps)) << c.kills;
    } else {
      EXPECT_TRUE(services.achievements.empty()) << c.kills;
    }
  }
}

// ---- the bot ----

TEST_F(ShotTest, BotScoresDistanceAndAngle) {
  const Vector3 forward{0, 0, 1};
  EXPECT_NEAR(AutoPlay::TargetScore({}, forward, {0, 0, 10}, {0, 0, 10}), 100.0f, 1e-3f);
  const float rad = 3.0f * 3.14159265f / 180.0f;
  const Vector3 off{9 * std::sin(rad), 0, 9 * std::cos(rad)};
  EXPECT_NEAR(AutoPlay::TargetScore({}, forward, off, off), 90.75f, 1e-3f);
}

TEST_F(ShotTest, BotFiresWithinOneDegreeAndTurnsBeyond) {
  world.Step(kFrame);  // a frame time to turn by
  for (const auto& [degrees, fires] : {std::pair{0.9f, true}, std::pair{1.1f, false}}) {
    hm::SceneObject* self = hm::CreateObject("player");
    auto* player = self->AddComponent<PlayerController>();
    const float rad = degrees * 3.14159265f / 180.0f;
    TestZombie* zombie = MakeZombie(0.0f);
    world.DestroyImmediate(zombie->sceneObject()->GetComponentsInChildren<FastCollider>(false).front()->sceneObject());
    zombie->transform()->SetLocalPosition({10 * std::sin(rad), 0, 10 * std::cos(rad)});
    AutoPlay bot;
    bot.curtargetzombie = zombie;
    bot.RotateTowardsTarget(*player);
    EXPECT_EQ(bot.isShot, fires) << degrees;
    EXPECT_EQ(self->transform()->forward() == Vector3(0, 0, 1), fires) << degrees;
    world.DestroyImmediate(self);
    world.DestroyImmediate(zombie->sceneObject());
  }
}

// The spread radius lies between the decaying floor and the gun's current radius, whichever is larger.
TEST(ShotSpread, RadiusDrawnBetweenFloorAndCurrent) {
  struct Case {
    float floor, current;
  };
  hm::SystemRandom rng(7);
  for (const Case c : {Case{0.0f, 0.0f}, Case{0.0f, 2.0f}, Case{1.5f, 2.0f}, Case{3.0f, 1.0f}, Case{2.0f, 2.0f}}) {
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
    const float reach = c.distance * std::tan(c.angle * std::numbers::pi_v<float> / 180.0f);
    for (int i = 0; i < 100; ++i) {
      const Vector3 off = ShotFire::RandomPoint(rng, from, to, c.angle) - to;
      EXPECT_NEAR(off.x, off.z, 1e-4f);
      EXPECT_LE(std::hypot(off.x, off.y), reach + 1e-4f) << c.angle;
    }
  }
}

}  // namespace
