#include "game/map/RegionMapNeighbours.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Reachability.h"
#include "game/map/RegionManager.h"
#include "game/pvp/GlobalRewardPopup.h"
#include "game/quests/DailyMissionIntro.h"
#include "game/shell/screens/GuiManager.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/PvPMatching.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/shell/HSystem.h"
#include "game/tutorial/INode.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {
namespace {
RegionMapNeighbours* g_installed = nullptr;
}

RegionMapNeighbours& RegionMapNeighbours::Current() {
  static RegionMapNeighbours defaults;
  return g_installed ? *g_installed : defaults;
}

void RegionMapNeighbours::Install(RegionMapNeighbours* neighbours) { g_installed = neighbours; }
bool RegionMapNeighbours::IsDefault() { return g_installed == nullptr; }

void RegionMapNeighbours::LogIfDefault() {
  if (IsDefault()) {
    hm::LogInfo("seam at its default: RegionMapNeighbours (region pop-ups and downloads, world ops, PvP "
        "and its matching, the special-operations intro, the drone slot)");
  }
}

ModeStatus RegionMapNeighbours::WorldOpsStatus() const {
  return static_cast<ModeStatus>(WorldOpsManager::status);
}

ModeStatus RegionMapNeighbours::PvPStatus() const { return static_cast<ModeStatus>(PvPManager::status); }

std::int64_t RegionMapNeighbours::WorldOpsRemainingSeconds() const { return WorldOpsManager::RemainingTimeInSeconds(); }

std::int64_t RegionMapNeighbours::PvPRemainingSeconds() const { return PvPManager::RemainingTimeInSeconds(); }

void RegionMapNeighbours::CheckWorldOpsRewards() {
  if (RegionManager::IsWorldOpsUnlock()) GlobalRewardPopup::QueueIfDue(RegionMissionType::WorldOps);
}

void RegionMapNeighbours::CheckPvPRewards() {
  if (RegionManager::IsPvPUnlock()) GlobalRewardPopup::QueueIfDue(RegionMissionType::PvP);
}

bool RegionMapNeighbours::ShowDailyMissionIntro(std::int32_t region) {
  GuiManager* gui = GuiManager::instance();
  DailyMissionIntro* intro = gui ? gui->dailyMissionIntro() : nullptr;
  if (!intro) return false;
  intro->Show(region);
  return true;
}

void RegionMapNeighbours::MatchingPlayer() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  hm::World* world = sys->world();
  PVPMatchingPlayer* matching = world->FindObjectOfType<PVPMatchingPlayer>(true);
  if (!matching) matching = world->CreateObject("PvPMatching")->AddComponent<PVPMatchingPlayer>();
  matching->Init();
}

bool RegionMapNeighbours::IsUnlockMissionByRegion(std::int32_t mission, std::int32_t region) const {
  return RegionManager::GetCurProgress(region, RegionMissionType::Main) >= mission;
}

bool RegionMapNeighbours::IsTutorialPlay(TutorialStory story) const {
  return TutorialManager::IsTutorialPlay(static_cast<std::int32_t>(story), TutorialManager::NONE);
}

bool RegionMapNeighbours::IsEndTutorialSpecOps() const { return TutorialManager::IsEndTutorialSpecOps(); }

void RegionMapNeighbours::CreateINodeComponent(hm::SceneObject& icon, TutorialStory story, const std::string& controlId,
                                               const std::string& message) {
  // The icon template carries no node of its own: the first showing adds it, later ones reuse it.
  const bool create = icon.GetComponent<INodeUIInteractive>() == nullptr;
  TutorialManager::CreateINodeComponent(icon, TutorialManager::UI_INTERACTIVE, static_cast<std::int32_t>(story),
                                        controlId, create, true, false, message);
}

void RegionMapNeighbours::OnShowRegion() { TutorialManager::OnShowRegion.Invoke(); }

bool RegionMapNeighbours::NetworkAvailable() const {
  const HSystem* sys = HSystem::instance();
  return sys && sys->isNetworkAvailable_private;
}

}  // namespace VIrizuzu

namespace VIrizuzu {

bool RegionMapNeighbours::DeviceOnline() const {
  return hm::Reachability::Status() != hm::NetworkReachability::NotReachable;
}

}  // namespace VIrizuzu
