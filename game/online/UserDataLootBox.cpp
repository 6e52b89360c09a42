// The slot's table row, apart from UserData.cpp so that the record's readers build without the
// table registry.
#include "game/config/GLootBoxConfig.h"
#include "game/config/registry/ConfigManager.h"
#include "game/online/UserData.h"

namespace DataNetworkTransfer {

std::shared_ptr<const VIrizuzu::GLootBox> UserData::LootBoxData::GetConfig() {
  if (!gLootBox) gLootBox = VIrizuzu::ConfigManager::instance().configGLootBox()->GetLootBox(boxId);
  return gLootBox;
}

}  // namespace DataNetworkTransfer
