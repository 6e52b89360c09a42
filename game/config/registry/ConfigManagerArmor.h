#pragma once
// Accessors of the body armour tables. Owned by the armour tables; see ConfigRegistryCore.h for how
// to add one.
#include <memory>
#include <span>

#include "game/config/registry/ConfigRegistryCore.h"

namespace VIrizuzu {

class ConfigPlayerArmor;
class ConfigUpgradeArmor;

class ConfigManagerArmor : public virtual ConfigRegistryCore {
 public:
  // The read accessors of this family, for GetConfigByName.
  static std::span<const RegistryAccessor> Accessors();

  std::shared_ptr<ConfigPlayerArmor> configPlayerArmor();
  std::shared_ptr<ConfigUpgradeArmor> configUpgradeArmor();
};

}  // namespace VIrizuzu
