#pragma once
// A scroll view moves the content of the clipping panel on its object: dragging moves the panel's
// transform and shifts its clip offset back, so the region stays on screen while the content slides.
// Releasing keeps the motion going (momentum, fading); with MomentumAndSpring, content dragged past
// its bounds springs back to the nearest edge. Content smaller than the region rests at the top
// (vertical) or left (horizontal).
//
// Objects inside get their touches to the view through UIDragScrollView.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"

namespace hm {

class UIPanel;
class UIScrollBar;

enum class Movement { Horizontal, Vertical, Unrestricted };
enum class DragEffect { None, Momentum, MomentumAndSpring };

class UIScrollView : public Component {
 public:
  Movement movement = Movement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  float momentumAmount = 35.0f;  // larger keeps the motion going longer
  float springStrength = 13.0f;  // larger springs back faster
  float scrollWheelFactor = 0.25f;
  Ref<UIScrollBar> horizontalScrollBar;
  Ref<UIScrollBar> verticalScrollBar;
  std::function<void()> onDragStarted, onDragFinished, onStoppedMoving;

  UIPanel* panel() const;
  // The content's bounds (active widgets below) in the panel's local space.
  Rect bounds() const;
  // The visible region in the panel's local space (the clip region less its soft border).
  Rect viewRect() const;
  bool isDragging() const { return pressed_; }
  bool isMoving() const { return moving_; }
  Vector2 currentMomentum() const { return momentum_; }

  // --- touches (from UIDragScrollView or the view's own touch box) ---
  void Press(bool down);
  void Drag(Vector2 delta);  // virtual pixels
  void Scroll(float delta);
  void OnPress(bool down) { Press(down); }
  void OnDrag(Vector2 delta) { Drag(delta); }
  void OnScroll(float delta) { Scroll(delta); }

  // Moves the content by `offset` (panel local units) relative to the region.
  void MoveRelative(Vector2 offset);
  // How far the content must move to sit within the region (zero when it does).
  Vector2 ConstrainOffset() const;
  // Moves the content inside the region: at once, or by starting the spring. False when inside.
  bool RestrictWithinBounds(bool instant);
  // Places the content so the region shows the part at x, y in 0..1 (0, 0 is the top-left end).
  void SetDragAmount(float x, float y, bool updateScrollbars = true);
  // Where the region stands along the content now, 0..1 from the left end (0 when nothing scrolls).
  float DragAmountX() const;
  // Back to the start (top-left) at once; momentum and spring stop.
  void ResetPosition();
  void UpdateScrollbars();

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void RemapRefs(const RefRemap& remap) override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  Vector2 Axes(Vector2 v) const;
  void OnScrollBarChanged();

  bool pressed_ = false;
  bool moving_ = false;
  bool springing_ = false;
  bool ignoreBars_ = false;
  Vector2 momentum_;  // virtual pixels per second
  Vector2 dragVelocity_;
};

// Forwards the touches of its object to a scroll view (the nearest above when none is set).
class UIDragScrollView : public Component {
 public:
  Ref<UIScrollView> scrollView;

  void Start() override;
  void OnPress(bool down);
  void OnDrag(Vector2 delta);
  void OnScroll(float delta);
  void RemapRefs(const RefRemap& remap) override;

 private:
  UIScrollView* view();
};

}  // namespace hm
