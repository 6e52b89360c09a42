// The big zombies' state managers (hit only for their skill, the jumping start, the names they
// take) and the boss Chief: reach, the weak forearm, the knock-back, the mirror of its manager,
// immunity while it appears, and a death that wins even when the tables never reach Dead.
#include "ZombieFixtures.h"

#include "engine/anim/AnimModule.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderModule.h"
#include "game/zombies/ZombieComponents.h"
#include "game/zombies/ZombieProtection.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/boss/ZombieBossStateManagers.h"
#include "game/zombies/boss/ZombieChief.h"
#include "support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

using P = ZombiePart;

// Fills in the name alone, so the mappings checked below can rest on nothing else in the info.
AnimationInfo Named(const std::string& name) {
  AnimationInfo info;
  info.stateName = name;
  return info;
}

TEST(BossStateManagers, OnlyTheirSkillBringsAHit) {
  struct Case {
    std::shared_ptr<ZombieStateManager> manager;
    AnimSkill skill;
    bool accepted;
  };
  // Each case builds its own manager, so a BeHitting lock taken in one case can't refuse the hit
  // of the next.
  const Case cases[] = {
      {std::make_shared<ZombieChiefStateManager>(), AnimSkill::Fire, false},
      {std::make_shared<ZombieChiefStateManager>(), AnimSkill::None, false},
      {std::make_shared<ZombieChiefStateManager>(), AnimSkill::RunOutAmor, true},
      {std::make_shared<ZombieQueenStateManager>(), AnimSkill::RunOutAmor, true},
      {std::make_shared<ZombieBossStateManager>(), AnimSkill::RunOutAmor, true},
      {std::make_shared<ZombieTrollStateManager>(), AnimSkill::Ice, false},
      {std::make_shared<ZombieButcherStateManager>(), AnimSkill::RunOutAmor, false},
      {std::make_shared<ZombieButcherStateManager>(), AnimSkill::Butcher2, true},
  };
  for (const Case& c : cases) {
    // BeHit returns nothing to check here; an accepted hit shows in the BeHitting lock and in the
    // stored skill.
    c.manager->BeHit(P::Head, c.skill, false);
    EXPECT_EQ(c.manager->IsLock(AnimLock::BeHitting), c.accepted) << static_cast<int>(c.skill);
    if (c.accepted) {
      EXPECT_EQ(c.manager->actionSkill, c.skill);
    }
  }
  // The chief took this same skill in the cases above, so the Appear lock is what refuses it here.
  auto appearing = std::make_shared<ZombieChiefStateManager>();
  appearing->SetLock(AnimLock::Appear);
  appearing->BeHit(P::None, AnimSkill::RunOutAmor, false);
  EXPECT_FALSE(appearing->IsLock(AnimLock::BeHitting)) << "refused while appearing";
}

TEST(BossStateManagers, ReachedStatesByName) {
  struct Case {
    std::shared_ptr<ZombieStateManager> manager;
    std::string entered;
    ZombieState expected;
  };
  // The names carry different prefixes: the chief and the queen use bare names, the butcher, the
  // boss and the troll a leading group. One state can be reached by several names, as BeHit is by
  // "BeHitBoss.RightArmUpper" and "Troll.Behit.Head".
  const Case cases[] = {
      {std::make_shared<ZombieChiefStateManager>(), "IdleAttack", ZombieState::Idle},
      {std::make_shared<ZombieChiefStateManager>(), "AppearJump", ZombieState::Appear},
      {std::make_shared<ZombieQueenStateManager>(), "HowlLoop", ZombieState::HowlBack},
      {std::make_shared<ZombieQueenStateManager>(), "Loop.BeHit", ZombieState::WaitingToAttack},
      {std::make_shared<ZombieButcherStateManager>(), "Butcher.MoveSlow", ZombieState::Move},
      {std::make_shared<ZombieButcherStateManager>(), "Butcher.AttackGun2", ZombieState::Attack},
      {std::make_shared<ZombieBossStateManager>(), "Boss.Throw", ZombieState::Throw},
      {std::make_shared<ZombieBossStateManager>(), "BeHitBoss.RightArmUpper", ZombieState::BeHit},
      {std::make_shared<ZombieBossStateManager>(), "DeadBoss.Lightning", ZombieState::Dead},
      {std::make_shared<ZombieTrollStateManager>(), "Troll.Dead.Fire", ZombieState::Dead},
      {std::make_shared<ZombieTrollStateManager>(), "Troll.Behit.Head", ZombieState::BeHit},
      {std::make_shared<ZombieTrollStateManager>(), "Troll.PowHit", ZombieState::PowHit},
  };
  hm::test::LogCapture log;
  for (const Case& c : cases) {
    // Cleared first, so the expected state can only come from the call below.
    c.manager->currentState = ZombieState::None;
    c.manager->OnStateChanged(Named("Start"), Named(c.entered));
    EXPECT_EQ(c.manager->currentState, c.expected) << c.entered;
  }
  EXPECT_TRUE(log.Contains("###############Chief anim: IdleAttack prev:Start"));

  // The chief's idle after its attack frees the attack at once; its death leaves the armour.
  auto chief = std::make_shared<ZombieChiefStateManager>();
  chief->Attack(AnimAttackType::LeftHandDown);
  // Without this check the release below would also pass if the attack had never taken its lock.
  ASSERT_TRUE(chief->IsLock(AnimLock::Attacking));
  chief->OnStateChanged(Named("Attack"), Named("Idle"));
  EXPECT_FALSE(chief->IsLock(AnimLock::Attacking));
  // The butcher's howl asks for its run at once.
  auto butcher = std::make_shared<ZombieButcherStateManager>();
  butcher->OnStateChanged(Named("Butcher.Idle"), Named("Butcher.Howl"));
  EXPECT_EQ(butcher->currentState, ZombieState::Howl);
  // Entering the howl already sets the run as the move type, before any further call to the
  // butcher.
  EXPECT_EQ(butcher->moveType, static_cast<int32_t>(AnimMoveType::MoveRun1));
  // The troll refuses its steps under a lock, except the way back from its howl.
  auto troll = std::make_shared<ZombieTrollStateManager>();
  troll->SetLock(AnimLock::Attacking);
  troll->Run();
  troll->HowlBack();
  EXPECT_EQ(troll->nextState, ZombieState::None);
}

