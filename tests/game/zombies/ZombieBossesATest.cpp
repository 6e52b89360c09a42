// The animator-driven bosses Rocky, the Butcher and the Queen on the real content: the mirror of
// the animator's state, their triggers, immunity while appearing, the deaths that win the battle,
// Rocky's stones, the Butcher's leaps and attacks, the Queen's root and strikes, and each boss's
// yard wave fought to its death.
#include "ZombieFixtures.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderModule.h"
#include "game/zombies/FastCollider.h"
#include "game/zombies/ShotCasts.h"
#include "game/battle/Gameplay.h"
#include "game/zombies/ZombieComponents.h"
#include "game/zombies/ZombieProtection.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/boss/ZombieButcher.h"
#include "game/zombies/boss/ZombieQueen.h"
#include "game/zombies/boss/ZombieRocky.h"
#include "game/zombies/dev/ZombieYardStage.h"
#include "game/zombies/special/OBThrowByZombie.h"
#include "support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

using S = ZombieState;
using P = ZombiePart;

// Battle services that record what the bosses ask for. The player's object and the point the
// zombies aim at are separate values; the fixture puts both at the same place.
class BossBattle : public ZombieServices {
 public:
  hm::SceneObject* player = nullptr;
  hm::Vector3 target{0, 0, -7};
  int fires = 0, cameras = 0, bars = 0, servants = 0;
  // A shot does 40 and is never a critical hit, so the damage sums below are exact.
  int32_t gunDamage = 40;
  // One entry for each hit, in order, so a test can check both the damage and the number of
  // strikes.
  std::vector<int32_t> playerHits;
  hm::SceneObject* PlayerObject() const override { return player; }
  TargetPoint TargetPositionZombie() const override { return {target, 1.5f}; }
  void UseFireSpecial(const hm::Vector3&) override { ++fires; }
  void CameraBossDead() override { ++cameras; }
  void ShowBossBar() override { ++bars; }
  void CallServants() override { ++servants; }
  void PlayerBeHitBy(int32_t damage, ZombieModel, ZombieBase*, hm::SceneObject*) override { playerHits.push_back(damage); }
  int32_t GunDamage(bool& isCrit) override {
    isCrit = false;
    return gunDamage;
  }
};

// What differs from boss to boss in the shared tests. Both times are seconds counted from the
// moment the machine is in Dead: boom to the fire and the win, despawn to the removal.
struct BossKind {
  const char* name;
  const char* templatePath;
  const char* deathState;
  float boom, despawn;
};
// The order matters: the case tables below pick a boss by its index here, 0 for rocky, 1 for
// butcher and 2 for queen.
const BossKind kBosses[] = {
    {"rocky", "Prefab/Zombie/MaleZombieBoss1_NoAnimator", "Die", 3.5f, 8.0f},
    {"butcher", "Prefab/Zombie/Z_Boss_Butcher_NoAnimator", "Dead", 1.5f, 6.0f},
    {"queen", "Prefab/Zombie/Zombie_Queen", "DeadEnd", 2.5f, 7.0f},
};

class BossesScene : public ZombieScene {
 protected:
  BossesScene() : ZombieScene(HM_SOURCE_CONTENT_DIR) {}
  void SetUp() override {
    ZombieScene::SetUp();
    hm::RegisterRenderModule();
    hm::RegisterAnimationModule();
    hm::RegisterPhysicsComponents();
    hm::RegisterNavigationComponents();
    RegisterZombieComponents();
    battle = std::make_shared<BossBattle>();
    // The player stands at the target point, so aiming at the target and looking for the player's
    // object lead to the same spot, 17 m from where Spawn puts a boss by default.
    battle->player = harness.Create("Player");
    battle->player->transform()->SetPosition(battle->target);
    system->zombieServices = battle;
    system->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
  }

  // A boss of the template, started far from the player and stepped until it acts.
  ZombieAnimatorBoss* Spawn(const char* path, hm::Vector3 at = {0, 0, 10}) {
    // Failures here are EXPECTs followed by a null return, since gtest's ASSERT macros need a
    // function that returns void. Callers check the pointer before they use it.
    const auto source = hm::Template::Load(path);
    EXPECT_TRUE(source) << path;
    if (!source) return nullptr;
    hm::SceneObject* object = source->Instantiate(harness.world());
    auto* boss = object->GetComponent<ZombieAnimatorBoss>();
    EXPECT_TRUE(boss) << path;
    if (!boss) return nullptr;
    // Later tests count on these numbers: 600 damage breaks the shield of 500, 1000 health is a
    // third of the whole, and a strike on the player records 30.
    boss->totalHP = 3000;
    boss->SetCurTotalHP(3000);
    boss->curHeadHP = boss->curBodyHP = boss->curLArmHP = boss->curRArmHP = boss->curLLegHP = boss->curRLegHP = 3000;
    boss->armor = 500;
    boss->speedRegenArmor = 50;
    boss->damage = 30;
    boss->originalSpeed = 1.0f;
    boss->initZombieState = InitState::INIT_STEP_BASE_1;
    boss->livingState = ZombieLivingState::ZOMBIE_INITIALIZED;
    boss->zombieStartPos = at;
    boss->willStartAction = true;
    // The whole world is stepped here, at most 20 times or 0.4 s, because the entry is spread over
    // several steps.
    for (int i = 0; i < 20 && !boss->isStartedAction; ++i) harness.Step(1, 0.02f);
    EXPECT_TRUE(boss->isStartedAction) << path;
    return boss;
  }
  // Plays an animator state and mirrors it.
  static void Enter(ZombieAnimatorBoss& boss, const char* state) {
    // Play moves only the animator; UpdateState then reads the new state and passes it on to the
    // machine. Without the second call the machine would keep its old state.
    boss.animator->Play(state);
    boss.UpdateState();
  }

  std::shared_ptr<BossBattle> battle;
};

// ---- shared behaviour ----

