// Tween components: timing, styles, play controls, on-finished handlers, widgets and templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Harness.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "support/LogCapture.h"

namespace hm {
namespace {

// Runs the tween components in a Harness world, in frames of 0.1 s, and reads the results off
// transforms, widgets and panels. Many tests use a mover that starts disabled: a Play call enables
// it, the stepped frames advance it, and with x going from 0 to 10 in 1 s the position shows the
// progress directly. Finished handlers write to locals captured by reference, which the tests
// compare after stepping. The template tests build their tweens from JSON instead, so their
// component types must be registered before anything is instantiated.
constexpr float kStep = 0.1f;

class PropertyTweenTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTweenComponents(); }
  // Rounds because a float quotient such as 0.7f / 0.1f may fall just under a whole number, and
  // plain truncation would then lose a frame. Pass multiples of kStep; other amounts move the
  // clock by the nearest whole number of frames.
  void Seconds(float s) { harness.Step(static_cast<int>(std::lround(s / kStep)), kStep); }
  // Moves x from 0 to 10 in 1 s; idle until played.
  PositionTween* MakeMover(SceneObject* on = nullptr) {
    auto* t = (on ? on : harness.Create("mover"))->AddComponent<PositionTween>();
    t->to = {10, 0, 0};
    // An added tween is enabled and would start moving on the next frame by itself, as the tests
    // that never call Play rely on. Switching it off here leaves the start to the test.
    t->SetEnabled(false);
    return t;
  }
  float X(const PropertyTween* t) const { return t->transform()->localPosition().x; }

  Harness harness;
};

// The field after counts seconds before the time scale is applied, and expectedX is the mover's x
// at that moment.
struct TimingCase {
  float timeScale;
  bool ignoreTimeScale;
  float after;
  float expectedX;
  bool finished;
};

class PropertyTweenTimingTest : public PropertyTweenTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(PropertyTweenTimingTest, FollowsTheClockItIsTold) {
  const TimingCase c = GetParam();
  Time::SetTimeScale(c.timeScale);
  PositionTween* t = MakeMover();
  t->ignoreTimeScale = c.ignoreTimeScale;
  int finished = 0;
  t->AddOnFinished([&](PropertyTween&) { ++finished; });
  t->PlayForward();
  Seconds(c.after);
  EXPECT_NEAR(X(t), c.expectedX, 1e-3f);
  EXPECT_EQ(finished, c.finished ? 1 : 0);
  // A tween that finishes switches itself off, so enabled must be the exact opposite of finished.
  EXPECT_EQ(t->enabled(), !c.finished);
}

// With a scale of 0.2, 1 s of stepping is 0.2 s for the tween and x is 2, while 6 s is 1.2 s, past
// the end, so x stops at 10. With the scale ignored, even a scale of 0 lets the tween finish.
INSTANTIATE_TEST_SUITE_P(TimeScales, PropertyTweenTimingTest,
                         ::testing::Values(TimingCase{1.0f, false, 0.5f, 5.0f, false},
                                           TimingCase{0.2f, false, 1.0f, 2.0f, false},
                                           TimingCase{0.2f, false, 6.0f, 10.0f, true},
                                           TimingCase{0.0f, false, 3.0f, 0.0f, false},
                                           TimingCase{0.2f, true, 0.5f, 5.0f, false},
                                           TimingCase{0.0f, true, 1.2f, 10.0f, true}));

TEST_F(PropertyTweenTest, IgnoresTheTimeScaleByDefault) {
  EXPECT_TRUE(PositionTween().ignoreTimeScale);
}

TEST_F(PropertyTweenTest, PlayReverseRunsBackAndFinishesAtTheStart) {
  PositionTween* t = MakeMover();
  int finished = 0;
  t->AddOnFinished([&](PropertyTween& self) {
    EXPECT_EQ(&self, t);
    EXPECT_FALSE(self.enabled());  // disabled before the handlers run
    ++finished;
  });
  t->PlayForward();
  // Two frames more than the 1 s run, so small errors in the summed steps cannot leave it just
  // short of the end.
  Seconds(1.2f);
  EXPECT_FLOAT_EQ(X(t), 10.0f);
  // The run back starts from the far end, and 0.3 s of it takes x from 10 to 7. It is turned
  // there, before reaching 0, so the second finish counted below comes from arriving at 10 again.
  t->PlayReverse();
  Seconds(0.3f);
  EXPECT_NEAR(X(t), 7.0f, 1e-3f);
  t->Toggle();  // forward again from where it is
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(X(t), 10.0f);
  EXPECT_EQ(finished, 2);
}

