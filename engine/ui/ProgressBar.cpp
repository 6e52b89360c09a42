/*
 * Turns values into widget geometry and touches back into values. SetValue stores the value, then
 * calls the virtual ForceUpdate, so a scroll bar draws its handle through the same path, and runs
 * onChange last. The slider feeds ValueAt, the reverse of PlaceThumb, into SetValue.
 */
#include "engine/ui/ProgressBar.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"

namespace hm {

HM_REGISTER_COMPONENT(UIProgressBar)
HM_REGISTER_COMPONENT(UISlider)
HM_REGISTER_COMPONENT(UIScrollBar)

namespace {
// The initializer runs for its side effect, registering the touch handlers by message name during
// static initialization; the bool only gives it something to initialize.
const bool kMessages = [] {
  Messages<UISlider>::On("OnPress", &UISlider::OnPress);
  Messages<UISlider>::On("OnDrag", &UISlider::OnDrag);
  return true;
}();
}  // namespace

void UIProgressBar::SetValue(float value) {
  float v = Mathf::Clamp01(value);
  // Five steps make four intervals: 0.6 becomes round(2.4) / 4 = 0.5. A single step would divide
  // by zero, hence the test for more than one.
  if (numberOfSteps > 1) {
    const auto steps = static_cast<float>(numberOfSteps - 1);
    v = std::round(v * steps) / steps;
  }
  // An unchanged value is redrawn but runs no handlers, so a drag within one step stays quiet.
  if (v == value_) {
    ForceUpdate();
    return;
  }
  // Stored before the handlers run, so they read the new value.
  value_ = v;
  ForceUpdate();
  RunHandlersAs(s_current, this, onChange);
}

void UIProgressBar::ForceUpdate() {
  Widget* fg = foregroundWidget.Get();
  if (auto* sprite = dynamic_cast<UISprite*>(fg); sprite && sprite->type() == SpriteType::Filled) {
    sprite->SetFillAmount(value_);
    sprite->SetInvert(isInverted());
  } else if (fg) {
    const Widget* bg = backgroundWidget.Get();
    // The full size is taken once, before the first resize. Measured again on each call, a
    // foreground of 200 at value 0.5 would shrink to 100, then 50.
    if (fullWidth_ < 0) {
      fullWidth_ = fg->width();
      fullHeight_ = fg->height();
    }
    const int w = bg ? bg->width() : fullWidth_;
    const int h = bg ? bg->height() : fullHeight_;
    if (isHorizontal()) {
      fg->SetWidth(static_cast<int>(std::lround(static_cast<float>(w) * value_)));
    } else {
      fg->SetHeight(static_cast<int>(std::lround(static_cast<float>(h) * value_)));
    }
  }
  PlaceThumb(value_);
}

void UIProgressBar::PlaceThumb(float at) {
  Transform* t = thumb.Get();
  const Widget* track = backgroundWidget ? backgroundWidget.Get() : foregroundWidget.Get();
  if (!t || !track) return;
  const Rect r = track->localRect();
  // Inversion mirrors the position along the axis: on a track from -100 to 100, value 0.25 lies at
  // -50, or at 50 when inverted.
  const float f = isInverted() ? 1.0f - at : at;
  const Vector3 local = isHorizontal() ? Vector3{r.xMin() + r.width * f, r.center().y, 0}
                                       : Vector3{r.center().x, r.yMin() + r.height * f, 0};
  const Vector3 world = track->transform()->TransformPoint(local);
  // The thumb may hang under another parent than the track, so the point goes through world space
  // into the thumb's parent space. Its own local z is kept.
  Vector3 p = t->parent() ? t->parent()->InverseTransformPoint(world) : world;
  p.z = t->localPosition().z;
  t->SetLocalPosition(p);
}

float UIProgressBar::ValueAt(Vector3 world) const {
  const Widget* track = backgroundWidget ? backgroundWidget.Get() : foregroundWidget.Get();
  // Without a track the current value comes back, so a touch changes nothing.
  if (!track) return value_;
  const Vector3 local = track->transform()->InverseTransformPoint(world);
  const Rect r = track->localRect();
  const float f = isHorizontal() ? (local.x - r.xMin()) / r.width : (local.y - r.yMin()) / r.height;
  // The result can lie outside 0..1 when the point is beyond the track; SetValue clamps it.
  return isInverted() ? 1.0f - f : f;
}

void UIProgressBar::RemapRefs(const RefRemap& remap) {
  foregroundWidget = remap.Map(foregroundWidget);
  backgroundWidget = remap.Map(backgroundWidget);
  thumb = remap.Map(thumb);
}

void UIProgressBar::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // Written directly, so loading runs no onChange; Start draws the value later.
  value_ = Mathf::Clamp01(props.value("value", value_));
  numberOfSteps = props.value("numberOfSteps", numberOfSteps);
  const std::string dir = props.value("fillDirection", std::string());
  if (dir == "LeftToRight") fillDirection = BarDirection::LeftToRight;
  if (dir == "RightToLeft") fillDirection = BarDirection::RightToLeft;
  if (dir == "BottomToTop") fillDirection = BarDirection::BottomToTop;
  if (dir == "TopToBottom") fillDirection = BarDirection::TopToBottom;
  if (auto f = props.find("foreground"); f != props.end() && f->is_string()) ctx.ResolveRef(f->get<std::string>(), foregroundWidget);
  if (auto b = props.find("background"); b != props.end() && b->is_string()) ctx.ResolveRef(b->get<std::string>(), backgroundWidget);
  if (auto t = props.find("thumb"); t != props.end() && t->is_string()) ctx.ResolveRef(t->get<std::string>(), thumb);
}

