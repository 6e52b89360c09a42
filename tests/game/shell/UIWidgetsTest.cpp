/*
 * Checks the small widgets of the shell screens and the layout rules that adapt screens to the
 * display's shape. Each test builds its objects in a fresh harness and sets the component fields
 * by hand, then calls the component directly or steps a frame where the behaviour belongs to its
 * start. Objects whose fields must be complete before they start are kept inactive while they are
 * put together. The screen size and the installed neighbours are global, so tests that change them
 * put them back at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Harness.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "game/shell/screens/Canvases.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/UIWidgets.h"

namespace VIrizuzu::test {
namespace {

class UIWidgetsTest : public ::testing::Test {
 protected:
  hm::Harness harness;
};

// A button whose message is its own object's "OnClick" (the bank cell's): one click, one answer.
struct ClickCounter : hm::Component {
  int clicks = 0;
  void OnClick() { ++clicks; }
};

TEST_F(UIWidgetsTest, AButtonSendingOnClickToItsOwnObjectAnswersOnce) {
  hm::Messages<ClickCounter>::On("OnClick", &ClickCounter::OnClick);
  hm::SceneObject* cell = harness.Create("Cell");
  auto* counter = cell->AddComponent<ClickCounter>();
  // Both components hear "OnClick", and the button has no other target set. If it sent the message
  // on to its own object, the counter would be reached a second time or the sending would not end.
  cell->AddComponent<ButtonMessage>()->functionName = "OnClick";
  hm::SendMessage(cell, "OnClick");
  EXPECT_EQ(counter->clicks, 1);
}

TEST_F(UIWidgetsTest, ProgressBarClampsToZeroOne) {
  auto* bar = harness.Create("Bar")->AddComponent<MyProgressBar>();
  bar->fore = harness.Create("Fore")->transform();
  bar->thumb = harness.Create("Thumb")->transform();
  // NaN fails every comparison, so a plain pair of range checks would let it through to the scale
  // and position. It has to come out as 0.
  for (auto [in, out] : {std::pair{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.25f, 0.25f}, {std::nanf(""), 0.0f}}) {
    bar->SetValue(in);
    EXPECT_FLOAT_EQ(bar->value(), out);
    EXPECT_FLOAT_EQ(bar->fore->localScale().x, out);
    EXPECT_FLOAT_EQ(bar->thumb->localPosition().x, out);
  }
}

TEST_F(UIWidgetsTest, TabControlSelectsItsCurrentTabAtStart) {
  hm::SceneObject* holder = harness.Create("Tabs");
  // Kept inactive until the list is full and the callback is added, so the selection made at start
  // sees all three tabs and is counted.
  holder->SetActive(false);
  auto* control = holder->AddComponent<TabControl>();
  std::vector<TabItem*> items;
  for (int i = 0; i < 3; ++i) {
    hm::SceneObject* tab = harness.Create("Tab" + std::to_string(i), holder->transform());
    auto* item = tab->AddComponent<TabItem>();
    item->selected = tab->AddComponent<hm::UISprite>();
    item->icon = harness.Create("Icon", tab->transform())->AddComponent<hm::UISprite>();
    control->tabItems.emplace_back(item);
    items.push_back(item);
  }
  int selections = 0;
  control->OnTabSelect.push_back([&] { ++selections; });
  holder->SetActive(true);
  harness.Step();
  EXPECT_EQ(items[0]->selected->spriteName(), "tab-choose");
  EXPECT_EQ(items[1]->selected->spriteName(), "tab-normal");
  // No id was set here: the control numbers the tabs by their place in its list.
  EXPECT_EQ(items[2]->id, 2);
  items[2]->OnTabClick();
  EXPECT_EQ(control->curTabId, 2);
  EXPECT_EQ(items[0]->selected->spriteName(), "tab-normal");
  EXPECT_EQ(items[2]->selected->spriteName(), "tab-choose");
  EXPECT_FLOAT_EQ(items[0]->icon->color().r, 0.65f);
  EXPECT_FLOAT_EQ(items[2]->icon->color().r, 1.0f);
  // One selection comes from the start, the other from the click.
  EXPECT_EQ(selections, 2);
}

// A flat picture turned 90 degrees about y is seen from its edge and disappears, so both children
// stay active and just their angles change. The argument says whether normal mode is wanted, so
// false selects the highlight.
TEST_F(UIWidgetsTest, TongleButtonTurnsTheHiddenChildEdgeOn) {
  auto* button = harness.Create("Star")->AddComponent<TongleButton>();
  button->normalMode = harness.Create("Normal")->transform();
  button->hilightMode = harness.Create("Hilight")->transform();
  button->ForceSingleMode(false);
  EXPECT_TRUE(button->IsHilightMode());
  EXPECT_NEAR(button->normalMode->localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_NEAR(button->hilightMode->localEulerAngles().y, 0.0f, 1e-3f);
  button->Tongle();
  EXPECT_FALSE(button->IsHilightMode());
}

TEST_F(UIWidgetsTest, CheckBoxShowsItsTickWhenChecked) {
  auto* box = harness.Create("Check")->AddComponent<UICheckBox>();
  box->CheckSprite = harness.Create("Tick");
  // The box starts unchecked, and its first frame hides the tick.
  harness.Step();
  EXPECT_FALSE(box->CheckSprite->activeSelf());
  box->OnClick();
  EXPECT_TRUE(box->IsCheck());
  EXPECT_TRUE(box->CheckSprite->activeSelf());
}

TEST_F(UIWidgetsTest, SliderSoundPlaysAtMostEveryThreeTenths) {
  class Sounds : public ScreenNeighbours {
   public:
    void PlayAudio2D(const std::string&) override { ++plays; }
    int plays = 0;
  } sounds;
  ScreenNeighbours::Install(&sounds);
  auto* bar = harness.Create("Slider")->AddComponent<SoundProcssBar>();
  EXPECT_EQ(bar->soundName, 82);
  for (int frame = 0; frame < 60; ++frame) {  // dragged for 1 s
    bar->OnSliderChange();
    harness.Step();
  }
  // Three and not four: a sound at the very start would give 0, 0.3, 0.6 and 0.9 s, so the first
  // one has to wait for its gap too.
  EXPECT_EQ(sounds.plays, 3);
  // The recorder is a local, so it is uninstalled before it goes out of scope.
  ScreenNeighbours::Install(nullptr);
}

TEST_F(UIWidgetsTest, CanvasScaleFactorBlendsWidthAndHeightLogarithmically) {
  const hm::Vector2 reference{1280, 720};
  EXPECT_FLOAT_EQ(ScreenSpaceCanvas::ScaleFactor(2560, 720, reference, 0), 2.0f);
  EXPECT_FLOAT_EQ(ScreenSpaceCanvas::ScaleFactor(2560, 720, reference, 1), 1.0f);
  // The width ratio is 2 and the height ratio 1. Blending their logarithms half and half gives 2
  // to the power 0.5, about 1.414, where a plain average would give 1.5.
  EXPECT_NEAR(ScreenSpaceCanvas::ScaleFactor(2560, 720, reference, 0.5f), std::sqrt(2.0f), 1e-5f);
  EXPECT_FLOAT_EQ(ScreenSpaceCanvas::ScaleFactor(2560, 720, reference, 7), 1.0f);  // clamped
  // No display device on a desktop: the canvas stays as it is.
  auto* canvas = harness.Create("Canvas")->AddComponent<ScreenSpaceCanvas>();
  harness.Step();
  EXPECT_FALSE(canvas->_vr);
  // -1 is the starting value, so the canvas has not taken over any screen size.
  EXPECT_FLOAT_EQ(canvas->_width, -1.0f);
}

class ManualScaleTest : public UIWidgetsTest {
 protected:
  // Makes a complete set of parts under an inactive host, so the component does not lay itself out
  // for the current screen before Apply gets the test's size. A new set for each case keeps the
  // scales from multiplying.
  ManualScale* Make() {
    hm::SceneObject* host = harness.Create("Scale");
    host->SetActive(false);
    auto* scale = host->AddComponent<ManualScale>();
    const auto child = [&](const char* name) { return harness.Create(name, host->transform())->transform(); };
    scale->Top = child("Top");
    scale->bigMap_leftmenu = child("Left");
    scale->bigMap_rightmenu = child("Right");
    scale->bgpatrick = child("bgpatrick");
    scale->StPatrickRankGrid = child("Grid");
    scale->StPatrickBtnInfo = child("Info");
    scale->remindLoginFB_popup = child("Popup");
    scale->menuBottom = child("Menu");
    auto* collider = harness.Create("Gold", host->transform())->AddComponent<hm::UIBoxCollider>();
    collider->size = {100, 40, 0};
    scale->collider_Gold = collider;
    auto* option = harness.Create("Option", host->transform())->AddComponent<hm::UIBoxCollider>();
    option->size = {100, 40, 0};
    scale->collider_Option = option;
    return scale;
  }
};

TEST_F(ManualScaleTest, LayoutsByScreenShape) {
  struct Case {
    int w, h;
    bool isScale, isIphoneX, narrow, wide;
    float gridRatio;
  };
  // The ratios are 1.33, 1.78 and 2.17: a tablet shape, plain 16:9, and a long screen with a
  // notch.
  const std::vector<Case> cases = {
      {2048, 1536, true, false, true, false, 0.87f},
      {1920, 1080, false, false, false, false, 1.0f},
      {2436, 1125, false, true, false, true, 1.0f},
  };
  for (const Case& k : cases) {
    ManualScale* s = Make();
    s->Apply(k.w, k.h);
    EXPECT_EQ(s->isScale, k.isScale) << k.w;
    EXPECT_EQ(s->isIphoneX, k.isIphoneX) << k.w;
    // The tap areas grow on all three shapes. Gold gains height and keeps its width, while Option
    // goes from 100 to 125 wide.
    EXPECT_FLOAT_EQ(s->collider_Gold->size.y, 60.0f);
    EXPECT_FLOAT_EQ(s->collider_Gold->size.x, 100.0f);
    EXPECT_FLOAT_EQ(s->collider_Option->size.x, 125.0f);
    EXPECT_FLOAT_EQ(s->Top->localScale().x, k.isScale ? 0.8f : 1.0f) << k.w;
    EXPECT_FLOAT_EQ(s->menuBottom->localScale().z, 1.0f);
    EXPECT_FLOAT_EQ(s->remindLoginFB_popup->localScale().x, k.narrow ? 0.85f : 1.0f) << k.w;
    EXPECT_FLOAT_EQ(s->bgpatrick->localScale().x, k.wide ? 1.155f : 1.0f) << k.w;
    EXPECT_FLOAT_EQ(s->bgpatrick->localPosition().y, k.wide ? -95.0f : 0.0f) << k.w;
    EXPECT_FLOAT_EQ(s->StPatrickRankGrid->localScale().x, k.gridRatio) << k.w;
    EXPECT_FLOAT_EQ(s->bigMap_leftmenu->localPosition().x, k.isIphoneX ? 60.0f : 0.0f) << k.w;
    EXPECT_FLOAT_EQ(s->bigMap_rightmenu->localPosition().x, k.isIphoneX ? -50.0f : 0.0f) << k.w;
    if (k.isScale) {
      EXPECT_FLOAT_EQ(s->StPatrickBtnInfo->localPosition().y, 144.0f);
    }
  }
}

// The screen manager is made on first use, never from a template: it must still know the
// screen's shape, or every notched and 4:3 layout is skipped in play.
TEST_F(ManualScaleTest, TheScreenManagerKnowsTheScreenItIsMadeOn) {
  struct Case {
    int w, h;
    bool isScale, isIphoneX;
  };
  for (const Case& k : {Case{1024, 768, true, false}, Case{1280, 720, false, false}, Case{2436, 1125, false, true}}) {
    // The size has to be set before the manager is created: its shape is read right after
    // creation, without a step.
    hm::Screen::SetSize(k.w, k.h);
    const GuiManager* gui = harness.Create("GuiManager")->AddComponent<GuiManager>();
    const ManualScale* shape = gui->manualScale.Get();
    ASSERT_NE(shape, nullptr) << k.w;
    EXPECT_EQ(shape->isScale, k.isScale) << k.w;
    EXPECT_EQ(shape->isIphoneX, k.isIphoneX) << k.w;
  }
  hm::Screen::SetSize(1280, 720);
}

// A screen drawn 1280 wide comes whole onto a narrower screen: its parts shrink toward the centre by
// the width's ratio, the full-screen ones it names stay, and 16:9 or wider screens are left alone.
TEST_F(ManualScaleTest, FitDesignWidthBringsA169LayoutOntoNarrowerScreens) {
  struct Case {
    int w, h;
    float ratio;
  };
  // 1024 x 768 is 1.333 wide to high against 1.778 for the design, which gives 0.75. The wider
  // 2340 x 1080 would give more than 1 and is held at 1.
  for (const Case& k : {Case{1024, 768, 0.75f}, Case{1280, 720, 1.0f}, Case{2340, 1080, 1.0f}}) {
    hm::Screen::SetSize(k.w, k.h);
    hm::SceneObject* screen = harness.Create("Screen");
    hm::Transform* back = harness.Create("BtnBack", screen->transform())->transform();
    back->SetLocalPosition({-590, 310, 4});
    back->SetLocalScale({1, 1, 2});
    hm::Transform* backdrop = harness.Create("Backdrop", screen->transform())->transform();
    backdrop->SetLocalPosition({10, 10, 0});
    // Position and scale shrink together: at 0.75 the back button moves from -590 to -442.5 and
    // from 310 to 232.5. Without the position part it would stay off the edge of the narrower
    // screen.
    ManualScale::FitDesignWidth(*screen->transform(), {"Backdrop"});
    EXPECT_FLOAT_EQ(back->localPosition().x, -590 * k.ratio) << k.w;
    EXPECT_FLOAT_EQ(back->localPosition().y, 310 * k.ratio) << k.w;
    EXPECT_FLOAT_EQ(back->localPosition().z, 4) << "depth kept";
    EXPECT_FLOAT_EQ(back->localScale().x, k.ratio) << k.w;
    EXPECT_FLOAT_EQ(back->localScale().z, 2) << "depth kept";
    EXPECT_FLOAT_EQ(backdrop->localPosition().x, 10) << "named to stay";
    EXPECT_FLOAT_EQ(backdrop->localScale().x, 1) << "named to stay";
    // Within the 960 units a 4:3 screen is wide.
    EXPECT_LE(-back->localPosition().x + 30 * back->localScale().x, 640 * k.ratio) << k.w;
  }
  hm::Screen::SetSize(1280, 720);
}

// The offsets replace the old x and y and are not added to them: x ends at 10, not 11. Depth keeps
// its position of 7 and its scale of 3, and a null transform is accepted and ignored.
TEST_F(ManualScaleTest, SetUpButtonMovesScalesAndKeepsDepth) {
  hm::Transform* t = harness.Create("Button")->transform();
  t->SetLocalPosition({1, 2, 7});
  t->SetLocalScale({1, 1, 3});
  ManualScale::SetUpButton(t, 0.9f, 10, -20);
  EXPECT_FLOAT_EQ(t->localScale().x, 0.9f);
  EXPECT_FLOAT_EQ(t->localScale().z, 3.0f);
  EXPECT_FLOAT_EQ(t->localPosition().x, 10.0f);
  EXPECT_FLOAT_EQ(t->localPosition().z, 7.0f);
  ManualScale::SetUpButton(nullptr, 1, 0, 0);  // nothing to lay out
}

}  // namespace
}  // namespace VIrizuzu::test
