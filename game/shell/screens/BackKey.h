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

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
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
