#pragma once
// A developer's way into the later campaign: once the profile is loaded, region 1's first
// `mainWon` main missions count as won, the side chain too, and the tutorials as passed, so a
// run starts where a player who got that far stands.
#include <cstdint>

#include "engine/core/Component.h"

namespace VIrizuzu {

class HSystem;

class VeteranProfile : public hm::Component {
 public:
  std::int32_t mainWon = 0;
  void Update() override;
  // The progress change itself (the run's profile, its region manager and its tutorials).
  static void Apply(HSystem& sys, std::int32_t mainWon);

 private:
  bool done_ = false;
};

}  // namespace VIrizuzu
