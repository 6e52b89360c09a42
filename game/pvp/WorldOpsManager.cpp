/*
 * Tracks the world-ops season, builds its difficulties from the config tables and starts its
 * battles. The season state is static: GetInfoFromServer sets the id and validity first and then
 * calls Init, which depends on both. Init fills the instance's difficulties, and curDiffIndex
 * picks one. The getters look it up through GetCurDifficutyConfig or CurMission, which return null
 * for an index out of range, so callers get 0 or an empty name. HSystem::worldOpsManager creates
 * the instance on first use.
 */
#include "game/pvp/WorldOpsManager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWorldOps.h"
#include "game/config/LevelTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

// Succeeds only if the whole text is one 32-bit number, so "7 " and "" both fail.
bool ParseInt(std::string_view text, int32_t& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

template <typename Each>
void ForEachField(std::string_view text, Each&& each) {
  std::size_t start = 0;
  // The `<=` lets an empty text or a trailing '|' yield one last empty field: "3|" gives "3" and
  // "". std::min turns "not found" into the end of the text, which puts `start` past the size and
  // ends the loop.
  while (start <= text.size()) {
    const std::size_t cut = std::min(text.find('|', start), text.size());
    each(text.substr(start, cut - start));
    start = cut + 1;
  }
}

}  // namespace

void WorldOpsDifficulty::Init(const WorldOpsDifficultyRecord& record) {
  id = record.Id;
  name = record.Name;
  gunType = record.GunType;
  listGunName.clear();
  if (!record.GunName.empty()) {
    ForEachField(record.GunName, [this](std::string_view field) {
      if (!field.empty()) listGunName.emplace_back(field);
    });
  }
  damageRequired = record.DamageRequired;
  biasHealthUpper = record.BiasHealthUpper;
  biasHealthLower = record.BiasHealthLower;
  maxScore = record.MaxScore;
  killZombieScore = record.KillZombieScore;
  headKillBonus = record.HeadKillScore;
  multiKillScore = record.MultiKillScore;
  // Cleared first so that a second Init does not append to the old missions. The lookup below uses
  // `id`, which has to be set by then.
  listMissions.clear();
  const auto table = ConfigManager::instance().configWorldOpsMission();
  if (table) {
    for (const auto& row : table->GetConfigById(id)) listMissions.emplace_back(row->MissionId, row->MinInBattle);
  }
  if (listMissions.empty()) hm::LogWarning("No level design for world ops difficulty mode id " + std::to_string(id));
}

// --- the season ---

int64_t WorldOpsManager::RemainingTimeInSeconds() {
  // The server's figure is counted down locally from the moment it arrived: 600 s left and 45.7 s
  // passed gives 555, since the elapsed time is cut to whole seconds.
  return lRemainingTime - static_cast<int64_t>(hm::Time::realtimeSinceStartup() - timeGetInfoFromServer);
}

void WorldOpsManager::ResetAllStaticMembers() {
  curWorldOpsId = -1;
  isValidFromServer = false;
  lastTotalRank = 0;
  lRemainingTime = 0;
  timeGetInfoFromServer = 0;
  curEventCode.clear();
  lastEventRank = 0;
}

int32_t WorldOpsManager::ParseEventCodeToWorldOpsId(const std::string& eventCode) {
  // "wo_12" gives 12. Without an underscore the whole text is tried, so "12" gives 12 as well.
  const auto cut = eventCode.rfind('_');
  const std::string_view tail =
      cut == std::string::npos ? std::string_view(eventCode) : std::string_view(eventCode).substr(cut + 1);
  int32_t id = -1;
  if (!ParseInt(tail, id)) {
    hm::LogWarning("world ops: the event code '" + eventCode + "' names no season");
    return -1;
  }
  return id;
}

void WorldOpsManager::UpdateWorldOpsTime(int64_t remainingMs, const std::string& eventCode) {
  // The time stamp and the remaining time must change together, since RemainingTimeInSeconds works
  // from the pair. Id, validity and status are left alone.
  timeGetInfoFromServer = hm::Time::realtimeSinceStartup();
  lRemainingTime = remainingMs / 1000;
  const HSystem* sys = HSystem::instance();
  const std::string stored = sys ? sys->userData.worldOpsEventCode : std::string();
  // Progress stored under another season's code means that this player's season is over, so no
  // time is left for it.
  if (eventCode != "na" && !stored.empty() && stored != eventCode) lRemainingTime = 0;
}