TEST_F(BossesScene, EveryBossTemplateHasAnAnimatorThatReachesItsDeath) {
  for (const BossKind& kind : kBosses) {
    ZombieAnimatorBoss* boss = Spawn(kind.templatePath);
    ASSERT_TRUE(boss && boss->animator) << kind.name;
    // The bosses of earlier rounds are still in the world, so this also shows that the newest one
    // to come in takes over the role.
    EXPECT_EQ(system->boss.Get(), boss) << kind.name;
    boss->animator->SetTrigger("Dead");
    // Only the animator is advanced, for up to 10 s, so the death state has to be reached through
    // the controller's own transitions, with no help from the boss's code.
    for (int i = 0; i < 200 && boss->animator->GetCurrentStateName() != kind.deathState; ++i) {
      boss->animator->Advance(0.05f);
    }
    EXPECT_EQ(boss->animator->GetCurrentStateName(), kind.deathState) << kind.name;
  }
  // One bar for each of the three bosses that came in.
  EXPECT_EQ(battle->bars, 3);
}

TEST_F(BossesScene, TheMachineMirrorsTheAnimatorsStateByName) {
  struct Case {
    int boss;
    const char* state;
    S expected;
  };
  // Several states of the animator can share one state of the machine: AttackKnife and AttackGun
  // are both Attack. Some pairs don't follow from the name, such as Dizzy, which is mirrored as
  // WaitingToAttack.
  const Case cases[] = {
      {0, "Walk", S::Move},           {0, "Attack_RHand", S::Attack}, {0, "Attack_Throwing", S::Throw},
      {0, "Behit", S::BeHit},         {0, "Die", S::Dead},            {1, "JumpBegin", S::Move},
      {1, "AttackKnife", S::Attack},  {1, "AttackGun", S::Attack},    {1, "Behit", S::BeHit},
      {2, "Move", S::Move},           {2, "HowlLoop", S::HowlBack},   {2, "Dizzy", S::WaitingToAttack},
      {2, "Behit_Start", S::BeHit},   {2, "Howl", S::Howl},           {2, "Attack", S::Attack},
  };
  ZombieAnimatorBoss* bosses[3];
  for (int i = 0; i < 3; ++i) {
    bosses[i] = Spawn(kBosses[i].templatePath);
    ASSERT_TRUE(bosses[i]);
  }
  for (const Case& c : cases) {
    // Going through Idle makes each case a real change. Without it AttackGun would pass on the
    // Attack that AttackKnife left behind.
    Enter(*bosses[c.boss], "Idle");
    Enter(*bosses[c.boss], c.state);
    EXPECT_EQ(bosses[c.boss]->machineState(), c.expected) << kBosses[c.boss].name << " " << c.state;
  }
  // The sub-steps of a leap and a fall keep the machine's state.
  auto* butcher = static_cast<ZombieBossButcher*>(bosses[1]);
  // JumpBegin puts the machine in Move. JumpIdle then raises only the step counter, so the leap
  // goes on as one Move and isn't entered a second time.
  Enter(*butcher, "JumpBegin");
  Enter(*butcher, "JumpIdle");
  EXPECT_EQ(butcher->jumpStep, 1);
  EXPECT_EQ(butcher->machineState(), S::Move);
  auto* queen = static_cast<ZombieQueen*>(bosses[2]);
  // The fall works the same way: Behit_End moves fallingStep to 2 while the machine stays in
  // BeHit.
  Enter(*queen, "Behit_Start");
  Enter(*queen, "Behit_End");
  EXPECT_EQ(queen->fallingStep, 2);
  EXPECT_EQ(queen->machineState(), S::BeHit);
}

TEST_F(BossesScene, TriggersNameTheirStates) {
  struct Case {
    int boss;
    S state;
    const char* trigger;
  };
  const Case cases[] = {
      {0, S::Move, "Walk"},  {0, S::BeHit, "Behit"}, {0, S::Attack, "Attack"}, {1, S::Move, "Jump"},
      {1, S::Idle, "Idle"},  {2, S::Howl, "Howl"},   {2, S::Move, "Move"},     {2, S::BeHit, "Behit"},
  };
  for (const Case& c : cases) {
    ZombieAnimatorBoss* boss = Spawn(kBosses[c.boss].templatePath);
    ASSERT_TRUE(boss);
    // A trigger can still be pending from the start-up, so it is cleared first; after that only
    // the call below can have set it.
    boss->animator->ResetTrigger(c.trigger);
    boss->Trigger(c.state);
    EXPECT_TRUE(boss->animator->GetBool(c.trigger)) << kBosses[c.boss].name << " " << c.trigger;
  }
  // Rocky's attack picks the melee or the throw through "Anim".
  ZombieAnimatorBoss* rocky = Spawn(kBosses[0].templatePath);
  // The pick may differ from call to call, so it is repeated 20 times. Only the range is checked,
  // not that both values turn up.
  for (int i = 0; i < 20; ++i) {
    rocky->Trigger(S::Attack);
    const int anim = rocky->animator->GetInteger("Anim");
    EXPECT_TRUE(anim == 1 || anim == 2) << anim;
  }
  // Without an animator the triggers and the mirror do nothing.
  rocky->animator = nullptr;
  // The machine is put in Idle directly, so any effect of the two calls below would show as a
  // different state.
  rocky->sm->SwitchState(static_cast<int32_t>(S::Idle));
  rocky->Trigger(S::Move);
  rocky->UpdateState();
  EXPECT_EQ(rocky->machineState(), S::Idle);
}

TEST_F(BossesScene, ImmuneOnlyWhileAppearing) {
  for (const BossKind& kind : kBosses) {
    ZombieAnimatorBoss* boss = Spawn(kind.templatePath);
    ASSERT_TRUE(boss);
    // The shield is reset once, before both readings; between them only the animator's state
    // changes, so the difference in immunity comes from that state.
    boss->protector->curHp = 0;
    boss->protector->RegenImmediate();
    Enter(*boss, kind.name == std::string("butcher") ? "AppearJump" : "Appear");
    // Stops the test if the appearance was not mirrored, as the immunity reading after it would
    // then say nothing about appearing.
    ASSERT_EQ(boss->machineState(), S::Appear) << kind.name;
    EXPECT_TRUE(boss->isImmune()) << kind.name;
    Enter(*boss, "Idle");
    EXPECT_FALSE(boss->isImmune()) << kind.name;
  }
}

