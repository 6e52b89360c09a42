// The zombie base's life cycle, blow, scripted behaviours and the walker manager's rules.
#include "ZombieFixtures.h"

#include "engine/render/Outline.h"

#include <limits>
#include <set>

#include "engine/core/Transform.h"
#include "game/config/ConfigZombie.h"
#include "game/config/registry/ConfigManager.h"
#include "game/zombies/Victim.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieCrawlStateManager.h"
#include "game/zombies/ZombieSpecialStateManagers.h"
#include "game/zombies/ZombieWalkStateManager.h"
#include "game/zombies/boss/ZombieBossStateManagers.h"
#include "game/zombies/kinds/ObstacleBase.h"

namespace VIrizuzu::test {
namespace {

// Rows are tab separated and follow this column order, so a new column needs a value in both rows
// that SetUp loads.
constexpr const char* kZombieHeader =
    "zombieId\tzombieType\tname\ttotalHP\theadHP\tbodyHP\tlArmHP\trArmHP\tlLegHP\trLegHP\tdamage\tattackSpeed\t"
    "hatId\tshieldId\tstrLocalScale\tgiftPercent\tmoveSpeed\tarmor\tspeedRegenArmor\trightAimBoss\n";

// Stands in for the battle: it counts or records what a zombie reports and hands back whatever the
// test has set. The player and victim pointers are not owned and start null, which lets a test
// begin with no victim.
class BattleDouble : public ZombieServices {
 public:
  std::vector<int32_t> playerHits;
  int escapes = 0;
  int destroyed = 0;
  hm::SceneObject* player = nullptr;
  Victim* victim = nullptr;
  hm::SceneObject* PlayerObject() const override { return player; }
  Victim* BattleVictim() const override { return victim; }
  void PlayerBeHit(int32_t damage) override { playerHits.push_back(damage); }
  void ZombieEscape() override { ++escapes; }
  float rage = 0.0f;
  float RageTime() const override { return rage; }
  void ZombieDestroyed(ZombieBase&) override { ++destroyed; }
  // Tests that move towards the player, or towards a victim who is absent, expect this exact
  // point, (0, 0, -5).
  TargetPoint TargetPositionZombie() const override { return {{0, 0, -5}, 1.5f}; }
};

class ZombieLifeTest : public ZombieScene {
 protected:
  void SetUp() override {
    // The base fixture is set up first, because this override replaces its SetUp and the scene
    // would otherwise not be prepared.
    ZombieScene::SetUp();
    ConfigManager& tables = ConfigManager::instance();
    tables.configZombie(std::make_shared<ConfigZombie>());
    tables.configZombie()->LoadFromString(std::string(kZombieHeader) +
                                          "1\t1\tShambler\t100\t40\t100\t30\t30\t40\t40\t8\t2\t0\t0\t1;1;1\t5\t1.2\t0\t0\t0\n"
                                          "2\t1\tGlass\t100\t0\t100\t30\t30\t40\t40\t8\t2\t0\t0\t1;1;1\t5\t1.2\t3\t0\t0\n");
    // Rows refer to the two tables loaded below by trigger id and by position name. The names A
    // and Nowhere and the trigger 99 are left undefined there, to exercise lookups that fail.
    tables.configZombieBehavior()->LoadFromString(
        "Id\tBehavior\tTarget\tParam\tEndAction\tChangeBehaviorTrigger\n"
        "5\t2\tB\t0\t0\t\n7\t1\t\t0\t0\t2\n8\t2\tA|B|C\t0\t0\t\n9\t4\tC\t0\t0\t\n10\t2\tB|Nowhere\t0\t0\t\n"
        "11\t2\tPlayer\t2.5\t1\t\n12\t1\t\t0\t0\t3;99\n13\t2\tNPC\t0\t2\t\n");
    tables.configBehaviorTrigger()->LoadFromString("Id\tCondition\tParam\n2\t2\t0\n3\t6\t2\n");
    tables.configZombieTargetPos()->LoadFromString(
        "Id\tName\tPosX\tPosY\tPosZ\tRadius\n1\tB\t1\t0\t2\t0.5\n2\tC\t3\t0\t4\t0\n");
    battle = std::make_shared<BattleDouble>();
    system->zombieServices = battle;
  }

