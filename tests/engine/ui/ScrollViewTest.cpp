#include "engine/ui/ScrollView.h"

#include "UiFixture.h"
#include "engine/ui/ProgressBar.h"

namespace hm::test {
namespace {

// A vertical view 200 high over a column of ten 100-high rows (1000 of content).
class ScrollViewTest : public UiFixture {
 protected:
  ScrollViewTest() {
    viewObj = h.Create("View", rootObj->transform());
    panel = viewObj->AddComponent<UIPanel>();
    panel->clipping = Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 300, 200};
    panel->clipSoftness = {0, 0};
    view = viewObj->AddComponent<UIScrollView>();
    view->movement = Movement::Vertical;
    for (int i = 0; i < 10; ++i) {
      SceneObject* row = Button("Row", 0, 50 - 100.0f * static_cast<float>(i), 300, 100, 0, viewObj->transform());
      row->AddComponent<UIDragScrollView>();
    }
    h.Step();
  }
  // Where the content's top edge sits on screen (virtual pixels from the centre).
  float ContentTop() const { return view->bounds().yMax() + viewObj->transform()->localPosition().y; }

  SceneObject* viewObj;
  UIPanel* panel;
  UIScrollView* view;
};

TEST_F(ScrollViewTest, DragMovesContentAndTheRegionStaysOnScreen) {
  EXPECT_FLOAT_EQ(ContentTop(), 100);  // starts at the top
  feed.Drag(At(0, 0), At(0, 150), 15);
  EXPECT_GT(ContentTop(), 200);
  // The clip region, in screen terms, did not move.
  const Rect clip = panel->localClipRect();
  EXPECT_NEAR(clip.center().y + viewObj->transform()->localPosition().y, 0, 1e-3);
}

TEST_F(ScrollViewTest, OverdragSpringsBackToTheEdge) {
  // Pull the content down past its top edge.
  feed.Drag(At(0, 0), At(0, -120), 12);
  EXPECT_LT(ContentTop(), 100 - 30);  // follows the finger, at half speed past the edge
  h.Step(120);
  EXPECT_NEAR(ContentTop(), 100, 0.51);
  EXPECT_FALSE(view->isMoving());
  // Past the bottom end too.
  view->SetDragAmount(0, 1);
  const float bottomTop = ContentTop();
  EXPECT_NEAR(bottomTop, 100 + 800, 0.01);
  feed.Drag(At(0, 0), At(0, 100), 10);
  h.Step(120);
  EXPECT_NEAR(ContentTop(), bottomTop, 0.51);
}

TEST_F(ScrollViewTest, MomentumCarriesOnAfterReleaseThenStops) {
  feed.Drag(At(0, 0), At(0, 100), 5);  // a quick flick upwards
  const float atRelease = ContentTop();
  h.Step(5);
  const float later = ContentTop();
  EXPECT_GT(later, atRelease + 1);
  h.Step(300);
  const float settled = ContentTop();
  h.Step(10);
  EXPECT_FLOAT_EQ(ContentTop(), settled);
  EXPECT_LE(settled, 100 + 800 + 0.51);  // never left resting past the end
}

TEST_F(ScrollViewTest, DragAmountResetAndScrollBar) {
  SceneObject* barObj = h.Create("Bar", rootObj->transform());
  auto* track = barObj->AddComponent<UISprite>();
  track->SetDimensions(20, 200);
  SceneObject* handle = h.Create("Handle", barObj->transform());
  auto* thumb = handle->AddComponent<UISprite>();
  auto* bar = barObj->AddComponent<UIScrollBar>();
  bar->fillDirection = BarDirection::TopToBottom;
  bar->backgroundWidget = track;
  bar->foregroundWidget = thumb;
  view->verticalScrollBar = bar;
  view->Start();

  view->SetDragAmount(0, 0.5f);
  EXPECT_NEAR(ContentTop(), 100 + 400, 0.01);
  EXPECT_NEAR(bar->value(), 0.5f, 1e-4);
  EXPECT_NEAR(bar->barSize(), 0.2f, 1e-4);
  EXPECT_EQ(thumb->height(), 40);

  bar->SetValue(1.0f);  // dragging the bar moves the view
  EXPECT_NEAR(ContentTop(), 100 + 800, 0.01);
  view->ResetPosition();
  EXPECT_NEAR(ContentTop(), 100, 0.01);
  EXPECT_NEAR(bar->value(), 0.0f, 1e-4);
}

TEST_F(ScrollViewTest, ContentSmallerThanTheRegionRestsAtTheTop) {
  for (std::size_t i = 2; i < viewObj->transform()->childCount(); ++i) {
    viewObj->transform()->GetChild(i)->sceneObject()->SetActive(false);
  }
  feed.Drag(At(0, 0), At(0, 60), 6);
  h.Step(120);
  EXPECT_NEAR(ContentTop(), 100, 0.51);
}

}  // namespace
}  // namespace hm::test
