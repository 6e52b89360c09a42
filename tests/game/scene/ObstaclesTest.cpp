// Obstacles beaten down by zombies, the elevator's doors and the shield switch's cycle.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/tween/PropertyTween.h"
#include "game/battle/scene/Obstacles.h"
#include "game/battle/scene/Elevator.h"
#include "game/world/SceneProps.h"
#include "game/zombies/ZombieBase.h"

namespace VIrizuzu {
namespace {

// Stands in for a zombie held at an obstacle and counts the releases sent to it. The count adds up
// instead of being a flag, so a zombie released twice shows as 2.
class HeldZombie : public ZombieBase {
 public:
  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Homeless; }
  void CacheStateManager() override {}
  void ObstacleDown() override {
    ++released;
    if (onRelease) onRelease();
  }
  int released = 0;
  // Runs inside the obstacle's release call, so a test can look at the obstacle at that very
  // moment rather than after the fall. It is empty by default, hence the check before the call.
  std::function<void()> onRelease;
};

// Counts how often the base class decides to fall or to shake. Down still calls GoDown, because
// that is what sets the Down state and releases the held zombies; without it only the counter
// would change.
class CountingObstacle : public ObstacleBase {
 public:
  int downs = 0, shakes = 0;
  void Down() override {
    ++downs;
    GoDown();
  }
  void PlayHitEffect() override { ++shakes; }
};

class ObstaclesTest : public ::testing::Test {
 protected:
  HeldZombie* Zombie(const char* name) { return harness.Create(name)->AddComponent<HeldZombie>(); }
  hm::Harness harness;
};

TEST_F(ObstaclesTest, HitPointsRunOutOnceAndTheObstacleGoesDownOnce) {
  struct Case {
    int hp;
    std::vector<int> hits;
    int hpAfter, downs, shakes;
  };
  // In the first row health runs 100, 60, 20, -20: two hits shake and the third fells, with no
  // clamping at 0. In the third it runs 100, 60, -10 and the last hit is not subtracted. An
  // obstacle that starts at 0 ignores hits altogether: no damage, no shake, no fall.
  const Case cases[] = {
      {100, {40, 40, 40}, -20, 1, 2},
      {40, {40}, 0, 1, 0},        // exactly the remaining hit points
      {100, {40, 70, 10}, -10, 1, 1},  // a hit once down changes nothing
      {0, {10}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto* obstacle = harness.Create("Obstacle")->AddComponent<CountingObstacle>();
    obstacle->health = c.hp;
    for (int damage : c.hits) obstacle->AttackByZombie(damage);
    EXPECT_EQ(obstacle->health, c.hpAfter) << c.hp;
    EXPECT_EQ(obstacle->downs, c.downs) << c.hp;
    EXPECT_EQ(obstacle->shakes, c.shakes) << c.hp;
    // No row has hit points left here, so Broken must add no fall: three obstacles are already
    // down, and the one that began at 0 does not count as standing.
    obstacle->Broken();
    EXPECT_EQ(obstacle->downs, c.downs) << "Broken brings down only what still stands";
  }
}

TEST_F(ObstaclesTest, GoingDownReleasesOnlyTheZombiesStillInPlay) {
  auto* obstacle = harness.Create("Obstacle")->AddComponent<CountingObstacle>();
  HeldZombie* twice = Zombie("twice");
  HeldZombie* dead = Zombie("dead");
  HeldZombie* pooled = Zombie("pooled");
  dead->isDeadAlready = true;
  pooled->isDespawned = true;
  // The list keeps duplicates, so the zombie added twice is released twice. The dead and the
  // despawned one are marked before they are added, and neither may be called.
  for (HeldZombie* z : {twice, dead, pooled, twice}) obstacle->AddToStuckList(*z);
  obstacle->Broken();
  EXPECT_EQ(twice->released, 2);
  EXPECT_EQ(dead->released, 0);
  EXPECT_EQ(pooled->released, 0);
  EXPECT_EQ(obstacle->State, ObstacleState::Down);
}

TEST_F(ObstaclesTest, ADoorFallsTheWayTheFirstHeldZombieWalks) {
  auto* door = harness.Create("Door")->AddComponent<ObstacleDoor>();
  hm::SceneObject* point = harness.Create("ForcePoint");
  door->ForcePoint = point->transform();
  const hm::Vector3 forward = point->transform()->forward();
  // With an empty stuck list the push falls back to the ForcePoint's own forward.
  EXPECT_EQ(door->PushDirection(), forward) << "no zombie held";
  struct Case {
    float yaw;
    float sign;
  };
  // Only the side counts, not the exact heading: the push is the ForcePoint's forward or its
  // opposite, at full length. The turn lies at 90 degrees, so 89 still gives +1 and 91 gives -1.
  for (const Case c : {Case{0.0f, 1.0f}, Case{89.0f, 1.0f}, Case{91.0f, -1.0f}, Case{180.0f, -1.0f}}) {
    // A new door for each case, since zombies stay in the stuck list and the first one held
    // decides the push.
    auto* fresh = harness.Create("Door")->AddComponent<ObstacleDoor>();
    fresh->ForcePoint = point->transform();
    HeldZombie* first = Zombie("first");
    first->transform()->SetRotation(hm::Quaternion::Euler(0.0f, c.yaw, 0.0f));
    HeldZombie* second = Zombie("second");
    // Mirrored across the 90 degree limit: with a yaw of 89 this one faces 91. If the push were
    // taken from the second zombie, the sign would come out wrong in each case.
    second->transform()->SetRotation(hm::Quaternion::Euler(0.0f, 180.0f - c.yaw, 0.0f));
    HeldZombie* fallen = Zombie("fallen");  // died at the door, facing the other way: not held
    fallen->transform()->SetRotation(hm::Quaternion::Euler(0.0f, 180.0f - c.yaw, 0.0f));
    fallen->isDeadAlready = true;
    fresh->AddToStuckList(*fallen);
    fresh->AddToStuckList(*first);
    fresh->AddToStuckList(*second);
    const hm::Vector3 push = fresh->PushDirection();
    EXPECT_NEAR(push.z, forward.z * c.sign, 1e-4f) << c.yaw;
  }
}

TEST_F(ObstaclesTest, ADoubleDoorGoesDownAsAWhole) {
  auto* left = harness.Create("Left")->AddComponent<ObstacleDoor>();
  auto* right = harness.Create("Right")->AddComponent<ObstacleDoor>();
  // The wings point at each other, so the fall handed on must stop at a wing that is already down.
  // The single release counted below shows that it does not come round again.
  left->otherDoor = right;
  right->otherDoor = left;
  HeldZombie* atRight = Zombie("atRight");
  right->AddToStuckList(*atRight);
  // Damage equal to the whole health leaves exactly 0, which is enough to fall.
  left->AttackByZombie(left->health);
  EXPECT_EQ(left->State, ObstacleState::Down);
  EXPECT_EQ(right->State, ObstacleState::Down);
  EXPECT_EQ(atRight->released, 1);
  EXPECT_GT(right->health, 0) << "the other wing goes down with it, not by its hit points";
}

TEST_F(ObstaclesTest, TheElevatorOpensOnceClosesOnceAndOpensBeforeReleasing) {
  hm::SceneObject* root = harness.Create("Elevator");
  hm::SceneObject* leaf = harness.Create("Door1", root->transform());
  auto* tween = leaf->AddComponent<hm::PositionTween>();
  tween->from = {0, 0, 0};
  tween->to = {1, 0, 0};
  tween->duration = 1.0f;
  tween->ignoreTimeScale = false;
  // The tween starts switched off, so a later movement can only come from the elevator enabling
  // it.
  tween->SetEnabled(false);
  auto* elevator = root->AddComponent<Elevator>();
  elevator->tweenDoor1 = tween;
  harness.Step(1);

  elevator->CloseDoor();
  EXPECT_FALSE(tween->enabled()) << "shut doors do not move";
  elevator->OpenDoor();
  // Ten frames of 0.05 s are half of the 1 s tween, so the leaf stands near 0.5. The tolerance of
  // 0.06 leaves room for one frame, which moves it by 0.05.
  harness.Step(10, 0.05f);
  EXPECT_NEAR(leaf->transform()->localPosition().x, 0.5f, 0.06f);
  elevator->OpenDoor();
  EXPECT_NEAR(leaf->transform()->localPosition().x, 0.5f, 0.06f) << "a second open does not restart";
  harness.Step(20, 0.05f);
  elevator->CloseDoor();
  harness.Step(20, 0.05f);
  EXPECT_NEAR(leaf->transform()->localPosition().x, 0.0f, 0.01f);
  // Opening and closing do not count as going down, so the elevator can still be attacked below.
  EXPECT_EQ(elevator->State, ObstacleState::Normal);

  HeldZombie* held = Zombie("held");
  bool openWhenReleased = false;
  // Records the tween as it is during the release. If the zombies were let go before the doors
  // began to open, this would store false; the check on to.x also rules out a tween heading for
  // the shut position.
  held->onRelease = [&] { openWhenReleased = tween->enabled() && tween->isForward() && tween->to.x == 1.0f; };
  elevator->AddToStuckList(*held);
  elevator->AttackByZombie(elevator->health);
  EXPECT_TRUE(openWhenReleased);
  EXPECT_EQ(held->released, 1);
}

TEST_F(ObstaclesTest, TheShieldSwitchWidensStandsNarrowsAndIgnoresShotsMeanwhile) {
  hm::SceneObject* root = harness.Create("Switch");
  hm::SceneObject* sphere = harness.Create("Sphere", root->transform());
  hm::SceneObject* shield = harness.Create("Shield");
  auto* switcher = root->AddComponent<ShieldSwitcher>();
  switcher->sphere = sphere;
  switcher->shield = shield;
  harness.Step(1, 0.125f);
  using S = ShieldSwitcher::State;
  ASSERT_EQ(switcher->state(), S::IDLE);
  EXPECT_TRUE(sphere->activeSelf());
  EXPECT_FALSE(shield->activeSelf());

  switcher->OnBulletHit();
  EXPECT_EQ(switcher->state(), S::FADE_IN);
  EXPECT_FALSE(sphere->activeSelf());
  // (seconds after the shot, state, shield width)
  struct Step {
    float at;
    S state;
    float width;
  };
  // Frames of 1/8 s keep the sums exact.
  constexpr float kDt = 0.125f;
  // Widening takes 0.5 s and starts from half width, so 0.25 s gives 0.5 + 0.5 * 0.25 / 0.5 =
  // 0.75. The shield then stands for 4 s, until 4.5, and narrows the same way until 5.0. The rows
  // at 4.375 and 4.5 are neighbouring frames around the change.
  const Step steps[] = {{0.25f, S::FADE_IN, 0.75f}, {0.5f, S::SHIELD, 1.0f}, {2.0f, S::SHIELD, 1.0f},
                        {4.375f, S::SHIELD, 1.0f}, {4.5f, S::FADE_OUT, 1.0f}, {4.75f, S::FADE_OUT, 0.75f},
                        {5.0f, S::IDLE, 0.0f}};
  float t = 0.0f;
  for (const Step& s : steps) {
    while (t < s.at) {
      harness.Step(1, kDt);
      t += kDt;
    }
    EXPECT_EQ(switcher->state(), s.state) << s.at;
    // The width of 0 in the idle row is never compared, as the shield is switched off by then.
    if (s.state != S::IDLE) {
      EXPECT_NEAR(shield->transform()->localScale().x, s.width, 0.02f) << s.at;
    }
    if (s.state == S::SHIELD) {
      // These shots land at 0.5, 2.0 and 4.375 s, and the fade-out still begins at 4.5, so they do
      // not prolong the shield either.
      switcher->OnBulletHit();
      EXPECT_EQ(switcher->state(), S::SHIELD) << "a shot while the shield stands changes nothing";
    }
  }
  EXPECT_TRUE(sphere->activeSelf());
  EXPECT_FALSE(shield->activeSelf());
}

TEST_F(ObstaclesTest, WindowsShareTheirGlassEffectsAndATubeBreaksOnceHalfASecondLater) {
  hm::SceneObject* holder = harness.Create("Glass");
  std::vector<hm::SceneObject*> effects{harness.Create("G0", holder->transform()), harness.Create("G1", holder->transform())};
  for (hm::SceneObject* e : effects) e->SetActive(false);
  // The index is shared by all windows and outlives a scene. 5 is past the end of the two effects
  // here, so the windows must start again at 0 for the new holder.
  ObjWindow::curEffectIndex = 5;  // left over from another scene's holder
  std::vector<ObjWindow*> windows;
  for (int i = 0; i < 2; ++i) {
    auto* window = harness.Create("Window")->AddComponent<ObjWindow>();
    window->EffectRoot = holder->transform();
    windows.push_back(window);
  }
  harness.Step(1, 0.05f);
  EXPECT_EQ(windows[0]->sceneObject()->tag(), "window");
  windows[0]->Broken(nullptr);
  EXPECT_TRUE(effects[0]->activeSelf());
  EXPECT_FALSE(effects[1]->activeSelf());
  windows[1]->Broken(nullptr);
  EXPECT_TRUE(effects[1]->activeSelf()) << "the next window takes the next effect";
  EXPECT_FALSE(windows[1]->sceneObject()->activeSelf());

  hm::SceneObject* shown = harness.Create("Broken");
  shown->SetActive(false);
  auto* tube = harness.Create("Tube")->AddComponent<ObjTube>();
  tube->ShowObj = shown;
  harness.Step(1, 0.05f);
  tube->Broken(nullptr, ObjTube::kZombieDelay);
  harness.Step(4, 0.05f);
  // This strike comes at 0.2 s. If it restarted the wait, the tube would stand until 0.7 s and the
  // check at 0.55 s would fail; if it broke the tube at once, the check at 0.45 s would.
  tube->Broken(nullptr, ObjTube::kZombieDelay);  // struck again while waiting
  harness.Step(5, 0.05f);
  EXPECT_TRUE(tube->sceneObject()->activeSelf()) << "0.45 s";
  harness.Step(2, 0.05f);
  EXPECT_FALSE(tube->sceneObject()->activeSelf()) << "0.55 s";
  EXPECT_TRUE(shown->activeSelf());
}

}  // namespace
}  // namespace VIrizuzu
