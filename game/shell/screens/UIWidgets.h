#pragma once
// Small components the screens are assembled from: tabs, a two-state button, a check box, a
// sprite progress bar, a sound-preview companion for sliders, a spinning object and a click
// forwarder that turns a button's click into a named message on another object.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

namespace hm {
class SceneObject;
class Transform;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class TabControl;

class TabItem : public hm::Component {
 public:
  hm::Ref<hm::UISprite> selected;
  hm::Ref<hm::UISprite> icon;
  hm::Ref<hm::UILabel> label;
  std::int32_t id = 0;
  hm::Ref<TabControl> tabcontrol;

  void OnTabClick();
  void SetSelect(bool isSelected);
  void SetSelect() { SetSelect(true); }
  void SetDeselect() { SetSelect(false); }
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class TabControl : public hm::Component {
 public:
  std::vector<hm::Ref<TabItem>> tabItems;
  std::int32_t curTabId = 0;
  std::vector<std::function<void()>> OnTabSelect;

  void TabSelect(std::int32_t tabid);
  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  TabItem* ItemAt(std::int32_t index) const;
};

// A button of two looks: the plain child or the highlighted one, the other turned edge-on.
class TongleButton : public hm::Component {
 public:
  hm::Ref<hm::Transform> normalMode, hilightMode;
  std::int32_t btnTongleId = 0;
  bool IsNormalGrayMode = true;

  void ForceSingleMode(bool isGrayMode);
  void Tongle() { ForceSingleMode(!IsNormalGrayMode); }
  bool IsHilightMode() const { return !IsNormalGrayMode; }
  void ResetToDefaultStage() { ForceSingleMode(true); }
  // A rating star tapped: the message box lights or unlights the stars.
  void ButtonOnClick();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class UICheckBox : public hm::Component {
 public:
  bool isChecked = false;
  hm::Ref<hm::SceneObject> CheckSprite;

  void Start() override { Show(); }
  void OnClick() { Check(!isChecked); }
  void Check(bool checked);
  bool IsCheck() const { return isChecked; }
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void Show();
};

class MyProgressBar : public hm::Component {
 public:
  hm::Vector3 temp;
  float Value = 0.0f;
  hm::Ref<hm::Transform> back, fore, thumb;

  float value() const { return Value; }
  // Clamped to 0..1; the fore part scales along x and the thumb follows.
  void SetValue(float value);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// Plays a short sound while a slider is dragged, at most once per soundLenghtTime.
class SoundProcssBar : public hm::Component {
 public:
  static constexpr std::int32_t kClickNormal = 82;
  float soundLenghtTime = 0.3f;
  std::int32_t soundName = kClickNormal;
  bool checkSliding = false;
  float countTime = 0.0f;

  void OnSliderChange() { checkSliding = true; }
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class RotationController : public hm::Component {
 public:
  float speedX = 20.0f, speedY = 40.0f, speedZ = 80.0f;

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// Data for layout and atlas tooling; no behaviour in the game.
class RescaleByScreen43 : public hm::Component {
 public:
  bool isScaleW = false;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// A button's click ("OnClick") sent on as the message `functionName` to `target` (its own object
// when unset): how a template binds its buttons to a screen's handlers.
class ButtonMessage : public hm::Component {
 public:
  hm::Ref<hm::SceneObject> target;
  std::string functionName;

  void OnClick();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // A copied row's buttons talk to the copy.
  void RemapRefs(const hm::RefRemap& remap) override;
};

}  // namespace VIrizuzu
