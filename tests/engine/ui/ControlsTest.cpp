/*
 * Drives the UI controls through simulated input and frames, then checks their values and what
 * their sprites and labels show. The tests build widgets under the shared UI fixture, whose feed
 * supplies touches and keys and whose harness steps the world. Presses, moves and lifts fed one by
 * one are followed by a frame before the result is read, while a tap is checked straight after the
 * call. Sizes and touch points share one centred coordinate space, so expected values follow from
 * a widget's width.
 */
#include "engine/ui/Button.h"

#include "UiFixture.h"
#include "engine/core/Messages.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text3D.h"

namespace hm::test {
namespace {

using ControlsTest = UiFixture;

TEST_F(ControlsTest, ButtonShowsItsStatesAndADisabledButtonDoesNotClick) {
  SceneObject* o = Button("Play", 0, 0, 100, 50, 0);
  auto* sprite = o->GetComponent<UISprite>();
  sprite->SetSpriteName("up");
  auto* button = o->AddComponent<UIButton>();
  button->pressedSprite = "down";
  int clicks = 0;
  // The current button is checked inside the callback because that is where a shared handler would
  // ask which button called it.
  button->onClick.push_back([&] {
    EXPECT_EQ(UIButton::current(), button);
    ++clicks;
  });
  feed.Down(At(0, 0));
  feed.Frame();
  EXPECT_EQ(button->state(), ButtonState::Pressed);
  EXPECT_EQ(sprite->spriteName(), "down");
  EXPECT_EQ(sprite->color(), button->pressed);
  feed.Up(At(0, 0));
  feed.Frame();
  EXPECT_EQ(clicks, 1);
  // No sprite was named for the normal state, so the release has to bring back the name the sprite
  // had before the press.
  EXPECT_EQ(sprite->spriteName(), "up");

  button->SetIsEnabled(false);
  // Read with no frame in between: the disabled colour must be in place as soon as the call
  // returns.
  EXPECT_EQ(sprite->color(), button->disabledColor);
  feed.Tap(At(0, 0));
  SendMessage(o, "OnClick");  // a simulated click (the back key) is refused too
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, PressScaleEasesAndCanBeSwitchedOff) {
  SceneObject* o = Button("Play", 0, 0, 100, 50, 0);
  auto* effect = o->AddComponent<UIButtonScale>();
  h.Step();
  feed.Down(At(0, 0));
  h.Step(60);
  EXPECT_NEAR(o->transform()->localScale().x, 1.05f, 1e-3);
  // The press is still held here, so switching the effect off must itself restore the exact scale,
  // with no lift and no further step.
  effect->SetEnabled(false);
  EXPECT_EQ(o->transform()->localScale(), Vector3::One());
}

TEST_F(ControlsTest, RadioGroupKeepsOneOptionOn) {
  std::vector<UIToggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    SceneObject* o = Button("Tab", -200.0f + 200.0f * static_cast<float>(i), 0, 100, 50, 0);
    auto* t = o->AddComponent<UIToggle>();
    // Sharing a group number is what ties the toggles together: the tap on the third, at x = 200,
    // must also turn off the first, which starts on.
    t->group = 1;
    t->startsActive = i == 0;
    toggles.push_back(t);
  }
  h.Step();
  feed.Tap(At(200, 0));
  EXPECT_EQ((std::vector<bool>{toggles[0]->value(), toggles[1]->value(), toggles[2]->value()}),
            (std::vector<bool>{false, false, true}));
  feed.Tap(At(200, 0));  // clicking the active option leaves it on
  EXPECT_TRUE(toggles[2]->value());
}

TEST_F(ControlsTest, ProgressBarClampsAndReportsChanges) {
  SceneObject* o = h.Create("Bar", rootObj->transform());
  auto* back = o->AddComponent<UISprite>();
  back->SetDimensions(200, 20);
  auto* fore = h.Create("Fore", o->transform())->AddComponent<UISprite>();
  fore->SetType(SpriteType::Filled);
  fore->SetFillDirection(FillDirection::Horizontal);
  SceneObject* thumb = h.Create("Thumb", o->transform());
  auto* bar = o->AddComponent<UIProgressBar>();
  bar->foregroundWidget = fore;
  bar->backgroundWidget = back;
  bar->thumb = thumb->transform();
  int changes = 0;
  bar->onChange.push_back([&] { ++changes; });
  bar->SetValue(1.7f);
  EXPECT_FLOAT_EQ(bar->value(), 1);
  EXPECT_FLOAT_EQ(fore->fillAmount(), 1);
  // The bar is 200 wide and centred, so the thumb runs from -100 to 100: x = -100 + 200 * value.
  EXPECT_FLOAT_EQ(thumb->transform()->localPosition().x, 100);
  bar->SetValue(1.0f);  // unchanged: no report
  bar->SetValue(-0.2f);
  EXPECT_FLOAT_EQ(bar->value(), 0);
  EXPECT_FLOAT_EQ(thumb->transform()->localPosition().x, -100);
  // Two reports from three calls: the rise to 1 and the fall to 0. The count is read before the
  // stepped value below is set.
  EXPECT_EQ(changes, 2);
  // Five steps include both ends, so the stops lie 0.25 apart: 0, 0.25, 0.5, 0.75, 1. The nearest
  // to 0.3 is 0.25.
  bar->numberOfSteps = 5;
  bar->SetValue(0.3f);
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

TEST_F(ControlsTest, SliderFollowsTheTouch) {
  SceneObject* o = Button("Slider", 0, 0, 200, 20, 0);
  auto* slider = o->AddComponent<UISlider>();
  slider->backgroundWidget = o->GetComponent<UISprite>();
  feed.Down(At(50, 0));
  feed.Frame();
  // The press alone sets the value, before any move: (50 + 100) / 200 = 0.75 along the 200 wide
  // background.
  EXPECT_NEAR(slider->value(), 0.75f, 1e-3);
  feed.Move(At(-100, 0));
  feed.Frame();
  EXPECT_NEAR(slider->value(), 0.0f, 1e-3);
  feed.Up(At(-100, 0));
  feed.Frame();
}

TEST_F(ControlsTest, InputFieldTypesWhileSelectedAndSubmits) {
  SceneObject* o = Button("Name", 0, 0, 200, 40, 0);
  auto* label = h.Create("Text", o->transform())->AddComponent<UILabel>();
  auto* input = o->AddComponent<UIInput>();
  input->label = label;
  input->defaultText = "Your name";
  input->characterLimit = 5;
  std::string submitted;
  input->onSubmit.push_back([&] { submitted = UIInput::current()->value(); });
  h.Step();
  EXPECT_EQ(label->text(), "Your name");
  feed.Type("ignored");  // not selected yet
  EXPECT_EQ(input->value(), "");
  feed.Tap(At(0, 0));
  ASSERT_TRUE(input->isSelected());
  feed.Type("[ff0000]Zoë");
  EXPECT_EQ(input->value(), "[ff00");  // cut at 5 characters
  // Backspace leaves "[ff0", four characters, so after Home only the first Z fits under the limit
  // of five and the second is dropped.
  feed.PressKey(KeyCode::Backspace);
  feed.PressKey(KeyCode::Home);
  feed.Type("ZZ");
  EXPECT_EQ(input->value(), "Z[ff0");  // inserted at the caret, up to the limit
  EXPECT_EQ(label->printedText(), "Z[ff0");  // shown as typed, not as markup
  feed.PressKey(KeyCode::Return);
  EXPECT_EQ(submitted, "Z[ff0");
  feed.Tap(At(400, 300));  // a tap elsewhere ends the typing
  EXPECT_FALSE(input->isSelected());
}

TEST_F(ControlsTest, TrailPointsAgeOut) {
  SceneObject* o = h.Create("Bullet");
  auto* trail = o->AddComponent<Trail3D>();
  trail->time = 0.1f;
  // Twelve steps last about 0.2 s, twice the trail's time, so the early points must have gone by
  // the end.
  for (int i = 0; i < 12; ++i) {
    o->transform()->SetPosition({static_cast<float>(i), 0, 0});
    h.Step();
  }
  ASSERT_FALSE(trail->points().empty());
  // Six frame intervals fit in 0.1 s, and counting both ends gives at most seven points. They are
  // kept oldest first, so the back is the newest position and the front has the greatest age.
  EXPECT_LE(trail->points().size(), 7u);  // 0.1 s at 60 frames a second
  EXPECT_EQ(trail->points().back().position, (Vector3{11, 0, 0}));
  EXPECT_LE(trail->points().front().age, 0.1f);
}

}  // namespace
}  // namespace hm::test