// ---- the Chief on the real content ----

class TestBattle : public ZombieServices {
 public:
  // With the target at the origin, a Chief placed on the z axis is exactly z metres away. The
  // radius of 1.5 is the target's own share of the reach tested below.
  hm::Vector3 target{0, 0, 0};
  float radius = 1.5f;
  int bossBars = 0, bossCameras = 0, fires = 0;
  TargetPoint TargetPositionZombie() const override { return {target, radius}; }
  void ShowBossBar() override { ++bossBars; }
  void CameraBossDead() override { ++bossCameras; }
  void UseFireSpecial(const hm::Vector3&) override { ++fires; }
};

class ChiefScene : public ZombieScene {
 protected:
  ChiefScene() : ZombieScene(HM_SOURCE_CONTENT_DIR) {}
  void SetUp() override {
    ZombieScene::SetUp();
    // The component types are registered before the content loads, and the battle is in place
    // before any Chief exists, so its first calls already land in the counters.
    hm::RegisterRenderModule();
    hm::RegisterAnimationModule();
    RegisterZombieComponents();
    battle = std::make_shared<TestBattle>();
    system->zombieServices = battle;
    loader().LoadAll();
  }
  // `start`: as the battle starts it; else readied ahead of its wave.
  ZombieChief* Chief(float scale = 1.0f, bool start = true) {
    hm::SceneObject* object = HumanSkeleton().Instantiate(harness.world());
    object->transform()->SetLocalScale({scale, scale, scale});
    auto* chief = object->AddComponent<ZombieChief>();
    chief->totalHP = 1000;
    chief->SetCurTotalHP(1000);
    // The total and each body part get the same 1000, so no part is weaker than the others by its
    // health.
    chief->curHeadHP = chief->curBodyHP = chief->curLArmHP = chief->curRArmHP = chief->curLLegHP = chief->curRLegHP =
        1000;
    // The armour becomes the shield: the binding test expects a protector with a maximum of 100.
    chief->armor = 100;
    chief->speedRegenArmor = 10;
    chief->originalSpeed = 1.4f;
    chief->initZombieState = InitState::INIT_STEP_BASE_1;
    chief->livingState = ZombieLivingState::ZOMBIE_INITIALIZED;
    chief->willStartAction = start;
    // The start-up takes several FixedUpdates, so they are called by hand, at most 12. With start
    // false the flag stays down, all 12 run, and the check after the loop makes sure that the
    // Chief is still waiting.
    for (int i = 0; i < 12 && !chief->isStartedAction; ++i) chief->FixedUpdate();
    EXPECT_EQ(chief->isStartedAction, start);
    return chief;
  }
  std::shared_ptr<TestBattle> battle;
};

TEST_F(ChiefScene, BindingJumpsInAndTheBossIsKnown) {
  ZombieChief* chief = Chief();
  ASSERT_TRUE(chief->animManager);
  EXPECT_EQ(system->boss.Get(), chief);
  EXPECT_EQ(battle->bossBars, 1);
  AnimationManager& anim = *chief->animManager;
  EXPECT_EQ(anim.GetInteger("CurrentState"), 14);
  EXPECT_EQ(anim.GetInteger("MoveType"), 7);
  ASSERT_TRUE(chief->protector);
  EXPECT_EQ(chief->protector->maxHp, 100.0f);
  // Immune exactly while its manager plays the appearance.
  ZombieStateManager& manager = *chief->stateManager();
  EXPECT_EQ(manager.currentState, ZombieState::Appear);
  EXPECT_TRUE(chief->isImmune());
  // Only the manager's state changes here and the immunity goes with it, so isImmune follows that
  // state rather than a flag of its own.
  manager.currentState = ZombieState::Idle;
  EXPECT_FALSE(chief->isImmune());
  // The armour running out is the one hit it plays.
  manager.UnLockAll();
  manager.BeHit(P::None, AnimSkill::RunOutAmor, false);
  EXPECT_EQ(anim.GetInteger("ActionPart"), 0);
  EXPECT_EQ(anim.GetInteger("ActionSkill"), 12);
  EXPECT_EQ(anim.GetInteger("CurrentStatus"), static_cast<int32_t>(ZombieState::BeHit));
}

