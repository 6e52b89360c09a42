/*
 * Holds the one object the battle HUD asks about its surroundings; until another is installed, a
 * default one forwards each question to the battle's services, the profile's mods or the options
 * screen.
 */
#include "game/battle/hud/HudNeighbours.h"

#include "engine/core/Log.h"
#include "game/battle/BattleMapServices.h"
#include "game/battle/BattlePvPServices.h"
#include "game/battle/BattleTutorialServices.h"
#include "game/battle/hud/MainUIController.h"
#include "game/profile/mods/ModManager.h"

namespace VIrizuzu {

namespace {
HudNeighbours* g_installed = nullptr;
}  // namespace

// The defaults are built on the first call and live until the program ends, so the reference stays
// valid even after another object is installed.
HudNeighbours& HudNeighbours::Current() {
  static HudNeighbours defaults;
  return g_installed ? *g_installed : defaults;
}

// Only the pointer is kept, so the object must outlive its installation: install null or a
// successor before destroying it.
void HudNeighbours::Install(HudNeighbours* neighbours) { g_installed = neighbours; }

int32_t HudNeighbours::WorldOpsMaxScore() const { return BattlePvPServices::Current().WorldOpsMaxScore(); }

float HudNeighbours::WorldOpsBattleTime() const {
  // The mission rows give minutes; the HUD counts seconds down.
  return static_cast<float>(BattlePvPServices::Current().WorldOpsBattleMinutes()) * 60.0f;
}

std::vector<int32_t> HudNeighbours::EquippedModTypes() const { return ModManager::Instance().EquippedModTypes(); }

int32_t HudNeighbours::CurActiveRegion() const { return BattleMapServices::Current().CurActiveRegion(); }

void HudNeighbours::ShowOptionsScreen() {
  if (!ShowBattleOptionsScreen()) hm::LogError("hud: pause without its options screen");
}

bool HudNeighbours::TutorialBlocksPause() const { return BattleTutorialServices::Current().TutorialActive(); }

bool HudNeighbours::TutorialRunning() const { return BattleTutorialServices::Current().FirstStoryRunning(); }

}  // namespace VIrizuzu
