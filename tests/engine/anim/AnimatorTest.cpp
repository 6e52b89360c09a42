/*
 * Runs an Animator through hand-fed Advance calls and checks which state it is in, what it does to
 * one bone, and which events and hooks fire. The controllers are built as JSON in code. Their
 * inline clips hold the bone at a fixed x, so its position tells which state, or which mix of
 * states, wrote the pose. A typical test sets parameters, calls Advance, which takes the
 * transitions, and then reads state names, bone and log. The last two tests do without the fixture
 * and load controllers directly: a malformed document must throw from FromJson, while Load answers
 * with null and a logged error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AnimFixtures.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"

namespace hm {
namespace {

using nlohmann::json;
using test::EventLog;

// An inline clip that holds the bone "Bip001" at x.
json Clip(const char* name, float length, const char* wrap, float x, json events = json::array()) {
  // Both keys carry the same x, so the pose does not depend on the time within the clip.
  const json key0 = {{"time", 0}, {"value", {x, 0, 0}}};
  const json key1 = {{"time", length}, {"value", {x, 0, 0}}};
  return {{"name", name},
          {"wrapMode", wrap},
          {"length", length},
          {"curves", json::array({{{"path", "Bip001"}, {"property", "position"}, {"keys", {key0, key1}}}})},
          {"events", std::move(events)}};
}

// Puts the clip in as given, here an object built by Clip. Without transitions of its own, a state
// can be left only through an any-state transition or a direct Play or CrossFade.
json State(const char* name, json clip, json transitions = json::array()) {
  return {{"name", name}, {"clip", std::move(clip)}, {"transitions", std::move(transitions)}};
}

// Idle -(trigger Attack)-> Attack -(exit 0.9)-> Idle; Idle -(Speed > 0.5, fade 0.5)-> Walk;
// any state -(Dead)-> Die.
json RockyController() {
  // RefusesMalformedControllers patches this document by position: state 0 is Idle, 1 Attack, 2
  // Walk, and Idle's transition 0 leads to Attack, 1 to Walk. Reordering entries here changes what
  // those patches hit. Attack's way back has an exit time but no condition, so an attack ends by
  // itself.
  return {
      {"parameters",
       {{{"name", "Attack"}, {"type", "trigger"}},
        {{"name", "Dead"}, {"type", "bool"}},
        {{"name", "Anim"}, {"type", "int"}, {"default", 1}},
        {{"name", "Speed"}, {"type", "float"}}}},
      {"layers",
       {{{"name", "Base"},
         {"defaultState", "Idle"},
         {"states",
          {State("Idle", Clip("Idle", 1.0f, "Loop", 0.0f),
                 {{{"to", "Attack"}, {"conditions", {{{"parameter", "Attack"}, {"mode", "If"}}}}},
                  {{"to", "Walk"},
                   {"duration", 0.5},
                   {"conditions", {{{"parameter", "Speed"}, {"mode", "Greater"}, {"threshold", 0.5}}}}}}),
           State("Attack", Clip("Attack", 1.0f, "Once", 10.0f, {{{"time", 0.5}, {"function", "Hit"}}}),
                 {{{"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 0.9}}}),
           State("Walk", Clip("Walk", 1.0f, "Loop", 5.0f)),
           State("Die", Clip("Die", 2.0f, "Once", -1.0f))}},
         {"anyState", {{{"to", "Die"}, {"conditions", {{{"parameter", "Dead"}, {"mode", "If"}}}}}}}}}}};
}

// Sets up an object with the animator and an event log side by side, and a child bone whose name
// matches the curve path in Clip.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventLog::Register();
    root = h.Create("Rocky");
    bone = h.Create("Bip001", root->transform());
    log = root->AddComponent<EventLog>();
    animator = root->AddComponent<Animator>();
    Use(RockyController());
  }
  // Swaps in a controller and restarts the record of entered states. The hook goes in after
  // SetController, and the tests still expect "0:Idle" as the first entry, so entering the default
  // state is reported later than this call. Each call adds another hook; tests that compare
  // `entered` rely on the single call from SetUp.
  void Use(const json& doc) {
    animator->SetController(AnimatorController::FromJson(doc, "Rocky.controller"));
    entered.clear();
    animator->AddStateEnterHook([this](int layer, const std::string& s) {
      entered.push_back(std::to_string(layer) + ":" + s);
    });
  }
  float BoneX() const { return bone->transform()->localPosition().x; }

  // The pointers below do not own their objects, which are created through the harness.
  Harness h;
  SceneObject* root = nullptr;
  SceneObject* bone = nullptr;
  EventLog* log = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> entered;
};

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionItLetsThrough) {
  animator->Advance(0.1f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
  animator->SetTrigger("Attack");
  animator->Advance(0.1f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Attack");
  EXPECT_FALSE(animator->GetBool("Attack"));
  // These 2 s cover the 1 s attack twice over. A trigger left set would start a second attack and
  // show as another Hit and more entries.
  for (int i = 0; i < 20; ++i) animator->Advance(0.1f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");  // one attack only
  EXPECT_EQ(log->Count("Hit"), 1);
  EXPECT_EQ(entered, (std::vector<std::string>{"0:Idle", "0:Attack", "0:Idle"}));

  // A trigger that no transition of the current state uses waits; ResetTrigger takes it back.
  animator->SetTrigger("Attack");
  animator->Advance(0.1f);
  // Attack's only transition has no condition, so nothing there uses up this second trigger and it
  // stays set.
  animator->SetTrigger("Attack");
  EXPECT_TRUE(animator->GetBool("Attack"));
  // 1.2 s is enough to pass the exit at 0.9, return to Idle and let the waiting trigger start
  // Attack again, but too short for that second attack to end.
  for (int i = 0; i < 12; ++i) animator->Advance(0.1f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Attack");  // the waiting trigger, once back in Idle
  animator->SetTrigger("Attack");
  animator->ResetTrigger("Attack");
  EXPECT_FALSE(animator->GetBool("Attack"));
  for (int i = 0; i < 20; ++i) animator->Advance(0.1f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ExitTimeTransitionWaitsForItsPoint) {
  animator->SetTrigger("Attack");
  // A zero step still evaluates transitions but adds no time, so Attack starts at exactly 0 and
  // the sums below hold.
  animator->Advance(0.0f);  // enters Attack
  ASSERT_EQ(animator->GetCurrentStateName(), "Attack");
  for (int i = 0; i < 4; ++i) animator->Advance(0.2f);  // 0.8 of the clip
  EXPECT_EQ(animator->GetCurrentStateName(), "Attack");
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 0.8f, 1e-5f);
  EXPECT_NEAR(BoneX(), 10.0f, 1e-4f);
  animator->Advance(0.2f);  // passes 0.9
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");

  // The animator's speed scales the way there; speed 0 holds the state.
  animator->SetSpeed(2.0f);
  animator->SetTrigger("Attack");
  animator->Advance(0.0f);
  // At speed 2 this is 0.8 of the clip, still short of 0.9; the next 0.06 s adds 0.12 and reaches
  // 0.92.
  animator->Advance(0.4f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Attack");
  animator->Advance(0.06f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
  animator->SetSpeed(0.0f);
  animator->SetTrigger("Attack");
  // Speed 0 stops the clip's time but not the transitions: the trigger still leads into Attack,
  // which then never reaches its exit point.
  animator->Advance(0.1f);
  for (int i = 0; i < 10; ++i) animator->Advance(1.0f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Attack");
}

// No defaultState is given here, so the controller starts in Run, the first state listed. Each
// block calls Use again to begin from time 0.
TEST_F(AnimatorTest, ExitTimeInsideALoopIsMetEveryLoop) {
  json doc = {
      {"parameters", {{{"name", "Stop"}, {"type", "bool"}}}},
      {"layers",
       {{{"states",
          {State("Run", Clip("Run", 1.0f, "Loop", 0.0f),
                 {{{"to", "Rest"},
                   {"hasExitTime", true},
                   {"exitTime", 0.5},
                   {"conditions", {{{"parameter", "Stop"}, {"mode", "If"}}}}}}),
           State("Rest", Clip("Rest", 1.0f, "Loop", 1.0f))}}}}}};
  Use(doc);
  animator->Advance(0.2f);
  animator->SetBool("Stop", true);
  animator->Advance(0.2f);  // 0.4: before the exit point
  EXPECT_EQ(animator->GetCurrentStateName(), "Run");
  animator->Advance(0.2f);  // 0.6
  EXPECT_EQ(animator->GetCurrentStateName(), "Rest");

  Use(doc);
  animator->Advance(0.6f);  // past the point while Stop is false
  animator->SetBool("Stop", true);
  // The frame moves from 0.6 to 0.9 and does not cross 0.5 itself. Having passed the point within
  // the current loop is enough once the condition holds.
  animator->Advance(0.3f);  // 0.9: still in the tail of the loop
  EXPECT_EQ(animator->GetCurrentStateName(), "Rest");

  Use(doc);
  animator->Advance(0.95f);
  animator->SetBool("Stop", true);
  // The frame begins in the tail of the first loop, but what counts is where it ends: 0.05 into
  // the second loop, before 0.5.
  animator->Advance(0.1f);  // 1.05: wrapped into the next loop, before its point
  EXPECT_EQ(animator->GetCurrentStateName(), "Run");
  animator->Advance(0.5f);  // 1.55
  EXPECT_EQ(animator->GetCurrentStateName(), "Rest");
}

TEST_F(AnimatorTest, CrossFadeBlendsTheTwoStatesOverItsDuration) {
  animator->Advance(0.1f);
  animator->SetFloat("Speed", 1.0f);
  // The fade begins in this frame with no progress yet, and Idle stays the current state until the
  // fade is over.
  animator->Advance(0.1f);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
  EXPECT_EQ(animator->GetNextStateName(), "Walk");
  // Half of the 0.5 s fade: 0.5 * 0 + 0.5 * 5 = 2.5.
  animator->Advance(0.25f);
  EXPECT_NEAR(BoneX(), 2.5f, 1e-4f);
  animator->Advance(0.25f);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(animator->GetCurrentStateName(), "Walk");
  EXPECT_NEAR(BoneX(), 5.0f, 1e-4f);
  EXPECT_EQ(entered, (std::vector<std::string>{"0:Idle", "0:Walk"}));
}

TEST_F(AnimatorTest, AnyStateTransitionWinsAndDoesNotRestartItsState) {
  animator->SetFloat("Speed", 1.0f);
  animator->SetTrigger("Attack");  // Idle's own transitions lose to the any-state one
  animator->SetBool("Dead", true);
  // Three transitions are open in this one frame, to Attack, to Walk and to Die.
  animator->Advance(0.1f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Die");
  // Dead stays true all along. Die is 2 s long, so 0.5 s makes 0.25; entering it again in any
  // frame would reset the time and add to `entered`.
  for (int i = 0; i < 5; ++i) animator->Advance(0.1f);
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 0.25f, 1e-5f);
  EXPECT_EQ(entered, (std::vector<std::string>{"0:Idle", "0:Die"}));
  EXPECT_TRUE(animator->GetBool("Attack"));  // not consumed: its transition was not taken
}

TEST_F(AnimatorTest, UpperLayersOverrideByWeight) {
  json doc = RockyController();
  doc["layers"].push_back({{"name", "Upper"},
                           {"weight", 0.5},
                           {"states", {State("Aim", Clip("Aim", 1.0f, "Loop", 10.0f))}}});
  Use(doc);
  animator->Advance(0.1f);
  // The base layer holds 0 in Idle and the upper one 10, so weight 0.5 gives 5.
  EXPECT_NEAR(BoneX(), 5.0f, 1e-4f);
  EXPECT_EQ(animator->GetCurrentStateName(1), "Aim");
  animator->SetLayerWeight(1, 1.0f);
  animator->Advance(0.1f);
  EXPECT_NEAR(BoneX(), 10.0f, 1e-4f);
  animator->SetLayerWeight(1, 0.0f);
  animator->Advance(0.1f);
  EXPECT_NEAR(BoneX(), 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreIgnored) {
  test::LogCapture logs;
  animator->SetTrigger("Jump");
  animator->SetInteger("Speed", 3);  // a float
  animator->SetBool("Attack", true);  // a trigger
  EXPECT_EQ(animator->GetInteger("Nope"), 0);
  animator->Play("Nowhere");
  animator->Advance(0.1f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
  // One warning each for Jump, Speed, Attack, Nope and Nowhere. The trigger was not set by
  // SetBool, so Idle is not left either.
  EXPECT_EQ(logs.Count(LogLevel::Warning), 5);
  EXPECT_TRUE(logs.Contains("Jump"));
  EXPECT_EQ(animator->GetInteger("Anim"), 1);  // its default
}

TEST_F(AnimatorTest, PlayJumpsAndHooksCanBeRemoved) {
  animator->Advance(0.1f);
  // Play takes effect at once, without an Advance; the arguments are the layer and the normalized
  // start time.
  animator->Play("Walk", 0, 0.5f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Walk");
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 0.5f, 1e-5f);
  const int id = animator->AddStateEnterHook([](int, const std::string&) { FAIL() << "removed hook ran"; });
  animator->RemoveStateEnterHook(id);
  animator->CrossFade("Idle", 0.2f);
  // Longer than the 0.2 s fade, so Idle is current afterwards. The fixture's own hook must still
  // report it while the removed one stays silent.
  animator->Advance(0.3f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
  EXPECT_EQ(entered.back(), "0:Idle");
}

TEST_F(AnimatorTest, ASpeedParameterPacesItsStateAndItsEvents) {
  json loop = State("Fire", Clip("Fire", 1.0f, "Loop", 0.0f, {{{"time", 0.5}, {"function", "Hit"}}}));
  loop["speedParameter"] = "Rate";
  Use({{"parameters", {{{"name", "Rate"}, {"type", "float"}, {"default", 1}}}}, {"layers", {{{"states", {loop}}}}}});
  animator->Advance(1.0f);
  EXPECT_EQ(log->calls.size(), 1u) << "one pass a second at rate 1";
  animator->SetFloat("Rate", 4.0f);
  // Moves the clip from 1 to 5 and so over 1.5, 2.5, 3.5 and 4.5: four more hits. Normalized time
  // counts whole loops and does not wrap to 0.
  for (int i = 0; i < 10; ++i) animator->Advance(0.1f);
  EXPECT_EQ(log->calls.size(), 5u) << "four passes in the next second at rate 4";
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 5.0f, 1e-3f);
}

TEST(AnimatorController, RefusesMalformedControllers) {
  const json base = RockyController();
  struct Case {
    const char* label;
    json doc;
  } cases[] = {
      {"not an object", json::array()},
      {"no layers", {{"layers", json::array()}}},
      {"empty layer", {{"layers", {{{"states", json::array()}}}}}},
      {"unknown parameter type", {{"parameters", {{{"name", "X"}, {"type", "vector"}}}}}},
      {"duplicate parameter", {{"parameters", {{{"name", "X"}, {"type", "bool"}}, {{"name", "X"}, {"type", "int"}}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_THROW(AnimatorController::FromJson(c.doc, "Bad.controller"), std::runtime_error);
  }
  // Faults inside a valid controller, each patched into a copy.
  auto patched = [&](const char* pointer, json value) {
    // Indexing a non-const document with a pointer adds a missing key, which is how Walk gets a
    // speedParameter it does not have in the base.
    json doc = base;
    doc[json::json_pointer(pointer)] = std::move(value);
    return doc;
  };
  const json faults[] = {
      patched("/layers/0/states/0/transitions/0/to", "Nowhere"),
      patched("/layers/0/states/0/transitions/0/conditions/0/parameter", "Ghost"),
      patched("/layers/0/states/0/transitions/0/conditions/0/mode", "Greater"),  // on a trigger
      patched("/layers/0/states/0/transitions/1/conditions/0/mode", "Equals"),   // on a float
      patched("/layers/0/states/0/transitions/0/duration", -1),
      patched("/layers/0/states/1/name", "Idle"),
      patched("/layers/0/defaultState", "Sleep"),
      patched("/layers/0/states/0/clip/wrapMode", "Maybe"),
      patched("/layers/0/states/2/speedParameter", "Ghost"),
      patched("/layers/0/states/2/speedParameter", "Anim"),  // an int
  };
  for (const auto& doc : faults) {
    // The faults carry no label, so the dumped document identifies the one that failed.
    EXPECT_THROW(AnimatorController::FromJson(doc, "Bad.controller"), std::runtime_error) << doc.dump();
  }
}

TEST(AnimatorController, LoadsFromContentWithClipsByPath) {
  test::TempContent content;
  content.Write("Anim/Idle.json", Clip("Idle", 1.0f, "Loop", 2.0f).dump());
  // Here the clip is a content path without its extension rather than an inline object.
  const json idle = {{"name", "Idle"}, {"clip", "Anim/Idle"}};
  const json gone = {{"name", "Gone"}, {"clip", "Anim/Missing"}};
  const json doc = {{"layers", json::array({{{"states", json::array({idle, gone})}}})}};
  content.Write("Anim/Rocky.json", doc.dump());
  test::LogCapture logs;
  const auto controller = AnimatorController::Load("Anim/Rocky");
  ASSERT_NE(controller, nullptr);
  const auto& states = controller->layers()[0].states;
  ASSERT_NE(states[0].clip, nullptr);
  EXPECT_EQ(states[0].clip->name(), "Idle");
  // A clip that cannot be found leaves its state in place with a null clip and does not fail the
  // whole controller.
  EXPECT_EQ(states[1].clip, nullptr);
  EXPECT_TRUE(logs.Contains("Anim/Missing"));
  content.Write("Anim/Bad.json", R"({"layers": 5})");
  EXPECT_EQ(AnimatorController::Load("Anim/Bad"), nullptr);
  // The count covers both loads, so the missing clip must not add an error of its own.
  EXPECT_EQ(logs.Errors(), 1);
}

}  // namespace
}  // namespace hm
