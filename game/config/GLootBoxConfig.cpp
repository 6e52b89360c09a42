/*
 * Finds loot boxes, draws one by weight and fills an opened box with mods. Look-ups try their own
 * table first and turn to the event table only while the live event runs, whereas a random box is
 * drawn from the event table first and from the ordinary one when that yields nothing. Weighted
 * draws share one scheme: draw a number and take the first row whose running sum of weights passes
 * it. A box parses its colours and item positions on demand and caches them. Loading must build
 * the indexes before boxes are looked up.
 */
#include "game/config/GLootBoxConfig.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/config/ConfigLookup.h"
#include "game/framework/ProfileView.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/FloatText.h"
#include "game/framework/util/TextSplit.h"
#include "game/framework/util/Utils.h"

namespace VIrizuzu {
namespace {

// Weights add up as 32-bit integers do, wrapping instead of overflowing.
int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Takes the column as a member pointer, so one loop serves the different rate columns.
template <class Table, class Field>
int32_t Sum(const Table& table, Field field) {
  int32_t total = 0;
  for (const auto& row : table) total = WrapAdd(total, (*row).*field);
  return total;
}

// The row of `key` in `table`, else (while the live event runs) in the event box table, once.
template <class K>
GLootBoxConfig::RecordPtr WithEventFallback(const GLootBoxConfig& table, std::string_view index, const K& key) {
  if (auto row = TableLookup::ByIndex<K>(table, index, key)) return row;
  ConfigManager& registry = ConfigManager::instance();
  if (!registry.IsValidEventTime()) return nullptr;
  const std::shared_ptr<GLootBoxConfig> events = registry.configGLootBox_Event();
  // When the event table itself is being searched, its index has already missed, so a second
  // search is pointless.
  if (!events || events.get() == &table) return nullptr;
  return TableLookup::ByIndex<K>(*events, index, key);
}

// A draw from 0 to total - 1 made as total x 1000 draws and folded back; 64-bit so that large
// weights do not overflow the range.
int32_t FoldedDraw(int32_t total, hm::Random& random) {
  // total must be above 0, which both callers check, because it is the divisor below. A total of
  // 300 draws from 300000 numbers and keeps the remainder by 300. Above 2147483 the product passes
  // the int range and is capped, so the numbers no longer divide quite evenly among the
  // remainders.
  const int64_t wide = static_cast<int64_t>(total) * 1000;
  const int64_t top = std::min<int64_t>(wide, INT32_MAX);
  return static_cast<int32_t>(random.Range(0, static_cast<int>(top)) % total);
}

// The first row whose running sum of weights is above r; none when no row gets there.
template <class Rows, class Weight>
auto FirstAbove(const Rows& rows, int32_t r, Weight weight) -> typename Rows::value_type {
  int64_t sum = 0;
  for (const auto& row : rows) {
    sum += weight(*row);
    // The comparison is strict so that a row of weight 0 is not picked. With weights 20, 0 and 30,
    // r from 0 to 19 takes the first row and 20 to 49 the third.
    if (sum > r) return row;
  }
  return nullptr;
}

// Unlike Sum this adds in 64 bits, so a caller can see that a total exceeds the int range before
// narrowing it.
template <class Rows, class Weight>
int64_t TotalOf(const Rows& rows, Weight weight) {
  int64_t total = 0;
  for (const auto& row : rows) total += weight(*row);
  return total;
}

bool SameColor(const hm::Color& a, const hm::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

hm::Color ParseColor(const std::string& text, const char* what) {
  const auto parts = GFramework::SplitDroppingEmpty(text, '|');
  hm::Color color = hm::Color::Grey();
  // A wrong number of parts gives grey silently; a part that is not a number gives grey and a log
  // entry.
  if (parts.size() != 3) return color;
  float rgb[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto value = GFramework::Utils::ParseFloat(parts[i]);
    if (!value) {
      hm::LogError(std::string("GLootBox: bad ") + what + " \"" + text + "\"");
      return color;
    }
    // Channels are written on a 0 to 255 scale: "255|51|0" becomes 1, 0.2, 0.
    rgb[i] = *value / 255.0f;
  }
  return hm::Color{rgb[0], rgb[1], rgb[2], 1.0f};
}

// A black cache means not parsed yet. Bad text caches grey, so its error is logged once and not on
// each call. A text that really is black is parsed again each time, with the same result.
hm::Color CachedColor(hm::Color& cache, const std::string& text, const char* what) {
  if (!SameColor(cache, hm::Color::Black())) return cache;
  cache = ParseColor(text, what);
  return cache;
}

std::optional<hm::Vector3> ParseVector(std::string_view text) {
  const auto parts = GFramework::SplitDroppingEmpty(text, ';');
  if (parts.size() != 3) return std::nullopt;
  float xyz[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto value = GFramework::Utils::ParseFloat(parts[i]);
    if (!value) return std::nullopt;
    xyz[i] = *value;
  }
  return hm::Vector3{xyz[0], xyz[1], xyz[2]};
}

}  // namespace

bool GLootBox::canForceGetDrone() const {
  // Drone id 0 counts as a real id; only negative values mean that none is forced.
  return forcedDroneId >= 0 && !ProfileView::Current().LootBoxDroneGiven(id);
}

bool GLootBox::canForceGetGun() const {
  if (forcedGunId < 0 || stepToForceGetGun < 1) return false;
  const ProfileView& profile = ProfileView::Current();
  const auto count = profile.LootBoxGunCount(id);
  // With stepToForceGetGun 3, recorded counts up to 2 pass and 3 refuses; a box without a recorded
  // count passes.
  if (count && *count >= stepToForceGetGun) return false;
  return !profile.OwnsGun(forcedGunId);
}

hm::Color GLootBox::GetNameColor() const { return CachedColor(nameColor_, nameColor, "nameColor"); }

hm::Color GLootBox::GetRateColor() const { return CachedColor(rateColor_, modRateColor, "modRateColor"); }

// Parses on the first call and returns the cached object afterwards. "1;2;3|4;5;6" puts modRoot at
// 1, 2, 3 and gunRoot at 4, 5, 6. Both groups must parse, otherwise both roots keep their
// defaults; that result is cached too, so bad text is logged once.
const GLootBox::FollowItemPos& GLootBox::GetFollowItemPos() const {
  if (_followItemPos) return *_followItemPos;
  auto pos = std::make_shared<FollowItemPos>();
  const auto groups = GFramework::SplitDroppingEmpty(followItemPos, '|');
  std::optional<hm::Vector3> mod, gun;
  if (groups.size() == 2) {
    mod = ParseVector(groups[0]);
    gun = ParseVector(groups[1]);
  }
  if (mod && gun) {
    pos->modRoot = *mod;
    pos->gunRoot = *gun;
  } else if (!followItemPos.empty()) {
    hm::LogError("GLootBox: bad followItemPos \"" + followItemPos + "\" of box " + std::to_string(id));
  }
  _followItemPos = std::move(pos);
  return *_followItemPos;
}

std::string GLootBox::ToString() const {
  return "LootBox: id=" + std::to_string(id) + " name=" + name + " wait=" + GFramework::FloatToGeneralText(waitTime) +
         " mins";
}

void GLootBoxConfig::OnDataLoaded() {
  RebuildIndexField<int32_t>("id");
  // Keyed by std::string, which is why GetLootBoxByName converts its view before searching.
  RebuildIndexField<std::string>("name");
  RebuildIndexField<int32_t>("paymentId");
}

GLootBoxConfig::RecordPtr GLootBoxConfig::GetLootBox(int32_t id) const { return WithEventFallback(*this, "id", id); }

GLootBoxConfig::RecordPtr GLootBoxConfig::GetLootBoxByName(std::string_view name) const {
  return WithEventFallback(*this, "name", std::string(name));
}

GLootBoxConfig::RecordPtr GLootBoxConfig::GetLootBoxByPaymentId(int32_t paymentId) const {
  return WithEventFallback(*this, "paymentId", paymentId);
}

int32_t GLootBoxConfig::getDropRate(const GLootBox& box, GLootBox::Mode mode) {
  switch (mode) {
    case GLootBox::Mode::Lose:
      return box.loseDropRate;
    case GLootBox::Mode::WinSmall:
      return box.smallWinDropRate;
    case GLootBox::Mode::WinBig:
      return box.bigWinDropRate;
  }
  // Reached only by a mode value outside the enumerators; weight 0 for every row then makes the
  // draw return no box.
  return 0;
}

GLootBoxConfig::RecordPtr GLootBoxConfig::RandomLootBox(GLootBox::Mode mode) const {
  return RandomLootBox(mode, hm::Random::Engine());
}

GLootBoxConfig::RecordPtr GLootBoxConfig::RandomLootBox(GLootBox::Mode mode, hm::Random& random) const {
  ConfigManager& registry = ConfigManager::instance();
  if (registry.IsValidEventTime()) {
    const std::shared_ptr<GLootBoxConfig> events = registry.configGLootBox_Event();
    if (events && events.get() != this && !events->isEmpty()) {
      // The event draw may come up empty; control then falls through to this table's own weights.
      if (auto box = events->RandomLootBoxEvent(mode, random)) return box;
    }
  }
  const auto weight = [mode](const GLootBox& box) { return static_cast<int64_t>(getDropRate(box, mode)); };
  const int64_t total = TotalOf(records(), weight);
  if (total <= 0) return nullptr;
  // Weights beyond the int range cannot be drawn from; such a table is broken, not a box.
  if (total > INT32_MAX) {
    hm::LogError("GLootBoxConfig: drop weights add up beyond the int range");
    return nullptr;
  }
  return FirstAbove(records(), FoldedDraw(static_cast<int32_t>(total), random), weight);
}

// Here weights are chances out of a fixed 1000, not shares of their total. Weights adding up to
// 300 give a box in about 300 of 1000 draws and null otherwise, which sends RandomLootBox on to
// the ordinary table. Rows whose running sum starts at 1000 or more cannot be reached.
GLootBoxConfig::RecordPtr GLootBoxConfig::RandomLootBoxEvent(GLootBox::Mode mode, hm::Random& random) const {
  const auto weight = [mode](const GLootBox& box) { return static_cast<int64_t>(getDropRate(box, mode)); };
  if (TotalOf(records(), weight) <= 0) return nullptr;
  return FirstAbove(records(), random.Range(0, 1000), weight);
}

void GLootBoxItemRateConfig::OnDataLoaded() {
  for (const RecordPtr& row : records()) {
    // Only the exact text "gun" makes a gun; any other type, an empty one included, counts as a
    // mod.
    row->itemType = row->type == "gun" ? GLootBoxItemRateRecord::ItemType::GUN : GLootBoxItemRateRecord::ItemType::MOD;
  }
}

int32_t GLootBoxItemRateConfig::GetTotalPercent() const { return Sum(*this, &GLootBoxItemRateRecord::rate); }

int32_t GLootBoxModLevelRateConfig::GetTotalPercentUpgradable() const {
  return Sum(*this, &GLootBoxModLevelRateRecord::rate_upgradablemod);
}

int32_t GLootBoxModLevelRateConfig::GetTotalPercentLimitedTime() const {
  return Sum(*this, &GLootBoxModLevelRateRecord::rate_limitedtimemod);
}

}  // namespace VIrizuzu

namespace VIrizuzu {

GLootBoxModConfig::RecordList GLootBoxModConfig::GetLootBoxModes(int32_t boxId) const {
  if (isEmpty()) return {};
  const auto rows = FindRecordsByIndex<int32_t>("boxId", boxId);
  // The list is a copy but its pointers lead to the table's own rows, so a caller must copy a row
  // before changing it, as OpenBox does.
  return rows ? *rows : RecordList{};
}

// Fills mods and levels as parallel lists, replacing what they held. Mods are drawn with
// replacement, so one may appear twice. The order of draws is the count, the forced drone's level,
// then mod and level for each slot; reordering them changes what a given generator state produces.
void GLootBoxModConfig::OpenBox(const GLootBox& box, std::vector<int32_t>& mods, std::vector<int32_t>& levels,
                                bool forceDrone, hm::Random& random) const {
  const int32_t lo = std::min(box.numDropMin, box.numDropMax), hi = std::max(box.numDropMin, box.numDropMax);
  // Swapped limits are accepted and both ends count: 3 and 1 give one to three drops. A negative
  // result becomes none.
  int32_t count = std::max(0, random.Range(lo, hi + 1));
  mods.assign(static_cast<std::size_t>(count), 0);
  levels.assign(static_cast<std::size_t>(count), 0);
  // Copies: leaving the forced drone out of the draw must not change the loaded table.
  std::vector<GLootBoxMod> rows;
  for (const RecordPtr& row : GetLootBoxModes(box.id)) rows.push_back(*row);
  const GLootBoxMod* forced = nullptr;
  for (GLootBoxMod& row : rows) {
    if (forceDrone && row.mid == box.forcedDroneId) {
      row.rate = 0;
      // Points into rows, so rows must not grow from here on.
      forced = &row;
    }
  }
  const auto level = [&random](const GLootBoxMod& row) { return random.Range(1, std::max(1, row.maxLevels) + 1); };
  if (count > 0 && forced) {
    // The forced drone takes the last slot and the loop below fills only those before it.
    --count;
    mods[static_cast<std::size_t>(count)] = forced->mid;
    levels[static_cast<std::size_t>(count)] = level(*forced);
  }
  int64_t total = 0;
  for (const GLootBoxMod& row : rows) total += row.rate;
  for (int32_t i = count - 1; i >= 0; --i) {
    // If the total cannot be drawn from, r is 0 and the first row to lift the sum above 0 wins.
    // When no row does, the slot keeps 0 in both lists.
    const int32_t r = total > 0 && total <= INT32_MAX ? FoldedDraw(static_cast<int32_t>(total), random) : 0;
    int64_t sum = 0;
    for (const GLootBoxMod& row : rows) {
      sum += row.rate;
      if (sum > r) {
        mods[static_cast<std::size_t>(i)] = row.mid;
        levels[static_cast<std::size_t>(i)] = level(row);
        break;
      }
    }
  }
}

}  // namespace VIrizuzu
