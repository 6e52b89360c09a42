// Routes and what moves on them: sampling and look-ups, the mover's braking and its one callback,
// the route managers, the spline helpers; the ceiling crawler, the bat and the singer.
#include "ZombieFixtures.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Spline.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "game/world/HRoute.h"
#include "game/zombies/RagdollEffect.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieSpecialStateManagers.h"
#include "game/zombies/kinds/ObstacleBase.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/zombies/route/RouteMovers.h"
#include "game/zombies/route/SplineComponents.h"
#include "game/zombies/route/ZombieCrawlCeiling.h"
#include "game/zombies/route/ZombieDesmodus.h"
#include "game/zombies/special/ZombieSinger.h"
#include "support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// Gives the zombies a player to aim at. The target is the player's position with a radius around
// it, or the origin when there is no player object.
class RouteBattle : public ZombieServices {
 public:
  hm::SceneObject* player = nullptr;
  float radius = 1.5f;
  hm::SceneObject* PlayerObject() const override { return player; }
  TargetPoint TargetPositionZombie() const override {
    return {player ? player->transform()->position() : hm::Vector3{}, radius};
  }
};

// Installs the battle before any zombie exists, so that the zombies made in the tests find a
// player from their first frame.
class RouteScene : public ZombieScene {
 protected:
  void SetUp() override {
    ZombieScene::SetUp();
    battle = std::make_shared<RouteBattle>();
    battle->player = harness.Create("Player");
    system->zombieServices = battle;
  }

  // A straight route from `from` to `to` (its length is the distance) under `parent`.
  HRoute* StraightRoute(const hm::Vector3& from, const hm::Vector3& to, hm::Transform* parent = nullptr) {
    hm::SceneObject* object = harness.Create("Route", parent);
    auto* spline = object->AddComponent<hm::Spline>();
    // With linear interpolation the spline runs straight between its nodes, which lets the tests
    // work out lengths and times by hand.
    spline->interpolation = hm::SplineInterpolation::Linear;
    for (const hm::Vector3& p : {from, to}) {
      hm::SceneObject* node = harness.Create("Node", object->transform());
      // Set in world space after parenting, so a parent's own position does not shift the route.
      node->transform()->SetPosition(p);
      spline->AddNode(node->transform());
    }
    auto* route = object->AddComponent<HRoute>();
    route->spline = spline;
    // Look-ups read the stored samples and not the spline, so this has to come after the nodes are
    // in place.
    route->CalculateSegments();
    return route;
  }

  // Runs the base initialisation steps, then starts the zombie.
  template <class Z>
  Z* Ready(Z* zombie, float speed) {
    zombie->totalHP = 100;
    zombie->SetCurTotalHP(100);
    // Each part has its own health beside the total, and all of them are filled so that no part
    // starts at zero.
    zombie->curHeadHP = zombie->curBodyHP = zombie->curLArmHP = zombie->curRArmHP = zombie->curLLegHP =
        zombie->curRLegHP = 100;
    zombie->originalSpeed = speed;
    // Puts the zombie at the first base step by hand, so the frames below carry it through the
    // rest of its initialisation.
    zombie->initZombieState = InitState::INIT_STEP_BASE_1;
    zombie->livingState = ZombieLivingState::ZOMBIE_INITIALIZED;
    zombie->willStartAction = true;
    // The frames last no time, so nothing moves and no timer runs before a test begins. The limit
    // of 12 ends the loop if the zombie does not start.
    for (int i = 0; i < 12 && !zombie->isStartedAction; ++i) harness.Step(1, 0.0f);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that has to return one.
    EXPECT_TRUE(zombie->isStartedAction);
    return zombie;
  }

  std::shared_ptr<RouteBattle> battle;
};

// ---- routes ----

