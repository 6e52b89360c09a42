#pragma once
// A developer check of the shop's road in a whole run (--shop-check): once the world map is up it
// opens the shop through the battle entry's door, crafts the gun made from pieces (one piece short,
// then with all of them), buys a gun with the buy button and the question's Yes, orders a part for
// cash, moves the UTC clock past its delivery and takes it with Done, then writes "shop check:
// passed" or what failed to the log.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Clock.h"

namespace VIrizuzu {

class ControlShop;
class HSystem;

class ShopRoadCheck : public hm::Component {
 public:
  std::int32_t gunId = 3;
  // Leaves the shop open on the bought gun at the end (a windowed run shows its turning model).
  bool keepOpen = false;
  void Update() override;
  void OnDestroy() override;

 private:
  // The clock a delivery is waited out on: the run's own clock moved ahead.
  class AheadClock final : public hm::TimeSource {
   public:
    const hm::TimeSource* base = nullptr;
    std::int64_t ahead = 0;
    std::int64_t UtcTicks() const override { return hm::AddTicks(base->UtcTicks(), ahead); }
    std::int64_t UtcOffsetTicks(std::int64_t utc) const override { return base->UtcOffsetTicks(utc); }
  };
  void Fail(const std::string& why);
  void Step();
  // The craft road on the weapon table's gun made from pieces; false once it failed.
  bool Craft(HSystem& sys, ControlShop& shop);
  std::int32_t step_ = 0;
  std::int32_t wait_ = 0;
  std::int32_t levelBefore_ = 0;
  std::unique_ptr<AheadClock> clock_;
};

}  // namespace VIrizuzu
