#pragma once
// Integer arithmetic of the tables' derived values. Table values are outside input; the stored
// amounts are 32-bit and wrap like them. Float to integer conversions are hm::Mathf's saturating
// ones (SaturateToInt, RoundToInt).
#include <cstdint>

namespace VIrizuzu {

// a + b and a * b with 32-bit wrap, as the tables' integer sums and products overflow.
inline int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t WrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

}  // namespace VIrizuzu
