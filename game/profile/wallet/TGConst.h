#pragma once
// The lucky spin's constants: recharge waits by free spins used, gold prices, free spins a reel
// holds, the strip's top speed and its scroll counts.
#include <array>
#include <cstdint>

namespace VIrizuzu {

struct TGConst {
  static constexpr std::array<std::int32_t, 7> timeToReSpin_normal{120, 120, 300, 300, 600, 600, 1200};
  static constexpr std::array<std::int32_t, 7> timeToReSpin_cheat{30, 30, 30, 30, 30, 30, 30};
  static constexpr std::array<std::int32_t, 3> cost{3, 3, 3};
  static constexpr std::array<std::int32_t, 3> maxFreeSpin{1, 1, 1};
  static constexpr float maxSpeed = 2000.0f;
  static constexpr std::int32_t scrollMin = 22, scrollMax = 30, scrollLimit = 15;

  static const std::array<std::int32_t, 7>& timeToReSpin(bool cheat) {
    return cheat ? timeToReSpin_cheat : timeToReSpin_normal;
  }
  // The wait index after `played` free spins ever used, over `reels` reels.
  static constexpr std::int32_t TimeIndex(std::int32_t played, std::int32_t reels = 3) {
    if (played < 1 || reels < 1) return 0;
    const std::int32_t i = (played - 1) / reels;
    return i > 6 ? 6 : i;
  }
};

}  // namespace VIrizuzu
