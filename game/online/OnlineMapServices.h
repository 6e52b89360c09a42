#pragma once
// What the toast board (HNofitication) asks of the world map (game/map/): a tapped daily-task toast
// opens the map's daily tasks unless the item-unlock popup is up. The defaults answer as with no map;
// the map's side is installed at start-up (game/startup/WireLowerFloors.cpp).
#include "game/framework/ServiceLayer.h"

namespace VIrizuzu {

class OnlineMapServices : public SeamSlot<OnlineMapServices> {
 public:
  virtual ~OnlineMapServices() = default;

  // The item-unlock popup exists and shows.
  virtual bool IsUnlockItemShowing() const { return false; }
  // The map's task screens open on the daily tasks.
  virtual void OpenDailyQuests() {}
};

}  // namespace VIrizuzu
