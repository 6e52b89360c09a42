// The animator-driven bosses on their real content: the troll's mirror of its animator, its
// immunity, its walk, howl and run along the routes, the charge and its weak forearm, the wait
// after the walk back, the stagger on a broken shield; every boss's death timings and its arena
// fought to the win.
#include "ZombieFixtures.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Spline.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/player/CameraAnim.h"
#include "game/config/ConfigZombie.h"
#include "game/world/HRoute.h"
#include "game/zombies/ZombieComponents.h"
#include "game/zombies/ZombieProtection.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/boss/ZombieSailor.h"
#include "game/zombies/boss/ZombieSnake.h"
#include "game/zombies/boss/ZombieTroll.h"
#include "game/zombies/special/OBThrowByZombie.h"
#include "game/zombies/dev/ZombieYardStage.h"
#include "game/zombies/route/RouteMovers.h"
#include "support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

using P = ZombiePart;
using S = ZombieState;

// Stands in for the battle: each call a boss makes is written into a plain counter or list instead
// of being acted out, so a test can check how often it was asked and with what. `player` is a bare
// pointer that a test may set to null to play a battle without a player.
class RoamingBossBattle : public ZombieServices {
 public:
  hm::SceneObject* player = nullptr;
  std::vector<std::pair<int32_t, ZombieModel>> playerHits;
  std::vector<int32_t> cameraClips;
  int bossBars = 0, bossCameras = 0, fires = 0, servants = 0;
  hm::SceneObject* PlayerObject() const override { return player; }
  // Stores the damage with the attacker's own type and falls back on `kind` only when there is no
  // attacker. No health is kept here, so the list is the only trace of a hit.
  void PlayerBeHitBy(int32_t damage, ZombieModel kind, ZombieBase* attacker, hm::SceneObject*) override {
    playerHits.emplace_back(damage, attacker ? attacker->ZOMBIE_TYPE() : kind);
  }
  // The target is fixed at the origin, which is also where route 0 ends.
  TargetPoint TargetPositionZombie() const override { return {{0, 0, 0}, 1.5f}; }
  void ShowBossBar() override { ++bossBars; }
  void CameraBossDead() override { ++bossCameras; }
  void UseFireSpecial(const hm::Vector3&) override { ++fires; }
  void CallServants() override { ++servants; }
  void PlayCameraClip(int32_t clip) override { cameraClips.push_back(clip); }
};

class RoamingBossesScene : public ZombieScene {
 protected:
  RoamingBossesScene() : ZombieScene(HM_SOURCE_CONTENT_DIR) {}
  // The component types are registered before any test loads a template. The battle is handed to
  // the system before any boss starts, because a starting boss calls ShowBossBar on it.
  void SetUp() override {
    ZombieScene::SetUp();
    hm::RegisterRenderModule();
    hm::RegisterAnimationModule();
    hm::RegisterPhysicsComponents();
    RegisterZombieComponents();
    battle = std::make_shared<RoamingBossBattle>();
    battle->player = harness.Create("Player");
    system->zombieServices = battle;
  }

  // A straight route from `from` to `to` under `parent`.
  HRoute* StraightRoute(const hm::Vector3& from, const hm::Vector3& to, hm::Transform* parent) {
    hm::SceneObject* object = harness.Create("Route", parent);
    auto* spline = object->AddComponent<hm::Spline>();
    // Linear interpolation keeps the route a straight line, so the tests can turn a route factor
    // into a position by simple proportion, such as 0.45 of the way from z = 20 to z = 11.
    spline->interpolation = hm::SplineInterpolation::Linear;
    for (const hm::Vector3& p : {from, to}) {
      hm::SceneObject* node = harness.Create("Node", object->transform());
      node->transform()->SetPosition(p);
      spline->AddNode(node->transform());
    }
    auto* route = object->AddComponent<HRoute>();
    route->spline = spline;
    // Comes last, when the spline already holds both nodes and the route holds the spline.
    route->CalculateSegments();
    return route;
  }

  // Two 20 m routes towards the player: route 0 down x = 0, route 1 down x = 10.
  void TrollRoutes() {
    // The order of creation matters: the route made first is route 0 and the second is route 1.
    // Init is called once both are children of the manager.
    auto* manager = harness.Create("TrollRoutes")->AddComponent<TrollRouteManager>();
    StraightRoute({0, 0, 20}, {0, 0, 0}, manager->transform());
    StraightRoute({10, 0, 20}, {10, 0, 0}, manager->transform());
    manager->Init();
  }

  // The boss from its content template, initialised and started as the battle starts it.
  template <class Z>
  // `start`: as the battle starts it; else readied ahead of its wave.
  Z* Boss(const char* path, int32_t hp = 1000, const std::function<void(Z&)>& before = {}, bool start = true) {
    const auto source = hm::Template::Load(path);
    EXPECT_TRUE(source) << path;
    // EXPECT_TRUE records the failure but does not stop the function, so a null return ends it
    // here. That is why the callers assert the result before they use it.
    if (!source) return nullptr;
    auto* boss = source->Instantiate(harness.world())->template GetComponent<Z>();
    EXPECT_TRUE(boss) << path;
    if (!boss) return nullptr;
    // Total and part health all start from the same `hp`, so the tests can compute with round
    // numbers: 1000 by default, and 900 for the snake, which splits it over four heads.
    boss->totalHP = hp;
    boss->SetCurTotalHP(hp);
    boss->curHeadHP = boss->curBodyHP = boss->curLArmHP = boss->curRArmHP = boss->curLLegHP = boss->curRLegHP = hp;
    // These figures are what the expectations are built on. Armour 100 becomes the shield's maxHp
    // and the regeneration 10 its cooldown, damage 20 is one plain hit on the player, and 150 is
    // the right-arm damage that makes the troll's charge fail.
    boss->armor = 100;
    boss->speedRegenArmor = 10;
    boss->damage = 20;
    boss->rightAimBoss = 150;
    // The troll's animator plays at moveSpeed / originalSpeed, and 2 m/s covers a tenth of a 20 m
    // route in a second.
    boss->originalSpeed = 2.0f;
    // Runs ahead of the initialisation steps, so whatever those steps read, such as the config
    // record that decides the green texture, is already in place.
    if (before) before(*boss);
    boss->initZombieState = InitState::INIT_STEP_BASE_1;
    boss->livingState = ZombieLivingState::ZOMBIE_INITIALIZED;
    boss->willStartAction = start;
    // Initialisation is spread over several Update calls. The loop ends as soon as the boss has
    // started. With `start` false it runs all 12 updates, and the check below then proves that the
    // boss still has not started by itself.
    for (int i = 0; i < 12 && !boss->isStartedAction; ++i) boss->Update();
    EXPECT_EQ(boss->isStartedAction, start) << path;
    return boss;
  }