TEST_F(RouteScene, LookUpsInterpolateTheSamples) {
  HRoute* route = StraightRoute({0, 0, 0}, {32, 0, 0});
  // The 32 segments have 33 end points, so neighbouring samples are 1 m apart here.
  ASSERT_EQ(route->positions.size(), 33u);
  struct Case {
    float t, x;
  };
  // The factor 0.51 falls at 16.32 m, between the samples at 16 and 17, and shows that the look-up
  // interpolates. Factors above 1 or below 0 are held at the two ends.
  for (const Case c : {Case{0.5f, 16.0f}, Case{0.51f, 16.32f}, Case{1.0f, 32.0f}, Case{1.3f, 32.0f}, Case{-0.2f, 0.0f}}) {
    EXPECT_NEAR(route->GetPositionOnRoute(c.t).x, c.x, 1e-3f) << c.t;
  }
  EXPECT_NEAR(route->GetLength(), 32.0f, 1e-3f);
  route->numSegments = 0;
  route->CalculateSegments();
  EXPECT_EQ(route->positions.size(), 2u) << "fewer than one segment samples as one";
  // With only the two end points left, a quarter of the way is 0.25 times 32, which is 8 m.
  EXPECT_NEAR(route->GetPositionOnRoute(0.25f).x, 8.0f, 1e-3f);
}

// The mover picks up speed from zero, may slow down only from kBrakeFrom onwards, and at the end
// of the route raises its callback once and disables itself.
TEST_F(RouteScene, AMoverBrakesFromNinetyPerCentAndFinishesOnce) {
  HRoute* route = StraightRoute({0, 0, 0}, {10, 0, 0});
  auto* mover = harness.Create("Mover")->AddComponent<MovingOnHRoute>();
  mover->SetEnabled(false);  // stepped by hand
  mover->Route = route;
  mover->Speed = 2.0f;
  mover->AutoBrake = true;
  mover->Accelerate = 1.0f;
  mover->MinSpeed = 0.5f;
  int finished = 0;
  mover->OnFinishedHRoute.Subscribe(this, [&] { ++finished; });
  // Needed before stepping by hand as well, since Step does nothing on a disabled mover.
  mover->SetEnabled(true);
  float topSpeed = 0.0f;
  bool braked = false;
  // The mover ends the loop by disabling itself; the limit of 400 only keeps a mover that stalls
  // from running for ever.
  for (int i = 0; i < 400 && mover->enabled(); ++i) {
    const float before = mover->curSpeed;
    // Read before the step, because the factor at the start of the step tells whether braking was
    // allowed in it.
    const float factor = mover->RouteFactor;
    mover->Step(0.1f);
    topSpeed = std::max(topSpeed, mover->curSpeed);
    if (factor < MovingOnHRoute::kBrakeFrom) {
      EXPECT_GE(mover->curSpeed, before) << "no braking before 90 %";
    } else if (mover->curSpeed < before) {
      braked = true;
    }
    if (i == 0) {
      // An acceleration of 1 over 0.1 s adds 0.1 to a speed of zero.
      EXPECT_NEAR(mover->curSpeed, 0.1f, 1e-5f) << "starts from standing";
    }
  }
  EXPECT_GE(topSpeed, 2.0f);
  // The speed grows by 0.1 a step and is not cut off at 2. Rounding can leave it just short of 2,
  // and one more step then takes it to about 2.1.
  EXPECT_LT(topSpeed, 2.0f + 0.1f + 1e-4f) << "overshoots by less than one step";
  EXPECT_TRUE(braked);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(mover->enabled());
  // The last step must land on the end of the route and not run past it.
  EXPECT_NEAR(mover->transform()->position().x, 10.0f, 1e-3f);
  mover->Step(0.1f);
  EXPECT_EQ(finished, 1) << "a disabled mover does nothing";

  // Without braking: 10 m at 2 m/s is 5 s.
  auto* plain = harness.Create("Plain")->AddComponent<MovingOnHRoute>();
  plain->Route = route;
  plain->Speed = 2.0f;
  int steps = 0;
  while (plain->enabled() && steps < 200) {
    plain->Step(0.125f);
    ++steps;
  }
  // 40 steps of 0.125 s make 5 s. The tolerance allows one step more or less, since the end is
  // only noticed at a step.
  EXPECT_NEAR(static_cast<float>(steps) * 0.125f, 5.0f, 0.126f);
}

