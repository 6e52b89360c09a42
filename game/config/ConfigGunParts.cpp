/*
 * Prices the early finish of a part delivery and arranges the part rows of a gun by slot and
 * level. A gun's view is filled by scanning the table on the first request and then cached until
 * the table loads again. It holds the table's own rows, so a skip price stored in a row shows
 * through both. Slot and level are checked against the same limits when storing and reading,
 * before they serve as positions.
 */
#include "game/config/ConfigGunParts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/math/Mathf.h"
#include "game/framework/ProfileView.h"
#include "game/framework/util/FloatText.h"

namespace VIrizuzu {
namespace {

constexpr float kSkipStepSeconds = 300.0f;
// Far above any real part level; a row beyond it is a broken table, not a reason to allocate without
// bound.
constexpr int32_t kMaxPartLevel = 10'000;

// Total is the count, not a slot. Negative values must be refused here, before the casts to
// size_t.
bool IsSlot(int32_t type) { return type >= 0 && type < static_cast<int32_t>(GunPartType::Total); }

}  // namespace

// Returns the unclamped price, unlike ClampedSkipCostAt.
int32_t GunPart::skip_cost_by_time() {
  return SkipCostAt(ProfileView::Current().DeliveryEndTicks(gun_id, type), hm::Clock::UtcTicks());
}

// With delivery_time 3600, skip_cost 60 and 1500 seconds left, 2100 have elapsed: 7 whole steps, a
// factor of 1 - 7 * 300 / 3600, and a price of 25.
int32_t GunPart::SkipCostAt(int64_t endTicks, int64_t nowTicks) {
  if (endTicks <= 0) return skip_cost_by_time_;
  const int64_t remaining = (endTicks - nowTicks) / hm::kTicksPerSecond;  // truncated toward zero
  const int64_t elapsed = int64_t{delivery_time} - remaining;
  // Floor also rounds negative time down. If the clock moved back 10 seconds before the start,
  // this is -1 step, and the example above would cost 65 instead of 60.
  const float steps = std::floor(static_cast<float>(elapsed) / kSkipStepSeconds);
  const float price =
      ((-kSkipStepSeconds / static_cast<float>(delivery_time)) * steps + 1.0f) * static_cast<float>(skip_cost);
  skip_cost_by_time_ = hm::Mathf::RoundToInt(price);
  return skip_cost_by_time_;
}

int32_t GunPart::ClampedSkipCostAt(int64_t endTicks, int64_t nowTicks) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires. The row
  // still stores the unclamped price.
  return std::clamp(SkipCostAt(endTicks, nowTicks), 0, std::max(0, skip_cost));
}

std::string GunPart::ToString() const {
  using GFramework::FloatToGeneralText;
  return std::to_string(gun_id) + " " + std::to_string(type) + " " + std::to_string(level) + " " +
         std::to_string(damage) + " " + FloatToGeneralText(max_radius) + " " + std::to_string(mag_size) +
         " " + FloatToGeneralText(fire_rate) + " " + std::to_string(stability) + " #" +
         std::to_string(cash) + " $" + std::to_string(gold) + " " + std::to_string(delivery_time) +
         "s $" + std::to_string(skip_cost) + " #" + std::to_string(medal);
}

// A bad slot or level is ignored silently, and a second row for the same level replaces the first.
void PartInfosPerGun::SetGunPart(GunPartType type, int32_t level, std::shared_ptr<GunPart> part) {
  if (!IsSlot(static_cast<int32_t>(type)) || level < 0 || level > kMaxPartLevel) return;
  PartList& list = parts_[static_cast<size_t>(type)];
  if (list.size() <= static_cast<size_t>(level)) list.resize(static_cast<size_t>(level) + 1);
  list[static_cast<size_t>(level)] = std::move(part);
}

// Counts positions, including empty padding entries.
int32_t PartInfosPerGun::NumPartLevels(GunPartType type) const {
  if (!IsSlot(static_cast<int32_t>(type))) return -1;
  return static_cast<int32_t>(parts_[static_cast<size_t>(type)].size()) - 1;
}

std::shared_ptr<GunPart> PartInfosPerGun::GetGunPartByLevel(GunPartType type, int32_t level) {
  if (!IsSlot(static_cast<int32_t>(type)) || level < 0 || level > kMaxPartLevel) return nullptr;
  PartList& list = parts_[static_cast<size_t>(type)];
  // Growing the list may move its storage, so iterators taken from Parts earlier must not be used
  // after this call.
  if (list.size() <= static_cast<size_t>(level)) list.resize(static_cast<size_t>(level) + 1);
  return list[static_cast<size_t>(level)];
}

const PartInfosPerGun::PartList& PartInfosPerGun::Parts(GunPartType type) const {
  // Gives a bad slot an empty list that outlives the call, since a reference is returned.
  static const PartList none;
  return IsSlot(static_cast<int32_t>(type)) ? parts_[static_cast<size_t>(type)] : none;
}

int32_t PartInfosPerGun::NumPartLevelsWithoutMedal(GunPartType type) const {
  const PartList& rows = Parts(type);
  int32_t last = 1;
  bool found = false;
  // The scan does not stop at the first medal price: medals 0, 0, 5, 0 give level 3. Empty
  // positions are passed over.
  for (size_t level = 0; level < rows.size(); ++level) {
    if (rows[level] && rows[level]->medal == 0) {
      last = static_cast<int32_t>(level);
      found = true;
    }
  }
  return found ? last : 1;
}

std::vector<int32_t> PartInfosPerGun::NumPartLevelList() const {
  std::vector<int32_t> levels;
  for (int32_t p = 0; p < static_cast<int32_t>(GunPartType::Total); ++p) {
    // A slot without rows reports -1, which becomes level 0 here.
    levels.push_back(std::max(0, NumPartLevels(static_cast<GunPartType>(p))));
  }
  return levels;
}

std::string PartInfosPerGun::ToString() const {
  // Indexed by slot number, so each slot needs a name.
  static constexpr const char* kNames[] = {"Muzzle", "Ammo", "Body", "Grip", "Magazine", "Barrel"};
  std::string out = "GunId=" + std::to_string(gun_id) + "\n";
  for (size_t p = 0; p < parts_.size(); ++p) {
    out += std::string("Part=") + kNames[p] + "\n";
    for (const auto& row : parts_[p]) out += (row ? row->ToString() : std::string("(none)")) + "\n";
  }
  return out + "\n";
}

std::shared_ptr<PartInfosPerGun> ConfigGunParts::GetPartInfosByGunId(int32_t gun_id) {
  if (const auto it = map_gunparts.find(gun_id); it != map_gunparts.end()) return it->second;
  auto view = std::make_shared<PartInfosPerGun>(gun_id);
  for (const RecordPtr& row : records()) {
    if (row->gun_id != gun_id) continue;
    if (!IsSlot(row->type) || row->level < 0 || row->level > kMaxPartLevel) {
      // SetGunPart would drop such a row without a word, so it is reported here first.
      hm::LogWarning("ConfigGunParts: skipped the part row " + row->ToString() +
                     " (no such slot or level)");
      continue;
    }
    view->SetGunPart(static_cast<GunPartType>(row->type), row->level, row);
  }
  // Empty views are cached too, so a gun without rows costs one scan.
  map_gunparts.emplace(gun_id, view);
  return view;
}

}  // namespace VIrizuzu