  // Lays the routes before making the boss, because the troll already stands at the start of route
  // 0 once it has started. Each call lays a fresh pair, so a test may call it again in a loop.
  ZombieTroll* Troll() {
    TrollRoutes();
    return Boss<ZombieTroll>("Prefab/Zombie/Z_Troll");
  }

  ZombieSailor* Sailor() { return Boss<ZombieSailor>("Prefab/Zombie/Z_Sailor"); }
  ZombieGiantSnake* Snake(int32_t hp = 900) { return Boss<ZombieGiantSnake>("Prefab/Zombie/Giant_Snake", hp); }
  // Gives the collider of one part of one head, which the tests pass to OnZombiePartHit to report
  // a shot on exactly that head.
  static ZombiePartDetectOnHit* Part(ZombieGiantSnakeHead& head, P part) { return head.colliders.at(part).Get(); }
  static hm::Vector3 At(const JumpPos* point) { return point->transform()->position(); }

  // Puts the troll's animator in `state` and lets the troll follow it.
  static void Enter(ZombieTroll& troll, const char* state) {
    // The troll's state follows its animator, so the test moves the animator and then calls
    // UpdateState to bring the troll along. After that, `sm->Update` advances only the troll's
    // logic. The animator stands still, and a trigger that was set stays readable until the test
    // resets it.
    troll.bossAnim->Play(state);
    troll.UpdateState();
  }

  // Shared with the system, which calls it through the ZombieServices interface, while the tests
  // read the records through this typed pointer.
  std::shared_ptr<RoamingBossBattle> battle;
};

TEST(TrollMirror, LayerZeroNamesSelectItsStates) {
  // The match is on the bare state name: "Troll.Idle" with its prefix and the empty name both give
  // None. Two names, "Attack" and "WailtingAttack", lead to the same state.
  const std::pair<const char*, S> cases[] = {
      {"StateAppear", S::Appear}, {"Idle", S::Idle},         {"Move", S::Move},         {"Howl", S::Howl},
      {"Run", S::Run},            {"Increase", S::Increase}, {"PowHit", S::PowHit},     {"PowFail", S::PowFail},
      {"MoveBack", S::MoveBack},  {"Attack", S::Attack},     {"WailtingAttack", S::Attack},
      {"Behit", S::BeHit},        {"Dead", S::Dead},         {"Troll.Idle", S::None},   {"", S::None},
  };
  for (const auto& [name, state] : cases) EXPECT_EQ(ZombieTroll::StateForName(name), state) << name;
}

TEST_F(RoamingBossesScene, TheTrollStartsOnRouteZeroAsTheKnownBossWithItsShield) {
  ZombieTroll* troll = Troll();
  ASSERT_TRUE(troll && troll->bossAnim);
  EXPECT_EQ(system->boss.Get(), troll);
  EXPECT_EQ(battle->bossBars, 1);
  ASSERT_TRUE(troll->protector);
  // The shield takes its size from `armor` and its cooldown from `speedRegenArmor`, both set in
  // Boss().
  EXPECT_EQ(troll->protector->maxHp, 100.0f);
  EXPECT_FLOAT_EQ(troll->protector->kooldown, 10.0f);
  EXPECT_EQ(troll->currentRoute, 0);
  EXPECT_NEAR(hm::Vector3::Distance(troll->transform()->position(), {0, 0, 20}), 0.0f, 1e-3f);
  EXPECT_TRUE(troll->weak_indicator) << "the model's marker shows the weak point";
  EXPECT_EQ(troll->bossAnim->speed(), 1.0f) << "moveSpeed / originalSpeed";
  // Halving the speed from 2 to 1 must slow the animation in step: 1 / 2 = 0.5.
  troll->SetMoveSpeed(1.0f);
  EXPECT_EQ(troll->bossAnim->speed(), 0.5f);
}

// The battle counts no kill while a boss is on: one readied ahead of its wave is none yet.
TEST_F(RoamingBossesScene, AReadiedBossTakesTheBossRoleOnlyWhenItComesIn) {
  TrollRoutes();
  const std::function<ZombieBase*()> readied[] = {
      [&] { return Boss<ZombieTroll>("Prefab/Zombie/Z_Troll", 1000, {}, false); },
      [&] { return Boss<ZombieSailor>("Prefab/Zombie/Z_Sailor", 1000, {}, false); },
      [&] { return Boss<ZombieGiantSnake>("Prefab/Zombie/Giant_Snake", 900, {}, false); },
  };
  for (const auto& make : readied) {
    // The boss of the previous round is still in the world and still recorded, so the role is
    // cleared before the next one is made. Otherwise the check for an empty role would see the old
    // boss.
    system->boss = nullptr;
    ZombieBase* boss = make();
    ASSERT_TRUE(boss);
    SCOPED_TRACE(boss->sceneObject()->name());
    EXPECT_FALSE(system->boss);
    // Brings the readied boss in by hand, as its wave would. It takes the role during the updates
    // that follow, within the same limit of 12 as in Boss().
    boss->StartAction(AppearanceType::Normal, {0, 0, 10}, 180.0f);
    for (int i = 0; i < 12 && !boss->isStartedAction; ++i) boss->Update();
    ASSERT_TRUE(boss->isStartedAction);
    EXPECT_EQ(system->boss.Get(), boss);
  }
}

TEST_F(RoamingBossesScene, OnlyTheTrollWithItsGreenIdIsGreen) {
  TrollRoutes();
  // Id 18 serves as the counter-example: same template, same texture field, but the material must
  // keep its own texture.
  for (const int32_t id : {18, ZombieTroll::kGreenId}) {
    ZombieTroll* troll = Boss<ZombieTroll>("Prefab/Zombie/Z_Troll", 1000, [id](ZombieTroll& t) {
      auto record = std::make_shared<ZombieRecord>();
      record->zombieId = id;
      t.zombieConfig = record;
    });
    ASSERT_TRUE(troll && troll->greenTexture);
    const auto renderers = troll->sceneObject()->GetComponentsInChildren<hm::SkinnedMeshRenderer>(true);
    // Without this, a model with no renderers would pass the loop below without checking anything.
    ASSERT_FALSE(renderers.empty());
    for (auto* renderer : renderers) {
      const bool green = renderer->material()->mainTexture() == troll->greenTexture;
      EXPECT_EQ(green, id == ZombieTroll::kGreenId) << id;
    }
  }
}

