#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/input/InputFeed.h"
#include "game/shell/screens/BackKey.h"
#include "game/shell/screens/GuiController.h"
#include "game/shell/screens/GuiManager.h"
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

// A back button that closes its screen through the dialog history, as the lobby's screens do.
class HistoryBack : public hm::Component {
 public:
  void OnClick() {
    ++clicks;
    GuiManager::Existing()->HideHide(transform()->parent()->sceneObject());
  }
  int clicks = 0;
};
const bool g_history = (hm::Messages<HistoryBack>::On("OnClick", &HistoryBack::OnClick), true);

// A screen the manager builds, with a back button and a panel (off) holding a second one.
class BackScreenController : public GuiController {
 public:
  explicit BackScreenController(bool edgeOn) : edgeOn_(edgeOn) {}
  hm::SceneObject* Init() override {
    guiObject = world()->CreateObject(name() + "Screen");
    hm::SceneObject* back = world()->CreateObject("Back", guiObject->transform());
    clicks = back->AddComponent<CloseOnClick>();
    back->AddComponent<BackHWMine>();
    panel = world()->CreateObject("Panel", guiObject->transform());
    panel->SetActive(false);
    world()->CreateObject("PanelBack", panel->transform())->AddComponent<BackHWMine>();
    return GuiController::Init();
  }
  bool HidesEdgeOn() const override { return edgeOn_; }
  CloseOnClick* clicks = nullptr;
  hm::SceneObject* panel = nullptr;

 private:
  bool edgeOn_;
};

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

  // The first press closes `top` alone, the second `below`, and the stack is empty.
  template <class Top, class Below>
  void PressTwice(const Top& top, const Below& below) {
    feed.PressKey(hm::KeyCode::Escape);
    EXPECT_EQ(top.clicks, 1);
    EXPECT_EQ(below.clicks, 0);
    EXPECT_EQ(BackHWMine::lastBackActive(), below.sceneObject());
    feed.PressKey(hm::KeyCode::Escape);
    EXPECT_EQ(below.clicks, 1);
    EXPECT_EQ(BackHWMine::lastBackActive(), nullptr);
  }

  hm::InputFeed feed;
};

TEST_F(BackKeyTest, TwoPressesCloseTheTopScreenThenTheOneBelow) {
  CloseOnClick* a = Screen("A");
  CloseOnClick* b = Screen("B");
  harness.Step();
  EXPECT_EQ(BackHWMine::lastBackActive(), b->sceneObject());
  PressTwice(*b, *a);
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

TEST_F(BackKeyTest, ScreensClosedThroughTheHistoryHandTheKeyBack) {
  (void)g_history;
  hm::SceneObject* a = Dialog("A", false);
  hm::SceneObject* b = Dialog("B", false);
  auto* backA = harness.Create("BackA", a->transform())->AddComponent<HistoryBack>();
  backA->sceneObject()->AddComponent<BackHWMine>();
  auto* backB = harness.Create("BackB", b->transform())->AddComponent<HistoryBack>();
  backB->sceneObject()->AddComponent<BackHWMine>();
  gui->ShowShow(a);
  gui->ShowShow(b);  // A hidden under B
  EXPECT_EQ(ShellLink::BackStack()->size(), 1u);
  PressTwice(*backB, *backA);
}

// The manager hides its screens by shrinking them (the battle HUD by turning it edge-on): they stay
// active, and their buttons must not answer until the screen is shown again, then on top.
TEST_F(BackKeyTest, AScreenTheManagerHidesTakesNoKeyUntilShownAgain) {
  for (bool edgeOn : {false, true}) {
    SCOPED_TRACE(edgeOn ? "edge-on" : "shrunk");
    auto* screen = harness.Create(edgeOn ? "Hud" : "Shop")->AddComponent<BackScreenController>(edgeOn);
    gui->Show(*screen);
    harness.Step();
    gui->Hide(*screen);
    screen->panel->SetActive(true);  // a panel opened while hidden waits too
    feed.PressKey(hm::KeyCode::Escape);
    EXPECT_EQ(screen->clicks->clicks, 0);
    EXPECT_EQ(BackHWMine::lastBackActive(), nullptr);

    CloseOnClick* other = Screen("Other");  // opened while the screen was hidden
    gui->Show(*screen);
    ASSERT_EQ(ShellLink::BackStack()->size(), 3u);
    EXPECT_EQ(ShellLink::BackStack()->front()->sceneObject(), other->sceneObject());
    EXPECT_EQ(BackHWMine::lastBackActive()->name(), "PanelBack");
    screen->panel->SetActive(false);
    feed.PressKey(hm::KeyCode::Escape);
    EXPECT_EQ(screen->clicks->clicks, 1);
    EXPECT_EQ(other->clicks, 0);

    other->sceneObject()->SetActive(false);
    gui->Hide(*screen);
    EXPECT_TRUE(ShellLink::BackStack()->empty());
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
