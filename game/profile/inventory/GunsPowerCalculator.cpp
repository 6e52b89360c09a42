// A gun's stats with its part upgrades added to its level-0 combat row.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/config/ConfigGunParts.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

// Any other mission type makes GetUpgradeRec hand out the normal sums.
constexpr std::int32_t kMissionTypePvP = 5;

// Totals are built in 64 bits and held at the 32-bit limits here, so a sum of 3,000,000,000
// becomes 2,147,483,647 instead of turning negative.
std::int32_t Saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The whole part of a fire rate, its low 16 bits; a fire rate that is no number counts as 0.
std::uint16_t FireRateBits(float rate) {
  // std::clamp lets a NaN through, and converting one to an integer is undefined, so it has to be
  // caught before the steps below.
  if (!std::isfinite(rate)) return 0;
  // Clamped as double because a float cannot hold 2,147,483,647: it would round up to
  // 2,147,483,648, which the cast below cannot take.
  const double whole = std::trunc(std::clamp<double>(rate, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
  // Going through unsigned makes the cut plain modulo 65,536: 70000.9 becomes 70000 and then 4464,
  // and -1.5 becomes -1 and then 65535.
  return static_cast<std::uint16_t>(static_cast<std::uint32_t>(static_cast<std::int32_t>(whole)));
}

}  // namespace

GunPowerCalculator::GunPowerCalculator(std::int32_t gunId, std::optional<std::vector<std::int32_t>> partLevels)
    : gun_id(gunId), part_levels(std::move(partLevels)) {}

// Starts again from the base row on each call, so the gains never add up twice. A list of top
// levels filled in by the first call stays, however, and later calls use it as given.
bool GunPowerCalculator::Calculate() {
  ConfigManager& registry = ConfigManager::instance();
  const auto combat = registry.configUpgradeItem();
  // Stored before the test, so after a failed call GetUpgradeRec finds no row and returns null
  // too.
  base_ = combat ? combat->GetConfigById(gun_id) : nullptr;
  if (!base_) return false;
  const auto table = registry.configGunParts();
  const std::shared_ptr<PartInfosPerGun> parts = table ? table->GetPartInfosByGunId(gun_id) : nullptr;
  // A gun without part rows gets level 0 for each part here and so keeps its bare base stats.
  if (!part_levels) {
    std::vector<std::int32_t> top;
    for (std::int32_t p = 0; p < InfoGun::PART_COUNT; ++p) {
      top.push_back(parts ? std::max(0, parts->NumPartLevels(static_cast<GunPartType>(p))) : 0);
    }
    part_levels = std::move(top);
  }
  std::int64_t dmg = base_->damage, mag = base_->maxClip, stab = base_->alphaDownRadius;
  std::int64_t dmgPvp = base_->damage_PvP, magPvp = base_->maxClip_PvP, stabPvp = base_->alphaDownRadius_PvP;
  max_radius = base_->radius;
  fire_rate = base_->fireRate;
  max_radius_pvp = base_->radius_PvP;
  fire_rate_pvp = base_->fireRate_PvP;
  for (std::int32_t p = 0; parts && p < InfoGun::PART_COUNT; ++p) {
    const PartInfosPerGun::PartList& rows = parts->Parts(static_cast<GunPartType>(p));
    const std::size_t slot = static_cast<std::size_t>(p);
    // A list shorter than PART_COUNT is allowed; the parts it leaves out add nothing.
    const std::int32_t level = slot < part_levels->size() ? (*part_levels)[slot] : 0;
    // Float sums in a fixed order: parts ascending, levels descending.
    for (std::int64_t n = level; n >= 1; --n) {
      // Rows are indexed by level and row 0 is never read. With rows 0 to 3 and a part at level 5,
      // levels 5 and 4 are skipped and 3, 2 and 1 are added.
      if (n >= static_cast<std::int64_t>(rows.size())) continue;
      const GunPart* row = rows[static_cast<std::size_t>(n)].get();
      if (!row) continue;
      dmg += row->damage;
      max_radius += row->max_radius;
      mag += row->mag_size;
      fire_rate += row->fire_rate;
      stab += row->stability;
      dmgPvp += row->damage_pvp;
      max_radius_pvp += row->max_radius_pvp;
      magPvp += row->mag_size_pvp;
      fire_rate_pvp += row->fire_rate_pvp;
      stabPvp += row->stability_pvp;
    }
  }
  damage = Saturate(dmg);
  mag_size = Saturate(mag);
  stability = Saturate(stab);
  damage_pvp = Saturate(dmgPvp);
  mag_size_pvp = Saturate(magPvp);
  stability_pvp = Saturate(stabPvp);
  return true;
}

std::shared_ptr<UpgradeWeaponRecord> GunPowerCalculator::GetUpgradeRec(std::int32_t missionType) const {
  if (!base_) return nullptr;
  // The base row is shared with the config table, so the sums go into a copy.
  auto rec = std::make_shared<UpgradeWeaponRecord>(*base_);
  const bool pvp = missionType == kMissionTypePvP;
  rec->damage = pvp ? damage_pvp : damage;
  rec->radius = pvp ? max_radius_pvp : max_radius;
  rec->maxClip = static_cast<std::uint16_t>(static_cast<std::uint32_t>(pvp ? mag_size_pvp : mag_size));
  rec->fireRate = FireRateBits(pvp ? fire_rate_pvp : fire_rate);
  // Only the low 8 bits fit the field: a stability of 260 is stored as 4.
  rec->alphaDownRadius = static_cast<std::uint8_t>(static_cast<std::uint32_t>(pvp ? stability_pvp : stability));
  return rec;
}

std::shared_ptr<UpgradeWeaponRecord> HSystem::GunWithParts(std::int32_t gunId,
                                                           std::optional<std::vector<std::int32_t>> levels,
                                                           std::int32_t missionType) const {
  GunPowerCalculator calculator(gunId, std::move(levels));
  if (!calculator.Calculate()) return nullptr;
  return calculator.GetUpgradeRec(missionType);
}

}  // namespace VIrizuzu
