/*
 * Keeps the player's way through the campaign: the newest open region, the region being viewed,
 * and the battle being started or won. The first call of HSystem::regionManager builds the manager
 * and loads it from the tables and the saved profile. StartMission notes the mission's kind and id
 * in curRegion, and FinishCurMission relies on them after a win to move the progress and open the
 * next region. The saved progress lives in the profile's regionStoreDatas, while curActiveRegion
 * is worked out from it and can differ from the region curRegion shows.
 */
#include "game/map/RegionManager.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "game/ads/GuiWatchVideo.h"
#include "game/map/entry/BattleEquip.h"
#include "game/map/entry/EntryScreens.h"
#include "game/map/entry/StartBattleNotification.h"
#include "game/battle/result/ControlResult.h"
#include "game/config/ConfigRegion.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/RegionMap.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu {
namespace {

constexpr std::int32_t kWorldOpsMainMission = 11;
constexpr std::int32_t kPiggyBankMainMission = 7;
// A started battle closes the region map (and a mode's screen), then every screen.
constexpr float kCloseSeconds = 2.0f;
constexpr float kHideAllSeconds = 3.0f;

// Points at the profile's own list, so edits change the saved data. Adding an entry may move the
// others and invalidate references to them.
std::vector<RegionStoreData>* Entries() {
  HSystem* sys = HSystem::instance();
  return sys ? &sys->userData.regionStoreDatas : nullptr;
}

// The names must stay in the order of the enum's values. A negative value becomes a huge index and
// also ends up as "unknown".
const char* KindName(RegionMissionType type) {
  static const char* const kNames[] = {"main", "special", "farm", "trial", "world ops", "PvP"};
  const auto i = static_cast<std::size_t>(type);
  return i < std::size(kNames) ? kNames[i] : "unknown";
}

}  // namespace

RegionManager::RegionManager() : curRegion(*this) {}

void RegionManager::Init() {
  if (isinit) return;
  const auto table = ConfigManager::instance().configRegion();
  if (table) regionConfigs = table->records();
  // A saved profile plays on in the newest region it opened, or won the way into.
  curActiveRegion = std::clamp(GetCurActiveRegion(), 1, std::max<std::int32_t>(1, RegionCount()));
  // The view starts at region 1 and stays there unless the next call opens a region. That call
  // climbs from curActiveRegion, so the clamp above must come first; its inner max keeps the upper
  // bound at 1 or more, as std::clamp requires.
  curRegion.Init(1);
  OpenFinishedRegions();
  isinit = true;
}

// The highest region number wins, whatever the order of the entries. An empty profile is given its
// entry for region 1 here; without HSystem the answer is plain 1.
std::int32_t RegionManager::GetCurActiveRegion() {
  auto* entries = Entries();
  if (!entries) return 1;
  if (entries->empty()) entries->push_back(RegionStoreData(1));
  std::int32_t highest = 1;
  for (const RegionStoreData& r : *entries) highest = std::max(highest, r.region);
  return highest;
}

// World ops and PvP are never new, so StartMission records them as replays; a trial is always new.
bool RegionManager::is_new_mission(std::int32_t id, RegionMissionType type) {
  switch (type) {
    case RegionMissionType::Main: case RegionMissionType::Special: case RegionMissionType::Farm:
      return id >= curRegion.GetCurPassedMission(type);
    case RegionMissionType::Trial: return true;
    default: return false;
  }
}