TEST_F(BossesScene, DeathWinsAfterTheBoomDelayAndDespawnsAfterItsOwn) {
  for (const BossKind& kind : kBosses) {
    ZombieAnimatorBoss* boss = Spawn(kind.templatePath);
    ASSERT_TRUE(boss);
    // The win and the fire count are shared by all rounds. Left as they were, the previous boss's
    // death would end the wait below at once and pass for this one's win.
    system->isWin = false;
    battle->fires = 0;
    boss->SetCurTotalHP(0);
    boss->OnZombieDie.Invoke();
    boss->UpdateState();
    // The dying boss gets at most 40 steps, 0.8 s, to arrive in Dead.
    for (int i = 0; i < 40 && boss->machineState() != S::Dead; ++i) harness.Step(1, 0.02f);
    ASSERT_EQ(boss->machineState(), S::Dead) << kind.name;
    // The clock starts once the machine is in Dead, so the time spent getting there doesn't count
    // towards the delays.
    const float start = hm::Time::time();
    while (battle->fires == 0 && hm::Time::time() - start < 10.0f) harness.Step(1, 0.05f);
    // The clock moves in steps of 0.05 s, so the tolerance of 0.11 allows for about two of them.
    EXPECT_NEAR(hm::Time::time() - start, kind.boom, 0.11f) << kind.name;
    EXPECT_TRUE(system->isWin) << kind.name;
    while (!boss->isDespawned && hm::Time::time() - start < 12.0f) harness.Step(1, 0.05f);
    // Counted from the same start as the boom, not from the boom itself: Rocky bursts at 3.5 s and
    // is gone at 8 s, which is 4.5 s later.
    EXPECT_NEAR(hm::Time::time() - start, kind.despawn, 0.11f) << kind.name;
    ExpectBodyBurst(*boss, kind.name);
  }
  EXPECT_EQ(battle->cameras, 3);
}

// The battle readies a boss ahead of its wave: until it comes in it is no boss of the battle (which
// would count no kill meanwhile), and it comes in with its appearance however long it waited.
TEST_F(BossesScene, AReadiedBossTakesItsRoleAndAppearsOnlyWhenItComesIn) {
  // Built by hand rather than with Spawn, which sets willStartAction and would send the boss in at
  // once.
  const auto source = hm::Template::Load(kBosses[0].templatePath);
  ASSERT_TRUE(source);
  auto* rocky = source->Instantiate(harness.world())->GetComponent<ZombieBoss1>();
  rocky->totalHP = 3000;
  rocky->SetCurTotalHP(3000);
  rocky->curHeadHP = rocky->curBodyHP = rocky->curLArmHP = rocky->curRArmHP = rocky->curLLegHP = rocky->curRLegHP = 3000;
  rocky->initZombieState = InitState::INIT_STEP_BASE_1;
  rocky->livingState = ZombieLivingState::ZOMBIE_INITIALIZED;
  // Parked far from the scene, so the distance check at the end proves that StartAction moved it.
  rocky->transform()->SetPosition({1000, 1000, 1000});
  // Five seconds of waiting must neither start the boss nor use up its appearance.
  harness.Step(100, 0.05f);
  EXPECT_EQ(rocky->livingState, ZombieLivingState::ZOMBIE_INIT_PENDING);
  EXPECT_FALSE(system->boss) << "not while it waits";
  rocky->StartAction(AppearanceType::Normal, {0, 0, 10}, 180.0f);
  for (int i = 0; i < 10 && !rocky->isStartedAction; ++i) harness.Step(1, 0.02f);
  ASSERT_TRUE(rocky->isStartedAction);
  EXPECT_EQ(system->boss.Get(), rocky);
  // One more step after the start, so that the animator's appearance has been mirrored by the
  // machine.
  harness.Step(1, 0.02f);
  EXPECT_EQ(rocky->machineState(), S::Appear);
  EXPECT_LT(hm::Vector3::Distance(rocky->transform()->position(), {0, 0, 10}), 0.5f) << "placed at its start";
}

// ---- Rocky ----

TEST_F(BossesScene, RockyThrowsItsTwoStonesInTurnAndIsWeakWhileThrowing) {
  auto* rocky = static_cast<ZombieBoss1*>(Spawn(kBosses[0].templatePath));
  ASSERT_TRUE(rocky && rocky->stones.size() == 2u);
  std::vector<int32_t> used;
  for (int i = 0; i < 4; ++i) {
    // Through Idle each time, so that each throw is a new entry into Throw and makes the body weak
    // again.
    Enter(*rocky, "Idle");
    Enter(*rocky, "Attack_Throwing");
    EXPECT_TRUE(rocky->weakpoints->HasWeak(P::BodyUpper));
    EXPECT_TRUE(rocky->weakpoints->HasWeak(P::BodyBelow));
    EXPECT_EQ(rocky->weakpoints->weakPointMulti, 2.0f);
    used.push_back(rocky->indexStone);
    // Looked up before the release, because ThrowDone moves indexStone on to the other stone.
    OBThrowByZombie* stone = rocky->Stone(rocky->indexStone);
    rocky->ThrowDone();
    ASSERT_TRUE(stone && stone->fast);
    // Checked only for the first throw of each stone. No time passes in this loop, so the third
    // and fourth throws reuse stones that are still in flight.
    if (i < 2) {
      EXPECT_TRUE(stone->fast->isActive) << "in the air, open to shots";
    }
    EXPECT_FALSE(rocky->weakpoints->HasWeak(P::BodyUpper)) << "normal again at the release";
  }
  EXPECT_EQ(used, (std::vector<int32_t>{0, 1, 0, 1}));
  // Slowed, the stones fly slower; resumed, at full speed.
  rocky->SetSlowMotion(0.02f);
  // The slow-down set on the boss has to reach the stones too; stone 0 is read while slowed and
  // stone 1 after the return to normal.
  EXPECT_EQ(rocky->Stone(0)->speedTweener, 0.02f);
  rocky->ResumeSlowMotion();
  EXPECT_EQ(rocky->Stone(1)->speedTweener, 1.0f);
  // Frozen, they hang with it, and fly on when it thaws.
  rocky->FreezeZombie();
  EXPECT_EQ(rocky->Stone(0)->speedTweener, ZombieBase::kFrozenSpeed);
  rocky->UnfreezeZombie();
  EXPECT_EQ(rocky->Stone(0)->speedTweener, 1.0f);
  // After death nothing is thrown, and the stones are gone.
  rocky->SetCurTotalHP(0);
  // Brought to its death first, so the release that follows is a late one: indexStone must not
  // move, and the stone's object is switched off.
  rocky->Dead(P::None, AnimSkill::None, AnimStrength::Normal);
  Enter(*rocky, "Die");
  const int32_t next = rocky->indexStone;
  rocky->ThrowDone();
  EXPECT_EQ(rocky->indexStone, next);
  EXPECT_FALSE(rocky->stones[0]->activeSelf());
}

