// Walkers in a harness yard: the stuck test, placement rounds, and whole walks on a navigation mesh
// with a state manager whose tables answer at once.
#include "ZombieFixtures.h"

#include <set>

#include "engine/assets/SceneFiles.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderModule.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "game/config/ConfigZombie.h"
#include "game/config/registry/ConfigManager.h"
#include "game/zombies/ZombieComponents.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieWalk.h"
#include "game/zombies/ZombieWalkStateManager.h"
#include "game/zombies/kinds/ObstacleBase.h"
#include "game/zombies/kinds/ZombiePlacement.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/framework/ProfileView.h"
#include "game/tutorial/TutorialNode.h"

namespace VIrizuzu::test {
namespace {

// The walker's rules over tables that enter the requested state at once.
class InstantWalkManager : public ZombieWalkStateManager {
 public:
  // Name of the state last entered; Go compares against it, so asking again for the running state
  // does nothing.
  std::string state = "Normal.Idle";
  void Idle() override { Go("Normal.Idle"); }
  void Move() override { Go("Move.MoveWalk1"); }
  // Plays a whole attack within the call: lock, attack state, strike, idle. The lock check at the
  // top drops a second attack while one holds the lock. Nothing here releases that lock; this is
  // left to the walker's own code, and the tests that wait for a second blow depend on it.
  void Attack(AnimAttackType type) override {
    if (IsLock()) return;
    attackType = type;
    SetLock(AnimLock::Attacking);
    Enter("Attack.LeftHandDown");
    zombie->AttackDone();
    Enter("Normal.Idle");
  }
  // Takes no notice of locks or pending requests, so a test can play a state while the walker is
  // locked. The old name has to be copied into previous before state is overwritten, or
  // OnStateChanged would see the same name twice.
  void Enter(const std::string& name) {
    AnimationInfo previous;
    previous.stateName = state;
    AnimationInfo current;
    current.stateName = state = name;
    OnStateChanged(previous, current);
  }

 private:
  // A request is dropped, not queued, when a lock is held, another request is pending or the state
  // is already running.
  void Go(const char* name) {
    if (IsLock() || nextState != ZombieState::None || state == name) return;
    Enter(name);
  }
};

class YardWalker : public ZombieWalk {
 public:
  // Installs the instant manager in place of the one the walker would choose.
  void CacheStateManager() override { SetStateManager<InstantWalkManager>(); }
  // Null while no manager is bound or when it is of another type.
  InstantWalkManager* manager() const { return dynamic_cast<InstantWalkManager*>(stateManager()); }
};

// Stands in for the battle: it names the player and the target and keeps the damage of each blow
// in order, so the tests can tell both that the player was struck and how hard.
class Battle : public ZombieServices {
 public:
  std::vector<int32_t> playerHits;
  hm::SceneObject* player = nullptr;
  hm::SceneObject* PlayerObject() const override { return player; }
  void PlayerBeHit(int32_t damage) override { playerHits.push_back(damage); }
  TargetPoint TargetPositionZombie() const override { return {{0, 0, -6}, 1.5f}; }
};

class ZombieYardTest : public ZombieScene {
 protected:
  // The base SetUp runs first because harness and system come from it. The table has to be loaded
  // before a walker calls Init(1, ...), which asks for zombie 1.
  void SetUp() override {
    ZombieScene::SetUp();
    ConfigManager::instance().configZombie(std::make_shared<ConfigZombie>());
    // The one row gives zombie 1 a total health of 100, damage 8 and attack speed 200. The blows
    // of 8 and the blast's loss of 30 expected below come from these numbers, so change them
    // together.
    ConfigManager::instance().configZombie()->LoadFromString(
        "zombieId\tzombieType\tname\ttotalHP\theadHP\tbodyHP\tlArmHP\trArmHP\tlLegHP\trLegHP\tdamage\tattackSpeed\t"
        "hatId\tshieldId\tstrLocalScale\tgiftPercent\tmoveSpeed\tarmor\tspeedRegenArmor\trightAimBoss\n"
        "1\t1\tShambler\t100\t40\t100\t30\t30\t40\t40\t8\t200\t0\t0\t1;1;1\t5\t1.2\t0\t0\t0\n");
    battle = std::make_shared<Battle>();
    battle->player = harness.Create("Player");
    system->zombieServices = battle;
    hm::NavSceneSource yard;
    // The box is centred half a unit down and one unit thick, so its top lies at y = 0. It reaches
    // from z = -12 to 12, which covers both the start at z = 8 and the target at z = -6.
    yard.ground.AddBox({0, -0.5f, 0}, {12, 1, 24});
    ASSERT_TRUE(hm::NavHost::For(harness.world()).LoadMeshes("yard", yard));
  }