TEST_F(RoamingBossesScene, TheTrollIsImmuneOnlyWhileItWalksHowlsOrRuns) {
  ZombieTroll* troll = Troll();
  ASSERT_TRUE(troll);
  // With the shield gone a hit goes straight to health, so any loss or lack of loss comes from the
  // immunity alone.
  troll->protector.reset();
  const std::pair<const char*, bool> cases[] = {
      {"StateAppear", false}, {"Idle", false},   {"Move", true},     {"Howl", true},     {"Run", true},
      {"Attack", false},      {"Increase", false}, {"PowHit", false}, {"PowFail", false}, {"MoveBack", false},
      {"Behit", false},
  };
  for (const auto& [state, immune] : cases) {
    Enter(*troll, state);
    EXPECT_EQ(troll->machineState(), ZombieTroll::StateForName(state)) << state;
    EXPECT_EQ(troll->isImmune(), immune) << state;
    // Read anew for each state, because the same troll goes through all of them and has already
    // lost 10 for every state that was not immune.
    const int32_t before = troll->curTotalHP();
    troll->BeHit(10, P::BodyUpper, {}, {}, false, false, false, false);
    EXPECT_EQ(troll->curTotalHP(), immune ? before : before - 10) << state;
  }
}

TEST_F(RoamingBossesScene, TheWalkHowlsOnceAtTwoFifthsAndTheRunStopsAtTheAttackPoint) {
  ZombieTroll* troll = Troll();
  ASSERT_TRUE(troll);
  hm::Animator& anim = *troll->bossAnim;
  Enter(*troll, "Move");
  // 2 m/s on 20 m: a twentieth of the route per half second.
  for (int i = 0; i < 7; ++i) troll->sm->Update(0.5f);
  EXPECT_NEAR(troll->routeFactor, 0.35f, 1e-4f);
  EXPECT_FALSE(anim.GetBool("Howl"));
  troll->sm->Update(0.5f);
  EXPECT_TRUE(anim.GetBool("Howl")) << "at 0.4";
  // Nothing consumes the trigger while the animator stands still, so it is cleared by hand. Only
  // then can the next step show that the walk does not set it a second time.
  anim.ResetTrigger("Howl");
  troll->sm->Update(0.5f);
  EXPECT_FALSE(anim.GetBool("Howl")) << "once per walk";
  // The factor is now 0.45, so the troll has 55 per cent of the 20 m left and stands at z = 11.
  EXPECT_NEAR(troll->transform()->position().z, 20.0f * (1.0f - 0.45f), 1e-2f);
  Enter(*troll, "Howl");
  // Entering the state is enough to call the servants and play the camera clip. No update has run
  // in between.
  EXPECT_EQ(battle->servants, 1);
  EXPECT_EQ(battle->cameraClips, std::vector<int32_t>{CameraAnim::TrollHowl});
  Enter(*troll, "Run");
  anim.ResetTrigger("Idle");  // left by the appearance
  // Running covers 6 m/s × 0.5 s = 3 m, which is 0.15 of the route, so the factor goes from 0.45
  // to 0.60.
  troll->sm->Update(0.5f);
  EXPECT_NEAR(troll->routeFactor, 0.6f, 1e-4f) << "three times the walk";
  // At 0.75 the troll is still short of the attack point. The next step takes it to 0.90, past
  // kAttackAt, and only then is Idle set.
  troll->sm->Update(0.5f);
  EXPECT_FALSE(anim.GetBool("Idle"));
  troll->sm->Update(0.5f);
  EXPECT_GE(troll->routeFactor, ZombieTroll::kAttackAt);
  EXPECT_TRUE(anim.GetBool("Idle"));
  // Idle at the attack point strikes; before it, it walks.
  Enter(*troll, "Idle");
  // A tiny step is enough, since Idle decides by the route factor that the run left behind.
  troll->sm->Update(0.02f);
  EXPECT_TRUE(anim.GetBool("Attack"));
  EXPECT_FALSE(anim.GetBool("Move"));
  // A fresh walk howls again.
  Enter(*troll, "Move");
  // Set past the howl mark directly. The howl can fire again because entering Move anew has
  // rearmed it.
  troll->routeFactor = 0.5f;
  troll->sm->Update(0.02f);
  EXPECT_TRUE(anim.GetBool("Howl"));
}

TEST_F(RoamingBossesScene, TheChargeFailsOnTheRightArmAndThePowerHitWinsATie) {
  // One charge: the lengths of its updates, the update before which the arm is hit, and the
  // animator trigger that must result.
  struct Case {
    std::vector<float> steps;
    int hitBeforeStep;  // -1: no hit
    const char* expected;
  };
  const Case cases[] = {
      {{3.9f}, 0, "PowFail"},       // right-arm damage reaches the mark at 3.9 s
      {{3.5f, 0.5f}, 1, "PowHit"},  // in the frame that reaches 4 s: the power hit wins
      {{4.0f}, -1, "PowHit"},
  };
  for (const Case& c : cases) {
    ZombieTroll* troll = Troll();
    ASSERT_TRUE(troll);
    hm::Animator& anim = *troll->bossAnim;
    Enter(*troll, "Increase");
    // Only the forearm is a weak point during the charge. Damage to the upper arm counts towards
    // the failure as well, but it is not multiplied.
    EXPECT_TRUE(troll->weakpoints->HasWeak(P::RightArmBelow));
    EXPECT_FALSE(troll->weakpoints->HasWeak(P::RightArmUpper));
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      // Reports the damage through the event itself, so neither the shield nor the weak-point
      // multiplier changes it. The 150 equals `rightAimBoss`, so a single hit reaches the mark.
      if (static_cast<int>(i) == c.hitBeforeStep) troll->OnHpDecreased.Invoke(P::RightArmUpper, 150);
      troll->sm->Update(c.steps[i]);
    }
    EXPECT_TRUE(anim.GetBool(c.expected)) << c.expected;
    // Both triggers set at once would leave the choice to the animator, so the troll must set
    // exactly one.
    EXPECT_FALSE(anim.GetBool(std::string(c.expected) == "PowHit" ? "PowFail" : "PowHit")) << "one outcome";
    // Follows the animator into the outcome, because it is leaving Increase that takes the weak
    // point away again.
    Enter(*troll, c.expected);
    EXPECT_FALSE(troll->weakpoints->HasWeak(P::RightArmBelow)) << "normal again after the charge";
  }
}

