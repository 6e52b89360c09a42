// The guide's bubbles and their overlay, the assist buttons and the highlight marker.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/anim/AnimModule.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigTutorial.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/startup/Wiring.h"
#include "game/tutorial/HTutorialManager.h"
#include "game/tutorial/HighlightNode.h"
#include "game/zombies/route/SplineComponents.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialNode.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/support/SourceContent.h"

namespace VIrizuzu::test {
namespace {

// Tests the guide's bubbles, assist buttons and highlight marker through the calls that input
// would make. ShowMe opens an overlay for a TutorialNode; taps, presses or drags on the node, or a
// tap on the overlay, end the bubble and move the profile's tutorial step on. HTutorialManager
// keeps static state, so the fixture resets it on both sides of a test. Tapped counts the OnClick
// messages it gets, which shows when the highlight passes a tap on to its target.
struct Tapped : hm::Component {
  int taps = 0;
  void OnClick() { ++taps; }
};

class TutorialBubblesTest : public ProfileFixture {
 protected:
  TutorialBubblesTest() {
    hm::RegisterTweenComponents();
    // The highlight frame's outline: the spline, its line and the renderer along it.
    hm::RegisterAnimationModule();
    hm::RegisterRenderModule();
    RegisterSplineComponents();
    TutorialManager::Register();
    // Messages are sent by name, so without this entry an "OnClick" sent to the target would not
    // reach Tapped and its count would stay 0.
    hm::Messages<Tapped>::On("OnClick", &Tapped::OnClick);
    HTutorialManager::ResetAllStaticMembers();
    // The profile stands at step 2, so a bubble made from Row(2) is current at once.
    sys().userData.tutorialStep = 2;
  }
  ~TutorialBubblesTest() override { HTutorialManager::ResetAllStaticMembers(); }

  // The node type is a parameter so that the sniper variant is built in the same way. The row is
  // copied into a config of the node's own, so changes the node makes to it do not reach the
  // caller's row. The control id matters: it decides which gestures count as a use.
  template <class N = TutorialNode>
  N* Bubble(int control, TutorialConfig row) {
    hm::SceneObject* object = harness.Create("Control" + std::to_string(control));
    object->AddComponent<hm::UIBoxCollider>()->size = {120, 60, 0};
    N* node = object->AddComponent<N>();
    node->idControl = control;
    node->myconfig = std::make_shared<TutorialConfig>(row);
    return node;
  }
  // The three numbers are stored as uint8_t, so they must lie between 0 and 255.
  static TutorialConfig Row(int step, int useCount = 0, int isShowNext = 0) {
    TutorialConfig row;
    row.step = static_cast<uint8_t>(step);
    row.useCount = static_cast<uint8_t>(useCount);
    row.isShowNext = static_cast<uint8_t>(isShowNext);
    row.sideText = "T";
    row.sideFinger = "B";
    row.stringTip = "Tap here";
    return row;
  }
  // Gives null when the overlay has no child at that path.
  static hm::SceneObject* Child(TutorialNodeOB& ob, const char* path) {
    hm::Transform* t = ob.transform()->Find(path);
    return t ? t->sceneObject() : nullptr;
  }

