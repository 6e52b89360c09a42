#pragma once
// Template-property helpers of the scene components.
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/math/Vector.h"

namespace VIrizuzu::SceneJson {

// [x, y, z] under `key`; `fallback` when missing or malformed.
inline hm::Vector3 Vec(const nlohmann::json& props, std::string_view key, hm::Vector3 fallback) {
  const auto it = props.find(key);
  if (it == props.end() || !it->is_array() || it->size() != 3) return fallback;
  for (const auto& v : *it) {
    if (!v.is_number()) return fallback;
  }
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

}  // namespace VIrizuzu::SceneJson
