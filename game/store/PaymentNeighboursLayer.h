/*
 * Passes purchase-related calls down a linked chain of layers until one overrides the call or the
 * chain ends at a plain PaymentNeighbours. A subsystem derives from the class and overrides just
 * the calls it can answer; the others go through Prev(), which looks up the next layer at the time
 * of the call. The class does not link itself: previous has to be set before the layers below can
 * be reached.
 */
#pragma once
// A layer of purchase-grant answers over the ones installed before it: everything goes down to
// them (or the defaults); a subsystem's layer overrides only what it answers.
#include "game/store/PaymentNeighbours.h"

namespace VIrizuzu {

class PaymentNeighboursLayer : public PaymentNeighbours {
 public:
  // A plain pointer that the layer does not own, so the layer below must live as long as calls can
  // arrive here.
  PaymentNeighbours* previous = nullptr;  // null: the defaults
  // The forwards do not look at this flag; previous alone decides where a call goes.
  bool inChain = false;

  void BankInitRecommendPack() override { Prev().BankInitRecommendPack(); }
  void BankInitGoldPack() override { Prev().BankInitGoldPack(); }
  void BankInitCashPack() override { Prev().BankInitCashPack(); }
  void BankCheckLimitedPacks() override { Prev().BankCheckLimitedPacks(); }
  void BankCheckDailyPacks() override { Prev().BankCheckDailyPacks(); }
  void BankInitRecommendPackWithDelay() override { Prev().BankInitRecommendPackWithDelay(); }
  void BankInitCashPackWithDelay() override { Prev().BankInitCashPackWithDelay(); }
  void BankInitBoostPack() override { Prev().BankInitBoostPack(); }
  void BankShowPackTab() override { Prev().BankShowPackTab(); }
  bool BankPreviousSubStateIsLazyEvent() const override { return Prev().BankPreviousSubStateIsLazyEvent(); }
  std::int32_t BankCurrentTab() const override { return Prev().BankCurrentTab(); }
  // An override that only wants to add something to this notice has to call the base version too,
  // or the layers below never hear of the purchase.
  void OnPackPurchased(std::int32_t packID, std::int32_t packIndex, std::int32_t type, bool isForSpecialOffer) override {
    Prev().OnPackPurchased(packID, packIndex, type, isForSpecialOffer);
  }
  void InitRecommendPackPopup() override { Prev().InitRecommendPackPopup(); }
  void HidePromoPackDialog() override { Prev().HidePromoPackDialog(); }
  void HideSpecialOfferDialogs() override { Prev().HideSpecialOfferDialogs(); }
  void HidePiggyBank() override { Prev().HidePiggyBank(); }
  std::optional<PromoPack> FirstPurchasePack() const override { return Prev().FirstPurchasePack(); }
  bool IsShortfallDialogOpen() const override { return Prev().IsShortfallDialogOpen(); }
  void HideShortfallDialog() override { Prev().HideShortfallDialog(); }
  void HideLoginRewardDialog() override { Prev().HideLoginRewardDialog(); }
  void RefreshLoginRewardSkinPacks() override { Prev().RefreshLoginRewardSkinPacks(); }
  void HideFirstPurchasePackBtn() override { Prev().HideFirstPurchasePackBtn(); }
  void CheckRecommendPackBtn() override { Prev().CheckRecommendPackBtn(); }
  void ActiveTriggerPromo() override { Prev().ActiveTriggerPromo(); }
  bool IsRunningPopupSpecialOffer() const override { return Prev().IsRunningPopupSpecialOffer(); }
  void CancelPopupSpecialOfferRunning() override { Prev().CancelPopupSpecialOfferRunning(); }
  void CheckPocketOfGoldPopup() override { Prev().CheckPocketOfGoldPopup(); }
  bool IsShowLabelSaleoff() const override { return Prev().IsShowLabelSaleoff(); }

 protected:
  // One defaults object serves the bottom of every chain. A layer linked to itself, directly or
  // through others, would forward without end.
  PaymentNeighbours& Prev() const {
    static PaymentNeighbours defaults;
    return previous ? *previous : defaults;
  }
};

}  // namespace VIrizuzu
