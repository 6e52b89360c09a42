// Which battle comes next and what it is, and the missions placed on the world map.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigChallenge.h"
#include "game/config/ConfigRegion.h"
#include "game/config/registry/ConfigManager.h"
#include "game/profile/ProfileEventServices.h"
#include "game/profile/ProfileMapServices.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

constexpr std::uint8_t kIconFinished = 255;
constexpr std::size_t kBattleCacheLimit = 10;

// Reaching these battles asks for a rating / a cloud sync.
bool AsksForRating(std::int32_t battle) { return battle == 7 || battle == 12 || battle == 18; }
bool AsksForCloudSync(std::int32_t battle) { return battle == 4 || battle == 30 || battle == 60; }

MissionServices& DefaultMissionServices() {
  // Built on first use and shared by every profile without installed hooks. The class has no
  // fields, so sharing it carries nothing over from one user to another.
  static MissionServices defaults;
  return defaults;
}

}  // namespace

int32_t MissionServices::CurRegionMissionType() const {
  HSystem* sys = HSystem::instance();
  // The default hooks ask the map services on behalf of the live HSystem; without one the answer
  // is 0.
  return sys ? static_cast<int32_t>(ProfileMapServices::Current().CurRegionMissionType(*sys)) : 0;
}

std::shared_ptr<ConfigBattle> MissionServices::FrankensteinBattleTable() const {
  HSystem* sys = HSystem::instance();
  // Null both without an HSystem and when the event services have no table. GetCurMissionSelect
  // turns that null into an error and an empty mission.
  return sys ? ProfileEventServices::Current().FrankensteinBattleTable(*sys) : nullptr;
}

std::shared_ptr<ConfigZombie> MissionServices::FrankensteinZombieTable() const {
  HSystem* sys = HSystem::instance();
  return sys ? ProfileEventServices::Current().FrankensteinZombieTable(*sys) : nullptr;
}

int64_t MissionServices::SecondsSinceStartup() const {
  // The cast drops the fraction, so 12.9 seconds count as 12.
  return static_cast<int64_t>(hm::Time::realtimeSinceStartup());
}

// Asked on each use and not cached, so hooks installed later take over from the next call on.
MissionServices& HSystem::MissionHooks() const {
  return missionServices ? *missionServices : DefaultMissionServices();
}

MisssionInfo HSystem::NewMisssionInfo(std::int32_t battleId, std::uint8_t iconID, std::uint8_t idPosition) {
  MisssionInfo info{battleId, iconID, idPosition};
  // A battle with a row takes its map position from the configuration; the position passed in
  // survives only when there is no row.
  if (const std::shared_ptr<BattleConfig> row = GetConfigByID(battleId)) info.idPosition = row->idPosition;
  return info;
}

MisssionInfo HSystem::NewMisssionInfo(std::int32_t battleId) {
  const std::shared_ptr<BattleConfig> row = GetMainMissionBattleConfigById(battleId);
  return MisssionInfo{battleId, 0, row ? row->idPosition : std::uint8_t{0}};
}

// Together with SpecialBattleId this describes a special kind: this gives the table, the other the
// id to look up in it. A new kind needs a case in both, or its id comes back as 0. Null means the
// kind has no table of its own or, for the live event, that none is running.
std::shared_ptr<BattleTable> HSystem::SpecialBattleTable(MissionType type) const {
  ConfigManager& registry = ConfigManager::instance();
  switch (type) {
    case MissionType::Trial:
      return registry.configGunTrainBattle();
    case MissionType::Challenge:
      return registry.configBattleChallengeMode();
    case MissionType::Sniper:
      return registry.configBattleSniper();
    case MissionType::Frankenstein:
      return MissionHooks().FrankensteinBattleTable();
    case MissionType::CrossbowEventTrialTarget:
      return registry.configBattleCrossbowTrialTarget();
    case MissionType::CrossbowEventTrialZombie:
      return registry.configBattleCrossbowTrialZombie();
    case MissionType::CrossbowEventTrialBullseye:
      return registry.configBattleCrossbowTrialBullseye();
    case MissionType::RegionMission:
      return registry.configBattleRegion(MissionHooks().CurRegionMissionType());
    default:
      return nullptr;
  }
}

