#pragma once
// The timed sales: a one-hour gun sale (to the shop, or its trial mission), a one-hour boost sale
// at a fixed gold price (to the bank), the dated sale-off event panel and the store's sale-label
// period. The world map decides when they appear.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/GameTypes.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class SceneObject;
class ScaleTween;
class UIButton;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class EventPackObject;
class GuiManager;

inline constexpr std::int64_t Default_SaleInSeconds = 3600;

class SaleUI final : public hm::Component {
 public:
  hm::Ref<hm::UISprite> iconGun;
  hm::Ref<hm::UILabel> namegun, remainTime, price, percent, priceOld;
  hm::Ref<hm::SceneObject> iconGameMoneyOld, iconPayMoneyOld, btnTry, allControl;

  // A second call for the gun already on sale changes nothing (its end is not extended).
  void ShowSale(std::int32_t id, bool trialbtn);
  void BtnCloseSlick();
  void BtnShopClick();
  void BtnTryClick();
  void Hide();

  void OnEnable() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class BoostSaleUI final : public hm::Component {
 public:
  static constexpr std::int32_t SALE_OFF_PRICE_INFIBULLET = 400, SALE_OFF_PRICE_NORELOAD = 1400,
                                SALE_OFF_PRICE_DOUBLECASH = 700, SALE_OFF_PRICE_NEVERREPAIR = 500;
  hm::Ref<hm::UISprite> iconGun;
  hm::Ref<hm::UILabel> namegun, remainTime, price, percent, priceOld;
  hm::Ref<hm::UIButton> btnShop;

  // 0 for a boost that cannot be put on sale.
  static std::int32_t GetPriceSaleOffBoost(BoostItems boost);
  // value + 10; 0 above NeverRepair.
  static std::int32_t GetIdItemByBoostID(BoostItems boost);
  void ShowSale(BoostItems boost);
  void BtnShopClick();
  void BtnCloseClick();

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class SaleUIController final : public GuiController {
 public:
  static constexpr const char* kName = "SaleUIController";
  SaleUIController() {
    PrefabName = "Sales/SaleUI";
    autoDeactiveOnLoadMap = false;
  }
  hm::Ref<SaleUI> saleUI;
  hm::SceneObject* Init() override;
  // params: the gun id, whether the try button shows.
  void Show(const ScreenParams& params) override;
  void Hide(const ScreenParams& params) override;
  static SaleUIController* Of(GuiManager& gui);
};

class BoostSaleUIController final : public GuiController {
 public:
  static constexpr const char* kName = "BoostSaleUIController";
  BoostSaleUIController() {
    PrefabName = "Sales/BoostSaleUI";
    autoDeactiveOnLoadMap = false;
  }
  hm::Ref<BoostSaleUI> saleUI;
  hm::SceneObject* Init() override;
  // params: the boost.
  void Show(const ScreenParams& params) override;
  void Hide(const ScreenParams& params) override;
  void CorrectPosition();
  static BoostSaleUIController* Of(GuiManager& gui);
};

// The dated sale-off event: one store pack at a sale price, for paying and for other players.
class SaleoffEventController final : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/GuiManager/_UICamera/221HEventDialogs";
  static constexpr std::int32_t kTextTitle = 5250, kTextDesc = 5251, kTextTimeDesc = 5252, kTextSaleInfo = 5253;
  static inline std::string m_sTitleEvent = "August sale-off event!";
  static inline std::string m_sDescEvent = "Quick, quick, buy now!";
  static inline std::string m_sDesctimeEvent = "Package available in {0}";
  static inline std::string m_sSaleOffInfo = "Sale-off {0}%";
  // Device local ticks.
  static std::int64_t m_dStartEventTime;
  static std::int64_t m_dEndEventTime;
  static inline const std::vector<std::string> effectCountries{"ID", "TH", "SG", "MY"};
  static constexpr float m_fPriceForFreeUser = 0.99f, m_fPriceForPaidUser = 9.99f;
  static constexpr std::int32_t m_iAmountForFreeUser = 600, m_iAmountForPaidUser = 3000;
  static constexpr std::int32_t m_iSaleOffFreeUserPercent = 80, m_iSaleOffPaidUserPercent = 50;
  static constexpr std::int32_t itemFreeUser = 0, itemPaidUser = 0;

  hm::Ref<hm::UILabel> eventTitle, eventDesc, eventEndDesc;
  hm::Ref<EventPackObject> packageInfo;
  hm::Ref<hm::SceneObject> btnBack;
  hm::Ref<hm::ScaleTween> twScale, twScaleLabelTimer, twScalebtnBack;
  bool isShowed = false;

  // The panel, made on first use; none without its template.
  static SaleoffEventController* instance();
  static void SetupEventText();
  static bool isValidCountries();
  static bool IsValidEventTime();
  // Once, when made: past the end date the panel stays unprepared and never opens.
  void InitDataEvent();
  bool IsPrepared() const { return prepared_; }
  void Show();
  void Hide();
  void OnBtnBack() { Hide(); }

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  hm::Routine ShowParts();
  hm::Routine CloseParts();
  bool prepared_ = false;
};

// The store's sale labels: a dated period and one country.
class StoreSaleoffController {
 public:
  static std::int64_t m_dStartEventTime;
  static std::int64_t m_dEndEventTime;
  static inline const std::vector<std::string> effectCountries{"IN"};
  // Store packs never show their sale label.
  static bool IsShowLabelSaleoff() { return false; }
  static bool IsValidCountries();
  static bool IsValidEventTime();
};

void RegisterSaleScreens();

}  // namespace VIrizuzu
