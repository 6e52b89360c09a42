#pragma once
// Small readers for the UI components' template properties.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/ui/Widget.h"

namespace hm {

std::optional<Pivot> ParsePivot(std::string_view name);
// A colour given as "#RRGGBB[AA]" / a colour name, or as [r, g, b(, a)] in 0..1.
std::optional<Color> ReadColor(const nlohmann::json& props, const char* key);
// [x, y] or [x, y, z]; missing components keep `fallback`'s.
Vector3 ReadVector3(const nlohmann::json& props, const char* key, Vector3 fallback);
Vector2 ReadVector2(const nlohmann::json& props, const char* key, Vector2 fallback);

}  // namespace hm
