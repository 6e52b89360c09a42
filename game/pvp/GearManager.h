#pragma once
// The PvP gear rules over the profile's two gear maps: the start gear, buying, upgrading and wearing
// a piece, and the gear points of the worn pieces, which are what a PvP player's health is made of.
#include <cstdint>

namespace DataNetworkTransfer {
struct UserData;
}

namespace VIrizuzu {

class ConfigGearUpgrade;

class GearManager {
 public:
  // The points of the gear's upgrade row at that level (its highest level when above); 0 for a
  // gear without rows.
  static int32_t GetGearPoint(int32_t id, int32_t level);
  static int32_t GetGearPoint(const ConfigGearUpgrade& upgrades, int32_t id, int32_t level);

  // A player without gear gets the gear table's first six rows at level 1, each worn in its slot.
  static void InitFirstGearForUser(DataNetworkTransfer::UserData& user);
  // The sum over the worn pieces at their owned level.
  static int32_t GetTotalGearPoint(const DataNetworkTransfer::UserData& user);
  // Level 1 for a piece not owned yet; an owned piece keeps its level. True when it was bought.
  static bool UserBuyGear(DataNetworkTransfer::UserData& user, int32_t gearid);
  // One level up for an owned piece; nothing for one not owned.
  static bool UpgradeGear(DataNetworkTransfer::UserData& user, int32_t gearid);
  static void EquipGear(DataNetworkTransfer::UserData& user, int32_t type, int32_t id);
  // PvP medals from `level` to the next; 0 without that upgrade row.
  static int32_t GetPriceUpgrade(int32_t gearid, int32_t level);
  // The number of upgrade rows of the piece.
  static int32_t GetMaxLevel(int32_t gearid);
};

}  // namespace VIrizuzu
