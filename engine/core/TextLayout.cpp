/*
 * Turns an anchor's name into its TextAnchor value by exact, case-sensitive comparison.
 */
#include "engine/core/TextLayout.h"

#include <array>
#include <cstddef>

namespace hm {

std::optional<TextAnchor> ParseTextAnchor(std::string_view name) {
  // The order must match the enum's, since the index is cast straight to TextAnchor: MiddleLeft is
  // 3 in both.
  static constexpr std::array<std::string_view, 9> kNames = {"UpperLeft",   "UpperCenter",  "UpperRight",
                                                             "MiddleLeft",  "MiddleCenter", "MiddleRight",
                                                             "LowerLeft",   "LowerCenter",  "LowerRight"};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (name == kNames[i]) return static_cast<TextAnchor>(i);
  }
  return std::nullopt;
}

}  // namespace hm