TEST_F(BossesScene, RockysBrokenShieldStaggersItAndAWalkEndsInATurn) {
  auto* rocky = static_cast<ZombieBoss1*>(Spawn(kBosses[0].templatePath));
  ASSERT_TRUE(rocky);
  Enter(*rocky, "Idle");
  rocky->animator->ResetTrigger("Behit");
  // 600 against a shield of 500 breaks it in one blow.
  rocky->protector->Take(600.0f, P::BodyUpper);
  EXPECT_TRUE(rocky->animator->GetBool("Behit")) << "the break staggers";
  // Far from the player Idle waits out its turn before walking.
  rocky->moveDelay = ZombieBoss1::MOVE_DELAY_PERIOD;
  rocky->animator->ResetTrigger("Walk");
  // 45 updates of 0.02 s are 0.9 s and must not start the walk; ten more make 1.1 s and must. Only
  // the machine is updated, so Rocky stays where he stands.
  for (int i = 0; i < 45; ++i) rocky->sm->Update(0.02f);
  EXPECT_FALSE(rocky->animator->GetBool("Walk"));
  for (int i = 0; i < 10; ++i) rocky->sm->Update(0.02f);
  EXPECT_TRUE(rocky->animator->GetBool("Walk"));
  // In reach it attacks.
  rocky->transform()->SetPosition(battle->target + hm::Vector3{0, 0, 3.9f});
  rocky->animator->ResetTrigger("Attack");
  rocky->sm->Update(0.02f);
  EXPECT_TRUE(rocky->animator->GetBool("Attack"));
}

