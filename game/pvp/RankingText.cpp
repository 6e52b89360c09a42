/*
 * Turns two kinds of delimited text into values: a tier's rewards and a ranked player's PvP
 * loadout. Both are cut with Split and their numbers read with ParseInt, but they treat bad input
 * differently. PersonalTier::Init skips a bad reward and keeps the others, while ParsePvPLoadout
 * gives up the whole text at the first bad field.
 */
#include "game/pvp/RankingText.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/config/ConfigEvents.h"
#include "game/config/LevelTables.h"
#include "game/pvp/PersonalTierRanking.h"

namespace VIrizuzu {
namespace {

// Empty fields are kept, so the count is the number of separators plus one: "a||b" gives three
// parts and "" gives one. The parts are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t cut = text.find(sep, start);
    parts.push_back(text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
    if (cut == std::string_view::npos) return parts;
    start = cut + 1;
  }
}

// The number must fill the whole text and fit in 32 bits; "12x", " 12" and "+12" all fail. `value`
// can still change on failure: "12x" leaves 12 in it.
bool ParseInt(std::string_view text, int32_t& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// "name:level" with a non-empty name, or "id:level" when the name must be a number too.
bool ParsePair(std::string_view text, std::string_view& name, int32_t& level) {
  const auto fields = Split(text, ':');
  if (fields.size() != 2 || fields[0].empty() || !ParseInt(fields[1], level)) return false;
  name = fields[0];
  return true;
}

}  // namespace

int32_t PersonalTier::ConvertRewardNameToType(std::string_view name) {
  using E = LazyEventRewardEnum;
  // CASH is the starting value, so a name that matches none of those below counts as cash.
  E type = E::CASH;
  if (name == "gold") type = E::GOLD;
  else if (name == "medal") type = E::MEDAL;
  else if (name == "grenade") type = E::ITEM_GRENADE;
  else if (name == "aid") type = E::ITEM_AIDKIT;
  else if (name == "gun") type = E::GUN;
  return static_cast<int32_t>(type);
}

void PersonalTier::Init(const TierRankingRewardRecord& record) {
  tier = record.Tier;
  dna = record.DNA;
  rewards.clear();
  for (const std::string_view part : Split(record.Reward, '|')) {
    const auto fields = Split(part, ':');
    int32_t number = 0;
    if (fields.size() != 2 || !ParseInt(fields[1], number)) {
      // An empty part, as from an empty text or a trailing '|', is dropped without a warning.
      if (!part.empty()) hm::LogWarning("tier " + std::to_string(tier) + ": reward '" + std::string(part) + "' skipped");
      continue;
    }
    rewards.push_back({ConvertRewardNameToType(fields[0]), number});
  }
}

std::optional<PvPLoadout> ParsePvPLoadout(std::string_view text) {
  const auto fields = Split(text, ';');
  // Fields 0 and 1 are the counts, 2 and 3 the guns, 4 to 9 the gears.
  if (fields.size() != 10) return std::nullopt;
  PvPLoadout loadout;
  if (!ParseInt(fields[0], loadout.aidKits) || !ParseInt(fields[1], loadout.grenades)) return std::nullopt;
  for (std::size_t i = 0; i < 2; ++i) {
    std::string_view name;
    if (!ParsePair(fields[2 + i], name, loadout.guns[i].second)) return std::nullopt;
    loadout.guns[i].first = std::string(name);
  }
  for (std::size_t i = 0; i < 6; ++i) {
    std::string_view id;
    // ParsePair checks only that the id is not empty, so it is parsed again here as a number.
    if (!ParsePair(fields[4 + i], id, loadout.gears[i].second) || !ParseInt(id, loadout.gears[i].first)) {
      return std::nullopt;
    }
  }
  return loadout;
}

}  // namespace VIrizuzu
