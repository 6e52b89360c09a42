#pragma once
// Accessors of the offer, event and meta tables (levels, ranks, daily bonus, energy, ads, packs,
// special offers, loot boxes). Owned by the meta tables; see ConfigRegistryCore.h for how to add one.
#include <span>

#include "game/framework/registry/ConfigRegistryCore.h"

namespace VIrizuzu {

class ConfigManagerMeta : public virtual ConfigRegistryCore {
 public:
  // The read accessors of this family, for GetConfigByName.
  static std::span<const RegistryAccessor> Accessors();

 protected:
  // Start-up steps (ConfigManager::Init): the base and form-2 special offers, the loot box, the live
  // event's packages and the special cash pack.
  void InitMetaTables();
  // Event-offer entries emptied when tables come from the event bundles.
  void InitMetaBundleSteps();
  // The live event's map decoration, loaded or cleared.
  void InitMetaDecorStep();
  // ConfigManager::UnLoad: base special offers, permanent packs and the basic game pack.
  void UnLoadMetaTables();
};

}  // namespace VIrizuzu
