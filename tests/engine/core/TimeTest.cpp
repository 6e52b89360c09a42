// Frame time, time scale and the fixed step.
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

namespace hm {
namespace {

// Keeps the delta seen in each callback apart, because Time::deltaTime() gives the fixed step
// inside FixedUpdate and the frame's delta inside Update.
struct FixedCounter : Component {
  int fixed = 0;
  float seenFixedDelta = 0;
  float seenDelta = 0;
  void FixedUpdate() override {
    ++fixed;
    seenFixedDelta = Time::deltaTime();
  }
  void Update() override { seenDelta = Time::deltaTime(); }
};

TEST(Time, ScaledUnscaledAndClampedDeltas) {
  Harness h;
  h.Step(2, 0.1f);
  EXPECT_EQ(Time::frameCount(), 2);
  EXPECT_FLOAT_EQ(Time::time(), 0.2f);
  Time::SetTimeScale(0.5f);
  h.Step(1, 0.1f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  // Two full frames plus one at half scale: 0.2 + 0.05 scaled, against 0.2 + 0.1 unscaled.
  EXPECT_FLOAT_EQ(Time::time(), 0.25f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.3f);
  Time::SetTimeScale(1.0f);
  h.Step(1, 2.0f);  // a stall: scaled time moves by the maximum delta only
  EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
  // Real time takes the whole stall, 0.3 + 2.0, although scaled time was clamped. AdvanceRealTime
  // then adds to it without running a frame.
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2.3f);
  h.AdvanceRealTime(1.0);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 3.3f);
}

TEST(Time, ZeroScaleFreezesScaledTimeAndFixedSteps) {
  Harness h;
  auto* c = h.Create("c")->AddComponent<FixedCounter>();
  Time::SetTimeScale(0.0f);
  // Ten frames of 0.1 s make 1 s unscaled but no scaled time, and fixed steps are paid for from
  // scaled time.
  h.Step(10, 0.1f);
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
  EXPECT_EQ(c->fixed, 0);
}

TEST(Time, BadSettingsAreRefused) {
  Harness h;
  test::LogCapture log;
  Time::SetTimeScale(-1.0f);
  Time::SetFixedDeltaTime(0.0f);
  Time::SetMaximumDeltaTime(-2.0f);
  // Each refused value leaves the default in place and logs one warning, so three bad calls give
  // three.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), 1.0f / 3.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

struct FixedCase {
  float fixedStep;
  float frameDelta;
  int frames;
  // Total over all the frames of the case, not per frame.
  int expectedSteps;
};

class FixedStepTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedStepTest, AccumulatesScaledTimeIntoWholeSteps) {
  const FixedCase& p = GetParam();
  Harness h;
  Time::SetFixedDeltaTime(p.fixedStep);
  auto* c = h.Create("c")->AddComponent<FixedCounter>();
  h.Step(p.frames, p.frameDelta);
  EXPECT_EQ(c->fixed, p.expectedSteps);
  // With no fixed step run, seenFixedDelta would still hold its initial 0 and say nothing about
  // the step.
  if (c->fixed > 0) {
    EXPECT_FLOAT_EQ(c->seenFixedDelta, p.fixedStep) << "deltaTime inside FixedUpdate is the step";
  }
  EXPECT_FLOAT_EQ(c->seenDelta, std::min(p.frameDelta, Time::maximumDeltaTime()));
}

// Time left over carries into the next frame: four frames of 0.05 s hold 0.2 s, so 10 steps, where
// dropping the remainder would give 8. The 5 s frame is first cut to the maximum delta of 1/3 s,
// which holds 16 whole steps of 0.02 s.
INSTANTIATE_TEST_SUITE_P(Cases, FixedStepTest,
                         ::testing::Values(FixedCase{0.02f, 0.02f, 10, 10},        // one per frame
                                           FixedCase{0.02f, 1.0f / 60, 6, 5},      // 0.1 s
                                           FixedCase{0.02f, 0.05f, 4, 10},         // 2.5 per frame
                                           FixedCase{0.02f, 0.01f, 5, 2},          // every other frame
                                           FixedCase{0.02f, 5.0f, 1, 16}));        // a stall: 1/3 s worth

// No harness is made here, so there is no current world to ask. The deltas and the frame count
// fall back to 0, but the time scale falls back to 1.
TEST(Time, NoWorldAnswersZero) {
  EXPECT_EQ(World::Current(), nullptr);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Time::frameCount(), 0);
}

}  // namespace
}  // namespace hm
