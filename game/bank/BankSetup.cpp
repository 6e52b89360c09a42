/*
 * Connects the game's service interfaces to the bank screen and the shortfall dialog. Small layer
 * objects override the calls the money screens can answer and are laid over whatever service was
 * there before. InstallBankSeams places four of them through LayerOn, while InstallBankHooks
 * places the offer and wallet layers on a given HSystem by hand and keeps the earlier service in
 * `previous`. A call then runs from the interface through the layer to GuiPayment or
 * DialogNotEnough, or on to the earlier service when the layer has no answer of its own.
 */
#include "game/bank/BankSetup.h"

#include "engine/core/Log.h"
#include "game/map/entry/EntryRegionServicesLayer.h"
#include "game/bank/DialogNotEnough.h"
#include "game/bank/GuiPayment.h"
#include "game/bank/GuiPaymentItem.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/map/MapScreensLayer.h"
#include "game/profile/wallet/OfferServicesLayer.h"
#include "game/framework/ServiceLayer.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/ScreenNeighboursLayer.h"
#include "game/store/PaymentNeighboursLayer.h"

namespace VIrizuzu {

namespace {

// Answers the two dialog calls itself and hands the counters, the sync reminder and the energy bar
// to the earlier service. Nothing is forwarded automatically: a virtual added to WalletServices
// needs its own line here, or the earlier service will not hear of it.
class BankWalletServices final : public WalletServices {
 public:
  // Borrowed, not owned. Null when the HSystem had no wallet service at installation.
  WalletServices* previous = nullptr;

  bool IsShortfallDialogShowing() const override { return DialogNotEnough::isOpen; }
  void ShowShortfallDialog(eTypeMoney kind, std::int32_t amount, std::int32_t from) override {
    DialogNotEnough::Open(kind, amount, from);
  }
  void CountQuestGameMoney(std::int32_t amount) override { P().CountQuestGameMoney(amount); }
  void CountDailyMakeGold(std::int32_t amount) override { P().CountDailyMakeGold(amount); }
  void MonitorMoney(std::int32_t balance) override { P().MonitorMoney(balance); }
  void StartSyncReminder(float delaySeconds) override { P().StartSyncReminder(delaySeconds); }
  void RefreshEnergyBar(std::int32_t apType) override { P().RefreshEnergyBar(apType); }

