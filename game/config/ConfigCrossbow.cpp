/*
 * Looks up crossbow rows by scanning the tables and turns a bullseye ring's texts into concrete
 * rewards. A ring holds three parallel texts for type, rate and amount, where '&' separates
 * rewards given together and '|' separates alternatives of which one is drawn. GetItemsById splits
 * at '&', DrawEntry settles each entry, and rewards of the same type are then added up. Loading
 * already runs this once per row, so it takes numbers from the engine's generator, and an
 * unreadable number throws at that point.
 */
#include "game/config/ConfigCrossbow.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "engine/core/Random.h"
#include "game/config/TableNumbers.h"
#include "game/framework/CDebug.h"
#include "game/framework/util/TextSplit.h"
#include "game/framework/util/Utils.h"

namespace VIrizuzu {
namespace {

int32_t ReadWhole(std::string_view text) {
  const std::optional<int32_t> value = GFramework::Utils::ParseInt32(text);
  if (!value) throw std::invalid_argument("bullseye reward value \"" + std::string(text) + "\" is not an integer");
  return *value;
}

// One '&' entry: a single reward, or alternatives drawn by their rates.
void DrawEntry(std::string_view type, std::string_view rate, std::string_view amount,
               std::vector<CrossbowBullseyeRewardInfoRecordLite>& out) {
  const auto words = GFramework::SplitDroppingEmpty(type, '|');
  const auto rates = GFramework::SplitDroppingEmpty(rate, '|');
  const auto amounts = GFramework::SplitDroppingEmpty(amount, '|');
  // Unequal counts drop this entry alone; the ring's other entries are still drawn.
  if (words.size() != rates.size() || words.size() != amounts.size() || words.empty()) return;
  std::vector<int32_t> values;
  // All amounts are parsed before the draw, so a bad one throws whichever alternative would have
  // won.
  for (std::string_view a : amounts) values.push_back(ReadWhole(a));
  // A lone reward is certain: its rate is neither read nor drawn against.
  if (words.size() == 1) {
    out.emplace_back(std::string(words[0]), values[0]);
    return;
  }
  std::vector<int64_t> sums;
  int64_t sum = 0;
  // Running totals in 64 bits, so that large rates cannot overflow. Rates 20|30|50 become 20, 50,
  // 100, and a draw of 35 picks the second alternative, the first whose total reaches it.
  for (std::string_view r : rates) sums.push_back(sum += ReadWhole(r));
  const int draw = hm::Random::Engine().Range(1, 101);
  // The first alternative also takes draws above the last total: with rates 20|30, a draw of 80
  // finds no match and picks it.
  size_t pick = 0;
  for (size_t i = 0; i < sums.size(); ++i) {
    if (sums[i] >= draw) {
      pick = i;
      break;
    }
  }
  out.emplace_back(std::string(words[pick]), values[pick]);
}

}  // namespace

void ConfigCrossbowMission::OnDataLoaded() {
  for (const RecordPtr& row : records()) {
    // The row itself is changed, so every reader gets the largest float in place of a negative
    // duration. A duration of 0 stays as it is.
    if (row->Duration < 0) row->Duration = std::numeric_limits<float>::max();
  }
}

ConfigCrossbowMission::RecordList ConfigCrossbowMission::GetRecordsByMission(int32_t designid) const {
  RecordList list;
  for (const RecordPtr& row : records()) {
    if (row->DesignId == designid) list.push_back(row);
  }
  return list;
}

ConfigCrossbowObject::RecordPtr ConfigCrossbowObject::GetRecordsById(int32_t id) const {
  for (const RecordPtr& row : records()) {
    // When an id occurs twice, the first row in the file wins.
    if (row->ObjectId == id) return row;
  }
  return nullptr;
}

ConfigCrossbowZombieScore::RecordPtr ConfigCrossbowZombieScore::GetRecordsById(int32_t id) const {
  for (const RecordPtr& row : records()) {
    if (row->ZombieType == id) return row;
  }
  return nullptr;
}

int32_t ConfigCrossbowZombieScore::GetScoreByZombieId(int32_t zombieid) const {
  const RecordPtr row = GetRecordsById(zombieid);
  // A zombie without a row scores 1, whereas a row with Score 0 does give 0.
  return row ? row->Score : 1;
}

std::string CrossbowBullseyeRewardInfoRecordLite::PrintInfo() const {
  std::string text = "CrossbowBullseyeRewardInfoRecordLite:\n--- Type:" + Type + "\n--- Amount:" +
                     std::to_string(Amount) + "\n";
  GFramework::CDebug::LogL(text);
  return text;
}

std::string CrossbowBullseyeRewardInfoRecord::PrintInfo() const {
  std::string text = "CrossbowBullseyeRewardInfoRecord:\n--- ColorId:" + std::to_string(ColorId) +
                     "\n--- Color:" + Color + "\n--- Type:" + Type + "\n--- Rate:" + Rate +
                     "\n--- Amount:" + Amount + "\n";
  GFramework::CDebug::LogC(text);
  return text;
}

CrossbowBullseyeRewardInfo::RecordPtr CrossbowBullseyeRewardInfo::GetRecordsById(int32_t id) const {
  for (const RecordPtr& row : records()) {
    if (row->ColorId == id) return row;
  }
  return nullptr;
}

std::vector<CrossbowBullseyeRewardInfoRecordLite> CrossbowBullseyeRewardInfo::GetItemsById(int32_t id) const {
  std::vector<CrossbowBullseyeRewardInfoRecordLite> items;
  const RecordPtr ring = GetRecordsById(id);
  if (!ring) return items;
  const auto types = GFramework::SplitDroppingEmpty(ring->Type, '&');
  const auto rates = GFramework::SplitDroppingEmpty(ring->Rate, '&');
  const auto amounts = GFramework::SplitDroppingEmpty(ring->Amount, '&');
  // Unlike a mismatch inside one entry, unequal '&' counts void the whole ring.
  if (types.size() != rates.size() || types.size() != amounts.size()) return items;
  if (types.size() == 1 && types[0].find('|') == std::string_view::npos) {
    items.emplace_back(std::string(types[0]), ReadWhole(amounts[0]));
    return items;
  }
  for (size_t i = 0; i < types.size(); ++i) DrawEntry(types[i], rates[i], amounts[i], items);
  // Sorting puts equal types side by side, which the merge below depends on. The result is
  // therefore ordered by type and not as in the file.
  std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.Type < b.Type; });
  // Walking from the back lets an erase shift only items already handled. Sorted items gem 2, gold
  // 5, gold 3 end as gem 2, gold 8; with fewer than two items the body does not run.
  for (size_t i = items.size(); i-- > 1;) {
    if (items[i].Type == items[i - 1].Type) {
      items[i - 1].Amount = WrapAdd(items[i - 1].Amount, items[i].Amount);
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return items;
}

void CrossbowBullseyeRewardInfo::OnDataLoaded() {
  // One draw per ring, which also proves every amount and rate readable.
  for (const RecordPtr& row : records()) {
    row->PrintInfo();
    // These items are only printed. A later GetItemsById draws afresh and may give other rewards
    // for the same ring.
    for (const auto& item : GetItemsById(row->ColorId)) item.PrintInfo();
  }
}

}  // namespace VIrizuzu