TEST_F(PropertyTweenTest, ResetToBeginningJumpsToTheStartAndRerunsTheDelay) {
  PositionTween* t = MakeMover();
  t->from = {2, 0, 0};
  t->delay = 0.5f;
  t->PlayForward();
  Seconds(1.0f);  // 0.5 s of delay, then half way
  EXPECT_NEAR(X(t), 6.0f, 1e-3f);
  t->ResetToBeginning();
  EXPECT_FLOAT_EQ(X(t), 2.0f);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(X(t), 2.0f);  // waiting again
  // Together with the 0.4 s above this makes 1 s since the reset: 0.5 s of delay and half of the
  // run, so x is 2 + 8 * 0.5 = 6.
  Seconds(0.6f);
  EXPECT_NEAR(X(t), 6.0f, 1e-3f);

  t->PlayReverse();
  t->ResetToBeginning();  // the beginning of a reverse run is `to`
  EXPECT_FLOAT_EQ(X(t), 10.0f);
}

TEST_F(PropertyTweenTest, PingPongTurnsAtEachEndAndNeverFinishes) {
  PositionTween* t = MakeMover();
  t->style = TweenStyle::PingPong;
  int finished = 0;
  t->AddOnFinished([&](PropertyTween&) { ++finished; });
  t->PlayForward();
  // The first second goes up to 10 and the other 0.3 s comes back down to 7. One second later, at
  // 2.3 s, it has touched 0 and climbed to 3.
  Seconds(1.3f);
  EXPECT_NEAR(X(t), 7.0f, 1e-3f);
  EXPECT_FALSE(t->isForward());
  Seconds(1.0f);
  EXPECT_NEAR(X(t), 3.0f, 1e-3f);
  EXPECT_TRUE(t->isForward());
  Seconds(10.0f);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(t->enabled());
}

TEST_F(PropertyTweenTest, LoopWrapsToTheStart) {
  PositionTween* t = MakeMover();
  t->style = TweenStyle::Loop;
  t->PlayForward();
  // Two whole runs are dropped and 0.3 s of the third remains, so x is 3; the time past an end is
  // carried over, not lost.
  Seconds(2.3f);
  EXPECT_NEAR(X(t), 3.0f, 1e-3f);
  EXPECT_TRUE(t->enabled());
}

TEST_F(PropertyTweenTest, EaseAndCurveShapeTheFactor) {
  PositionTween* eased = MakeMover();
  eased->ease = Ease::InQuad;
  PositionTween* curved = MakeMover();
  // The curve must replace this ease and not combine with it. At half time 1 - 0.5 gives x = 5,
  // whereas OutBounce alone would give about 7.66, and the curve applied on top of it about 2.34.
  curved->ease = Ease::OutBounce;
  curved->curve = [](float f) { return 1.0f - f; };
  eased->PlayForward();
  curved->PlayForward();
  Seconds(0.5f);
  EXPECT_NEAR(X(eased), 2.5f, 1e-3f);
  EXPECT_NEAR(X(curved), 5.0f, 1e-3f);
  EXPECT_NEAR(curved->factor(), 0.5f, 1e-4f);
}

TEST_F(PropertyTweenTest, HandlersCanBeRemovedClearedAndReplacedEvenWhileRunning) {
  PositionTween* t = MakeMover();
  std::vector<int> ran;
  int second = 0;
  // The id of the second handler does not exist yet when this one is added, so it is captured by
  // reference and read when the dispatch runs.
  t->AddOnFinished([&](PropertyTween& self) {
    ran.push_back(1);
    self.RemoveOnFinished(second);  // removed during the dispatch: does not run this time
  });
  second = t->AddOnFinished([&](PropertyTween&) { ran.push_back(2); });
  const int third = t->AddOnFinished([&](PropertyTween&) { ran.push_back(3); });
  t->RemoveOnFinished(third);
  // With no duration the run ends on the first stepped frame, so one step is enough for each play
  // below.
  t->duration = 0.0f;
  t->PlayForward();
  Seconds(0.1f);
  EXPECT_EQ(ran, (std::vector<int>{1}));

  // Replaces the whole list: the first handler was still registered, yet one remains afterwards.
  t->SetOnFinished([&](PropertyTween&) { ran.push_back(4); });
  EXPECT_EQ(t->onFinishedCount(), 1u);
  t->PlayReverse();
  Seconds(0.1f);
  // The third run finishes with an empty list, so nothing is added to ran after the 4.
  t->ClearOnFinished();
  t->PlayForward();
  Seconds(0.1f);
  EXPECT_EQ(ran, (std::vector<int>{1, 4}));
}