TEST_F(RoamingBossesScene, OnlyWhatReachesTheRightArmCountsAndTheForearmIsMultiplied) {
  ZombieTroll* troll = Troll();
  ASSERT_TRUE(troll);
  // Fixes the multiplier so the sums are known: 10 on the forearm counts as 50, and a further 10
  // on the upper arm counts as 10, making 60.
  troll->WeakPointMultiplier = 5.0f;
  Enter(*troll, "Increase");
  troll->BeHit(10, P::RightArmBelow, {}, {}, false, false, false, false);
  EXPECT_FLOAT_EQ(troll->damageAimTake, 0.0f) << "the shield took it";
  troll->protector.reset();
  troll->BeHit(10, P::RightArmBelow, {}, {}, false, false, false, false);
  EXPECT_FLOAT_EQ(troll->damageAimTake, 50.0f);
  troll->BeHit(10, P::RightArmUpper, {}, {}, false, false, false, false);
  EXPECT_FLOAT_EQ(troll->damageAimTake, 60.0f);
  // Hits on the left arm and the body take health but must leave the arm's count at 60.
  troll->BeHit(10, P::LeftArmBelow, {}, {}, false, false, false, false);
  troll->BeHit(10, P::BodyUpper, {}, {}, false, false, false, false);
  EXPECT_FLOAT_EQ(troll->damageAimTake, 60.0f);
  Enter(*troll, "PowHit");
  troll->BeHit(10, P::RightArmBelow, {}, {}, false, false, false, false);
  EXPECT_FLOAT_EQ(troll->damageAimTake, 60.0f) << "counted only while charging";
  // The power hit strikes for double damage; without a player nothing happens.
  troll->PowHitDone();
  ASSERT_EQ(battle->playerHits.size(), 1u);
  // Twice the boss's damage of 20.
  EXPECT_EQ(battle->playerHits[0].first, 40);
  // From here PlayerObject() returns null, and the strike must add nothing to the list.
  battle->player = nullptr;
  troll->PowHitDone();
  EXPECT_EQ(battle->playerHits.size(), 1u);
}

TEST_F(RoamingBossesScene, AfterTheWalkBackItWaitsForTheWayToTheOtherRoute) {
  // The expected waits fit a third of a second per metre with a ceiling of 2 s: 1.5 m gives 0.5 s,
  // while 9 m would give 3 s and is cut to 2.
  const std::pair<float, float> cases[] = {{9.0f, 2.0f}, {1.5f, 0.5f}, {0.0f, 0.0f}};  // metres, seconds
  for (const auto& [distance, wait] : cases) {
    ZombieTroll* troll = Troll();
    ASSERT_TRUE(troll);
    troll->SetMoveSpeed(1.0f);
    Enter(*troll, "MoveBack");
    // The troll is still at the very start of its route, so the walk back ends in the first update
    // and asks for Idle.
    troll->sm->Update(0.1f);
    EXPECT_EQ(troll->routeFactor, 0.0f);
    EXPECT_TRUE(troll->bossAnim->GetBool("Idle"));
    // Puts the troll `distance` metres behind (10, 0, 20), the start of route 1. This has to
    // happen before Idle is entered, because that is the moment the route changes and the wait is
    // worked out from the distance.
    troll->transform()->SetPosition({10, 0, 20 + distance});
    Enter(*troll, "Idle");
    EXPECT_EQ(troll->currentRoute, 1);
    EXPECT_NEAR(troll->moveDelay, wait, 1e-4f) << distance;
    // It stands while it waits, then walks the new route.
    Enter(*troll, "Move");
    // Half of the wait must pass without any movement. For the case without a wait this is an
    // update of zero seconds.
    troll->sm->Update(wait * 0.5f);
    EXPECT_NEAR(troll->transform()->position().z, 20 + distance, 1e-4f);
    // Uses up the other half and a little more, so that the next update is certain to be a walking
    // one.
    troll->sm->Update(wait * 0.5f + 0.01f);
    troll->sm->Update(0.5f);
    EXPECT_NEAR(troll->transform()->position().x, 10.0f, 1e-3f) << "on route 1";
  }
}

TEST_F(RoamingBossesScene, ABrokenShieldStaggersTheTrollBack) {
  ZombieTroll* troll = Troll();
  ASSERT_TRUE(troll);
  // Attack is one of the states without immunity, so the blow reaches the shield.
  Enter(*troll, "Attack");
  // More than the 100 points the shield holds, so one hit breaks it.
  troll->BeHit(150, P::BodyUpper, {}, {}, false, false, false, false);
  EXPECT_TRUE(troll->protector->IsBroken());
  EXPECT_TRUE(troll->bossAnim->GetBool("Behit"));
  troll->routeFactor = 0.5f;
  Enter(*troll, "Behit");
  // One second at twice 2 m/s is 4 m, a fifth of the route, so the factor falls from 0.5 to 0.3.
  troll->sm->Update(1.0f);
  EXPECT_NEAR(troll->routeFactor, 0.3f, 1e-4f) << "twice its speed towards the start";
}

TEST_F(RoamingBossesScene, WithoutARouteTheTrollFightsWhereItStands) {
  // Starts listening before the troll exists, so that a warning given during its start would be
  // counted too.
  hm::test::LogCapture log;
  // Made with Boss() directly, because Troll() would lay the routes.
  ZombieTroll* troll = Boss<ZombieTroll>("Prefab/Zombie/Z_Troll");
  ASSERT_TRUE(troll);
  troll->transform()->SetPosition({3, 0, 3});
  Enter(*troll, "Move");
  // Two updates, so that a warning repeated on each of them would show up as a count of 2.
  troll->sm->Update(0.1f);
  troll->sm->Update(0.1f);
  EXPECT_EQ(troll->transform()->position(), (hm::Vector3{3, 0, 3}));
  // The walk cannot advance without a route, yet it must still lead on to the howl, or the troll
  // would stay in Move.
  EXPECT_TRUE(troll->bossAnim->GetBool("Howl"));
  int warnings = 0;
  for (const auto& line : log.Lines()) warnings += line.text.find("no troll route") != std::string::npos ? 1 : 0;
  EXPECT_EQ(warnings, 1) << "logged once";
}

// ---- the sailor ----

TEST_F(RoamingBossesScene, TheSailorStartsOnItsFirstJumpPointImmuneWhileItAppears) {
  ZombieSailor* sailor = Sailor();
  ASSERT_TRUE(sailor && sailor->animator);
  EXPECT_EQ(system->boss.Get(), sailor);
  // The sailor counts as a boss through its model type, so code that asks only IsBoss() would miss
  // it.
  EXPECT_FALSE(sailor->IsBoss()) << "not by class";
  EXPECT_TRUE(ZombieBase::IsBossModel(sailor->ZOMBIE_TYPE()));
  EXPECT_EQ(battle->bossBars, 1);
  ASSERT_EQ(sailor->jumppos.size(), 4u);
  EXPECT_EQ(sailor->curpos.Get(), sailor->jumppos.front().Get());
  EXPECT_EQ(sailor->animator->GetInteger("State"), 7);
  EXPECT_EQ(sailor->nextAction, S::PickUpItem);
  ASSERT_TRUE(sailor->obThrow && sailor->obAnchor);
  EXPECT_EQ(sailor->obThrow->type, OBThrowByZombie::ObjectThrowType::Container);
  EXPECT_EQ(sailor->obAnchor->type, OBThrowByZombie::ObjectThrowType::Anchor);
  const std::pair<S, bool> cases[] = {{S::Appear, true}, {S::Jump, true}, {S::Idle, false},
                                      {S::Attack, false}, {S::BeHit, false}, {S::Howl, false}};
  for (const auto& [state, immune] : cases) {
    // Unlike the troll, the sailor is led by its own state machine, which sets the animator's
    // parameters, so the test switches the state directly.
    sailor->sm->SwitchState(static_cast<int32_t>(state));
    EXPECT_EQ(sailor->isImmune(), immune) << static_cast<int>(state);
  }
}