  // Gives a zombie ready for use. It steps the staged init up to INIT_STEP_SUB_1 and then sets the
  // end state by hand, so the remaining steps do not run. The loop has no limit and would hang if
  // that step were not reached.
  TestZombie* Initialised(int32_t id = 1, float bias = 1.0f) {
    TestZombie* zombie = SpawnZombie();
    zombie->Init(id, bias);
    while (zombie->initZombieState != InitState::INIT_STEP_SUB_1) zombie->UpdateInit();
    zombie->initZombieState = InitState::INIT_END;
    return zombie;
  }

  std::shared_ptr<BattleDouble> battle;
};

TEST_F(ZombieLifeTest, InitScalesHealthAndGuardsItsInputs) {
  TestZombie* zombie = SpawnZombie();
  // Row 2 with a bias of 1.5 turns 100 total points into 150, 30 arm points into 45, and 3 armour
  // into 4, since 4.5 does not fit a whole number.
  zombie->Init(2, 1.5f);
  EXPECT_EQ(150, zombie->totalHP);
  EXPECT_EQ(std::numeric_limits<int32_t>::max(), zombie->curHeadHP) << "a zero part cannot be destroyed";
  EXPECT_EQ(45, zombie->curLArmHP);
  EXPECT_EQ(8, zombie->damage) << "damage is not scaled";
  EXPECT_EQ(4, zombie->armor);
  EXPECT_EQ(ZombieLivingState::ZOMBIE_INITIALIZING, zombie->livingState);
  const int32_t first = zombie->uuid;

  // A zero, negative or non-finite bias would leave a zombie with no health or a meaningless
  // amount, so each falls back to the table's own 100.
  for (const float bad : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    zombie->Init(1, bad);
    EXPECT_EQ(100, zombie->totalHP) << bad << " reads as 1";
  }
  EXPECT_NE(first, zombie->uuid);
  // 100 times 1e12 is far beyond 32 bits. The result has to be clamped before the conversion, as
  // converting an out-of-range float to an integer is undefined.
  zombie->Init(1, 1e12f);
  EXPECT_EQ(std::numeric_limits<int32_t>::max(), zombie->totalHP) << "saturates";
}

TEST_F(ZombieLifeTest, AnEarlyStartWaitsAndIsKept) {
  TestZombie* zombie = SpawnZombie();
  zombie->Init(1, 1.0f);
  // Puts the zombie back to pending so that the start request arrives too early. The call returns
  // false but stores its arguments for later.
  zombie->livingState = ZombieLivingState::ZOMBIE_INIT_PENDING;
  EXPECT_FALSE(zombie->StartAction(AppearanceType::Normal, {1, 0, 1}, 90.0f));
  EXPECT_TRUE(zombie->willStartAction);
  EXPECT_EQ(ZombieLivingState::ZOMBIE_LIVING, zombie->livingState);
  EXPECT_EQ(hm::Vector3(1, 0, 1), zombie->zombieStartPos);
  while (zombie->initZombieState != InitState::INIT_STEP_SUB_1) zombie->UpdateInit();
  EXPECT_EQ(4.0f, zombie->immortal_Timer);
  zombie->initZombieState = InitState::INIT_END;
  // Starts again from the stored values, which shows that the early request lost nothing.
  EXPECT_TRUE(zombie->StartAction(zombie->zombieAppType, zombie->zombieStartPos, zombie->zombieRotateY));
  EXPECT_TRUE(zombie->isStartedAction);
}

TEST_F(ZombieLifeTest, SlowMotionAndFreezeKeepEachOthersSpeed) {
  TestZombie* zombie = Initialised();
  zombie->originalSpeed = 2.0f;
  // Freezing leaves one hundredth of the original speed, 2.0 to 0.02.
  zombie->FreezeZombie();
  EXPECT_FLOAT_EQ(0.02f, zombie->moveSpeed);
  // Slow motion sets half of 2.0 even on a frozen zombie, and ending it leaves that 1.0 in place.
  // Unfreezing then finds no slow motion active and restores the full 2.0.
  zombie->SetSlowMotion(0.5f);
  zombie->ResumeSlowMotion();
  EXPECT_FLOAT_EQ(1.0f, zombie->moveSpeed) << "not resumed while frozen";
  zombie->UnfreezeZombie();
  EXPECT_FLOAT_EQ(2.0f, zombie->moveSpeed);
  // The opposite nesting: the freeze ends while slow motion still runs, so the speed returns to
  // 1.0, not 2.0.
  zombie->SetSlowMotion(0.5f);
  zombie->FreezeZombie();
  zombie->UnfreezeZombie();
  EXPECT_FLOAT_EQ(1.0f, zombie->moveSpeed) << "still slowed";
}

// A corpse whose death clip started is removed 0.8 s after the clip; rage starting meanwhile keeps
// it for the whole rage time after the clip instead.
TEST_F(ZombieLifeTest, RageKeepsACorpseLonger) {
  battle->rage = 10.0f;
  for (const bool rage : {false, true}) {
    SCOPED_TRACE(rage ? "rage" : "plain");
    TestZombie* zombie = Initialised();
    zombie->livingState = ZombieLivingState::ZOMBIE_DYING;
    // The qualified call runs the base class's own version, whatever a derived class overrides.
    zombie->ZombieBase::DeadDone(1.0f);
    EXPECT_TRUE(zombie->DestroyWaiting());
    // Starting slow motion after the removal timer is set must replace that timer. With a 1 s clip
    // and 10 s of rage the corpse is due at 11 s, instead of 1.8 s.
    if (rage) zombie->SetSlowMotion(0.02f);
    harness.Step(120, 1.0f / 60.0f);
    EXPECT_EQ(!rage, zombie->isDespawned) << "after 2 s";
    if (!rage) continue;
    // 480 steps bring the total to 10 s, still short of 11, and the last 120 carry it to 12.
    harness.Step(480, 1.0f / 60.0f);
    EXPECT_FALSE(zombie->isDespawned) << "after 10 s: the first timer was restarted";
    harness.Step(120, 1.0f / 60.0f);
    EXPECT_TRUE(zombie->isDespawned);
  }
}

TEST_F(ZombieLifeTest, TheBlowLandsOnTheObstacleThenTheVictimThenThePlayer) {
  TestZombie* zombie = Initialised();
  battle->player = harness.Create("Player");
  auto* fence = harness.Create("Fence")->AddComponent<ObstacleBase>();
  fence->health = 10;
  zombie->curObs = fence;
  fence->AddToStuckList(*zombie);
  // Each blow does 8 damage. The fence goes from 10 to 2, then falls. The third blow only drops
  // the reference to the fallen fence and hurts nobody, so the player is first hit by the fourth.
  zombie->ZombieBase::AttackDone();
  EXPECT_EQ(2, fence->health);
  EXPECT_TRUE(battle->playerHits.empty());
  zombie->ZombieBase::AttackDone();
  EXPECT_EQ(ObstacleState::Down, fence->State);
  zombie->ZombieBase::AttackDone();
  EXPECT_FALSE(zombie->curObs) << "a fallen fence is forgotten";
  EXPECT_TRUE(battle->playerHits.empty());
  zombie->ZombieBase::AttackDone();
  EXPECT_EQ(std::vector<int32_t>{8}, battle->playerHits);

  auto* victim = harness.Create("Victim")->AddComponent<Victim>();
  victim->SetUp("Ann", 1.0f, 10);
  battle->victim = victim;
  // Action 13 targets an NPC. With the attack behaviour and a current victim set, the blow takes
  // the victim from 10 to 2 and the player's hit count stays at 1.
  zombie->SetAction("13");
  zombie->curBehavior = ZombieBehavior::Attack;
  zombie->curVictim = victim;
  zombie->ZombieBase::AttackDone();
  EXPECT_EQ(2, victim->CurHP);
  EXPECT_EQ(1u, battle->playerHits.size());
}

// The attack a zombie asks for follows its manager's class and the arms it has left.
TEST_F(ZombieLifeTest, AttackTypesFollowTheManagerAndTheArms) {
  using A = AnimAttackType;
  // The manager is installed through a plain function pointer, which the lambdas convert to
  // because they capture nothing.
  struct Case {
    const char* name;
    void (*manager)(ZombieBase&);
    int32_t leftArm, rightArm;
    std::set<A> allowed;
  };
  // Walkers and crawlers lose the attacks of a missing arm, and a walker with none falls back to
  // its head. The boss row has both arms at zero and still expects hand attacks, so its choice
  // does not depend on arm health.
  const Case cases[] = {
      {"walker, both arms", [](ZombieBase& z) { z.SetStateManager<ZombieWalkStateManager>(); }, 5, 5,
       {A::LeftHandDown, A::LeftHandUp, A::RightHandDown, A::RightHandUp}},
      {"walker, left arm", [](ZombieBase& z) { z.SetStateManager<ZombieWalkStateManager>(); }, 5, 0,
       {A::LeftHandDown, A::LeftHandUp}},
      {"walker, no arm", [](ZombieBase& z) { z.SetStateManager<ZombieWalkStateManager>(); }, 0, 0, {A::Head}},
      {"crawler, no left arm", [](ZombieBase& z) { z.SetStateManager<ZombieCrawlStateManager>(); }, 0, 5,
       {A::LeftHandUp}},
      {"crawler, no right arm", [](ZombieBase& z) { z.SetStateManager<ZombieCrawlStateManager>(); }, 5, 0,
       {A::LeftHandDown}},
      {"crawler, both arms", [](ZombieBase& z) { z.SetStateManager<ZombieCrawlStateManager>(); }, 5, 5,
       {A::LeftHandDown, A::LeftHandUp}},
      {"boss", [](ZombieBase& z) { z.SetStateManager<ZombieBossStateManager>(); }, 0, 0,
       {A::LeftHandDown, A::LeftHandUp}},
      {"butcher", [](ZombieBase& z) { z.SetStateManager<ZombieButcherStateManager>(); }, 5, 5, {A::Knife1, A::Knife2}},
      {"dog", [](ZombieBase& z) { z.SetStateManager<ZombieDogStateManager>(); }, 5, 5, {A::Head}},
      {"shield", [](ZombieBase& z) { z.SetStateManager<ZombieShieldStateManager>(); }, 5, 5, {A::LeftHandDown}},
  };
  for (const Case& c : cases) {
    TestZombie* zombie = Initialised();
    c.manager(*zombie);
    zombie->curLArmHP = c.leftArm;
    zombie->curRArmHP = c.rightArm;
    std::set<A> seen;
    // The choice is random and the sets must match exactly, so every allowed attack has to turn
    // up. With four equally likely attacks, 64 draws miss one about four times in a hundred
    // million runs.
    for (int i = 0; i < 64; ++i) seen.insert(zombie->ChooseAttackType());
    EXPECT_EQ(c.allowed, seen) << c.name;
  }
}

TEST_F(ZombieLifeTest, ActionListsKeepTheirIntegers) {
  TestZombie* zombie = Initialised();
  struct Case {
    const char* text;
    std::vector<int32_t> ids;
  };
  // Pieces that are not numbers are skipped without losing those after them, and a space before a
  // number is accepted. A lone 0 stands for no actions.
  for (const Case& c : {Case{"5;x;7", {5, 7}}, Case{"0", {}}, Case{"", {}}, Case{"12; 3;;", {12, 3}}}) {
    zombie->SetAction(c.text);
    EXPECT_EQ(c.ids, zombie->listActionId) << c.text;
  }
  zombie->SetAction("0");
  zombie->ApplyNextBehavior();
  EXPECT_EQ(ZombieBehavior::None, zombie->curBehavior);
}

TEST_F(ZombieLifeTest, MoveTargetsByNameLoopAndPlayer) {
  TestZombie* zombie = Initialised();
  zombie->SetAction("8");
  zombie->ApplyNextBehavior();
  // A has no position and is dropped. B is taken as the first target and goes to the back of the
  // queue, leaving C next.
  EXPECT_EQ((std::vector<std::string>{"C", "B"}), zombie->loopPos);
  EXPECT_EQ(hm::Vector3(1, 0, 2), zombie->CurTargetPos);
  EXPECT_EQ(0.5f, zombie->curTargetPosRadius);

  // A marker position that no table row holds, so an unchanged target can be told apart from one
  // that was set.
  zombie->CurTargetPos = {9, 9, 9};
  zombie->SetAction("10");
  zombie->ApplyNextBehavior();
  EXPECT_EQ(std::vector<std::string>{"B"}, zombie->loopPos);
  EXPECT_EQ(hm::Vector3(9, 9, 9), zombie->CurTargetPos) << "one found name of several leaves the target";

  // Here the parameter 2.5 becomes the speed. Both the original and the current speed change, so
  // later freezes and slow motion work from the new value.
  zombie->SetAction("11");
  zombie->ApplyNextBehavior();
  EXPECT_EQ(hm::Vector3(0, 0, -5), zombie->CurTargetPos);
  EXPECT_EQ(2.5f, zombie->originalSpeed);
  EXPECT_EQ(2.5f, zombie->moveSpeed);

  zombie->SetAction("13");
  zombie->ApplyNextBehavior();
  EXPECT_EQ(hm::Vector3(0, 0, -5), zombie->CurTargetPos) << "no victim: the target point";
}

TEST_F(ZombieLifeTest, TriggersAdvanceAndTheLastMoveEnds) {
  TestZombie* zombie = Initialised();
  // Action 7 stands until trigger 2 fires. Its threshold is 0 hits, which holds before any hit, so
  // the first update moves on to action 5 and its target B.
  zombie->SetAction("7;5");
  zombie->ApplyNextBehavior();
  EXPECT_EQ(ZombieBehavior::Stand, zombie->curBehavior);
  zombie->UpdateChangeBehavior();
  EXPECT_EQ(ZombieBehavior::Move, zombie->curBehavior) << "Behit 0 fires at once";
  EXPECT_EQ(hm::Vector3(1, 0, 2), zombie->CurTargetPos);

  // Trigger 3 needs two shots. The first leaves the zombie standing and the second starts action
  // 5.
  zombie->SetAction("12;5");
  zombie->ApplyNextBehavior();
  zombie->HearShot();
  EXPECT_EQ(ZombieBehavior::Stand, zombie->curBehavior);
  zombie->HearShot();
  EXPECT_EQ(ZombieBehavior::Move, zombie->curBehavior) << "two shots heard; the unknown trigger 99 is skipped";

  zombie->SetAction("11");
  zombie->ApplyNextBehavior();
  zombie->EndActionEffect();
  EXPECT_EQ(1, battle->escapes);
  EXPECT_TRUE(zombie->isDespawned);
  // A second call after the despawn must not report another escape, or one zombie would be counted
  // twice.
  zombie->EndActionEffect();
  EXPECT_EQ(1, battle->escapes) << "once";
}

TEST_F(ZombieLifeTest, TeleportThenMoveInOneCall) {
  TestZombie* zombie = Initialised();
  // Action 9 completes at once, so the same call goes on to start 5. Only 7 is left in the list.
  zombie->SetAction("9;5;7");
  zombie->ApplyNextBehavior();
  EXPECT_EQ(ZombieBehavior::Move, zombie->curBehavior);
  EXPECT_EQ(std::vector<int32_t>{7}, zombie->listActionId);
}

TEST_F(ZombieLifeTest, WalkerMoveBandsAndDeathTypes) {
  struct Band {
    float speed;
    int32_t first;
  };
  // The upper limit belongs to the lower band: 1.1 still gives 1, while 1.1001 gives 4.
  for (const Band b : {Band{0.5f, 1}, Band{1.1f, 1}, Band{1.1001f, 4}, Band{2.0f, 4}, Band{2.5f, 7}}) {
    EXPECT_EQ(b.first, ZombieWalkStateManager::MoveTypeBandStart(b.speed)) << b.speed;
  }
  // These managers are used without a zombie attached, so only their locks and chosen types are
  // checked.
  ZombieWalkStateManager manager;
  manager.Dead(ZombiePart::None, AnimSkill::None, AnimStrength::Normal);
  EXPECT_FALSE(manager.IsLock(AnimLock::BeingDead)) << "neither a part nor a skill";
  // The appear lock changes both answers. A lost leg does not start the crawl, while the same
  // death call that was ignored above now goes through and releases the lock.
  manager.SetLock(AnimLock::Appear);
  manager.BeHit(ZombiePart::LeftLegBelow, AnimSkill::None, true);
  EXPECT_FALSE(manager.IsLock(AnimLock::ChangingState)) << "appearing: no crawl change";
  manager.Dead(ZombiePart::None, AnimSkill::None, AnimStrength::Normal);
  EXPECT_EQ(AnimSkill::SpecState, manager.actionSkill) << "a forced death";
  EXPECT_FALSE(manager.IsLock(AnimLock::Appear));

  ZombieWalkStateManager head;
  // A head death picks one of the types 1 to 3, so the test checks the range and not a fixed
  // value.
  head.Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
  EXPECT_GE(static_cast<int>(head.deadType), 1);
  EXPECT_LE(static_cast<int>(head.deadType), 3);
  head.Dead(ZombiePart::BodyUpper, AnimSkill::None, AnimStrength::Normal);
  EXPECT_LE(static_cast<int>(head.deadType), 3) << "refused while dying";

  ZombieWalkStateManager legs;
  // A plain hit on the shield causes no reaction, but fire on it does. That reaction is still
  // running when the leg is lost below.
  legs.BeHit(ZombiePart::Shield, AnimSkill::None, false);
  EXPECT_FALSE(legs.IsLock(AnimLock::BeHitting));
  legs.BeHit(ZombiePart::Shield, AnimSkill::Fire, false);
  EXPECT_TRUE(legs.IsLock(AnimLock::BeHitting));
  legs.BeHit(ZombiePart::RightLegUpper, AnimSkill::None, true);
  EXPECT_TRUE(legs.IsLock(AnimLock::ChangingState)) << "a blown-off leg passes a running hit";
  EXPECT_EQ(StateManagerID::Crawl, legs.nextStateManager);
}

}  // namespace
}  // namespace VIrizuzu::test

