// Value tweens: timing against the time scale, shapes, loops, completion, targets.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace hm {
namespace {

// Checks the tweens made by Tweens::To and its transform shortcuts, stepped by a Harness in frames
// of 0.1 s. The fixture's tween reads and writes one float through a getter and a setter, so a
// test steps the clock and compares that float, the handle's state and what the handlers counted.
// A handle may outlive its tween, and several tests rely on calls through an ended or empty one
// doing nothing. Tweens belong to the current world, which the last two tests check with nested
// worlds and with none.
constexpr float kStep = 0.1f;

class TweenTest : public ::testing::Test {
 protected:
  // Takes no start value: the tween reads it through the getter when it begins to move, so a test
  // sets value beforehand.
  Tween FloatTween(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  void Seconds(float s) { harness.Step(static_cast<int>(std::lround(s / kStep)), kStep); }

  Harness harness;
  float value = 0.0f;
};

struct TimingCase {
  float timeScale;
  bool ignoreTimeScale;
  float after;  // seconds of real time
  float expected;
  bool active;
};

class TweenTimingTest : public TweenTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenTimingTest, FollowsTheClockItIsTold) {
  const TimingCase c = GetParam();
  Time::SetTimeScale(c.timeScale);
  int completed = 0;
  Tween t = FloatTween(10.0f, 1.0f).SetIgnoreTimeScale(c.ignoreTimeScale).OnComplete([&] { ++completed; });
  Seconds(c.after);
  EXPECT_NEAR(value, c.expected, 1e-3f);
  EXPECT_EQ(t.IsActive(), c.active);
  EXPECT_EQ(completed, c.active ? 0 : 1);
}

// The clock multiplies: 6 s at a scale of 0.2 is 1.2 s of tween time, past its 1 s, so it ends at
// 10. At a scale of 0 it stays active at its start unless it ignores the scale.
INSTANTIATE_TEST_SUITE_P(TimeScales, TweenTimingTest,
                         ::testing::Values(TimingCase{1.0f, false, 0.5f, 5.0f, true},
                                           TimingCase{1.0f, false, 1.2f, 10.0f, false},
                                           TimingCase{0.2f, false, 1.0f, 2.0f, true},
                                           TimingCase{0.2f, false, 6.0f, 10.0f, false},
                                           TimingCase{0.0f, false, 3.0f, 0.0f, true},
                                           TimingCase{0.2f, true, 0.5f, 5.0f, true},
                                           TimingCase{0.0f, true, 1.2f, 10.0f, false}));

TEST_F(TweenTest, StartsCountingOnTheFrameAfterItWasMade) {
  struct Starter : Component {
    float* target = nullptr;
    Tween tween;
    void Update() override {
      // Makes the tween in the middle of the first frame, once, as the handle is empty until then.
      // That frame's 0.1 s must not count, so the value is still 0 after it and 0.1 after the
      // next.
      if (!tween && Time::frameCount() == 1) {
        tween = Tweens::To([this] { return *target; }, [this](float v) { *target = v; }, 1.0f, 1.0f);
      }
    }
  };
  harness.Create("starter")->AddComponent<Starter>()->target = &value;
  harness.Step(1, kStep);  // made during this frame: not moved yet
  EXPECT_FLOAT_EQ(value, 0.0f);
  harness.Step(1, kStep);
  EXPECT_NEAR(value, 0.1f, 1e-5f);
}

TEST_F(TweenTest, PerTweenTimeScaleMultipliesTheClock) {
  Time::SetTimeScale(0.5f);
  FloatTween(1.0f, 1.0f).SetTimeScale(4.0f);  // 2x real speed
  Seconds(0.3f);
  EXPECT_NEAR(value, 0.6f, 1e-4f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  Tween t = FloatTween(10.0f, 1.0f).SetDelay(0.5f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(value, 0.0f);
  value = 4.0f;  // someone else moved it during the delay
  // 1 s has now passed, 0.5 s of it after the delay. The start was read as 4, so the value is 4 +
  // (10 - 4) * 0.5 = 7; elapsed() includes the delay.
  Seconds(0.7f);  // 0.5 s into the tween
  EXPECT_NEAR(value, 7.0f, 1e-3f);
  EXPECT_NEAR(t.elapsed(), 1.0f, 1e-4f);
}

TEST_F(TweenTest, EasingShapesTheValue) {
  FloatTween(1.0f, 1.0f).SetEase(Ease::InQuad);
  Seconds(0.5f);
  EXPECT_NEAR(value, 0.25f, 1e-4f);
}

TEST_F(TweenTest, CurveReplacesTheEasing) {
  // At half time the curve gives 0.125, and 0.125 * 2 = 0.25. OutBounce would have given about
  // 1.53.
  FloatTween(2.0f, 1.0f).SetEase(Ease::OutBounce).SetCurve([](float t) { return t * t * t; });
  Seconds(0.5f);
  EXPECT_NEAR(value, 0.25f, 1e-4f);
}

// The field loops is the total number of runs, and -1 repeats without end.
struct LoopCase {
  int loops;
  LoopType type;
  float after;
  float expected;
  bool active;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, CyclesAsAsked) {
  const LoopCase c = GetParam();
  Tween t = FloatTween(10.0f, 1.0f).SetLoops(c.loops, c.type);
  Seconds(c.after);
  EXPECT_NEAR(value, c.expected, 1e-3f);
  EXPECT_EQ(t.IsActive(), c.active);
}

// Yoyo turns every second run around, so two runs end at 0 and three at 10. At 7.4 s the eighth
// run is on its way back, at 10 - 4 = 6.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{3, LoopType::Restart, 1.2f, 2.0f, true},
                                           LoopCase{3, LoopType::Restart, 3.2f, 10.0f, false},
                                           LoopCase{2, LoopType::Yoyo, 1.3f, 7.0f, true},
                                           LoopCase{2, LoopType::Yoyo, 2.2f, 0.0f, false},
                                           LoopCase{3, LoopType::Yoyo, 3.2f, 10.0f, false},
                                           LoopCase{-1, LoopType::Yoyo, 7.4f, 6.0f, true},
                                           LoopCase{-1, LoopType::Restart, 10.2f, 2.0f, true}));

TEST_F(TweenTest, CompleteJumpsToTheEndWithOrWithoutItsHandler) {
  for (const bool withHandler : {true, false}) {
    SCOPED_TRACE(withHandler);
    // The second pass needs the start value put back, since the first left it at 10.
    value = 0.0f;
    int completed = 0;
    int updates = 0;
    Tween t = FloatTween(10.0f, 1.0f).OnComplete([&] { ++completed; }).OnUpdate([&] { ++updates; });
    Seconds(0.2f);
    t.Complete(withHandler);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completed, withHandler ? 1 : 0);
    EXPECT_EQ(updates, 3);  // two frames and the jump
    EXPECT_FALSE(t.IsActive());
    t.Complete(true);  // already over: nothing
    Seconds(1.0f);
    EXPECT_EQ(completed, withHandler ? 1 : 0);
  }
}

