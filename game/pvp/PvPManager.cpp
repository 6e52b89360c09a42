/*
 * Keeps the PvP season, which is static and shared by the whole run, and draws the opponents of
 * the next match. A season report goes through GetInfoFromServer, which sets the id and status,
 * rebuilds the tier ladder while the season is active and brings the profile's stored code in
 * line. A match draw fills listBots and leaves matchRandom where the draw stopped; TakeMatch then
 * hands that generator to the battle and marks the draw as spent.
 */
#include "game/pvp/PvPManager.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/LevelTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/online/BundleUtil.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

// Counts down from the last report instead of ticking: 3600 s reported at 100 s after startup and
// read at 160 s gives 3540. The result is not clamped, so it drops below zero once the time has
// run out.
int64_t PvPManager::RemainingTimeInSeconds() {
  return lRemainingTime - static_cast<int64_t>(hm::Time::realtimeSinceStartup() - timeGetInfoFromServer);
}

void PvPManager::ResetAllStaticMembers() {
  curPvPId = -1;
  isValidFromServer = false;
  lastTotalRank = 0;
  lRemainingTime = 0;
  timeGetInfoFromServer = 0;
  curEventCode.clear();
  lastEventRank = 0;
}

// Reads the number after the last underscore, or the whole code if there is none: "PVP_12" gives
// 12 and "7" gives 7. The number must use up the entire tail, so "PVP_1a" and "PVP_" give -1,
// which isActive() takes as no season.
int32_t PvPManager::ParseEventCodeToPvPId(const std::string& eventCode) {
  const auto cut = eventCode.rfind('_');
  const std::string_view tail = cut == std::string::npos ? std::string_view(eventCode)
                                                         : std::string_view(eventCode).substr(cut + 1);
  int32_t id = -1;
  const auto [end, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), id);
  if (tail.empty() || ec != std::errc() || end != tail.data() + tail.size()) {
    hm::LogWarning("pvp: the event code '" + eventCode + "' names no season");
    return -1;
  }
  return id;
}

void PvPManager::UpdatePvPTime(int64_t remainingMs, const std::string& eventCode) {
  timeGetInfoFromServer = hm::Time::realtimeSinceStartup();
  lRemainingTime = remainingMs / 1000;
  const HSystem* sys = HSystem::instance();
  const std::string stored = sys ? sys->userData.pvpEventCode : std::string();
  // A profile that holds another season's code gets no time left; a code of "na" or an empty
  // stored code leaves the reported time as it is.
  if (eventCode != "na" && !stored.empty() && stored != eventCode) lRemainingTime = 0;
}

void PvPManager::GetInfoFromServer(const std::string& eventCode, int64_t remainingMs) {
  lRemainingTime = remainingMs / 1000;
  // Tested in milliseconds, so a report of 500 ms is still valid although lRemainingTime has been
  // rounded down to 0.
  isValidFromServer = remainingMs >= 1 && eventCode != "na";
  timeGetInfoFromServer = hm::Time::realtimeSinceStartup();
  curEventCode = eventCode;
  // Active needs a row for the id in the PvP table. This is a separate test from isActive(): a
  // known season reported with 0 ms gets the status Active, yet Init then leaves the ladder alone.
  status = PvPStatus::Comingsoon;
  if (eventCode != "na" && !eventCode.empty()) {
    curPvPId = ParseEventCodeToPvPId(eventCode);
    const auto table = ConfigManager::instance().configPvP();
    if (table && table->GetConfigById(curPvPId)) status = PvPStatus::Active;
  }
  HSystem* sys = HSystem::instance();
  if (sys && status == PvPStatus::Active) sys->pvpManager().Init();
  if (!sys) return;
  std::string& stored = sys->userData.pvpEventCode;
  if (!stored.empty() && stored != "na" && stored != curEventCode) {
    // The stored tier progress belongs to an older season; the code moves on with the next answer.
    sys->userData.curTierRanking_PvP = 0;
    sys->userData.isFinishPersonalTierRanking_PvP = false;
    // The ended season's place is claimed where the region map shows it.
    if (sys->subMapState() == SubMapState::MAP_STATE_REGION) RegionMapNeighbours::Current().CheckPvPRewards();
    return;
  }
  // An inactive season is stored as an empty code. The mismatch tests here and in UpdatePvPTime
  // skip an empty code, so the next season is then taken up without resetting tier progress.
  stored = isActive() ? curEventCode : std::string();
  sys->isGameResourceChanged = true;
  sys->SaveGameLocal(false);
}

