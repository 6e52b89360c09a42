#pragma once
// The one-time gun and chest offer: one popup for the region map's gun offer, the gun trial's sale
// and the world-ops gun and mod-chest offers. Whatever way it closes, the offer it showed is
// dropped, which is what makes the sale one-time.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/GameTypes.h"
#include "game/online/ProfileRecords.h"
#include "game/shell/screens/GuiController.h"
#include "game/shop/GunShowcase.h"

namespace hm {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class ControlWeaponStats;
class GuiManager;
struct ItemConfig;

// What the one who queues a gun offer works out for it; never saved. offerRate 0: not to be shown.
struct GunOfferPrice {
  float offerRate = 0;
  std::int32_t offerPrice = 0;
};

enum class SaleOffGunType : std::int32_t {
  GUN_RECOMMEND = 0,
  GUN_TRIAL_SALE_OFF = 1,
  GUN_RECOMMEND_WO = 2,
  BOX_RECOMMEND_WO = 3,
};

class RecommendGunPopup final : public hm::Component {
 public:
  static constexpr std::int32_t kTextBuyTitle = 3005, kTextBuyCaption = 3008;
  static constexpr std::int32_t kTextLeaveTitle = 5698, kTextLeaveCaption = 5699;
  static constexpr std::int32_t kTextUnlockLevel = 10282, kTextWorldOpsInfo = 10315;

  // --- gun panel ---
  // gunView: the turning gun's camera and root, drawn away from the scaled UI tree.
  hm::Ref<hm::SceneObject> gunView, gunInfoObject, gun3dRoot, buyBtn, equipBtn, iconDownloading, iconDownloadFail;
  hm::Ref<hm::UILabel> title, gunName, gunRegion, gunInfos, saleOffRate, fakePrice, realPrice;
  hm::Ref<hm::UISprite> goldIcon, cashIcon;
  hm::Ref<ControlWeaponStats> statDamage, statFirerate, statAccuracy, statStability, statClipsize;
  // --- chest panel ---
  hm::Ref<hm::SceneObject> boxInfoObject, chestEffect;
  hm::Ref<hm::UISprite> chestIcon, chestEffect1, chestEffect2;
  hm::Ref<hm::UILabel> chestName, chestInfo1, chestInfo2;
  // --- state ---
  std::int32_t missionId = 0;
  RegionMissionType missionType = RegionMissionType::Main;
  std::int32_t regionId = 0;
  std::shared_ptr<const ItemConfig> itemConfig;
  std::int32_t pricesaleofguntrial = 0;
  SaleOffGunType saleofftype = SaleOffGunType::GUN_RECOMMEND;
  // The 3D guns made for the popup, kept for the next showing.
  GunShowcase listgun3D;

  void Init();
  // params[0] the variant, then its own (see the controller).
  void Show(const ScreenParams& params);
  void Hide();
  void Buy_OnClick();
  void Cancel_OnClick();
  void Equip_OnClick();

  // The price the buy takes; 0 when the offer is gone.
  std::int32_t CurrentPrice() const;
  // The variant's offer still stands (not bought, not dropped).
  bool OfferStands() const;

  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void ShowGunPanel(const ItemConfig* row);
  void ShowGunRecommend();
  void ShowGunTrialOffer(std::int32_t gunId);
  void ShowGunRecommendWO(const std::string& difficultyName);
  void ShowBoxRecommendWO(std::int32_t percent);
  void ShowOfferPrices(const RecommendGunInfo& offer, const ItemConfig& row);
  void RefreshGun(const ItemConfig& row);
  void ShowStats(const ItemConfig& row);
  // The money check before the question: false (the shortfall dialog opened) when short.
  bool CanPay(std::int32_t price, bool inCash) const;
  bool PaysInCash() const;
  void PurchaseGun();
  void PurchaseChest();
  void DropOffer();
  RecommendGunInfo* Offer() const;
  // The price the queue worked out for the variant's offer.
  GunOfferPrice Price() const;
};

class RecommendGunController final : public GuiController {
 public:
  static constexpr const char* kName = "RecommendGunController";
  RecommendGunController() {
    PrefabName = "Sales/RecommendGunPopup";
    autoDeactiveOnLoadMap = false;
  }
  hm::Ref<RecommendGunPopup> recommandGunPopup;
  // The prices of the profile's offer and of the world-ops offer, set before each is queued.
  GunOfferPrice profileOfferPrice, worldOpsOfferPrice;

  hm::SceneObject* Init() override;
  // GUN_RECOMMEND: mission, kind, region. GUN_TRIAL_SALE_OFF: gun, mission, kind, region.
  // GUN_RECOMMEND_WO: mission, kind, region, the next difficulty's name. BOX_RECOMMEND_WO: percent.
  void Show(const ScreenParams& params) override;
  void Hide(const ScreenParams& params) override;

  // The controller kept under the screen manager (made on first use).
  static RecommendGunController* Of(GuiManager& gui);
  // Shows the popup through the screen manager; false without one.
  static bool Open(const ScreenParams& params);
};

}  // namespace VIrizuzu