TEST_F(TweenTest, CompleteBeforeTheStartStillEndsWhereTheLoopsEnd) {
  value = 3.0f;
  FloatTween(10.0f, 1.0f).SetDelay(5.0f).Complete();
  EXPECT_FLOAT_EQ(value, 10.0f);
  // Starts from the 10 left above and stands at 15 when it is completed. Two yoyo runs end where
  // they began, so it goes back to 10 and not on to 20.
  Tween yoyo = FloatTween(20.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
  Seconds(0.5f);
  yoyo.Complete();
  EXPECT_FLOAT_EQ(value, 10.0f);  // back at its start
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutHandlersUnlessAskedToComplete) {
  int completed = 0;
  Tween t = FloatTween(10.0f, 1.0f).OnComplete([&] { ++completed; });
  Seconds(0.3f);
  t.Kill();
  Seconds(1.0f);
  EXPECT_NEAR(value, 3.0f, 1e-3f);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(t.IsActive());

  Tween u = FloatTween(-1.0f, 1.0f).OnComplete([&] { ++completed; });
  // Passing true ends it as Complete would, though no frame has run yet: the value jumps to -1 and
  // the handler is called.
  u.Kill(true);
  EXPECT_FLOAT_EQ(value, -1.0f);
  EXPECT_EQ(completed, 1);
}

// The alert pattern: each completion completes the (finished) tween in its slot and starts the next.
TEST_F(TweenTest, CompletionHandlersCanChainNewTweens) {
  Tween slot;
  int pops = 0;
  // A named std::function can pass itself on to the next tween. The ends are 1, 2 and 3, and the
  // third call starts no more, which leaves no active tween.
  std::function<void()> next = [&] {
    ++pops;
    slot.Complete();  // the one that just ended: must not run this handler again
    if (pops < 3) slot = FloatTween(static_cast<float>(pops + 1), 0.5f).OnComplete(next);
  };
  slot = FloatTween(1.0f, 0.5f).OnComplete(next);
  Seconds(3.0f);
  EXPECT_EQ(pops, 3);
  EXPECT_FLOAT_EQ(value, 3.0f);
  EXPECT_EQ(Tweens::activeCount(), 0u);
}

TEST_F(TweenTest, ManyTweensMadeInsideHandlersAllRun) {
  std::vector<float> values(50, 0.0f);
  FloatTween(1.0f, 0.1f).OnComplete([&] {
    // Fifty tweens are added while another one is being completed, so the list may grow in the
    // middle of its update. Their lambdas hold references into values, which must not be resized
    // while they run.
    for (float& v : values) Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.2f);
  });
  Seconds(0.5f);
  for (float v : values) EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(TweenTest, TransformShortcutsMoveTheirTransform) {
  SceneObject* parent = harness.Create("parent");
  parent->transform()->SetPosition({10, 0, 0});
  SceneObject* o = harness.Create("o", parent->transform());
  // Move aims at a world position: under a parent at x = 10, a world x of 0 is a local x of -10.
  // MoveLocal below ignores the parent.
  Tweens::Move(*o->transform(), {0, 0, 0}, 1.0f);
  Tweens::Scale(*o->transform(), {3, 3, 3}, 1.0f);
  Seconds(1.0f);
  EXPECT_NEAR(o->transform()->position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(o->transform()->localPosition().x, -10.0f, 1e-4f);
  EXPECT_NEAR(o->transform()->localScale().y, 3.0f, 1e-4f);

  Tweens::MoveLocal(*o->transform(), {1, 2, 3}, 0.5f);
  Seconds(0.5f);
  EXPECT_NEAR(o->transform()->localPosition().z, 3.0f, 1e-4f);
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
  SceneObject* o = harness.Create("o");
  int calls = 0;
  Tween move = Tweens::Move(*o->transform(), {5, 0, 0}, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  // A tween on a plain float has no object of its own; SetTarget ties its life to this one.
  Tween bound = FloatTween(1.0f, 1.0f).SetTarget(o).OnComplete([&] { ++calls; });
  Seconds(0.2f);
  const int before = calls;
  Destroy(o);
  Seconds(0.2f);  // the destroy lands at the end of the first frame
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(bound.IsActive());
  // Completing a tween that died with its target must neither move anything nor call a handler.
  move.Complete();
  Seconds(1.0f);
  EXPECT_EQ(calls, before + 1);  // the update of the frame it was destroyed in
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
  SceneObject* a = harness.Create("a");
  SceneObject* b = harness.Create("b");
  Tweens::Scale(*a->transform(), {2, 2, 2}, 1.0f);
  Tweens::MoveLocal(*a->transform(), {2, 2, 2}, 1.0f);
  Tween other = Tweens::Scale(*b->transform(), {2, 2, 2}, 1.0f);
  // The shortcuts take the transform they move as their target, so both tweens on a end and the
  // one on b goes on.
  EXPECT_EQ(Tweens::Kill(a->transform()), 2u);
  EXPECT_TRUE(other.IsActive());
  EXPECT_EQ(Tweens::activeCount(), 1u);
}

TEST_F(TweenTest, ZeroDurationFinishesOnTheNextFrameEvenWhenPaused) {
  // The scaled clock stands still, so the tween can end only because it has no time left to wait
  // for.
  Time::SetTimeScale(0.0f);
  int completed = 0;
  FloatTween(1.0f, 0.0f).OnComplete([&] { ++completed; });
  harness.Step(1, kStep);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, AnEmptyHandleIgnoresEveryCall) {
  Tween none;
  none.SetEase(Ease::OutBack).SetLoops(3).Complete();
  none.Kill();
  EXPECT_FALSE(none.IsActive());
  // An empty getter gives back an inactive handle instead of a tween that would fail on its first
  // read.
  EXPECT_FALSE(Tweens::To(std::function<float()>(), [](float) {}, 1.0f, 1.0f).IsActive());
}

TEST(TweenWorlds, EachWorldRunsItsOwnTweens) {
  Harness outer;
  float a = 0.0f;
  Tweens::To([&] { return a; }, [&](float x) { a = x; }, 1.0f, 1.0f);
  {
    Harness inner;  // current while it lives
    float b = 0.0f;
    Tweens::To([&] { return b; }, [&](float x) { b = x; }, 1.0f, 1.0f);
    Tweens::To([&] { return b; }, [&](float x) { b = x; }, 1.0f, 1.0f);
    EXPECT_EQ(Tweens::activeCount(), 2u);
  }
  // The inner world took its two tweens with it, and the outer one is current again with its tween
  // untouched; five frames then bring it to 0.5.
  EXPECT_EQ(Tweens::activeCount(), 1u);
  outer.Step(5, kStep);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
}

// No Harness exists here, so To has no world to put the tween in and returns an inactive handle,
// and the count reads 0.
TEST(TweenWithoutWorld, IsRefused) {
  float v = 0.0f;
  EXPECT_FALSE(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).IsActive());
  EXPECT_EQ(Tweens::activeCount(), 0u);
}

}  // namespace
}  // namespace hm