TEST(BossArea, TargetsLieOnTheCircleAtTheCentresHeight) {
  hm::Harness harness;
  BossArea* area = harness.Create("Area")->AddComponent<BossArea>();
  area->transform()->SetPosition({2, 1.5f, -3});
  area->radius = 5.0f;
  area->target = harness.Create("Target")->transform();
  // Called by hand, since the radius and the target are set after the component was added.
  area->Awake();
  // The place on the circle can differ with each call, so 50 of them are checked. As y equals the
  // centre's height, the full 5 m lie in the ground plane.
  for (int i = 0; i < 50; ++i) {
    const hm::Vector3 p = area->getTarget()->position();
    EXPECT_NEAR(hm::Vector3::Distance(p, {2, 1.5f, -3}), 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(p.y, 1.5f);
  }
}

// ---- the Butcher ----

class ButcherScene : public BossesScene {
 protected:
  ZombieBossButcher* Butcher(int checkpoints) {
    // The positions are set up before the boss is spawned, so they are there when it starts.
    hm::SceneObject* holder = harness.Create("ButcherPositions");
    positions = holder->AddComponent<ButcherPositionManager>();
    for (int i = 0; i < checkpoints; ++i) {
      hm::SceneObject* point = harness.Create("P" + std::to_string(i));
      // Checkpoints stand 3 m apart along x: 0, 3, 6 and 9 for four of them.
      point->transform()->SetPosition({static_cast<float>(i) * 3.0f, 0, 5});
      positions->MovingCheckPoint.emplace_back(point->transform());
    }
    auto* butcher = static_cast<ZombieBossButcher*>(Spawn(kBosses[1].templatePath));
    // The picks of a seeded generator.
    butcher->pickCheckpoint = [this](int32_t from, int32_t to) { return random.Range(from, to); };
    return butcher;
  }
  // A fixed seed makes the order of the leaps the same in each run. The generator belongs to the
  // fixture, so several butchers in one test go on drawing from one sequence.
  hm::Random random{7};
  ButcherPositionManager* positions = nullptr;
};

// The battle's own start of a spawned zombie.
class StartingGameplay : public Gameplay {
 public:
  using Gameplay::StartZombieType;
};

TEST_F(ButcherScene, TheBattleSendsItInAtItsAppearPlaceElseAtASpawnPoint) {
  // StartingGameplay brings StartZombieType into its public part with a using-declaration, so the
  // test can start a zombie without running a whole wave.
  auto* gameplay = harness.Create("Gameplay")->AddComponent<StartingGameplay>();
  hm::SceneObject* spawn = harness.Create("Spawn");
  spawn->transform()->SetPosition({4, 0, 12});
  // With a single spawn point in the list there is only one place the second round can expect.
  gameplay->zombieSpawnPoints.emplace_back(spawn);
  positions = harness.Create("ButcherPositions")->AddComponent<ButcherPositionManager>();
  hm::SceneObject* appear = harness.Create("AppearPos");
  appear->transform()->SetPosition({-3, 0, 9});
  const auto source = hm::Template::Load(kBosses[1].templatePath);
  ASSERT_TRUE(source);
  for (const bool withPlace : {true, false}) {
    SCOPED_TRACE(withPlace ? "appear place" : "no appear place");
    // The first round offers the appear place and must use it, with a jump. The second takes it
    // away, and the normal start at the spawn point is left.
    positions->AppearPos = withPlace ? appear->transform() : nullptr;
    hm::SceneObject* object = source->Instantiate(harness.world());
    ZombieSpawned spawned;
    spawned.zombieTrans = object;
    spawned.zombieType = static_cast<int32_t>(ZombieModel::Butcher);
    gameplay->StartZombieType(spawned, nullptr);
    const auto* butcher = object->GetComponent<ZombieBossButcher>();
    const hm::Vector3 expected = withPlace ? hm::Vector3{-3, 0, 9} : hm::Vector3{4, 0, 12};
    EXPECT_LT(hm::Vector3::Distance(butcher->zombieStartPos, expected), 1e-4f);
    EXPECT_EQ(butcher->zombieAppType, withPlace ? AppearanceType::Jump : AppearanceType::Normal);
    // The speed comes from the battle's start and is 4.5 in both rounds, whichever place was used.
    EXPECT_FLOAT_EQ(butcher->originalSpeed, 4.5f);
  }
}

TEST_F(ButcherScene, ThreeRandomLeapsNeverTheLastAgainThenCheckpointZero) {
  ZombieBossButcher* butcher = Butcher(4);
  ASSERT_TRUE(butcher);
  std::vector<int32_t> leaps;
  // Twelve leaps make three rounds of four; the leaps at index 3, 7 and 11 have to go to
  // checkpoint 0.
  for (int i = 0; i < 12; ++i) {
    ASSERT_TRUE(butcher->CalculateJumpPosition());
    leaps.push_back(butcher->jumpIndex);
  }
  for (std::size_t i = 0; i < leaps.size(); ++i) {
    if (i % 4 == 3) {
      EXPECT_EQ(leaps[i], 0) << i;
    } else {
      // The leaps in between may use checkpoints 1 to 3 but not the one just left, so 2, 3, 2, 0
      // is allowed and 2, 2, 3, 0 is not.
      EXPECT_GE(leaps[i], 1) << i;
      if (i > 0) {
        EXPECT_NE(leaps[i], leaps[i - 1]) << i;
      }
    }
  }
}

TEST_F(ButcherScene, FewCheckpointsNeverHangAndNoneMeansNoLeap) {
  struct Case {
    int checkpoints;
    bool leaps;
  };
  // With two checkpoints number 1 is the only one besides 0, so "not the last again" can't be kept
  // and picking until it differs would never end. With one there is only checkpoint 0, and with
  // none the call returns false.
  for (const Case c : {Case{2, true}, Case{1, true}, Case{0, false}}) {
    ZombieBossButcher* butcher = Butcher(c.checkpoints);
    ASSERT_TRUE(butcher);
    hm::test::LogCapture log;
    // Eight calls cover two full rounds of four, including the return to checkpoint 0.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(butcher->CalculateJumpPosition(), c.leaps) << c.checkpoints;
    // Both objects are removed before the next case, so its butcher meets only its own set of
    // positions.
    positions->sceneObject()->SetActive(false);
    harness.world().DestroyImmediate(positions->sceneObject());
    harness.world().DestroyImmediate(butcher->sceneObject());
  }
}

TEST_F(ButcherScene, LeapsRiseByTheirLengthBetweenThreeAndSixMetres) {
  struct Case {
    float distance, height;
  };
  // The height equals the distance, held between 3 and 6: 2 m is raised to 3, 4.5 m stays as it
  // is, and 10 m is cut to 6.
  for (const Case c : {Case{2, 3}, Case{4.5f, 4.5f}, Case{10, 6}}) {
    EXPECT_FLOAT_EQ(ZombieBossButcher::JumpHeight(c.distance), c.height) << c.distance;
  }
}

TEST_F(ButcherScene, AfterALeapTheKnifeInReachWithAWeakHeadElseAFlask) {
  ZombieBossButcher* butcher = Butcher(4);
  ASSERT_TRUE(butcher);
  struct Case {
    float distance;
    AnimAttackType attack;
    const char* state;
  };
  // The two distances lie 10 cm on either side of 4 m, which brackets the limit between the knife
  // and the flask.
  for (const Case c : {Case{3.9f, AnimAttackType::Knife1, "AttackKnife"}, Case{4.1f, AnimAttackType::Gun1, "AttackGun"}}) {
    butcher->transform()->SetPosition(battle->target + hm::Vector3{0, 0, c.distance});
    // Cleared so that the attack read below is the one chosen in this round and not the previous
    // one.
    butcher->curAttackType = AnimAttackType::None;
    butcher->TriggerAttackMove();
    EXPECT_EQ(butcher->curAttackType, c.attack) << c.distance;
    // The choice alone doesn't play the attack in this test, as the world isn't stepped, so the
    // matching state is entered by hand to get its weak point.
    Enter(*butcher, c.state);
    EXPECT_EQ(butcher->weakpoints->HasWeak(P::Head), c.attack == AnimAttackType::Knife1) << c.distance;
    if (c.attack == AnimAttackType::Knife1) {
      EXPECT_EQ(butcher->weakpoints->weakPointMulti, 5.0f);
    }
    battle->playerHits.clear();
    // Read before the release, which moves the index on to the next of the three flasks; after 2
    // it returns to 0.
    const int32_t flask = butcher->indexPoison;
    butcher->AttackDone();
    if (c.attack == AnimAttackType::Knife1) {
      // The knife's hit passes on the damage of 30 given in Spawn.
      EXPECT_EQ(battle->playerHits, std::vector<int32_t>{30});
    } else {
      EXPECT_EQ(butcher->indexPoison, (flask + 1) % 3) << "a flask flew";
      EXPECT_TRUE(butcher->Flask(flask)->fast->isActive);
    }
    // Ends the attack: the head is normal again, and the next case enters its own attack afresh.
    Enter(*butcher, "Idle");
    EXPECT_FALSE(butcher->weakpoints->HasWeak(P::Head));
  }
}

TEST_F(ButcherScene, ABrokenShieldStaggersAtTheNextIdleAndStartsItsRegrowth) {
  ZombieBossButcher* butcher = Butcher(4);
  ASSERT_TRUE(butcher);
  Enter(*butcher, "JumpBegin");
  // 600 breaks the shield of 500 in the middle of the leap, where neither the stagger nor the
  // regrowth may begin.
  butcher->protector->Take(600.0f, P::BodyUpper);
  for (int i = 0; i < 5; ++i) butcher->sm->Update(0.02f);
  EXPECT_TRUE(butcher->protector->IsBroken()) << "no regrowth in the air";
  butcher->animator->ResetTrigger("Behit");
  // Back in Idle, a single update has to do both things: ask for the stagger and start the
  // regrowth.
  Enter(*butcher, "Idle");
  butcher->sm->Update(0.02f);
  EXPECT_TRUE(butcher->animator->GetBool("Behit"));
  EXPECT_EQ(butcher->protector->State(), ZombieBase::Protector::STATE_REGEN);
}

TEST_F(ButcherScene, OnlyWalkingOrAttackingZombiesDieUnderALeap) {
  ZombieBossButcher* butcher = Butcher(4);
  ASSERT_TRUE(butcher);
  ZombieAnimatorBoss* other = Spawn(kBosses[0].templatePath);
  ASSERT_TRUE(other);
  Enter(*butcher, "Idle");
  // The same pair of zombies is asked again during the leap, so only the butcher's own state makes
  // the difference.
  EXPECT_FALSE(butcher->CanKillZombieCreep(other)) << "not outside a leap";
  Enter(*butcher, "JumpBegin");
  EXPECT_TRUE(butcher->CanKillZombieCreep(other)) << "a zombie without a manager";
  EXPECT_FALSE(butcher->CanKillZombieCreep(nullptr));
  // Unshielded and out of its appearance, the zombie whose body the leap's trigger touches dies.
  other->protector.reset();
  // Out of its appearance because a boss is immune while it appears, and the touch would not kill
  // it.
  Enter(*other, "Idle");
  auto* trigger = butcher->sceneObject()->GetComponentInChildren<ButcherColliderTrigger>(true);
  auto* body = other->sceneObject()->GetComponent<hm::Collider>();
  ASSERT_TRUE(trigger && body);
  EXPECT_EQ(other->sceneObject()->tag(), "Zombie");
  // Start and the trigger's callback are called directly, so the test doesn't depend on the
  // physics finding a contact.
  trigger->Start();
  // The butcher's own body lies within its trigger's reach, so its own collider must be ignored.
  trigger->OnTriggerEnter(butcher->sceneObject()->GetComponent<hm::Collider>());
  EXPECT_FALSE(butcher->isDead()) << "not itself";
  trigger->OnTriggerEnter(body);
  EXPECT_TRUE(other->isDead()) << "touched while leaping";
  // A zombie already dying must be refused, or the leap could kill it a second time.
  other->livingState = ZombieLivingState::ZOMBIE_DYING;
  EXPECT_FALSE(butcher->CanKillZombieCreep(other)) << "already dying";
}

TEST_F(ButcherScene, TheKnifeLiesAtTheBodyAfterTheDeath) {
  ZombieBossButcher* butcher = Butcher(4);
  ASSERT_TRUE(butcher && butcher->Knife);
  EXPECT_FALSE(butcher->Knife->activeSelf());
  butcher->SetCurTotalHP(0);
  butcher->Dead(P::None, AnimSkill::None, AnimStrength::Normal);
  Enter(*butcher, "Dead");
  // 30 steps of 0.05 s are 1.5 s; eight more make 1.9 s. The 1.75 s of the delay lies between the
  // two readings.
  harness.Step(30, 0.05f);
  EXPECT_FALSE(butcher->Knife->activeSelf()) << "not before 1.75 s";
  harness.Step(8, 0.05f);
  EXPECT_TRUE(butcher->Knife->activeSelf());
  // This 1.75 is the knife's scale on the ground and has nothing to do with the equal number of
  // seconds above.
  EXPECT_FLOAT_EQ(butcher->Knife->transform()->localScale().x, 1.75f);
}

// ---- the Queen ----

class QueenScene : public BossesScene {
 protected:
  // Builds the root under the name its class gives, with a fly box of four points in a row at x 0
  // to 3, and only then the queen, so that she has a root to bind to. The first point, F0, serves
  // as the howl point.
  ZombieQueen* Queen() {
    hm::SceneObject* rootObject = harness.Create(QueenRootBase::kObjectName);
    root = rootObject->AddComponent<QueenRootBase>();
    hm::SceneObject* box = harness.Create("flyBox");
    box->transform()->SetParent(rootObject->transform());
    for (int i = 0; i < 4; ++i) {
      hm::SceneObject* point = harness.Create("F" + std::to_string(i));
      point->transform()->SetParent(box->transform());
      point->transform()->SetPosition({static_cast<float>(i), 2, 6});
    }
    root->flyBox = box->transform();
    auto* queen = static_cast<ZombieQueen*>(Spawn(kBosses[2].templatePath));
    // Her own generator gets a fixed seed, so her picks repeat from run to run.
    if (queen) queen->random = hm::Random(11);
    return queen;
  }
  QueenRootBase* root = nullptr;
};

TEST_F(QueenScene, TheRootChargesAfterTheAppearanceAndPassesTenTimesTheShot) {
  ZombieQueen* queen = Queen();
  ASSERT_TRUE(queen);
  Enter(*queen, "Appear");
  ASSERT_EQ(queen->rootBase.Get(), root);
  // Update and OnBulletHit are called by hand, so the root changes state only where the test says
  // so.
  root->Update();
  EXPECT_TRUE(root->sm->IsCurrentState(QueenRootBase::STATE_IDLE)) << "not while she appears";
  root->OnBulletHit();
  EXPECT_EQ(queen->protector->curHp, 500.0f) << "a shot on the idle root does nothing";
  Enter(*queen, "Idle");
  // Once she has left her appearance, one update starts the charging, and the shield's maximum
  // goes from 500 to 5000.
  root->Update();
  ASSERT_TRUE(root->sm->IsCurrentState(QueenRootBase::STATE_CHARGING));
  EXPECT_EQ(queen->protector->maxHp, 5000.0f);
  // OnBulletHit takes no argument, so the shot is left in this static value beforehand.
  BulletHitEvent::last = BulletHitEvent{{0, 1, 9}};
  root->OnBulletHit();
  // 40 times 10 is 400, and 5000 less 400 leaves 4600.
  EXPECT_EQ(queen->protector->curHp, 4600.0f) << "a root shot of 40 takes 400";
  EXPECT_EQ(root->dam, 1.0f);
  // At a third of her health the root breaks for good (once the shield is down) and the shield is
  // its own again.
  queen->SetCurTotalHP(1000);
  // 1000 of 3000 is the third at which the root gives way, but the shield still holds 4600, so it
  // goes on charging.
  root->Update();
  EXPECT_TRUE(root->sm->IsCurrentState(QueenRootBase::STATE_CHARGING));
  // 6000 is more than the 4600 left, so the shield falls and the last condition is met; two
  // updates follow before the root is read as broken.
  queen->protector->Take(6000.0f, P::BodyUpper);
  root->Update();
  root->Update();
  EXPECT_TRUE(root->sm->IsCurrentState(QueenRootBase::STATE_BROKEN));
  EXPECT_EQ(queen->protector->maxHp, 500.0f);
}

TEST_F(QueenScene, FiveStrikesThenTheHowlPointAndAFallResetsTheCount) {
  ZombieQueen* queen = Queen();
  ASSERT_TRUE(queen);
  Enter(*queen, "Appear");
  // The first child of the fly box is the howl point; the strikes must choose among the others.
  hm::Transform* howl = root->flyBox->children()[0];
  for (int strike = 0; strike < 5; ++strike) {
    queen->Move();
    EXPECT_NE(queen->mov_end, howl->position()) << strike;
    Enter(*queen, "Move");
    // 60 updates of 0.02 s play 1.2 s of the move on the machine alone. Five such rounds have to
    // bring attack_counter to 5.
    for (int i = 0; i < 60; ++i) queen->sm->Update(0.02f);
    Enter(*queen, "Idle");
  }
  EXPECT_EQ(queen->attack_counter, 5);
  queen->Move();
  // With five strikes counted, the sixth move goes to the howl point.
  EXPECT_EQ(queen->mov_end, howl->position());
  // A fall resets it.
  Enter(*queen, "Behit_Start");
  EXPECT_EQ(queen->attack_counter, 0);
  // The count is back at 0, so this move is a strike again and must avoid the howl point.
  queen->Move();
  EXPECT_NE(queen->mov_end, howl->position());
}

TEST_F(QueenScene, TheLightningHurtsThePlayerUnlessSomethingOnLayerTenIsInTheWay) {
  ZombieQueen* queen = Queen();
  ASSERT_TRUE(queen);
  // The release of the bolt is called directly; nothing stands between her at z 10 and the player
  // at z -7, so the damage of 30 arrives.
  queen->AttackDone();
  EXPECT_EQ(battle->playerHits, std::vector<int32_t>{30});
  // Something on layer 10 between them takes the bolt instead.
  hm::SceneObject* wall = harness.Create("Wall");
  wall->SetLayer(10);
  // At z -3, between the two, and 20 m wide and high, so the bolt can't pass beside or above it.
  wall->transform()->SetPosition({0, 0, -3});
  wall->AddComponent<hm::BoxCollider>()->SetSize({20, 20, 0.5f});
  // One step with the wall in place, so that the physics can take in the new collider before the
  // next cast.
  harness.Step(1, 0.02f);
  queen->AttackDone();
  // Still the one hit from the first bolt: the list was not cleared in between.
  EXPECT_EQ(battle->playerHits.size(), 1u) << "the wall took it";
  battle->player = nullptr;
  queen->AttackDone();
  EXPECT_EQ(battle->playerHits.size(), 1u) << "no player, no strike";
}

TEST_F(QueenScene, AfterAFallSheLiesStunnedThreeSeconds) {
  ZombieQueen* queen = Queen();
  ASSERT_TRUE(queen);
  Enter(*queen, "Dizzy");
  // An Idle request left from before would look like the end of the stun.
  queen->animator->ResetTrigger("Idle");
  // 149 updates of 0.02 s are 2.98 s, just short of the three. Two more bring it to 3.02 s, which
  // leaves room for rounding in the summed steps.
  for (int i = 0; i < 149; ++i) queen->sm->Update(0.02f);
  EXPECT_FALSE(queen->animator->GetBool("Idle"));
  queen->sm->Update(0.02f);
  queen->sm->Update(0.02f);
  EXPECT_TRUE(queen->animator->GetBool("Idle"));
}

// ---- the yard waves ----

struct YardBoss {
  // Selects the wave and also serves as the ending of the test's name.
  const char* wave;
  ZombieModel kind;
  bool strikesOnTheWay;  // reaches the player stand-in before it falls
};

class YardScene : public BossesScene {
 protected:
  void SetUp() override {
    BossesScene::SetUp();
    // Loading a scene clears the world's other objects, so the system has to be marked to survive
    // it.
    harness.world().MarkPersistent(system->sceneObject());
    ASSERT_TRUE(hm::SceneFiles::Install(harness.world()));
    // The recording battle of the base fixture is dropped before the yard loads; hits on the
    // player are read from the stage instead.
    system->zombieServices = nullptr;
    harness.world().LoadScene("ZombieYard");
    harness.Step();
    stage = harness.Create("[ZombieStage]")->AddComponent<ZombieYardStage>();
  }
  // Rocky staged in the yard, not shot at, and on his walk; null (with a failure) when he never gets there.
  ZombieBoss1* RockyWalking() {
    // The wave is chosen before the first step, as the stage sets itself up within the next few
    // frames.
    stage->wave = ZombieYardStage::kRockyWave;
    // No test that uses this runs anywhere near 1000 s, so the shooter doesn't open fire.
    stage->shootBossAfter = 1000.0f;
    for (int i = 0; i < 10 && !stage->staged(); ++i) harness.Step(1, 1.0f / 60.0f);
    auto* rocky = stage->walkers.empty() ? nullptr : dynamic_cast<ZombieBoss1*>(stage->walkers.front().Get());
    if (!rocky) return nullptr;
    // At most 240 frames at 60 a second, 4 s, for the appearance and the turn before his walk.
    for (int i = 0; i < 240 && rocky->machineState() != S::Move; ++i) harness.Step(1, 1.0f / 60.0f);
    if (rocky->machineState() != S::Move) ADD_FAILURE() << "Rocky never began his walk";
    return rocky->machineState() == S::Move ? rocky : nullptr;
  }
  ZombieYardStage* stage = nullptr;
};

class BossYardTest : public YardScene, public ::testing::WithParamInterface<YardBoss> {};

// The scripted shooter fights the wave's boss to its death and the battle's win.
TEST_P(BossYardTest, TheArenaEndsInTheBossesDeathAndTheWin) {
  const YardBoss& c = GetParam();
  stage->wave = c.wave;
  for (int i = 0; i < 10 && !stage->staged(); ++i) harness.Step(1, 1.0f / 30.0f);
  ASSERT_TRUE(stage->staged());
  ASSERT_EQ(stage->walkers.size(), 1u);
  ZombieBase* boss = stage->walkers.front().Get();
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->ZOMBIE_TYPE(), c.kind);
  // At most 4500 frames at 30 a second, 150 s of battle. The loop also ends there without a win,
  // and the checks below then fail.
  for (int i = 0; i < 30 * 150 && !stage->bossWon(); ++i) harness.Step(1, 1.0f / 30.0f);
  EXPECT_TRUE(boss->isDead());
  EXPECT_TRUE(stage->bossWon());
  // False means only that a strike isn't demanded of this boss; hits it does land are not counted
  // as a failure.
  if (c.strikesOnTheWay) {
    EXPECT_GT(stage->playerHitsBy(c.kind), 0) << "it never struck the player";
  }
}

