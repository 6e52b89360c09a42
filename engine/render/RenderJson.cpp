/*
 * Converts JSON values to engine types, giving the caller's fallback, or an empty mask, when the
 * value has the wrong form.
 */
#include "engine/render/RenderJson.h"

namespace hm {

Color JsonColor(const nlohmann::json& v, Color fallback) {
  if (v.is_string()) return ParseHtmlColor(v.get<std::string>()).value_or(fallback);
  if (!v.is_array() || v.size() < 3 || v.size() > 4) return fallback;
  for (const auto& e : v) if (!e.is_number()) return fallback;
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
}

Vector3 JsonVector3(const nlohmann::json& v, Vector3 fallback) {
  if (!v.is_array() || v.size() != 3) return fallback;
  for (const auto& e : v) if (!e.is_number()) return fallback;
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

std::uint32_t JsonLayerMask(const nlohmann::json& v) {
  // Read as 64 bits first, so -1 and 4294967295 both set all 32 bits.
  if (v.is_number_integer()) return static_cast<std::uint32_t>(v.get<std::int64_t>());
  std::uint32_t mask = 0;
  if (v.is_array()) {
    for (const auto& e : v) {
      // [0, 3] gives 1 | 8 = 9; entries such as 32, -1 or "3" are skipped.
      if (e.is_number_integer() && e.get<int>() >= 0 && e.get<int>() < 32) mask |= 1u << e.get<int>();
    }
  }
  return mask;
}

}  // namespace hm
