/*
 * Turns hover, press and click messages into visible states and handler calls for buttons, scaling
 * effects and toggles. The message table binds names to methods, and each component keeps its own
 * hover, press or on/off flags, from which it works out what to show. Scaling only sets a goal in
 * the message methods and moves towards it in Update. Buttons and toggles each publish the
 * component whose handlers are running through a static slot: a button refuses nested clicks,
 * while a toggle allows nested changes and restores the outer value.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiJson.h"

namespace hm {

HM_REGISTER_COMPONENT(UIButton)
HM_REGISTER_COMPONENT(UIButtonScale)
HM_REGISTER_COMPONENT(UIToggle)

namespace {
// The constant exists for its initialiser, which binds the message names during static
// initialisation.
const bool kMessages = [] {
  Messages<UIButton>::On("OnHover", &UIButton::OnHover);
  Messages<UIButton>::On("OnPress", &UIButton::OnPress);
  Messages<UIButton>::On("OnClick", &UIButton::OnClick);
  Messages<UIButtonScale>::On("OnHover", &UIButtonScale::OnHover);
  Messages<UIButtonScale>::On("OnPress", &UIButtonScale::OnPress);
  Messages<UIToggle>::On("OnClick", &UIToggle::OnClick);
  return true;
}();
}  // namespace

void RunHandlers(const Handlers& handlers) {
  const Handlers copy = handlers;  // a handler may change the list
  for (const auto& h : copy) {
    if (h) h();
  }
}

// --- UIButton ---

Widget* UIButton::target() const {
  if (Widget* w = tweenTarget.Get()) return w;
  return sceneObject()->GetComponent<Widget>();
}

// An object without a touch box counts as enabled as long as the component is.
bool UIButton::isEnabled() const {
  const auto* box = sceneObject()->GetComponent<UIBoxCollider>();
  return enabled() && (!box || box->enabled());
}

// Switches the touch box, not this component, so the button's own enabled flag stays as it was.
void UIButton::SetIsEnabled(bool on) {
  if (auto* box = sceneObject()->GetComponent<UIBoxCollider>()) box->SetEnabled(on);
  SetState(on ? (hovered_ ? ButtonState::Hover : ButtonState::Normal) : ButtonState::Disabled);
}

void UIButton::SetState(ButtonState state) {
  // Stored before the target is looked up, so the state is right even when there is no widget to
  // show it.
  state_ = state;
  Widget* w = target();
  if (!w) return;
  const Color c = state == ButtonState::Hover     ? hover
                  : state == ButtonState::Pressed ? pressed
                  : state == ButtonState::Disabled ? disabledColor
                                                   : defaultColor;
  w->SetColor(c);
  if (auto* sprite = dynamic_cast<UISprite*>(w)) {
    const std::string& name = state == ButtonState::Hover     ? hoverSprite
                              : state == ButtonState::Pressed ? pressedSprite
                              : state == ButtonState::Disabled ? disabledSprite
                                                               : normalSprite;
    if (!name.empty()) sprite->SetSpriteName(name);
  }
}

void UIButton::Awake() {
  if (Widget* w = target()) {
    // Remembers the sprite shown at the start; without it, going back to Normal after a hover
    // sprite would find an empty name and leave the hover sprite up.
    if (normalSprite.empty()) {
      if (auto* s = dynamic_cast<UISprite*>(w)) normalSprite = s->spriteName();
    }
  }
}

void UIButton::OnEnable() { SetState(isEnabled() ? ButtonState::Normal : ButtonState::Disabled); }

void UIButton::OnHover(bool over) {
  // Recorded even while disabled, so that SetIsEnabled(true) can go straight to Hover.
  hovered_ = over;
  if (!isEnabled()) return;
  // A pressed button keeps its pressed look when the pointer leaves or returns; the release in
  // OnPress then picks Hover or Normal from hovered_.
  if (state_ != ButtonState::Pressed) SetState(over ? ButtonState::Hover : ButtonState::Normal);
}

void UIButton::OnPress(bool down) {
  if (!isEnabled()) return;
  SetState(down ? ButtonState::Pressed : (hovered_ ? ButtonState::Hover : ButtonState::Normal));
}

void UIButton::OnClick() {
  // The slot is shared by all buttons, so while one runs its handlers a click sent to another is
  // dropped as well.
  if (!isEnabled() || s_current) return;  // no re-entry from a handler
  s_current = this;
  RunHandlers(onClick);
  s_current = nullptr;
}

void UIButton::RemapRefs(const RefRemap& remap) { tweenTarget = remap.Map(tweenTarget); }

void UIButton::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // Each field's present value serves as the default, so a key left out changes nothing.
  normalSprite = props.value("normalSprite", normalSprite);
  hoverSprite = props.value("hoverSprite", hoverSprite);
  pressedSprite = props.value("pressedSprite", pressedSprite);
  disabledSprite = props.value("disabledSprite", disabledSprite);
  if (auto c = ReadColor(props, "defaultColor")) defaultColor = *c;
  if (auto c = ReadColor(props, "hover")) hover = *c;
  if (auto c = ReadColor(props, "pressed")) pressed = *c;
  if (auto c = ReadColor(props, "disabledColor")) disabledColor = *c;
  if (auto t = props.find("tweenTarget"); t != props.end() && t->is_string()) {
    ctx.ResolveRef(t->get<std::string>(), tweenTarget);
  }
}

// --- UIButtonScale ---

Transform* UIButtonScale::target() const {
  if (Transform* t = tweenTarget.Get()) return t;
  return transform();
}

void UIButtonScale::Start() {
  // The resting scale is taken here; hover and press messages that come earlier only set their
  // flags, as there is no scale to aim from yet.
  rest_ = target()->localScale();
  goal_ = rest_;
  started_ = true;
}

// Pressed wins over hover. The goal is built from the resting scale, not the current one, so
// repeated hovers do not add up: a rest of 2 with hover 1.1 always aims at 2.2.
void UIButtonScale::Aim() {
  const Vector3 factor = down_ ? pressed : hovered_ ? hover : Vector3::One();
  goal_ = {rest_.x * factor.x, rest_.y * factor.y, rest_.z * factor.z};
}

void UIButtonScale::OnHover(bool over) {
  hovered_ = over;
  if (started_) Aim();
}

void UIButtonScale::OnPress(bool down) {
  down_ = down;
  if (started_) Aim();
}

void UIButtonScale::Update() {
  Transform* t = target();
  const float dt = Time::unscaledDeltaTime();
  // Exponential easing, independent of the frame rate: after `duration` seconds about 0.7% (e^-5)
  // of the distance is left. With duration 0.2 and a 0.016 s frame, k is 1 - e^-0.4, about 0.33. A
  // duration of zero or less jumps to the goal and avoids the division.
  const float k = duration <= 0.0f ? 1.0f : 1.0f - std::exp(-dt * 5.0f / duration);
  t->SetLocalScale(Vector3::Lerp(t->localScale(), goal_, k));
}

void UIButtonScale::OnDisable() {
  hovered_ = down_ = false;
  // Before Start, rest_ is still the default of 1 and would overwrite the target's real scale.
  if (started_) {
    target()->SetLocalScale(rest_);
    goal_ = rest_;
  }
}

void UIButtonScale::RemapRefs(const RefRemap& remap) { tweenTarget = remap.Map(tweenTarget); }

void UIButtonScale::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hover = ReadVector3(props, "hover", hover);
  pressed = ReadVector3(props, "pressed", pressed);
  duration = props.value("duration", duration);
  if (auto t = props.find("tweenTarget"); t != props.end() && t->is_string()) {
    ctx.ResolveRef(t->get<std::string>(), tweenTarget);
  }
}

// --- UIToggle ---

void UIToggle::Start() {
  // A Set made before Start stands, and startsActive is then ignored.
  if (!started_) Set(startsActive);
}

void UIToggle::Show() {
  if (Widget* w = activeSprite.Get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

void UIToggle::Set(bool on) {
  const bool first = !started_;
  started_ = true;
  // The first call passes even when the value is unchanged, so the sprite's alpha and the handlers
  // agree with the state from the start.
  if (!first && on == value_) return;
  value_ = on;
  if (on && group != 0 && sceneObject()) {
    for (UIToggle* other : sceneObject()->world()->FindObjectsOfType<UIToggle>(true)) {
      // Set(false) skips this loop, so the recursion goes one level deep. The options turned off
      // run their onChange before this one does.
      if (other != this && other->group == group && other->value_) other->Set(false);
    }
  }
  Show();
  // Comes last, so handlers see the new value, the group already settled and the sprite updated.
  RunHandlersAs(s_current, this, onChange);
}

void UIToggle::OnClick() {
  if (!enabled()) return;
  // Clicking the active option of a group does nothing; code can still turn it off with
  // Set(false).
  if (group != 0 && value_) return;
  Set(!value_);
}

void UIToggle::RemapRefs(const RefRemap& remap) { activeSprite = remap.Map(activeSprite); }

void UIToggle::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  group = props.value("group", group);
  startsActive = props.value("startsActive", startsActive);
  if (auto t = props.find("activeSprite"); t != props.end() && t->is_string()) {
    ctx.ResolveRef(t->get<std::string>(), activeSprite);
  }
}

}  // namespace hm
