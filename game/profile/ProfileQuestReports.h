#pragma once
// What the profile reports to the quests, daily tasks and achievements: the counters and monitors of
// its wallet and its inventory (the defaults of WalletServices and InventoryServices come here). The
// default counts nothing; the quests' side is installed at start-up (game/startup/WireLowerFloors.cpp).
#include <cstdint>

#include "game/framework/ServiceLayer.h"

namespace VIrizuzu {

class ProfileQuestReports : public SeamSlot<ProfileQuestReports> {
 public:
  virtual ~ProfileQuestReports() = default;

  // Main quests (kind, object id) and daily tasks.
  virtual void Quest(std::int32_t type, std::int32_t idObject = -1, std::int32_t counter = 1) {
    (void)type, (void)idObject, (void)counter;
  }
  virtual void Daily(std::int32_t type, std::int32_t counter = 1) { (void)type, (void)counter; }
  // The achievement monitors: the cash balance after a gain, a gun of that NewGunType bought or
  // unlocked, a gun with every part at its top, every gun of a region owned.
  virtual void MoneyMonitor(std::int32_t balance) { (void)balance; }
  virtual void BuyShotGunMonitor(std::int32_t gunType) { (void)gunType; }
  virtual void UpgradeGunMaxMonitor() {}
  virtual void GunCollector(std::int32_t region) { (void)region; }
};

}  // namespace VIrizuzu
