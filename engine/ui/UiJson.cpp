/*
 * Reads pivots, colours and vectors from JSON properties, treating a missing key or a wrong type
 * as "not given". The pivot and colour readers return an empty optional so the caller can keep its
 * own value, while the vector readers start from a fallback and overwrite it.
 */
#include "engine/ui/UiJson.h"

#include <array>

#include <nlohmann/json.hpp>

namespace hm {

std::optional<Pivot> ParsePivot(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Pivot>, 9> kNames{{
      {"TopLeft", Pivot::TopLeft}, {"Top", Pivot::Top}, {"TopRight", Pivot::TopRight},
      {"Left", Pivot::Left}, {"Center", Pivot::Center}, {"Right", Pivot::Right},
      {"BottomLeft", Pivot::BottomLeft}, {"Bottom", Pivot::Bottom}, {"BottomRight", Pivot::BottomRight},
  }};
  for (const auto& [n, p] : kNames) {
    // The match is exact, case included: "topleft" finds nothing.
    if (n == name) return p;
  }
  return std::nullopt;
}

std::optional<Color> ReadColor(const nlohmann::json& props, const char* key) {
  auto it = props.find(key);
  if (it == props.end()) return std::nullopt;
  if (it->is_string()) return ParseHtmlColor(it->get<std::string>());
  if (it->is_array() && it->size() >= 3) {
    Color c;
    for (std::size_t i = 0; i < it->size() && i < 4; ++i) {
      // One element that is not a number rejects the whole colour; elements past the fourth are
      // never looked at.
      if (!(*it)[i].is_number()) return std::nullopt;
      c[static_cast<int>(i)] = (*it)[i].get<float>();
    }
    return c;
  }
  return std::nullopt;
}

Vector3 ReadVector3(const nlohmann::json& props, const char* key, Vector3 fallback) {
  auto it = props.find(key);
  if (it == props.end() || !it->is_array()) return fallback;
  for (std::size_t i = 0; i < it->size() && i < 3; ++i) {
    // Elements that are not numbers are skipped one by one: fallback (1, 2, 3) with [5, null, 7]
    // gives (5, 2, 7).
    if ((*it)[i].is_number()) fallback[static_cast<int>(i)] = (*it)[i].get<float>();
  }
  return fallback;
}

Vector2 ReadVector2(const nlohmann::json& props, const char* key, Vector2 fallback) {
  // The zero z is only filler; a third element in the array is read and then dropped.
  const Vector3 v = ReadVector3(props, key, {fallback.x, fallback.y, 0});
  return {v.x, v.y};
}

}  // namespace hm