TEST_F(RoamingBossesScene, TheSailorsLeapEasesOutAndLandsOnItsTarget) {
  ZombieSailor* sailor = Sailor();
  ASSERT_TRUE(sailor);
  JumpPos* from = sailor->jumppos[0].Get();
  JumpPos* to = sailor->jumppos[1].Get();
  sailor->curpos = from;
  sailor->nextpos = to;
  // The leap reads where it starts, where it goes and what kind it is when it begins, so all three
  // are set before the trigger.
  sailor->jumpType = SailorJumpType::JumpToPlayer;
  sailor->Trigger(S::Jump);
  sailor->sm->Update(0.2f);
  EXPECT_EQ(sailor->jumpStep, 0);
  EXPECT_NEAR(hm::Vector3::Distance(sailor->transform()->position(), At(from)), 0.0f, 1e-4f) << "crouching";
  sailor->sm->Update(0.3f);  // 0.5 s: easeOutQuad(1/3) = 5/9 of the way
  // A third of the flight is over, and easing out gives 1 - (1 - 1/3)² = 5/9.
  const hm::Vector3 expected = At(from) + (At(to) - At(from)) * (5.0f / 9.0f);
  EXPECT_NEAR(hm::Vector3::Distance(sailor->transform()->position(), expected), 0.0f, 1e-3f);
  // Brings the total to 1.1 s, which is past the landing. The other tests use the same 1.1 s to
  // finish a leap in one update.
  sailor->sm->Update(0.6f);
  EXPECT_EQ(sailor->jumpStep, 2);
  EXPECT_EQ(sailor->curpos.Get(), to);
  EXPECT_NEAR(hm::Vector3::Distance(sailor->transform()->position(), At(to)), 0.0f, 1e-4f);
  EXPECT_EQ(battle->cameraClips, std::vector<int32_t>{CameraAnim::ButcherRun}) << "once at the landing";
  sailor->sm->Update(0.1f);
  EXPECT_EQ(battle->cameraClips.size(), 1u);
}

TEST_F(RoamingBossesScene, TheSailorsCycleThrowsItsContainerHowlsAndLeapsBack) {
  // A fixed seed makes the sailor's random choices repeatable. The checks still accept either of
  // the two middle points.
  hm::Random::Engine().InitState(7);
  ZombieSailor* sailor = Sailor();
  ASSERT_TRUE(sailor);
  hm::Animator& anim = *sailor->animator;
  sailor->EndAnimCallback();  // the appearance ends: the pick-up
  EXPECT_EQ(sailor->machineState(), S::PickUpItem);
  EXPECT_TRUE(anim.GetBool("HaveContainer"));
  // The animator is not advanced here, so the test makes the calls that the clips would make at
  // their key moments.
  sailor->OnPickContainerDone();
  EXPECT_TRUE(sailor->container->activeSelf());
  sailor->EndAnimCallback();  // a leap one point on with it
  EXPECT_EQ(sailor->machineState(), S::Jump);
  JumpPos* start = sailor->jumppos[0].Get();
  EXPECT_TRUE(sailor->nextpos.Get() == sailor->jumppos[1].Get() || sailor->nextpos.Get() == sailor->jumppos[2].Get());
  sailor->sm->Update(1.1f);
  sailor->EndAnimCallback();
  EXPECT_EQ(sailor->machineState(), S::Throw);
  sailor->OnThrowContainer();
  // The container can hurt only after it has left the hand.
  EXPECT_TRUE(sailor->obThrow->cankill) << "thrown";
  sailor->EndAnimCallback();
  EXPECT_EQ(sailor->machineState(), S::Howl);
  EXPECT_FALSE(anim.GetBool("HaveContainer"));
  sailor->EndAnimCallback();  // back towards the start, which has no way back: the next pick-up
  EXPECT_EQ(sailor->machineState(), S::Jump);
  EXPECT_EQ(sailor->nextpos.Get(), start);
  sailor->sm->Update(1.1f);
  sailor->EndAnimCallback();
  EXPECT_EQ(sailor->machineState(), S::PickUpItem);
}

TEST_F(RoamingBossesScene, AContainerLostInTheLeapMakesTheSailorHowlInstead) {
  ZombieSailor* sailor = Sailor();
  ASSERT_TRUE(sailor);
  sailor->PickContainer();
  sailor->EndAnimCallback();
  ASSERT_EQ(sailor->machineState(), S::Jump);
  EXPECT_EQ(sailor->nextAction, S::Throw);
  // Marks the container as destroyed while the sailor is in the air with it.
  sailor->obThrow->isDead = true;
  // The leap checks its load during the update. It must change the next action before landing,
  // because there would be nothing left to throw.
  sailor->sm->Update(0.1f);
  EXPECT_EQ(sailor->nextAction, S::Howl);
  EXPECT_FALSE(sailor->animator->GetBool("HaveContainer"));
}

TEST_F(RoamingBossesScene, BelowHalfItsHealthTheSailorRagesForGood) {
  ZombieSailor* sailor = Sailor();
  ASSERT_TRUE(sailor);
  sailor->protector.reset();
  // Leaves the appearance first, since the sailor is immune during it and the hit would take
  // nothing.
  sailor->sm->SwitchState(static_cast<int32_t>(S::Idle));
  // Takes 500 of 1000. The limit is strict, so exactly half does not start the rage, and the
  // further 10, leaving 490, does.
  sailor->BeHit(500, P::BodyUpper, {}, {}, false, false, false, false);
  EXPECT_FALSE(sailor->rageMode) << "at half";
  sailor->BeHit(10, P::BodyUpper, {}, {}, false, false, false, false);
  EXPECT_TRUE(sailor->rageMode) << "at 49 per cent";
  sailor->nextAction = S::Howl;
  // Idle does not wait here: entering it carries out `nextAction` at once, so the sailor is
  // already howling when the call returns.
  sailor->Trigger(S::Idle);
  EXPECT_EQ(sailor->machineState(), S::Howl);
  EXPECT_EQ(sailor->jumpType, SailorJumpType::JumpToPlayer) << "the next leap goes towards the player";
}

