/*
 * Gives the two armour tables their cache keys and resource paths, and lists their accessors for
 * lookup by name.
 */
#include "game/config/registry/ConfigManagerArmor.h"

#include <vector>

#include "game/config/ConfigArmor.h"
#include "game/config/registry/ConfigManager.h"

namespace VIrizuzu {

std::span<const RegistryAccessor> ConfigManagerArmor::Accessors() {
  static const std::vector<RegistryAccessor> accessors = {
      HM_REGISTRY_ACCESSOR(configPlayerArmor),
      HM_REGISTRY_ACCESSOR(configUpgradeArmor),
  };
  return accessors;
}

// The key is the file name in lower case, the form to which UnLoadConfigsInList reduces a name
// before emptying its entry.
std::shared_ptr<ConfigPlayerArmor> ConfigManagerArmor::configPlayerArmor() {
  return Cached<ConfigPlayerArmor>("configplayerarmor", "Config/AllItem/ConfigPlayerArmor");
}

std::shared_ptr<ConfigUpgradeArmor> ConfigManagerArmor::configUpgradeArmor() {
  return Cached<ConfigUpgradeArmor>("configupgradearmor", "Config/AllItem/ConfigUpgradeArmor");
}

}  // namespace VIrizuzu
