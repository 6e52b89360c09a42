#pragma once
// What the profile reads of the campaign's region manager (HSystem::regionManager, game/map/): the
// region open to play and the mission kind of the region being played. The defaults answer as on a
// fresh campaign; the map's side is installed at start-up (game/startup/WireLowerFloors.cpp).
#include <cstdint>

#include "game/framework/GameTypes.h"

#include "game/framework/ServiceLayer.h"

namespace VIrizuzu {

class HSystem;

class ProfileMapServices : public SeamSlot<ProfileMapServices> {
 public:
  virtual ~ProfileMapServices() = default;

  // The region manager's curActiveRegion.
  virtual std::int32_t CurActiveRegion(HSystem& sys) const {
    (void)sys;
    return 1;
  }
  // The curMissionType of the region manager's current region.
  virtual RegionMissionType CurRegionMissionType(HSystem& sys) const {
    (void)sys;
    return RegionMissionType::Main;
  }
};

}  // namespace VIrizuzu