TEST_F(PropertyTweenTest, AHandlerCanPlayTheTweenAgain) {
  PositionTween* t = MakeMover();
  int runs = 0;
  t->AddOnFinished([&](PropertyTween& self) {
    // The tween is already disabled when this runs, and PlayForward enables it again; that must
    // survive the end of the dispatch. The reset is needed because the progress stands at the end.
    // Finishes 1 and 2 restart it and the third does not, so three runs of 1 s fit in the 5 s
    // stepped.
    if (++runs < 3) {
      self.ResetToBeginning();
      self.PlayForward();
    }
  });
  t->PlayForward();
  Seconds(5.0f);
  EXPECT_EQ(runs, 3);
  EXPECT_FALSE(t->enabled());
}

TEST_F(PropertyTweenTest, TransformKinds) {
  SceneObject* parent = harness.Create("parent");
  parent->transform()->SetPosition({100, 0, 0});
  SceneObject* o = harness.Create("o", parent->transform());
  auto* world = o->AddComponent<PositionTween>();
  world->worldSpace = true;
  // Equal ends hold the object at one world position, whatever the progress. Under a parent at x =
  // 100 a world x of 1 must show as a local x of -99.
  world->from = world->to = {1, 2, 3};
  auto* scale = o->AddComponent<ScaleTween>();
  // The start is left at its default scale of 1, so half way z is 1 + (6 - 1) * 0.5 = 3.5.
  scale->to = {2, 4, 6};
  auto* rotation = o->AddComponent<RotationTween>();
  rotation->to = {0, 90, 0};
  Seconds(0.5f);
  EXPECT_NEAR(o->transform()->position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(o->transform()->localPosition().x, -99.0f, 1e-3f);
  EXPECT_NEAR(o->transform()->localScale().z, 3.5f, 1e-3f);
  EXPECT_NEAR(o->transform()->localEulerAngles().y, 45.0f, 1e-2f);
}

// A scale tween's value is the lerp of its eased factor bit for bit, whatever the ease and style:
// the frame path takes short cuts (no clamp twice, Linear without the ease call, the lerp inline).
TEST_F(PropertyTweenTest, ScaleIsTheLerpOfTheEasedFactorBitForBit) {
  const Ease eases[] = {Ease::Linear, Ease::InOutQuad, Ease::OutBack, Ease::OutBounce};
  const TweenStyle styles[] = {TweenStyle::Once, TweenStyle::Loop, TweenStyle::PingPong};
  std::vector<ScaleTween*> tweens;
  for (const Ease ease : eases) {
    for (const TweenStyle style : styles) {
      auto* t = harness.Create("pulse")->AddComponent<ScaleTween>();
      t->to = {1.12f, 1.12f, 1.0f};
      t->duration = 0.6f;
      t->ease = ease;
      t->style = style;
      tweens.push_back(t);
    }
  }
  // 100 frames are about 1.67 s, nearly three runs of 0.6 s. That takes Once past its end, Loop
  // through two wraps and PingPong through two turns, where a short cut is most likely to differ.
  for (int frame = 0; frame < 100; ++frame) {
    harness.Step(1, 1.0f / 60.0f);
    for (const ScaleTween* t : tweens) {
      // The reference value takes the long way: factor() is the progress before easing, so it is
      // clamped and eased here. A change in the order of the float operations on the frame path
      // can break the exact match.
      const float eased = EaseValue(t->ease, std::clamp(t->factor(), 0.0f, 1.0f));
      const Vector3 want = Vector3::LerpUnclamped(t->from, t->to, eased);
      const Vector3 got = t->transform()->localScale();
      // Compares bytes, so there is no tolerance, and even 0 and -0 count as different.
      ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0)
          << "ease " << static_cast<int>(t->ease) << " style " << static_cast<int>(t->style) << " frame " << frame;
    }
  }
}

