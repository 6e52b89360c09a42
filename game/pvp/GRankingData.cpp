/*
 * Turns the two shapes a ranking entry arrives in into one record, and a record into a PvP
 * opponent. Of the two constructors here, only the one taking the joined name and country stores a
 * loadout text, which GetPvPBot later parses and hands to a bot: boosts first, then guns, then
 * gears.
 */
#include "game/pvp/GRankingData.h"

#include "game/config/ConfigGear.h"
#include "game/pvp/RankingText.h"

namespace VIrizuzu {

GRankingData::GRankingData(std::string name, std::string country, int64_t rank, int32_t point)
    : PlayerName(std::move(name)), CountryCode(std::move(country)), Rank(rank + 1), Point(point) {}

// The rank is stored as given, without the +1 of the other constructor. "a_b_US" becomes the name
// "a_b" and the country "US".
GRankingData::GRankingData(const std::string& nameAndCountry, int64_t rank, int32_t point, std::string rawPvPData)
    : pvpData(std::move(rawPvPData)), Rank(rank), Point(point) {
  const auto cut = nameAndCountry.rfind('_');
  if (cut == std::string::npos) {
    PlayerName = nameAndCountry;  // no country: shown, never an opponent
    return;
  }
  PlayerName = nameAndCountry.substr(0, cut);
  CountryCode = nameAndCountry.substr(cut + 1);
}

std::optional<PvPBot> GRankingData::GetPvPBot(float accuracy, float targetTime, float delayTime,
                                              int32_t percentAvoidContinuousRun, int32_t playerLevelPvP,
                                              int32_t maxLevel, hm::Random& rng) const {
  if (PlayerName.empty() || CountryCode.empty() || pvpData.find(";;") != std::string::npos) return std::nullopt;
  const std::optional<PvPLoadout> loadout = ParsePvPLoadout(pvpData);
  if (!loadout) return std::nullopt;
  // The bot is built from the player's level, not from this entry's Rank or Point.
  PvPBot bot(PlayerName, CountryCode, playerLevelPvP, maxLevel, rng);
  bot.SetBoostAndSkillInfos(loadout->aidKits, loadout->grenades, accuracy, targetTime, delayTime,
                            percentAvoidContinuousRun);
  bot.SetGunInfos(loadout->guns[0].first, loadout->guns[0].second, loadout->guns[1].first, loadout->guns[1].second);
  for (std::size_t i = 0; i < loadout->gears.size(); ++i) {
    const auto [id, level] = loadout->gears[i];
    // Gear i goes to type Head + i, so the loadout's gear order must follow consecutive GearType
    // values: index 0 is Head, index 1 the type after it.
    bot.AddGearInfo(static_cast<GearType>(static_cast<int32_t>(GearType::Head) + static_cast<int32_t>(i)),
                    PvPGearInfo(id, level));
  }
  return bot;
}

}  // namespace VIrizuzu
