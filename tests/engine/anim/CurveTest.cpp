/*
 * Pins down how a keyed curve turns a time into a value: cubic Hermite pieces between keys, and
 * clamping, looping or mirroring outside them. Further tests cover the sorted key list with the
 * indices its edits return, and the JSON reader, which accepts several key notations and reports a
 * refusal through an empty result plus an error text. Expected values are small enough to
 * recompute by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"

namespace hm {
namespace {

// For flat tangents the piece from 0 to 1 is 3t² - 2t³, so t = 0.25 gives 0.1875 - 0.03125 =
// 0.15625. With both values 0 and both slopes 4, the slopes cancel at the middle, but at 0.25 they
// give 4 * (0.140625 - 0.046875) = 0.375. An infinite out tangent holds the left value until the
// next key.
TEST(AnimationCurve, EvaluatesHermitePiecesBetweenKeys) {
  struct Case {
    const char* label;
    AnimationCurve curve;
    float time;
    float expected;
  } cases[] = {
      {"no keys", AnimationCurve(), 3.0f, 0.0f},
      {"one key holds", AnimationCurve({Keyframe(1.0f, 4.0f)}), -5.0f, 4.0f},
      {"linear middle", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f), 0.5f, 2.5f},
      {"flat tangents ease", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.25f, 0.15625f},
      {"tangents shape the piece", AnimationCurve({Keyframe(0, 0, 0, 4), Keyframe(1, 0, 4, 0)}), 0.5f, 0.0f},
      {"tangents shape the piece, quarter", AnimationCurve({Keyframe(0, 0, 0, 4), Keyframe(1, 0, 4, 0)}), 0.25f,
       0.375f},
      {"exactly on a key", AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f), 1.0f, 3.0f},
      {"clamped before", AnimationCurve::Linear(1.0f, 1.0f, 2.0f, 3.0f), 0.0f, 1.0f},
      {"clamped after", AnimationCurve::Linear(1.0f, 1.0f, 2.0f, 3.0f), 9.0f, 3.0f},
      {"step key", AnimationCurve({Keyframe(0, 1, 0, INFINITY), Keyframe(1, 5)}), 0.9f, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
  }
}

// The two ends have separate modes. The keyed span is 2 long, so looping subtracts 2 until the
// time falls in [1, 3]. Ping-pong mirrors: 0.5 reflects about 1 to 1.5, and -2 reflects to 4 and
// then about 3 to 2.
TEST(AnimationCurve, WrapModesRepeatOutsideTheKeys) {
  AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);  // value = t - 1 on [1, 3]
  curve.postWrapMode = CurveWrap::Loop;
  curve.preWrapMode = CurveWrap::PingPong;
  EXPECT_NEAR(curve.Evaluate(3.5f), 0.5f, 1e-5f);   // loop: 3.5 -> 1.5
  EXPECT_NEAR(curve.Evaluate(6.25f), 1.25f, 1e-5f);  // loop: 6.25 -> 2.25
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-5f);   // ping-pong: 0.5 -> 1.5
  EXPECT_NEAR(curve.Evaluate(-2.0f), 1.0f, 1e-5f);  // ping-pong: -2 -> 2
  EXPECT_EQ(curve.firstTime(), 1.0f);
  EXPECT_EQ(curve.lastTime(), 3.0f);
}

TEST(AnimationCurve, KeysStayInTimeOrder) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0);
  EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
  EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1);  // a second key at one time is refused
  // Moving can change a key's index, and the new one is returned: the key from time 1 goes to 3,
  // passes the key at 2 and ends at index 1. An index past the end gives -1.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(3.0f, 30.0f)), 1);
  ASSERT_EQ(curve.length(), 2u);
  EXPECT_EQ(curve.keys()[0].time, 2.0f);
  EXPECT_EQ(curve.keys()[1].value, 30.0f);
  EXPECT_EQ(curve.MoveKey(5, Keyframe()), -1);
  curve.RemoveKey(0);
  // Only the key at 3 remains, and a single key holds its value at any time.
  EXPECT_EQ(curve.Evaluate(0.0f), 30.0f);
}

// Keys may be [time, value] pairs or objects, mixed and unsorted; the reader sorts them. The slope
// is +4 before the peak and -4 after it, so the middle key needs different in and out tangents.
// Time 2.5 mirrors about 2 to 1.5.
TEST(AnimationCurve, ReadsJsonKeysWithStraightDefaults) {
  const auto doc = nlohmann::json::parse(R"({
    "keys": [ [2, 0], {"time": 0, "value": 0}, [1, 4] ],
    "postWrapMode": "PingPong" })");
  std::string error;
  const auto curve = AnimationCurve::FromJson(doc, &error);
  ASSERT_TRUE(curve) << error;
  EXPECT_EQ(curve->firstTime(), 0.0f);
  // Keys without tangents are joined by straight lines, through the peak at 1.
  EXPECT_NEAR(curve->Evaluate(0.5f), 2.0f, 1e-5f);
  EXPECT_NEAR(curve->Evaluate(1.5f), 2.0f, 1e-5f);
  EXPECT_NEAR(curve->Evaluate(2.5f), 2.0f, 1e-5f);  // ping-pong after the end
  // The bare array form has no wrap modes, and four numbers per key add the tangents. Here the
  // error argument is left out.
  const auto bare = AnimationCurve::FromJson(nlohmann::json::parse("[[0, 1, 0, 0], [1, 1, 0, 0]]"));
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->Evaluate(0.5f), 1.0f);
}

TEST(AnimationCurve, RefusesMalformedJson) {
  const char* docs[] = {
      R"("not a curve")",
      R"({"keys": 3})",
      R"({"nokeys": []})",
      R"([[0]])",
      R"([["a", 1]])",
      R"([{"time": 0}])",
      R"([{"time": 0, "value": 1, "inTangent": "x"}])",
      R"({"keys": [], "preWrapMode": "Sideways"})",
      R"([[0, 1e999]])",
  };
  for (const char* text : docs) {
    SCOPED_TRACE(text);
    std::string error;
    // With exceptions turned off, the number too large for a double yields a discarded value
    // instead of a throw, and FromJson has to refuse that value as well.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    EXPECT_FALSE(AnimationCurve::FromJson(doc, &error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace hm