// The screens close with delays, so the rest of the setup runs while they are still up. Without
// HSystem the mission is still noted, but no battle is set.
void RegionManager::StartMission(std::int32_t id, RegionMissionType type) {
  RegionMapNeighbours& n = RegionMapNeighbours::Current();
  if (type == RegionMissionType::PvP) {
    RegionMap::needToOpenPvP = true;
    n.ClosePvPWithDelay(kCloseSeconds);
  } else if (type == RegionMissionType::WorldOps) {
    RegionMap::needToOpenWorldOps = true;
    n.CloseWorldOpsWithDelay(kCloseSeconds);
  }
  if (RegionMap* map = RegionMap::Current()) map->RequestCloseWithDelay(kCloseSeconds);
  if (GuiManager* gui = GuiManager::instance()) gui->HideAllWithDelay(kHideAllSeconds);
  curRegion.curMissionType = type;
  curRegion.curMissionId = id;
  // The test reads the progress of the region in view, while last_region below takes the newest
  // open one; the two differ when an older region is replayed.
  is_mission_replayed = !is_new_mission(id, type);
  last_region = curActiveRegion;
  last_battle_type = type;
  last_battle_id = id;
  ControlResult::ResetScore();
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  sys->missiontype = MissionType::RegionMission;
  const bool online = type == RegionMissionType::WorldOps || type == RegionMissionType::PvP;
  // World ops and PvP pass their battle id directly. The other kinds pass a mission number that is
  // looked up in the region's rows, giving 0 when there is no row.
  sys->curRegionBattleId = online ? id : curRegion.GetBattleId(id, type);
  hm::LogInfo("region: " + std::string(KindName(type)) + " mission " + std::to_string(id) + " of region " +
              std::to_string(curRegion.RegionId()) + " starts, battle " + std::to_string(sys->curRegionBattleId));
  if (BattleEntry* entry = BattleEntry::Get()) entry->equip().startBattleNotification.ShowMe();
  else StartBattleNotification(*sys).ShowMe();
  StartBattleNotification::CountStartQuests(*sys);
  if (GuiWatchVideo* offer = GuiWatchVideo::instance()) offer->SetBattle();
  // This flag follows the latest start and is cleared by any other kind, whereas the main mission
  // flag below is only ever set, from mission 5 on.
  sys->userData.isPlayedSpecOps1 = type == RegionMissionType::Special;
  if (type == RegionMissionType::Main && id >= 5) sys->userData.isPlayedMainMission5 = true;
  sys->isHoldPauseButton = false;
}

// A number outside the table is ignored and the bound region stays.
void RegionManager::SetRegion(std::int32_t regionId) {
  if (regionId >= 1 && regionId <= RegionCount()) curRegion.Init(regionId);
}

void RegionManager::NextRegion() {
  if (curRegion.CanNextRegion()) curRegion.Init(curRegion.RegionId() + 1);
}

void RegionManager::PrevertRegion() {
  if (curRegion.RegionId() > 1) curRegion.Init(curRegion.RegionId() - 1);
}

// The kind and region are read first because finishing resets the kind to Main; read afterwards, a
// farm win would look like a main one. The result is true only when a new region opened, so a main
// win in an older region gives false.
bool RegionManager::FinishCurMission() {
  const bool main = curRegion.curMissionType == RegionMissionType::Main;
  const std::int32_t won = curRegion.RegionId();
  curRegion.FinishCurMission();
  return main && won == curActiveRegion && OpenFinishedRegions();
}

bool RegionManager::MainChainWon(std::int32_t region) const {
  const auto missions = ConfigManager::instance().configRegionMission();
  if (!missions) return false;
  const auto rows = missions->GetConfigByRegion(region, static_cast<std::int32_t>(RegionMissionType::Main));
  // Progress points one past the last mission once a chain is won: with 20 rows, 20 means the last
  // is still to play and 21 means won.
  return GetCurProgress(region, RegionMissionType::Main) > static_cast<std::int32_t>(rows.size());
}

// Several regions can open in one call when the saved progress already covers them. A region
// without an entry has progress 0, which never exceeds its row count, so the climb stops there.
bool RegionManager::OpenFinishedRegions() {
  const std::int32_t from = curActiveRegion;
  // The side chain keeps its own finish: `done` and the region's achievement wait for it.
  while (curActiveRegion < RegionCount() && MainChainWon(curActiveRegion)) ++curActiveRegion;
  if (curActiveRegion == from) return false;
  // The new region must be bound before storeData, which makes the entry for whichever region is
  // bound.
  curRegion.Init(curActiveRegion);
  curRegion.storeData();  // the new region's progress entry
  hm::LogInfo("region: region " + std::to_string(from) + "'s main chain is won, region " +
              std::to_string(curActiveRegion) + " opens");
  return true;
}