namespace VIrizuzu::test {
namespace {

TEST_F(ZombieLifeTest, TheSeamIsAtItsDefaultUntilABattleInstallsIt) {
  // Clearing the pointer undoes what SetUp installed, which brings back the default services.
  system->zombieServices.reset();
  EXPECT_TRUE(ZombieServices::IsAtDefault());
  system->zombieServices = battle;
  EXPECT_FALSE(ZombieServices::IsAtDefault());
}

}  // namespace
}  // namespace VIrizuzu::test

namespace VIrizuzu::test {
namespace {

TEST_F(ZombieLifeTest, HighlightColourAddsReplacesAndRemovesTheOutline) {
  TestZombie* zombie = Initialised();
  // The leading hash is optional, as the second call shows. Hex 80 is 128, so green becomes
  // 128/255, about 0.502, hence the tolerance.
  zombie->SetHighlightColor("#FF8000");
  auto* outline = zombie->sceneObject()->GetComponent<hm::Outline>();
  ASSERT_NE(nullptr, outline);
  EXPECT_FALSE(outline->seeThrough);
  EXPECT_FLOAT_EQ(1.0f, outline->color.r);
  EXPECT_NEAR(128.0f / 255.0f, outline->color.g, 1e-6);
  zombie->SetHighlightColor("00FF00");
  // A second colour reuses the existing component rather than adding another outline to the
  // object.
  EXPECT_EQ(outline, zombie->sceneObject()->GetComponent<hm::Outline>());
  EXPECT_FLOAT_EQ(1.0f, outline->color.g);
  for (const char* off : {"", "orange"}) {
    // The outline is put back on each pass, so each value has something to remove. Text that is no
    // colour, such as orange, removes it too, and the component is gone without a frame being
    // stepped.
    zombie->SetHighlightColor("#FF8000");
    zombie->SetHighlightColor(off);
    EXPECT_EQ(nullptr, zombie->sceneObject()->GetComponent<hm::Outline>()) << '"' << off << '"';
  }
}

}  // namespace
}  // namespace VIrizuzu::test
