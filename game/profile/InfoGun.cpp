/*
 * Keeps a gun's part levels and converts them to and from tagged binary, with each level under its
 * own key. Loading can change the array's length, so the other methods go by its actual size.
 */
#include "game/profile/InfoGun.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/online/HMKeys.h"

namespace VIrizuzu {

void InfoGun::set_part_levels(std::span<const std::int32_t> levels) {
  // Given 2 levels, only the first 2 entries change and the rest keep their values.
  const std::size_t n = std::min(levels.size(), _part_levels.size());
  std::copy_n(levels.begin(), n, _part_levels.begin());
}

bool InfoGun::IsFullUpgrade() const {
  // A level above 5 also counts as full, while a -1 left by loading does not.
  return std::all_of(_part_levels.begin(), _part_levels.end(), [](std::int32_t l) { return l >= 5; });
}

void InfoGun::FullUpgrade() { std::fill(_part_levels.begin(), _part_levels.end(), 5); }

FBBytes InfoGun::ToBinary() const {
  FBEncode writer(64);
  writer.addInt(HMKeys::HM_KEY_GUNINFO_GUNID, gun_id);
  writer.addInt(HMKeys::HM_KEY_GUNINFO_GUNPART_LENGTH, static_cast<std::int32_t>(_part_levels.size()));
  for (std::size_t i = 0; i < _part_levels.size(); ++i) {
    writer.addInt(HMKeys::HM_KEY_GUNINFO_GUNPART_ROOT + static_cast<std::int32_t>(i), _part_levels[i]);
  }
  return writer.toByteArray();
}

void InfoGun::LoadFromBinary(std::span<const std::uint8_t> bytes) {
  FBDecode reader;
  if (!reader.decode(bytes)) {
    hm::LogError("!!! DECODE GUN INFO ERROR - NEED CHECK !!!");
    return;
  }
  gun_id = reader.getInt(HMKeys::HM_KEY_GUNINFO_GUNID, -1);
  const std::int32_t n = reader.getInt(HMKeys::HM_KEY_GUNINFO_GUNPART_LENGTH, -1);
  // A missing or non-positive count resets the levels to zero, but the gun id read above is kept.
  if (n < 1) {
    _part_levels.assign(PART_COUNT, 0);
    return;
  }
  // Each level needs an entry of at least three bytes, so the count is bounded by the data.
  const auto count = std::min<std::size_t>(static_cast<std::size_t>(n), bytes.size() / 3 + 1);
  // For 20 bytes the bound is 20 / 3 + 1 = 7, so a stored count of 1000 allocates only 7 entries.
  _part_levels.assign(count, -1);
  for (std::size_t i = 0; i < count; ++i) {
    _part_levels[i] = reader.getInt(HMKeys::HM_KEY_GUNINFO_GUNPART_ROOT + static_cast<std::int32_t>(i), -1);
  }
}

}  // namespace VIrizuzu
