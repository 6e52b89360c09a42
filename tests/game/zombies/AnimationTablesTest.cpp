/*
 * These tests follow the animation tables from raw text to a chosen transition. The first group
 * feeds single columns and condition strings to the parsers; the next evaluates parsed conditions
 * against a set of variables; the rest load whole slots through the loader, from the fixture's
 * small tables or from the repository's content. Malformed text throws in the parsers, while the
 * loader logs the fault and keeps the rows it had read. Within a slot, states are loaded before
 * transitions, because an exit-time condition is worked out from a state and its clip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ZombieFixtures.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"
#include "game/zombies/AnimationConditions.h"
#include "game/zombies/AnimationLoader.h"
#include "game/zombies/AnimationParse.h"
#include "support/LogCapture.h"

namespace VIrizuzu {
namespace {

using test::ZombieScene;
using T = AnimationStateType;

// Each case gives a raw column and the type, speed and event times expected from it. Matching is
// case-sensitive, and the order in which keywords are tried decides columns that contain two of
// them.
TEST(AnimationStateTypes, KeywordsNumbersAndSpeeds) {
  struct Case {
    const char* column;
    T type;
    float speed;
    std::vector<float> events;
  };
  // Only the move rows take their speed from the number: "Move|0.8" gives speed 0.8 and also keeps
  // 0.8 as an event time, while "Attack|0.3|0.6" stays at speed 1 with two event times.
  const Case cases[] = {
      {"Move|0.8", T::Move, 0.8f, {0.8f}},
      {"Attack|0.3|0.6", T::Attack, 1.0f, {0.3f, 0.6f}},
      {"BeHit", T::BeHit, 1.0f, {}},
      {"BeHit|2", T::None, 1.0f, {2.0f}},  // numbers only after a contained keyword
      {"AppearJump", T::Jump, 1.0f, {}},
      {"AppearAngry", T::Angry, 1.0f, {}},
      {"AppearJumpWindow3", T::AppearJumpWindow3, 1.0f, {}},
      {"LeftThrowStone|0.5", T::Throw, 1.0f, {0.5f}},
      {"PowHitHard|0.25", T::PowHit, 1.0f, {0.25f}},
      {"MoveAttack|2", T::Move, 2.0f, {2.0f}},  // "Move" is tried before "Attack"
      {"Idle", T::Idle, 1.0f, {}},
      {"idle", T::None, 1.0f, {}},
      {"Dance", T::None, 1.0f, {}},
      {"Dead|", T::None, 1.0f, {}},  // the whole column is compared
  };
  for (const Case& c : cases) {
    const StateTypeColumn parsed = ParseStateTypeColumn(c.column);
    EXPECT_EQ(parsed.type, c.type) << c.column;
    EXPECT_FLOAT_EQ(parsed.speed, c.speed) << c.column;
    EXPECT_EQ(parsed.eventInfos, c.events) << c.column;
  }
  // A move column has to carry its speed, so the bare keyword throws, although a bare "BeHit" is
  // accepted.
  EXPECT_THROW(ParseStateTypeColumn("Move"), AnimationTableError);
  EXPECT_THROW(ParseStateTypeColumn("Attack|soon"), AnimationTableError);
}

TEST(AnimationStateTypes, PlayModes) {
  EXPECT_EQ(ParsePlayMode("CrossFade"), AnimPlayMode::CrossFade);
  EXPECT_EQ(ParsePlayMode("Blend"), AnimPlayMode::Blend);
  EXPECT_EQ(ParsePlayMode("Play"), AnimPlayMode::Play);
  // An unknown mode, here one with the wrong case, falls back to CrossFade instead of throwing.
  EXPECT_EQ(ParsePlayMode("play"), AnimPlayMode::CrossFade);
}

TEST(AnimationConditionGrammar, ItemsAndTheirFields) {
  // Commas separate items and angle brackets separate fields. Six items go in: a comparison has
  // the fields type, variable, operator and value, and an exit time has only a state id.
  const auto items = ParseConditionText("<int><CurrentStatus><>=><3>,<ExitTime><4>,<ExitTime><1><2>,"
                                        "<vector><Pos><==><1>,<bool><Grounded><==><TRUE>,<float><Speed><!=><1.5>");
  ASSERT_EQ(items.size(), 4u);  // the three-field exit time and the unknown type are dropped
  const auto& first = std::get<ConditionCompare<int32_t>>(items[0]);
  EXPECT_EQ(first.varName, "CurrentStatus");
  EXPECT_EQ(first.operation, "=");  // the delimiters eat ">" of ">="
  EXPECT_EQ(first.value, 3);
  EXPECT_EQ(std::get<ConditionExitTime>(items[1]).stateID, 4);
  // The value was written "TRUE", so its case does not matter, unlike the keywords of the state
  // column.
  EXPECT_TRUE(std::get<ConditionCompare<bool>>(items[2]).value);
  EXPECT_FLOAT_EQ(std::get<ConditionCompare<float>>(items[3]).value, 1.5f);
  EXPECT_TRUE(ParseConditionText("").empty());
  EXPECT_TRUE(ParseConditionText(",,").empty());
}

// A known type with a wrong field count or an unreadable value throws, whereas an unknown type or
// an exit time with too many fields is dropped without an error.
TEST(AnimationConditionGrammar, MalformedItemsThrow) {
  for (const char* text : {"<int><CurrentStatus><==>", "<int><A><==><1><2>", "<int><A><==><x>",
                           "<bool><A><==><yes>", "<float><A><==><1.5.2>", "<ExitTime><late>"}) {
    EXPECT_THROW(ParseConditionText(text), AnimationTableError) << text;
  }
  // This block checks only the wording, and would pass if nothing were thrown; the loop above
  // already requires the same text to throw.
  try {
    ParseConditionText("<int><CurrentStatus><==>");
  } catch (const AnimationTableError& e) {
    EXPECT_STREQ(e.what(), "Format exception. Wrong condition !!!");
  }
}

TEST(AnimationConditionCompare, OperatorsAndErrors) {
  using C = AnimationConditions;
  EXPECT_TRUE(C::Compare<int32_t>("=", 3, 3));
  EXPECT_TRUE(C::Compare<int32_t>("==", 3, 3));
  EXPECT_TRUE(C::Compare<int32_t>("!=", 3, 4));
  EXPECT_TRUE(C::Compare<int32_t>(">", 4, 3));
  EXPECT_TRUE(C::Compare<int32_t>(">=", 3, 3));
  EXPECT_TRUE(C::Compare<int32_t>("<", 2, 3));
  EXPECT_TRUE(C::Compare<int32_t>("<=", 3, 3));
  // The two sides differ by only about 0.0000001, which is enough to make them unequal.
  EXPECT_FALSE(C::Compare<float>("==", 0.1f + 0.2f, 0.3000001f));  // floats compare exactly
  EXPECT_TRUE(C::Compare<bool>("<", false, true));
  EXPECT_THROW(C::Compare<int32_t>("~", 1, 1), AnimationEvalError);
  EXPECT_THROW(C::Compare<int32_t>("", 1, 1), AnimationEvalError);
}

// Conditions over a hand-made set of variables; exit times come from the fixture's Walk set.
class AnimationConditionsTest : public ZombieScene {
 protected:
  // Builds one transition by hand against the Walk slot. The fade matters only to exit times,
  // which are the clip length minus the fade, so SetUp has to load that slot's states first.
  AnimationConditions Parse(const std::string& text, float fade = 0.1f) {
    AnimationTransitionData t;
    t.condition = text;
    t.fadeLength = fade;
    return AnimationConditions(*loader().TransitionsLoaded(0), t);
  }
  void SetUp() override {
    ZombieScene::SetUp();
    loader().LoadVariables();
    loader().LoadStates(0);
    // The maps are copied, so a test can change values without touching the loader's own
    // declarations.
    vars.boolVar = loader().animVars->boolVar;
    vars.intVar = loader().animVars->intVar;
    vars.floatVar = loader().animVars->floatVar;
  }
  AnimationVars vars;
};

TEST_F(AnimationConditionsTest, EligibilityStopsAtTheFirstFailingItem) {
  EXPECT_TRUE(Parse("").isEligible(&vars));
  // Without variables the answer is false, even for an empty condition that otherwise holds.
  EXPECT_FALSE(Parse("").isEligible(nullptr));
  EXPECT_TRUE(Parse("<bool><Grounded><==><true>").isEligible(&vars));  // bools start true
  vars.intVar["CurrentStatus"] = 3;
  EXPECT_TRUE(Parse("<int><CurrentStatus><>=><3>").isEligible(&vars));
  vars.intVar["CurrentStatus"] = 4;
  EXPECT_FALSE(Parse("<int><CurrentStatus><>=><3>").isEligible(&vars));  // read as "="
  // The unknown type is dropped while parsing, which leaves an empty condition, and that is
  // eligible.
  EXPECT_TRUE(Parse("<color><CurrentStatus><==><1>").isEligible(&vars));
  // The third item names an undeclared variable: never reached after the second fails.
  const auto three = Parse("<int><CurrentStatus><==><4>,<int><MoveType><==><9>,<int><Nope><==><1>");
  // CurrentStatus is 4, so the first item holds and MoveType fails. Once MoveType is 9 the third
  // item is reached, and its missing variable throws.
  EXPECT_FALSE(three.isEligible(&vars));
  vars.intVar["MoveType"] = 9;
  EXPECT_THROW(three.isEligible(&vars), AnimationEvalError);
  // A bad operator shows up as an evaluation error, not as a table error from parsing.
  EXPECT_THROW(Parse("<int><CurrentStatus><~><4>").isEligible(&vars), AnimationEvalError);
}

TEST_F(AnimationConditionsTest, ExitTimeHoldsAtClipLengthMinusFade) {
  const auto exit = Parse("<ExitTime><2>", 0.1f);  // state 2 plays the 0.5 s attack clip
  ASSERT_EQ(exit.count(), 1);
  EXPECT_TRUE(exit.hasExitConditions);
  // 0.5 s of clip minus 0.1 s of fade gives 0.4 s, and the bound is inclusive: 0.39 fails and 0.4
  // passes.
  EXPECT_FLOAT_EQ(std::get<AnimationConditionDataExitTime>(exit.animConditions[0]).exitTime, 0.4f);
  vars.curStateID = 2;
  vars.curDeltaTime = 0.39f;
  EXPECT_FALSE(exit.isEligible(&vars));
  vars.curDeltaTime = 0.4f;
  EXPECT_TRUE(exit.isEligible(&vars));
  // The time is still long enough, but it counts only while the named state is the current one.
  vars.curStateID = 1;
  EXPECT_FALSE(exit.isEligible(&vars));
  // The item with an extra field is dropped, so the flag stays false and no exit time is recorded.
  EXPECT_FALSE(Parse("<ExitTime><2><3>").hasExitConditions);
  EXPECT_THROW(Parse("<ExitTime><42>"), AnimationTableError);  // no such state
}

TEST_F(ZombieScene, StatesStoredAtTheirIdsWithCachedKindLists) {
  loader().LoadStates(static_cast<int32_t>(AnimGlobalState::Scientist));
  const auto states = loader().States(static_cast<int32_t>(AnimGlobalState::Scientist));
  ASSERT_EQ(states->count(), 3);
  EXPECT_EQ(states->defaultState, 0);
  EXPECT_EQ(states->stateData[0].name, "Sci.Idle");
  EXPECT_EQ(states->stateData[1].name, "Sci.Move");
  EXPECT_FLOAT_EQ(states->stateData[1].speed, 0.8f);
  EXPECT_EQ(states->stateData[2].eventInfos, (std::vector<float>{0.3f, 0.6f}));
  // The lists hold state ids, which are also positions in stateData, so a result can be used
  // directly as an index.
  EXPECT_EQ(states->GetListStateType(T::Attack), std::vector<int32_t>{2});
  EXPECT_EQ(states->GetListStateType(T::Idle), std::vector<int32_t>{0});
  // Asking for a kind with no states gives an empty list, not an error.
  EXPECT_TRUE(states->GetListStateType(T::None).empty());
}

TEST_F(ZombieScene, CandidatesTryAnyStateRowsFirstInRowOrder) {
  const int32_t slot = static_cast<int32_t>(AnimGlobalState::Scientist);
  loader().LoadStates(slot);
  loader().LoadTransitions(slot);
  AnimationTransitions view(slot, nullptr);
  // Rows 2 and 9 apply from any state and come before rows 0 and 4, which leave state 0. The order
  // matters because the first eligible row wins.
  EXPECT_EQ(view.GetListTransitionOfState(0), (std::vector<int32_t>{2, 9, 0, 4}));
  // A negative state has no list at all, which is distinct from an empty one.
  EXPECT_EQ(view.GetListTransitionOfState(-1), std::nullopt);
  const auto leaving = view.GetDictionaryTransitionOfState(0);
  ASSERT_TRUE(leaving.has_value());
  EXPECT_EQ(leaving->size(), 4u);
  EXPECT_TRUE(leaving->contains(9));

  AnimationVars vars;
  vars.intVar["CurrentStatus"] = 104;
  // The fixture's rows test for 100 plus their own number, so status 104 picks row 4 and 109 picks
  // row 9. Status 0 matches none, and the result is -1.
  EXPECT_EQ(view.TransEligibleOfCurState(0, &vars), 4);
  vars.intVar["CurrentStatus"] = 109;
  EXPECT_EQ(view.TransEligibleOfCurState(0, &vars), 9);
  vars.intVar["CurrentStatus"] = 0;
  EXPECT_EQ(view.TransEligibleOfCurState(0, &vars), -1);

  const int32_t butcher = static_cast<int32_t>(AnimGlobalState::Butcher);
  loader().LoadStates(butcher);
  loader().LoadTransitions(butcher);
  const auto trans = loader().Transitions(butcher);
  EXPECT_EQ(trans->listAnyStateTransID, (std::vector<int32_t>{3, 7}));
  EXPECT_EQ(trans->transData[0].playMode, AnimPlayMode::CrossFade);  // "Fancy"
  EXPECT_EQ(trans->transData[1].playMode, AnimPlayMode::Blend);
  EXPECT_EQ(trans->transData[2].playMode, AnimPlayMode::Play);
  // A state of its own with no rows in a set without any-state rows has none at all.
  loader().LoadStates(0);
  loader().LoadTransitions(0);
  AnimationTransitions walk(0, nullptr);
  EXPECT_EQ(walk.GetListTransitionOfState(4), (std::vector<int32_t>{0}));
  // A state the set does not have gives -1, the same as having no eligible row.
  EXPECT_EQ(walk.TransEligibleOfCurState(42, &vars), -1);
}

TEST_F(ZombieScene, MalformedTablesAreLoggedAndKeepWhatWasRead) {
  struct Case {
    AnimGlobalState slot;
    const char* fault;
  };
  // Each slot breaks in its own way: an id outside the table, a move without its speed, and a
  // number that cannot be read.
  const Case cases[] = {
      {AnimGlobalState::Dog, "state id 0 is not one of 0 to 2"},
      {AnimGlobalState::Boomer, "needs its speed"},
      {AnimGlobalState::Desmodus, "\"soon\" is not a number"},
  };
  for (const Case& c : cases) {
    hm::test::LogCapture log;
    loader().LoadStates(static_cast<int32_t>(c.slot));
    EXPECT_TRUE(log.Contains("Load Config StateData Error = AnimationTableError")) << c.fault;
    EXPECT_TRUE(log.Contains(c.fault)) << c.fault;
    const auto states = loader().States(static_cast<int32_t>(c.slot));
    ASSERT_NE(states, nullptr);
    // The default state stays unset at -1 because reading stopped at the fault.
    EXPECT_EQ(states->defaultState, -1);
    EXPECT_EQ(states->stateData[0].id, 0);  // the rows before the fault stay
  }
  hm::test::LogCapture log;
  const int32_t toad = static_cast<int32_t>(AnimGlobalState::Toad);
  loader().LoadStates(toad);
  loader().LoadTransitions(toad);
  EXPECT_TRUE(log.Contains("Format exception. Wrong condition !!!"));
  // The condition read before the faulty row is kept, but the any-state list is left empty.
  EXPECT_EQ(loader().Transitions(toad)->transCon.size(), 1u);
  EXPECT_TRUE(loader().Transitions(toad)->listAnyStateTransID.empty());
}

// The shipped slot table over the repository's content.
class ShippedAnimationSets : public ZombieScene {
 protected:
  // Passes the repository's content directory to the scene, so the same helpers work on the full
  // tables.
  ShippedAnimationSets() : ZombieScene(HM_SOURCE_CONTENT_DIR) {}
};

TEST_F(ShippedAnimationSets, PreloadedSlotsLoadAndOnlyBossSlotsUnload) {
  hm::test::LogCapture log;
  loader().LoadAll();
  EXPECT_EQ(log.Errors(), 0);
  const std::vector<int> bossSlots = {5, 9, 11, 13, 14};
  for (int slot = 0; slot < AnimationLoader::kSlots; ++slot) {
    const bool boss = std::find(bossSlots.begin(), bossSlots.end(), slot) != bossSlots.end();
    // Compares two truths: the entry must be null for the boss slots and present for all the
    // others.
    EXPECT_EQ(loader().Map(slot) == nullptr, boss) << slot;
    EXPECT_EQ(loader().States(slot) == nullptr, boss) << slot;
    EXPECT_EQ(loader().Transitions(slot) == nullptr, boss) << slot;
  }
  const int fly = static_cast<int>(AnimGlobalState::Fly);
  // This slot counts as loaded although its table is empty, so a non-null map does not promise any
  // clips.
  EXPECT_EQ(loader().Map(fly)->count(), 0);
  EXPECT_EQ(loader().States(fly)->defaultState, -1);
  EXPECT_GT(loader().animVars->count(), 0);

  // The boss slots are loaded by hand so that the unload calls have something to remove.
  for (const int slot : bossSlots) {
    loader().LoadAnimation(slot);
    loader().LoadStates(slot);
    loader().LoadTransitions(slot);
  }
  loader().UnLoadAllTransitions();
  loader().UnLoadAllStates();
  loader().UnLoadAllAnimation();
  for (int slot = 0; slot < AnimationLoader::kSlots; ++slot) {
    const bool boss = std::find(bossSlots.begin(), bossSlots.end(), slot) != bossSlots.end();
    // The UnLoadAll calls leave the preloaded slots in place; only UnLoad below drops those and
    // the variables.
    EXPECT_EQ(loader().States(slot) == nullptr, boss) << slot;
  }
  loader().UnLoad();
  EXPECT_EQ(loader().animVars, nullptr);
  EXPECT_EQ(loader().States(0), nullptr);
}

TEST_F(ShippedAnimationSets, EverySetPlaysTheSharedClipsOnTheSkeleton) {
  hm::test::LogCapture log;
  for (int slot = 0; slot < AnimationLoader::kSlots; ++slot) {
    loader().LoadAnimation(slot);
    loader().LoadStates(slot);
    loader().LoadTransitions(slot);
    if (const auto map = loader().Map(slot)) {
      for (const auto& entry : map->animData) EXPECT_NE(entry.clip, nullptr) << slot << " " << entry.name;
    }
  }
  EXPECT_EQ(log.Errors(), 0);
  test::TestZombie* z = SpawnZombie();
  harness.Step(2);
  z->manager()->Move();
  harness.Step(20);
  // One of the nine walk, fast-walk and run states, which follow idle in the walker's table.
  ASSERT_GE(z->animManager->curStateID(), 1);
  ASSERT_LE(z->animManager->curStateID(), 9);
  const hm::Transform* thigh = hm::FindBone(*z->transform(), "Bip001 R Thigh");
  ASSERT_NE(thigh, nullptr);
  // Keeps the largest swing over 60 frames, since a single frame could catch the leg as it passes
  // its rest pose.
  float swing = 0.0f;
  for (int i = 0; i < 60; ++i) {
    harness.Step();
    swing = std::max(swing, std::abs(thigh->localRotation().x));
  }
  EXPECT_GT(swing, 0.1f);  // the walk swings the legs (22 degrees)
}

TEST_F(ZombieScene, SlotsOutsideTheTableAreRefused) {
  hm::test::LogCapture log;
  loader().LoadStates(15);
  loader().LoadAnimation(-1);
  // One error for each refused load, counted before the lookups below, which simply return null
  // for slots outside the table.
  EXPECT_EQ(log.Errors(), 2);
  EXPECT_EQ(loader().States(15), nullptr);
  EXPECT_EQ(loader().MapLoaded(16), nullptr);
}

}  // namespace
}  // namespace VIrizuzu
