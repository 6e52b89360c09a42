#pragma once
#include <cstdint>

namespace VIrizuzu {

// One reward: a reward code (cash 0, gold 1, experience 20, gun piece 400, ...) and its amount.
struct EventReward {
  int32_t type = 0;
  int32_t number = 0;
};

}  // namespace VIrizuzu
