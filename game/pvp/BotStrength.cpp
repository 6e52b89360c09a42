/*
 * Rolls the equipment of a PvP bot: two guns, gear for each slot, and its aid kits and grenades.
 * Each choice from a rule list draws a number and passes it to ChooseByPercent, where a negative
 * answer means no rule applied and a default is used. Guns are then narrowed by region and type
 * before one is picked, while gear levels follow from the player's PvP level. All chance comes
 * from the caller's generator, so adding or reordering draws changes every later result for the
 * same seed.
 */
#include "game/pvp/BotStrength.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/config/ConfigWeapon.h"
#include "game/pvp/GearManager.h"

namespace VIrizuzu {

namespace {

// The upper bound is exclusive, so rolls run from 0 to 99.
int32_t Roll100(hm::Random& rng) { return rng.Range(0, 100); }

}  // namespace

// The added one makes upgradedTo reachable: limits of 2 and 4 give 2, 3 or 4.
int32_t BotGunRule::GetLevelUpgrade(hm::Random& rng) const { return rng.Range(upgradedFrom, upgradedTo + 1); }

// Searches twice: first for a gun of this type unlocked at level 1, then for one with any unlock
// level. If neither exists the name is empty. The gun level is 1 in every case.
GunLiteInfo BotGunSource::Fallback(int32_t gunType) const {
  if (weapons) {
    for (const int32_t region : {1, -1}) {
      for (const auto& row : weapons->GetAllConfig()) {
        if (row->gunType == gunType && (region < 0 || row->levelUnlock == region)) return {row->picName, 1};
      }
    }
  }
  return {"", 1};
}

std::array<GunLiteInfo, 2> BotStrength::GetGuns(const BotGunSource& source, hm::Random& rng) const {
  GunLiteInfo rifle = GetSpecGun(static_cast<int32_t>(NewGunType::Riffle), source, rng);
  GunLiteInfo shotgun = GetSpecGun(static_cast<int32_t>(NewGunType::ShotGun), source, rng);
  return {std::move(rifle), std::move(shotgun)};
}

GunLiteInfo BotStrength::GetSpecGun(int32_t gunType, const BotGunSource& source, hm::Random& rng) const {
  const int32_t chosen = ChooseByPercent<BotGunRule>(gunRules, Roll100(rng));
  if (chosen < 0) return source.Fallback(gunType);
  const BotGunRule& rule = gunRules[static_cast<std::size_t>(chosen)];
  std::vector<std::string> candidates;
  int32_t minRegion = rule.minRegion;
  // A minRegion of -1 asks for guns of the bot's current region first. If there are none, the
  // search below starts from region 1.
  if (minRegion == -1 && source.weapons) {
    candidates = source.weapons->GetSpecGunNameByRegion(source.curRegion, gunType);
    if (candidates.empty()) minRegion = 1;
  }
  if (candidates.empty() && source.weapons) {
    // The current region is excluded from this roll: with curRegion 5 and minRegion 2 it gives 2,
    // 3 or 4. When curRegion is not above minRegion, minRegion itself is used.
    const int32_t region = source.curRegion > minRegion ? rng.Range(minRegion, source.curRegion) : minRegion;
    candidates = source.weapons->GetSpecGunNameByRegion(region, gunType);
    if (candidates.empty()) {
      GunLiteInfo fallback = source.Fallback(gunType);
      hm::LogWarning("pvp bots: region " + std::to_string(region) + " has no gun of type " +
                     std::to_string(gunType) + "; the bot carries '" + fallback.picName + "'");
      return fallback;
    }
  }
  // Reached with no candidates only when there is no weapon table.
  if (candidates.empty()) return source.Fallback(gunType);
  const auto pick = static_cast<std::size_t>(rng.Range(0, static_cast<int>(candidates.size())));
  return {candidates[pick], rule.GetLevelUpgrade(rng)};
}

// Doubles the level within the current reset cycle and subtracts the drop, never going below 1.
// Level 23 with a reset of 10 and a drop of 1 gives 3 * 2 - 1 = 5; level 20 gives -1, raised to 1.
// A reset of zero means no cycle and avoids a modulo by zero.
int32_t BotGearLevel(int32_t playerLevelPvP, int32_t levelReset, int32_t drop) {
  const int32_t base = levelReset == 0 ? playerLevelPvP : playerLevelPvP % levelReset;
  return std::max(1, base * 2 - drop);
}

std::map<GearType, PvPGearInfo> BotStrength::GetGears(int32_t playerLevelPvP, int32_t gearIdx, int32_t levelReset,
                                                      const ConfigGear& gears, hm::Random& rng) const {
  std::map<GearType, PvPGearInfo> out;
  for (int32_t t = static_cast<int32_t>(GearType::Head); t <= static_cast<int32_t>(GearType::Legs); ++t) {
    const auto type = static_cast<GearType>(t);
    const ConfigGear::RecordList rows = gears.GetConfigsByType(type);
    if (rows.empty()) {
      hm::LogWarning("pvp bots: the gear table has no gear of type " + std::to_string(t) + "; the slot stays empty");
      continue;
    }
    // Each gearIdx covers seven ids in a row, so 2 means 14 to 20. If this type has none in that
    // range, its first row is used.
    auto row = std::ranges::find_if(rows, [gearIdx](const auto& r) {
      return r->gearId >= 7 * gearIdx && r->gearId <= 7 * gearIdx + 6;
    });
    const int32_t gearId = row != rows.end() ? (*row)->gearId : rows.front()->gearId;
    const int32_t chosen = ChooseByPercent<PercentValue>(gearRules, Roll100(rng));
    // With no rule chosen the level drops by 1.
    const int32_t drop = chosen < 0 ? 1 : gearRules[static_cast<std::size_t>(chosen)].value;
    out.emplace(type, PvPGearInfo(gearId, BotGearLevel(playerLevelPvP, levelReset, drop)));
  }
  return out;
}

int32_t BotStrength::GetNumOfAidKits(hm::Random& rng) const {
  const int32_t chosen = ChooseByPercent<PercentValue>(aidKitRules, Roll100(rng));
  // No matching rule means no aid kits.
  return chosen < 0 ? 0 : aidKitRules[static_cast<std::size_t>(chosen)].value;
}

int32_t BotStrength::GetNumOfGrenades(hm::Random& rng) const {
  const int32_t chosen = ChooseByPercent<PercentValue>(grenadeRules, Roll100(rng));
  return chosen < 0 ? 0 : grenadeRules[static_cast<std::size_t>(chosen)].value;
}

int32_t PvPGearInfo::GetGearPoint() const { return GearManager::GetGearPoint(gearId, gearLv); }

}  // namespace VIrizuzu