void WorldOpsManager::GetInfoFromServer(const std::string& eventCode, int64_t remainingMs) {
  lRemainingTime = remainingMs / 1000;
  // An "na" answer keeps the previous curWorldOpsId, so it is this flag that makes isActive false.
  isValidFromServer = remainingMs >= 1 && eventCode != "na";
  timeGetInfoFromServer = hm::Time::realtimeSinceStartup();
  curEventCode = eventCode;
  // Comingsoon stands unless the code leads to a row in the season table.
  status = WorldOpsStatus::Comingsoon;
  HSystem* sys = HSystem::instance();
  if (eventCode != "na") {
    curWorldOpsId = ParseEventCodeToWorldOpsId(eventCode);
    const auto table = ConfigManager::instance().configWorldOps();
    if (table && table->GetConfigById(curWorldOpsId)) {
      status = WorldOpsStatus::Active;
      // Needs the id and validity set above, because Init returns at once for an inactive season.
      if (sys) sys->worldOpsManager().Init();
    }
  }
  if (!sys) return;
  std::string& stored = sys->userData.worldOpsEventCode;
  // With "s_4" stored and "s_5" answered, the progress is reset and "s_5" is not stored here.
  // Until the stored code changes, another "s_5" answer comes back to this branch.
  if (!stored.empty() && stored != "na" && stored != curEventCode) {
    // The stored progress belongs to an ended season: the reward popup stores the new code on closing.
    sys->userData.curTierRanking = 0;
    sys->userData.curWorldOpsDiff = 0;
    sys->userData.isFinishPersonalTierRanking = false;
    // Init above may have copied the old season's difficulty into the instance, so resetting the
    // user data alone would not be enough.
    sys->worldOpsManager().curDiffIndex = 0;
    if (sys->subMapState() == SubMapState::MAP_STATE_REGION) RegionMapNeighbours::Current().CheckWorldOpsRewards();
    return;
  }
  // Reached when nothing was stored or the code is unchanged. An inactive season clears the stored
  // code, so no progress stays tied to it.
  stored = isActive() ? curEventCode : std::string();
  sys->isGameResourceChanged = true;
  sys->SaveGameLocal(false);
}

// --- the difficulties ---

void WorldOpsManager::Init() {
  // For an inactive season the difficulties built earlier stay as they are.
  if (!isActive()) return;
  PersonalTierRanking::panelBuilt[RegionMissionType::WorldOps] = false;
  difficultys.clear();
  ConfigManager& registry = ConfigManager::instance();
  const auto seasons = registry.configWorldOps();
  const auto season = seasons ? seasons->GetConfigById(curWorldOpsId) : nullptr;
  // The list was cleared above and stays empty, so GetCurDifficutyConfig returns null from here
  // on.
  if (!season) {
    hm::LogWarning("world ops: season " + std::to_string(curWorldOpsId) + " has no row; no difficulty");
    tierRanking.Init(nullptr);
    curDiffIndex = 0;
    return;
  }
  const auto rows = registry.configWorldOpsDifficulty();
  ForEachField(season->Diff, [&](std::string_view field) {
    int32_t id = 0;
    // Fields that are not numbers or have no row are skipped, so indexes can shift: in "1|x|3"
    // difficulty 3 gets index 1, not 2.
    const auto row = rows && ParseInt(field, id) ? rows->GetConfigById(id) : nullptr;
    if (!row) return;
    difficultys.emplace_back().Init(*row);
  });
  const HSystem* sys = HSystem::instance();
  curDiffIndex = sys ? sys->userData.curWorldOpsDiff : 0;
  // The saved index may not fit this season's list: index 3 with three difficulties falls back to
  // 0.
  if (curDiffIndex < 0 || curDiffIndex >= static_cast<int32_t>(difficultys.size())) curDiffIndex = 0;
  tierRanking.Init(registry.configTierRankingReward().get());
}

const WorldOpsDifficulty* WorldOpsManager::GetCurDifficutyConfig() const {
  if (curDiffIndex < 0 || curDiffIndex >= static_cast<int32_t>(difficultys.size())) return nullptr;
  // Points into `difficultys`, so it must not be kept across an Init, which clears that vector.
  return &difficultys[static_cast<std::size_t>(curDiffIndex)];
}

