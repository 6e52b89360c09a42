#pragma once
// The game's one link to the platform store: the product catalogue, the price look-ups, the road
// from a buy button to the store's purchase button on "IapButton", and the grant of what the store
// reports bought. A transaction is granted once: its id joins a saved list in the same commit as
// its goods, and only then is it acknowledged to the store.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "game/events/EventStatics.h"
#include "game/framework/SingletonMono.h"

namespace hm {
struct PurchaseResult;
struct StoreTransaction;
class StoreService;
}  // namespace hm

namespace VIrizuzu {

// Store products by their place in the product list; RestorePurchase asks for a restore.
enum class PurchaseItems : std::int32_t {
  RestorePurchase = -100,
  StarterPack001USD = 0,
  PayMoneySmall, PayMoneyMedium, PayMoneyDeluxe, PayMoneyXLarge, PayMoneyHuge,
  GameMoneySmall, GameMoneyMedium, GameMoneyDeluxe, GameMoneyXLarge, GameMoneyHuge,
  PayMoneyLarge, GameMoneyLarge, TinyGoldPack, TinyCashPack, DailyGoldPack, DailyCashPack,
  StarterPack, PermanentZombieHunter, PermanentRampageKiller, PermanentSupportingPack,
  ResupplyGrenadePack, ResupplyAIDKit, PiggyBank1, PiggyBank2, PocketOfGold,
  LootBoxSilver, LootBoxGold, LootBoxPlatinum, LootBoxDiamond,
  ModUnlockSlotRare, ModUnlockSlotEpic, ModUnlockSlotLG,
  PvPMedalSmall, PvPMedalMedium, PvPMedalLarge, PvPMedalDeluxe, PvPMedalXLarge, PvPMedalHuge,
};
inline constexpr std::int32_t kCatalogueSize = 39;

// The product of a completed purchase.
struct PurchasedItem {
  std::string Id;
};

// The live event's own store products: the lists and the guns their rewards name, which the
// event loader fills (empty without an event).
using EventStoreProducts = EventStatics;

class PaymentController : public GFramework::SingletonMono<PaymentController> {
 public:
  // ---- catalogue (one per process) ----
  static const std::array<std::string_view, 17> listTemplatePrices;
  static std::vector<std::string>& items();
  static bool IsInitialized();
  static void InitializePurchasing();
  static void AddNewProducts(std::span<const std::string_view> insertRuntimeItems);
  static bool IsVisibleInIAPList(std::string_view iap);
  static void ResetUnibiller() {}
  static void InsertEventProducts();
  // The index whose goods a product id grants (the 39 list ids and their later names), if any.
  static std::optional<std::int32_t> GrantIndexOf(std::string_view productId);
  // Every id the store must know: the list's and the templates'.
  static std::vector<std::string> StoreProductIds();
  // Links the store when it is up (only the controller's wake does, once).
  static void TakeStoreLink();
  // Back to a fresh process: 39 entries and no store link.
  static void ResetCatalogue();

  // ---- prices ----
  static std::string GetLocalizedPrice(std::int32_t iapIdx, const std::string& defaultValue);
  static std::string GetLocalizedPriceBySearchingTemplate(const std::string& defaultValue);
  static std::string GetLocalizedRealPrice(const std::string& itemId, const std::string& defaultValue);
  static std::string GetLocalizedCurrency(const std::string& itemId, const std::string& defaultValue);
  static std::int32_t GetMinorUnit(std::string_view currencyCode);
  static std::int32_t GetLocalPricingWithMinorUnit(const std::string& itemId, std::int32_t defaultValue);
  static std::int32_t GetRealCurrencies(std::string_view packageName);
  static std::int32_t GetRealCurrenciesPromoPack(std::int32_t) { return 0; }
  // The template product standing for a US amount; none for amounts without one.
  static std::optional<std::string_view> TemplateFor(float usd);

  // ---- the road ----
  std::int32_t curItemidx = -1;
  PurchasedItem purchasedItem;
  bool isValidTransaction = true;
  bool reqSaveTheGame = false;
  bool isWaitingPurchasePopup = false;
  float waitingPurchasePopupTimeout = -1;
  float timeoutSDKInit = -1;
  bool waitingRestorePurchase = false;
  float beginRestorePurchase = -1;
  std::string curProductID;
  std::string lastpackPurchase = "N/A";
  std::string lastpackSameDay = "N/A";
  std::string lastpackSameSession = "N/A";
  std::string lastestItemePurchaseId;
  // The special offers the two special-offer dialogs show next (-1: none).
  static inline std::int32_t specialOfferCurrentId = -1;
  static inline std::int32_t specialOfferForm2CurrentId = -1;

