// An exception escaping a game callback is logged and the frame goes on for everyone else.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/Harness.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"

namespace hm {
namespace {

class Thrower : public Component {
 public:
  void Awake() override { throw std::runtime_error("awake failed"); }
  void Update() override { throw std::logic_error("Index not found 1: idItem"); }
  void OnHit() { throw std::runtime_error("hit failed"); }
};

class OddThrower : public Component {
 public:
  void Update() override { throw 7; }  // not a std::exception
};

class Counter : public Component {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};

TEST(CallbackGuard, ThrowingComponentIsLoggedAndOthersKeepRunning) {
  Messages<Thrower>::On("OnHit", &Thrower::OnHit);
  Harness h;
  test::LogCapture log;
  SceneObject* bad = h.Create("Bad");
  bad->AddComponent<Thrower>();
  auto* counter = h.Create("Good")->AddComponent<Counter>();
  h.Step(3, 0.02f);
  EXPECT_EQ(counter->updates, 3);
  EXPECT_TRUE(log.Contains("awake failed"));
  EXPECT_TRUE(log.Contains("update of 'Bad' (" + std::string(typeid(Thrower).name()) + ") threw: Index not found 1: idItem"));
  SendMessage(bad, "OnHit");
  EXPECT_TRUE(log.Contains("hit failed"));
  bad->world()->DestroyImmediate(bad);  // OnDisable / OnDestroy of a half-woken component are safe
  h.Step(1, 0.02f);
  EXPECT_EQ(counter->updates, 4);
}

TEST(CallbackGuard, LineNamesTheCallbackTheObjectAndTheType) {
  Harness h;
  test::LogCapture log;
  h.Create("Odd")->AddComponent<OddThrower>();
  auto* counter = h.Create("Good")->AddComponent<Counter>();
  h.Step(2, 0.02f);
  EXPECT_EQ(counter->updates, 2);
  const std::string type = typeid(OddThrower).name();
  int lines = 0;
  for (const auto& l : log.Lines()) {
    if (l.level != LogLevel::Error) continue;
    EXPECT_EQ(l.text, "update of 'Odd' (" + type + ") threw");
    ++lines;
  }
  EXPECT_EQ(lines, 2);  // once a frame: a throwing Update is not taken for an empty one
}

}  // namespace
}  // namespace hm
