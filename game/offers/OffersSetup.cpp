#include "game/offers/OffersSetup.h"

#include <array>
#include <optional>

#include "engine/core/World.h"

#include "game/map/entry/EntryRegionServicesLayer.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigRewards.h"
#include "game/framework/ServiceLayer.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/DialogFirstPurchase.h"
#include "game/offers/DialogPromoPack.h"
#include "game/offers/DialogSpecialOffer.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/GuiRecommendPackEvent.h"
#include "game/offers/LobbyOfferButtons.h"
#include "game/offers/LobbyPopups.h"
#include "game/offers/PiggyBankUI.h"
#include "game/offers/RecommendPackMng.h"
#include "game/offers/sales/FreeGold.h"
#include "game/offers/sales/LobbySales.h"
#include "game/offers/sales/SaleScreens.h"
#include "game/offers/sales/SaleSetup.h"
#include "game/profile/inventory/InventoryServicesLayer.h"
#include "game/shell/HSystem.h"
#include "game/shop/ControlShop.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ShellLink.h"
#include "game/profile/wallet/OfferServicesLayer.h"
#include "game/store/PaymentNeighboursLayer.h"

namespace VIrizuzu {
namespace {

void TriggerRotation() {
  if (ControlMap2D* map = ControlMap2D::Existing()) map->ActiveTriggerPromo();
}

class OfferPaymentNeighbours final : public PaymentNeighboursLayer {
 public:
  void OnPackPurchased(std::int32_t packID, std::int32_t packIndex, std::int32_t type, bool isForSpecialOffer) override {
    HSystem* sys = HSystem::Existing();
    if (sys) sys->recommendPackManager().OnPurchased(packID, packIndex, type, isForSpecialOffer);
    else Prev().OnPackPurchased(packID, packIndex, type, isForSpecialOffer);
  }
  void ActiveTriggerPromo() override { TriggerRotation(); }
  void HidePromoPackDialog() override {
    if (DialogPromoPack::isOpen) {
      if (DialogPromoPack* dialog = DialogPromoPack::instance()) dialog->HideMe();
    }
  }
  void HideSpecialOfferDialogs() override { VIrizuzu::HideSpecialOfferDialogs(); }
  // The offer list is rebuilt after a purchase (bought packs stay on it).
  void InitRecommendPackPopup() override {
    if (GuiRecommendPackEvent* list = GuiRecommendPackEvent::instance()) list->Init();
  }
  // An opened piggy bank leaves the screen.
  void HidePiggyBank() override {
    if (GuiManager* gui = GuiManager::Existing()) {
      if (PiggyBankUIController* shown = PiggyBankUIController::Of(*gui); gui->IsRegistered(*shown)) {
        return gui->Hide(*shown);
      }
    }
    hm::World* world = hm::World::Current();
    if (PiggyBankUI* view = world ? world->FindObjectOfType<PiggyBankUI>(true) : nullptr) view->Hide();
  }
  // A bought pocket of gold closes its pop-up and brings the gun view back.
  void CheckPocketOfGoldPopup() override {
    if (ControlShop* shop = ExistingShop()) shop->CheckPocketOfGoldPopup();
  }
  void CheckRecommendPackBtn() override {
    if (LobbyOfferButtons* buttons = LobbyOfferButtons::Existing()) buttons->CheckRecommendPackBtn();
  }
  void HideFirstPurchasePackBtn() override {
    if (LobbyOfferButtons* buttons = LobbyOfferButtons::Existing()) buttons->HideFirstPurchasePackBtn();
  }
  // The lobby keeps the special offer's running and cancel flags.
  bool IsRunningPopupSpecialOffer() const override {
    const LobbySales* lobby = LobbySales::Existing();
    return lobby ? lobby->IsRunningPopupSpecialOffer() : Prev().IsRunningPopupSpecialOffer();
  }
  void CancelPopupSpecialOfferRunning() override {
    if (LobbySales* lobby = LobbySales::Existing()) lobby->CancelPopupSpecialOfferRunning();
    else Prev().CancelPopupSpecialOfferRunning();
  }
  bool IsShowLabelSaleoff() const override { return StoreSaleoffController::IsShowLabelSaleoff(); }
};

// The endless mode's wave bonus boosts wait on the world map for their notes.
class OfferEntryServices final : public EntryRegionServicesLayer {
 public:
  void AddEndlessBoostReward(std::int32_t boostKind) override {
    ControlMap2D* map = ControlMap2D::Existing();
    if (map && map->lobbyPopups()) map->lobbyPopups()->EndlessBoostReward.push_back(static_cast<BoostItems>(boostKind));
    else Prev().AddEndlessBoostReward(boostKind);
  }
};

class OfferInventoryServices final : public InventoryServicesLayer {
 public:
  void ActiveTriggerPromo() override { TriggerRotation(); }
};

// The family tables come from the offer manager; every other hook goes to the ones below.
class OfferHooks final : public OfferServicesLayer {
 public:
  OfferTables GetConfigRecommendSet(std::int32_t type) const override {
    return RecommendPackMng::GetConfigRecommendSet(type);
  }
  // The starter offers' tables, which the lobby tests every frame: kept while the registry's set of
  // tables and the player's kind (which picks the paid players' tables) stay as they are.
  const OfferTables* KeptTables(std::int32_t type) const override {
    if (type != RecommendPackMng::STARTER) return nullptr;
    ConfigManager& registry = ConfigManager::instance();
    const bool paid = registry.UsePaidUserTables();
    // The registry's generation starts at 1, so the first call always fetches.
    if (starter_.generation != registry.gameConfigs.generation() || starter_.paid != paid) {
      starter_.tables = RecommendPackMng::GetConfigRecommendSet(type);
      // Read after the fetch, which may have loaded a table and so moved the generation on.
      starter_.generation = registry.gameConfigs.generation();
      starter_.paid = paid;
    }
    return &starter_.tables;
  }
  void QueueRecallRewardPopup(const NotificationRecord& record) override { GuiFreeGoldFB::QueueRecallReward(record); }

