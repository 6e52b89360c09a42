// The companion drone: its row, where it stands off, when it fires, its bursts and reload.
#include <gtest/gtest.h>

#include <cmath>

#include "AbilityFixture.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "game/battle/abilities/Drone.h"
#include "game/battle/abilities/SkillEffects.h"
#include "game/world/effects/HitEffects.h"
#include "game/config/ConfigGear.h"
#include "support/SourceContent.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// Drives a Drone against scripted targets and recorded shots, from its plain damage and range
// rules up to a whole clip and reload. MakeDrone hangs a muzzle on a bare body and replaces the
// drone's two outward calls: firing appends to shots, and target picking returns scripted. A test
// can so choose the target with one pointer and read back what was fired, while time moves by the
// fixture's steps. Both callbacks hold the fixture's this, so a drone must not be run after its
// test has ended.
class DroneTest : public AbilityFixture {
 protected:
  Drone& MakeDrone(hm::Vector3 at) {
    hm::SceneObject* body = harness.Create("Drone");
    body->transform()->SetPosition(at);
    hm::SceneObject* muzzle = harness.Create("gunOb");
    muzzle->transform()->SetParent(body->transform(), false);
    hm::SceneObject* smoke = harness.Create("smoke");
    auto* d = body->AddComponent<Drone>();
    d->gunOb = muzzle->transform();
    d->smoke = smoke;
    d->fire = [this](hm::Transform&, hm::Vector3 at, int32_t damage) { shots.push_back({at, damage}); };
    d->pickTarget = [this](const Drone&) { return scripted; };
    return *d;
  }
  std::vector<std::pair<hm::Vector3, int32_t>> shots;
  ZombieBase* scripted = nullptr;
};

// The shipped battle drone: its muzzle and flash sit under its turning gun and are found there.
TEST_F(DroneTest, TheShippedDroneFindsItsMuzzleAndFlash) {
  const hm::test::SourceContent content;
  RegisterAbilityComponents();
  // The capture opens before the load so that messages from loading and instantiating are both
  // kept. The log check then covers references beyond the two pointers tested by name.
  hm::test::LogCapture log;
  const auto source = hm::Template::Load("Prefab/Drone/Hornet");
  ASSERT_TRUE(source);
  const Drone* d = source->Instantiate(harness.world())->GetComponent<Drone>();
  ASSERT_NE(d, nullptr);
  EXPECT_NE(d->gunOb.Get(), nullptr);
  EXPECT_NE(d->flash.Get(), nullptr);
  EXPECT_FALSE(log.Contains("no object at path"));
}

TEST_F(DroneTest, TheRowSetsTheDroneAndItsDamageIsAShareOfTheGunTruncated) {
  // The share is percent times gun damage over 100 with the fraction dropped: 150 percent of 33 is
  // 49.5 and gives 49, not 50. A row of 0 percent gives 0, so there is no minimum of one point.
  const struct {
    int32_t percent, gun, damage;
  } cases[] = {{150, 33, 49}, {100, 33, 33}, {30, 10, 3}, {0, 50, 0}};
  for (const auto& c : cases) EXPECT_EQ(Drone::ShotDamage(c.percent, c.gun), c.damage) << c.percent;
  Drone& d = MakeDrone({0, 0, 0});
  auto row = std::make_shared<ModDroneRecord>();
  row->bulletsPerMove = 4;
  row->clipSize = 9;
  row->damage = 150;
  row->RadaRange = 12;
  row->AttackRange = 7;
  row->reloadTime = 2;
  gun().damage = 33;
  d.setConfig(row);
  EXPECT_EQ(d.AttackNum, 4);
  EXPECT_EQ(d.ClipSize, 9);
  EXPECT_EQ(d.damage(), 49);
  EXPECT_FLOAT_EQ(d.LockRange, 12.0f);
  EXPECT_FLOAT_EQ(d.AttackRange, 7.0f);
  EXPECT_FLOAT_EQ(d.FireSpeed, 0.3f);
}

