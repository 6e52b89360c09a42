// The shop's answers to the seams that opened it, refreshed it or asked for skin names before it
// was built: the battle entry's shop doors, the inventory's refresh and the shell's.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/battle/entry/EntryRegionServices.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/framework/ServiceLayer.h"
#include "game/framework/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/ShellServicesLayer.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlShop.h"
#include "game/shop/ControlItemUpgrade.h"
#include "game/shop/ControlWeaponStats.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/ShopEffects.h"
#include "game/shop/ShopStartup.h"

namespace VIrizuzu {
namespace {

ControlShop* Shop() {
  ControlShop* shop = TheShop();
  if (!shop) hm::LogWarning("shop: no shop screen to open (no screen manager or template)");
  return shop;
}

std::int32_t EquippedGun() {
  const HSystem* sys = HSystem::Existing();
  const std::int32_t* gun = sys ? sys->userData.equipedItems.find(DataPlayerDefault::Default_SlotEqui1) : nullptr;
  return gun ? *gun : -1;
}

class ShopEntryServices final : public EntryRegionServices {
 public:
  EntryRegionServices* previous = nullptr;
  bool inChain = false;

  void OpenShop(std::int32_t gunId, bool recommendText, bool requireInfo) override {
    if (ControlShop* shop = Shop()) shop->ShowShop(gunId, recommendText, requireInfo);
  }
  void OpenShopFromMap() override {
    if (ControlShop* shop = Shop()) shop->ShowShop();
  }
  void OpenShopGunTab(std::int32_t gunType) override {
    if (ControlShop* shop = Shop()) shop->SetGunTab(gunType, false);
  }
  void OpenShopToEquip(std::int32_t gunId) override {
    ControlShop* shop = Shop();
    if (!shop) return;
    shop->ShowShop(gunId, false, false);
    shop->EquipItem(gunId);
  }
  void OpenPartUpgrade(std::int32_t gunId) override {
    ControlShop* shop = Shop();
    if (!shop) return;
    shop->ShowShop(gunId, false, false);
    if (ControlInfoItemShop* info = shop->ctrInfoItemShop.Get()) info->UpgradeThisItem();
  }
  void OpenUpgradePart(const std::vector<BattleRequirement>& requirements) override {
    ControlShop* shop = Shop();
    if (!shop) return;
    shop->ShowShop(EquippedGun(), false, false);
    shop->ShowUpgradePart(true, &requirements, GunPartType::Total);
  }

  std::int32_t CurActiveRegion() const override { return Prev().CurActiveRegion(); }
  std::int32_t MaxRegion() const override { return Prev().MaxRegion(); }
  std::int32_t RegionId() const override { return Prev().RegionId(); }
  std::int32_t SelectedMissionId() const override { return Prev().SelectedMissionId(); }
  std::int32_t SelectedMissionType() const override { return Prev().SelectedMissionType(); }
  std::vector<BattleRequirement> GetRequirement(std::int32_t missionId, std::int32_t missionType,
                                                std::int32_t gunId) const override {
    return Prev().GetRequirement(missionId, missionType, gunId);
  }
  void ReselectMission() override { Prev().ReselectMission(); }
  void StartMissionOk() override { Prev().StartMissionOk(); }
  void AddEndlessBoostReward(std::int32_t boostKind) override { Prev().AddEndlessBoostReward(boostKind); }
  void OpenBank(BankTab tab, std::int32_t itemId, std::function<void(std::int32_t)> closedAfterPurchase) override {
    Prev().OpenBank(tab, itemId, std::move(closedAfterPurchase));
  }
  bool ShowGloveSkins() override { return Prev().ShowGloveSkins(); }
  void HideGloveSkins() override { Prev().HideGloveSkins(); }
  void RequestSkinPicture(const std::string& sprite, std::function<void()> arrived) override {
    Prev().RequestSkinPicture(sprite, std::move(arrived));
  }

