/*
 * Generates the opponents of a PvP match from the bot settings. GenerateBotsForBattle fills
 * numBotPerBattle slots, each with an invented bot built from a strength profile or with a copy of
 * a ranked player. The random choices draw from the caller's generator, so changing the order or
 * number of draws changes the whole line-up for a given seed. The manager also carries state:
 * aliases are removed from its settings as they are handed out. After a match, the player's place
 * feeds back through ApplyPainPoint, which shifts how many stronger bots come next.
 */
#include "game/pvp/PvPBot.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/config/ConfigWeapon.h"
#include "game/pvp/GRankingData.h"
#include "game/pvp/GearManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

PvPBot::PvPBot(std::string alias, std::string countryCode, int32_t playerLevelPvP, int32_t maxLevel, hm::Random& rng)
    : aliasName(std::move(alias)), country(std::move(countryCode)) {
  // A level 1 player who draws -1 gives 0, which is raised to 1. The cap comes last: with a
  // maxLevel of 5, a level 5 player who draws +1 gives 6, cut to 5.
  level = std::max(1, playerLevelPvP + rng.Range(-1, 2));
  if (maxLevel > 0) level = std::min(level, maxLevel);
}

void PvPBot::SetGunInfos(std::string gun1, int32_t gun1Lv, std::string gun2, int32_t gun2Lv) {
  gun01 = std::move(gun1);
  gun01Lv = gun1Lv;
  gun02 = std::move(gun2);
  gun02Lv = gun2Lv;
}

void PvPBot::SetBoostAndSkillInfos(int32_t aidkit, int32_t grenade, float acc, float targetT, float delayT,
                                   int32_t avoidRun) {
  numAidKits = aidkit;
  numGrenades = grenade;
  accuracy = acc;
  targetTime = targetT;
  delayTime = delayT;
  percent_avoid_continuous_run = avoidRun;
}

PlayerGearInfo PvPBot::GetGearInfo(GearType type) const {
  const auto it = gearInfos.find(type);
  return it == gearInfos.end() ? PlayerGearInfo(type, 0, 0) : PlayerGearInfo(type, it->second.gearId, it->second.gearLv);
}

float PvPBot::GetGearPoint() const {
  float sum = 0;
  for (const auto& [type, gear] : gearInfos) sum += static_cast<float>(gear.GetGearPoint());
  return sum;
}

// Five gun levels weigh as much as one region id. Guns at levels 5 and 10 with region ids 2 and 3
// give 1 + 2 + 2 + 3 = 8.
float PvPBot::GetGunStrength(const ConfigWeapon& weapons) const {
  return 0.2f * static_cast<float>(gun01Lv) + static_cast<float>(weapons.GetRegionIdBySpecGunName(gun01)) +
         0.2f * static_cast<float>(gun02Lv) + static_cast<float>(weapons.GetRegionIdBySpecGunName(gun02));
}

float PvPBotManager::ComputeBotGearPointAvg(const std::vector<PvPBot>* bots) {
  // No bots gives 0 and avoids dividing by zero.
  if (!bots || bots->empty()) return 0;
  float sum = 0;
  for (const PvPBot& bot : *bots) sum += bot.GetGearPoint();
  return sum / static_cast<float>(bots->size());
}

float PvPBotManager::ComputeBotWeaponAvg(const std::vector<PvPBot>* bots, const ConfigWeapon& weapons) {
  if (!bots || bots->empty()) return 0;
  float sum = 0;
  for (const PvPBot& bot : *bots) sum += bot.GetGunStrength(weapons);
  return sum / static_cast<float>(bots->size());
}

namespace {

constexpr const char* kBuiltInSettings = "Config/PvP/pvpbots";

}  // namespace

PvPBotSettings PvPBotSettings::BuiltIn() {
  // Stays "missing" when no text could be loaded, so the log tells that apart from a text that
  // Parse rejected.
  std::string error = "missing";
  if (const auto text = hm::Resources::LoadText(kBuiltInSettings)) {
    if (auto settings = Parse(*text, error)) return std::move(*settings);
  }
  hm::LogError("pvp bots: the built-in settings '" + std::string(kBuiltInSettings) + "' cannot be read (" + error +
               "); bots carry the fallback guns and no gear");
  return {};
}

// --- the generator ---

PvPBotManager PvPBotManager::FromText(const std::optional<std::string>& bundleText) {
  // An absent bundle text falls through to the built-in settings without a log line; only a
  // malformed one is reported.
  if (bundleText) {
    std::string error;
    if (auto settings = PvPBotSettings::Parse(*bundleText, error)) return PvPBotManager(std::move(*settings));
    hm::LogError("pvp bots: the bundle's \"pvpbots\" is malformed (" + error + "); the built-in settings are used");
  }
  return PvPBotManager(PvPBotSettings::BuiltIn());
}