  void purchaseItemClick(std::int32_t itemidx);
  // An offer card's buy: the product's grant gives that card's pack of that family instead of the
  // product's own goods (offer tables sell through products of other packs, and two cards may
  // share a product). The card is remembered until its grant, across a restart too.
  void BuySpecialOffer(std::int32_t itemidx, std::int32_t family, std::int32_t packIndex = -1);
  static constexpr std::string_view kPendingOfferKey = "pendingOfferCard";
  // The offer families whose cards BuySpecialOffer grants.
  static bool GrantsOfferCard(std::int32_t family);
  void purchaseItemClicked(std::int32_t itemidx);
  void BuyProductID(const std::string& productId);
  void RestorePurchases();
  void LoadValueForTracking();
  void SaveValueForTracking();
  void SavePointLastestPaymentId(const std::string& id);
  void DeleteSavePointLastestPaymentId();
  void LogFirstPurchase();
  void ShowPopUpSuccessPurchase();
  hm::Routine ScheduleShowPopupSuccess(float waittime);
  hm::Routine RevertNormalTimeScale(float delay);
  hm::Routine ShowTooltipAfterDelay(float delay);

  // ---- completion and grant ----
  // The store's report of a purchase (through "IapButton"): a bought transaction is granted once.
  void Complete(const hm::PurchaseResult& result);
  // Grants the goods of item.Id and finishes the purchase.
  void ApplyPurchaseItem(const PurchasedItem& item);
  // `packIndex`, when it names a row of the family that sells `purchaseID`, is the card bought.
  void ApplyPromoPack(std::int32_t purchaseID, std::int32_t type, std::int32_t packIndex = -1);
  void ApplySpecialOffersPack(std::int32_t purchaseID, std::int32_t type);
  void ProcessForSpecialOfferSmall(std::int32_t purchaseID, std::int32_t type);
  void ProcessForSpecialOfferNormal(std::int32_t purchaseID, std::int32_t type);
  // Why a product cannot be granted now (unknown product, a pack without its row, a box no row
  // sells, no slot to unlock); empty when it can.
  std::string WhyNotGrantable(std::string_view productId) const;

  // The ids of the last granted transactions, oldest first (saved under kGrantedKey).
  static constexpr std::string_view kGrantedKey = "grantedTransactions";
  static constexpr std::size_t kGrantedKept = 256;
  const std::deque<std::string>& grantedTransactions() const { return granted_; }
  // Delivers the store's pending transactions once the profile is loaded (at start, at a restore).
  void DeliverPending();
  // Watchers of the grant (the developer roads): told before a transaction's goods are given, and
  // after its commit, just before the store hears it was granted.
  static inline std::function<void(const hm::StoreTransaction&)> beforeGrant, beforeAcknowledge;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Deliver(const hm::StoreTransaction& t);
  void FinishPurchase(const PurchasedItem& item);
  void GrantByIndex(std::int32_t index);
  // The offer card a buy is waiting for, when `index` is its product.
  bool GrantSpecialOffer(std::int32_t index);
  void SetPendingOffer(std::int32_t product, std::int32_t family, std::int32_t packIndex);
  void LoadPendingOffer();
  void StartPurchase(std::int32_t itemidx);
  void GrantEventProduct(std::string_view askIap);
  void GrantBasicPack(std::int32_t index, bool gold, float score);
  void GrantDailyPack(std::int32_t index, bool gold);
  void GrantLimitedPack(std::int32_t index, bool gold);
  void ShowFailure(const std::string& why);
  void LoadGranted();
  void SaveGranted() const;
  bool Commit();
  void CheckRestoreDeadline();
  bool profileReady() const;

  std::deque<std::string> granted_;
  bool grantedLoaded_ = false;
  bool uncommitted_ = false;
  bool pendingDelivered_ = false;
  struct PendingOffer {
    std::int32_t product = -1;
    std::int32_t family = -1;
    std::int32_t packIndex = -1;
  } pendingOffer_;
};

}  // namespace VIrizuzu