 private:
  struct Kept {
    OfferTables tables;
    std::uint64_t generation = 0;
    bool paid = false;
  };
  mutable Kept starter_;
};

OfferPaymentNeighbours& Payments() {
  static OfferPaymentNeighbours layer;
  return layer;
}
OfferEntryServices& Entry() {
  static OfferEntryServices layer;
  return layer;
}
OfferInventoryServices& Inventory() {
  static OfferInventoryServices layer;
  return layer;
}
OfferHooks& Hooks() {
  static OfferHooks hooks;
  return hooks;
}

void LinkProfileTables(DataNetworkTransfer::UserData& u) {
  // Read on every look at the current offer: the offer table alone, not the whole family.
  u.links.starterOfferRowCount = []() -> std::int32_t { return ConfigManager::instance().starterOfferCount(); };
  u.links.resetStarterOfferLifeTimes = [] {
    if (const auto offers = RecommendPackMng::GetConfigRecommendSet(RecommendPackMng::STARTER).promos) {
      offers->ResetLifeTime();
    }
  };
  u.links.piggyBankRow = [](std::int32_t level) -> std::optional<DataNetworkTransfer::UserDataLinks::PiggyBankRow> {
    const auto info = ConfigManager::instance().configPiggyBankInfo();
    const auto row = info ? info->GetPiggyBankInfoByLevel(level) : nullptr;
    if (!row) return std::nullopt;
    return DataNetworkTransfer::UserDataLinks::PiggyBankRow{row->GoldPerStep, row->GoldMax};
  };
}

}  // namespace

void InstallOfferSeams() {
  DialogPromoPack::Register();
  DialogSpecialOffer::Register();
  DialogSpecialOfferForm2::Register();
  LobbyOfferButtons::Register();
  PromoPackObject::Register();
  DialogFirstPurchase::Register();
  PiggyBankUI::Register();
  GuiRecommendPackEvent::Register();
  RegisterSaleComponents();
  LayerOn<PaymentNeighbours>(Payments());
  LayerOn<EntryRegionServices>(Entry());
}

void InstallOfferHooks(HSystem& sys) {
  if (sys.offerServices != &Hooks()) {
    Hooks().previous = sys.offerServices;
    sys.offerServices = &Hooks();
  }
  if (sys.inventoryServices != &Inventory()) {
    // The message box's hooks first, so they sit below these.
    ShellLink::InstallMessageBoxServices();
    Inventory().previous = sys.inventoryServices;
    sys.inventoryServices = &Inventory();
  }
  InstallFreeGoldHooks(sys);
  LinkProfileTables(sys.userData);
  // The popup queue the offer dialogs (and the other popups) wait in lives with the system object.
  if (!PopupController::Instance()) sys.sceneObject()->AddComponent<PopupController>();
}

}  // namespace VIrizuzu
