#pragma once
// One offer card: background in its narrow or wide layout, title, price (store, gold or none),
// crossed-out price, extra texts, bonus ribbon, band roll, highlights, the pack's items, an optional
// countdown and the drone badge, all from the pack's row; its buy button buys the pack. The offer
// dialog, the offer list and the bank's pack tab draw them. Also the small views of the same
// family: the event-pack button, the starter introduction panel and the boost hint.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class Transform;
class UILabel;
class UISprite;
class Widget;
}  // namespace hm

namespace VIrizuzu {

struct RecommendPackRecord;
struct RecommendPackItemRecord;
class GLootBox;

class PromoPackObject final : public hm::Component {
 public:
  enum class Layout { Other, Narrow, Wide };
  static constexpr std::int16_t kRestorePurchases = -100;
  static constexpr std::int32_t kSalePrice = 1400;
  static constexpr std::int32_t kTextBoxTitle = 3005;
  static constexpr std::int32_t kTextBoxQuestion = 10529;
  static constexpr const char* kPath = "Prefab/UI/Offers/PromoPackObject";

  hm::Ref<hm::UILabel> promoPackTitle;
  hm::Ref<hm::SceneObject> btnBuy;
  hm::Ref<hm::UILabel> promoPackPrice;
  hm::Ref<hm::UISprite> promoPackPriceIcon;
  hm::Ref<hm::UILabel> promoPackFakePrice;
  hm::Ref<hm::SceneObject> arrowFakePrice;
  hm::Ref<hm::Transform> itemsPos;
  hm::Ref<hm::SceneObject> prefabItem, prefabItem_1;
  hm::Ref<hm::UISprite> borderSprite, bgSprite, bgTopSprite, bgBotSprite;
  hm::Ref<hm::UILabel> extraText1, extraText2;
  hm::Ref<hm::SceneObject> lifeTimeObj;
  hm::Ref<hm::UILabel> lifeTimeText;
  hm::Ref<hm::SceneObject> bgBonus;
  hm::Ref<hm::UILabel> bgBonusDes;
  hm::Ref<hm::UISprite> bandRoll;
  hm::Ref<hm::UILabel> bandRollText;
  hm::Ref<hm::Widget> highlightText;
  hm::Ref<hm::SceneObject> highlightItem, highlightItem2;
  hm::Ref<hm::SceneObject> DroneObj;
  hm::Ref<hm::UISprite> DroneIcon;

  std::int32_t purchaseIdOfBtn = 0;
  float backupLifeTime = 0;
  std::int32_t crtType = 0;
  std::shared_ptr<RecommendPackRecord> cofPack_temp;
  std::vector<std::shared_ptr<RecommendPackItemRecord>> cofItemPack_temp;

  static Layout LayoutOf(const std::string& bgExt);
  static float Width(Layout layout) { return layout == Layout::Wide ? 600.0f : 300.0f; }
  static bool IsLootBoxFamily(std::int32_t type);
  // "W:H" with empty parts dropped: exactly two whole numbers, else none.
  static std::optional<std::pair<int, int>> ParseDim(const std::string& dim);

  // The family's items of the pack, then the full form. `lifeTime` in ticks (0 or less: no
  // countdown); `purchaseId_fakePrice` -1 prices the crossed-out text by its dollar amount.
  void InitInfo(const RecommendPackRecord& cofPack, std::int32_t type, std::int64_t lifeTime,
                std::int32_t purchaseId_fakePrice);
  void InitInfo(const RecommendPackRecord& cofPack, const std::vector<std::shared_ptr<RecommendPackItemRecord>>& cofItemPack,
                std::int32_t type, std::int64_t lifeTime, std::int32_t purchaseId_fakePrice);
  void BtnBuyPack();
  float UpdateTweenDelay(float currentdelay, float delayoffset);
  static bool IsSaleOffNoreload(const RecommendPackRecord& cofPack);
  void CheckSaleOffNoReload(const RecommendPackRecord& cofPack);
  void CheckShowTextRegionInfo(const std::vector<std::shared_ptr<RecommendPackItemRecord>>& cofItemPack) const;
  Layout layout() const { return layout_; }

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;
  static void Register();

 private:
  void LayOutBackground(const RecommendPackRecord& pack);
  void FillTitle(const RecommendPackRecord& pack);
  void FillPrice(const RecommendPackRecord& pack);
  void FillFakePrice(const RecommendPackRecord& pack, std::int32_t purchaseId_fakePrice);
  void FillExtraText(hm::UILabel* label, const std::string& text, const std::string& dim, float x, float y,
                     const std::string& color, int size);
  void FillItems(std::int32_t type, const std::shared_ptr<const GLootBox>& box);
  void FillRibbons(const RecommendPackRecord& pack);
  void FillHighlights(const RecommendPackRecord& pack);
  void FillCountdown(const RecommendPackRecord& pack, std::int64_t lifeTime);
  void FillDrone(const std::shared_ptr<const GLootBox>& box);
  void CountdownEnded();
  void BuyLootBox();
  // The label's width or height for a 0 in its dim cell: the background's over the parent's scale, less 50.
  float FitToBackground(const hm::UILabel& label, bool horizontal) const;
  Layout layout_ = Layout::Other;
};

// The compact event-pack button: name, price and amount of the pack's first item.
class PromoPackPumpkinItem final : public hm::Component {
 public:
  hm::Ref<hm::UILabel> packName, price, number;
  hm::Ref<hm::UISprite> icon;
  std::int32_t purchaseIdOfBtn = 0;

  void UpdateInfo(const RecommendPackRecord& cofPack);
  void BtnBuyPack();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// The starter pack's introduction panel; Packages opens the store from the lobby.
class PromoPackIntro final : public hm::Component {
 public:
  static constexpr std::int32_t kTextIntro = 10273;  // "Get the {0} and more in the {1}!"
  hm::Ref<hm::UILabel> MainText;
  hm::Ref<hm::Transform> ppi_Content;

  void Show();
  void Hide();
  void ComputeUI34();
  void ComputeIphoneX() {}
  void Close_OnClick();
  void Packages_OnClick();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// A boost's name in capitals and its hint in sentence case.
class BoostHint final : public hm::Component {
 public:
  hm::Ref<hm::UILabel> Name, Hint;
  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

}  // namespace VIrizuzu
