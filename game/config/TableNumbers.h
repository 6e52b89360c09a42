#pragma once
// Float to integer conversions of the weapon and gear tables' derived values. Table values are
// outside input, so a result out of range saturates (NaN gives 0) instead of being undefined.
#include <cmath>
#include <cstdint>
#include <limits>

namespace VIrizuzu {

// Truncated toward zero.
inline int32_t TruncToInt32(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// The nearest integer, a half going to the even neighbour.
inline int32_t RoundHalfEvenToInt32(float value) {
  if (std::isnan(value)) return 0;
  return TruncToInt32(std::nearbyint(value));  // the default rounding mode is to nearest, even
}

// a * b with 32-bit wrap, as the tables' integer products overflow.
inline int32_t WrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

}  // namespace VIrizuzu
