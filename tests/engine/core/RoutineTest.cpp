// Routines: waits, nesting, stopping and their tie to the owner's life.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Harness.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

namespace hm {
namespace {

// Counts its steps; each routine below records where it got to.
struct Runner : Component {
  std::vector<std::string> log;
  int cleanups = 0;

  // A local whose destructor shows that the routine's frame was destroyed.
  struct Guard {
    // Points at the runner's counter rather than holding one, so the count can still be read after
    // the frame with the guard in it is gone.
    int* n;
    ~Guard() { ++*n; }
  };

  // The guard lives in the routine's frame across the wait, so cleanups rises both when the body
  // finishes and when the frame is destroyed while still suspended. The log entry appears only if
  // the wait ran out.
  Routine Seconds(double s) {
    Guard g{&cleanups};
    co_await WaitSeconds{s};
    log.push_back("scaled");
  }
  Routine RealSeconds(double s) {
    Guard g{&cleanups};
    co_await WaitRealSeconds{s};
    log.push_back("real");
  }
  // Has no end of its own: it logs one tick per frame resumed, so the log size tells how many
  // frames it ran.
  Routine Forever() {
    Guard g{&cleanups};
    for (;;) {
      co_await NextFrame{};
      log.push_back("tick");
    }
  }
  Routine Inner() {
    log.push_back("inner-start");
    co_await NextFrame{};
    log.push_back("inner-end");
  }
  // Awaits the inner routine directly, without starting it on its own. WaitFor is the other form:
  // it waits on a handle to a routine that StartRoutine already launched.
  Routine Outer() {
    log.push_back("outer-start");
    co_await Inner();
    log.push_back("outer-end");
  }
  Routine WaitFor(RoutineHandle other) {
    co_await other;
    log.push_back("other-ended");
  }
  // Reads the flag through a pointer so that a test can flip it between steps; the bool must
  // outlive the routine.
  Routine Until(const bool* flag) {
    co_await WaitUntil{[flag] { return *flag; }};
    log.push_back("until");
    co_await WaitWhile{[flag] { return *flag; }};
    log.push_back("while");
  }
  // Waits a frame before throwing, so the exception comes up while the harness is stepping and not
  // inside StartRoutine.
  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }
};

struct RoutineTest : ::testing::Test {
  Harness h;
  SceneObject* obj = nullptr;
  Runner* r = nullptr;
  void SetUp() override {
    obj = h.Create("runner");
    r = obj->AddComponent<Runner>();
  }
};

TEST_F(RoutineTest, ScaledWaitsStallAtTimeScaleZeroRealWaitsFinish) {
  r->StartRoutine(r->Seconds(0.5));
  r->StartRoutine(r->RealSeconds(0.5));
  Time::SetTimeScale(0.0f);
  // Sixty frames are 1 s of real time, twice the real wait, while scaled time gains nothing.
  h.Step(60, 1.0f / 60);
  EXPECT_EQ(r->log, (std::vector<std::string>{"real"}));
  Time::SetTimeScale(1.0f);
  // The scaled wait still needs its full 0.5 s, which is 30 frames. The 31st keeps float rounding
  // from deciding the result.
  h.Step(31, 1.0f / 60);
  EXPECT_EQ(r->log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, RealWaitCountsTimeOutsideFrames) {
  r->StartRoutine(r->RealSeconds(5));
  // Moving the clock resumes nothing by itself. The wait is already over, but the routine goes on
  // only in the next step.
  h.AdvanceRealTime(10);
  EXPECT_TRUE(r->log.empty());
  h.Step();
  EXPECT_EQ(r->log, (std::vector<std::string>{"real"}));
}

TEST_F(RoutineTest, ScaledWaitUsesScaledTime) {
  Time::SetTimeScale(2.0f);
  r->StartRoutine(r->Seconds(1.0));
  // At scale 2 each frame adds 1/30 s: 29 frames give about 0.97 s, just short of the wait, and 31
  // give about 1.03 s.
  h.Step(29, 1.0f / 60);
  EXPECT_TRUE(r->log.empty());
  h.Step(2, 1.0f / 60);
  EXPECT_EQ(r->log, (std::vector<std::string>{"scaled"}));
}

TEST_F(RoutineTest, DeactivationEndsRoutinesAndDestroysTheirFrames) {
  r->StartRoutine(r->Forever());
  r->StartRoutine(r->Seconds(100));
  h.Step(2);
  EXPECT_EQ(r->log.size(), 2u);
  obj->SetActive(false);
  // One guard for each of the two routines, counted with no step in between: the frames are
  // destroyed inside SetActive itself.
  EXPECT_EQ(r->cleanups, 2);
  EXPECT_EQ(h.world().routines().runningCount(), 0u);
  obj->SetActive(true);
  h.Step(3);
  EXPECT_EQ(r->log.size(), 2u) << "a routine does not come back with its object";
}

TEST_F(RoutineTest, ParentDeactivationAndDestroyEndRoutines) {
  SceneObject* child = h.Create("child", obj->transform());
  auto* cr = child->AddComponent<Runner>();
  cr->StartRoutine(cr->Forever());
  obj->SetActive(false);
  EXPECT_EQ(cr->cleanups, 1);

  // The parent must be active again before the next starts, since a routine is refused on an
  // inactive object.
  obj->SetActive(true);
  cr->StartRoutine(cr->Forever());
  r->StartRoutine(r->Forever());
  hm::Destroy(obj);
  h.Step();
  EXPECT_EQ(h.world().routines().runningCount(), 0u);
}

// Only the object's activity ends routines; the component's enabled flag does not, so both ticks
// still arrive.
TEST_F(RoutineTest, DisablingTheComponentKeepsRoutinesRunning) {
  r->StartRoutine(r->Forever());
  r->SetEnabled(false);
  h.Step(2);
  EXPECT_EQ(r->log.size(), 2u);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
  test::LogCapture log;
  obj->SetActive(false);
  // A refused start returns a handle that tests false and logs a single warning.
  EXPECT_FALSE(r->StartRoutine(r->Forever()));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
  const RoutineHandle a = r->StartRoutine(r->Forever());
  r->StartRoutine(r->Seconds(100));
  h.Step();
  r->StopRoutine(a);
  // Only the stopped routine's guard has run; the timed one is still waiting until
  // StopAllRoutines.
  EXPECT_EQ(r->cleanups, 1);
  EXPECT_FALSE(h.world().routines().IsRunning(a));
  h.Step();
  EXPECT_EQ(r->log.size(), 1u);
  r->StopAllRoutines();
  EXPECT_EQ(r->cleanups, 2);
  r->StopRoutine(a);  // stopping twice is harmless
}

TEST_F(RoutineTest, NestedRoutineRunsToCompletionFirst) {
  r->StartRoutine(r->Outer());
  // StartRoutine runs the body at once up to its first wait, through the nested call too, so both
  // starts are logged before any step.
  EXPECT_EQ(r->log, (std::vector<std::string>{"outer-start", "inner-start"}));
  h.Step();
  // The outer routine resumes in the same frame in which the inner one ends, with no extra frame
  // between them.
  EXPECT_EQ(r->log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
}

TEST_F(RoutineTest, AwaitingAHandleResumesWhenThatRoutineEndsHoweverItEnds) {
  const RoutineHandle timed = r->StartRoutine(r->Seconds(0.05));
  r->StartRoutine(r->WaitFor(timed));
  const RoutineHandle endless = r->StartRoutine(r->Forever());
  r->StartRoutine(r->WaitFor(endless));
  // Four frames are about 0.067 s, enough for the 0.05 s wait and its waiter. The endless
  // routine's waiter must still be held, hence a count of one.
  h.Step(4, 1.0f / 60);
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "other-ended"), 1);
  r->StopRoutine(endless);
  h.Step();
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "other-ended"), 2);
  r->StartRoutine(r->WaitFor(endless));  // already over: goes straight on
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "other-ended"), 3);
}