const WorldOpsMission* WorldOpsManager::CurMission() const {
  const WorldOpsDifficulty* diff = GetCurDifficutyConfig();
  // The index was drawn for the difficulty chosen at the time; after a switch to one with fewer
  // missions it may no longer fit.
  if (!diff || curMissionIndex < 0 || curMissionIndex >= static_cast<int32_t>(diff->listMissions.size())) {
    return nullptr;
  }
  return &diff->listMissions[static_cast<std::size_t>(curMissionIndex)];
}

std::string WorldOpsManager::GetCurDifficutyName() const {
  const WorldOpsDifficulty* diff = GetCurDifficutyConfig();
  return diff ? diff->name : std::string();
}

int32_t WorldOpsManager::GetCurDamageRequired() const {
  const WorldOpsDifficulty* diff = GetCurDifficutyConfig();
  return diff ? diff->damageRequired : 0;
}

int32_t WorldOpsManager::GetCurMaxScore() const {
  const WorldOpsDifficulty* diff = GetCurDifficutyConfig();
  return diff ? diff->maxScore : 0;
}

int32_t WorldOpsManager::GetCurKillZombieScore() const {
  const WorldOpsDifficulty* diff = GetCurDifficutyConfig();
  return diff ? diff->killZombieScore : 0;
}

int32_t WorldOpsManager::GetCurHeadKillScore() const {
  const WorldOpsDifficulty* diff = GetCurDifficutyConfig();
  return diff ? diff->headKillBonus : 0;
}

int32_t WorldOpsManager::GetCurMultiKillScore() const {
  const WorldOpsDifficulty* diff = GetCurDifficutyConfig();
  return diff ? diff->multiKillScore : 0;
}

float WorldOpsManager::GetCurBiasHealth() const {
  const WorldOpsDifficulty* diff = GetCurDifficutyConfig();
  if (!diff) return 0.0f;
  HSystem* sys = HSystem::instance();
  const auto gun = sys ? sys->GetCurEquipedGunBattle(0) : nullptr;
  // No gun counts as damage 0. The requirement itself is enough for the upper bias: with 200
  // required, 199 gives the lower and 200 the upper.
  const int32_t damage = gun ? gun->damage : 0;
  return damage < diff->damageRequired ? diff->biasHealthLower : diff->biasHealthUpper;
}

int32_t WorldOpsManager::GetCurBattleTime() const {
  // Before the first draw the mission index is 0, so this answers for the first mission of the
  // chosen difficulty.
  const WorldOpsMission* mission = CurMission();
  return mission ? mission->minInBattle : 0;
}

bool WorldOpsManager::StartWorldOpsMission() {
  const WorldOpsDifficulty* diff = GetCurDifficutyConfig();
  if (!diff || diff->listMissions.empty()) {
    hm::LogWarning("world ops: the chosen difficulty has no mission to start");
    return false;
  }
  HSystem* sys = HSystem::instance();
  // Written to the user data so that a later Init can restore the choice.
  if (sys) sys->userData.curWorldOpsDiff = curDiffIndex;
  // The empty list was turned away above, so there is a mission to draw. The index is kept because
  // GetCurBattleTime looks the mission up again through it.
  curMissionIndex = hm::Random::Engine().Range(0, static_cast<int>(diff->listMissions.size()));
  checkRecommendGunWO = false;
  checkRecommendBoxWO = false;
  ++missionCounter;
  const int32_t missionId = diff->listMissions[static_cast<std::size_t>(curMissionIndex)].missionId;
  // Comes last, so the mission index, the cleared flags and the counter already belong to the new
  // battle when it starts.
  if (sys) sys->regionManager().StartMission(missionId, RegionMissionType::WorldOps);
  return true;
}

WorldOpsManager& HSystem::worldOpsManager() {
  if (!worldOpsManager_) {
    worldOpsManager_ = std::make_shared<WorldOpsManager>();
    // Does nothing before a season is active, which is why GetInfoFromServer calls Init again once
    // it has one.
    worldOpsManager_->Init();
  }
  return *worldOpsManager_;
}

}  // namespace VIrizuzu
