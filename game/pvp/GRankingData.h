#pragma once
// One player of a season's global ranking, and the PvP opponent a ranked player's loadout makes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/pvp/PvPBot.h"

namespace VIrizuzu {

struct GRankingData {
  GRankingData() = default;
  // The source counts places from 0.
  GRankingData(std::string name, std::string country, int64_t rank, int32_t point);
  // "name_CC": the name keeps its own '_', the country is what follows the last one.
  GRankingData(const std::string& nameAndCountry, int64_t rank, int32_t point, std::string rawPvPData);

  // The ranked player as an opponent (level near the player's own), or none when the entry has no
  // name or country or its loadout is not ten well-formed fields.
  std::optional<PvPBot> GetPvPBot(float accuracy, float targetTime, float delayTime,
                                  int32_t percentAvoidContinuousRun, int32_t playerLevelPvP, int32_t maxLevel,
                                  hm::Random& rng) const;

  std::string PlayerName;
  std::string CountryCode;
  std::string pvpData;
  int64_t Rank = 0;
  int32_t Point = 0;
};

// The lists a global ranking answer fills; empty until a ranking source delivers them.
struct GlobalRankingLists {
  GRankingData user;
  std::vector<GRankingData> top;    // the first places
  std::vector<GRankingData> group;  // the players around the player's place
  int64_t totalUser = 100000;
};

}  // namespace VIrizuzu
