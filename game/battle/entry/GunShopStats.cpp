/*
 * Turns weapon and part table rows into the figures a shop panel shows. Stats() takes damage,
 * radius, clip size and fire rate from the power calculator and adds up stability itself, from the
 * weapon row and the part rows. LevelsWithoutMedal() and OwnedLevels() build level lists in the
 * shape Stats() takes: one entry per part, at the index of its GunPartType value.
 */
#include "game/battle/entry/GunShopStats.h"

#include <cmath>

#include "game/battle/entry/BattleRequireWarning.h"
#include "game/config/ConfigGunParts.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu::GunShopStats {
namespace {

// nearbyint follows the current rounding mode, to nearest even by default: 0.125 becomes 12.5,
// then 12, and comes out as 0.12.
float Round2(double value) { return static_cast<float>(std::nearbyint(value * 100.0) / 100.0); }

std::shared_ptr<PartInfosPerGun> PartsOf(std::int32_t gunId) {
  const auto table = ConfigManager::instance().configGunParts();
  return table ? table->GetPartInfosByGunId(gunId) : nullptr;
}

}  // namespace

float GetAccuracyValue(float maxRadius) { return Round2(70.0 - 1.5 * static_cast<double>(maxRadius)); }

float GetFirerateValue(float fireRate) {
  // A table's zero would read as an endless fire rate.
  if (!(fireRate > 0.0f)) return 0.0f;
  // A fireRate of 150 gives 6.666..., shown as 6.67. The negated test above also turns NaN into 0.
  return Round2(1000.0 / static_cast<double>(fireRate));
}

std::int32_t NumPartLevelsWithoutMedal(std::int32_t gunId, GunPartType type) {
  const auto parts = PartsOf(gunId);
  if (!parts || parts->NumPartLevels(type) < 1) return 1;
  const PartInfosPerGun::PartList& rows = parts->Parts(type);
  std::int32_t last = 0;
  // Row 0 is skipped, and a row that costs medals does not end the scan: with medals 0, 0, 5, 0 in
  // rows 0 to 3 the result is 3.
  for (std::size_t level = 1; level < rows.size(); ++level) {
    if (rows[level] && rows[level]->medal <= 0) last = static_cast<std::int32_t>(level);
  }
  return last;
}

std::vector<std::int32_t> LevelsWithoutMedal(std::int32_t gunId) {
  std::vector<std::int32_t> levels;
  for (std::int32_t p = 0; p < InfoGun::PART_COUNT; ++p) {
    levels.push_back(NumPartLevelsWithoutMedal(gunId, static_cast<GunPartType>(p)));
  }
  return levels;
}

std::vector<std::int32_t> OwnedLevels(std::int32_t gunId) {
  HSystem* sys = HSystem::instance();
  const InfoGun* gun = sys && sys->CheckHaveGun(gunId) ? sys->userData.GetInfoGunById(gunId) : nullptr;
  return gun ? gun->part_levels() : std::vector<std::int32_t>(InfoGun::PART_COUNT, 0);
}

std::optional<RequireGunStats> Stats(std::int32_t gunId, const std::vector<std::int32_t>& levels) {
  GunPowerCalculator calculator(gunId, levels);
  if (!calculator.Calculate()) return std::nullopt;
  const auto record = calculator.GetUpgradeRec(-1);
  if (!record) return std::nullopt;
  double stability = 0.0;
  if (const auto weapons = ConfigManager::instance().configItem()) {
    if (const auto row = weapons->GetConfigByID(gunId)) stability = row->stability;
  }
  if (const auto parts = PartsOf(gunId)) {
    for (std::int32_t p = 0; p < InfoGun::PART_COUNT && p < static_cast<std::int32_t>(levels.size()); ++p) {
      const PartInfosPerGun::PartList& rows = parts->Parts(static_cast<GunPartType>(p));
      // Part stability is cumulative: level 3 adds rows 1, 2 and 3. The second bound keeps a level
      // above the table's last row from reading past the end.
      for (std::int32_t l = 1; l <= levels[static_cast<std::size_t>(p)] && l < static_cast<std::int32_t>(rows.size());
           ++l) {
        if (const auto& row = rows[static_cast<std::size_t>(l)]) stability += row->stability;
      }
    }
  }
  RequireGunStats stats;
  stats.damage = static_cast<float>(record->damage);
  stats.accuracy = GetAccuracyValue(record->radius);
  stats.clipSize = static_cast<float>(record->maxClip);
  stats.fireRate = GetFirerateValue(static_cast<float>(record->fireRate));
  stats.stability = static_cast<float>(stability);
  return stats;
}

}  // namespace VIrizuzu::GunShopStats
