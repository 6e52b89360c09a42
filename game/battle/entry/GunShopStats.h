#pragma once
// The few weapon-shop readings the battle entry needs: the shop's display units of accuracy and
// fire rate, the last part level bought without medals, and a gun's stats at given part levels.
// The weapon shop takes these over when it is built.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/profile/InfoGun.h"

namespace VIrizuzu {

struct RequireGunStats;

namespace GunShopStats {

// 70 - 1.5 * radius and 1000 / time between shots, each rounded to 2 decimals, halves to even.
float GetAccuracyValue(float maxRadius);
float GetFirerateValue(float fireRate);

// The highest level of the part that costs no medal; 1 for a part without rows.
std::int32_t NumPartLevelsWithoutMedal(std::int32_t gunId, GunPartType type);
// Every part at that level.
std::vector<std::int32_t> LevelsWithoutMedal(std::int32_t gunId);
// The owned gun's part levels; six zeros for a gun not owned.
std::vector<std::int32_t> OwnedLevels(std::int32_t gunId);

// The gun's stats with those part levels (accuracy and fire rate in display units); none without
// a combat row.
std::optional<RequireGunStats> Stats(std::int32_t gunId, const std::vector<std::int32_t>& levels);

}  // namespace GunShopStats
}  // namespace VIrizuzu
