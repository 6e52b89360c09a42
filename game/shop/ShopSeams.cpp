// The shop's answers to the seams that opened it, refreshed it or asked for skin names before it
// was built: the battle entry's shop doors, the inventory's refresh and the shell's.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Atlas.h"
#include "game/map/entry/EntryRegionServicesLayer.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/framework/ServiceLayer.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/online/BundleUtil.h"
#include "game/config/util/HUtilText.h"
#include "game/profile/inventory/InventoryServicesLayer.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/ShellServicesLayer.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlShop.h"
#include "game/shop/ControlItemUpgrade.h"
#include "game/shop/ControlWeaponStats.h"
#include "game/shop/RequiredGunItem.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/ShopEffects.h"
#include "game/shop/ShopStartup.h"
#include "game/shop/gear/GearUI.h"
#include "game/shop/gear/Player3DUI.h"
#include "game/shop/mods/ModExchange.h"
#include "game/shop/mods/ModInventoryControl.h"
#include "game/shop/mods/ModItem.h"
#include "game/shop/mods/PopupEquipDrone.h"
#include "game/shop/skins/ControlGloveSkin.h"
#include "game/shop/skins/GloveInfo.h"
#include "game/shop/skins/ControlItemSkin.h"

namespace VIrizuzu {
namespace {

// For the doors that have to bring the shop up: TheShop() draws the screen if need be. The refresh
// hooks below use ExistingShop() instead. Null is a possible answer, so each caller tests it.
ControlShop* Shop() {
  ControlShop* shop = TheShop();
  if (!shop) hm::LogWarning("shop: no shop screen to open (no screen manager or template)");
  return shop;
}

// Gives -1 when there is no system object or the first slot holds no gun; OpenUpgradePart hands
// that value on to ShowShop as it is.
std::int32_t EquippedGun() {
  const HSystem* sys = HSystem::Existing();
  const std::int32_t* gun = sys ? sys->userData.equipedItems.find(DataPlayerDefault::Default_SlotEqui1) : nullptr;
  return gun ? *gun : -1;
}

// The doors to a finer page share one order: the shop is shown on the gun first, and only then is
// the page, the equip or the upgrade asked for.
class ShopEntryServices final : public EntryRegionServicesLayer {
 public:
  void OpenShop(std::int32_t gunId, bool recommendText, bool requireInfo) override {
    if (ControlShop* shop = Shop()) shop->ShowShop(gunId, recommendText, requireInfo);
  }
  void OpenShopSkins(std::int32_t gunId, std::int32_t targetPage) override {
    ControlShop* shop = Shop();
    if (!shop) return;
    shop->ShowShop(gunId, false, false);
    // Without an info panel the shop still opens on the gun, just not on its skins.
    if (ControlInfoItemShop* info = shop->ctrInfoItemShop.Get()) info->OpenSkins(targetPage);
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
  bool ShowGloveSkins() override { return GloveSkinController::ShowChooser(); }
  void HideGloveSkins() override { GloveSkinController::HideChooser(); }
  void OpenPartUpgrade(std::int32_t gunId) override {
    ControlShop* shop = Shop();
    if (!shop) return;
    shop->ShowShop(gunId, false, false);
    // UpgradeThisItem takes no gun id and works on the item the panel holds, so ShowShop must have
    // put the gun there first.
    if (ControlInfoItemShop* info = shop->ctrInfoItemShop.Get()) info->UpgradeThisItem();
  }
  void OpenUpgradePart(const std::vector<BattleRequirement>& requirements) override {
    ControlShop* shop = Shop();
    if (!shop) return;
    shop->ShowShop(EquippedGun(), false, false);
    // The requirements go on by address, so the panel is given the caller's own list and not a
    // copy made here.
    shop->ShowUpgradePart(true, &requirements, GunPartType::Total);
  }
};

class ShopShellServices final : public ShellServicesLayer {
 public:
  // The floating notes name the worn skin.
  std::string SkinName(std::int32_t gunId, std::int32_t skinId) const override {
    // The gun and skin give a text id first, and that id gives the text to show.
    return HUtil::GetString(GunSkinManager::GetNameID(gunId, skinId));
  }
  // After an overheat cool-down.
  void RefreshShopLastItem() override {
    // A shop that has not been drawn has nothing to refresh, so the call is dropped without
    // drawing one or logging a warning.
    if (ControlShop* shop = ExistingShop()) shop->RefreshItemLastClick();
  }
};

// The profile's refresh after a delivery arrives; every other hook goes to the one installed before.
class ShopInventoryServices final : public InventoryServicesLayer {
 public:
  void RefreshShopItems() override {
    if (ControlShop* shop = ExistingShop()) shop->RefreshAllItem();
    // Passed on whether or not a shop exists, so the layer below keeps its own refresh. StartShop
    // sets that layer before it installs this one.
    Prev().RefreshShopItems();
  }
};

// The glove atlas the shop's start lent the icon look-ups, taken back at its stop.
std::shared_ptr<const hm::UIAtlas>& GloveAtlas() {
  // Holding a share keeps the atlas alive, so StopShop's comparison cannot match a different atlas
  // that was later given the same address.
  static std::shared_ptr<const hm::UIAtlas> atlas;
  return atlas;
}

// One object for the whole run, made on first use, so that StartShop and StopShop put on and take
// off the same layer. The two functions below work alike.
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

// Has to run before StartShop, which draws the shop screen and needs its component types to be
// known by name.
void RegisterShopComponents() {
  ControlShop::Register();
  ControlInfoItemShop::Register();
  ControlItemUpgrade::Register();
  RequiredGunItem::Register();
  RegisterShopEffects();
  hm::ComponentRegistry::Register<ControlWeaponStats>("ControlWeaponStats");
  hm::ComponentRegistry::Register<ControlWeaponStarLevel>("ControlWeaponStarLevel");
  hm::ComponentRegistry::Register<CtrProgressItemShop>("CtrProgressItemShop");
  RegisterGearScreen();
  ModItem::Register();
  RegisterModExchange();
  RegisterModInventory();
  RegisterPopupEquipDrone();
  RegisterSkinScreens();
  RegisterGloveScreens();
  RegisterGloveInfo();
}

// The layers, the glove atlas and the PvP bundle come first and the shop is drawn last, so they
// are in place by then. A failed draw is logged and the start goes on.
void StartShop(HSystem& sys) {
  LayerOn<EntryRegionServices>(Entry());
  LayerOn<ShellServices>(Shell());
  // Without this test a second start would store the layer as its own predecessor, and
  // RefreshShopItems would call itself without end.
  if (sys.inventoryServices != &Inventory()) {
    Inventory().previous = sys.inventoryServices;
    sys.inventoryServices = &Inventory();
  }
  // The loadout's glove icon and the glove chooser look gloves up here first.
  auto& icons = HUtil::IconAtlases::instance();
  // An atlas that is already there stays. GloveAtlas() is then not filled here, which tells
  // StopShop that there is nothing to take back.
  if (!icons.uiAtlasGloveDefault) {
    BundleUtil::LoadGloveDefault();
    GloveAtlas() = icons.uiAtlasGloveDefault;
  }
  // The gear screen's figure, atlas and materials.
  LoadBuiltInPvPBundle();
  // Drawn now, as the screen manager's first read of the shop does, and kept for the run.
  if (!TheShop()) hm::LogError("shop: the shop screen could not be drawn");
}

// Undoes StartShop and may be called with no system object, in which case only the inventory hook
// is skipped.
void StopShop(HSystem* sys) {
  auto& icons = HUtil::IconAtlases::instance();
  // The slot is emptied only while it still holds the atlas lent at the start; one put there since
  // then stays.
  if (GloveAtlas() && icons.uiAtlasGloveDefault == GloveAtlas()) icons.uiAtlasGloveDefault = nullptr;
  GloveAtlas() = nullptr;
  LayerOff<EntryRegionServices>(Entry());
  LayerOff<ShellServices>(Shell());
  // Unhooked only while this layer is on top. If another layer was set over it, restoring the
  // predecessor here would cut that one off too.
  if (sys && sys->inventoryServices == &Inventory()) sys->inventoryServices = Inventory().previous;
}

}  // namespace VIrizuzu
