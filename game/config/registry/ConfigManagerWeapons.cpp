/*
 * Serves the weapon, skin, mod, gear and drone tables from the registry's cache, each under a
 * fixed key with the data path it is read from. Four of them also have setters, which replace or
 * empty the entry the getter reads. UnloadSkinConfig and ReloadNRUSpecialConfig are built on those
 * setters: one drops the skins so that they are read again, the other puts new-player tables under
 * the usual weapon keys. Callers of the getters therefore see a swap without asking for a
 * different table, but a pointer taken earlier still refers to the old one.
 */
#include "game/config/registry/ConfigManagerWeapons.h"

#include <vector>

#include "game/config/ConfigGear.h"
#include "game/config/ConfigGunParts.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"

namespace VIrizuzu {

// Built once, on the first call, and kept for the life of the program, which is what lets a span
// be returned. It names the shared-pointer getters only; configItemInPlace and the setters stay
// out.
std::span<const RegistryAccessor> ConfigManagerWeapons::Accessors() {
  static const std::vector<RegistryAccessor> accessors = {
      HM_REGISTRY_ACCESSOR(configItem),
      HM_REGISTRY_ACCESSOR(configItemSniper),
      HM_REGISTRY_ACCESSOR(configWeaponAnim),
      HM_REGISTRY_ACCESSOR(configItemUpgradeEffect),
      HM_REGISTRY_ACCESSOR(configUpgradeItem),
      HM_REGISTRY_ACCESSOR(configGunParts),
      HM_REGISTRY_ACCESSOR(configRecommendGun),
      HM_REGISTRY_ACCESSOR(configConvertGunToReward),
      HM_REGISTRY_ACCESSOR(configConvertGunToReward_PvP),
      HM_REGISTRY_ACCESSOR(configItemSkin),
      HM_REGISTRY_ACCESSOR(configHandSkin),
      HM_REGISTRY_ACCESSOR(configMod),
      HM_REGISTRY_ACCESSOR(configModSlot),
      HM_REGISTRY_ACCESSOR(configModTrade),
      HM_REGISTRY_ACCESSOR(configModDrone),
      HM_REGISTRY_ACCESSOR(configDroneData),
      HM_REGISTRY_ACCESSOR(configGear),
      HM_REGISTRY_ACCESSOR(configGearUpgrade),
      HM_REGISTRY_ACCESSOR(configDamageLimitByGear),
      HM_REGISTRY_ACCESSOR(configEquipment),
  };
  return accessors;
}

// The _configItem field goes with the key as a shortcut for frequent look-ups. This getter and
// configItemInPlace must pass the same field, key and path, or they could answer with different
// tables.
std::shared_ptr<ConfigWeapon> ConfigManagerWeapons::configItem() {
  return Cached<ConfigWeapon>(_configItem, "configweapon_5.3", "Config/AllItem/ConfigWeapon_5.3");
}
// Saves the share-count change of configItem(). The pointer is only good while the registry still
// holds this table, so a caller that may run past configItem(table) or ReloadNRUSpecialConfig
// should take a share instead.
const ConfigWeapon* ConfigManagerWeapons::configItemInPlace() {
  return Cached<ConfigWeapon>(_configItem, "configweapon_5.3", "Config/AllItem/ConfigWeapon_5.3").get();
}
// The suffix is part of the key. Moving to another data file means changing the key here and in
// both getters together; otherwise a stored table would land in an entry nobody reads.
void ConfigManagerWeapons::configItem(std::shared_ptr<ConfigWeapon> table) {
  Store("configweapon_5.3", std::move(table));
}

std::shared_ptr<ConfigWeaponSniper> ConfigManagerWeapons::configItemSniper() {
  return Cached<ConfigWeaponSniper>("configweaponsniper", "Config/AllItem/ConfigWeaponSniper");
}

std::shared_ptr<ConfigWeaponAnim> ConfigManagerWeapons::configWeaponAnim() {
  return Cached<ConfigWeaponAnim>("configweaponanimation_5.3", "Config/AllItem/ConfigWeaponAnimation_5.3");
}

std::shared_ptr<ConfigWeaponUpgradeEffect> ConfigManagerWeapons::configItemUpgradeEffect() {
  return Cached<ConfigWeaponUpgradeEffect>("configweaponupgradeeffect",
                                           "Config/AllItem/ConfigWeaponUpgradeEffect");
}

std::shared_ptr<ConfigUpgradeWeapon> ConfigManagerWeapons::configUpgradeItem() {
  return Cached<ConfigUpgradeWeapon>("configupgradeweapon_5.15", "Config/AllItem/ConfigUpgradeWeapon_5.15");
}
// ReloadNRUSpecialConfig uses this to put its upgrade table in place of the usual one, so the key
// has to match configUpgradeItem() exactly, suffix included.
void ConfigManagerWeapons::configUpgradeItem(std::shared_ptr<ConfigUpgradeWeapon> table) {
  Store("configupgradeweapon_5.15", std::move(table));
}

std::shared_ptr<ConfigGunParts> ConfigManagerWeapons::configGunParts() {
  return Cached<ConfigGunParts>("configweaponpart_5.15", "Config/AllItem/ConfigWeaponPart_5.15");
}

std::shared_ptr<ConfigRecommendGun> ConfigManagerWeapons::configRecommendGun() {
  return Cached<ConfigRecommendGun>("recommendgun", "Config/RecommendGun/RecommendGun");
}

std::shared_ptr<ConfigConvertGunToReward> ConfigManagerWeapons::configConvertGunToReward() {
  return Cached<ConfigConvertGunToReward>("configconvertguntoreward",
                                          "Config/WorldOps/ConfigConvertGunToReward");
}

// Same table type as configConvertGunToReward but a different file, so it needs its own key. With
// a shared key, whichever table was loaded first would answer for both modes.
std::shared_ptr<ConfigConvertGunToReward> ConfigManagerWeapons::configConvertGunToReward_PvP() {
  return Cached<ConfigConvertGunToReward>("configconvertguntoreward_pvp",
                                          "Config/PvP/ConfigConvertGunToReward_PvP");
}

// Read from "DataEvents/", unlike the gun tables under "Config/". After the entry is emptied, the
// next call here does the new read.
std::shared_ptr<ConfigWeaponSkin> ConfigManagerWeapons::configItemSkin() {
  return Cached<ConfigWeaponSkin>("configweaponskin", "DataEvents/ConfigWeaponSkin");
}
void ConfigManagerWeapons::configItemSkin(std::shared_ptr<ConfigWeaponSkin> table) {
  Store("configweaponskin", std::move(table));
}

std::shared_ptr<ConfigHandSkin> ConfigManagerWeapons::configHandSkin() {
  return Cached<ConfigHandSkin>("confighandskin", "DataEvents/ConfigHandSkin");
}
void ConfigManagerWeapons::configHandSkin(std::shared_ptr<ConfigHandSkin> table) {
  Store("confighandskin", std::move(table));
}

std::shared_ptr<ConfigMod> ConfigManagerWeapons::configMod() {
  return Cached<ConfigMod>("configmod", "Config/GunMod/ConfigMod");
}

// The key does not follow the file name here: the entry is "configmodslot", the file ConfigSlot.
// Look for the key, not the path, when tracing who replaces or empties a table.
std::shared_ptr<ConfigModSlot> ConfigManagerWeapons::configModSlot() {
  return Cached<ConfigModSlot>("configmodslot", "Config/GunMod/ConfigSlot");
}

std::shared_ptr<ConfigModTrade> ConfigManagerWeapons::configModTrade() {
  return Cached<ConfigModTrade>("configmodtrade", "Config/GunMod/ConfigModTrade");
}

std::shared_ptr<ConfigModDrone> ConfigManagerWeapons::configModDrone() {
  return Cached<ConfigModDrone>("configmoddrone", "Config/GunMod/ConfigModDrone");
}

std::shared_ptr<ConfigDroneData> ConfigManagerWeapons::configDroneData() {
  return Cached<ConfigDroneData>("configdronedata", "Config/GunMod/ConfigDroneData");
}

std::shared_ptr<ConfigGear> ConfigManagerWeapons::configGear() {
  return Cached<ConfigGear>("configgear", "Config/Gear/ConfigGear");
}

std::shared_ptr<ConfigGearUpgrade> ConfigManagerWeapons::configGearUpgrade() {
  return Cached<ConfigGearUpgrade>("configgearupgrade", "Config/Gear/ConfigGearUpgrade");
}

std::shared_ptr<ConfigDamageLimitByGear> ConfigManagerWeapons::configDamageLimitByGear() {
  return Cached<ConfigDamageLimitByGear>("configdamagelimitbygear", "Config/Gear/ConfigDamageLimitByGear");
}

std::shared_ptr<ConfigEquipment> ConfigManagerWeapons::configEquipment() {
  return Cached<ConfigEquipment>("configequipment", "Config/ConfigEquipment");
}

// Storing null only empties the entries; nothing is loaded until a skin getter is next called.
// Callers that already hold a skin table keep it alive through their own share.
void ConfigManagerWeapons::UnloadSkinConfig() {
  configItemSkin(nullptr);
  configHandSkin(nullptr);
}

// Loads both tables on each call, without asking whether they are already in place, and overwrites
// the entries of configItem() and configUpgradeItem(). Code that reads weapons needs no special
// case, since the usual getters now return the new-player data.
void ConfigManagerWeapons::ReloadNRUSpecialConfig() {
  // The flag belongs to the whole manager, reached through Self(), not to this family. It is set
  // before either load starts.
  Self().isReloadedNRUSpecialConfig = true;
  // Calls the loader directly because Cached would answer with the table already held under
  // "configweapon_5.3". The setter then files the "Config/NRUSpecial/" table under that usual key.
  configItem(GFramework::ConfigLoader::LoadDataConfig<ConfigWeapon>({"Config/NRUSpecial/ConfigWeapon"}));
  // Weapons and their upgrades are replaced as a pair; swapping only one would combine new-player
  // guns with the usual upgrade rows, or the reverse.
  configUpgradeItem(
      GFramework::ConfigLoader::LoadDataConfig<ConfigUpgradeWeapon>({"Config/NRUSpecial/ConfigUpgradeWeapon"}));
}

}  // namespace VIrizuzu