// On the yard's ground: a broken shield sends Rocky about 2 m back, away from the player.
TEST_F(YardScene, ABrokenShieldStaggersRockyTwoMetresBack) {
  ZombieBoss1* rocky = RockyWalking();
  ASSERT_TRUE(rocky);
  // Far more than any shield used here, so it breaks whatever the yard gave him.
  rocky->protector->Take(100000.0f, P::BodyUpper);
  for (int i = 0; i < 30 && rocky->machineState() != S::BeHit; ++i) harness.Step(1, 1.0f / 60.0f);
  ASSERT_EQ(rocky->machineState(), S::BeHit);
  const hm::Vector3 at = rocky->transform()->position();
  // The retreat is judged by where the nav agent is sent, not by walking it, so ground or walls on
  // the way don't change the result.
  const hm::Vector3 goal = rocky->navAgent->destination();
  const hm::Vector3 player = harness.world().FindObject("Player")->transform()->position();
  // Height is left out, since the yard's ground need not be level. Anything from 1 to 3 m passes.
  EXPECT_NEAR(hm::Vector3::Distance({at.x, 0, at.z}, {goal.x, 0, goal.z}), 2.0f, 1.0f);
  EXPECT_GT(hm::Vector3::Distance(goal, player), hm::Vector3::Distance(at, player)) << "away from the player";
}