TEST_F(DroneTest, ItFiresWithinItsRangeAndFortyFiveDegrees) {
  const hm::Vector3 muzzle{0, 0, 0}, forward{0, 0, 1};
  const auto head = [](float degrees, float distance) {
    const float r = degrees * 3.14159265f / 180.0f;
    return hm::Vector3{std::sin(r) * distance, 0, std::cos(r) * distance};
  };
  // The two rules measure different points. In the second case the head stays at 3 while the
  // position is at 3.001, and the drone holds fire, so range goes by position. In the last the
  // position is dead ahead and the head is 45.1 degrees off, so the angle goes by the head.
  const struct {
    const char* what;
    hm::Vector3 head, position;
    bool fires;
  } cases[] = {
      {"at the range", head(0, 3), {0, 0, 3}, true},
      {"a hair beyond", head(0, 3), {0, 0, 3.001f}, false},
      {"44.9 degrees", head(44.9f, 2), {0, 0, 2}, true},
      {"45.1 degrees", head(45.1f, 2), {0, 0, 2}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(Drone::CanFire(muzzle, forward, c.head, c.position, 3.0f), c.fires) << c.what;
}

TEST_F(DroneTest, TheStandOffIsTheAttackRangeWhenTheDroneIsFartherAway) {
  Drone& d = MakeDrone({0, 0, 10});
  // The drone starts 10 away on the ground plane and has to plan a spot 3 away. The height is
  // checked as a band from 0 to 0.2, over twenty plans, because it need not be the same each time.
  SkillZombie* z = AddZombie({0, -1.6f, 0});
  d.target = z;
  for (int i = 0; i < 20; ++i) {
    d.LockPos();
    EXPECT_NEAR(std::hypot(d.attack_dir.x, d.attack_dir.z), 3.0f, 1e-4f);
    EXPECT_GE(d.attack_dir.y, 0.0f);
    EXPECT_LE(d.attack_dir.y, 0.2f);
  }
}

TEST_F(DroneTest, ItFiresBurstsUntilTheClipIsEmptyThenReloadsWithSmokeAndFreezesAtTheEnd) {
  Drone& d = MakeDrone({0, 0, 0});
  // Five is no multiple of the burst of three, so the second burst has to stop after two shots;
  // running it in full would record six.
  d.ClipSize = 5;
  d.AttackNum = 3;
  d.ReloadTime = 2.0f;
  d.AttackRange = 6.0f;
  d.MoveTime = 100.0f;  // no re-plan: the drone hovers where it is
  auto* streaks = harness.Create("ParticleEffects")->AddComponent<ParticleEffects>();
  streaks->effBulletTrailDrone = harness.Create("Eff_BulletTrailDrone");
  // Moved well away first, so that the zero local position checked later can come only from the
  // streak being placed on the muzzle.
  streaks->effBulletTrailDrone->transform()->SetPosition({9, 9, 9});
  SkillZombie* z = AddZombie({0, -1.6f, 3});
  scripted = z;
  Step(1);
  d.target = z;
  StepSeconds(3.0f);
  EXPECT_EQ(shots.size(), 5u);
  EXPECT_EQ(streaks->effBulletTrailDrone->transform()->parent(), d.gunOb.Get()) << "the streak leaves the gun";
  EXPECT_EQ(streaks->effBulletTrailDrone->transform()->localPosition(), hm::Vector3::Zero());
  EXPECT_EQ(d.bullets, 0);
  EXPECT_TRUE(d.smGun->IsCurrentState(Drone::STATE_COOLDOWN));
  EXPECT_TRUE(d.smoke->activeSelf());
  StepSeconds(1.0f);
  EXPECT_EQ(d.bullets, 5);
  EXPECT_FALSE(d.smoke->activeSelf());
  ASSERT_FALSE(shots.empty());
  EXPECT_EQ(shots.front().second, d.Damage);
  sys().isGameEnded = true;
  // The target is given again so that the ended game, and not a missing target, is what keeps the
  // drone still and silent.
  d.target = z;
  const size_t fired = shots.size();
  const hm::Vector3 at = d.transform()->position();
  StepSeconds(2.0f);
  EXPECT_EQ(shots.size(), fired);
  EXPECT_EQ(d.transform()->position(), at);
}

}  // namespace
}  // namespace VIrizuzu::test
