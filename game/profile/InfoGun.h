#pragma once
// One owned gun: its id and the level of each part, with its tagged binary form.
#include <cstdint>
#include <span>
#include <vector>

#include "game/config/GunPartType.h"
#include "game/online/FBType.h"

namespace VIrizuzu {

class InfoGun {
 public:
  static constexpr int PART_COUNT = static_cast<int>(GunPartType::Total);

  InfoGun() = default;
  explicit InfoGun(std::int32_t id) : gun_id(id) {}

  std::int32_t gun_id = 0;

  // A copy of the levels, indexed by GunPartType.
  std::vector<std::int32_t> part_levels() const { return _part_levels; }
  // Copies levels into the existing array, as many as both hold; the array keeps its length.
  void set_part_levels(std::span<const std::int32_t> levels);

  bool IsFullUpgrade() const;
  void FullUpgrade();

  // 0: gun id, 1: number of levels n, 2 .. n+1: the levels (all integers).
  FBBytes ToBinary() const;
  // Bytes that do not decode leave the gun as it was (and log an error).
  void LoadFromBinary(std::span<const std::uint8_t> bytes);

  friend bool operator==(const InfoGun&, const InfoGun&) = default;

 private:
  std::vector<std::int32_t> _part_levels = std::vector<std::int32_t>(PART_COUNT, 0);
};

}  // namespace VIrizuzu
