#pragma once
// The dialog that opens when the player lacks something: gold, cash or PvP medals for a purchase
// (the packs that cover the missing amount), cash for a weapon upgrade (the timed elite cash
// offer), a grenade or aid kit (the boost offer with its video line), or the free-gold panel.
// Drawn once under the screen manager and kept.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/profile/wallet/HSystemWalletTypes.h"

namespace hm {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

struct RecommendPackRecord;
struct RecommendPackItemRecord;
class ConfigRecommendPackItem;
class HSystem;

enum class BankShopTab : std::int32_t;
enum class ePopupNotEnoughResourceOpenFrom : std::int32_t { Default = -1, UpgradeWeapon = 0 };

// What the dialog suggested on one of its cards: the pack's name, amount, store product and
// remaining time. The card itself is an offer card (PromoPackObject) on the same object, drawn
// with the pack's items, crossed price and live countdown; without one the labels show the pack.
class ShortfallPackCard final : public hm::Component {
 public:
  hm::Ref<hm::UILabel> lbName, lbAmount, lbPrice, lbTimer;
  std::string name;
  std::int32_t amount = 0;
  std::int32_t purchaseId = -1;
  std::int64_t lifeTicks = 0;  // left of a timed offer; 0: not timed

  void Fill(const RecommendPackRecord& pack, const std::vector<std::shared_ptr<RecommendPackItemRecord>>& items,
            std::string shownName, std::int32_t shownAmount, std::int64_t life);
  // The card's buy button.
  void Buy();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class DialogNotEnough final : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/Bank/DialogNotEnough";
  static constexpr std::int32_t kTextFirstCard = 5204;
  static constexpr std::int32_t kTextNoNetwork = 5230;
  static constexpr std::int32_t kTextNoVideo = 10278;
  static constexpr std::int32_t kTextVideoReady = 10279;
  static constexpr std::int32_t kTextAidKitOffer = 10280;
  static constexpr std::int32_t kTextGrenadeOffer = 10281;

  static inline bool isOpen = false;
  static inline std::int32_t boostOfferId = -1;

  eTypeMoney currentTypeMoney = eTypeMoney::None;
  hm::Ref<hm::SceneObject> baseDialog, baseDialog_Big;
  hm::Ref<hm::SceneObject> payMoney, gameMoney, pvpMedal, pumpkin, ticket, groupBoostOffers, freeGold;
  hm::Ref<hm::SceneObject> PromoPackTemplate;
  hm::Ref<hm::UILabel> offerItemTitle, adsStatus;
  hm::Ref<hm::SceneObject> btnWatchAds;
  hm::Ref<hm::UISprite> iconItem;
  std::int32_t currentMoney = 0;
  bool IsSpecialCashOpenning = false;
  ePopupNotEnoughResourceOpenFrom openPopupFrom = ePopupNotEnoughResourceOpenFrom::Default;
  bool clickWatchAds = false;

  // The dialog, drawn on first use; none without its template.
  static DialogNotEnough* instance();
  // Opens the dialog of `instance()` with [kind, needed amount, origin]; logged when there is none.
  static void Open(eTypeMoney kind, std::int32_t needed, std::int32_t from);

  void Init();
  // [0] the kind; [1] the amount needed for gold, cash and medals; [2] optionally, for cash, where
  // the dialog was opened from.
  void ShowMe(const std::vector<std::any>& params);
  void HideMe();
  void UpdateType(eTypeMoney type);
  void ShowBoostOffer(bool aidKits);

  void BtnCancel();
  void BtnGameMoneyBuyMore();
  void BtnPayMoneyBuyMore();
  void BtnPayMoneyFreeGold();
  // The gold panel's way to the free-gold panel.
  void BtnPayMoneyGetFreeGold();
  void WatchAds();

  void Awake() override;
  void FixedUpdate() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

  // The cards the open panel shows, left to right.
  std::vector<ShortfallPackCard*> Cards() const;

 private:
  static void OpenBankOn(BankShopTab tab);
  hm::SceneObject* Holder(hm::SceneObject* panel) const;
  void ShowPanel(hm::SceneObject* panel, bool big);
  ShortfallPackCard* AddCard(hm::SceneObject* holder, float x, const RecommendPackRecord& pack,
                             const ConfigRecommendPackItem* items, std::string name, std::int32_t amount,
                             std::int64_t life);
  void ClearHolder(hm::SceneObject* holder, const char* keep = nullptr);
  void SuggestFrom(hm::SceneObject* panel, eTypeMoney kind);
  void SpecialCashOffer(HSystem& sys);
  void EventPacks(hm::SceneObject* panel, eTypeMoney kind);
  hm::SceneObject* shownPanel_ = nullptr;
};

}  // namespace VIrizuzu
