/*
 * Chooses packs by position in one forward scan: amounts 100, 500, 1000 with 300 missing give
 * positions 1 and 2.
 */
#include "game/bank/ShortfallSuggestions.h"

namespace VIrizuzu {

std::vector<std::size_t> SuggestPacks(const std::vector<std::int32_t>& amounts, std::int32_t missing) {
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    if (amounts[i] < missing) continue;
    if (i + 1 < amounts.size()) return {i, i + 1};
    return {i};
  }
  if (amounts.empty()) return {};
  return {amounts.size() - 1};
}

}  // namespace VIrizuzu
