#include "game/battle/hud/HudNeighbours.h"

#include "engine/core/Log.h"
#include "game/battle/hud/MainUIController.h"
#include "game/map/RegionManager.h"
#include "game/profile/mods/ModManager.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/shell/HSystem.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {

namespace {
HudNeighbours* g_installed = nullptr;
}  // namespace

HudNeighbours& HudNeighbours::Current() {
  static HudNeighbours defaults;
  return g_installed ? *g_installed : defaults;
}

void HudNeighbours::Install(HudNeighbours* neighbours) { g_installed = neighbours; }

int32_t HudNeighbours::WorldOpsMaxScore() const {
  HSystem* sys = HSystem::instance();
  return sys ? sys->worldOpsManager().GetCurMaxScore() : 0;
}

float HudNeighbours::WorldOpsBattleTime() const {
  HSystem* sys = HSystem::instance();
  // The mission rows give minutes; the HUD counts seconds down.
  return sys ? static_cast<float>(sys->worldOpsManager().GetCurBattleTime()) * 60.0f : 0.0f;
}

std::vector<int32_t> HudNeighbours::EquippedModTypes() const { return ModManager::Instance().EquippedModTypes(); }

int32_t HudNeighbours::CurActiveRegion() const {
  HSystem* sys = HSystem::instance();
  return sys ? sys->regionManager().curActiveRegion : 1;
}

void HudNeighbours::ShowOptionsScreen() {
  if (!ShowBattleOptionsScreen()) hm::LogError("hud: pause without its options screen");
}

bool HudNeighbours::TutorialBlocksPause() const { return TutorialManager::isTutorialActive; }

bool HudNeighbours::TutorialRunning() const {
  return TutorialManager::IsTutorialPlay(TutorialManager::FIRSTSTORY, TutorialManager::NONE);
}

}  // namespace VIrizuzu
