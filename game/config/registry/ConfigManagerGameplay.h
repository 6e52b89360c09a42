#pragma once
// Accessors of the gameplay tables (weapons, gear, zombies, missions, battles, placement, regions,
// world ops, PvP, events of the battle side, tutorial). Owned by the gameplay tables; see
// ConfigRegistryCore.h for how to add one.
#include <span>

#include "game/config/registry/ConfigRegistryCore.h"

namespace VIrizuzu {

class ConfigManagerGameplay : public virtual ConfigRegistryCore {
 public:
  // The read accessors of this family, for GetConfigByName.
  static std::span<const RegistryAccessor> Accessors();

 protected:
  // Start-up step (ConfigManager::Init): the mini-event tables emptied when the master bundle is
  // present, so they are read from it.
};

}  // namespace VIrizuzu