 private:
  // With no earlier service the calls land on a plain WalletServices, so the forwarding lines need
  // no null check.
  WalletServices& P() const {
    static WalletServices none;
    return previous ? *previous : none;
  }
};

class BankScreenNeighbours final : public ScreenNeighboursLayer {
 public:
  bool NotEnoughDialogOpen() const override { return DialogNotEnough::isOpen; }
};

// The open bank, none when closed.
GuiPayment* OpenBankScreen() { return GuiPayment::Showing(); }

// The refresh calls go through Showing() and do nothing while the bank is closed. BankShowPackTab
// uses instance() instead, because it has to open the bank.
class BankPaymentNeighbours final : public PaymentNeighboursLayer {
 public:
  void BankInitRecommendPack() override {
    if (GuiPayment* bank = OpenBankScreen()) bank->InitRecommendPack();
  }
  void BankInitGoldPack() override {
    if (GuiPayment* bank = OpenBankScreen()) bank->InitGoldPack();
  }
  void BankInitCashPack() override {
    if (GuiPayment* bank = OpenBankScreen()) bank->InitCashPack();
  }
  void BankCheckLimitedPacks() override {
    if (GuiPayment* bank = OpenBankScreen()) bank->CheckLimitedPacks();
  }
  void BankCheckDailyPacks() override {
    if (GuiPayment* bank = OpenBankScreen()) bank->CheckDailyPacks();
  }
  void BankInitRecommendPackWithDelay() override {
    // The delayed start is skipped while the static flag is set, so a repeated call does not start
    // it again.
    if (GuiPayment* bank = OpenBankScreen(); bank && !GuiPayment::reinitRecommendPack) {
      bank->StartInitRecommendPackWithDelay();
    }
  }
  void BankInitCashPackWithDelay() override {
    if (GuiPayment* bank = OpenBankScreen(); bank && !GuiPayment::reinitCashPack) bank->StartInitCashPackWithDelay();
  }
  void BankInitBoostPack() override {
    if (GuiPayment* bank = OpenBankScreen()) bank->InitBoostPack();
  }
  void BankShowPackTab() override {
    if (GuiPayment* bank = GuiPayment::instance()) bank->ShowPayment(BankShopTab::Pack);
  }
  bool BankPreviousSubStateIsLazyEvent() const override {
    const GuiPayment* bank = OpenBankScreen();
    return bank && bank->previousSubStateIsLazyEvent;
  }
  std::int32_t BankCurrentTab() const override {
    const GuiPayment* bank = OpenBankScreen();
    // Minus one means closed; the tab numbers that BankMapScreens accepts start at 0.
    return bank ? bank->GetCurrentTabIndex() : -1;
  }
  bool IsShortfallDialogOpen() const override { return DialogNotEnough::isOpen; }
  void HideShortfallDialog() override {
    // isOpen is tested first because instance() draws a missing dialog, which would then be
    // created only to be cancelled.
    if (DialogNotEnough::isOpen) {
      if (DialogNotEnough* dialog = DialogNotEnough::instance()) dialog->BtnCancel();
    }
  }
};

// The loadout's boost slots, the region map's consumables and the loss offer open the bank on its
// Item or Extra tab; the boost asked for is equipped when the bank closes.
class BankEntryServices final : public EntryRegionServicesLayer {
 public:
  void OpenBank(BankTab tab, std::int32_t itemId, std::function<void(std::int32_t)> closedAfterPurchase) override {
    GuiPayment* bank = GuiPayment::instance();
    if (!bank) return Prev().OpenBank(tab, itemId, std::move(closedAfterPurchase));
    // The callback is kept for the Extra tab only, and it is stored before ShowPayment so that it
    // is in place when the tab opens.
    if (tab == BankTab::Extra) bank->closedWithItem = std::move(closedAfterPurchase);
    bank->ShowPayment(tab == BankTab::Item ? BankShopTab::Item : BankShopTab::Extra, itemId);
  }
};

// The world map's bank buttons: the pack, gold, cash and medal tabs.
class BankMapScreens final : public MapScreensLayer {
 public:
  void OpenBank(std::int32_t tab) override {
    // The range is checked before the cast, since the cast itself accepts numbers that name no
    // tab: 5 opens the bank, 6 goes to the earlier layer.
    if (tab < 0 || tab > 5) return Prev().OpenBank(tab);
    if (GuiPayment* bank = GuiPayment::instance()) bank->ShowPayment(static_cast<BankShopTab>(tab));
    else Prev().OpenBank(tab);
  }
};

// The special cash offer's end empties the bank's sale label.
class BankOfferServices final : public OfferServicesLayer {
 public:
  // Looks the bank up in the world instead of through Showing(), so nothing is created here. The
  // base call runs whether or not a label was found.
  void ClearSpecialCashSaleLabel() override {
    if (GuiPayment* bank = Bank(); bank && bank->lbSaleOffCash) bank->lbSaleOffCash.Get()->SetText("");
    OfferServicesLayer::ClearSpecialCashSaleLabel();
  }

 private:
  static GuiPayment* Bank() {
    hm::World* world = hm::World::Current();
    return world ? world->FindObjectOfType<GuiPayment>(true) : nullptr;
  }
};

// Function-local statics live until the program ends, so the raw pointers and references handed
// out by these accessors do not dangle while the game runs.
BankMapScreens& MapDoors() {
  static BankMapScreens layer;
  return layer;
}
BankOfferServices& Offers() {
  static BankOfferServices layer;
  return layer;
}
BankEntryServices& Entry() {
  static BankEntryServices layer;
  return layer;
}
BankWalletServices& Wallet() {
  static BankWalletServices layer;
  return layer;
}
BankScreenNeighbours& Neighbours() {
  static BankScreenNeighbours layer;
  return layer;
}
BankPaymentNeighbours& Payments() {
  static BankPaymentNeighbours layer;
  return layer;
}

}  // namespace

// DialogNotEnough::Register also registers ShortfallPackCard, which is why the card has no line
// here.
void RegisterBankComponents() {
  DialogNotEnough::Register();
  GuiPayment::Register();
  GuiPaymentItem::Register();
}

void InstallBankSeams() {
  LayerOn<ScreenNeighbours>(Neighbours());
  LayerOn<PaymentNeighbours>(Payments());
  LayerOn<EntryRegionServices>(Entry());
  LayerOn<MapScreens>(MapDoors());
}

// The comparisons make a second call on the same HSystem harmless. Without them `previous` would
// point at the layer itself and the forwarded calls would recurse without end.
void InstallBankHooks(HSystem& sys) {
  if (sys.offerServices != &Offers()) {
    Offers().previous = sys.offerServices;
    sys.offerServices = &Offers();
  }
  if (sys.walletServices == &Wallet()) return;
  Wallet().previous = sys.walletServices;
  sys.walletServices = &Wallet();
}

}  // namespace VIrizuzu
