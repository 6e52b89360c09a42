#pragma once
// A strength profile of PvP bots: by weighted chance, which two guns a bot carries and at which
// part level, how far below the base level its gears are, and its aid kits and grenades.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/config/ConfigGear.h"
#include "game/pvp/PvPValues.h"

namespace hm {
class Random;
}

namespace VIrizuzu {

class ConfigWeapon;

struct GunLiteInfo {
  std::string picName;
  int32_t level = 0;
  GunLiteInfo() = default;
  GunLiteInfo(std::string name, int32_t lv) : picName(std::move(name)), level(lv) {}
};

struct PvPGearInfo {
  int32_t gearId = 0;
  int32_t gearLv = 0;
  PvPGearInfo() = default;
  PvPGearInfo(int32_t id, int32_t lv) : gearId(id), gearLv(lv) {}
  int32_t GetGearPoint() const;
};

struct BotGunRule {
  int32_t percent = 0;
  int32_t minRegion = 0;  // -1: the region the player is in
  int32_t upgradedFrom = 0;
  int32_t upgradedTo = 0;
  // Null with `error` set when "upgraded" is not two whole numbers joined by "-" (lowest first).
  static std::optional<BotGunRule> Read(const nlohmann::json& rule, std::string& error);
  int32_t GetLevelUpgrade(hm::Random& rng) const;
};

// Where a bot's guns come from: the gun table and the player's region.
struct BotGunSource {
  const ConfigWeapon* weapons = nullptr;
  int32_t curRegion = 1;
  // The gun of the type when the profile chooses none or a region has none: the first row of that
  // type in region 1, else the first of that type anywhere.
  GunLiteInfo Fallback(int32_t gunType) const;
};

class BotStrength {
 public:
  // Null with `error` set when a rule cannot be read.
  static std::optional<BotStrength> Read(const nlohmann::json& profile, std::string& error);

  // The rifle-type gun first, then the shotgun-type one.
  std::array<GunLiteInfo, 2> GetGuns(const BotGunSource& source, hm::Random& rng) const;
  GunLiteInfo GetSpecGun(int32_t gunType, const BotGunSource& source, hm::Random& rng) const;
  // One gear of each slot type Head to Legs; a type without rows is left out.
  std::map<GearType, PvPGearInfo> GetGears(int32_t playerLevelPvP, int32_t gearIdx, int32_t levelReset,
                                           const ConfigGear& gears, hm::Random& rng) const;
  int32_t GetNumOfAidKits(hm::Random& rng) const;
  int32_t GetNumOfGrenades(hm::Random& rng) const;

  std::vector<BotGunRule> gunRules;
  std::vector<PercentValue> gearRules;
  std::vector<PercentValue> aidKitRules;
  std::vector<PercentValue> grenadeRules;
};

// The gear level of a drop below the base (level modulo the period, 0 keeps the level).
int32_t BotGearLevel(int32_t playerLevelPvP, int32_t levelReset, int32_t drop);

}  // namespace VIrizuzu
