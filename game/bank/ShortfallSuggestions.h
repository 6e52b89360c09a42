#pragma once
// Which offer packs the shortfall dialog suggests, and where its cards stand.
#include <cstdint>
#include <vector>

namespace VIrizuzu {

// Card spacing in the dialog's holder.
inline constexpr float kShortfallCardSpacing = 330.0f;

// Positions in `amounts` (in list order) to suggest for a shortfall of `missing`: the first pack
// that covers it and the one after it when there is one; the last pack alone when none covers it;
// nothing for an empty list.
std::vector<std::size_t> SuggestPacks(const std::vector<std::int32_t>& amounts, std::int32_t missing);

// The x of card i of n, centred on the holder.
inline float CentredCardX(std::size_t i, std::size_t n) {
  return static_cast<float>(i) * kShortfallCardSpacing +
         (1.0f - static_cast<float>(n)) * kShortfallCardSpacing / 2.0f;
}

}  // namespace VIrizuzu
