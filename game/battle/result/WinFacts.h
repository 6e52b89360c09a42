#pragma once
// The facts of a won campaign battle that its result reports to the quests and daily tasks.
#include <cstdint>

namespace VIrizuzu::ResultReports {

struct WinFacts {
  std::int32_t difficulty = 0;  // 1 easy, 2 normal, 3 hard
  bool boss = false;
  bool fullHealth = false;
  std::int32_t localHour = 12;  // the device's hour, 0..23
  std::int32_t headShots = 0;
};

}  // namespace VIrizuzu::ResultReports
