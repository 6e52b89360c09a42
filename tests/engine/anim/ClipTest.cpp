/*
 * Exercises animation clips from end to end: read from JSON text or a content folder, copied,
 * sampled onto a scene hierarchy, and written back to JSON. The document kWalk feeds the reading,
 * loading, copying and sampling tests, so a change to its numbers moves expected values in several
 * places. Reading a malformed document throws, while loading one by path gives null and a logged
 * error. Sampling is checked twice, through the bones it poses and through the sample list it
 * returns. The writer is judged by reading its text back and comparing values.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AnimFixtures.h"
#include "support/LogCapture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"

namespace hm {
namespace {

using test::TempContent;

// Events stand out of time order on purpose of the sorting check, two of them share 0.5, and there
// is no "length", so the clip's end has to come from the keys at 2. The empty path addresses the
// object being sampled itself, and "Bip001/Tail" has no counterpart in the hierarchy that the
// posing test builds.
constexpr const char* kWalk = R"({
  "name": "Walk", "frameRate": 24, "wrapMode": "Loop",
  "curves": [
    { "path": "Bip001", "property": "position",
      "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 2, "value": [4, 0, 0] } ] },
    { "path": "Bip001/Bip001 Head", "property": "euler",
      "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 2, "value": [0, 90, 0] } ] },
    { "path": "", "property": "scale",
      "keys": [ { "time": 0, "value": [1, 1, 1], "inTangent": [0, 0, 0], "outTangent": [0, 0, 0] } ] },
    { "path": "Bip001/Tail", "property": "rotation",
      "keys": [ { "time": 0, "value": [0, 0, 0, 1] } ] } ],
  "events": [ { "time": 1.5, "function": "Step", "int": 2 },
              { "time": 0.5, "function": "Hit" },
              { "time": 0.5, "function": "Took", "float": 0.25 },
              { "time": 1.0, "function": "Say", "string": "hi" } ]
})";

// Sorted, the events run Hit (0.5), Took (0.5), Say (1.0), Step (1.5), which is why the indices
// below differ from the order in the document. Took staying behind Hit needs a stable order for
// equal times.
TEST(AnimationClip, ReadsOurJsonFormat) {
  const auto clip = AnimationClip::FromJson(nlohmann::json::parse(kWalk), "Walk.json");
  EXPECT_EQ(clip->name(), "Walk");
  EXPECT_EQ(clip->wrapMode(), WrapMode::Loop);
  EXPECT_EQ(clip->frameRate(), 24.0f);
  EXPECT_EQ(clip->length(), 2.0f);  // from the last key
  ASSERT_EQ(clip->curves().size(), 4u);
  EXPECT_EQ(clip->curves()[1].property, ClipProperty::LocalEuler);
  // Events in time order; equal times keep the file's order.
  ASSERT_EQ(clip->events().size(), 4u);
  EXPECT_EQ(clip->events()[0].functionName, "Hit");
  EXPECT_EQ(clip->events()[1].argument, EventArgument::Float);
  EXPECT_EQ(clip->events()[2].stringParameter, "hi");
  EXPECT_EQ(clip->events()[3].intParameter, 2);

  // An explicit length wins over the one derived from the keys: 3.5 is kept although the last key
  // lies at 2.
  auto withLength = nlohmann::json::parse(kWalk);
  withLength["length"] = 3.5;
  EXPECT_EQ(AnimationClip::FromJson(withLength, "x")->length(), 3.5f);
}

// The texts are all well-formed JSON, so the refusal has to come from the clip reader. They cover
// wrong container types, unknown names, out-of-range numbers, vectors with the wrong number of
// components (a rotation needs four, a position three), missing fields, and an integer too large
// for 32 bits.
TEST(AnimationClip, RefusesMalformedDocuments) {
  const char* docs[] = {
      R"([1, 2])",
      R"({"wrapMode": "Sometimes"})",
      R"({"frameRate": 0})",
      R"({"length": -1})",
      R"({"curves": {}})",
      R"({"curves": [{"path": "A", "property": "colour", "keys": []}]})",
      R"({"curves": [{"property": "position", "keys": [{"time": 0, "value": [1, 2]}]}]})",
      R"({"curves": [{"property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}]}]})",
      R"({"curves": [{"property": "scale", "keys": [{"value": [1, 1, 1]}]}]})",
      R"({"curves": [{"property": "scale", "keys": [{"time": 0, "value": [1, 1, 1], "inTangent": [0]}]}]})",
      R"({"events": [{"time": 0}]})",
      R"({"events": [{"time": 0, "function": "A", "int": 1.5}]})",
      R"({"events": [{"time": 0, "function": "A", "int": 99999999999}]})",
      R"({"events": [{"time": "soon", "function": "A"}]})",
  };
  for (const char* text : docs) {
    SCOPED_TRACE(text);
    // Only std::runtime_error is accepted. The JSON library's own exceptions do not derive from
    // it, so a type error that slipped through the reader unconverted would fail the test. The
    // message must carry the source name given to FromJson, which lets a user find the bad file.
    try {
      AnimationClip::FromJson(nlohmann::json::parse(text), "Bad.json");
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("Bad.json"), std::string::npos);
    }
  }
}

TEST(AnimationClip, LoadsFromContentAndReportsBadFiles) {
  TempContent content;
  content.Write("Zombies/Animation/Walk.json", kWalk);
  content.Write("Zombies/Animation/Broken.json", R"({"curves": [)");
  content.Write("Zombies/Animation/Wrong.json", R"({"frameRate": -3})");
  // Capturing starts before the first load, and the error count is cumulative: 0 after the missing
  // asset, then 2 after one file that fails to parse and one that parses but holds a negative
  // frame rate.
  test::LogCapture logs;
  const auto clip = AnimationClip::Load("Zombies/Animation/Walk");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "Walk");
  // Compares pointers, so the second load has to return the same clip object, not an equal one.
  EXPECT_EQ(AnimationClip::Load("Zombies/Animation/Walk"), clip);  // cached
  EXPECT_EQ(AnimationClip::Load("Zombies/Animation/Missing"), nullptr);
  EXPECT_EQ(logs.Errors(), 0);  // a missing asset is quiet
  EXPECT_EQ(AnimationClip::Load("Zombies/Animation/Broken"), nullptr);
  EXPECT_EQ(AnimationClip::Load("Zombies/Animation/Wrong"), nullptr);
  EXPECT_EQ(logs.Errors(), 2);
  EXPECT_TRUE(logs.Contains("Wrong"));
  EXPECT_EQ(AnimationClip::Load("../outside"), nullptr);
}

// Changes name, wrap mode and events of the copy and looks for them in the original. A clone
// sharing its event list would show 5 events there instead of 4.
TEST(AnimationClip, CopiesAreIndependent) {
  const auto original = AnimationClip::FromJson(nlohmann::json::parse(kWalk), "Walk.json");
  auto copy = original->Clone();
  copy->SetName("Walk_Slow");
  copy->SetWrapMode(WrapMode::Once);
  // Added last but timed at 0, so it must be inserted in front of Hit at 0.5; AddEvent keeps the
  // list in time order.
  copy->AddEvent(AnimationEvent::WithFloat(0.0f, "DeadDone", copy->length()));
  EXPECT_EQ(original->name(), "Walk");
  EXPECT_EQ(original->wrapMode(), WrapMode::Loop);
  EXPECT_EQ(original->events().size(), 4u);
  ASSERT_EQ(copy->events().size(), 5u);
  EXPECT_EQ(copy->events().front().functionName, "DeadDone");
  EXPECT_EQ(copy->curves().size(), original->curves().size());
}

// Time 1 is halfway through the two-second curves: x goes from 0 to 4 and gives 2, the head's y
// angle goes from 0 to 90 and gives 45.
TEST(AnimationClip, SamplePosesBonesByPath) {
  Harness h;
  SceneObject* root = h.Create("Zombie");
  SceneObject* hips = h.Create("Bip001", root->transform());
  SceneObject* head = h.Create("Bip001 Head", hips->transform());
  // Starts away from 1 so that the later check proves the empty-path scale curve really wrote to
  // the root.
  root->transform()->SetLocalScale({3, 3, 3});
  const auto clip = AnimationClip::FromJson(nlohmann::json::parse(kWalk), "Walk.json");
  clip->SampleAnimation(*root, 1.0f);  // "Bip001/Tail" does not exist: left out
  EXPECT_NEAR(hips->transform()->localPosition().x, 2.0f, 1e-5f);
  EXPECT_NEAR(head->transform()->localEulerAngles().y, 45.0f, 1e-3f);
  EXPECT_NEAR(root->transform()->localScale().x, 1.0f, 1e-6f);
  // The clip's wrap mode is Loop, yet direct sampling does not wrap: 7 would wrap to 1 and give x
  // = 2, while clamping gives 4.
  clip->SampleAnimation(*root, 7.0f);  // clamped to the end
  EXPECT_NEAR(hips->transform()->localPosition().x, 4.0f, 1e-5f);
}

// Compares without tolerance, because a kept sample must be the very same numbers as a recomputed
// one. The sizes are compared first, since std::equal with three iterators reads as many elements
// from b as a has.
bool SameSamples(const std::vector<CurveSample>& a, const std::vector<CurveSample>& b) {
  const auto same = [](const CurveSample& x, const CurveSample& y) {
    return x.value == y.value && x.rotation.x == y.rotation.x && x.rotation.y == y.rotation.y &&
           x.rotation.z == y.rotation.z && x.rotation.w == y.rotation.w;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

// One clip answers a long series of times and may reuse earlier results; a new clone computes each
// answer from nothing. Any mix-up between stored times shows as a difference between the two.
TEST(AnimationClip, KeptSamplesAnswerAsFreshOnes) {
  auto clip = AnimationClip::FromJson(nlohmann::json::parse(kWalk), "Walk.json");
  // Times asked again at once, after more times than are kept, and in between others.
  std::vector<float> times = {0.25f, 0.25f, 1.0f, 0.25f};
  // Steps from 0 to 1.95 push the earlier times out of the store, so asking for 0.25 and 1.0 again
  // afterwards has to compute them anew.
  for (int i = 0; i < 40; ++i) times.push_back(0.05f * static_cast<float>(i));
  times.insert(times.end(), {0.25f, 1.0f, 0.0f, 1.95f});
  for (const float t : times) {
    SCOPED_TRACE(t);
    const auto fresh = clip->Clone();  // a copy keeps no samples of its own
    EXPECT_TRUE(SameSamples(clip->SampledAt(t), fresh->SampledAt(t)));
  }
  EXPECT_NEAR(clip->SampledAt(1.0f)[0].value.x, 2.0f, 1e-5f);
  // Euler curves arrive in the samples as quaternions. Halfway, the head is turned 45 degrees
  // about y, and a quaternion holds the sine of half the angle: sin(22.5°), about 0.383.
  EXPECT_NEAR(clip->SampledAt(1.0f)[1].rotation.y, std::sin(22.5f * Mathf::Deg2Rad), 1e-5f);

  // A curve added later is sampled too, at a time asked before.
  ClipCurve turn;
  turn.path = "Bip001";
  turn.property = ClipProperty::LocalRotation;
  // At time 1 the y channel is 0.5 and w is 1, while x and z have no keys and evaluate to 0. The
  // length of (0, 0.5, 0, 1) is sqrt(1.25), so the normalized y is 0.5 / 1.118 = 0.447, which is
  // sqrt(0.2).
  turn.channels[1] = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
  turn.channels[3] = AnimationCurve::Constant(0.0f, 2.0f, 1.0f);
  // Time 1.0 was sampled just above, so adding a curve has to discard the stored result; otherwise
  // the list would still hold four entries.
  clip->AddCurve(turn);
  const std::vector<CurveSample>& after = clip->SampledAt(1.0f);
  ASSERT_EQ(after.size(), 5u);
  EXPECT_NEAR(after[4].rotation.y, std::sqrt(0.2f), 1e-5f);
}

// Names match by exact case, so "loop" is refused. The numeric value of ClampForever is pinned as
// well, so inserting or reordering enumerators must not shift it.
TEST(WrapMode, NamesRoundTrip) {
  for (WrapMode m : {WrapMode::Default, WrapMode::Once, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever}) {
    WrapMode parsed = WrapMode::Default;
    ASSERT_TRUE(ParseWrapMode(WrapModeName(m), parsed));
    EXPECT_EQ(parsed, m);
  }
  WrapMode out = WrapMode::Loop;
  EXPECT_FALSE(ParseWrapMode("loop", out));
  EXPECT_EQ(static_cast<int>(WrapMode::ClampForever), 8);
}

// Builds a clip that strains the writer: channels with different key times, unequal tangents, and
// one event of each argument type.
TEST(ClipWriter, WritesWhatTheReaderReadsBack) {
  auto clip = test::MoveClip("Swing", 0.8f, WrapMode::Once, "Bip001/Bip001 Pelvis", 0.0f, 0.5f);
  ClipCurve turn;
  turn.path = "Bip001/Bip001 Pelvis/Bip001 Spine";
  turn.property = ClipProperty::LocalEuler;
  // The arguments are time, value, in tangent, out tangent. Leaving at slope 10 and arriving at -2
  // bends the piece: at 0.2 it gives 15 + 0.4 / 8 * (10 + 2) = 15.6 rather than the straight 15.
  turn.channels[0] = AnimationCurve({Keyframe(0.0f, 0.0f, 0.0f, 10.0f), Keyframe(0.4f, 30.0f, -2.0f, 1.5f)});
  // A JSON key holds x, y and z for one time, so this lone key at 0.2 obliges the writer to find
  // values for the other two channels there.
  turn.channels[1] = AnimationCurve({Keyframe(0.2f, 5.0f)});  // its own key time
  turn.channels[2] = AnimationCurve::Constant(0.0f, 0.4f, -1.0f);
  clip->AddCurve(turn);
  clip->SetFrameRate(24.0f);
  clip->AddEvent(AnimationEvent::WithFloat(0.0f, "DeadDone", 0.8f));
  clip->AddEvent(AnimationEvent::WithInt(0.3f, "Step", -4));
  clip->AddEvent(AnimationEvent::WithString(0.5f, "Say", "hey"));
  clip->AddEvent(test::Event(0.6f, "AttackDone"));

  const std::string text = WriteClipJson(*clip);
  const auto back = AnimationClip::FromJson(nlohmann::json::parse(text), "written");
  EXPECT_EQ(back->name(), "Swing");
  EXPECT_FLOAT_EQ(back->length(), 0.8f);
  EXPECT_FLOAT_EQ(back->frameRate(), 24.0f);
  EXPECT_EQ(back->wrapMode(), WrapMode::Once);
  ASSERT_EQ(back->curves().size(), 2u);
  EXPECT_EQ(back->curves()[1].property, ClipProperty::LocalEuler);
  // Takes times on the keys and between them (0.1 and 0.33), so lost tangents show up and not just
  // lost values. The three-channel curve gets a wider tolerance than the plain movement curve.
  for (float t : {0.0f, 0.1f, 0.2f, 0.33f, 0.4f}) {
    for (int ch = 0; ch < 3; ++ch) {
      EXPECT_NEAR(back->curves()[1].channels[ch].Evaluate(t), turn.channels[ch].Evaluate(t), 1e-2f) << t << " " << ch;
    }
    EXPECT_NEAR(back->curves()[0].channels[0].Evaluate(t), clip->curves()[0].channels[0].Evaluate(t), 1e-6f);
  }
  ASSERT_EQ(back->events().size(), 4u);
  EXPECT_EQ(back->events()[0].argument, EventArgument::Float);
  EXPECT_FLOAT_EQ(back->events()[0].floatParameter, 0.8f);
  EXPECT_EQ(back->events()[1].intParameter, -4);
  EXPECT_EQ(back->events()[2].stringParameter, "hey");
  EXPECT_EQ(back->events()[3].argument, EventArgument::None);
  EXPECT_EQ(WriteClipJson(*back), text);  // stable: rewriting gives the same text
}

}  // namespace
}  // namespace hm
