#include "game/battle/hud/HudNeighbours.h"

#include "engine/core/Log.h"
#include "game/battle/hud/MainUIController.h"

namespace VIrizuzu {

namespace {
HudNeighbours* g_installed = nullptr;
}  // namespace

HudNeighbours& HudNeighbours::Current() {
  static HudNeighbours defaults;
  return g_installed ? *g_installed : defaults;
}

void HudNeighbours::Install(HudNeighbours* neighbours) { g_installed = neighbours; }
bool HudNeighbours::IsDefault() { return g_installed == nullptr; }

void HudNeighbours::ShowOptionsScreen() {
  if (!ShowBattleOptionsScreen()) hm::LogError("hud: pause without its options screen");
}

}  // namespace VIrizuzu