  // Starts a walker the way a spawn point would. The speed is set after Init so that 2.0 holds
  // whatever the table's 1.2 led to, and the heading of 180 degrees turns the walker towards
  // negative z, where the target is.
  YardWalker* Spawn(const hm::Vector3& at, AppearanceType appearance = AppearanceType::Normal) {
    auto* zombie = harness.Create("Walker")->AddComponent<YardWalker>();
    zombie->transform()->SetPosition(at);
    zombie->Init(1, 1.0f);
    zombie->originalSpeed = 2.0f;
    zombie->SetAction("0");
    zombie->StartAction(appearance, at, 180.0f);
    return zombie;
  }

  // Runs frames until `done` or the frames run out; whether it got done.
  template <class F>
  bool RunUntil(F done, int frames = 1200) {
    // The condition is tested before each step, so one that already holds costs no frame.
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      harness.Step();
    }
    // The last step needs one more look. A condition with side effects therefore runs up to frames
    // + 1 times.
    return done();
  }

  // Also held by system->zombieServices, so what the walkers do to the player shows up here.
  std::shared_ptr<Battle> battle;
};

TEST_F(ZombieYardTest, AWalkerReachesTheTargetAndStrikesThePlayer) {
  YardWalker* zombie = Spawn({0, 0, 8});
  ASSERT_TRUE(RunUntil([&] { return zombie->isStartedAction; }, 30)) << "the early start is retried";
  EXPECT_EQ(ZombieLivingState::ZOMBIE_LIVING, zombie->livingState);
  ASSERT_TRUE(zombie->explorer);
  ASSERT_TRUE(RunUntil([&] { return battle->playerHits.size() >= 2; }));
  // More than two blows may have landed by the time the wait ends, so only the first two are
  // compared.
  EXPECT_EQ((std::vector<int32_t>{8, 8}), std::vector<int32_t>(battle->playerHits.begin(), battle->playerHits.begin() + 2));
  EXPECT_LT(hm::Vector3::Distance(zombie->transform()->position(), {0, 0, -6}), 1.6f);
}

TEST_F(ZombieYardTest, AFenceHoldsTheWalkerUntilItFalls) {
  YardWalker* zombie = Spawn({0, 0, 8});
  // Waits until the walker is under way but still far from the target at z = -6, so that no blow
  // can have reached the player yet.
  ASSERT_TRUE(RunUntil([&] { return zombie->isStartedAction && zombie->transform()->position().z < 5.0f; }));
  auto* fence = harness.Create("Fence")->AddComponent<ObstacleBase>();
  // At 8 a blow, 20 health lasts for three blows if each counts in full: 12, 4, then down.
  fence->health = 20;
  zombie->AttackObstacle(*fence);
  // Read right after the walker is told of the fence, to show below that it stood still while
  // striking.
  const float heldAt = zombie->transform()->position().z;
  ASSERT_TRUE(RunUntil([&] { return fence->State == ObstacleState::Down; }));
  EXPECT_TRUE(battle->playerHits.empty()) << "the blows went to the fence";
  EXPECT_NEAR(heldAt, zombie->transform()->position().z, 0.05f);
  EXPECT_TRUE(zombie->stopbyobstacle);
  ASSERT_TRUE(RunUntil([&] { return !battle->playerHits.empty(); })) << "it walks on once the fence is down";
}

TEST_F(ZombieYardTest, AWalkerJumpsDownAtItsWayPoint) {
  auto* point = harness.Create("Ledge")->AddComponent<ZombieWayPoint>();
  // StepUp is the action whose jump type is 3; the walker has to reach this point, four units on,
  // before the jump begins.
  point->ActionType = WayPointAction::StepUp;
  point->transform()->SetPosition({0, 0, 4});
  point->transform()->SetRotation(hm::Quaternion::Euler(0, 180, 0));
  YardWalker* zombie = Spawn({0, 0, 8}, AppearanceType::Jump_Window_2);
  zombie->SetWayPoint(point->transform());
  ASSERT_TRUE(RunUntil([&] { return zombie->isStartedAction; }, 30));
  EXPECT_TRUE(zombie->stateManager()->IsLock(AnimLock::Appear));
  // The instant manager never plays the appearance by itself, so the test does. Going from it back
  // to idle frees the walker from the Appear lock, without which Go would drop every Move.
  zombie->manager()->Enter("Appear.JumpWindow2");
  zombie->manager()->Enter("Normal.Idle");
  ASSERT_TRUE(RunUntil([&] { return zombie->stateManager() &&
                                    zombie->stateManager()->currentState == ZombieState::StepUpFenceAndJump; }));
  // This lock keeps the walker from moving or attacking during the jump, until the test plays the
  // states that end it.
  EXPECT_TRUE(zombie->stateManager()->IsLock(AnimLock::Disappear));
  // The tables play the jump and come back to idle.
  zombie->manager()->Enter("Move.StepUp");
  zombie->manager()->Enter("Normal.Idle");
  // The way point is dropped on landing, so the walker heads for the player next and does not jump
  // again.
  EXPECT_FALSE(zombie->GetCurWayPoint());
  EXPECT_EQ(ZombieState::JumpEnd, zombie->stateManager()->currentState);
  harness.Step(2);
  EXPECT_TRUE(zombie->justjumped);
  ASSERT_TRUE(RunUntil([&] { return !battle->playerHits.empty(); }));
}

// A walker crossing a height zone on its way rises onto it through its agent (which sets the
// explorer's height every step) and is down again once past it, its way kept.
TEST_F(ZombieYardTest, AWalkerCrossingAHeightZoneRisesAndComesDown) {
  hm::SceneObject* dock = harness.Create("Dock");
  // With a size of 3 by 2 by 4 the zone spans z = -1 to 3, right across the way from z = 8 to z =
  // -6.
  dock->transform()->SetPosition({0, 1, 1});
  auto* zone = dock->AddComponent<hm::BoxCollider>();
  zone->SetSize({3, 2, 4});
  zone->SetIsTrigger(true);
  // Kinematic, so gravity does not pull the dock away from its place.
  dock->AddComponent<hm::Rigidbody>()->SetIsKinematic(true);
  dock->AddComponent<MapHieghtController>()->heightPlus = 0.5f;
  YardWalker* zombie = Spawn({0, 0, 8});
  auto* body = zombie->sceneObject()->AddComponent<hm::CapsuleCollider>();
  // Centre 0.9 and height 1.8 make the capsule reach from the walker's feet to 1.8 above them.
  body->SetCenter({0, 0.9f, 0});
  body->SetHeight(1.8f);
  zombie->sceneObject()->AddComponent<ZombieHieghtController>();
  float highest = 0.0f;
  ASSERT_TRUE(RunUntil([&] {
    // Sampled on every look, because the walker is down again by the time the wait ends.
    highest = std::max(highest, zombie->transform()->position().y);
    return !battle->playerHits.empty();
  })) << "it walks on past the zone";
  EXPECT_NEAR(0.5f, highest, 0.02f);
  EXPECT_NEAR(0.0f, zombie->transform()->position().y, 0.02f);
}

// The profile's answer to the explode mod (4): it fires, with a 30 % share of the neighbours' health
// in 3 m, or not at all.
class ExplodeModProfile : public ProfileView {
 public:
  bool fires = true;
  // Mutable because ModFires is const but still has to record its questions.
  mutable std::vector<bool> asked;  // the world-ops test of each question
  // The figures are filled in even when the mod does not fire, so a caller has to go by the return
  // value and not by whether stats is empty. Other mods get false and an empty list, and they are
  // not recorded.
  bool ModFires(int32_t modType, bool checkWorldOps, std::vector<float>& stats) const override {
    stats.clear();
    if (modType != 4) return false;
    asked.push_back(checkWorldOps);
    stats = {100.0f, 30.0f, 3.0f};
    return fires;
  }
};

// A walker killed while the explode mod is on bursts as it falls: the blast takes its share of a
// neighbour's health and the corpse goes at once. Without the mod it lies where it fell.
TEST_F(ZombieYardTest, AWalkerDyingUnderTheExplodeModBurstsOnItsNeighbours) {
  // Each pass builds its own pool and walkers, so the second starts with full health.
  for (const bool fires : {true, false}) {
    SCOPED_TRACE(fires ? "the mod fires" : "it does not");
    ExplodeModProfile profile;
    profile.fires = fires;
    ProfileView::SetCurrent(&profile);
    auto* pool = harness.Create("Pool")->AddComponent<ZombiePoolManager>();
    system->zombilePool = pool;
    YardWalker* dying = Spawn({0, 0, 8});
    YardWalker* neighbour = Spawn({1, 0, 8});
    ASSERT_TRUE(RunUntil([&] { return dying->isStartedAction && neighbour->isStartedAction; }, 30));
    // Listed by hand, since Spawn creates the walkers outside the pool.
    pool->zombiesSpawned = {hm::Ref<ZombieBase>(dying), hm::Ref<ZombieBase>(neighbour)};
    ASSERT_LT(hm::Vector3::Distance(dying->transform()->position(), neighbour->transform()->position()), 3.0f);
    const int32_t full = neighbour->curTotalHP();
    dying->Dead(ZombiePart::BodyBelow, AnimSkill::None, AnimStrength::Normal);
    // The instant manager has no rule for dying, so the test enters the death state itself; the
    // steps after it give the burst time to happen.
    dying->manager()->Enter("Dead.BodyBelow");
    harness.Step(2);
    EXPECT_EQ(profile.asked, std::vector<bool>{true}) << "asked once, in world-ops battles only";
    // 30 % of the table's 100 is 30, so the neighbour is left with 70.
    EXPECT_EQ(neighbour->curTotalHP(), fires ? full - 30 : full);
    EXPECT_EQ(dying->isDespawned, fires) << "the burst body goes at once";
    // The profile is a local of this pass, so the pointer to it is withdrawn before it goes out of
    // scope.
    ProfileView::SetCurrent(nullptr);
    harness.world().Destroy(pool->sceneObject());
    harness.world().Destroy(dying->sceneObject());
    harness.world().Destroy(neighbour->sceneObject());
    harness.Step();
  }
}

// While a tutorial step holds the battle in slow motion, a walker that came in after the pause (so
// not slowed itself) changes nothing of what it does: it neither sets off nor strikes until the
// step lets the battle go on.
TEST_F(ZombieYardTest, TheTutorialsSlowMotionHoldsEveryWalkersNextMove) {
  // Paused before the walker exists, which is why its own beingSlow stays false below.
  TutorialNode::PauseAllZombie();
  YardWalker* zombie = Spawn({0, 0, 8});
  ASSERT_TRUE(RunUntil([&] { return zombie->isStartedAction; }, 30));
  EXPECT_FALSE(zombie->beingSlow);
  // This wait is meant to fail, so it always runs its 600 frames to the end.
  EXPECT_FALSE(RunUntil([&] { return !battle->playerHits.empty(); }, 600)) << "no blow in the slow motion";
  EXPECT_NEAR(zombie->transform()->position().z, 8.0f, 0.05f) << "it stays where it came in";
  TutorialNode::ResumeAllZombie();
  EXPECT_TRUE(RunUntil([&] { return !battle->playerHits.empty(); }));
}

TEST_F(ZombieYardTest, TheStuckTestNeedsHalfASecondOnTheMarker) {
  YardWalker* zombie = Spawn({0, 0, 8});
  ASSERT_TRUE(RunUntil([&] { return zombie->isStartedAction; }, 30));
  // Sets up the stuck case by hand: agent on and explorer exactly on the walker. No frame is run
  // from here on, so only the calls below move the timer.
  zombie->navAgent->SetEnabled(true);
  zombie->explorer->SetPosition(zombie->transform()->position());
  // An eighth is exact in binary, so four steps make exactly 0.5. The loop thus ends on the limit
  // and not past it, and the fifth call after the start is the first to answer true.
  const float step = 0.125f;
  EXPECT_FALSE(zombie->IsStopable(step)) << "starts timing";
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(zombie->IsStopable(step)) << i;
  EXPECT_TRUE(zombie->IsStopable(step));
  zombie->explorer->SetPosition(zombie->transform()->position() + hm::Vector3{0, 0, 0.5f});
  EXPECT_FALSE(zombie->IsStopable(step)) << "the explorer moved: the timer stops";
  // A stopped timer is marked by a far negative value, unlike the -0.1 left when the agent is off.
  EXPECT_LT(zombie->stopDelay, -100.0f);
  zombie->navAgent->SetEnabled(false);
  EXPECT_FALSE(zombie->IsStopable(step));
  EXPECT_EQ(-0.1f, zombie->stopDelay);
}

TEST(ZombiePlacementTest, HandsEachTargetOutOncePerRound) {
  hm::Harness harness;
  auto* placement = harness.Create("Spawn")->AddComponent<ZombiePlacement>();
  // With no targets the answer is null, so callers have to check it.
  EXPECT_EQ(nullptr, placement->GetTargetShouldBeGo());
  std::vector<hm::Transform*> points;
  for (int i = 0; i < 3; ++i) {
    points.push_back(harness.Create("P" + std::to_string(i))->transform());
    placement->Target.emplace_back(points.back());
  }
  // Three different answers in three calls mean no repeats within a round; the second pass shows
  // that a new round starts without a reset.
  for (int round = 0; round < 2; ++round) {
    std::set<hm::Transform*> seen;
    for (int i = 0; i < 3; ++i) seen.insert(placement->GetTargetShouldBeGo());
    EXPECT_EQ(3u, seen.size()) << "round " << round;
  }
  placement->Target.resize(1);
  // Cleared along with the shrunken list, so that targets handed out earlier do not count in the
  // new round. A single target is then given on every call.
  placement->TargetCheckedList.clear();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(points[0], placement->GetTargetShouldBeGo());
  // The half sizes come from the local scale: x 4 gives 2 and z 6 gives 3, while y plays no part.
  placement->transform()->SetLocalScale({4, 1, 6});
  EXPECT_EQ(2.0f, placement->GetHalfWidth());
  EXPECT_EQ(3.0f, placement->GetHalfLength());
}

// Each action that jumps has its own number; 0 means no jump.
TEST(ZombieWayPointTest, ActionsGiveJumpTypes) {
  EXPECT_EQ(1, ZombieWayPoint::JumpType(WayPointAction::JumNow));
  EXPECT_EQ(2, ZombieWayPoint::JumpType(WayPointAction::StepUpFence));
  EXPECT_EQ(3, ZombieWayPoint::JumpType(WayPointAction::StepUp));
  EXPECT_EQ(0, ZombieWayPoint::JumpType(WayPointAction::None));
}

}  // namespace
}  // namespace VIrizuzu::test

