/*
 * Picks which player services the battle talks to: the set installed on the HSystem, or one shared
 * default instance when there is no system or nothing is installed.
 */
#include "game/battle/player/PlayerServices.h"

#include "engine/core/Log.h"
#include "game/battle/BattleTutorialServices.h"
#include "game/battle/shot/FireDone.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

// The choice is made afresh on each call, so a set installed later reaches callers that do not
// keep the returned reference.
PlayerServices& PlayerServices::Current() {
  static PlayerServices defaults;
  HSystem* sys = HSystem::instance();
  return sys && sys->playerServices ? *sys->playerServices : defaults;
}

bool PlayerServices::TutorialKeepsPlayerAlive() const { return BattleTutorialServices::Current().KeepsPlayerAlive(); }

void PlayerServices::ReportIfAtDefault() {
  HSystem* sys = HSystem::instance();
  if (!sys || !sys->playerServices) {
    hm::LogInfo("seam at its default: PlayerServices (no HUD, fire logic, mods, battle drone, quests or tutorial answer)");
  }
  if (ShotEffects().isDefault()) {
    hm::LogInfo("seam at its default: ShotEffects (no trails, missiles, projectiles, bolts or part-hit effects)");
  }
}

}  // namespace VIrizuzu
