#pragma once
// Small readers shared by the render components' template properties.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace hm {

// [r, g, b] / [r, g, b, a] (0..1) or an HTML colour text; anything else gives `fallback`.
Color JsonColor(const nlohmann::json& v, Color fallback);
Vector3 JsonVector3(const nlohmann::json& v, Vector3 fallback);
// A number (the mask itself) or a list of layer numbers.
std::uint32_t JsonLayerMask(const nlohmann::json& v);

}  // namespace hm