void RegionManager::UnlockNextRegion() {
  if (curRegion.RegionId() >= RegionCount()) return;
  curRegion.storeData().done = true;
  ++curActiveRegion;
  auto* entries = Entries();
  if (!entries) return;
  // A second entry for the same region must not be added, since lookups stop at the first match.
  // If one is already there, the view does not move either.
  const bool held = std::any_of(entries->begin(), entries->end(),
                                [&](const RegionStoreData& r) { return r.region == curActiveRegion; });
  if (held) return;
  entries->push_back(RegionStoreData(curActiveRegion));
  curRegion.Init(curActiveRegion);
}

void RegionManager::CheatCleanCurRegion() {
  // This reference may point into the profile's list, which UnlockNextRegion can grow, so it must
  // not be used after that call.
  RegionStoreData& store = curRegion.storeData();
  store.curmainmisson = curRegion.GetMaxMission(RegionMissionType::Main) + 1;
  store.curspecialmission = curRegion.GetMaxMission(RegionMissionType::Special) + 1;
  store.done = true;
  UnlockNextRegion();
}

// The new list is built apart and replaces the old one whole, discarding earlier progress. A
// region with 20 main missions gets 21, the value of a won chain. curRegion keeps its binding.
void RegionManager::UnlockAllRegion() {
  auto* entries = Entries();
  if (!entries) return;
  const auto missions = ConfigManager::instance().configRegionMission();
  std::vector<RegionStoreData> all;
  for (const auto& row : regionConfigs) {
    const auto count = [&](RegionMissionType type) {
      return missions ? static_cast<std::int32_t>(missions->GetConfigByRegion(row->Id, static_cast<std::int32_t>(type)).size())
                      : 0;
    };
    all.push_back({row->Id, true, count(RegionMissionType::Main) + 1, count(RegionMissionType::Special) + 1, 1});
  }
  *entries = std::move(all);
  curActiveRegion = RegionCount();
}

// A single warning is enough to fail. A mission with no requirements passes, because all_of is
// true for an empty list.
bool RegionManager::IsRequirementPassWarning(std::int32_t id, RegionMissionType type, std::int32_t gunid) const {
  const auto list = curRegion.GetRequirement(id, type, gunid);
  return std::all_of(list.begin(), list.end(),
                     [](const BattleRequirement& r) { return r.status == BattleRequirementStatus::Pass; });
}

// 0 covers a missing profile, a region without an entry, and the kinds that keep no chain progress
// here.
std::int32_t RegionManager::GetCurProgress(std::int32_t region, RegionMissionType type) {
  const auto* entries = Entries();
  if (!entries) return 0;
  const auto it = std::find_if(entries->begin(), entries->end(), [&](const RegionStoreData& r) { return r.region == region; });
  if (it == entries->end()) return 0;
  switch (type) {
    case RegionMissionType::Main: return it->curmainmisson;
    case RegionMissionType::Special: return it->curspecialmission;
    case RegionMissionType::Farm: return it->curfarmmission;
    default: return 0;
  }
}

bool RegionManager::IsWorldOpsUnlock() {
  // The special-mission story opens them early.
  return GetCurProgress(1, RegionMissionType::Main) >= kWorldOpsMainMission ||
         RegionMapNeighbours::Current().IsEndTutorialSpecOps();
}
bool RegionManager::IsPvPUnlock() { return GetCurProgress(1, RegionMissionType::Special) > 1; }
// Progress has to be past 7, so 8 is the first value that unlocks it; the world ops test above
// includes its own limit, 11.
bool RegionManager::IsPiggyBankUnlock() { return GetCurProgress(1, RegionMissionType::Main) > kPiggyBankMainMission; }
bool RegionManager::IsPocketOfGoldUnlock() { return GetCurProgress(1, RegionMissionType::Main) > kPiggyBankMainMission; }

const char* RegionManager::RegionMissionTypeToString(RegionMissionType type) {
  return ConfigRegionMission::TypeLetter(static_cast<std::int32_t>(type));
}

RegionManager& HSystem::regionManager() {
  if (!regionManager_) {
    // The pointer is stored before Init runs, so a nested call during Init gets this same manager
    // instead of building another.
    regionManager_ = std::make_shared<RegionManager>();
    regionManager_->Init();
  }
  return *regionManager_;
}

}  // namespace VIrizuzu
