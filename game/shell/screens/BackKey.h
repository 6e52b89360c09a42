#pragma once
// The device's back key as a click on the topmost open screen's back button, a waiting overlay
// that closes itself, and the notice panel the screen manager creates on demand.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

// On a back or close button. Enabled buttons stack in the order they were enabled; only the
// topmost one answers the key.
class BackHWMine : public hm::Component {
 public:
  static constexpr const char* kTagGun3D = "BackKeyGun3D";
  bool isNeedBack = true;

  static hm::SceneObject* lastBackActive();
  static void AddBack(hm::SceneObject* go);
  static void SubBack(hm::SceneObject* go);
  // A screen the screen manager hides by shrinking it (or turning it edge-on) stays active: its
  // buttons leave the stack while it is hidden, and come back on top when it is shown again.
  static void Withdraw(hm::SceneObject& screen);
  static void Restore(hm::SceneObject& screen);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  bool withdrawn_ = false;  // enabled, but its screen is hidden: out of the stack until shown
};

// Put on a screen the screen manager hides while it stays active; buttons enabled under it then
// wait for the screen to be shown.
class HiddenScreen : public hm::Component {
 public:
  bool hidden = false;
};

class WaitingPopup : public hm::Component {
 public:
  static constexpr float kShowSeconds = 10.0f;
  float timer = 0.0f;

  void OnEnable() override { timer = kShowSeconds; }
  void Update() override;
};

class NoticeControl : public hm::Component {
 public:
  hm::Ref<hm::UILabel> infolb;

  void ShowMe();
  void OnCloseClick();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

}  // namespace VIrizuzu