  hm::test::SourceContent content;
  hm::ManualClock clock{hm::kUnixEpochTicks + 1'000'000'000'000'000};
  // While this is in scope, clock time moves just by what a test adds with AdvanceSeconds. It is
  // declared after clock, so it is destroyed first.
  hm::ScopedClock scoped{clock};
};

TEST_F(TutorialBubblesTest, TheContinuePointSitsInTheNamedCorner) {
  struct Case {
    const char* side;
    hm::Vector2 want;
  };
  // The point is the centre of a 200 by 80 label kept inside a 1280 by 720 screen. R gives 1280 -
  // 100 = 1180, T gives 720 - 40 = 680, L gives 100 and B gives 40. An axis that is not named
  // stays in the middle, so "L" gives 100, 360.
  for (const Case& c : {Case{"TR", {1180, 680}}, Case{"", {640, 360}}, Case{"BL", {100, 40}}, Case{"L", {100, 360}}}) {
    const hm::Vector2 p = TutorialNode::ContinuePoint(c.side, {1280, 720}, {200, 80});
    EXPECT_FLOAT_EQ(p.x, c.want.x) << c.side;
    EXPECT_FLOAT_EQ(p.y, c.want.y) << c.side;
  }
}

TEST_F(TutorialBubblesTest, ABubbleOffersToContinueAfterThreeSecondsAndATapBesideTheHoleEndsIt) {
  TutorialNode* node = Bubble(5, Row(2, 0, 1));
  node->ShowMe();
  TutorialNodeOB* ob = node->tutorialNodeUI.Get();
  ASSERT_NE(ob, nullptr);
  EXPECT_EQ(ob->sceneObject()->name(), "tutorialNodeOB 5");
  EXPECT_TRUE(HTutorialManager::isTutorialPlay);
  hm::SceneObject* more = ob->lbTouchToContinue->sceneObject();
  harness.Step();
  EXPECT_FALSE(more->activeSelf());

  // Inside the hole, or before the label shows: nothing.
  hm::UICamera::SetHoveredObject(Child(*ob, "All/Collider/OverBot"));
  // The pointer is beside the hole, but the continue label is not up yet, so the tap is ignored.
  ob->OnClick();
  EXPECT_TRUE(node->isShowing);
  // The wait is measured on the clock: 4 s are added there and a single frame is enough to show
  // the label.
  clock.AdvanceSeconds(4.0);
  harness.Step();
  EXPECT_TRUE(more->activeSelf());
  // Now the label is up, but the pointer is on the control itself, inside the hole, so the
  // overlay's tap is again ignored.
  hm::UICamera::SetHoveredObject(node->sceneObject());
  ob->OnClick();
  EXPECT_TRUE(node->isShowing);

  hm::UICamera::SetHoveredObject(Child(*ob, "All/Collider/OverBot"));
  ob->OnClick();
  // The hovered object is shared state of UICamera and is cleared so that it does not outlast this
  // test's objects.
  hm::UICamera::SetHoveredObject(nullptr);
  EXPECT_FALSE(node->isShowing);
  EXPECT_EQ(sys().userData.tutorialStep, 3);
  EXPECT_FALSE(ob->sceneObject()->activeSelf()) << "the overlay went back to its pool";
}

TEST_F(TutorialBubblesTest, UsesCountByControlKindAndOnlyFromTheRowsStep) {
  // An ended bubble's component goes at the end of its frame.
  hm::Ref<TutorialNode> taps = Bubble(4, Row(2, 2));
  // This row needs two uses. The click is the first, the drag adds nothing, and the press with its
  // release is the second.
  taps->ShowMe();
  taps->OnDrag({30, 0});
  taps->OnClick();
  // The frame has to pass before the Ref is tested: an ended bubble would still look alive until
  // then.
  harness.Step();
  ASSERT_TRUE(taps) << "a drag does not count on a tap control";
  taps->OnPress();
  taps->OnRelease();
  harness.Step();
  EXPECT_FALSE(taps);
  EXPECT_EQ(sys().userData.tutorialStep, 3);

  // The first bubble moved the profile to step 3, so this row is current. One use is enough, but
  // neither the click nor the drag of zero length counts; the drag by 5 does.
  hm::Ref<TutorialNode> drag = Bubble(1, Row(3, 1));
  drag->ShowMe();
  drag->OnClick();
  drag->OnDrag({0, 0});
  harness.Step();
  ASSERT_TRUE(drag) << "the drag control counts real drags only";
  drag->OnDrag({0, 5});
  harness.Step();
  EXPECT_FALSE(drag);

  hm::Ref<TutorialNode> later = Bubble(6, Row(9, 1));
  later->ShowMe();
  later->OnClick();
  harness.Step();
  EXPECT_TRUE(later && later->isShowing) << "the profile is still before the row's step";
}

TEST_F(TutorialBubblesTest, ADelayedRowShowsOnceItsDelayHasPassed) {
  TutorialConfig row = Row(2);
  row.delay = 2;
  TutorialNode* node = Bubble(7, row);
  node->ShowMe();
  EXPECT_EQ(node->tutorialNodeUI.Get(), nullptr);
  // The delay is cleared in the node's own config as soon as the wait starts.
  EXPECT_EQ(node->myconfig->delay, 0);
  // 150 frames at 60 a second are 2.5 s, past the delay of 2. The manual clock is not moved, so
  // this delay runs on game time, unlike the continue label.
  harness.Step(150, 1.0f / 60);
  EXPECT_NE(node->tutorialNodeUI.Get(), nullptr);
}

TEST_F(TutorialBubblesTest, TheSniperControlCountsPressesEvenWhileHidden) {
  sys().userData.tutorialStep3 = 1;
  hm::Ref<TutorialNodeSniper> node = Bubble<TutorialNodeSniper>(TutorialNodeSniper::kSpecialControl, Row(1, 2));
  // Both presses come before ShowMe. The count has then reached the row's 2, so showing the bubble
  // ends it within the frame and moves tutorialStep3, a counter apart from tutorialStep, from 1 to
  // 2.
  node->OnPress();
  node->OnPress();
  EXPECT_EQ(node->useCount3, 2);
  node->ShowMe();
  harness.Step();
  EXPECT_FALSE(node);
  EXPECT_EQ(sys().userData.tutorialStep3, 2);
}

TEST_F(TutorialBubblesTest, TheLastBubbleEndsTheFirstGameTutorial) {
  sys().userData.tutorialStep = HTutorialManager::EndStep() - 1;
  // The row's step of 1 lies behind the profile's, and its use still counts: a row is held back
  // only while the profile has not reached its step.
  TutorialNode* node = Bubble(3, Row(1, 1));
  node->ShowMe();
  node->OnClick();
  harness.Step();
  EXPECT_EQ(sys().userData.tutorialStep, HTutorialManager::EndStep());
  EXPECT_FALSE(HTutorialManager::isTutorialPlay);
}

TEST_F(TutorialBubblesTest, AssistButtonsAllowTheirHintOnlyAtTheirStep) {
  auto* assist = harness.Create("Assist")->AddComponent<TutorialAssistCanShow>();
  assist->id = 5;
  // The id is 5 and the profile is at step 2, so this click leaves the list empty. At step 5 the
  // first click adds the id and the second does not add it again.
  assist->OnClick();
  EXPECT_TRUE(HTutorialManager::tutoAssistCanShow.empty());
  sys().userData.tutorialStep = 5;
  assist->OnClick();
  assist->OnClick();
  EXPECT_EQ(HTutorialManager::tutoAssistCanShow, std::vector<std::int32_t>{5});
}

TEST_F(TutorialBubblesTest, TheHighlightDrawsBelowItsFrameTapsItsTargetAndHoldsThePopups) {
  harness.Create("Gui")->AddComponent<GuiManager>();
  HighlightNode* node = GuiManager::instance()->highlightNode();
  ASSERT_NE(node, nullptr);
  // The game's answers, under every layer of the screens' seams.
  WireShell(sys());
  const ScreenNeighbours& screens = ScreenNeighbours::Defaults();
  EXPECT_FALSE(screens.HighlightOrLootBoxOpeningActive());
  hm::SceneObject* target = harness.Create("SpecOpsIcon");
  target->transform()->SetPosition({50, 20, 0});
  Tapped* tapped = target->AddComponent<Tapped>();

  node->Show(target, 140, 160, 0, HighlightNode::Top, "Select Spec Ops");
  EXPECT_TRUE(screens.HighlightOrLootBoxOpeningActive()) << "queued pop-ups wait";
  EXPECT_EQ(node->text->text(), "Select Spec Ops");
  // The area is 160 high and centred on the node, so its lower edge is at -80; the arrow lies
  // under that and the text under the arrow.
  EXPECT_LT(node->arrow->transform()->localPosition().y, -80.0f) << "below the frame even for Top";
  EXPECT_LT(node->text->transform()->localPosition().y, node->arrow->transform()->localPosition().y);
  EXPECT_FLOAT_EQ(node->btncollier->size.y, 160.0f);
  // The frame is an outline of the area: a closed line through its four corners, flat on the screen
  // (drawn from the next frame on, once the outline has started).
  harness.Step();
  hm::SceneObject* frame = node->highlight.Get();
  ASSERT_NE(frame, nullptr);
  const hm::LineRenderer* line = frame->GetComponent<hm::LineRenderer>();
  ASSERT_NE(line, nullptr);
  ASSERT_NE(frame->GetComponent<SplineRenderer>(), nullptr);
  const std::vector<hm::Vector3> corners = line->positions();
  ASSERT_EQ(corners.size(), 4u);
  // The corners are half the size to either side, 140 / 2 = 70 and 160 / 2 = 80, and lie in the
  // outline's local x and z plane.
  EXPECT_EQ(corners[0], (hm::Vector3{-70, 0, 80}));
  EXPECT_EQ(corners[2], (hm::Vector3{70, 0, -80}));
  const std::vector<hm::Vector3> drawn = line->WorldPositions();
  ASSERT_EQ(drawn.size(), 5u) << "the line closes on its first corner";
  EXPECT_EQ(drawn.back(), drawn.front());
  // Corners 0 and 2 are opposite, so their difference is the diagonal. A z of 0 shows that the
  // local z was turned into screen y, and comparing height to width as a ratio keeps the check
  // free of the screen's scale.
  const hm::Vector3 across = drawn[2] - drawn[0];
  EXPECT_NEAR(across.z, 0.0f, 1e-3f) << "turned onto the screen plane";
  EXPECT_NEAR(std::abs(across.y) / std::abs(across.x), 160.0f / 140.0f, 1e-3f);

  node->OnNodeClick();
  EXPECT_EQ(tapped->taps, 0) << "the tap waits for the end of the frame";
  harness.Step();
  EXPECT_EQ(tapped->taps, 1);
  EXPECT_FALSE(screens.HighlightOrLootBoxOpeningActive());
}

}  // namespace
}  // namespace VIrizuzu::test