std::int32_t HSystem::SpecialBattleId(MissionType type) const {
  switch (type) {
    case MissionType::Trial:
      return userData.MissionTrialId;
    case MissionType::Challenge: {
      const std::shared_ptr<ConfigChallengeModeRecord> challenge = GetCurChallenge();
      // The challenge row only names its battle, so the battle id comes from there and not from
      // curChallengeSelect itself.
      return challenge ? challenge->battleid : 0;
    }
    case MissionType::Sniper:
      return userData.CurMissionSniper;
    case MissionType::Frankenstein:
      return userData.frankensteinBattelId;
    case MissionType::CrossbowEventTrialTarget:
      return curBattleCrossbowTrial1;
    case MissionType::CrossbowEventTrialZombie:
      return curBattleCrossbowTrial2;
    case MissionType::CrossbowEventTrialBullseye:
      return curBattleCrossbowTrial4;
    case MissionType::RegionMission:
      return curRegionBattleId;
    default:
      return 0;
  }
}

// Two steps: the selected challenge row gives a battle id, which is then looked up in the
// challenge mode's own battle table.
std::shared_ptr<BattleConfig> HSystem::CurChallengeBattle() const {
  const std::shared_ptr<ConfigChallengeModeRecord> challenge = GetCurChallenge();
  if (!challenge) return nullptr;
  return ConfigManager::instance().configBattleChallengeMode()->GetConfigByID(challenge->battleid);
}

// Kinds with a table of their own are settled first and give either their battle or an empty
// mission with an error, with no fallback to the campaign. The other kinds try the quick-start
// battle, then the mission stored at the selected map position, then battle 1.
MisssionInfo HSystem::GetCurMissionSelect() {
  if (const std::shared_ptr<BattleTable> table = SpecialBattleTable(missiontype)) {
    // Checked separately because SpecialBattleId would answer 0 for a missing challenge, and the
    // log would then blame battle 0 instead of the challenge row.
    if (missiontype == MissionType::Challenge && !GetCurChallenge()) {
      hm::LogError("No challenge-mode row " + std::to_string(curChallengeSelect) + " for the challenge battle");
      return MisssionInfo{};
    }
    const std::int32_t id = SpecialBattleId(missiontype);
    if (const std::shared_ptr<BattleConfig> row = table->GetConfigByID(id)) {
      return NewMisssionInfo(row->battleInfoID, 0, row->idPosition);
    }
    hm::LogError("No battle " + std::to_string(id) + " for mission type " +
                 std::to_string(static_cast<int>(missiontype)) + " in " + table->GetName());
    return MisssionInfo{};
  }
  // A null table normally means a campaign battle, but for this kind it means no event runs;
  // without this check the code below would start a campaign battle in its place.
  if (missiontype == MissionType::Frankenstein) {
    hm::LogError("No Frankenstein battle table: no live event runs");
    return MisssionInfo{};
  }
  const std::int32_t fastPlay = MissionHooks().FastPlayMissionID();
  // The quick-start id counts only when a battle row is found for it, so a mistyped number falls
  // through to the stored mission.
  if (fastPlay != 0 && GetConfigByID(fastPlay)) return NewMisssionInfo(fastPlay);
  if (const MisssionInfo* stored = userData.dicMission.find(curMissionSelect)) return *stored;
  return NewMisssionInfo(1);
}