TEST_F(RoutineTest, ConditionWaitsAreCheckedOncePerFrame) {
  bool flag = false;
  r->StartRoutine(r->Until(&flag));
  h.Step(3);
  EXPECT_TRUE(r->log.empty());
  flag = true;
  h.Step();
  // Only the first wait ends here: the flag that released it is still true, which is what holds
  // the WaitWhile that follows.
  EXPECT_EQ(r->log, (std::vector<std::string>{"until"}));
  h.Step(2);
  EXPECT_EQ(r->log.size(), 1u);
  flag = false;
  h.Step();
  EXPECT_EQ(r->log, (std::vector<std::string>{"until", "while"}));
}

TEST_F(RoutineTest, RoutineThatStopsItsOwnObjectEndsCleanly) {
  struct SelfStopper : Component {
    int after = 0;
    Routine Run() {
      co_await NextFrame{};
      sceneObject()->SetActive(false);
      ++after;  // runs on until the next wait, then the frame is destroyed
      co_await NextFrame{};
      ++after;
    }
  };
  auto* s = h.Create("s")->AddComponent<SelfStopper>();
  s->StartRoutine(s->Run());
  h.Step(3);
  // The first step resumes the routine, which deactivates its object and counts once. The second
  // increment is never reached, because the frame does not survive the next wait.
  EXPECT_EQ(s->after, 1);
  EXPECT_EQ(h.world().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEnded) {
  test::LogCapture log;
  r->StartRoutine(r->Throws());
  h.Step(2);
  EXPECT_TRUE(log.Contains("boom"));
  // The exception stays inside the step: its text goes to the log and the routine is no longer
  // counted as running.
  EXPECT_EQ(h.world().routines().runningCount(), 0u);
}

}  // namespace
}  // namespace hm
