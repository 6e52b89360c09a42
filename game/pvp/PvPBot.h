#pragma once
// One generated opponent of a PvP match and the generator that makes them from the bot settings.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/pvp/BotStrength.h"

namespace VIrizuzu {

struct GlobalRankingLists;
struct GRankingData;

class PvPBot {
 public:
  PvPBot() = default;
  // Level: the player's PvP level moved by -1..1, kept within 1..maxLevel (when there is one).
  PvPBot(std::string alias, std::string countryCode, int32_t playerLevelPvP, int32_t maxLevel, hm::Random& rng);

  void SetGunInfos(std::string gun1, int32_t gun1Lv, std::string gun2, int32_t gun2Lv);
  void SetBoostAndSkillInfos(int32_t aidkit, int32_t grenade, float acc, float targetT, float delayT, int32_t avoidRun);
  void SetGearInfos(std::map<GearType, PvPGearInfo> map) { gearInfos = std::move(map); }
  void AddGearInfo(GearType type, PvPGearInfo info) { gearInfos.try_emplace(type, info); }
  // The slot's gear; an empty slot reads as gear id 0 at level 0.
  PlayerGearInfo GetGearInfo(GearType type) const;
  float GetGearPoint() const;
  float GetGunStrength(const ConfigWeapon& weapons) const;

  std::string aliasName, country;
  int32_t level = 1;
  std::string gun01, gun02;
  int32_t gun01Lv = 0, gun02Lv = 0;
  int32_t numAidKits = 0, numGrenades = 0;
  std::map<GearType, PvPGearInfo> gearInfos;
  float accuracy = 0, targetTime = 0, delayTime = 0;
  int32_t percent_avoid_continuous_run = 0;
};

// The bot settings "pvpbots" as read.
struct PvPBotSettings {
  std::vector<std::string> botAlias;  // "country,alias"
  std::vector<int32_t> painPointDefine;
  int32_t numBotPerBattle = 10;
  int32_t fakeBot_Percent = 90;
  int32_t maxRealBot = 2;
  std::vector<int32_t> gearMaps;  // flat pairs (lowest PvP level, gear index)
  std::vector<MinMaxValue> botStrongerGenRules;
  std::optional<BotStrength> botStronger, botWeaker;
  float accuracyMin = 0, accuracyMax = 0, targetTimeMin = 0, targetTimeMax = 0, delayTimeMin = 0, delayTimeMax = 0;
  int32_t percent_avoid_continuous_run_state = 50;

  // Null with `error` set for a text that is not the settings' form; nothing half-read is kept.
  static std::optional<PvPBotSettings> Parse(std::string_view text, std::string& error);
  // The built-in settings; the defaults without profiles (logged) when even they cannot be read.
  static PvPBotSettings BuiltIn();
};

// What the generation reads from the game around it.
struct PvPBotWorld {
  BotGunSource guns;
  const ConfigGear* gears = nullptr;
  int32_t maxPvPLevel = 0;
  int32_t pvpPainPoint = 0;
  int32_t rankingPlace = -1;  // the player's place in the global ranking; -1 unranked
  const GlobalRankingLists* ranking = nullptr;  // the PvP ranking's rows real bots are copied from
};

class PvPBotManager {
 public:
  explicit PvPBotManager(PvPBotSettings settings) : settings_(std::move(settings)) {}
  // From the bundle's "pvpbots" when it has a readable one; otherwise the built-in settings (logged).
  static PvPBotManager FromText(const std::optional<std::string>& bundleText);

  std::vector<PvPBot> GenerateBotsForBattle(int32_t playerLevelPvP, const PvPBotWorld& world, hm::Random& rng);
  int32_t GetNumberStrongerBot(int32_t pvpPainPoint, hm::Random& rng) const;
  int32_t GetGearIdx(int32_t playerLevelPvP) const;
  int32_t GetLevelReset() const;
  bool IsFakeBot(int32_t realBotCounter, int32_t rankingPlace, hm::Random& rng) const;
  std::pair<std::string, std::string> RandomBotAlias(hm::Random& rng);  // (country, alias)
  // The pain-point change for the player's place; 0 when the place has none.
  int32_t PainPointFor(int32_t battleRank) const;
  // Adds the place's change to the profile's pain point.
  void ApplyPainPoint(int32_t battleRank) const;
  // The means over `bots` of their gear points and of their gun strengths; 0 for none.
  static float ComputeBotGearPointAvg(const std::vector<PvPBot>* bots);
  static float ComputeBotWeaponAvg(const std::vector<PvPBot>* bots, const ConfigWeapon& weapons);

  const PvPBotSettings& settings() const { return settings_; }

 private:
  PvPBot MakeFakeBot(const BotStrength* profile, int32_t playerLevelPvP, int32_t gearIdx, int32_t levelReset,
                     const PvPBotWorld& world, hm::Random& rng);
  // A ranked player not yet in `usedNames` (ten draws at most) as an opponent; none when no draw
  // finds one or its loadout makes no opponent with guns of the table.
  std::optional<PvPBot> MakeRealBot(const std::vector<GRankingData>& pool, std::vector<std::string>& usedNames,
                                    int32_t playerLevelPvP, const PvPBotWorld& world, hm::Random& rng);
  PvPBotSettings settings_;
};

}  // namespace VIrizuzu
