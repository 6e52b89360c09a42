/*
 * Exercises a state machine that keeps one handler per integer state and calls it on enter, update
 * and exit. Recorder owns the machine, writes each handler call as text such as "enter(3)" and
 * counts the change events; the tests drive SwitchState and Update, then compare that log. The
 * state -1 means no state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/zombies/StateMachine.h"
#include "support/LogCapture.h"

namespace VIrizuzu {
namespace {

using Phase = StateMachine::Phase;

// Registers recording handlers for the given states and counts the change events.
struct Recorder {
  // The machine, the handlers and the event subscription hold this recorder's address, so it must
  // stay where it was built.
  StateMachine machine{this};
  std::vector<std::string> calls;
  int changes = 0;

  explicit Recorder(std::initializer_list<int> states) {
    for (const int s : states) machine.RegisterState(s, Handler(s), false);
    machine.OnStateChanged.Subscribe([this](StateMachine&) { ++changes; });
  }
  StateMachine::StateHandler Handler(int s) {
    return [this, s](StateMachine&, Phase p) {
      // Indexed by the number of the Phase, so the names must keep the order of its values.
      static const char* kNames[] = {"enter", "update", "exit"};
      calls.push_back(std::string(kNames[static_cast<int>(p)]) + "(" + std::to_string(s) + ")");
    };
  }
};

TEST(StateMachine, NewMachineHasNoStateAndIgnoresMinusOne) {
  Recorder r({0, 1});
  EXPECT_EQ(r.machine.cur_state(), -1);
  EXPECT_EQ(r.machine.prev_state(), -1);
  EXPECT_TRUE(r.machine.IsCurrentState(-1));
  // The machine starts in -1, so this asks for the current state and raises no event.
  r.machine.SwitchState(-1);
  r.machine.Update(0.25f);
  EXPECT_EQ(r.changes, 0);
  EXPECT_TRUE(r.calls.empty());
  EXPECT_FLOAT_EQ(r.machine.deltaTime(), 0.25f);
  EXPECT_EQ(r.machine.Owner(), &r);
}

TEST(StateMachine, SwitchSequencesCallExitThenEnterAndRaiseOneEventEach) {
  Recorder r({3, 5});
  r.machine.SwitchState(3);
  r.calls.clear();
  r.changes = 0;
  r.machine.SwitchState(3);  // the current state: nothing at all
  EXPECT_TRUE(r.calls.empty());
  EXPECT_EQ(r.changes, 0);
  r.machine.SwitchState(5);
  r.machine.Update(0.1f);
  r.machine.SwitchState(3);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"exit(3)", "enter(5)", "update(5)", "exit(5)", "enter(3)"}));
  // 3 to 5 and 5 to 3, one event each; the update adds none.
  EXPECT_EQ(r.changes, 2);
  EXPECT_EQ(r.machine.prev_state(), 5);
  EXPECT_EQ(r.machine.cur_state(), 3);
}

TEST(StateMachine, NegativeStateLeavesAndEntersNothing) {
  Recorder r({2});
  // A handler for -1 is registered on purpose: its absence from the log below shows that a
  // negative state is not entered, even with a handler.
  r.machine.RegisterState(-1, r.Handler(-1), false);
  r.machine.SwitchState(2);
  r.calls.clear();
  r.machine.SwitchState(-1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"exit(2)"}));
  EXPECT_EQ(r.machine.prev_state(), 2);
  EXPECT_EQ(r.machine.cur_state(), -1);
  EXPECT_EQ(r.changes, 2);
  r.machine.Update(0.5f);
  EXPECT_EQ(r.calls.size(), 1u);
}

TEST(StateMachine, StateWithoutHandlerStillSwitches) {
  Recorder r({1});
  r.machine.SwitchState(1);
  // State 7 has no handler, yet state 1 is still left, the event raised and the time step stored.
  r.machine.SwitchState(7);
  r.machine.Update(0.2f);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"enter(1)", "exit(1)"}));
  EXPECT_EQ(r.machine.cur_state(), 7);
  EXPECT_EQ(r.changes, 2);
  EXPECT_FLOAT_EQ(r.machine.deltaTime(), 0.2f);
}

TEST(StateMachine, EnterHandlerThatSwitchesRunsTheInnerSwitchFirst) {
  Recorder r({2});
  std::vector<int> seenAtEvent;
  r.machine.OnStateChanged.Subscribe([&](StateMachine& m) { seenAtEvent.push_back(m.cur_state()); });
  r.machine.RegisterState(1, [&](StateMachine& m, Phase p) {
    r.calls.push_back(p == Phase::Enter ? "enter(1)" : "exit(1)");
    if (p == Phase::Enter) m.SwitchState(2);
  }, false);
  // Entering 1 switches to 2 at once: 1 is left, 2 entered and the inner event raised before the
  // outer switch raises its own.
  r.machine.SwitchState(1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"enter(1)", "exit(1)", "enter(2)"}));
  EXPECT_EQ(seenAtEvent, (std::vector<int>{2, 2}));  // inner event first, outer one already in 2
  EXPECT_EQ(r.machine.prev_state(), 1);
}

TEST(StateMachine, SecondRegistrationKeepsTheFirstAndLogs) {
  hm::test::LogCapture log;
  Recorder r({4});
  int replaced = 0;
  r.machine.RegisterState(4, [&](StateMachine&, Phase) { ++replaced; }, false);
  EXPECT_TRUE(log.Contains("State 4 was registed!!!!"));
  r.machine.SwitchState(4);
  EXPECT_EQ(replaced, 0);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"enter(4)"}));

  // With override the new handler serves from the next entry on.
  r.machine.RegisterState(4, [&](StateMachine&, Phase) { ++replaced; }, true);
  // State 4 is still active, so the handler it was entered with takes this update and the coming
  // exit.
  r.machine.Update(0.1f);
  EXPECT_EQ(replaced, 0);
  r.machine.SwitchState(-1);
  r.machine.SwitchState(4);
  EXPECT_EQ(replaced, 1);  // the old handler updated and left; the new one entered
  // The refused registration is the one error; the override logs none.
  EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
}  // namespace VIrizuzu