TEST_F(RouteScene, NoRouteOrNoLengthCountsAsDoneLoggedOnce) {
  hm::test::LogCapture log;
  auto* mover = harness.Create("Mover")->AddComponent<MovingOnHRoute>();
  int finished = 0;
  mover->OnFinishedHRoute.Subscribe(this, [&] { ++finished; });
  // Without a route the first step already reports the end with a factor of 1, so whoever waits
  // for the callback is not left waiting.
  mover->Step(0.1f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(mover->RouteFactor, 1.0f);
  // Both ends coincide, so there is no length by which a distance could be turned into a factor.
  // The mover ends as if it had arrived.
  HRoute* point = StraightRoute({3, 0, 0}, {3, 0, 0});
  auto* still = harness.Create("Still")->AddComponent<MovingOnHRoute>();
  still->Route = point;
  still->Step(0.1f);
  EXPECT_FALSE(still->enabled());
  // The two movers log one error each, and the log covers both.
  EXPECT_EQ(log.Errors(), 2) << "one line each";
  EXPECT_TRUE(log.Contains("route of length 0"));
}

TEST_F(RouteScene, ManagersHandOutRoutesByIndex) {
  auto* manager = harness.Create("FlyRoutes")->AddComponent<FlyRouteManager>();
  manager->Init();
  // An empty manager gives null even for index 0, so the fallback to the first route needs at
  // least one to exist.
  EXPECT_EQ(manager->GetRoute(0), nullptr) << "no routes: none";
  // Init collects the routes from below the manager, which is why they are created as its
  // children.
  HRoute* first = StraightRoute({0, 0, 0}, {1, 0, 0}, manager->transform());
  HRoute* second = StraightRoute({0, 0, 0}, {2, 0, 0}, manager->transform());
  HRoute* hidden = StraightRoute({0, 0, 0}, {3, 0, 0}, manager->transform());
  hidden->sceneObject()->SetActive(false);
  // Dropping the samples leaves a route that cannot be used until Init has sampled it again.
  first->positions.clear();
  manager->Init();
  ASSERT_EQ(manager->routes.size(), 2u) << "inactive routes are left out";
  EXPECT_TRUE(first->isValid()) << "collected routes are sampled";
  EXPECT_EQ(manager->GetRoute(1), second);
  // An index past the end or below zero falls back to the first route instead of failing.
  EXPECT_EQ(manager->GetRoute(5), first);
  EXPECT_EQ(manager->GetRoute(-1), first);
  EXPECT_EQ(manager->GetRoutes().size(), 2u);
}

TEST_F(RouteScene, SplineHelpers) {
  // The outline: step 10 samples 0, 0.1, ..., 0.9; step 4 is the corners themselves.
  hm::SceneObject* outline = harness.Create("Outline");
  auto* spline = outline->AddComponent<hm::Spline>();
  spline->interpolation = hm::SplineInterpolation::Linear;
  // On a closed spline the position at 1 is the position at 0 again. That is why ten steps need
  // ten points and not eleven.
  spline->closed = true;
  // The nodes get no positions here; Init places them from the size.
  for (int i = 0; i < 4; ++i) spline->AddNode(harness.Create("N", outline->transform())->transform());
  auto* line = outline->AddComponent<hm::LineRenderer>();
  auto* renderer = outline->AddComponent<SplineRenderer>();
  renderer->spline = spline;
  renderer->line = line;
  renderer->size = {2, 0, 4};
  renderer->step = 10;
  renderer->Init();
  ASSERT_EQ(line->positionCount(), 10);
  for (int i = 0; i < 10; ++i) {
    const hm::Vector3 expected = spline->GetPositionOnSpline(0.1f * static_cast<float>(i));
    EXPECT_NEAR(hm::Vector3::Distance(line->GetPosition(i), expected), 0.0f, 1e-4f) << i;
  }
  // A size of 2 by 4 puts the corners at half of each, 1 in x and 2 in z. The outline starts at
  // the corner with x -1 and z 2.
  EXPECT_NEAR(line->GetPosition(0).x, -1.0f, 1e-4f);
  EXPECT_NEAR(line->GetPosition(0).z, 2.0f, 1e-4f);
  // Reset moves the nodes themselves and not only the drawn line: with a depth of 2 the opposite
  // corner sits at z -1.
  renderer->Reset({2, 0, 2});
  EXPECT_NEAR(spline->SplineNodes()[2]->position().z, -1.0f, 1e-4f) << "the nodes follow the size";
  renderer->step = 4;
  renderer->Init();
  ASSERT_EQ(line->positionCount(), 4);
  EXPECT_NEAR(line->GetPosition(2).x, 1.0f, 1e-4f);

  // The linear texture sweep restarts every 1 / speed seconds.
  renderer->speed = 2.0f;
  renderer->Animate(0.1f);
  // A speed of 2 gives a sweep of 1 / 2 = 0.5 s. The first call only loads the counter with it;
  // the second takes off 0.1 and leaves 0.4.
  EXPECT_NEAR(renderer->duration, 0.5f, 1e-5f);
  EXPECT_NEAR(renderer->animCount, 0.5f, 1e-5f);
  renderer->Animate(0.1f);
  EXPECT_NEAR(renderer->animCount, 0.4f, 1e-5f);

  struct Wrap {
    hm::WrapMode mode;
    float in, out;
  };
  // Default wraps like Loop, so 2.5 becomes 0.5. Once and ClampForever hold the value between 0
  // and 1, and PingPong runs back after 1, so 1.25 becomes 2 - 1.25 = 0.75.
  for (const Wrap w : {Wrap{hm::WrapMode::Loop, 1.25f, 0.25f}, Wrap{hm::WrapMode::Default, 2.5f, 0.5f},
                       Wrap{hm::WrapMode::Once, 1.25f, 1.0f}, Wrap{hm::WrapMode::ClampForever, -0.5f, 0.0f},
                       Wrap{hm::WrapMode::PingPong, 1.25f, 0.75f}, Wrap{hm::WrapMode::PingPong, 0.25f, 0.25f}}) {
    EXPECT_NEAR(SplineAnimatorCamera::Wrap(w.in, w.mode), w.out, 1e-5f) << w.in;
  }
}

// ---- ceiling crawler ----

TEST_F(RouteScene, TheCrawlerTakesItsRouteAtItsSpeedThenStrikesWithinReach) {
  battle->player->transform()->SetPosition({10, 0, 0});
  HRoute* route = StraightRoute({0, 3, 0}, {10, 3, 0});
  hm::test::LogCapture log;
  auto* crawler = harness.Create("Crawler")->AddComponent<ZombieCrawlCeiling>();
  crawler->SetRoute(route);
  Ready(crawler, 2.0f);
  EXPECT_TRUE(log.Contains("Should not here!!!!")) << "no ceiling mesh near the start";
  EXPECT_TRUE(log.Contains("navAgent.isOnNavMesh = "));
  ZombieStateManager* manager = crawler->stateManager();
  ASSERT_TRUE(dynamic_cast<ZombieCeilingStateManager*>(manager));
  ASSERT_TRUE(crawler->navAgent);
  // The agent exists but must not take part in the movement, so its place is remembered for
  // comparison at the end.
  const hm::Vector3 agentStart = crawler->navAgent->transform()->position();
  manager->currentState = ZombieState::Move;
  // Entering the state takes a frame of its own. The factor is still 0 afterwards, which the check
  // on the frozen crawler relies on.
  harness.Step(1, 0.05f);  // the machine enters Move
  crawler->beingFrozen = true;
  harness.Step(5, 0.05f);
  EXPECT_EQ(crawler->routeFactor, 0.0f) << "a frozen crawler does not advance";
  crawler->beingFrozen = false;
  float elapsed = 0.0f;
  while (crawler->routeFactor < 1.0f && elapsed < 10.0f) {
    harness.Step(1, 0.05f);
    elapsed += 0.05f;
    EXPECT_LE(crawler->routeFactor, 1.0f);
  }
  // 100 frames of 0.05 s make the 5 s, with one frame of tolerance because arrival is only seen at
  // the end of a frame.
  EXPECT_NEAR(elapsed, 5.0f, 0.051f);
  EXPECT_NEAR(crawler->transform()->position().x, 10.0f, 1e-3f);
  // The route ends 3 m above the player, farther than the target radius of 1.5 m, and still counts
  // as reached.
  EXPECT_TRUE(crawler->targetReached) << "the route ends over the player";
  EXPECT_TRUE(manager->IsLock(AnimLock::Attacking)) << "it strikes";
  EXPECT_EQ(crawler->navAgent->transform()->position(), agentStart) << "its agent never moved";
}

TEST_F(RouteScene, ACrawlerWithoutRouteOrMeshStaysWhereItIsLogged) {
  // Far enough away that standing at the end of a missing route cannot count as reaching the
  // player.
  battle->player->transform()->SetPosition({20, 0, 0});
  hm::test::LogCapture log;
  auto* crawler = harness.Create("Crawler")->AddComponent<ZombieCrawlCeiling>();
  crawler->transform()->SetPosition({1, 3, 1});
  Ready(crawler, 2.0f);
  crawler->stateManager()->currentState = ZombieState::Move;
  harness.Step(3, 0.05f);
  // A missing route is treated as one already travelled, so the crawler neither waits for one nor
  // moves.
  EXPECT_EQ(crawler->routeFactor, 1.0f) << "no route: done where it stands";
  EXPECT_TRUE(log.Contains("no route"));
  EXPECT_TRUE(log.Contains("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWw"));
  // The messages are compared as text, so rewording one of them in the crawler makes this test
  // fail.
  EXPECT_TRUE(log.Contains("Bo Hand!!!!!!!!!"));
  // A finished route is not enough for the crawler; the player has to be within reach too.
  EXPECT_FALSE(crawler->targetReached);
  EXPECT_NEAR(hm::Vector3::Distance(crawler->transform()->position(), {1, 3, 1}), 0.0f, 1e-3f);
}

TEST_F(RouteScene, AFenceTheCrawlerTouchesBreaksAtOnce) {
  auto* crawler = harness.Create("Crawler")->AddComponent<ZombieCrawlCeiling>();
  hm::SceneObject* fence = harness.Create("Fence");
  // The tag is set because the crawler is meant to meet the fence as a fence, not merely as some
  // collider.
  fence->SetTag("fence");
  auto* obstacle = fence->AddComponent<ObstacleBase>();
  obstacle->health = 100000;
  auto* collider = fence->AddComponent<hm::BoxCollider>();
  // Called directly, so this covers the reaction alone. The next test lets the physics raise the
  // same call.
  crawler->OnTriggerEnter(collider);
  EXPECT_EQ(obstacle->State, ObstacleState::Down) << "whatever its health";
}

TEST_F(RouteScene, ACrawlerComingDownOntoAFenceMeetsItsTrigger) {
  hm::SceneObject* fence = harness.Create("Fence");
  fence->SetTag("fence");
  fence->transform()->SetPosition({0, 0, 5});
  auto* obstacle = fence->AddComponent<ObstacleBase>();
  obstacle->health = 100000;
  auto* box = fence->AddComponent<hm::BoxCollider>();
  box->SetSize({2.2f, 1.2f, 0.4f});
  // With a height of 1.2 and its centre at 0.6, the fence stands on the ground and ends at 1.2 m.
  box->SetCenter({0, 0.6f, 0});
  box->SetIsTrigger(true);
  hm::SceneObject* object = harness.Create("Crawler");
  object->transform()->SetPosition({0, 3, 0});
  auto* capsule = object->AddComponent<hm::CapsuleCollider>();
  capsule->SetHeight(1.8f);
  auto* crawler = object->AddComponent<ZombieCrawlCeiling>();
  Ready(crawler, 2.0f);
  harness.Step(2, 0.05f);
  // The crawler is still 5 m away from the fence, so the frames so far must not have touched it.
  EXPECT_EQ(obstacle->State, ObstacleState::Normal);
  // The fence ends at 1.2 m, so the body has to extend at least 0.3 m below the object's position
  // to meet it.
  object->transform()->SetPosition({0, 1.5f, 5});  // its body reaches down over the fence
  harness.Step(2, 0.05f);
  EXPECT_EQ(obstacle->State, ObstacleState::Down);
}

// ---- bat ----

class BatScene : public RouteScene {
 protected:
  // The route is handed over before the start, so the bat already has it when its first frames
  // run.
  ZombieDesmodus* Bat(HRoute* route, float speed) {
    auto* bat = harness.Create("Bat")->AddComponent<ZombieDesmodus>();
    bat->SetRoute(route);
    return Ready(bat, speed);
  }
  static float Distance(const ZombieDesmodus& bat, const hm::Vector3& player) {
    return hm::Vector3::Distance(bat.transform()->position(), player);
  }
};

// After its route the bat attacks without regard to distance. The player at 30 m is 18 m from the
// end of the route, a case in which the crawler would not count as arrived.
TEST_F(BatScene, ARouteOfTwelveMetresAtThreeTakesFourSecondsThenItAttacks) {
  battle->player->transform()->SetPosition({30, 0, 0});
  ZombieDesmodus* bat = Bat(StraightRoute({0, 2, 0}, {12, 2, 0}), 3.0f);
  ZombieStateManager& manager = *bat->stateManager();
  manager.currentState = ZombieState::Move;
  float elapsed = 0.0f;
  while (bat->routeFactor < 1.0f && elapsed < 10.0f) {
    // Behave is called directly with a fixed time, so the result does not depend on frames or on
    // the state machine's own step.
    bat->Behave(0.05f);
    elapsed += 0.05f;
  }
  EXPECT_NEAR(elapsed, 4.0f, 0.051f);
  EXPECT_TRUE(bat->targetReached);
  EXPECT_TRUE(manager.IsLock(AnimLock::Attacking)) << "wherever the player is";
}

TEST_F(BatScene, HoverCycleAroundThePlayer) {
  const hm::Vector3 player{0, 0, 0};
  ZombieDesmodus* bat = Bat(StraightRoute({0, 2, 0}, {0, 2, 1}), 2.0f);
  ZombieStateManager& manager = *bat->stateManager();
  // Marks the route as flown, so the distance rules around the player apply from the first call.
  bat->routeFactor = 1.0f;

  // 2.7 m: the attack goes on.
  bat->transform()->SetPosition({2.7f, 0, 0});
  manager.currentState = ZombieState::Attack;
  bat->Behave(0.05f);
  EXPECT_EQ(bat->moveSubstate, ZombieDesmodus::MOVE_SUBSTATE::IDLE);
  // No state is requested, so the attack simply continues at this distance.
  EXPECT_EQ(manager.nextState, ZombieState::None);

  // 2.4 m: away, horizontally at half speed, until 5 m; then back at once.
  bat->transform()->SetPosition({2.4f, 0.5f, 0});
  bat->Behave(0.05f);
  EXPECT_EQ(bat->moveSubstate, ZombieDesmodus::MOVE_SUBSTATE::AVOID);
  // The state machine is not stepped here, so the test makes the change from Attack to Move
  // itself.
  manager.nextState = ZombieState::None;
  manager.currentState = ZombieState::Move;
  bat->Behave(0.1f);
  // Half of 2 m/s for 0.1 s is 0.1 m, which takes the bat from 2.4 to 2.5.
  EXPECT_NEAR(bat->transform()->position().x, 2.4f + 0.5f * 2.0f * 0.1f, 1e-4f);
  int frames = 0;
  while (bat->moveSubstate == ZombieDesmodus::MOVE_SUBSTATE::AVOID && frames++ < 1000) bat->Behave(0.1f);
  EXPECT_GE(Distance(*bat, player), 5.0f);
  // A zero counter means there is no wait at the far point, unlike the hover in the last part of
  // the cycle.
  EXPECT_EQ(bat->idleDelayCounter, 0.0f);
  frames = 0;
  while (!bat->targetReached && frames++ < 1000) bat->Behave(0.1f);
  EXPECT_LE(Distance(*bat, player), 3.0f);
  EXPECT_NEAR(bat->transform()->position().y, 0.5f, 1e-5f) << "its height is kept";
  EXPECT_TRUE(manager.IsLock(AnimLock::Attacking));

  // 3.5 m: hovers 3 s, then comes within 3 m.
  manager.UnLockAll();
  // The attack above left its lock and its reached flag behind, and the next attack could not be
  // told apart from it.
  bat->targetReached = false;
  bat->transform()->SetPosition({3.5f, 0.5f, 0});
  manager.currentState = ZombieState::Attack;
  bat->Behave(0.05f);
  EXPECT_EQ(bat->moveSubstate, ZombieDesmodus::MOVE_SUBSTATE::FOLLOW);
  // The wait is loaded in full when the bat decides to follow, and only then counts down.
  EXPECT_EQ(bat->idleDelayCounter, ZombieDesmodus::kHoverSeconds);
  manager.currentState = ZombieState::Move;
  // 29 calls of 0.1 s make 2.9 s, just short of the 3 s wait, so the bat must not have moved yet.
  for (int i = 0; i < 29; ++i) bat->Behave(0.1f);
  EXPECT_NEAR(bat->transform()->position().x, 3.5f, 1e-5f) << "hovering";
  frames = 0;
  while (!bat->targetReached && frames++ < 1000) bat->Behave(0.1f);
  EXPECT_LE(Distance(*bat, player), 3.0f);
  // More than one call shows that it flew the last stretch and was not already there when the wait
  // ended.
  EXPECT_GT(frames, 1);
}

// The push depends on the weapon, the distance and the state of the zombie. A shotgun within its
// limit pushes with its own force at the hit point; other hits use 6000 at a point 1 m back along
// the shot.
TEST(DesmodusPush, ForcesByRule) {
  using In = ZombieDesmodus::PushInput;
  // The direction has length 2 on purpose: a force of 900 and a point moved by exactly 1 come out
  // only if it is normalised first.
  const hm::Vector3 point{0, 1, 5}, dir{0, 0, 2};
  struct Case {
    const char* what;
    In in;
    float force;
    float pointZ;
  };
  // The limit in the rows is 8, against a distance of 5 or 9. Slowing cuts the shotgun from 900 to
  // 9, a hundredth, but another gun from 6000 to 600, a tenth. The special state gives the
  // hundredth even without a shotgun.
  const Case cases[] = {
      {"shotgun within its distance", {RagdollState::All, false, true, 900, 8, 5, false}, 900, 5},
      {"shotgun, slowed", {RagdollState::All, false, true, 900, 8, 5, true}, 9, 5},
      {"shotgun beyond its distance", {RagdollState::All, false, true, 900, 8, 9, false}, 6000, 4},
      {"another gun", {RagdollState::All, false, false, 900, 8, 5, false}, 6000, 4},
      {"another gun, slowed", {RagdollState::All, false, false, 900, 8, 5, true}, 600, 4},
      {"special state", {RagdollState::All, true, false, 900, 8, 5, false}, 9, 5},
  };
  for (const Case& c : cases) {
    const auto push = ZombieDesmodus::ChoosePush(c.in, point, dir);
    ASSERT_TRUE(push) << c.what;
    EXPECT_NEAR(push->force.z, c.force, 1e-3f) << c.what;
    EXPECT_NEAR(push->forcePoint.z, c.pointZ, 1e-4f) << c.what;
  }
  // A death by skill gives no push at all, which differs from a push with zero force, so callers
  // have to test the result first.
  EXPECT_FALSE(ZombieDesmodus::ChoosePush({RagdollState::DeadBySkill, false, false, 0, 0, 0, false}, point, dir));
  // A direction this short cannot be normalised sensibly. The push still exists, but its force is
  // zero.
  const auto still = ZombieDesmodus::ChoosePush({}, point, {0, 0, 1e-6f});
  ASSERT_TRUE(still);
  EXPECT_EQ(still->force.Magnitude(), 0.0f) << "a tiny direction counts as none";
}

// ---- singer ----

class SingerScene : public RouteScene {
 protected:
  // The singers reach each other through the pool manager, so it has to exist before the first of
  // them is made.
  void SetUp() override {
    RouteScene::SetUp();
    pool = harness.Create("ZombiePoolManager")->AddComponent<ZombiePoolManager>();
    // The controller declares the parameters used to drive the singer. State is a number that
    // follows the machine's state, and the others are triggers.
    controller = hm::AnimatorController::FromJson(
        nlohmann::json::parse(R"({"parameters": [{"name": "State", "type": "int"}, {"name": "Active", "type": "trigger"},
            {"name": "Reset", "type": "trigger"}, {"name": "BeHit", "type": "trigger"}],
            "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})"),
        "test");
  }
  ZombieSinger* Singer(const std::string& name, bool withAnimator = true) {
    hm::SceneObject* object = harness.Create(name);
    // The animator and its controller are attached before the singer component, so they are there
    // when the singer starts.
    if (withAnimator) object->AddComponent<hm::Animator>()->SetController(controller);
    auto* singer = object->AddComponent<ZombieSinger>();
    Ready(singer, 1.0f);
    // Entered by hand because these singers do not come out of the pool, and the howl reaches the
    // zombies in this list.
    pool->zombiesSpawned.emplace_back(singer);
    return singer;
  }
  ZombiePoolManager* pool = nullptr;
  std::shared_ptr<hm::AnimatorController> controller;
};

