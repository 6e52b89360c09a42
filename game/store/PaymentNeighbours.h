#pragma once
// What the purchase grant asks of screens and managers not built yet: the bank, the offer
// manager and its dialogs, the shortfall dialog, the login-reward dialog, the world map's offer
// buttons and the shop. By default the offer bookkeeping goes straight to the profile, the
// first-purchase pack is the one the first-purchase dialog built, and the screens are left alone.
#include <cstdint>
#include <optional>

#include "game/profile/wallet/HSystemOffersTypes.h"

namespace VIrizuzu {

class PaymentNeighbours {
 public:
  virtual ~PaymentNeighbours() = default;

  // ---- the bank screen ----
  virtual void BankInitRecommendPack() {}
  virtual void BankInitGoldPack() {}
  virtual void BankInitCashPack() {}
  virtual void BankCheckLimitedPacks() {}
  virtual void BankCheckDailyPacks() {}
  // A timed card ran out: the pack or cash tab rebuilt a moment later, unless one is pending.
  virtual void BankInitRecommendPackWithDelay() {}
  virtual void BankInitCashPackWithDelay() {}
  // The boost sale ended: the bank's boost packs drawn again.
  virtual void BankInitBoostPack() {}
  // The bank opened again on its pack tab (after a restore's success box).
  virtual void BankShowPackTab() {}
  virtual bool BankPreviousSubStateIsLazyEvent() const { return false; }
  virtual std::int32_t BankCurrentTab() const { return -1; }

  // ---- the offer manager and its dialogs ----
  // RecommendPackMng.OnPurchased: the pack recorded as bought in its promotion (unless for a
  // special offer), the profile marked changed and saved.
  virtual void OnPackPurchased(std::int32_t packID, std::int32_t packIndex, std::int32_t type, bool isForSpecialOffer);
  virtual void InitRecommendPackPopup() {}
  virtual void HidePromoPackDialog() {}
  virtual void HideSpecialOfferDialogs() {}
  virtual void HidePiggyBank() {}
  // The first-purchase bonus: HSystem::firstPurchasePack, which only the first-purchase dialog builds.
  virtual std::optional<PromoPack> FirstPurchasePack() const;

  // ---- other dialogs ----
  virtual bool IsShortfallDialogOpen() const { return false; }
  virtual void HideShortfallDialog() {}
  virtual void HideLoginRewardDialog() {}
  // A sale-off skin pack ran out: the login-reward dialog's skin-pack view rebuilds.
  virtual void RefreshLoginRewardSkinPacks() {}

  // ---- the world map ----
  virtual void HideFirstPurchasePackBtn() {}
  virtual void CheckRecommendPackBtn() {}
  virtual void ActiveTriggerPromo() {}
  virtual bool IsRunningPopupSpecialOffer() const { return false; }
  virtual void CancelPopupSpecialOfferRunning() {}

  // ---- the shop and the events' screens ----
  virtual void CheckPocketOfGoldPopup() {}

  // StoreSaleoffController.IsShowLabelSaleoff: the store's sale labels are on.
  virtual bool IsShowLabelSaleoff() const { return false; }

  static PaymentNeighbours& Current();
  // Not owned; null puts the default back.
  static void Install(PaymentNeighbours* neighbours);
  static bool IsDefault();
};

}  // namespace VIrizuzu
