/*
 * These tests drive zombie animation frame by frame on a fixture scene and check what the
 * animation manager makes of each request. A request such as Move or Attack ends up as writes to
 * named variables; a later harness step evaluates the transitions, switches the state and sets up
 * the clips. Clip events travel the other way and are counted on the test zombie. Several tests
 * therefore depend on step counts and frame times chosen to fall just before or just after a
 * moment on a clip. The later tests cover fallbacks, logged errors and the swap of one manager for
 * another.
 */
#include <gtest/gtest.h>

#include "ZombieFixtures.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"

namespace VIrizuzu {
namespace {

using test::TestZombie;
using test::ZombieScene;

// The same numbers serve as state ids and as positions in animData, so the fixture's state table
// and clip table have to keep matching orders for these six.
constexpr int kIdle = 0, kMove = 1, kAttack = 2, kBeHit = 3, kDead = 4, kClimb = 5;

class AnimationManagerTest : public ZombieScene {
 protected:
  // A zombie whose appear state is applied and whose first evaluation has run.
  TestZombie* ReadyZombie(const std::string& name = "Zombie") {
    TestZombie* z = SpawnZombie(name);
    harness.Step(2);
    return z;
  }
  static AnimationManager& Anim(TestZombie* z) { return *z->animManager; }
  // Takes the clip's own name, such as "Move", not the state's name, which the enter event reports
  // as "Normal.Move".
  static hm::ClipState* Clip(TestZombie* z, const char* name) { return Anim(z).animation()->GetState(name); }
};

TEST_F(AnimationManagerTest, AppearsFirstThenEvaluatesWritesOnTheNextUpdate) {
  TestZombie* z = SpawnZombie();
  AnimationManager& m = Anim(z);
  EXPECT_EQ(m.curStateID(), kIdle);
  EXPECT_FALSE(m.isSetDefaultState());
  EXPECT_FLOAT_EQ(m.curStateTime(), 0.0f);  // the default state has no time of its own yet
  harness.Step();
  EXPECT_TRUE(m.isSetDefaultState());
  EXPECT_EQ(Clip(z, "Idle")->wrapMode(), hm::WrapMode::Loop);
  // The idle clip moves the skeleton's root bone off its rest height.
  const hm::Transform* root = hm::FindBone(*z->transform(), "Bip001");
  ASSERT_NE(root, nullptr);
  EXPECT_LT(root->localPosition().y, 0.2f);

  // The write alone changes nothing yet; the state moves only when the next step evaluates it.
  m.SetInteger("CurrentStatus", 2);
  EXPECT_EQ(m.curStateID(), kIdle);
  harness.Step();
  EXPECT_EQ(m.curStateID(), kMove);
  EXPECT_EQ(m.prevStateID(), kIdle);
  EXPECT_EQ(z->manager()->entered, std::vector<std::string>{"Normal.Move"});
  EXPECT_FLOAT_EQ(m.curStateTime(), 1.0f);
  // The clip being entered sits one layer above the clip being left.
  EXPECT_EQ(Clip(z, "Move")->layer(), 1);
  EXPECT_EQ(Clip(z, "Idle")->layer(), 0);

  // The same value again still asks for an evaluation.
  harness.Step();
  // A frame with no new write ends with nothing pending, so the flag seen after the next
  // SetInteger can come only from that call.
  EXPECT_FALSE(m.isNeedUpdateAnimation());
  m.SetInteger("CurrentStatus", 2);
  EXPECT_TRUE(m.isNeedUpdateAnimation());
  harness.Step();
  EXPECT_FALSE(m.isNeedUpdateAnimation());
}

// The attack clip lasts 0.5 s and its exit time is 0.4 s, so the 0.1 s between them is where the
// two ways of leaving can be told apart. The first half leaves at the clip's end, the second
// leaves earlier because a write forces an evaluation.
TEST_F(AnimationManagerTest, ExitTimeWaitsForTheClipEndUnlessAWriteComesFirst) {
  TestZombie* z = ReadyZombie();
  AnimationManager& m = Anim(z);
  z->manager()->Attack(AnimAttackType::LeftHandDown);  // stays asked for: only the exit time leaves
  harness.Step();
  ASSERT_EQ(m.curStateID(), kAttack);
  harness.Step(7, 0.0625f);  // 0.4375 s: past the exit time (0.4), short of the clip (0.5)
  EXPECT_EQ(m.curStateID(), kAttack);
  // The eighth frame brings the total to 8 x 0.0625 = 0.5 s. The frame length is a power of two,
  // so the sum is exact and does not hang on rounding.
  harness.Step(1, 0.0625f);
  EXPECT_EQ(m.curStateID(), kIdle);  // taken on the frame the clip's time ran out

  // A write asks for an evaluation even when the value is unchanged, which is what brings the
  // attack back from idle.
  m.SetInteger("CurrentStatus", 3);
  harness.Step();
  ASSERT_EQ(m.curStateID(), kAttack);
  harness.Step(7, 0.0625f);
  m.SetInteger("MoveType", 1);  // any write starts an evaluation at once
  // The total is now 0.4375 + 0.01 = 0.4475 s, still short of the clip's 0.5 s, so the end of the
  // clip cannot be what causes the switch.
  harness.Step(1, 0.01f);
  EXPECT_EQ(m.curStateID(), kIdle);
}

TEST_F(AnimationManagerTest, AttackDoneReachesTheZombieFromItsClip) {
  TestZombie* z = ReadyZombie();
  z->manager()->Attack(AnimAttackType::RightHandUp);
  EXPECT_EQ(z->animManager->GetInteger("AttackType"), 4);
  harness.Step();
  ASSERT_EQ(z->animManager->curStateID(), kAttack);
  harness.Step(10, 0.02f);  // 0.2 s: the event sits at half of the 0.5 s clip
  EXPECT_EQ(z->attackDone, 0);
  // Fifteen frames make 0.3 s, past the event at 0.25 s but before the clip ends at 0.5 s, so the
  // count comes from the event and not from the clip finishing.
  harness.Step(5, 0.02f);
  EXPECT_EQ(z->attackDone, 1);
}

TEST_F(AnimationManagerTest, MoveClipsFollowSpeedOverTheirReferenceSpeed) {
  TestZombie* z = ReadyZombie();
  AnimationManager& m = Anim(z);
  z->manager()->Move();
  harness.Step();
  ASSERT_EQ(m.curStateID(), kMove);
  EXPECT_FLOAT_EQ(Clip(z, "Move")->speed(), 1.0f);
  // A speed of 3.0 has to give a clip speed of 2.0, which makes the reference speed of this clip
  // 1.5.
  m.SetFloat("Speed", 3.0f);
  harness.Step();
  for (hm::ClipState* s : m.animation()->states()) {
    // Clips are compared, not names, so any other state that plays the same clip under a different
    // name must follow the speed as well.
    if (s->clip() == Clip(z, "Move")->clip()) {
      EXPECT_FLOAT_EQ(s->speed(), 2.0f) << s->name();
    }
  }
  z->manager()->Idle();
  harness.Step();
  ASSERT_EQ(m.curStateID(), kIdle);
  EXPECT_FLOAT_EQ(Clip(z, "Move")->speed(), 1.0f);  // the switch resets every clip
  EXPECT_FLOAT_EQ(z->manager()->speeds.back(), 1.0f);
}

TEST_F(AnimationManagerTest, SpeedZeroFreezesClipsAndStateTime) {
  TestZombie* z = ReadyZombie();
  AnimationManager& m = Anim(z);
  z->manager()->Attack(AnimAttackType::Head);
  harness.Step();
  m.SetAnimationSpeed(0.0f);
  // The elapsed time and the clip times are taken after the speed is set to zero, so any later
  // difference is movement during the freeze.
  const float elapsed = m.curDeltaTime();
  std::vector<float> times;
  for (hm::ClipState* s : m.animation()->states()) times.push_back(s->time());
  harness.Step(30);
  EXPECT_FLOAT_EQ(m.curDeltaTime(), elapsed);
  // With the state time held, the exit time is never reached, and the attack outlasts the 30
  // frames.
  EXPECT_EQ(m.curStateID(), kAttack);
  size_t i = 0;
  for (hm::ClipState* s : m.animation()->states()) {
    EXPECT_FLOAT_EQ(s->speed(), 0.0f);
    // Times are matched by position in states(), and the bound keeps an entry added after the
    // snapshot from reading past the end of the vector.
    if (i < times.size()) {
      EXPECT_FLOAT_EQ(s->time(), times[i++]) << s->name();
    }
  }
  m.SetAnimationSpeed(1.0f);
  harness.Step(40);
  EXPECT_EQ(m.curStateID(), kIdle);
}

// Both zombies share one clip map, so completion events added once per manager would pile up on
// the same clip and fire several times per attack. The counts are checked on the shared data
// first, then by playing the attack on both.
TEST_F(AnimationManagerTest, TwoZombiesOfOneSetAddTheCompletionEventsOnce) {
  TestZombie* a = ReadyZombie("A");
  TestZombie* b = ReadyZombie("B");
  const auto map = a->animManager->animData();
  ASSERT_EQ(map, b->animManager->animData());
  EXPECT_EQ(map->animData[kAttack].eventCount, 1);
  EXPECT_EQ(map->animData[kAttack].clip->events().size(), 1u);
  // Half of the 0.5 s attack clip, the moment the AttackDone test steps across.
  EXPECT_FLOAT_EQ(map->animData[kAttack].clip->events()[0].time, 0.25f);
  EXPECT_EQ(map->animData[kBeHit].clip->events()[0].functionName, "UnlockBeHit");
  EXPECT_FLOAT_EQ(map->animData[kBeHit].clip->events()[0].time, 0.08f);
  const auto& dead = map->animData[kDead].clip->events();
  ASSERT_EQ(dead.size(), 1u);
  EXPECT_EQ(dead[0].functionName, "DeadDone");
  // This value travels with the event and is what the zombie records in deadDone when it dies.
  EXPECT_FLOAT_EQ(dead[0].floatParameter, 0.8f);
  EXPECT_TRUE(map->animData[kIdle].clip->events().empty());

  // Both zombies hear their own attack.
  a->manager()->Attack(AnimAttackType::LeftHandUp);
  b->manager()->Attack(AnimAttackType::LeftHandUp);
  // Twenty frames make 0.4 s, past the event at 0.25 s. A count of 2 on either zombie would mean
  // that it also heard the other one's attack.
  harness.Step(20, 0.02f);
  EXPECT_EQ(a->attackDone, 1);
  EXPECT_EQ(b->attackDone, 1);
}

TEST_F(AnimationManagerTest, DeathStopsEveryClipBeforeItsOwnStarts) {
  TestZombie* z = ReadyZombie();
  AnimationManager& m = Anim(z);
  z->manager()->Move();
  // Lets the move clip get going, so that death has something to stop.
  harness.Step(3);
  z->manager()->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Strong);
  // The part and the strength of the blow arrive as variables: Head as the integer 1, Strong as
  // the float 2.0.
  EXPECT_EQ(m.GetInteger("ActionPart"), 1);
  EXPECT_FLOAT_EQ(m.GetFloat("ActionStrength"), 2.0f);
  harness.Step();
  ASSERT_EQ(m.curStateID(), kDead);
  for (hm::ClipState* s : m.animation()->states()) {
    EXPECT_EQ(s->enabled(), s->name() == "Dead") << s->name();
  }
  harness.Step(3);
  EXPECT_EQ(z->deadDone, std::vector<float>{0.8f});
}

TEST_F(AnimationManagerTest, AppearStatesOfTheWalkSet) {
  hm::test::LogCapture log;
  TestZombie* z = SpawnZombie();
  z->manager()->Appear(AnimAppearType::ClimbUp);
  // An appear state is entered inside the Appear call, with no step in between, unlike states
  // reached through a variable write.
  EXPECT_EQ(z->animManager->curStateID(), kClimb);
  EXPECT_TRUE(z->manager()->entered.empty());  // no change event for an appear state
  EXPECT_TRUE(Clip(z, "ClimbUp")->enabled());
  harness.Step(40);
  EXPECT_EQ(z->animManager->curStateID(), kIdle);

  TestZombie* jumper = SpawnZombie("Jumper");
  jumper->manager()->Appear(AnimAppearType::Jump);
  EXPECT_TRUE(log.Contains("Appear type not supported!!!"));
  EXPECT_FALSE(jumper->animManager->isSetDefaultState());
  harness.Step();
  EXPECT_TRUE(jumper->animManager->isSetDefaultState());  // the plain appear follows

  // A kind the set has no state for is logged, never thrown, and falls back the same way.
  TestZombie* creeper = SpawnZombie("Creeper");
  EXPECT_NO_THROW(creeper->manager()->Appear(AnimAppearType::CreepOut));
  EXPECT_TRUE(log.Contains("has no appear state of kind 7"));
  harness.Step();
  EXPECT_TRUE(creeper->animManager->isSetDefaultState());
}

TEST_F(AnimationManagerTest, ChiefWithoutItsJumpNeverLeavesTheAppear) {
  hm::test::LogCapture log;
  auto* chief = harness.Create("Chief")->AddComponent<TestZombie>();
  // The kind has to be set before CacheStateManager, which picks the animation set from it.
  chief->kind = ZombieModel::Chief;
  chief->CacheStateManager();
  ASSERT_EQ(chief->animManager->globalSate(), AnimGlobalState::Chief);
  chief->manager()->Appear(AnimAppearType::Jump);  // the fixture's chief set has no jump state
  chief->manager()->Move();
  // Drops whatever Appear logged itself, so the count below covers the three steps only.
  log.Clear();
  harness.Step(3);
  int unsupported = 0;
  for (const auto& line : log.Lines()) unsupported += line.text == "Appear type not supported!!!";
  // One line per step shows that the missing jump is tried again on every update. The chief has no
  // fallback to the plain appear, so the Move request is never taken up and the state stays idle.
  EXPECT_EQ(unsupported, 3);
  EXPECT_EQ(chief->animManager->curStateID(), kIdle);
}

TEST_F(AnimationManagerTest, EvaluationErrorsAreLoggedOnceAndNeverEscape) {
  {
    hm::test::LogCapture log;
    auto* shielded = harness.Create("Shielded")->AddComponent<TestZombie>();
    shielded->SetStateManager<test::TestShieldManager>();  // its set tests an undeclared "Wings"
    EXPECT_NO_THROW(harness.Step(5));
    // Five steps fail in the same way but log a single line, and the pending flag stays set
    // because no evaluation gets to its end.
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("\"Wings\" is not declared"));
    EXPECT_TRUE(shielded->animManager->isNeedUpdateAnimation());
  }
  // Without "Speed" construction and every evaluation fail; one line per manager.
  loader().LoadVariables();
  // The variable has to go before the manager is built, since the constructor is the first place
  // expected to fail.
  loader().animVars->floatVar.erase("Speed");
  hm::test::LogCapture log;
  AnimationManager bare(AnimGlobalState::Walk, harness.Create("Bare"));
  EXPECT_EQ(log.Errors(), 1);
  for (int i = 0; i < 5; ++i) {
    harness.Step();
    // This manager belongs to no zombie, so the test calls Update itself.
    EXPECT_NO_THROW(bare.Update());
  }
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(bare.isNeedUpdateAnimation());
  EXPECT_EQ(bare.curStateID(), kIdle);
}

