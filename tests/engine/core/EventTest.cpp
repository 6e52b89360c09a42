/*
 * Exercises an event's handler list: order of calls, removal by token or by owner, and what
 * happens when a handler changes the list while it is being walked. The reentrancy tests share one
 * recorder, whose handlers log their name first and then run an action against the same event.
 * Removals count at once, while additions wait for the next dispatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace hm {
namespace {

TEST(Event, InvokesInSubscriptionOrderWithArguments) {
  Event<int, const std::string&> e;
  std::vector<std::string> log;
  e.Subscribe([&](int n, const std::string& s) { log.push_back("a" + std::to_string(n) + s); });
  const EventToken b = e.Subscribe([&](int n, const std::string& s) { log.push_back("b" + std::to_string(n) + s); });
  e.Invoke(1, "x");
  EXPECT_EQ(log, (std::vector<std::string>{"a1x", "b1x"}));
  EXPECT_EQ(e.Count(), 2u);
  EXPECT_TRUE(e.Unsubscribe(b));
  EXPECT_FALSE(e.Unsubscribe(b));
  // Zero is the token a refused subscription returns, so it must not match a live handler.
  EXPECT_FALSE(e.Unsubscribe(0));
  e.Invoke(2, "y");
  EXPECT_EQ(log.back(), "a2y");
  EXPECT_EQ(e.Count(), 1u);
  EXPECT_EQ(e.Subscribe(Event<int, const std::string&>::Handler{}), 0u);  // empty handler refused
}

TEST(Event, OwnersUnsubscribeTogether) {
  Event<> e;
  int mine = 0, theirs = 0;
  // Owners are told apart by address, so two ints with the same value stay separate.
  const int owner = 0, other = 0;
  e.Subscribe(&owner, [&] { ++mine; });
  e.Subscribe(&owner, [&] { ++mine; });
  e.Subscribe(&other, [&] { ++theirs; });
  e.UnsubscribeAll(&owner);
  e.Invoke();
  EXPECT_EQ(mine, 0);
  EXPECT_EQ(theirs, 1);
  e.Clear();
  EXPECT_EQ(e.Count(), 0u);
}

// A handler list where every handler records its name and may run an action first.
struct Recorder {
  Event<> event;
  std::vector<std::string> ran;
  EventToken Add(const std::string& name, std::function<void()> action = {}) {
    // Name and action are copied because the handler outlives this call; the captured this means
    // the recorder must not move.
    return event.Subscribe([this, name, action] {
      ran.push_back(name);
      if (action) action();
    });
  }
};

TEST(Event, RemovalDuringDispatchTakesEffectAtOnce) {
  Recorder r;
  EventToken self = 0, later = 0;
  r.Add("first");
  // The tokens are captured by reference because they are assigned after the lambda is built.
  self = r.Add("self", [&] { r.event.Unsubscribe(self); r.event.Unsubscribe(later); });
  later = r.Add("later");
  r.Add("last");
  r.event.Invoke();
  EXPECT_EQ(r.ran, (std::vector<std::string>{"first", "self", "last"}));
  r.ran.clear();
  r.event.Invoke();
  EXPECT_EQ(r.ran, (std::vector<std::string>{"first", "last"}));
  EXPECT_EQ(r.event.Count(), 2u);
}

TEST(Event, HandlersAddedDuringDispatchWaitForTheNextOne) {
  Recorder r;
  bool added = false;
  r.Add("grower", [&] {
    if (added) return;
    added = true;
    for (int i = 0; i < 64; ++i) r.Add("new");  // forces the list to move while "grower" runs
  });
  r.Add("old");
  r.event.Invoke();
  EXPECT_EQ(r.ran, (std::vector<std::string>{"grower", "old"}));
  r.ran.clear();
  r.event.Invoke();
  // "grower", "old" and 64 times "new"; the flag stops a second growth.
  EXPECT_EQ(r.ran.size(), 66u);
}

TEST(Event, ClearAndNestedDispatchDuringDispatch) {
  Recorder r;
  int depth = 0;
  EventToken victim = 0;
  r.Add("outer", [&] {
    // Without the depth check the nested Invoke would recurse without end.
    if (depth++ == 0) {
      r.event.Invoke();  // nested: sees the same list
      r.event.Unsubscribe(victim);
    }
  });
  victim = r.Add("victim");
  r.Add("clearer", [&] { r.event.Clear(); });
  r.Add("never");
  r.event.Invoke();
  // Nested run: outer (skips), victim, clearer (clears), so the outer run stops too.
  EXPECT_EQ(r.ran, (std::vector<std::string>{"outer", "outer", "victim", "clearer"}));
  EXPECT_EQ(r.event.Count(), 0u);
  r.ran.clear();
  r.event.Invoke();
  EXPECT_TRUE(r.ran.empty());
}

TEST(Event, ReferenceArgumentsReachEveryHandler) {
  Event<int&> e;
  e.Subscribe([](int& n) { n += 1; });
  e.Subscribe([](int& n) { n *= 10; });
  int value = 1;
  e.Invoke(value);
  // (1 + 1) * 10 is 20; the reverse order would give 11.
  EXPECT_EQ(value, 20);
}

}  // namespace
}  // namespace hm
