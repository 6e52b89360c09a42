/*
 * Returns the accessor list of the gameplay family, which has no entries, so the span has size
 * zero.
 */
#include "game/config/registry/ConfigManagerGameplay.h"

#include <vector>

#include "game/config/registry/ConfigManager.h"

namespace VIrizuzu {

std::span<const RegistryAccessor> ConfigManagerGameplay::Accessors() {
  static const std::vector<RegistryAccessor> accessors = {
      // HM_REGISTRY_ACCESSOR(configX),
  };
  return accessors;
}


}  // namespace VIrizuzu
