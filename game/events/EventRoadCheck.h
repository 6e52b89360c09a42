#pragma once
// A developer check of the event screens in a whole run (--event-check): once the world map is up it
// opens the event gate (the core's test seam), gives the player gold and event tokens, buys a
// silver trunk on the crate screen (its rewards claimed and the crates left by their exit), then a
// gold box on a gacha week of the gun trial, and checks that each purchase was granted, counted and
// saved at once. It writes "event check: passed" or what failed to the log. With keepOpen the gun-trial week stays on screen for a capture.
#include <cstdint>

#include "engine/core/Component.h"

namespace VIrizuzu {

class EventRoadCheck : public hm::Component {
 public:
  static constexpr std::int32_t kMaxWaitFrames = 900;
  bool keepOpen = false;
  void Update() override;

 private:
  void Fail(const char* why);
  bool BuyGoldBox();
  bool BuyTrunk();
  bool LeaveCrates();
  std::int32_t step_ = 0;
  std::int32_t frames_ = 0;
};

}  // namespace VIrizuzu
