#pragma once
// What the battle asks of the maps and the mission briefing: the region manager's active region
// and current mission kind, a region battle's win (its gun offer), the won mission's own rewards
// and its end in the region (the piggy bank is told, the region map moves its selection on), the
// boosts an endless battle won for the map to announce, and the gun trial's bookkeeping that the
// briefing keeps. The default has one region and no region mission; the map's side is installed
// at start-up (game/startup/WireBattle.cpp).
#include <cstdint>
#include <vector>

#include "game/battle/lootbox/EventReward.h"
#include "game/framework/GameTypes.h"

#include "game/framework/ServiceLayer.h"

namespace VIrizuzu {

class BattleMapServices : public SeamSlot<BattleMapServices> {
 public:
  virtual ~BattleMapServices() = default;

  // ---- the region manager ----
  virtual std::int32_t CurActiveRegion() const { return 1; }
  virtual RegionMissionType CurRegionMissionType() const { return RegionMissionType::None; }
  // The number a player knows the current region mission by: farm missions by how many are
  // passed, the others by their id.
  virtual std::int32_t CurRegionMissionNumber() const { return 0; }
  // A region battle was won: the region's gun offer hears of it.
  virtual void RegionBattleWon() {}
  // The current region mission's own rewards.
  virtual std::vector<EventReward> CurMissionRewards() const { return {}; }
  // The won region mission ends in its region.
  virtual void FinishWonMission() {}

  // ---- the map and the briefing ----
  // A boost won in an endless battle's wave bonus (BoostItems value), for the map to announce.
  virtual void AddEndlessBoostReward(std::int32_t boostKind) { (void)boostKind; }
  // The gun of the starter pack's trial (none: -1).
  virtual std::int32_t TrialGunOnStarterPack() const { return -1; }
  // The trial mission that a played trial interrupted, handed over once (0: none).
  virtual std::int32_t TakeBackupTrialMission() { return 0; }
  // The sniper questionnaire closed: the world map's sniper point goes.
  virtual void RemoveSniperIcon() {}
};

}  // namespace VIrizuzu