// Rocky's walk covers the same ground in the same time whatever the frame rate.
TEST_F(YardScene, RockyWalksAsFarAtTwentyFramesASecondAsAtSixty) {
  ZombieBoss1* rocky = RockyWalking();
  ASSERT_TRUE(rocky);
  // Steps one second of game time in the given number of frames and returns the metres covered on
  // the ground.
  const auto walked = [&](int framesPerSecond) {
    const hm::Vector3 from = rocky->transform()->position();
    harness.Step(framesPerSecond, 1.0f / static_cast<float>(framesPerSecond));
    const hm::Vector3 to = rocky->transform()->position();
    // If he left his walk within the second, the distance would no longer measure his pace.
    EXPECT_EQ(rocky->machineState(), S::Move) << framesPerSecond;
    return hm::Vector3::Distance({from.x, 0, from.z}, {to.x, 0, to.z});
  };
  // The first second is thrown away: he is still gaining speed, which would make the 60-frame run
  // look shorter.
  walked(60);  // up to its pace
  const float fast = walked(60);
  const float slow = walked(20);
  EXPECT_GT(fast, 0.5f) << "metres in one second";
  // The two seconds follow each other on the same walk, so they may differ by 15 percent, for
  // instance 0.15 m on 1 m.
  EXPECT_NEAR(slow, fast, 0.15f * fast);
}

// The last argument names each test after its wave. gtest needs these names to be unique and made
// of letters, digits and underscores, which also binds the wave names.
INSTANTIATE_TEST_SUITE_P(Bosses, BossYardTest,
                         ::testing::Values(YardBoss{ZombieYardStage::kRockyWave, ZombieModel::Rocky, false},
                                           YardBoss{ZombieYardStage::kButcherWave, ZombieModel::Butcher, false},
                                           YardBoss{ZombieYardStage::kQueenWave, ZombieModel::Queen, false},
                                           YardBoss{ZombieYardStage::kTrollWave, ZombieModel::Troll, true},
                                           YardBoss{ZombieYardStage::kSnakeWave, ZombieModel::GiantSnake, true},
                                           YardBoss{ZombieYardStage::kSailorWave, ZombieModel::Sailor, true}),
                         [](const ::testing::TestParamInfo<YardBoss>& info) { return std::string(info.param.wave); });

}  // namespace
}  // namespace VIrizuzu::test
