/*
 * Answers the region map's questions about seasons, tutorials, pop-ups and matching by passing
 * them on to the managers and screens that hold the answers. Callers reach one active object
 * through Current(), so installing another changes what later calls do without the map knowing.
 * Lookups that go through HSystem or GuiManager do nothing, or return false, while that singleton
 * does not exist. Both modes are entered by one shared road, which may stop to ask for an alias
 * and leave the lobby to be opened afterwards.
 */
#include "game/map/RegionMapNeighbours.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Reachability.h"
#include "game/map/MapScreens.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/pvp/GlobalRewardPopup.h"
#include "game/quests/DailyMissionIntro.h"
#include "game/shell/screens/GuiManager.h"
#include "game/pvp/PvPLobby.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/WorldOpsUI.h"
#include "game/pvp/PvPMatching.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/shell/HSystem.h"
#include "game/shop/mods/PopupEquipDrone.h"
#include "game/tutorial/INode.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {
namespace {
// Must stay alive until another Install replaces it, since Current() hands it out unchecked.
RegionMapNeighbours* g_installed = nullptr;
}

RegionMapNeighbours& RegionMapNeighbours::Current() {
  // Built on first use and kept for the rest of the run, so the PvP download marks set on it are
  // still there after an installed object has come and gone.
  static RegionMapNeighbours defaults;
  return g_installed ? *g_installed : defaults;
}

void RegionMapNeighbours::Install(RegionMapNeighbours* neighbours) { g_installed = neighbours; }

ModeStatus RegionMapNeighbours::WorldOpsStatus() const {
  // The cast goes by number alone: a status reordered or added in the manager's enum must get the
  // same number in ModeStatus. PvPStatus rests on the same rule.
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

void RegionMapNeighbours::ShowPopupEquipDrone() {
  if (!PopupEquipDroneController::Open()) hm::LogWarning("region map: the drone picker could not open");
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
  if (PvPUI* lobby = world->FindObjectOfType<PvPUI>(true); lobby && lobby->contentPVPInfo) {
    lobby->contentPVPInfo.Get()->MatchingPlayer();
    return;
  }
  PVPMatchingPlayer* matching = world->FindObjectOfType<PVPMatchingPlayer>(true);
  if (!matching) matching = world->CreateObject("PvPMatching")->AddComponent<PVPMatchingPlayer>();
  // Runs for a view that was found as well as for a fresh one, so a reused view is set up again
  // for each match.
  matching->Init();
}

void RegionMapNeighbours::CloseWorldOpsWithDelay(float delay) {
  HSystem* sys = HSystem::instance();
  if (WorldOpsUI* lobby = sys ? sys->world()->FindObjectOfType<WorldOpsUI>(true) : nullptr) {
    lobby->RequestCloseWithDelay(delay, true);
  }
}

void RegionMapNeighbours::ClosePvPWithDelay(float delay) {
  HSystem* sys = HSystem::instance();
  if (PvPUI* lobby = sys ? sys->world()->FindObjectOfType<PvPUI>(true) : nullptr) lobby->RequestCloseWithDelay(delay, true);
}

bool RegionMapNeighbours::IsUnlockMissionByRegion(std::int32_t mission, std::int32_t region) const {
  // The same test as RegionMap::IsUnlockMissionByRegion; change both together.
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
  // No HSystem counts as offline. DeviceOnline asks the device directly and needs no HSystem, so
  // the two can disagree early on.
  return sys && sys->isNetworkAvailable();
}

}  // namespace VIrizuzu

namespace VIrizuzu {

bool RegionMapNeighbours::DeviceOnline() const {
  return hm::Reachability::Status() != hm::NetworkReachability::NotReachable;
}

}  // namespace VIrizuzu

namespace VIrizuzu {
namespace {

void EnterMode(bool pvp) {
  // Holds only the flag, by value, so the map can keep a copy and run it after this function has
  // returned.
  const auto open = [pvp] {
    if (pvp) MapScreens::Current().OpenPvPLobby();
    else MapScreens::Current().OpenWorldOpsLobby();
  };
  RegionMap* map = RegionMap::Current();
  const HSystem* sys = HSystem::instance();
  // The lobby signs the player in (and shows its own waiting mark); a player without an account
  // names themselves first.
  if (map && sys && sys->userData.IsWOIDNull()) {
    // DoRegisterWO runs the stored door once the alias is saved; closing the popup instead leaves
    // the lobby unopened.
    map->OpenPopupRegisterWO(open);
    return;
  }
  open();
}

}  // namespace

void RegionMapNeighbours::GotoWorldOps() { EnterMode(false); }
void RegionMapNeighbours::GotoPvP() { EnterMode(true); }

}  // namespace VIrizuzu