namespace VIrizuzu::test {
namespace {

// Sends the walker to one of the scene's target points.
class SceneBattle : public Battle {
 public:
  // Set by each test before the walker starts, in place of the yard's fixed target.
  hm::Vector3 target;
  TargetPoint TargetPositionZombie() const override { return {target, 1.5f}; }
};

// A scene as shipped, with its navigation; walkers set off in it as a spawn point starts them.
class ShippedScene : public ZombieScene {
 protected:
  explicit ShippedScene(std::string scene) : ZombieScene(HM_SOURCE_CONTENT_DIR), scene_(std::move(scene)) {}
  void SetUp() override {
    ZombieScene::SetUp();
    // The component types are registered before LoadScene, so that the scene's objects can be
    // built with them.
    hm::RegisterRenderModule();
    hm::RegisterPhysicsComponents();
    hm::RegisterNavigationComponents();
    RegisterZombieComponents();
    // Without this mark the scene load would take the system object away with the old scene, and
    // the tests still use it to install their battle.
    harness.world().MarkPersistent(system->sceneObject());
    ASSERT_TRUE(hm::SceneFiles::Install(harness.world()));
    harness.world().LoadScene(scene_);
    // One frame lets the loaded objects start before a test looks at them.
    harness.Step();
  }
  // Takes a walker that already exists, so a test can give its object other components first, and
  // starts it with the heading of its spawn box or lane.
  YardWalker* SetOff(YardWalker* zombie, const hm::Vector3& start, AppearanceType appearance, float heading) {
    zombie->transform()->SetPosition(start);
    zombie->Init(1, 1.0f);
    zombie->originalSpeed = 2.0f;
    zombie->SetAction("0");
    zombie->StartAction(appearance, start, heading);
    return zombie;
  }

