#pragma once
// One item of an offer card, filled from its item row: a gun picture with the gun's name, or an icon
// with its amount; a second line, the exclusive badge, the tilted description bubble with its
// arrow, and a crossed-out larger amount.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace hm

namespace VIrizuzu {

struct RecommendPackItemRecord;

class PromoPackItem : public hm::Component {
 public:
  static constexpr std::int32_t kTextDaily = 5164;  // "+{0} Daily"
  static constexpr float kHiddenArrow = 10000;

  hm::Ref<hm::UISprite> promoItemImg;
  hm::Ref<hm::UITexture> promoItemTex;
  hm::Ref<hm::UILabel> promoItemLablel1, promoItemLablel2;
  hm::Ref<hm::SceneObject> promoItemFakeAmount;
  hm::Ref<hm::UILabel> promoItemFakeAmount_Label;
  hm::Ref<hm::UISprite> promoItemFakeAmount_RedLine;
  hm::Ref<hm::UISprite> exclusiveImg, extraPic;
  hm::Ref<hm::SceneObject> goDes;
  hm::Ref<hm::UILabel> lbDes;
  hm::Ref<hm::SceneObject> goDesArrow;

  void InitInfo(const RecommendPackItemRecord& cof);
  // Restarts the bubble's fade with that delay and answers the next one (the card chains its items).
  float UpdateTweenDelay(float currentdelay, float delayoffet);
  static std::int32_t GetGunID(std::string_view sitem);
  // A long German boost name: its first line 20 % smaller.
  static bool IsScaleFontSize(const RecommendPackItemRecord& cof);
  // A gun name in Portuguese, Italian or Spanish: its second line moved and 20 % smaller.
  static bool IsScaleFontSize(const RecommendPackItemRecord& cof, std::string_view itemName);
  // The grouped number of a text that is a number ("12000" -> "12,000"), else the text.
  static std::string NumberForm(const std::string& text);

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;

 private:
  std::int32_t FillGun(const RecommendPackItemRecord& cof);
  std::int32_t FillIcon(const RecommendPackItemRecord& cof);
  void FillSecondLine(const RecommendPackItemRecord& cof, std::int32_t firstCash);
  void FillBadge(const RecommendPackItemRecord& cof, bool saleLabels);
  void FillBubble(const RecommendPackItemRecord& cof, bool saleLabels);
  void FillCrossedAmount(const RecommendPackItemRecord& cof);
};

void RegisterPromoPackItem();

}  // namespace VIrizuzu
