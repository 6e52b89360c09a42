/*
 * Answers a view of an accessor list that is static, so the span stays valid after the call.
 */
#include "game/framework/registry/ConfigManagerGameplay.h"

#include <vector>

#include "game/framework/registry/ConfigManager.h"

namespace VIrizuzu {

std::span<const RegistryAccessor> ConfigManagerGameplay::Accessors() {
  static const std::vector<RegistryAccessor> accessors = {
      // HM_REGISTRY_ACCESSOR(configX),
  };
  return accessors;
}


}  // namespace VIrizuzu
