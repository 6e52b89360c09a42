#pragma once
// The battle's no-internet watch (freezes the game while the device is offline and offers Retry or
// leaving the battle) and the world map's new-feature popup (banner, title, three paragraphs, Go).
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class SceneObject;
class ScaleTween;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class NoInternetPopup : public hm::Component {
 public:
  static constexpr float kPeriod = 5.0f;

  // The repeating check: freezes the game and asks, unless a load or an NPC tutorial is on screen
  // or the device is online.
  void NoInternet();
  void OnRetry();
  void OnExit();
  static bool Online();

  void OnEnable() override;
  void OnDisable() override;
};

class NewFeaturePopup : public hm::Component {
 public:
  enum class NewFeature : std::int32_t { GunTrial = 0, Endless = 1 };
  static constexpr float kTweenTime = 0.25f;

  hm::Ref<hm::SceneObject> goContent;
  hm::Ref<hm::UILabel> Tittle, Des;
  hm::Ref<hm::UISprite> Banner;
  hm::Ref<hm::UILabel> lbGo;
  hm::Ref<hm::ScaleTween> tweenScale;
  bool isHide = false;
  NewFeature newfeature = NewFeature::GunTrial;
  bool willopenendless = false, willopenguntrial = false;

  void Show(NewFeature feature);
  void Go();
  void Hide();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  hm::ScaleTween* Tween();
  hm::Routine Close();
};

class NewFeaturePopupController : public GuiController {
 public:
  hm::Ref<NewFeaturePopup> popup;
  NewFeaturePopupController() { PrefabName = "NewFeaturePopup"; }
  hm::SceneObject* Init() override;
  // params[0]: the feature as a boxed 32-bit integer.
  void Show(const ScreenParams& params) override;
  // Puts the popup in the world map's popup queue (NEWFEATURE), opened as the queue's current entry so
  // that its closing pops it; false without a queue. Nothing in the game calls it yet.
  static bool Queue(NewFeaturePopup::NewFeature feature);
};

void RegisterSmallPopups();

}  // namespace VIrizuzu