TEST_F(AnimationManagerTest, ReuseResetsAndAChangeOfManagerSwapsTheSet) {
  TestZombie* z = ReadyZombie();
  z->manager()->Move();
  harness.Step();
  AnimationManager* first = z->animManager.get();
  z->CacheStateManager();  // same class: reused
  // The same object is kept but its state goes back to idle, so pointers to the manager survive
  // while its progress does not.
  EXPECT_EQ(z->animManager.get(), first);
  EXPECT_EQ(first->curStateID(), kIdle);
  EXPECT_FLOAT_EQ(first->curStateTime(), 1.0f);

  auto* player = first->animation();
  z->manager()->ChangeStateManager<test::TestCrawlManager>();
  EXPECT_EQ(z->animManager->globalSate(), AnimGlobalState::Crawl);
  EXPECT_NE(dynamic_cast<test::TestCrawlManager*>(z->stateManager()), nullptr);
  // The clip player outlives the change of manager, and only the set of clips on it is replaced.
  EXPECT_EQ(z->animManager->animation(), player);
  EXPECT_NE(player->GetState("Idle"), nullptr);  // re-added by the new manager
  z->manager()->Move();
  harness.Step(2);
  EXPECT_EQ(z->animManager->curStateID(), kMove);
}

TEST_F(AnimationManagerTest, AttackStateNamesClassifyTheBlow) {
  using A = AnimationInfo::eAttackAnimation;
  // "AttackLeftUp" contains "AttackLeft", so a match on part of the name must try the longer one
  // first. The cases also mix names with and without the "Normal." prefix.
  const std::pair<const char*, A> cases[] = {{"Normal.AttackLeftUp", A::LeftHandUp}, {"Normal.AttackLeft", A::LeftHandDown},
                                             {"Normal.AttackRightUp", A::RightHandUp}, {"AttackRight", A::RightHandDown},
                                             {"HeadButt", A::Head}, {"Normal.Throw", A::Throw}};
  for (const auto& [name, expected] : cases) {
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((AnimationInfo{name, 1.0f}.GetAttackAnimation()), expected) << name;
  }
}

}  // namespace
}  // namespace VIrizuzu
