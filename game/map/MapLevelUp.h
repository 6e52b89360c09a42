#pragma once
// The player's level-up: experience turns into levels here and nowhere else. Handles every write of
// the experience; the writes it makes itself start no second pass.
#include <cstdint>

namespace VIrizuzu {

class HSystem;

class MapLevelUp {
 public:
  // The experience bar's fill for the current level: experience over the level's requirement; 0
  // when the level has no row or its row needs nothing.
  static float LevelProgress(const HSystem& sys);

  // Levels up as far as the experience reaches, then refills the main energy and saves once.
  // Answers the bar's fill afterwards.
  float OnXPChange(HSystem& sys);

 private:
  bool levelling_ = false;
};

}  // namespace VIrizuzu
