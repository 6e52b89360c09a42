#pragma once
// What the system object's online components (HSystemNetwork.cpp) ask of the daily start-up road
// (game/daily/): the title screen's and the download's online seam. The default has none, so the
// shell keeps its do-nothing seam; the daily side is installed at start-up
// (game/startup/WireLowerFloors.cpp).
#include "game/framework/ServiceLayer.h"

namespace VIrizuzu {

class HSystem;
class ShellOnlineSeam;

class OnlineDailyServices : public SeamSlot<OnlineDailyServices> {
 public:
  virtual ~OnlineDailyServices() = default;

  // The start-up road's seam on the system object of `sys`, the road made on first use.
  virtual ShellOnlineSeam* StartupSeam(HSystem& sys) {
    (void)sys;
    return nullptr;
  }
};

}  // namespace VIrizuzu
