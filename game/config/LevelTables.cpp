/*
 * Answers lookups in the progression and ranking tables, mostly through an index that OnDataLoaded
 * builds on one field. Player and PvP levels without a row get a copy made on demand and kept in a
 * map, which a reload empties. Global ranking has no index: its rank cells are text, parsed at
 * each call and tried in table order. Results are shared pointers to the stored rows and can be
 * null.
 */
#include "game/config/LevelTables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "game/config/ConfigLookup.h"
#include "game/config/TableNumbers.h"
#include "game/framework/CDebug.h"
#include "game/framework/util/FloatText.h"
#include "game/framework/util/TextSplit.h"

namespace VIrizuzu {
namespace {

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The pieces of a rank cell split at "|", empty ones dropped.
std::vector<std::string_view> RankPieces(std::string_view cell) { return GFramework::SplitDroppingEmpty(cell, '|'); }

// std::from_chars accepts neither leading blanks nor a plus sign, so both are removed first. The
// whole text must be used up: "+7 " reads as 7, while "7th" gives none.
template <class N>
std::optional<N> ReadNumber(std::string_view text) {
  text = TrimSpaces(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  N value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The two numbers of a range cell, or none when either does not read as a number.
std::optional<std::pair<float, float>> ReadRange(const std::vector<std::string_view>& pieces) {
  // Both pieces are read unchecked, so callers make sure there are exactly two.
  const auto b = ReadNumber<float>(pieces[0]);
  const auto c = ReadNumber<float>(pieces[1]);
  if (!b || !c) return std::nullopt;
  return std::pair{*b, *c};
}

// With the default rounding mode 0.125 becomes 12.5 and then "12".
std::string Percent(float fraction) {
  return std::to_string(static_cast<long long>(std::nearbyint(fraction * 100.0f)));  // halves to even
}

}  // namespace

std::string LevelUpConfig::DebugText() const {
  return "level = " + std::to_string(level) + "; idNameRank = " + std::to_string(idNameRank) +
         "; exp = " + std::to_string(exp) + "; apmaxrewards = " + std::to_string(maxAPReward) +
         "; gameMoney = " + std::to_string(gameMoney);
}
void LevelUpConfig::PrintDebug() const { GFramework::CDebug::Log(DebugText()); }

void ConfigLevelUp::OnDataLoaded() {
  configLoop = nullptr;
  dicConfigLoop.clear();  // made-up rows belong to the rows they grew from
  // The growth row leaves the list before indexing and counting. Otherwise level 0 would be found
  // as a real level and the count would be one too high: rows 0 to 50 must give maxLevelConfig 50,
  // which is also used as the last level's number.
  RecordList& rows = records();
  const auto growth = std::find_if(rows.begin(), rows.end(), [](const RecordPtr& r) { return r->level == 0; });
  if (growth != rows.end()) {
    configLoop = *growth;
    rows.erase(growth);
  }
  RebuildIndexField<int32_t>("level");
  maxLevelConfig = count();
}

ConfigLevelUp::RecordPtr ConfigLevelUp::GetConfigByLevel(int32_t level) {
  if (RecordPtr row = TableLookup::ByIndex<int32_t>(*this, "level", level)) return row;
  if (const auto made = dicConfigLoop.find(level); made != dicConfigLoop.end()) return made->second;
  const RecordPtr last = TableLookup::ByIndex<int32_t>(*this, "level", maxLevelConfig);
  if (!last) {
    hm::LogError("ConfigLevelUp: no row of level " + std::to_string(maxLevelConfig) +
                 " to continue to level " + std::to_string(level));
    return nullptr;
  }
  // Work on a copy, because the last row is shared with the table and with earlier callers. Fields
  // other than level, cash and exp keep the last row's values.
  RecordPtr row = last->CloneMe();
  row->level = level;
  if (configLoop) {
    // k is the number of levels past the table. With 50 levels, level 53 gives k = 3, so cash 500
    // and growth 20 make 560. A level below the table, such as 0, gives a negative k, which is why
    // cash needs its floor; exp has none.
    const int32_t k = WrapAdd(level, WrapMul(-1, maxLevelConfig));
    row->gameMoney = std::max(0, WrapAdd(row->gameMoney, WrapMul(k, configLoop->gameMoney)));
    row->exp = WrapAdd(row->exp, WrapMul(k, configLoop->exp));
  }
  dicConfigLoop.emplace(level, row);
  return row;
}

std::string ConfigLevelPvPRecord::DebugText() const {
  return "level = " + std::to_string(level) + "; exp = " + std::to_string(exp) +
         "; rewardPvpBattle = " + std::to_string(levelReward);
}
void ConfigLevelPvPRecord::PrintDebug() const { GFramework::CDebug::Log(DebugText()); }

void ConfigLevelPvP::OnDataLoaded() {
  // Drop rows handed out from the earlier data, since the map is asked before the table.
  dicConfig.clear();
  RebuildIndexField<int32_t>("level");
}

ConfigLevelPvP::RecordPtr ConfigLevelPvP::GetConfigByLevel(int32_t level) {
  if (const auto known = dicConfig.find(level); known != dicConfig.end()) return known->second;
  if (isEmpty()) {
    hm::LogError("ConfigLevelPvP: no rows to give PvP level " + std::to_string(level));
    return nullptr;
  }
  RecordPtr row = FindRecordByIndex<int32_t>("level", level);
  if (!row) {
    // Any level without a row, low or high, copies the row that is last in table order, so the
    // order of rows matters here.
    row = records().back()->Clone();
    row->level = level;
  }
  dicConfig.emplace(level, row);
  return row;
}

ConfigPvP::RecordPtr ConfigPvP::GetConfigById(int32_t pvpid) const {
  return TableLookup::ByIndex<int32_t>(*this, "Id", pvpid);
}

ConfigPvPRankReward::RecordPtr ConfigPvPRankReward::GetConfigByRank(int32_t rank) const {
  return TableLookup::ByIndex<int32_t>(*this, "rank", rank);
}

std::string ConfigGlobalRankingRewardRecord::RankToDisplay() const {
  const std::vector<std::string_view> pieces = RankPieces(Rank);
  if (pieces.size() == 1) return std::string(pieces[0]);
  if (pieces.size() != 2) return {};
  const auto range = ReadRange(pieces);
  if (!range) return {};
  const auto [b, c] = *range;
  // The first number alone picks the form for both: "4|10" shows places, "0.1|0.2" shows
  // percentages.
  if (b >= 1) return "#" + GFramework::FloatToGeneralText(b) + " - #" + GFramework::FloatToGeneralText(c);
  return Percent(b) + "% - " + Percent(c) + "%";
}

ConfigGlobalRankingReward::RecordPtr ConfigGlobalRankingReward::GetConfigByRank(int64_t rank,
                                                                               int64_t total) const {
  const float place = static_cast<float>(rank);
  const float field = static_cast<float>(total);
  float passed = 0;  // the end of the last place range passed
  for (const RecordPtr& row : records()) {
    const std::vector<std::string_view> pieces = RankPieces(row->Rank);
    if (pieces.size() == 1) {
      // An unreadable cell gives an empty optional, which equals no rank, so the row is skipped
      // without a log.
      if (ReadNumber<int64_t>(pieces[0]) == rank) return row;
      continue;
    }
    if (pieces.size() != 2) continue;
    const auto range = ReadRange(pieces);
    if (!range) {
      hm::LogError("ConfigGolbalRankingReward: rank cell \"" + row->Rank + "\" is not two numbers");
      continue;
    }
    const auto [b, c] = *range;
    if (b >= 1) {
      if (b <= place && place <= c) return row;
      // Single places do not move this mark; only place ranges do.
      passed = c;
      continue;
    }
    // This also keeps the divisor below positive.
    if (field <= passed) continue;  // nobody is left behind the place ranges
    // The share is rounded up to a whole percent, so ranges such as "0.01|0.1" and "0.11|0.2"
    // leave no gap between them. With 10 places passed in a field of 210, place 25 is 15 / 200 =
    // 7.5%, which counts as 0.08.
    const float share = std::ceil((place - passed) / (field - passed) * 100.0f) / 100.0f;
    if (b <= share && share <= c) return row;
  }
  return nullptr;
}

ConfigGlobalRankingReward::RecordList ConfigGlobalRankingReward::GetAllGroupRankConfigs() const {
  RecordList ranges;
  for (const RecordPtr& row : records()) {
    // The list is new but its rows are the table's own, so changing one changes the table.
    if (row->Rank.find('|') != std::string::npos) ranges.push_back(row);
  }
  return ranges;
}

ConfigTierRankingReward::RecordPtr ConfigTierRankingReward::GetConfigById(int32_t tier) const {
  return TableLookup::ByIndex<int32_t>(*this, "Tier", tier);
}

ConfigRankIcon::RecordPtr ConfigRankIcon::GetConfigByLevel(int32_t id) const {
  if (isEmpty()) return nullptr;
  const auto byId = [this](int64_t rank) -> RecordPtr {
    // Check the range before narrowing: 256 cast to uint8_t would become 0 and find the wrong
    // badge.
    if (rank < 0 || rank > 255) return nullptr;
    return FindRecordByIndex<uint8_t>("ID", static_cast<uint8_t>(rank));
  };
  if (RecordPtr row = byId(id)) return row;
  // This relies on IDs running from 1 without gaps: with 30 rows, rank 35 gets badge 30. Negative
  // ranks end here too.
  return byId(count());
}

// The parameter is 8 bits wide, so a caller's 257 would arrive as 1.
ConfigTriggerMission::RecordPtr ConfigTriggerMission::GetConfigByIndex(uint8_t index) const {
  return TableLookup::ByIndex<uint8_t>(*this, "index", index);
}

ConfigTriggerRank::RecordPtr ConfigTriggerRank::GetConfigByIndex(uint8_t index) const {
  return TableLookup::ByIndex<uint8_t>(*this, "index", index);
}

ConfigRateCompetency::RecordPtr ConfigRateCompetency::GetRateCompetency(int32_t modeId) const {
  return TableLookup::ByIndex<int32_t>(*this, "modeId", modeId);
}

// The field name and key type must match those OnDataLoaded passes to RebuildIndexField; change
// them together.
ConfigRateGroupZombie::RecordPtr ConfigRateGroupZombie::GetRateGroupZombie(int32_t modeId) const {
  return TableLookup::ByIndex<int32_t>(*this, "modeId", modeId);
}

}  // namespace VIrizuzu
