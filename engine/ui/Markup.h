#pragma once
// Inline text markup.
//
// Labels: "[RRGGBB]" or "[RRGGBBAA]" (hex, either case) pushes a colour, "[-]" pops back to the one
// before; a pop with nothing pushed is dropped. Style tags [b] [i] [u] [s] [sub] [sup] [c] [url=...]
// and their closing forms are removed (they do not change colour or size here). Anything else in
// brackets, and an unterminated "[", is plain text.
//
// 3D text: "<color=#RRGGBB>" or "<color=#RRGGBBAA>" pushes, "</color>" pops; other text is plain.
//
// A pushed colour replaces the current one, tinted by the base colour (channel products).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/core/math/Color.h"

namespace hm {

struct StyledChar {
  char32_t ch;
  Color color;
};

std::vector<StyledChar> ParseLabelMarkup(std::string_view utf8, Color base);
std::vector<StyledChar> ParseRichTextMarkup(std::string_view utf8, Color base);
// The visible text without any tags.
std::string StripLabelMarkup(std::string_view utf8);

}  // namespace hm
