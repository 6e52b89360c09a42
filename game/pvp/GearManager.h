#pragma once
// The gear points of one worn gear, which is what a PvP player's health is made of.
#include <cstdint>

namespace VIrizuzu {

class ConfigGearUpgrade;

class GearManager {
 public:
  // The points of the gear's upgrade row at that level (its highest level when above); 0 for a
  // gear without rows.
  static int32_t GetGearPoint(int32_t id, int32_t level);
  static int32_t GetGearPoint(const ConfigGearUpgrade& upgrades, int32_t id, int32_t level);
};

}  // namespace VIrizuzu
