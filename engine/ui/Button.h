#pragma once
// Buttons and toggles. They answer the UI camera's events ("OnHover", "OnPress", "OnClick") on
// their own object; the object needs a UIBoxCollider to receive them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace hm {

class Widget;
class UISprite;
class Transform;

using Handlers = std::vector<std::function<void()>>;
// Runs every handler; each sees the list as it was when the call began.
void RunHandlers(const Handlers& handlers);
// RunHandlers with `current` (a component's current() slot) naming `self` while they run; the
// outer value comes back afterwards, so nested changes report the innermost component.
template <class T>
void RunHandlersAs(T*& current, T* self, const Handlers& handlers) {
  T* const outer = current;
  current = self;
  RunHandlers(handlers);
  current = outer;
}

enum class ButtonState { Normal, Hover, Pressed, Disabled };

// Shows its state on a target widget (its own by default): the state's colour and, for a sprite
// target, the state's sprite (an empty name keeps the sprite). A click runs onClick.
class UIButton : public Component {
 public:
  Ref<Widget> tweenTarget;
  std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;
  Color defaultColor = Color::White();
  Color hover{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1};
  Color pressed{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1};
  Color disabledColor = Color::Gray();
  Handlers onClick;

  // The button whose onClick runs now (null outside).
  static UIButton* current() { return s_current; }

  // Enabled means the touch box takes touches; disabling shows the disabled state.
  bool isEnabled() const;
  void SetIsEnabled(bool enabled);
  ButtonState state() const { return state_; }
  void SetState(ButtonState state);

  void Awake() override;
  void OnEnable() override;
  void OnHover(bool over);
  void OnPress(bool down);
  void OnClick();
  void RemapRefs(const RefRemap& remap) override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  Widget* target() const;
  ButtonState state_ = ButtonState::Normal;
  bool hovered_ = false;
  static inline UIButton* s_current = nullptr;
};

// Scales a target (its own transform by default) while hovered or pressed, easing over `duration`
// real seconds. Turning the component off puts the target back at its resting scale.
class UIButtonScale : public Component {
 public:
  Ref<Transform> tweenTarget;
  Vector3 hover{1.1f, 1.1f, 1.1f};
  Vector3 pressed{1.05f, 1.05f, 1.05f};
  float duration = 0.2f;

  Vector3 restingScale() const { return rest_; }
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnHover(bool over);
  void OnPress(bool down);
  void RemapRefs(const RefRemap& remap) override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  Transform* target() const;
  void Aim();
  Vector3 rest_{1, 1, 1};
  Vector3 goal_{1, 1, 1};
  bool started_ = false;
  bool hovered_ = false;
  bool down_ = false;
};

// A check box or, with a group number other than 0, one option of a radio group (turning one on
// turns the others of the group off; a click does not turn the active option off).
class UIToggle : public Component {
 public:
  int group = 0;
  Ref<Widget> activeSprite;  // shown (alpha 1) while on, hidden (alpha 0) while off
  bool startsActive = false;
  Handlers onChange;

  static UIToggle* current() { return s_current; }
  bool value() const { return value_; }
  // Sets the state; onChange runs only when it changes (or on the first set at start).
  void Set(bool on);

  void Start() override;
  void OnClick();
  void RemapRefs(const RefRemap& remap) override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  void Show();
  bool value_ = false;
  bool started_ = false;
  static inline UIToggle* s_current = nullptr;
};

}  // namespace hm
