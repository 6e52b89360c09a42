// A gun's stats with its part upgrades added to its level-0 combat row.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/config/ConfigGunParts.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/framework/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

constexpr std::int32_t kMissionTypePvP = 5;

template <class T>
T ClampTo(double value) {
  if (!std::isfinite(value)) return value > 0 ? std::numeric_limits<T>::max() : T{0};
  const double lo = static_cast<double>(std::numeric_limits<T>::lowest());
  const double hi = static_cast<double>(std::numeric_limits<T>::max());
  return static_cast<T>(std::clamp(std::round(value), lo, hi));
}

}  // namespace

GunPowerCalculator::GunPowerCalculator(std::int32_t gunId, std::optional<std::vector<std::int32_t>> partLevels)
    : gunId_(gunId), levels_(std::move(partLevels)) {}

bool GunPowerCalculator::Calculate() {
  normal_ = {};
  pvp_ = {};
  mag_size = 0;
  ConfigManager& registry = ConfigManager::instance();
  base_ = registry.configUpgradeItem()->GetConfigById(gunId_);
  if (!base_) return false;
  const std::shared_ptr<PartInfosPerGun> parts = registry.configGunParts()->GetPartInfosByGunId(gunId_);
  std::int64_t mag = 0;
  for (std::int32_t p = 0; p < InfoGun::PART_COUNT; ++p) {
    const auto type = static_cast<GunPartType>(p);
    const PartInfosPerGun::PartList& rows = parts->Parts(type);
    std::int32_t level = parts->NumPartLevels(type);
    if (levels_) level = p < static_cast<std::int32_t>(levels_->size()) ? (*levels_)[static_cast<std::size_t>(p)] : 0;
    const auto top = std::min<std::int64_t>(level, static_cast<std::int64_t>(rows.size()) - 1);
    for (std::int64_t l = 1; l <= top; ++l) {
      const GunPart* row = rows[static_cast<std::size_t>(l)].get();
      if (!row) continue;
      normal_.damage += row->damage;
      normal_.radius += row->max_radius;
      mag += row->mag_size;
      normal_.fireRate += row->fire_rate;
      pvp_.damage += row->damage_pvp;
      pvp_.radius += row->max_radius_pvp;
      pvp_.mag += row->mag_size_pvp;
      pvp_.fireRate += row->fire_rate_pvp;
    }
  }
  mag_size = ClampTo<std::int32_t>(static_cast<double>(mag));
  return true;
}

std::shared_ptr<UpgradeWeaponRecord> GunPowerCalculator::GetUpgradeRec(std::int32_t missionType) const {
  if (!base_) return nullptr;
  auto rec = std::make_shared<UpgradeWeaponRecord>(*base_);
  const bool pvp = missionType == kMissionTypePvP;
  const Totals& t = pvp ? pvp_ : normal_;
  const std::int64_t mag = pvp ? pvp_.mag : mag_size;
  if (pvp) {
    rec->damage_PvP = ClampTo<std::int32_t>(static_cast<double>(rec->damage_PvP) + static_cast<double>(t.damage));
    rec->radius_PvP = rec->radius_PvP + static_cast<float>(t.radius);
    rec->maxClip_PvP = ClampTo<std::uint16_t>(static_cast<double>(rec->maxClip_PvP) + static_cast<double>(mag));
    rec->fireRate_PvP = ClampTo<std::uint16_t>(static_cast<double>(rec->fireRate_PvP) + t.fireRate);
  } else {
    rec->damage = ClampTo<std::int32_t>(static_cast<double>(rec->damage) + static_cast<double>(t.damage));
    rec->radius = rec->radius + static_cast<float>(t.radius);
    rec->maxClip = ClampTo<std::uint16_t>(static_cast<double>(rec->maxClip) + static_cast<double>(mag));
    rec->fireRate = ClampTo<std::uint16_t>(static_cast<double>(rec->fireRate) + t.fireRate);
  }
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
