#pragma once
// The small box that offers energy when the player is short of it: a full refill of the main pool
// for gold, or one point for a watched rewarded video. Drawn once under the screen manager and kept.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class UIBoxCollider;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

// The kind of energy the box sells.
enum class SellingAPType : std::int32_t { OFFLINE = 0, WORLDOPS = 1, PVP = 2 };

class SellingAPBox : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/GuiManager/_UICamera/SellingAPPopup";
  static constexpr std::int32_t kTextVideo = 5737;
  static constexpr std::int32_t kTextNoNetwork = 5230;

  hm::Ref<hm::UISprite> iconEnergyPanelBuy, iconEnergyPanelAds;
  hm::Ref<hm::UILabel> goldPrice, goldRefillNumAP;
  hm::Ref<hm::UIBoxCollider> btnAds;
  hm::Ref<hm::UISprite> adsBg;
  hm::Ref<hm::UILabel> lbDesAds;
  std::int32_t reqGolds = 0;
  SellingAPType currentType = SellingAPType::OFFLINE;

  // The box, drawn on first use; none without its template.
  static SellingAPBox* instance();
  // Opens the box of `instance()`; logged when there is none.
  static void Show(SellingAPType type);

  void Open(SellingAPType type);
  void Hide();
  // The gold price of filling the main pool; only the main energy is sold for gold.
  void ComputeGoldForFullFill();
  void CheckAdsButtonStatus();
  void OnRefillByGoldClick();
  void OnIncreaseAPByVideoAdsClick();

  static const char* IconOf(SellingAPType type);
  // Rounded up in single precision; a pool at or above its maximum costs nothing.
  static std::int32_t FullFillPrice(float goldPerPoint, std::int32_t missing);

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();
};

}  // namespace VIrizuzu
