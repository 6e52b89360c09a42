/*
 * Turns presses, drags, wheel steps and scroll bar changes into moves of the panel's content, all
 * of which go through MoveRelative. Press, Drag and Scroll act at once and leave behind momentum
 * or a spring, which LateUpdate then plays out frame by frame until the view comes to rest.
 * ConstrainOffset compares bounds() with viewRect() and is the one measure of how far the content
 * is out of place. The scroll bars are fed after a move and can move the view themselves, so
 * ignoreBars_ keeps the two from answering each other. UIDragScrollView holds no scroll state and
 * passes its touches on.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Widget.h"

namespace hm {

HM_REGISTER_COMPONENT(UIScrollView)
HM_REGISTER_COMPONENT(UIDragScrollView)

namespace {
// Runs during static initialization, so the handlers are in place before a message is sent; the
// returned value only gives the lambda a constant to initialize.
const bool kMessages = [] {
  Messages<UIScrollView>::On("OnPress", &UIScrollView::OnPress);
  Messages<UIScrollView>::On("OnDrag", &UIScrollView::OnDrag);
  Messages<UIScrollView>::On("OnScroll", &UIScrollView::OnScroll);
  Messages<UIDragScrollView>::On("OnPress", &UIDragScrollView::OnPress);
  Messages<UIDragScrollView>::On("OnDrag", &UIDragScrollView::OnDrag);
  Messages<UIDragScrollView>::On("OnScroll", &UIDragScrollView::OnScroll);
  return true;
}();

constexpr float kStopSpeed = 1.0f;      // virtual pixels per second
constexpr float kSnapDistance = 0.5f;   // virtual pixels
// Decay rate per second in LateUpdate: after 0.1 s the speed is exp(-0.9), about 0.41 of what it
// was.
constexpr float kMomentumDampen = 9.0f;

// The shift that brings content cmin..cmax into view vmin..vmax along one axis. Larger content
// only has to leave no gap: 60..360 in a view of 50..150 gives -10, while 0..300 gives 0. Content
// that fits is lined up with one end, the low one when alignMin is set.
float AxisOffset(float cmin, float cmax, float vmin, float vmax, bool alignMin) {
  if (cmax - cmin > vmax - vmin + 0.001f) {
    if (cmin > vmin) return vmin - cmin;
    if (cmax < vmax) return vmax - cmax;
    return 0.0f;
  }
  return alignMin ? vmin - cmin : vmax - cmax;
}
}  // namespace

UIPanel* UIScrollView::panel() const { return sceneObject()->GetComponent<UIPanel>(); }

Vector2 UIScrollView::Axes(Vector2 v) const {
  if (movement == Movement::Horizontal) v.y = 0;
  if (movement == Movement::Vertical) v.x = 0;
  return v;
}

Rect UIScrollView::bounds() const {
  // Starts inside out, so the first corner sets all four sides; with no active widget the range
  // stays reversed and the result is an empty rect.
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  const Transform* t = transform();
  for (const Widget* w : sceneObject()->GetComponentsInChildren<Widget>()) {
    if (!w->isActiveAndEnabled()) continue;
    for (const Vector3& c : w->worldCorners()) {
      const Vector3 l = t->InverseTransformPoint(c);
      x0 = std::min(x0, l.x);
      x1 = std::max(x1, l.x);
      y0 = std::min(y0, l.y);
      y1 = std::max(y1, l.y);
    }
  }
  if (x0 > x1) return {};
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect UIScrollView::viewRect() const {
  const UIPanel* p = panel();
  if (!p) return {};
  const Rect r = p->localClipRect();
  const Vector2 s = p->hasClipping() ? p->clipSoftness : Vector2{};
  return Rect::MinMaxRect(r.xMin() + s.x, r.yMin() + s.y, r.xMax() - s.x, r.yMax() - s.y);
}

// The children move along with the transform, so bounds() stays the same in local space and it is
// the clip region that shifts by -offset. Both steps must go together: an offset of 10 moves the
// transform by +10 and clipOffset by -10, which holds the region still on the screen.
void UIScrollView::MoveRelative(Vector2 offset) {
  UIPanel* p = panel();
  Transform* t = transform();
  const Vector3 lp = t->localPosition();
  t->SetLocalPosition({lp.x + offset.x, lp.y + offset.y, lp.z});
  if (p) p->clipOffset = p->clipOffset - offset;
  UpdateScrollbars();
}

Vector2 UIScrollView::ConstrainOffset() const {
  const Rect b = bounds(), v = viewRect();
  // y points up, so alignMin is true for x (rest at the left) and false for y (rest at the top).
  return Axes({AxisOffset(b.xMin(), b.xMax(), v.xMin(), v.xMax(), true),
               AxisOffset(b.yMin(), b.yMax(), v.yMin(), v.yMax(), false)});
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
  const Vector2 off = ConstrainOffset();
  if (off.SqrMagnitude() < 0.0001f) return false;
  if (instant) {
    MoveRelative(off);
    springing_ = false;
  } else {
    springing_ = true;
    moving_ = true;
  }
  // LateUpdate springs only once momentum is spent, so leftover speed would carry the content
  // further out first.
  momentum_ = {};
  return true;
}

void UIScrollView::Press(bool down) {
  if (!isActiveAndEnabled()) return;
  if (down) {
    pressed_ = true;
    springing_ = false;
    momentum_ = {};
    dragVelocity_ = {};
    if (onDragStarted) onDragStarted();
    return;
  }
  // A release without a press that was accepted before it does nothing, so onDragFinished always
  // follows an onDragStarted.
  if (!pressed_) return;
  pressed_ = false;
  // Set before the bounds check, which clears it again when the content is already past an edge.
  // An amount of 35 keeps the drag speed as it is, 70 doubles it.
  if (dragEffect != DragEffect::None) momentum_ = dragVelocity_ * (momentumAmount / 35.0f);
  // Set for DragEffect::None too, so that LateUpdate still reports onStoppedMoving.
  moving_ = true;
  if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) RestrictWithinBounds(false);
  if (onDragFinished) onDragFinished();
}

void UIScrollView::Drag(Vector2 delta) {
  if (!pressed_ || !isActiveAndEnabled()) return;
  Vector2 move = Axes(delta);
  if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) {
    // Past the edge the content follows the finger at half speed, then springs back on release.
    const Vector2 before = ConstrainOffset();
    // Opposite signs mean the drag leads further out: with +10 needed to get back, a move of -4
    // becomes -2, while a move of +4 keeps its full length.
    if (before.x * move.x < 0) move.x *= 0.5f;
    if (before.y * move.y < 0) move.y *= 0.5f;
  }
  MoveRelative(move);
  if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(true);
  // The floor avoids a division by zero in a frame that took no time.
  const float dt = std::max(Time::unscaledDeltaTime(), 1e-4f);
  // Averaging evens out jumpy input: from rest, two moves at 500 per second give 250, then 375.
  dragVelocity_ = Vector2::Lerp(dragVelocity_, move / dt, 0.5f);
}

void UIScrollView::Scroll(float delta) {
  if (!isActiveAndEnabled() || delta == 0.0f) return;
  const Rect v = viewRect();
  // One wheel unit moves scrollWheelFactor of the visible size: 0.25 of a region 400 high is 100.
  // Unrestricted views scroll vertically.
  const float step = delta * scrollWheelFactor * (movement == Movement::Horizontal ? v.width : v.height);
  MoveRelative(movement == Movement::Horizontal ? Vector2{-step, 0} : Vector2{0, -step});
  if (restrictWithinPanel) RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
}

void UIScrollView::LateUpdate() {
  if (pressed_ || !moving_) return;
  const float dt = Time::unscaledDeltaTime();
  if (momentum_.SqrMagnitude() > kStopSpeed * kStopSpeed) {
    MoveRelative(Axes(momentum_ * dt));
    // The exponential makes the speed fade alike at any frame rate.
    momentum_ = momentum_ * std::exp(-kMomentumDampen * dt);
    if (restrictWithinPanel) {
      if (dragEffect == DragEffect::MomentumAndSpring) {
        RestrictWithinBounds(false);
      } else {
        RestrictWithinBounds(true);
      }
    }
    return;
  }
  momentum_ = {};
  if (springing_) {
    // Measured anew each frame, so the spring still finds the edge if the content changes size on
    // the way.
    const Vector2 off = ConstrainOffset();
    if (off.Magnitude() <= kSnapDistance) {
      MoveRelative(off);
      springing_ = false;
    } else {
      // Covers a share of the remaining gap, about 19% for a strength of 13 and a frame of 0.016
      // s. That alone would never quite arrive, hence the snap at kSnapDistance.
      MoveRelative(off * (1.0f - std::exp(-springStrength * dt)));
    }
    if (springing_) return;
  }
  // Cleared before the callback, so a motion started from within it is kept.
  moving_ = false;
  if (onStoppedMoving) onStoppedMoving();
}

void UIScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
  const Rect b = bounds(), v = viewRect();
  // Where the region's top-left corner should be inside the content.
  const float wantX = b.xMin() + (b.width - v.width) * std::clamp(x, 0.0f, 1.0f);
  // y counts down from the top: for content 0..1000 and a region 200 high, 0.25 puts the region's
  // top at 1000 - 800 * 0.25 = 800.
  const float wantY = b.yMax() - (b.height - v.height) * std::clamp(y, 0.0f, 1.0f);
  Vector2 move{v.xMin() - wantX, v.yMax() - wantY};
  move = Axes(move);
  const bool was = ignoreBars_;
  ignoreBars_ = !updateScrollbars;
  MoveRelative(move);
  ignoreBars_ = was;
  momentum_ = {};
  springing_ = false;
}

float UIScrollView::DragAmountX() const {
  const Rect b = bounds(), v = viewRect();
  const float spare = b.width - v.width;
  return spare > 0.001f ? std::clamp((v.xMin() - b.xMin()) / spare, 0.0f, 1.0f) : 0.0f;
}

void UIScrollView::ResetPosition() {
  SetDragAmount(0, 0, true);
  // Without this the next LateUpdate would report the end of a motion that was cut short here.
  moving_ = false;
}

void UIScrollView::UpdateScrollbars() {
  if (ignoreBars_) return;
  const Rect b = bounds(), v = viewRect();
  // SetValue may call the bar's onChange, which leads to OnScrollBarChanged; the flag makes that
  // call return at once.
  ignoreBars_ = true;
  auto feed = [](UIScrollBar* bar, float contentMin, float contentSize, float viewMin, float viewSize, bool fromMax) {
    if (!bar) return;
    const float spare = contentSize - viewSize;
    // The vertical value is counted from the top: content 0..1000 with the view at 600..800 gives
    // 200 / 800 = 0.25. It isn't clamped, so overdragged content gives a value outside 0..1.
    float value = spare > 0.001f ? (fromMax ? contentMin + contentSize - viewMin - viewSize : viewMin - contentMin) / spare : 0.0f;
    bar->SetBarSize(contentSize > 0.0f ? std::min(1.0f, viewSize / contentSize) : 1.0f);
    bar->SetValue(value);
  };
  feed(horizontalScrollBar.Get(), b.xMin(), b.width, v.xMin(), v.width, false);
  feed(verticalScrollBar.Get(), b.yMin(), b.height, v.yMin(), v.height, true);
  ignoreBars_ = false;
}

void UIScrollView::OnScrollBarChanged() {
  if (ignoreBars_) return;
  const float x = horizontalScrollBar ? horizontalScrollBar->value() : 0.0f;
  const float y = verticalScrollBar ? verticalScrollBar->value() : 0.0f;
  // Passes false so that the bar being moved isn't written to while it reports its change.
  SetDragAmount(x, y, false);
}

void UIScrollView::Start() {
  // The bar keeps the handler after this view is gone; the Ref then tests false, where a plain
  // this would dangle.
  Ref<UIScrollView> self(this);
  for (UIScrollBar* bar : {horizontalScrollBar.Get(), verticalScrollBar.Get()}) {
    if (bar) bar->onChange.push_back([self] {
      if (self) self->OnScrollBarChanged();
    });
  }
  UpdateScrollbars();
}

void UIScrollView::OnDisable() {
  // Press ignores a release while disabled, so the hold has to end here. A spring under way keeps
  // its flags and goes on once the view is enabled again.
  pressed_ = false;
  momentum_ = {};
}

void UIScrollView::RemapRefs(const RefRemap& remap) {
  horizontalScrollBar = remap.Map(horizontalScrollBar);
  verticalScrollBar = remap.Map(verticalScrollBar);
}

void UIScrollView::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // A missing or unknown name matches none of the cases and leaves the current value.
  const std::string m = props.value("movement", std::string());
  if (m == "Horizontal") movement = Movement::Horizontal;
  if (m == "Vertical") movement = Movement::Vertical;
  if (m == "Unrestricted") movement = Movement::Unrestricted;
  const std::string d = props.value("dragEffect", std::string());
  if (d == "None") dragEffect = DragEffect::None;
  if (d == "Momentum") dragEffect = DragEffect::Momentum;
  if (d == "MomentumAndSpring") dragEffect = DragEffect::MomentumAndSpring;
  restrictWithinPanel = props.value("restrictWithinPanel", restrictWithinPanel);
  momentumAmount = props.value("momentumAmount", momentumAmount);
  if (auto h = props.find("horizontalScrollBar"); h != props.end() && h->is_string()) ctx.ResolveRef(h->get<std::string>(), horizontalScrollBar);
  if (auto v = props.find("verticalScrollBar"); v != props.end() && v->is_string()) ctx.ResolveRef(v->get<std::string>(), verticalScrollBar);
}

// --- UIDragScrollView ---

UIScrollView* UIDragScrollView::view() {
  // The view found is kept; while there is none, each call searches again, so a view added above
  // later is still picked up.
  if (!scrollView) scrollView = sceneObject()->GetComponentInParent<UIScrollView>(true);
  return scrollView.Get();
}

void UIDragScrollView::Start() { view(); }

void UIDragScrollView::OnPress(bool down) {
  if (UIScrollView* v = view(); v && enabled()) v->Press(down);
}
void UIDragScrollView::OnDrag(Vector2 delta) {
  if (UIScrollView* v = view(); v && enabled()) v->Drag(delta);
}
void UIDragScrollView::OnScroll(float delta) {
  if (UIScrollView* v = view(); v && enabled()) v->Scroll(delta);
}

void UIDragScrollView::RemapRefs(const RefRemap& remap) { scrollView = remap.Map(scrollView); }

}  // namespace hm