// --- UISlider ---

void UISlider::Start() {
  UIProgressBar::Start();
  // A thumb with its own touch box would swallow the touches: let it drive the slider too.
  if (Transform* t = thumb.Get(); t && t->sceneObject() != sceneObject()) {
    auto* l = UIEventListener::Get(t->sceneObject());
    // The callbacks are held by the thumb's listener, not by the slider, so they capture a Ref and
    // test it before each use instead of holding a bare this.
    Ref<UISlider> self(this);
    l->onPress = [self](SceneObject*, bool down) {
      if (self) self->OnPress(down);
    };
    l->onDrag = [self](SceneObject*, Vector2 d) {
      if (self) self->OnDrag(d);
    };
  }
}

void UISlider::OnPress(bool down) {
  // Only the press moves the value; a release leaves it where the last touch put it.
  if (down && enabled()) SetValue(ValueAt(UICamera::lastWorldPosition()));
}

void UISlider::OnDrag(Vector2) {
  // The touch's absolute position is used and the delta ignored, so no error adds up over a long
  // drag.
  if (enabled()) SetValue(ValueAt(UICamera::lastWorldPosition()));
}

// --- UIScrollBar ---

void UIScrollBar::SetBarSize(float size) {
  barSize_ = Mathf::Clamp01(size);
  ForceUpdate();
}

void UIScrollBar::ForceUpdate() {
  Widget* fg = foregroundWidget.Get();
  const Widget* bg = backgroundWidget.Get();
  // The handle is sized and placed against the background, so both widgets are needed.
  if (!fg || !bg) return;
  // The handle covers barSize of the track and slides over the rest.
  const Rect r = bg->localRect();
  const float len = isHorizontal() ? r.width : r.height;
  // With a track of 200 and barSize 0.25 the handle is 50. At value 0.5 it starts at 75 of the
  // remaining 150, which puts its centre at 100. The minimum keeps it from vanishing at barSize 0.
  const float handle = std::max(static_cast<float>(Widget::kMinSize), len * barSize_);
  const float f = isInverted() ? 1.0f - value_ : value_;
  const float start = (len - handle) * f;
  Vector3 center = isHorizontal() ? Vector3{r.xMin() + start + handle / 2, r.center().y, 0}
                                  : Vector3{r.center().x, r.yMax() - start - handle / 2, 0};
  // Resized before localRect is read below, since the pivot correction depends on the new size.
  if (isHorizontal()) {
    fg->SetWidth(static_cast<int>(std::lround(handle)));
  } else {
    fg->SetHeight(static_cast<int>(std::lround(handle)));
  }
  const Vector3 world = bg->transform()->TransformPoint(center);
  Transform* ft = fg->transform();
  Vector3 p = ft->parent() ? ft->parent()->InverseTransformPoint(world) : world;
  // The handle's pivot may not be its centre.
  const Rect fr = fg->localRect();
  // Shifts the object so that the rectangle's centre, not its pivot, lands on the point: with the
  // pivot on the left edge of a 50 wide handle, x moves back by 25.
  p.x -= fr.center().x;
  p.y -= fr.center().y;
  p.z = ft->localPosition().z;
  ft->SetLocalPosition(p);
}

}  // namespace hm