TEST_F(RoamingBossesScene, OnALastPointTheRagingSailorStrikesThreeBlowsThenLeapsBack) {
  ZombieSailor* sailor = Sailor();
  ASSERT_TRUE(sailor);
  sailor->rageMode = true;
  // Puts the sailor on its last point without leaping there. Only on such a point does the rage
  // turn into the series of blows.
  sailor->curpos = sailor->jumppos[3];
  ASSERT_TRUE(sailor->OnLastPoint());
  sailor->nextAction = S::Attack;
  // What one blow must look like: its AttackType in the animator, the parts it leaves weak and
  // their damage multiplier.
  struct Blow {
    int32_t type;
    std::vector<P> weak;
    float multiplier;
  };
  const Blow blows[] = {{3, {P::LeftArmUpper, P::LeftArmBelow}, 20.0f},
                        {4, {P::RightArmUpper, P::RightArmBelow}, 20.0f},
                        {5, {P::BodyBelow}, 10.0f}};
  for (const Blow& blow : blows) {
    // Breaks the shield before each blow. Otherwise a shield that was never restored would pass
    // the check below as well.
    sailor->protector->Take(1000.0f, P::BodyUpper);
    ASSERT_TRUE(sailor->protector->IsBroken());
    sailor->Trigger(S::Idle);
    EXPECT_EQ(sailor->machineState(), S::Attack) << blow.type;
    EXPECT_EQ(sailor->animator->GetInteger("AttackType"), blow.type);
    EXPECT_EQ(sailor->weakpoints->weakPoints, blow.weak) << blow.type;
    EXPECT_EQ(sailor->weakpoints->weakPointMulti, blow.multiplier) << blow.type;
    EXPECT_TRUE(sailor->protector->IsProtected()) << "the shield comes back with each blow";
    // Stands for the moment the blow lands. Each call records one hit on the player, which gives
    // the three counted after the loop.
    sailor->AttackDone();
  }
  EXPECT_EQ(battle->playerHits.size(), 3u);
  sailor->Trigger(S::Idle);
  EXPECT_EQ(sailor->machineState(), S::Jump) << "the fourth order leaps back";
  EXPECT_TRUE(sailor->weakpoints->weakPoints.empty());
  // The count returns to zero, so the next visit to a last point gets its full three blows.
  EXPECT_EQ(sailor->rageAttackCount, 0);
  EXPECT_TRUE(sailor->nextpos.Get() == sailor->jumppos[1].Get() || sailor->nextpos.Get() == sailor->jumppos[2].Get());
}

TEST_F(RoamingBossesScene, ABrokenShieldFellsTheSailorLongerAwayFromThePlayer) {
  const std::pair<int, float> cases[] = {{0, 3.0f}, {3, 0.5f}};  // jump point, seconds down
  for (const auto& [point, down] : cases) {
    ZombieSailor* sailor = Sailor();
    ASSERT_TRUE(sailor);
    sailor->curpos = sailor->jumppos[static_cast<std::size_t>(point)];
    sailor->sm->SwitchState(static_cast<int32_t>(S::Idle));
    sailor->animator->SetBool("HaveContainer", true);
    // Goes to the shield directly, so the fall comes from the break alone and not from lost
    // health.
    sailor->protector->Take(1000.0f, P::BodyUpper);
    EXPECT_EQ(sailor->machineState(), S::BeHit) << point;
    EXPECT_FALSE(sailor->animator->GetBool("HaveContainer")) << "it drops what it holds";
    EXPECT_TRUE(sailor->obThrow->isDead);
    EXPECT_EQ(sailor->nextAction, S::Attack) << "the anchor next";
    // Checks just before and just after the expected moment: for a fall of 3 s, at 2.95 s and then
    // at 3.05 s.
    sailor->sm->Update(down - 0.05f);
    EXPECT_FALSE(sailor->animator->GetBool("FallReturn")) << point;
    sailor->sm->Update(0.1f);
    EXPECT_TRUE(sailor->animator->GetBool("FallReturn")) << point;
  }
}

TEST_F(RoamingBossesScene, AnAnchorShotDownCallsTheSailorBack) {
  for (const bool rage : {false, true}) {
    ZombieSailor* sailor = Sailor();
    ASSERT_TRUE(sailor);
    sailor->rageMode = rage;
    sailor->nextAction = S::Attack;
    sailor->Trigger(S::Idle);
    ASSERT_EQ(sailor->machineState(), S::Attack);
    const int32_t type = sailor->animator->GetInteger("AttackType");
    // The throw has two variants, and the test accepts either.
    EXPECT_TRUE(type == 1 || type == 2) << type;
    sailor->OnThrowAnchor();
    OBThrowByZombie& anchor = *sailor->obAnchor;
    EXPECT_TRUE(anchor.isActive);
    // Shoots the anchor down with far more damage than it should need. Its end calls back into the
    // sailor at once, so the new state can be read on the next line.
    anchor.Behit({}, 1000, false);
    if (rage) {
      EXPECT_EQ(sailor->machineState(), S::Attack) << "another throw at once";
      EXPECT_TRUE(sailor->animator->GetBool("ResetAttack"));
      EXPECT_TRUE(anchor.isActive) << "armed again";
    } else {
      EXPECT_TRUE(anchor.isDead);
      EXPECT_EQ(sailor->machineState(), S::Howl) << "back to Idle, which howls";
      // The clip can still report the anchor's arrival after it was destroyed. The sailor has to
      // ignore that call.
      sailor->OnAnchorReachPlayer();
      EXPECT_TRUE(battle->playerHits.empty()) << "a shot-down anchor hurts nobody";
    }
  }
  // An anchor that flies home strikes.
  battle->playerHits.clear();
  ZombieSailor* sailor = Sailor();
  ASSERT_TRUE(sailor);
  sailor->nextAction = S::Attack;
  sailor->Trigger(S::Idle);
  sailor->OnThrowAnchor();
  sailor->OnAnchorReachPlayer();
  ASSERT_EQ(battle->playerHits.size(), 1u);
  // A plain hit, the boss's damage of 20 without a factor.
  EXPECT_EQ(battle->playerHits[0].first, 20);
}

TEST_F(RoamingBossesScene, EveryBossTemplateHasAnAnimatorReachingItsDeath) {
  // Each boss is killed through the parameter its own controller uses: a "Dead" trigger for the
  // troll and the snake, an integer "State" for the sailor.
  const std::pair<const char*, std::function<void(hm::Animator&)>> cases[] = {
      {"Prefab/Zombie/Z_Troll", [](hm::Animator& a) { a.SetTrigger("Dead"); }},
      {"Prefab/Zombie/Z_Sailor", [](hm::Animator& a) { a.SetInteger("State", 5); }},
      {"Prefab/Zombie/Giant_Snake", [](hm::Animator& a) { a.SetTrigger("Dead"); }},
  };
  for (const auto& [path, kill] : cases) {
    const auto source = hm::Template::Load(path);
    ASSERT_TRUE(source) << path;
    hm::SceneObject* boss = source->Instantiate(harness.world());
    auto* animator = boss->GetComponentInChildren<hm::Animator>(true);
    ASSERT_TRUE(animator && animator->controller()) << path;
    kill(*animator);
    // Half a second in small steps gives the controller time to take the transition into the death
    // state.
    for (int i = 0; i < 5; ++i) animator->Advance(0.1f);
    // The snake has more than one death state, so its name goes through the heads' mirror. The
    // other two must be in a state called exactly "Dead".
    const ZombieState dead = boss->GetComponent<ZombieGiantSnake>()
                                 ? ZombieGiantSnakeHead::StateForName(animator->GetCurrentStateName(0))
                                 : (animator->GetCurrentStateName(0) == "Dead" ? S::Dead : S::None);
    EXPECT_EQ(dead, S::Dead) << path << ": " << animator->GetCurrentStateName(0);
  }
}