void PvPManager::Init() {
  if (!isActive()) return;
  PersonalTierRanking::panelBuilt[RegionMissionType::PvP] = false;
  tierRanking.Init(ConfigManager::instance().configTierRankingReward_PvP().get());
}

void PvPManager::InitBots() {
  std::optional<std::string> text;
  if (BundleUtil::pvpBundles && BundleUtil::firstBundle) text = BundleUtil::firstBundle->LoadText("pvpbots");
  PvPBotMng = PvPBotManager::FromText(text);
}

void PvPManager::StartPvPMission() {
  ++missionCounter;
  RegionMapNeighbours::Current().MatchingPlayer();
}

void PvPManager::GenerateBots4Battle() {
  HSystem* sys = HSystem::instance();
  // Without an HSystem the seed is 0, so such draws start from the same generator state.
  matchRandom.InitState(sys ? sys->random.Next() : 0);
  GenerateBots4Battle(matchRandom);
  // Set here and not in the overload, so a draw made there with a caller's own generator does not
  // count as a match waiting for its battle.
  matchDrawn = true;
  const auto weapons = ConfigManager::instance().configItem();
  const std::vector<PvPBot>* bots = listBots ? &*listBots : nullptr;
  hm::LogInfo("pvp: " + std::to_string(GetBotSize()) + " opponents drawn, gear points " +
              std::to_string(static_cast<int32_t>(PvPBotManager::ComputeBotGearPointAvg(bots))) + " and gun strength " +
              std::to_string(weapons ? PvPBotManager::ComputeBotWeaponAvg(bots, *weapons) : 0.0f) + " on average");
}

// Returns a copy of the generator, so the battle's use of it does not advance matchRandom.
// listBots stays filled after the draw is spent, and GetBot keeps answering for the battle.
hm::Random PvPManager::TakeMatch() {
  if (!matchDrawn) GenerateBots4Battle();
  matchDrawn = false;
  return matchRandom;
}

void PvPManager::GenerateBots4Battle(hm::Random& rng) {
  if (!PvPBotMng) InitBots();
  HSystem* sys = HSystem::instance();
  ConfigManager& registry = ConfigManager::instance();
  PvPBotWorld world;
  world.guns.weapons = registry.configItem().get();
  world.guns.curRegion = sys ? std::max(1, sys->regionManager().curActiveRegion) : 1;
  world.gears = registry.configGear().get();
  const auto levels = registry.configLevelPvP();
  world.maxPvPLevel = levels ? levels->GetMaxLevel() : 0;
  world.pvpPainPoint = sys ? sys->userData.pvpPainPoint : 0;
  world.ranking = &globalRanking;
  // -1 stands for a player without a place in the ranking. The 64-bit rank is clamped before the
  // cast: 5000000000 becomes 2147483647 instead of wrapping round.
  world.rankingPlace = globalRanking.user.PlayerName.empty()
                           ? -1
                           : static_cast<int32_t>(std::clamp<int64_t>(globalRanking.user.Rank, -1, INT32_MAX));
  listBots = PvPBotMng->GenerateBotsForBattle(sys ? sys->level_pvp() : 1, world, rng);
}

// Does not fail on a bad index: the caller gets a placeholder named "NullBot" when nothing was
// drawn, or "OutOfBot" when the index lies outside the draw.
PvPBot PvPManager::GetBot(int32_t index) const {
  if (listBots && index >= 0 && index < GetBotSize()) return (*listBots)[static_cast<std::size_t>(index)];
  PvPBot placeholder;
  placeholder.aliasName = listBots ? "OutOfBot" : "NullBot";
  placeholder.country = "US";
  return placeholder;
}

// Lists each gun id once, in the order first met: bots with guns (A, B) and (B, C) give A, B, C.
// Names without a row in the item table are skipped.
std::vector<int32_t> PvPManager::GetBotGunIDList() const {
  std::vector<int32_t> ids;
  const auto weapons = ConfigManager::instance().configItem();
  if (!listBots || !weapons) return ids;
  for (const PvPBot& bot : *listBots) {
    for (const std::string* name : {&bot.gun01, &bot.gun02}) {
      const auto row = weapons->GetConfigByName(*name);
      if (row && std::ranges::find(ids, row->idItem) == ids.end()) ids.push_back(row->idItem);
    }
  }
  return ids;
}

}  // namespace VIrizuzu

namespace VIrizuzu {

PvPManager& HSystem::pvpManager() {
  if (!pvpManager_) {
    // Assigned before Init, so a call to pvpManager() made while Init runs finds this object
    // instead of creating a second one.
    pvpManager_ = std::make_shared<PvPManager>();
    pvpManager_->Init();
  }
  return *pvpManager_;
}

}  // namespace VIrizuzu
