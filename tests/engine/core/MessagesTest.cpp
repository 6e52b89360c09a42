// Messages by name and delayed calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Harness.h"
#include "engine/core/Invoke.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"

namespace hm {
namespace {

// Each handler appends a short text to got, so a test can compare which handlers ran, in what
// order and with which converted argument.
struct Target : Component {
  std::vector<std::string> got;
  virtual void OnHit() { got.push_back("hit"); }
  void OnDamage(int n) { got.push_back("damage " + std::to_string(n)); }
  // Times 10 and cut to an int keeps one decimal as whole digits: 3.0 becomes "speed 30".
  void OnSpeed(float f) { got.push_back("speed " + std::to_string(static_cast<int>(f * 10))); }
  void OnSay(const std::string& s) { got.push_back("say " + s); }
  void OnTouch(SceneObject* o) { got.push_back("touch " + (o ? o->name() : std::string("none"))); }
};

struct Special : Target {
  // Not registered itself: it is reached through the pointer to Target::OnHit, which dispatches
  // virtually.
  void OnHit() override { got.push_back("special hit"); }
  void OnHitOwn() { got.push_back("own"); }
};

struct Silent : Component {};

// The lambda runs during static initialization, so the handlers are known before a test body sends
// anything; the stored true merely gives the initializer a value.
const bool registered = [] {
  Messages<Target>::On("OnHit", &Target::OnHit);
  Messages<Target>::On("OnDamage", &Target::OnDamage);
  Messages<Target>::On("OnSpeed", &Target::OnSpeed);
  Messages<Target>::On("OnSay", &Target::OnSay);
  Messages<Target>::On("OnTouch", &Target::OnTouch);
  Messages<Special>::On("OnHitOwn", &Special::OnHitOwn);
  return true;
}();

TEST(Messages, DeliverWithEachArgumentKind) {
  Harness h;
  SceneObject* o = h.Create("o");
  auto* t = o->AddComponent<Target>();
  SceneObject* other = h.Create("other");
  EXPECT_TRUE(SendMessage(o, "OnHit"));
  SendMessage(o, "OnHit", 5);  // a handler without argument takes any
  SendMessage(o, "OnDamage", 7);
  SendMessage(o, "OnDamage", 2.9f);  // float to int truncates
  SendMessage(o, "OnSpeed", 3);
  SendMessage(o, "OnSay", std::string("hi"));
  SendMessage(o, "OnTouch", other);
  EXPECT_EQ(t->got, (std::vector<std::string>{"hit", "hit", "damage 7", "damage 2", "speed 30", "say hi",
                                              "touch other"}));
}

TEST(Messages, MissingReceiverDoesNothing) {
  Harness h;
  test::LogCapture log;
  SceneObject* o = h.Create("o");
  // A component without handlers makes the false below a matter of the handler look-up, not of an
  // empty object.
  o->AddComponent<Silent>();
  EXPECT_FALSE(SendMessage(o, "OnHit"));
  EXPECT_FALSE(SendMessage(o, "NeverRegistered", 3));
  EXPECT_FALSE(SendMessage(nullptr, "OnHit"));
  BroadcastMessage(o, "OnHit");
  SendMessageUpwards(o, "OnHit");
  // A missing receiver leaves no log line, unlike a mismatched argument, which is warned about.
  EXPECT_TRUE(log.Lines().empty());
}

TEST(Messages, MismatchedArgumentIsLoggedAndSkipped) {
  Harness h;
  test::LogCapture log;
  SceneObject* o = h.Create("o");
  auto* t = o->AddComponent<Target>();
  EXPECT_FALSE(SendMessage(o, "OnDamage", std::string("seven")));
  // Leaving out an argument the handler needs is refused just like one of the wrong kind, so the
  // two sends give two warnings.
  EXPECT_FALSE(SendMessage(o, "OnDamage"));
  EXPECT_TRUE(t->got.empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST(Messages, DerivedTypesUseBaseOrOwnHandlers) {
  Harness h;
  SceneObject* o = h.Create("o");
  auto* s = o->AddComponent<Special>();
  SendMessage(o, "OnHit");     // registered on the base, virtual
  SendMessage(o, "OnDamage", 1);
  SendMessage(o, "OnHitOwn");
  EXPECT_EQ(s->got, (std::vector<std::string>{"special hit", "damage 1", "own"}));
}

TEST(Messages, BroadcastAndUpwardsSkipInactiveObjects) {
  Harness h;
  SceneObject* root = h.Create("root");
  SceneObject* mid = h.Create("mid", root->transform());
  SceneObject* leaf = h.Create("leaf", mid->transform());
  SceneObject* off = h.Create("off", root->transform());
  auto* tr = root->AddComponent<Target>();
  auto* tm = mid->AddComponent<Target>();
  auto* tl = leaf->AddComponent<Target>();
  auto* to = off->AddComponent<Target>();
  off->SetActive(false);
  BroadcastMessage(root, "OnHit");
  EXPECT_EQ(tr->got.size() + tm->got.size() + tl->got.size(), 3u);
  EXPECT_TRUE(to->got.empty());
  // The walk up starts at leaf itself and goes through mid to root, so three targets record it.
  SendMessageUpwards(leaf, "OnDamage", 1);
  EXPECT_EQ(tr->got.back(), "damage 1");
  EXPECT_EQ(tm->got.back(), "damage 1");
  EXPECT_EQ(tl->got.back(), "damage 1");
  EXPECT_FALSE(SendMessage(off, "OnHit"));
}

TEST(Invoke, DelayedByNameAndCallableOnScaledTime) {
  Harness h;
  auto* t = h.Create("o")->AddComponent<Target>();
  // Due after five steps of 0.02 s. Six steps make 0.12 s, which leaves room for rounding yet
  // stays short of the callable's 0.2 s.
  t->Invoke("OnHit", 0.1f);
  int calls = 0;
  t->Invoke([&calls] { ++calls; }, 0.2f);
  EXPECT_TRUE(t->IsInvoking("OnHit"));
  h.Step(6, 0.02f);
  EXPECT_EQ(t->got.size(), 1u);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(t->IsInvoking("OnHit"));
  Time::SetTimeScale(0.0f);
  h.Step(20, 0.02f);
  EXPECT_EQ(calls, 0);
  Time::SetTimeScale(1.0f);
  // Scaled time stood at 0.12 s through the freeze; five more steps bring it to 0.22 s, past 0.2
  // s.
  h.Step(5, 0.02f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(t->IsInvoking());
}

TEST(Invoke, RepeatingUntilCancelledAndEndsWithItsComponent) {
  Harness h;
  SceneObject* o = h.Create("o");
  auto* t = o->AddComponent<Target>();
  t->InvokeRepeating("OnHit", 0.0f, 0.1f);
  h.Step(25, 0.02f);  // 0.5 s: calls at 0, 0.1, ... 0.5
  // Six calls fit into 0.5 s, but float rounding may push the last one past the end, so five pass
  // too.
  EXPECT_GE(t->got.size(), 5u);
  EXPECT_LE(t->got.size(), 6u);
  t->CancelInvoke("OnHit");
  const std::size_t n = t->got.size();
  h.Step(10, 0.02f);
  EXPECT_EQ(t->got.size(), n);

  int calls = 0;
  t->InvokeRepeating([&calls] { ++calls; }, 0.0f, 0.05f);
  h.Step(2, 0.02f);
  // The destroy waits for a frame's end, so one more frame can run at 0.06 s: calls at 0 and 0.05
  // s make two at most.
  hm::Destroy(o);
  h.Step(10, 0.02f);
  EXPECT_LE(calls, 2);
  // The repeating entry must be gone from the world's list, not just skipped because its component
  // ended.
  EXPECT_EQ(h.world().invokes().pendingCount(), 0u);
}

TEST(Invoke, BadRateAndMissingHandlerAreReported) {
  Harness h;
  test::LogCapture log;
  auto* t = h.Create("o")->AddComponent<Target>();
  t->InvokeRepeating("OnHit", 0.0f, 0.0f);
  EXPECT_FALSE(t->IsInvoking());
  // The second warning is counted after the step, by which time this call is due.
  t->Invoke("NoSuchHandler", 0.0f);
  h.Step();
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace hm