// The battle counts no kill while a boss is on: a Chief readied ahead of its wave is none yet.
TEST_F(ChiefScene, AReadiedChiefTakesTheBossRoleOnlyWhenItComesIn) {
  ZombieChief* chief = Chief(1.0f, false);
  // With willStartAction false the set-up goes as far as pending and waits there; the boss role
  // must still be free.
  EXPECT_EQ(chief->livingState, ZombieLivingState::ZOMBIE_INIT_PENDING);
  EXPECT_FALSE(system->boss);
  chief->StartAction(AppearanceType::Normal, {0, 0, 10}, 180.0f);
  // StartAction only asks for the entry; the steps that follow carry it out, and the role is taken
  // with it.
  for (int i = 0; i < 12 && !chief->isStartedAction; ++i) chief->FixedUpdate();
  ASSERT_TRUE(chief->isStartedAction);
  EXPECT_EQ(system->boss.Get(), chief);
}

TEST_F(ChiefScene, ReachGrowsWithScale) {
  for (const float scale : {1.0f, 2.0f}) {
    ZombieChief* chief = Chief(scale);
    // The target's radius plus 1.5 m per unit of scale: 3.0 m at scale 1 and 4.5 m at scale 2. One
    // centimetre on either side pins the limit, so at scale 1 the Chief reaches at 2.99 m and not
    // at 3.01 m.
    const float reach = 1.5f + 1.5f * scale;
    chief->transform()->SetPosition({0, 0, reach - 0.01f});
    EXPECT_TRUE(chief->PlayerInReach()) << scale;
    chief->transform()->SetPosition({0, 0, reach + 0.01f});
    EXPECT_FALSE(chief->PlayerInReach()) << scale;
  }
}

TEST_F(ChiefScene, TheMirrorTakesAChangeAtTheNextStepAndTheStrikeWeakensTheForearm) {
  ZombieChief* chief = Chief();
  ZombieStateManager& manager = *chief->stateManager();
  manager.UnLockAll();
  // 20 m lies far beyond the reach of 3 m at scale 1, so the idle further down has to walk.
  chief->transform()->SetPosition({0, 0, 20});
  manager.currentState = ZombieState::Attack;
  // Writing the manager's state moves nothing by itself; the change is taken over inside
  // MirrorStep.
  EXPECT_FALSE(chief->sm->IsCurrentState(static_cast<int32_t>(ZombieState::Attack)));
  chief->MirrorStep(0.02f);
  EXPECT_TRUE(chief->sm->IsCurrentState(static_cast<int32_t>(ZombieState::Attack))) << "entered at the next step";
  EXPECT_TRUE(chief->weakpoints->HasWeak(P::RightArmBelow));
  EXPECT_EQ(chief->weakpoints->weakPointMulti, 8.0f);
  // Leaving the attack has to take the weak point away again, or the forearm would stay weak
  // through the idle.
  manager.currentState = ZombieState::Idle;
  chief->MirrorStep(0.02f);
  EXPECT_FALSE(chief->weakpoints->HasWeak(P::RightArmBelow)) << "normal again when the strike ends";
  // Idle out of reach walks; in reach it strikes.
  chief->MirrorStep(0.02f);
  EXPECT_EQ(chief->animManager->GetInteger("CurrentStatus"), static_cast<int32_t>(ZombieState::Move));
  // 2 m is inside the reach of 3 m, so the next idle step takes the Attacking lock instead of
  // asking for the walk.
  chief->transform()->SetPosition({0, 0, 2});
  chief->MirrorStep(0.02f);
  EXPECT_TRUE(manager.IsLock(AnimLock::Attacking));
}

TEST_F(ChiefScene, ItsDeathWinsEvenWhenTheTablesNeverReachDead) {
  ZombieChief* chief = Chief();
  // Emptying the health and raising the event by hand puts the Chief in Dead at once, with no help
  // from its manager's state.
  chief->SetCurTotalHP(0);
  chief->OnZombieDie.Invoke();
  EXPECT_TRUE(chief->sm->IsCurrentState(static_cast<int32_t>(ZombieState::Dead)));
  EXPECT_EQ(battle->bossCameras, 1);
  // A manager still reporting Idle would pull the Chief out of Dead if the mirror kept running.
  chief->stateManager()->currentState = ZombieState::Idle;
  chief->MirrorStep(0.02f);
  EXPECT_TRUE(chief->sm->IsCurrentState(static_cast<int32_t>(ZombieState::Dead))) << "the mirror stopped";
  // 130 steps of 0.02 s are 2.6 s, long enough for the delayed fire and the win that comes with
  // it.
  harness.Step(130, 0.02f);
  EXPECT_EQ(battle->fires, 1);
  EXPECT_TRUE(system->isWin);
}

}  // namespace
}  // namespace VIrizuzu::test
