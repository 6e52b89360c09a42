#pragma once
// Where a block of text sits around its origin and how its lines align: shared by interface labels,
// world text and the text the renderer draws.
#include <optional>
#include <string_view>

namespace hm {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };
// Automatic: labels choose by their pivot; elsewhere it reads as Left.
enum class TextAlignment { Automatic, Left, Center, Right };

// "UpperLeft" .. "LowerRight"; none for any other text.
std::optional<TextAnchor> ParseTextAnchor(std::string_view name);

}  // namespace hm