std::shared_ptr<BattleConfig> HSystem::GetConfigByID(std::int32_t p, MissionType missionType) {
  // None stands for the kind being played.
  if (missionType == MissionType::None) missionType = missiontype;
  ConfigManager& registry = ConfigManager::instance();
  // These kinds are answered from the selection or from a fixed battle, and p is ignored.
  // Challenge uses the selected challenge, Endless uses battle 1, Trial the stored trial id.
  switch (missionType) {
    case MissionType::Challenge:
      return CurChallengeBattle();
    case MissionType::Endless:
      return GetMainMissionBattleConfigById(1);
    case MissionType::Trial:
      return registry.configGunTrainBattle()->GetConfigByID(userData.MissionTrialId);
    default:
      break;
  }
  // Any other kind asked for: the current kind decides (so Normal during a sniper battle gives the
  // sniper battle).
  switch (missiontype) {
    case MissionType::AR:
      return GetMainMissionBattleConfigById(1);
    case MissionType::Sniper:
    case MissionType::Frankenstein:
    case MissionType::CrossbowEventTrialTarget:
    case MissionType::CrossbowEventTrialZombie:
    case MissionType::CrossbowEventTrialBullseye:
    case MissionType::RegionMission: {
      const std::shared_ptr<BattleTable> table = SpecialBattleTable(missiontype);
      return table ? table->GetConfigByID(SpecialBattleId(missiontype)) : nullptr;
    }
    default:
      break;
  }
  // Checked before the look-up, so the cache can reach 11 entries, and the next call then empties
  // it even if p is among them. The rows are shared pointers, so those already handed out stay
  // valid.
  if (dicBattleConfig.size() > kBattleCacheLimit) dicBattleConfig.clear();
  auto it = dicBattleConfig.find(p);
  // A battle without a row is cached as null too, so the table is not asked again until the cache
  // is emptied.
  if (it == dicBattleConfig.end()) it = dicBattleConfig.emplace(p, GetMainMissionBattleConfigById(p)).first;
  return it->second;
}

std::shared_ptr<BattleConfig> HSystem::GetMainMissionBattleConfigById(std::int32_t battleid) const {
  return ConfigManager::instance().configBattle()->GetConfigByID(battleid);
}

void HSystem::AddMissionToData(std::int32_t battleInfoID, std::uint8_t iconID, std::uint8_t idPosition) {
  // Id 0 stands for no battle and adds nothing.
  if (battleInfoID == 0) return;
  const MisssionInfo entry = NewMisssionInfo(battleInfoID, iconID, idPosition);
  // The map is keyed by position, so a mission already standing there is replaced.
  userData.dicMission.insert_or_assign(entry.idPosition, entry);
  if (std::find(listCurPosMission.begin(), listCurPosMission.end(), idPosition) == listCurPosMission.end()) {
    listCurPosMission.push_back(idPosition);
  }
}

// Removing a finished mission also carries its side effects: the rating and cloud requests and the
// boss level. RemoveAfterEndMission only changes the icon and triggers none of them.
void HSystem::RemoveMission(std::int32_t keyRemove) {
  const MisssionInfo* found = userData.dicMission.find(keyRemove);
  if (!found) return;
  const MisssionInfo entry = *found;
  // Other battles leave the flag as it was. Battle 7 sets it to true for a player who has not
  // rated yet and to false for one who has.
  if (AsksForRating(entry.battleInfoID)) isShowRate = !userData.isRate5OK;
  if (AsksForCloudSync(entry.battleInfoID)) isAskToSyncCloud = !userData.isSynchonized;
  if (IsBossMission(entry)) ++userData.curLevelBossMission;
  const auto pos = std::find(listCurPosMission.begin(), listCurPosMission.end(), entry.idPosition);
  if (pos != listCurPosMission.end()) listCurPosMission.erase(pos);
  userData.dicMission.erase(keyRemove);
}

void HSystem::RemoveAfterEndMission(std::int32_t keyRemove) {
  if (MisssionInfo* entry = userData.dicMission.find(keyRemove)) entry->iconID = kIconFinished;
}