// The first hit turns a calm singer into a running one by way of the howl. That howl spreads to
// every other singer in the list and speeds up the rest, and only later hits bring the usual
// reaction.
TEST_F(SingerScene, TheFirstHitHowlsAndWakesTheOthers) {
  battle->player->transform()->SetPosition({0, 0, 30});
  ZombieSinger* first = Singer("First");
  ZombieSinger* second = Singer("Second");
  auto* walker = harness.Create("Walker")->AddComponent<TestZombie>();
  walker->originalSpeed = 2.0f;
  // The walker does not go through Ready, so it is marked as initialised and living by hand.
  walker->initZombieState = InitState::INIT_END;
  walker->livingState = ZombieLivingState::ZOMBIE_LIVING;
  pool->zombiesSpawned.emplace_back(walker);
  EXPECT_EQ(first->machineState(), ZombieState::Move) << "calm, walking";
  EXPECT_EQ(first->animator->GetInteger("State"), static_cast<int>(ZombieState::Move));

  // Raised directly, so the reaction is tested without any change to the health.
  first->OnHpDecreased.Invoke(ZombiePart::BodyUpper, 10);
  EXPECT_EQ(first->machineState(), ZombieState::Howl) << "the first hit brings the howl, no hit reaction";
  EXPECT_TRUE(first->isRun);
  EXPECT_EQ(second->machineState(), ZombieState::Howl) << "one howl wakes the other singers";
  EXPECT_TRUE(second->isRun);
  // Half as much again on a base speed of 2 is 3.
  EXPECT_NEAR(walker->moveSpeed, 3.0f, 1e-5f) << "other kinds speed up by half";

  first->OnHpDecreased.Invoke(ZombiePart::BodyUpper, 10);
  EXPECT_EQ(first->machineState(), ZombieState::BeHit) << "furious: the hit reaction";
  // Stands for the end of the hit clip. The singer passes through Idle, and because isRun is set
  // it goes on to Run instead of Move.
  first->EndAnimCallback();
  EXPECT_EQ(first->machineState(), ZombieState::Run) << "back through Idle, running";
}