// ---- the giant snake ----

TEST(SnakeHeadMirror, LayerZeroNamesSelectTheHeadsStates) {
  // The two idle and the two death variants fall together into one state each, while "Bite" and
  // "Hidden" are deliberately expected to give None.
  const std::pair<const char*, S> cases[] = {
      {"Idle_1", S::Idle}, {"Idle_2", S::Idle}, {"Die_1", S::Dead},        {"Die_2", S::Dead}, {"Behit", S::BeHit},
      {"Pre-attack", S::Attack}, {"GetOff", S::ClimbDown}, {"Bite", S::None}, {"Hidden", S::None},
  };
  for (const auto& [name, state] : cases) EXPECT_EQ(ZombieGiantSnakeHead::StateForName(name), state) << name;
}

TEST_F(RoamingBossesScene, TheSnakeComesOutImmuneAndSendsTwoHeadsDown) {
  hm::Random::Engine().InitState(3);
  ZombieGiantSnake* snake = Snake();
  ASSERT_TRUE(snake);
  EXPECT_EQ(system->boss.Get(), snake);
  EXPECT_FALSE(snake->protector) << "no shield";
  ASSERT_EQ(snake->heads.size(), 4u);
  EXPECT_EQ(snake->machineState(), S::Appear);
  EXPECT_TRUE(snake->isImmune());
  EXPECT_EQ(snake->attackingHeads.size(), 4u) << "all four raised";
  EXPECT_TRUE(snake->hidingHeads.empty());
  for (std::size_t i = 0; i < 4; ++i) {
    // 900 points shared equally by four heads.
    EXPECT_EQ(snake->heads[i]->hp, 225);
    // Heads 1 and 2 already have the order to go down, yet all four are still listed as raised: a
    // head changes lists when it enters ClimbDown, not when it is told to.
    EXPECT_EQ(snake->heads[i]->anim->GetInteger("State"), i == 1 || i == 2 ? 9 : 1) << i;
  }
  // Together with the next update this brackets the end of the appearance between 1.9 s and 2.1 s.
  snake->sm->Update(1.9f);
  EXPECT_TRUE(snake->isImmune());
  snake->sm->Update(0.2f);
  EXPECT_EQ(snake->machineState(), S::Idle);
  EXPECT_FALSE(snake->isImmune());
}

TEST_F(RoamingBossesScene, TheHeadsShareTheSnakesHealth) {
  ZombieGiantSnake* snake = Snake(900);
  ASSERT_TRUE(snake);
  snake->InitHeads(false);  // a pooled snake's second coming subscribes once
  // Leaves the snake with heads in both lists, as the test shoots the first raised head and later
  // a hidden one.
  for (int i = 0; i < 2; ++i) snake->popHead();
  snake->sm->SwitchState(static_cast<int32_t>(S::Idle));
  ZombieGiantSnakeHead& shot = *snake->attackingHeads.front();
  // The total is lowered before the part hit is reported, as with a real shot. The head then goes
  // from 225 to 125, and the four heads add up to 800 again, so there is no excess to share out.
  snake->SetCurTotalHP(800);
  snake->OnZombiePartHit.Invoke(Part(shot, P::Head), 100);
  EXPECT_EQ(shot.hp, 125);
  EXPECT_EQ(snake->lastHeadGotDam.Get(), &shot);
  // A skill takes 300 more without a part hit: the excess comes off the head last shot.
  snake->SetCurTotalHP(500);
  // The heads hold 800 against a total of 500. The excess of 300 is charged to the head last shot,
  // which has only 125 and stops at 0.
  snake->sm->Update(0.01f);
  EXPECT_EQ(shot.hp, 0) << "not below 0";
  int32_t sum = 0;
  for (const auto& head : snake->heads) sum += head->hp;
  // Three untouched heads of 225 each: the 175 that the shot head could not cover are not passed
  // on to the others.
  EXPECT_EQ(sum, 675);
  // An idle head looks at its health in its own update, so it needs both the state and one step.
  shot.sm->SwitchState(static_cast<int32_t>(S::Idle));
  shot.sm->Update(0.01f);
  EXPECT_TRUE(shot.anim->GetBool("Dead")) << "a head out of health dies";
  // A hidden head is not hit.
  ZombieGiantSnakeHead& hidden = *snake->hidingHeads.front();
  snake->OnZombiePartHit.Invoke(Part(hidden, P::Head), 100);
  EXPECT_EQ(hidden.hp, 225);
}

TEST_F(RoamingBossesScene, TwoNeckHitsDuringAnAttackKnockAHeadBack) {
  ZombieGiantSnake* snake = Snake();
  ASSERT_TRUE(snake);
  ZombieGiantSnakeHead& head = *snake->attackingHeads.front();
  // Entering Attack sets the allowance of one neck hit, so the second one knocks the head back.
  head.sm->SwitchState(static_cast<int32_t>(S::Attack));
  EXPECT_EQ(head.knockback, 1);
  // On a head, the lower body part is the neck. Only hits on it use up the allowance.
  snake->OnZombiePartHit.Invoke(Part(head, P::BodyBelow), 10);
  head.sm->Update(0.02f);
  EXPECT_FALSE(head.anim->GetBool("BeHit")) << "one is not enough";
  snake->OnZombiePartHit.Invoke(Part(head, P::Head), 10);
  head.sm->Update(0.02f);
  EXPECT_FALSE(head.anim->GetBool("BeHit")) << "the skull is no weak spot";
  snake->OnZombiePartHit.Invoke(Part(head, P::BodyBelow), 10);
  head.sm->Update(0.02f);
  EXPECT_TRUE(head.anim->GetBool("BeHit"));
  // Knocked back, it goes down at the end of the reaction.
  head.sm->SwitchState(static_cast<int32_t>(S::BeHit));
  // Coming to Idle out of BeHit gives the order to go down, the same State 9 that two heads get at
  // the start.
  head.sm->SwitchState(static_cast<int32_t>(S::Idle));
  EXPECT_EQ(head.anim->GetInteger("State"), 9);
}