int32_t PvPBotManager::GetNumberStrongerBot(int32_t pvpPainPoint, hm::Random& rng) const {
  // The pain point shifts a roll of 1 to 100: a roll of 40 with 15 points looks up 55. The first
  // rule that holds wins, so the order of the rules matters. With none, half the slots are
  // stronger, 5 of the default 10.
  const int32_t value = rng.Range(1, 101) + pvpPainPoint;
  for (const MinMaxValue& rule : settings_.botStrongerGenRules) {
    if (rule.Holds(value)) return rule.value;
  }
  return settings_.numBotPerBattle / 2;
}

int32_t PvPBotManager::GetGearIdx(int32_t playerLevelPvP) const {
  const auto& maps = settings_.gearMaps;
  // Searches the pairs from the last back, so their levels must ascend. With {1,0, 10,1, 20,2} and
  // level 12, 20 is too high and 10 fits, giving index 1. A leftover number without a partner is
  // ignored.
  for (std::size_t i = maps.size() / 2; i-- > 0;) {
    if (maps[2 * i] <= playerLevelPvP) return maps[2 * i + 1];
  }
  return 0;
}

int32_t PvPBotManager::GetLevelReset() const {
  const auto& maps = settings_.gearMaps;
  // The distance between the first two thresholds less one: levels 1 and 10 give 8. Fewer than two
  // pairs give 0.
  return maps.size() < 4 ? 0 : std::max(0, maps[2] - maps[0] - 1);
}

bool PvPBotManager::IsFakeBot(int32_t realBotCounter, int32_t rankingPlace, hm::Random& rng) const {
  // Drawn before the other conditions are looked at, so each slot uses up one roll however it is
  // decided.
  const int32_t roll = rng.Range(0, 100);
  // Real bots are copied from the ranking lists around the player's place; without a place
  // there is nothing to copy.
  return roll < settings_.fakeBot_Percent || realBotCounter >= settings_.maxRealBot || rankingPlace < 0;
}

std::pair<std::string, std::string> PvPBotManager::RandomBotAlias(hm::Random& rng) {
  auto& pool = settings_.botAlias;
  if (pool.empty()) return {"US", "ZombieGodMode"};
  const auto at = static_cast<std::size_t>(rng.Range(0, static_cast<int>(pool.size())));
  // The entry is taken out of the pool, so a later bot cannot get the same alias unless it is
  // listed twice.
  const std::string entry = std::move(pool[at]);
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  const auto comma = entry.find(',');
  if (comma == std::string::npos) return {"US", entry};
  // Only the first comma splits: "US,A,B" gives the country "US" and the alias "A,B".
  return {entry.substr(0, comma), entry.substr(comma + 1)};
}

PvPBot PvPBotManager::MakeFakeBot(const BotStrength* profile, int32_t playerLevelPvP, int32_t gearIdx,
                                  int32_t levelReset, const PvPBotWorld& world, hm::Random& rng) {
  auto [country, alias] = RandomBotAlias(rng);
  PvPBot bot(std::move(alias), std::move(country), playerLevelPvP, world.maxPvPLevel, rng);
  static const BotStrength kNone;  // no rules: the fallback guns, no kits, no grenades
  const BotStrength& p = profile ? *profile : kNone;
  // The draws go into named locals because C++ does not fix the order in which call arguments are
  // evaluated. Drawn inside the call, the same seed could give different bots.
  const int32_t aid = p.GetNumOfAidKits(rng);
  const int32_t grenades = p.GetNumOfGrenades(rng);
  const float acc = rng.Range(settings_.accuracyMin, settings_.accuracyMax);
  const float target = rng.Range(settings_.targetTimeMin, settings_.targetTimeMax);
  const float delay = rng.Range(settings_.delayTimeMin, settings_.delayTimeMax);
  bot.SetBoostAndSkillInfos(aid, grenades, acc, target, delay, settings_.percent_avoid_continuous_run_state);
  auto guns = p.GetGuns(world.guns, rng);
  bot.SetGunInfos(std::move(guns[0].picName), guns[0].level, std::move(guns[1].picName), guns[1].level);
  if (world.gears) bot.SetGearInfos(p.GetGears(playerLevelPvP, gearIdx, levelReset, *world.gears, rng));
  return bot;
}