TEST_F(SingerScene, ItsDeathWorkRunsOncePerLife) {
  ZombieSinger* singer = Singer("Singer");
  // The health is emptied before the event, so the singer is really at zero when it is told that
  // it has died.
  singer->SetCurTotalHP(0);
  singer->OnZombieDie.Invoke();
  EXPECT_EQ(singer->machineState(), ZombieState::Dead);
  // Once it is dead, no later call may bring it back to a living state.
  singer->Idle();  // a stray Idle re-enters Dead
  EXPECT_EQ(singer->machineState(), ZombieState::Dead);
  singer->EndAnimCallback();
  // The end of the death clip is what finishes the body; until then the singer is dead but not yet
  // despawned.
  EXPECT_EQ(singer->livingState, ZombieLivingState::ZOMBIE_DESPAWNED);
  EXPECT_EQ(singer->machineState(), ZombieState::Dead) << "the end of the death clip does not go back to Idle";

  // Without animation data it stands, but its death still ends the body.
  hm::test::LogCapture log;
  ZombieSinger* mute = Singer("Mute", false);
  // Without an animator the machine is never started, so it stays at None instead of walking.
  EXPECT_EQ(mute->machineState(), ZombieState::None);
  EXPECT_TRUE(log.Contains("no animator"));
  mute->OnDead();
  EXPECT_EQ(mute->machineState(), ZombieState::Dead);
  // No clip exists that could report its end, so time alone has to finish the body. 80 frames of
  // 0.05 s allow 4 s for it.
  harness.Step(80, 0.05f);
  EXPECT_EQ(mute->livingState, ZombieLivingState::ZOMBIE_DESPAWNED);
}

}  // namespace
}  // namespace VIrizuzu::test