void HSystem::ReloadConfigMissions() {
  // Emptied first, because the cached rows come from the configuration as it was before the
  // reload.
  dicBattleConfig.clear();
  std::vector<MisssionInfo> noted;
  noted.reserve(userData.dicMission.size());
  for (const auto& [position, entry] : userData.dicMission) {
    dicBattleConfig[entry.battleInfoID] = GetMainMissionBattleConfigById(entry.battleInfoID);
    // The entries are copied out because a position may have changed in the configuration, and the
    // position is the map's key; the map is therefore rebuilt from the copies.
    noted.push_back(entry);
  }
  userData.dicMission = {};
  for (const MisssionInfo& old : noted) {
    const MisssionInfo moved = NewMisssionInfo(old.battleInfoID, old.iconID, old.idPosition);
    if (userData.dicMission.contains(moved.idPosition)) {
      hm::LogWarning("Battles " + std::to_string(userData.dicMission.find(moved.idPosition)->battleInfoID) +
                     " and " + std::to_string(moved.battleInfoID) + " share map position " +
                     std::to_string(moved.idPosition) + "; the later one stays");
    }
    userData.dicMission.insert_or_assign(moved.idPosition, moved);
  }
}

std::int32_t HSystem::GetIDBattleTutorial() {
  const std::shared_ptr<ConfigIconOnMapUI> icons = ConfigManager::instance().configIconOnMapUI();
  // The kinds are the outer loop, so an "E" mission anywhere on the map is preferred to an "M" one
  // that comes earlier. The result is the mission's key, not its battle id; with no match the
  // first mission is taken, and an empty map gives 0.
  for (const char* kind : {"E", "M", "H"}) {
    for (const auto& [key, entry] : userData.dicMission) {
      const ConfigIconOnMapUI::RecordPtr icon = icons->GetConfigByID(entry.iconID);
      if (!icon || icon->type != kind) continue;
      const std::shared_ptr<BattleConfig> battle = GetConfigByID(entry.battleInfoID);
      if (battle && battle->bossID == 0) return key;
    }
  }
  return userData.dicMission.empty() ? 0 : userData.dicMission.begin()->first;
}

std::int32_t HSystem::GetCrtHighestMainMissionID() const {
  std::int32_t highest = 0;
  bool any = false;
  for (const auto& [key, entry] : userData.dicMission) {
    // The first entry is taken whatever its value; the starting 0 is the answer only for an empty
    // map.
    if (!any || entry.battleInfoID > highest) highest = entry.battleInfoID;
    any = true;
  }
  return highest;
}

bool HSystem::IsBossMission(const MisssionInfo& info) const {
  const std::shared_ptr<BattleConfig> row = GetMainMissionBattleConfigById(info.battleInfoID);
  // Either mark is enough: type "B" or a boss id other than 0. A battle without a campaign row is
  // not a boss mission.
  return row && (row->type == "B" || row->bossID != 0);
}

bool HSystem::IsBossMissionCur() { return IsBossMission(GetCurMissionSelect()); }

bool HSystem::IsGunTrainMissionCur() {
  const MisssionInfo current = GetCurMissionSelect();
  const std::shared_ptr<BattleConfig> row = ConfigManager::instance().configGunTrainBattle()->GetConfigByID(current.battleInfoID);
  // Finding the id in the training table is not enough; the row must also have type "T".
  return row && row->type == "T";
}

std::string HSystem::GetMissionType() const {
  switch (missiontype) {
    case MissionType::Endless:
      return "Endless";
    case MissionType::Challenge:
      return "Challenge";
    case MissionType::Trial:
      return "Trial";
    case MissionType::Sniper:
      return "Sniper";
    case MissionType::Frankenstein:
      return "Frankenstein";
    case MissionType::AR:
      return "AR";
    case MissionType::CrossbowEventTrialZombie:
      return "EventGunTrial";
    // Kinds without a case of their own, RegionMission among them, are reported as "Main".
    default:
      return "Main";
  }
}

void HSystem::currSkull(std::int32_t value) {
  userData.currSkull = value;
  // Raised after the store, so a listener that reads the count gets the new value. It is raised
  // even when the value did not change.
  CurrSkullChange.Invoke();
}

void HSystem::IsWin(bool value) {
  isWin = value;
  // A loss only records the result; the last-hit mode and the held pause button belong to a win,
  // and a later false does not release the button.
  if (!value) return;
  MissionHooks().SetLastHit();
  isHoldPauseButton = true;
}

}  // namespace VIrizuzu