 private:
  EntryRegionServices& Prev() const {
    static EntryRegionServices defaults;
    return previous ? *previous : defaults;
  }
};

class ShopShellServices final : public ShellServicesLayer {
 public:
  // The floating notes name the worn skin.
  std::string SkinName(std::int32_t gunId, std::int32_t skinId) const override {
    return HUtil::GetString(GunSkinManager::GetNameID(gunId, skinId));
  }
  // After an overheat cool-down.
  void RefreshShopLastItem() override {
    if (ControlShop* shop = ExistingShop()) shop->RefreshItemLastClick();
  }
};

// The profile's refresh after a delivery arrives; every other hook goes to the one installed before.
class ShopInventoryServices final : public InventoryServices {
 public:
  InventoryServices* previous = nullptr;

  void RefreshShopItems() override {
    if (ControlShop* shop = ExistingShop()) shop->RefreshAllItem();
    Prev().RefreshShopItems();
  }

  void BuyShotGunMonitor(std::int32_t gunType) override { Prev().BuyShotGunMonitor(gunType); }
  void UpgradeGunMaxMonitor() override { Prev().UpgradeGunMaxMonitor(); }
  void ReportAchievementGunCollector(std::int32_t region) override { Prev().ReportAchievementGunCollector(region); }
  void QuestCounter(std::int32_t kind, std::int32_t object) override { Prev().QuestCounter(kind, object); }
  void DailyQuestCounter(std::int32_t kind) override { Prev().DailyQuestCounter(kind); }
  void ActiveTriggerPromo() override { Prev().ActiveTriggerPromo(); }
  std::int32_t CurActiveRegion() const override { return Prev().CurActiveRegion(); }
  void AddNewlyUnlockedGun(std::int32_t gunId) override { Prev().AddNewlyUnlockedGun(gunId); }
  void ShowMessageBox(HMessageType type, const std::string& title, const std::string& caption,
                      std::function<void()> yes, std::function<void()> no) override {
    Prev().ShowMessageBox(type, title, caption, std::move(yes), std::move(no));
  }
  void HideMessageBox() override { Prev().HideMessageBox(); }
  bool IsNpcTutorialPlaying() const override { return Prev().IsNpcTutorialPlaying(); }

 private:
  InventoryServices& Prev() const {
    static InventoryServices none;
    return previous ? *previous : none;
  }
};

ShopEntryServices& Entry() {
  static ShopEntryServices layer;
  return layer;
}
ShopShellServices& Shell() {
  static ShopShellServices layer;
  return layer;
}
ShopInventoryServices& Inventory() {
  static ShopInventoryServices layer;
  return layer;
}

}  // namespace

void RegisterShopComponents() {
  ControlShop::Register();
  ControlInfoItemShop::Register();
  ControlItemUpgrade::Register();
  RegisterShopEffects();
  hm::ComponentRegistry::Register<ControlWeaponStats>("ControlWeaponStats");
  hm::ComponentRegistry::Register<ControlWeaponStarLevel>("ControlWeaponStarLevel");
  hm::ComponentRegistry::Register<CtrProgressItemShop>("CtrProgressItemShop");
}

void StartShop(HSystem& sys) {
  LayerOn<EntryRegionServices>(Entry());
  LayerOn<ShellServices>(Shell());
  if (sys.inventoryServices != &Inventory()) {
    Inventory().previous = sys.inventoryServices;
    sys.inventoryServices = &Inventory();
  }
  // Drawn now, as the screen manager's first read of the shop does, and kept for the run.
  if (!TheShop()) hm::LogError("shop: the shop screen could not be drawn");
}

void StopShop(HSystem* sys) {
  LayerOff<EntryRegionServices>(Entry());
  LayerOff<ShellServices>(Shell());
  if (sys && sys->inventoryServices == &Inventory()) sys->inventoryServices = Inventory().previous;
}

}  // namespace VIrizuzu
