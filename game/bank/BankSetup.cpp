#include "game/bank/BankSetup.h"

#include "engine/core/Log.h"
#include "game/battle/entry/EntryRegionServicesLayer.h"
#include "game/bank/BuyItemInGame.h"
#include "game/bank/DialogNotEnough.h"
#include "game/config/ConfigPacks.h"
#include "game/framework/registry/ConfigManager.h"
#include "game/framework/util/HUtilText.h"
#include "game/framework/ServiceLayer.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/ScreenNeighboursLayer.h"
#include "game/store/PaymentNeighboursLayer.h"

namespace VIrizuzu {

namespace {

class BankWalletServices final : public WalletServices {
 public:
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
  WalletServices& P() const {
    static WalletServices none;
    return previous ? *previous : none;
  }
};

class BankScreenNeighbours final : public ScreenNeighboursLayer {
 public:
  bool NotEnoughDialogOpen() const override { return DialogNotEnough::isOpen; }
};

class BankPaymentNeighbours final : public PaymentNeighboursLayer {
 public:
  bool IsShortfallDialogOpen() const override { return DialogNotEnough::isOpen; }
  void HideShortfallDialog() override {
    if (DialogNotEnough::isOpen) {
      if (DialogNotEnough* dialog = DialogNotEnough::instance()) dialog->BtnCancel();
    }
  }
};

// The bank screen is not built yet: a boost asked for on the Extra tab (the loadout's boost slots,
// the loss offer) goes straight to its in-game purchase from the bank's row; other tabs are logged.
class BankEntryServices final : public EntryRegionServicesLayer {
 public:
  void OpenBank(BankTab tab, std::int32_t itemId, std::function<void(std::int32_t)> closedAfterPurchase) override {
    const auto bank = ConfigManager::instance().configBasicGamePack();
    const auto row = tab == BankTab::Extra && bank ? bank->GetConfigByTypeA(itemId) : nullptr;
    if (!row || !InGamePurchase::IsSoldInGame(itemId)) {
      hm::LogInfo("bank: no bank screen in the build for tab " + std::to_string(BankShopTab(tab)) + ", item " +
                  std::to_string(itemId));
      return;
    }
    InGamePurchase::BuyItemInGame(
        itemId, row->icon, row->_value, static_cast<std::int32_t>(row->Price), static_cast<PriceType>(row->priceType),
        [itemId, closed = std::move(closedAfterPurchase)] {
          if (closed) closed(itemId);
        },
        HUtil::GetString(row->idText));
  }
  // The bank's own tabs: Item 4, Extra 5.
  static std::int32_t BankShopTab(BankTab tab) { return tab == BankTab::Item ? 4 : 5; }
};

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

void RegisterBankComponents() { DialogNotEnough::Register(); }

void InstallBankSeams() {
  LayerOn<ScreenNeighbours>(Neighbours());
  LayerOn<PaymentNeighbours>(Payments());
  LayerOn<EntryRegionServices>(Entry());
}

void InstallBankHooks(HSystem& sys) {
  if (sys.walletServices == &Wallet()) return;
  Wallet().previous = sys.walletServices;
  sys.walletServices = &Wallet();
}

}  // namespace VIrizuzu