TEST_F(PropertyTweenTest, WidgetKinds) {
  SceneObject* o = harness.Create("o");
  auto* widget = o->AddComponent<Widget>();
  auto* width = o->AddComponent<WidthTween>();
  width->from = 10;
  width->to = 15;
  auto* height = o->AddComponent<HeightTween>();
  height->from = 40;
  height->to = 20;
  // Shares the widget with the two size tweens, and none may undo what another wrote. Black starts
  // opaque, so half way red has risen to 0.5 and alpha has fallen to 0.5.
  auto* color = o->AddComponent<ColorTween>();
  color->from = Color::Black();
  color->to = Color{1, 0, 0, 0};
  Seconds(0.5f);  // width 12.5 rounds to 12 (half to even)
  EXPECT_EQ(widget->width(), 12);
  EXPECT_EQ(widget->height(), 30);
  EXPECT_NEAR(widget->color().r, 0.5f, 1e-3f);
  EXPECT_NEAR(widget->alpha(), 0.5f, 1e-3f);
}

TEST_F(PropertyTweenTest, AlphaGoesToThePanelOrTheWidgetOrTheWholeTree) {
  SceneObject* row = harness.Create("row");
  auto* rowWidget = row->AddComponent<Widget>();
  SceneObject* child = harness.Create("child", row->transform());
  auto* childWidget = child->AddComponent<Widget>();
  SceneObject* hidden = harness.Create("hidden", row->transform());
  auto* hiddenWidget = hidden->AddComponent<Widget>();
  // Switched off so that the whole-tree case below has to reach inactive objects as well.
  hidden->SetActive(false);

  auto* own = row->AddComponent<AlphaTween>();
  own->from = 1.0f;
  own->to = 0.0f;
  Seconds(0.5f);
  EXPECT_NEAR(rowWidget->alpha(), 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(childWidget->alpha(), 1.0f);

  // Set on a tween that is already half way, so it is rewound and played again; 0.8 s then leaves
  // an alpha of 0.2 on all three widgets.
  own->isEffectAll = true;
  own->ResetToBeginning();
  own->PlayForward();
  Seconds(0.8f);
  for (const Widget* w : {rowWidget, childWidget, hiddenWidget}) EXPECT_NEAR(w->alpha(), 0.2f, 1e-3f);

  SceneObject* screen = harness.Create("screen");
  // The object carries both a panel and a widget. The panel takes the fade and the widget must
  // stay at 1, or the alpha would be applied twice.
  auto* panel = screen->AddComponent<UIPanel>();
  auto* panelWidget = screen->AddComponent<Widget>();
  auto* fade = screen->AddComponent<AlphaTween>();
  fade->to = 0.0f;
  Seconds(0.3f);
  EXPECT_NEAR(panel->alpha(), 0.7f, 1e-3f);
  EXPECT_FLOAT_EQ(panelWidget->alpha(), 1.0f);
}

TEST_F(PropertyTweenTest, GroupsAreReplayedTogether) {
  SceneObject* screen = harness.Create("screen");
  PositionTween* a = MakeMover(harness.Create("a", screen->transform()));
  PositionTween* b = MakeMover(harness.Create("b", screen->transform()));
  PositionTween* other = MakeMover(harness.Create("c", screen->transform()));
  a->tweenGroup = b->tweenGroup = 1;
  // A member on an inactive object still counts in its group and is still enabled by the replay.
  b->sceneObject()->SetActive(false);
  // Moves it off its path, so the check right after the replay shows that the start was written
  // without waiting for a frame.
  a->transform()->SetLocalPosition({50, 0, 0});
  EXPECT_EQ(PropertyTween::InGroup(*screen, 1).size(), 2u);
  PropertyTween::ReplayGroup(*screen, 1);
  EXPECT_FLOAT_EQ(X(a), 0.0f);  // reset to its start at once
  EXPECT_TRUE(a->enabled());
  EXPECT_TRUE(b->enabled());
  EXPECT_FALSE(other->enabled());
  Seconds(0.5f);
  EXPECT_NEAR(X(a), 5.0f, 1e-3f);
}

// Records the finished messages a template wires to it.
class TweenListener : public Component {
 public:
  void OnShown() { ++shown; }
  int shown = 0;
};

class PropertyTweenTemplateTest : public PropertyTweenTest {
 protected:
  void SetUp() override {
    // The override hides the base SetUp, which registers the tween types that the JSON names.
    PropertyTweenTest::SetUp();
    // SetUp runs for each test, but the registrations are made once per process, through the
    // initializer of this static.
    static const bool once = [] {
      ComponentRegistry::Register<TweenListener>("TweenListener");
      Messages<TweenListener>::On("OnShown", &TweenListener::OnShown);
      return true;
    }();
    (void)once;
  }
};

TEST_F(PropertyTweenTemplateTest, ReadsSettingsAndSendsFinishedMessagesToItsCopyToo) {
  // The tween sits on a child and its listener on the root, so the finished message has to find
  // its target through a reference.
  const auto tpl = Template::FromJson(nlohmann::json::parse(R"({
    "name": "Popup",
    "components": [{"type": "TweenListener"}],
    "children": [{"name": "Content", "components": [
      {"type": "ScaleTween", "from": [0, 0, 0], "to": [1, 1, 1], "duration": 0.25, "delay": 0.1,
       "ease": "OutBack", "style": "Once", "tweenGroup": 3, "ignoreTimeScale": false, "enabled": false,
       "onFinished": [{"target": {"ref": ""}, "method": "OnShown"}]}]}]
  })"), "test:Popup");
  ASSERT_TRUE(tpl);
  SceneObject* popup = tpl->Instantiate(harness.world());
  auto* tween = popup->GetComponentInChildren<ScaleTween>(true);
  ASSERT_NE(tween, nullptr);
  EXPECT_FALSE(tween->enabled());
  EXPECT_EQ(tween->tweenGroup, 3);
  EXPECT_EQ(tween->ease, Ease::OutBack);
  EXPECT_FALSE(tween->ignoreTimeScale);
  EXPECT_FLOAT_EQ(tween->delay, 0.1f);
  EXPECT_FALSE(tween->curve);

  SceneObject* copy = harness.world().Instantiate(*popup);
  // The copy's message must go to the copy's own listener, hence 1 there and 0 on the original.
  // The delay of 0.1 s and the run of 0.25 s make 0.35 s, which the 0.4 s stepped covers.
  PropertyTween::ReplayGroup(*copy, 3);
  Seconds(0.4f);
  EXPECT_EQ(copy->GetComponent<TweenListener>()->shown, 1);
  EXPECT_EQ(popup->GetComponent<TweenListener>()->shown, 0);
  EXPECT_NEAR(copy->transform()->Find("Content")->localScale().x, 1.0f, 1e-5f);
}

TEST_F(PropertyTweenTemplateTest, ACurveFromTheTemplateShapesTheFactor) {
  const auto tpl = Template::FromJson(nlohmann::json::parse(R"({
    "components": [{"type": "PositionTween", "to": [10, 0, 0], "ease": "InQuad",
                    "curve": [[0, 0], [0.5, 1], [1, 0]]}]
  })"), "test:Curve");
  SceneObject* o = tpl->Instantiate(harness.world());
  // The curve peaks at its middle key, so x is 10 here, where InQuad would give 2.5. It ends at 0,
  // so the finished tween rests at x = 0 and not at its `to`.
  Seconds(0.5f);
  EXPECT_NEAR(o->transform()->localPosition().x, 10.0f, 1e-3f);
  Seconds(0.6f);
  EXPECT_NEAR(o->transform()->localPosition().x, 0.0f, 1e-3f);
}

TEST_F(PropertyTweenTemplateTest, BadSettingsAreReportedAndLeftAtTheirDefaults) {
  // Started before the template is parsed, so messages from both parsing and instantiating are
  // caught.
  test::LogCapture log;
  // One good value, `to`, stands among the bad ones and must still be read. The handler entries
  // lack a target or are not objects, and neither may add a handler.
  const auto tpl = Template::FromJson(nlohmann::json::parse(R"({
    "components": [{"type": "AlphaTween", "ease": "Wobbly", "style": 7, "to": 0.5, "curve": "steep",
                    "onFinished": [{"method": "OnShown"}, 12]}]
  })"), "test:Bad");
  SceneObject* o = tpl->Instantiate(harness.world());
  auto* tween = o->GetComponent<AlphaTween>();
  ASSERT_NE(tween, nullptr);
  EXPECT_EQ(tween->ease, Ease::Linear);
  EXPECT_EQ(tween->style, TweenStyle::Once);
  EXPECT_FLOAT_EQ(tween->to, 0.5f);
  EXPECT_EQ(tween->onFinishedCount(), 0u);
  EXPECT_TRUE(log.Contains("unknown ease"));
  EXPECT_TRUE(log.Contains("unknown tween style"));
  EXPECT_TRUE(log.Contains("bad tween curve"));
  EXPECT_FALSE(tween->curve);
  // The error count is fixed too, so a further error logged for these settings fails the test.
  EXPECT_EQ(log.Errors(), 2);
}

}  // namespace
}  // namespace hm