 private:
  std::string scene_;
};

// The yard scene as shipped: its spawn boxes and player stand-in.
class ZombieYardSceneTest : public ShippedScene {
 protected:
  ZombieYardSceneTest() : ShippedScene("ZombieYard") {}

  // Looks through the root objects only and returns the first with that name, or null. Children
  // such as Street are found through their parent's transform.
  hm::SceneObject* Root(const std::string& name) {
    for (hm::SceneObject* root : hm::RootObjects(harness.world())) {
      if (root->name() == name) return root;
    }
    return nullptr;
  }
};

TEST_F(ZombieYardSceneTest, AWalkerSpawnsAtTheStreetAndWalksToItsTarget) {
  hm::SceneObject* spawns = Root("Spawns");
  ASSERT_TRUE(spawns && Root("Player") && Root("Fence") && Root("Ledge"));
  auto* street = spawns->transform()->Find("Street")->sceneObject()->GetComponent<ZombiePlacement>();
  ASSERT_TRUE(street);
  ASSERT_EQ(3u, street->Target.size());
  // Any of the three targets may come out, so the battle is given this very one and the distance
  // is measured to it.
  hm::Transform* target = street->GetTargetShouldBeGo();
  ASSERT_TRUE(target);
  ASSERT_TRUE(hm::NavHost::For(harness.world()).mesh(hm::kGroundAgentType)) << "the yard's ground is walkable";

  auto battle = std::make_shared<SceneBattle>();
  battle->player = Root("Player");
  battle->target = target->position();
  system->zombieServices = battle;
  YardWalker* zombie = SetOff(harness.Create("Walker")->AddComponent<YardWalker>(), street->transform()->position(),
                              street->appearanceType, street->zombieRotate);
  // Stops at the first blow, or after 1200 frames without one.
  for (int i = 0; i < 1200 && battle->playerHits.empty(); ++i) harness.Step();
  EXPECT_LT(hm::Vector3::Distance(zombie->transform()->position(), target->position()), 1.6f);
  ASSERT_FALSE(battle->playerHits.empty()) << "it strikes the player stand-in";
  EXPECT_EQ(8, battle->playerHits.front()) << "with the shambler's damage from the zombie table";
}

// The Prison as shipped: a walker of the left lane crosses the ledge's raised floor at its top and is
// down on the ward's floor again past its near end.
class ZombiePrisonTest : public ShippedScene {
 protected:
  ZombiePrisonTest() : ShippedScene("Prison") {}
};

TEST_F(ZombiePrisonTest, ALeftLaneWalkerCrossesTheLedgeRaised) {
  auto battle = std::make_shared<SceneBattle>();
  battle->player = harness.Create("Player");
  battle->target = {-1.5f, 0.0f, 1.5f};
  system->zombieServices = battle;
  hm::SceneObject* object = harness.Create("Walker");
  auto* body = object->AddComponent<hm::CapsuleCollider>();
  body->SetCenter({0, 0.9f, 0});
  body->SetHeight(1.8f);
  object->AddComponent<ZombieHieghtController>();
  YardWalker* zombie = SetOff(object->AddComponent<YardWalker>(), {-4.0f, 0.0f, 17.0f}, AppearanceType::Normal, 180.0f);
  float highest = 0.0f, highestAt = 0.0f;
  for (int i = 0; i < 1200 && battle->playerHits.empty(); ++i) {
    const hm::Vector3 at = zombie->transform()->position();
    // The strict comparison keeps the z of the first frame at the greatest height, so a level top
    // does not move highestAt further along.
    if (at.y > highest) {
      highest = at.y;
      highestAt = at.z;
    }
    harness.Step();
  }
  ASSERT_FALSE(battle->playerHits.empty()) << "it walks on to the player";
  EXPECT_NEAR(0.5f, highest, 0.02f) << "the ledge's top";
  // The walk runs from z = 17 to 1.5, so these bounds show that the rise happened at the ledge and
  // not elsewhere on the way.
  EXPECT_GT(highestAt, 7.5f);
  EXPECT_LT(highestAt, 12.0f);
  EXPECT_LT(zombie->transform()->position().y, 0.15f) << "down on the ward's floor";
}

// A height zone lifts a walker to its height in 0.3 s; leaving it mid-rise drops it back from there.
TEST(ZombieHeightZoneTest, AZoneLiftsAndLeavingPutsDown) {
  hm::Harness harness;
  auto* lifted = harness.Create("Walker")->AddComponent<ZombieHieghtController>();
  lifted->transform()->SetPosition({1, 0, 3});
  lifted->ObjEnter(2.0f);
  // Enough frames to outlast the 0.3 s rise.
  harness.Step(25);
  EXPECT_NEAR(2.0f, lifted->transform()->position().y, 1e-4f);
  EXPECT_FLOAT_EQ(1.0f, lifted->transform()->position().x);
  lifted->ObjStay(2.0f);
  EXPECT_FALSE(lifted->tweener2.IsActive()) << "already at the zone's height";
  lifted->ObjExit();
  // Too few frames to finish the descent, so the walker is still in the air when it enters again.
  harness.Step(10);
  const float midway = lifted->transform()->position().y;
  EXPECT_GT(midway, 0.1f);
  lifted->ObjEnter(2.0f);
  EXPECT_FALSE(lifted->tweener3.IsActive()) << "re-entering stops the descent";
  // Leaving at once, part of the way up, must still end at 0 and not at the midway height where
  // the zone was entered again.
  lifted->ObjExit();
  harness.Step(25);
  EXPECT_NEAR(0.0f, lifted->transform()->position().y, 1e-4f);
}

}  // namespace
}  // namespace VIrizuzu::test
