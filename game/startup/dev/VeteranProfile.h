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

// A developer's way to fight with one gun: once the profile is loaded, the gun `gunId` is owned,
// worn in skin `skin` (0 its own look) and carried in slot 0, as a player who got it from the shop
// or a live event and equipped it would carry it.
class GunInHand : public hm::Component {
 public:
  std::int32_t gunId = 0;
  std::int32_t skin = 0;
  void Update() override;
  // False, with a warning, when the weapon table has no such gun or no such skin of it.
  static bool Apply(HSystem& sys, std::int32_t gunId, std::int32_t skin);

 private:
  bool done_ = false;
};

}  // namespace VIrizuzu
