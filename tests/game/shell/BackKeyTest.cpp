#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/input/InputFeed.h"
#include "game/shell/screens/BackKey.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/ShellLink.h"

namespace VIrizuzu::test {
namespace {

// Closes its own screen when clicked, as a screen's back button does.
class CloseOnClick : public hm::Component {
 public:
  void OnClick() {
    ++clicks;
    if (transform()->parent()) transform()->parent()->sceneObject()->SetActive(false);
  }
  int clicks = 0;
};
const bool g_registered = (hm::Messages<CloseOnClick>::On("OnClick", &CloseOnClick::OnClick), true);

class BackKeyTest : public ScreenFixture {
 protected:
  BackKeyTest() : feed(harness.world(), [this] { harness.Step(); }) { (void)g_registered; }

  // A screen with a back button; the button closes the screen.
  CloseOnClick* Screen(const std::string& name, bool needBack = true) {
    hm::SceneObject* screen = harness.Create(name);
    hm::SceneObject* button = harness.Create(name + "Back", screen->transform());
    auto* close = button->AddComponent<CloseOnClick>();
    button->AddComponent<BackHWMine>()->isNeedBack = needBack;
    return close;
  }

  hm::InputFeed feed;
};

TEST_F(BackKeyTest, TwoPressesCloseTheTopScreenThenTheOneBelow) {
  CloseOnClick* a = Screen("A");
  CloseOnClick* b = Screen("B");
  harness.Step();
  EXPECT_EQ(BackHWMine::lastBackActive(), b->sceneObject());
  feed.PressKey(hm::KeyCode::Escape);
  EXPECT_EQ(b->clicks, 1);
  EXPECT_EQ(a->clicks, 0);
  EXPECT_EQ(BackHWMine::lastBackActive(), a->sceneObject());
  feed.PressKey(hm::KeyCode::Escape);
  EXPECT_EQ(a->clicks, 1);
  EXPECT_EQ(BackHWMine::lastBackActive(), nullptr);
}

TEST_F(BackKeyTest, OnePressNeverReachesTheScreenBelowInTheSameFrame) {
  // B's button updates before A's, so A would see itself on top right after B closed.
  CloseOnClick* b = Screen("B");
  CloseOnClick* a = Screen("A");
  b->sceneObject()->SetActive(false);
  b->sceneObject()->SetActive(true);  // B opened again over A
  feed.PressKey(hm::KeyCode::Escape);
  EXPECT_EQ(b->clicks, 1);
  EXPECT_EQ(a->clicks, 0);
}

// A new world counts its frames from the start again: its first press on the frame where an
// earlier world's press was answered still reaches its button.
TEST(BackKeyWorlds, EachWorldAnswersItsOwnPressOnTheSameFrameNumber) {
  for (int run = 0; run < 2; ++run) {
    hm::Harness harness;
    harness.Create("HSystem")->AddComponent<HSystem>();
    hm::InputFeed feed(harness.world(), [&harness] { harness.Step(); });
    hm::SceneObject* screen = harness.Create("Screen");
    hm::SceneObject* button = harness.Create("Back", screen->transform());
    auto* close = button->AddComponent<CloseOnClick>();
    button->AddComponent<BackHWMine>();
    harness.Step(2);
    feed.PressKey(hm::KeyCode::Escape);
    EXPECT_EQ(close->clicks, 1) << "world " << run;
  }
}

TEST_F(BackKeyTest, DisablingTheLowerButtonLeavesTheTopOne) {
  CloseOnClick* a = Screen("A");
  CloseOnClick* b = Screen("B");
  a->sceneObject()->SetActive(false);
  EXPECT_EQ(BackHWMine::lastBackActive(), b->sceneObject());
  BackHWMine::SubBack(a->sceneObject());  // not in the stack any more: nothing
  EXPECT_EQ(ShellLink::BackStack()->size(), 1u);
}

TEST_F(BackKeyTest, ButtonWithoutNeedBackSwallowsTheKey) {
  CloseOnClick* a = Screen("A");
  CloseOnClick* b = Screen("B", false);
  feed.PressKey(hm::KeyCode::Escape);
  EXPECT_EQ(a->clicks, 0);
  EXPECT_EQ(b->clicks, 0);
}

TEST_F(BackKeyTest, TutorialBlocksTheKey) {
  class Tutorial : public ScreenNeighbours {
   public:
    bool TutorialBreaksBackKey() const override { return true; }
  } tutorial;
  ScreenNeighbours::Install(&tutorial);
  CloseOnClick* a = Screen("A");
  feed.PressKey(hm::KeyCode::Escape);
  EXPECT_EQ(a->clicks, 0);
  ScreenNeighbours::Install(nullptr);
}

TEST_F(BackKeyTest, WaitingPopupStaysTenSecondsFromItsLastEnabling) {
  hm::SceneObject* overlay = harness.Create("Waiting");
  overlay->AddComponent<WaitingPopup>();
  harness.Step(240);  // 4 s
  overlay->SetActive(false);
  overlay->SetActive(true);
  harness.Step(590);  // 9.83 s
  EXPECT_TRUE(overlay->activeSelf());
  harness.Step(15);
  EXPECT_FALSE(overlay->activeSelf());
}

}  // namespace
}  // namespace VIrizuzu::test
