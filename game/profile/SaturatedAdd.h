#pragma once
// The sum the profile's counts and balances take: held to the 32-bit range, so a huge gain or a
// corrupt stored count never wraps.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace VIrizuzu {

constexpr std::int32_t SaturatedAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace VIrizuzu