TEST_F(RoamingBossesScene, WhenTheLastRaisedHeadLeavesUpToThreeRise) {
  struct Case {
    int hidden;     // heads down besides the one that leaves
    S leaves;       // how it leaves
    int raised;     // heads up afterwards
    bool itRises;   // the head that left is among them
  };
  // With three hidden and one going down, four could rise but only three do. A dead head stays
  // away, so the two hidden ones rise alone. With nobody hidden, the head that went down comes
  // straight up again.
  const Case cases[] = {{3, S::ClimbDown, 3, true}, {2, S::Dead, 2, false}, {0, S::ClimbDown, 1, true}};
  for (const Case& c : cases) {
    ZombieGiantSnake* snake = Snake();
    ASSERT_TRUE(snake);
    auto& heads = snake->heads;
    snake->attackingHeads = {heads[0]};
    // Heads beyond `hidden` end up in neither list, so they are not there to be raised.
    snake->hidingHeads.assign(heads.begin() + 1, heads.begin() + 1 + c.hidden);
    // Entering the state takes the head off the raised list, and as it was the last one, the new
    // heads are raised within this same call.
    heads[0]->sm->SwitchState(static_cast<int32_t>(c.leaves));
    EXPECT_EQ(static_cast<int>(snake->attackingHeads.size()), c.raised) << static_cast<int>(c.leaves);
    const bool rose = std::find_if(snake->attackingHeads.begin(), snake->attackingHeads.end(),
                                   [&](const auto& h) { return h.Get() == heads[0].Get(); }) != snake->attackingHeads.end();
    EXPECT_EQ(rose, c.itRises) << "the head that went down rises first";
    for (const auto& head : snake->attackingHeads) EXPECT_EQ(head->anim->GetInteger("State"), 1);
  }
}

TEST_F(RoamingBossesScene, EveryThreeSecondsOneIdleHeadIsOrderedToAttack) {
  ZombieGiantSnake* snake = Snake();
  ASSERT_TRUE(snake);
  snake->sm->SwitchState(static_cast<int32_t>(S::Idle));
  // Makes every raised head busy, so the snake has nobody to give an order to.
  for (const auto& head : snake->attackingHeads) head->sm->SwitchState(static_cast<int32_t>(S::Attack));
  snake->sm->Update(0.01f);
  int ordered = 0;
  for (const auto& head : snake->attackingHeads) ordered += head->anim->GetBool("Attack") ? 1 : 0;
  EXPECT_EQ(ordered, 0) << "no idle head: nothing ordered";
  snake->attackingHeads[1]->sm->SwitchState(static_cast<int32_t>(S::Idle));
  // The time adds up to 2.91 s here and to 3.11 s after the next update, so the order must fall
  // between the two.
  snake->sm->Update(2.9f);
  EXPECT_FALSE(snake->attackingHeads[0]->anim->GetBool("Attack") || snake->attackingHeads[1]->anim->GetBool("Attack"));
  snake->sm->Update(0.2f);
  ordered = 0;
  for (const auto& head : snake->heads) ordered += head->anim->GetBool("Attack") ? 1 : 0;
  EXPECT_EQ(ordered, 1);
}

TEST_F(RoamingBossesScene, PreviewHeadsIdleAndAttackWithoutHurting) {
  hm::Random::Engine().InitState(11);
  const auto source = hm::Template::Load("Prefab/Zombie/Giant_Snake");
  ASSERT_TRUE(source);
  // Instantiated without Boss(), because a preview snake is neither initialised for a battle nor
  // started.
  auto* snake = source->Instantiate(harness.world())->GetComponent<ZombieGiantSnake>();
  snake->InitHeads(true);
  ASSERT_EQ(snake->heads.size(), 4u);
  ZombieGiantSnakeHead& head = *snake->heads[0];
  // Preview heads get a fixed health instead of a quarter of the snake's.
  EXPECT_EQ(head.hp, 100);
  EXPECT_EQ(head.anim->GetInteger("State"), 1);
  head.sm->SwitchState(static_cast<int32_t>(S::Idle));
  // The pause before the next attack is random between 1 and 3 s, so the test checks its range and
  // then steps just past the value drawn.
  EXPECT_GE(head.timer, 1.0f);
  EXPECT_LE(head.timer, 3.0f);
  head.sm->Update(head.timer + 0.01f);
  EXPECT_TRUE(head.anim->GetBool("Attack"));
  // The bite lands in the animation as usual, but a preview head must not pass it on to the
  // battle.
  head.OnHit("hit");
  EXPECT_TRUE(battle->playerHits.empty());
}

// ---- deaths ----

TEST_F(RoamingBossesScene, EveryBossWinsAndGoesAtItsOwnTimes) {
  // One boss with the seconds from its death to the win and to its removal.
  struct Case {
    const char* name;
    std::function<ZombieBase*()> make;
    float boom, despawn;
  };
  const Case cases[] = {
      {"troll", [this] { return Troll(); }, 3.5f, 8.0f},
      {"sailor", [this] { return Sailor(); }, 3.5f, 8.0f},
      {"giant snake",
       [this] {
         ZombieGiantSnake* snake = Snake();
         // Takes the snake out of its appearance, so that its death starts from Idle.
         if (snake) snake->sm->SwitchState(static_cast<int32_t>(S::Idle));
         return snake;
       },
       1.5f, 6.0f},
  };
  for (const Case& c : cases) {
    // The system is shared by all three cases, so the win of the previous boss has to be cleared.
    system->isWin = false;
    ZombieBase* boss = c.make();
    ASSERT_TRUE(boss) << c.name;
    harness.Step(1, 0.02f);  // its components started, as in a battle
    boss->SetCurTotalHP(0);
    boss->Dead(P::BodyUpper, AnimSkill::None, AnimStrength::Normal);
    const float dt = 0.05f;
    // The value -1 means "not yet". It also makes the checks fail if the event never comes within
    // the time allowed, which is one second more than the expected removal.
    float winAt = -1.0f, goneAt = -1.0f;
    for (float t = dt; t < c.despawn + 1.0f; t += dt) {
      harness.Step(1, dt);
      if (winAt < 0.0f && system->isWin) winAt = t;
      if (goneAt < 0.0f && boss->isDespawned) goneAt = t;
    }
    // The tolerance of 0.16 s allows for about three steps of 0.05 s.
    EXPECT_NEAR(winAt, c.boom, 0.16f) << c.name;
    EXPECT_NEAR(goneAt, c.despawn, 0.16f) << c.name;
    EXPECT_GE(battle->bossCameras, 1) << c.name;
    // The snake's heads burst on their own.
    if (std::string(c.name) != "giant snake") ExpectBodyBurst(*boss, c.name);
  }
}

}  // namespace
}  // namespace VIrizuzu::test
