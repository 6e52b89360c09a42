#pragma once
// The live event's notice popup (banner, end time, skip-today box) and the buyable pack tile of the
// sale-off event panel.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class RotationTween;
class ScaleTween;
class SceneObject;
class UILabel;
class UITexture;
}  // namespace hm

namespace VIrizuzu {

class EventNotiPopup : public hm::Component {
 public:
  static constexpr float kEffectSeconds = 0.25f;
  hm::Ref<hm::SceneObject> goContent, skip;
  hm::Ref<hm::UITexture> Banner;
  hm::Ref<hm::UILabel> TimeEnd;
  hm::Ref<hm::ScaleTween> tweenScale;
  bool isHide = false;
  bool skipChecked = false;
  std::int32_t pops = 0;

  void SetBanner(const std::string& texture);
  void EffectShow();
  void EffectHide();
  // A second close while the first one runs is ignored: it would pop the next popup too.
  void Hide();
  void UpdateRemainTime();
  void Show() {}
  void ToggleSkip();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void Scale(float from, float to);
  void FinishHide();
  bool hiding_ = false;
};

class EventNotyPopupController : public GuiController {
 public:
  hm::Ref<EventNotiPopup> eventpopup;
  hm::SceneObject* Init() override;
};

class EventPackObject : public hm::Component {
 public:
  hm::Ref<hm::UILabel> lblPrice, lblResourceAmount, lblSaleoffInfo;
  std::int32_t m_purchaseItem = -1;
  hm::Ref<hm::ScaleTween> twScale;
  hm::Ref<hm::RotationTween> twRotation;

  void InitPackage(std::int32_t purchaseItem, float priceUsd, std::int32_t amount, const std::string& saleText);
  void Show();
  void BtnBuyPack();
  void Hide() {}
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

void RegisterEventNoticeComponents();

}  // namespace VIrizuzu
