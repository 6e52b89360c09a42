#pragma once
// Accessors of the weapon, combat, part, skin, mod, gear, drone and zombie equipment tables. Owned by
// the weapon tables; see ConfigRegistryCore.h for how to add one.
#include <memory>
#include <span>

#include "game/config/registry/ConfigRegistryCore.h"

namespace VIrizuzu {

class ConfigWeapon;
class ConfigWeaponSniper;
class ConfigWeaponAnim;
class ConfigWeaponUpgradeEffect;
class ConfigRecommendGun;
class ConfigConvertGunToReward;
class ConfigUpgradeWeapon;
class ConfigGunParts;
class ConfigWeaponSkin;
class ConfigHandSkin;
class ConfigMod;
class ConfigModSlot;
class ConfigModTrade;
class ConfigModDrone;
class ConfigDroneData;
class ConfigGear;
class ConfigGearUpgrade;
class ConfigDamageLimitByGear;
class ConfigEquipment;

class ConfigManagerWeapons : public virtual ConfigRegistryCore {
 public:
  static std::span<const RegistryAccessor> Accessors();

  std::shared_ptr<ConfigWeapon> configItem();
  // The same table without taking a share of it, for a look before the registry is next asked.
  const ConfigWeapon* configItemInPlace();
  void configItem(std::shared_ptr<ConfigWeapon> table);
  std::shared_ptr<ConfigWeaponSniper> configItemSniper();
  std::shared_ptr<ConfigWeaponAnim> configWeaponAnim();
  std::shared_ptr<ConfigWeaponUpgradeEffect> configItemUpgradeEffect();
  std::shared_ptr<ConfigUpgradeWeapon> configUpgradeItem();
  void configUpgradeItem(std::shared_ptr<ConfigUpgradeWeapon> table);
  std::shared_ptr<ConfigGunParts> configGunParts();
  std::shared_ptr<ConfigRecommendGun> configRecommendGun();
  std::shared_ptr<ConfigConvertGunToReward> configConvertGunToReward();
  std::shared_ptr<ConfigConvertGunToReward> configConvertGunToReward_PvP();

  // Gun and glove skins; the live event empties them so that they are read from its bundle.
  std::shared_ptr<ConfigWeaponSkin> configItemSkin();
  void configItemSkin(std::shared_ptr<ConfigWeaponSkin> table);
  std::shared_ptr<ConfigHandSkin> configHandSkin();
  void configHandSkin(std::shared_ptr<ConfigHandSkin> table);

  std::shared_ptr<ConfigMod> configMod();
  std::shared_ptr<ConfigModSlot> configModSlot();
  std::shared_ptr<ConfigModTrade> configModTrade();
  std::shared_ptr<ConfigModDrone> configModDrone();
  std::shared_ptr<ConfigDroneData> configDroneData();
  std::shared_ptr<ConfigGear> configGear();
  std::shared_ptr<ConfigGearUpgrade> configGearUpgrade();
  std::shared_ptr<ConfigDamageLimitByGear> configDamageLimitByGear();
  std::shared_ptr<ConfigEquipment> configEquipment();

  // Empties the two skin tables.
  void UnloadSkinConfig();
  // The new-player weapon and combat tables replace the usual ones until their entries change;
  // sets ConfigManager::isReloadedNRUSpecialConfig.
  void ReloadNRUSpecialConfig();

 private:
  Resolved<ConfigWeapon> _configItem;  // every offer and shop look-up by gun name
};

}  // namespace VIrizuzu