namespace {

// The ranking list the player's place points to, when it holds anyone.
const std::vector<GRankingData>* RealBotPool(const PvPBotWorld& world) {
  if (!world.ranking || world.rankingPlace < 0) return nullptr;
  // Places 0 to 10 copy from the top list, later ones from the player's group. The returned
  // pointer refers into world.ranking, which must outlive the generation.
  const auto& list = world.rankingPlace <= 10 ? world.ranking->top : world.ranking->group;
  return list.empty() ? nullptr : &list;
}

}  // namespace

std::optional<PvPBot> PvPBotManager::MakeRealBot(const std::vector<GRankingData>& pool,
                                                 std::vector<std::string>& usedNames, int32_t playerLevelPvP,
                                                 const PvPBotWorld& world, hm::Random& rng) {
  // The ten draws only look for a name not used yet. Once one is found its result is final, even
  // when it is no bot. The pool must not be empty, which RealBotPool ensures.
  for (int32_t draw = 0; draw < 10; ++draw) {
    const GRankingData& row = pool[static_cast<std::size_t>(rng.Range(0, static_cast<int>(pool.size())))];
    if (std::find(usedNames.begin(), usedNames.end(), row.PlayerName) != usedNames.end()) continue;
    // Noted before the bot is built, so a row that turns out unusable is not tried again for a
    // later slot.
    usedNames.push_back(row.PlayerName);
    const float acc = rng.Range(settings_.accuracyMin, settings_.accuracyMax);
    const float target = rng.Range(settings_.targetTimeMin, settings_.targetTimeMax);
    const float delay = rng.Range(settings_.delayTimeMin, settings_.delayTimeMax);
    auto bot = row.GetPvPBot(acc, target, delay, settings_.percent_avoid_continuous_run_state, playerLevelPvP,
                             world.maxPvPLevel, rng);
    const ConfigWeapon* weapons = world.guns.weapons;
    if (bot && weapons && (!weapons->GetConfigByName(bot->gun01) || !weapons->GetConfigByName(bot->gun02))) {
      hm::LogWarning("pvp: the ranked player '" + row.PlayerName + "' carries a gun the table lacks");
      bot.reset();
    }
    return bot;
  }
  return std::nullopt;
}

std::vector<PvPBot> PvPBotManager::GenerateBotsForBattle(int32_t playerLevelPvP, const PvPBotWorld& world,
                                                         hm::Random& rng) {
  int32_t stronger = GetNumberStrongerBot(world.pvpPainPoint, rng);
  const int32_t gearIdx = GetGearIdx(playerLevelPvP);
  const int32_t levelReset = GetLevelReset();
  const std::vector<GRankingData>* pool = RealBotPool(world);
  std::vector<std::string> usedNames;
  // Counts the player's own name as used, so nobody meets a copy of themselves.
  if (world.ranking) usedNames.push_back(world.ranking->user.PlayerName);
  int32_t realCount = 0;
  std::vector<PvPBot> bots;
  for (int32_t i = 0; i < settings_.numBotPerBattle; ++i) {
    // A missing pool is passed on as place -1, which makes IsFakeBot true. The dereference of pool
    // below depends on this.
    if (IsFakeBot(realCount, pool ? world.rankingPlace : -1, rng)) {
      const std::optional<BotStrength>& profile = stronger >= 1 ? settings_.botStronger : settings_.botWeaker;
      bots.push_back(MakeFakeBot(profile ? &*profile : nullptr, playerLevelPvP, gearIdx, levelReset, world, rng));
      // Only invented bots use up the stronger count. With 2, the first two such slots get the
      // stronger profile and the rest the weaker one, while a copied player leaves the count as it
      // is.
      if (stronger > 0) --stronger;
      continue;
    }
    if (auto real = MakeRealBot(*pool, usedNames, playerLevelPvP, world, rng)) {
      bots.push_back(std::move(*real));
      ++realCount;
      continue;
    }
    // A slot whose copy failed gets a weaker bot and changes neither counter, so a later slot may
    // still become a real one.
    bots.push_back(MakeFakeBot(settings_.botWeaker ? &*settings_.botWeaker : nullptr, playerLevelPvP, gearIdx,
                               levelReset, world, rng));
  }
  return bots;
}

int32_t PvPBotManager::PainPointFor(int32_t battleRank) const {
  const auto& pain = settings_.painPointDefine;
  // The place indexes the table directly and starts at 1, so entry 0 is not used: five entries
  // cover places 1 to 4.
  if (battleRank < 1 || battleRank >= static_cast<int32_t>(pain.size())) return 0;
  return pain[static_cast<std::size_t>(battleRank)];
}

void PvPBotManager::ApplyPainPoint(int32_t battleRank) const {
  const int32_t delta = PainPointFor(battleRank);
  if (delta != 0 && HSystem::instance()) HSystem::instance()->UpdatePvPPainPoint(delta);
}

}  // namespace VIrizuzu
