/*
 * Keeps one pointer to the installed loot-box services and answers with a default object while
 * none is set.
 */
#include "game/battle/lootbox/LootBoxServices.h"

#include "engine/core/Log.h"
#include "game/framework/GameTypes.h"
#include "game/profile/mods/ModManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {
LootBoxServices*& Installed() {
  static LootBoxServices* services = nullptr;
  return services;
}
}  // namespace

bool LootBoxServices::ReceiveMod(int32_t modId, int32_t level) { return ModManager::Instance().ReceiveMod(modId, level); }

bool LootBoxServices::IsWorldOpsBattle() const {
  const HSystem* sys = HSystem::instance();
  return sys && sys->missionServices &&
         sys->missionServices->CurRegionMissionType() == static_cast<int32_t>(RegionMissionType::WorldOps);
}

// The pointer is read again on each call, so a reference that a caller keeps does not follow a
// later Install; ask Current() each time.
LootBoxServices& LootBoxServices::Current() {
  static LootBoxServices fallback;
  LootBoxServices* services = Installed();
  return services ? *services : fallback;
}

void LootBoxServices::Install(LootBoxServices* services) { Installed() = services; }

bool LootBoxServices::IsDefault() { return Installed() == nullptr; }

}  // namespace VIrizuzu
