/*
 * Supplies the accessor list of the meta family and its start-up and unload hooks, whose bodies
 * are empty.
 */
#include "game/framework/registry/ConfigManagerMeta.h"

#include <vector>

#include "game/framework/registry/ConfigManager.h"

namespace VIrizuzu {

std::span<const RegistryAccessor> ConfigManagerMeta::Accessors() {
  // Static storage keeps the returned span valid after the call.
  static const std::vector<RegistryAccessor> accessors = {
      // HM_REGISTRY_ACCESSOR(configX),
  };
  return accessors;
}

void ConfigManagerMeta::InitMetaTables() {}
void ConfigManagerMeta::InitMetaBundleSteps() {}
void ConfigManagerMeta::InitMetaDecorStep() {}
void ConfigManagerMeta::UnLoadMetaTables() {}

}  // namespace VIrizuzu
