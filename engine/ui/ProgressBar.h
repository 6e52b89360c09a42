#pragma once
// Value widgets: a progress bar (value 0..1 shown by a foreground widget and an optional thumb),
// the slider (a progress bar the player drags: press or drag anywhere on it, or on its thumb), and
// the scroll bar (a slider whose foreground is a handle of `barSize` of the track).
//
// The foreground shows the value as a filled sprite's fill amount when it is a Filled UISprite,
// else by its width (or height) as a part of the background's. The thumb sits at the value's point
// along the background (or foreground) rectangle.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace hm {

class Widget;
class Transform;

enum class BarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class UIProgressBar : public Component {
 public:
  Ref<Widget> foregroundWidget;
  Ref<Widget> backgroundWidget;
  Ref<Transform> thumb;
  BarDirection fillDirection = BarDirection::LeftToRight;
  int numberOfSteps = 0;  // 0 or 1: continuous; n: snapped to n evenly spaced values
  Handlers onChange;

  static UIProgressBar* current() { return s_current; }
  float value() const { return value_; }
  // Clamped to 0..1 (and snapped to the steps); onChange runs when the value changes.
  void SetValue(float value);
  // Redraws foreground and thumb for the current value.
  virtual void ForceUpdate();

  void Start() override { ForceUpdate(); }
  void RemapRefs(const RefRemap& remap) override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 protected:
  bool isHorizontal() const {
    return fillDirection == BarDirection::LeftToRight || fillDirection == BarDirection::RightToLeft;
  }
  bool isInverted() const {
    return fillDirection == BarDirection::RightToLeft || fillDirection == BarDirection::TopToBottom;
  }
  // The value at a world point, measured along the background (or foreground) rectangle.
  float ValueAt(Vector3 world) const;
  void PlaceThumb(float at);
  float value_ = 0.0f;
  int fullWidth_ = -1, fullHeight_ = -1;  // foreground size at full value without a background

 private:
  static inline UIProgressBar* s_current = nullptr;
};

class UISlider : public UIProgressBar {
 public:
  // Touch handlers: the value follows the touch point while pressed.
  void OnPress(bool down);
  void OnDrag(Vector2 delta);
  void Start() override;
};

class UIScrollBar : public UISlider {
 public:
  float barSize() const { return barSize_; }
  void SetBarSize(float size);  // 0..1, the handle's share of the track
  void ForceUpdate() override;

 private:
  float barSize_ = 1.0f;
};

}  // namespace hm
