/*
 * Converts colours between floats, 8-bit channels and text. Parsing goes from the shape of the
 * text to hex digits or the name table, builds a Color32 and scales it to floats; writing goes the
 * other way, through Color32::FromColor to hex digits. Text that can't be read gives nullopt
 * rather than a default colour.
 */
#include "engine/core/math/Color.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <utility>

namespace hm {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads digits of one channel each (short form, doubled: "F" -> FF) or two; fails on a non-hex digit.
std::optional<Color> ParseHexDigits(std::string_view hex) {
  const bool shortForm = hex.size() == 3 || hex.size() == 4;
  const std::size_t width = shortForm ? 1 : 2;
  // Alpha starts opaque, so the 3 and 6 digit forms may leave it out.
  std::array<int, 4> channels = {0, 0, 0, 255};
  // The caller has checked for 3, 4, 6 or 8 digits; other lengths could index past the text or the
  // four channels.
  for (std::size_t i = 0; i * width < hex.size(); ++i) {
    int value = 0;
    for (std::size_t k = 0; k < width; ++k) {
      const int d = HexDigit(hex[i * width + k]);
      if (d < 0) return std::nullopt;
      value = value * 16 + d;
    }
    // Doubling a digit is value * 16 + value, so F gives 15 * 17 = 255 and 8 gives 136.
    channels[i] = shortForm ? value * 17 : value;
  }
  return Color32{static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                 static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3])}
      .ToColor();
}

std::optional<Color> NamedColor(std::string_view name) {
  static constexpr std::pair<std::string_view, Color32> kNames[] = {
      {"red", {255, 0, 0, 255}},        {"cyan", {0, 255, 255, 255}},   {"blue", {0, 0, 255, 255}},
      {"darkblue", {0, 0, 160, 255}},   {"lightblue", {173, 216, 230, 255}},
      {"purple", {128, 0, 128, 255}},   {"yellow", {255, 255, 0, 255}}, {"lime", {0, 255, 0, 255}},
      {"fuchsia", {255, 0, 255, 255}},  {"white", {255, 255, 255, 255}},
      {"silver", {192, 192, 192, 255}}, {"grey", {128, 128, 128, 255}}, {"gray", {128, 128, 128, 255}},
      {"black", {0, 0, 0, 255}},        {"orange", {255, 165, 0, 255}}, {"brown", {165, 42, 42, 255}},
      {"maroon", {128, 0, 0, 255}},     {"green", {0, 128, 0, 255}},    {"olive", {128, 128, 0, 255}},
      {"navy", {0, 0, 128, 255}},       {"teal", {0, 128, 128, 255}},   {"aqua", {0, 255, 255, 255}},
      {"magenta", {255, 0, 255, 255}},
  };
  std::string lower(name);
  // tolower needs an unsigned char value; passing a negative char would be undefined.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [n, c] : kNames) {
    if (n == lower) return c.ToColor();
  }
  return std::nullopt;
}

}  // namespace

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Color Color::LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }

Color32 Color32::FromColor(Color c) {
  const auto channel = [](float v) {
    // Clamping comes first so the cast can't wrap: 1.2 gives 255, and 0.5 gives 127.5, rounded to
    // 128.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f));
  };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == '#') {
    const std::string_view hex = text.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    return ParseHexDigits(hex);
  }
  // Bare 6 or 8 characters are tried as hex first; a name such as "yellow" fails on its y and goes
  // on to the table. Bare 3 or 4 digits are only looked up as names.
  if (text.size() == 6 || text.size() == 8) {
    if (auto c = ParseHexDigits(text)) return c;
  }
  return NamedColor(text);
}

std::string ToHex(Color c, bool withAlpha) {
  const Color32 c32 = Color32::FromColor(c);
  char buf[9];
  if (withAlpha) {
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", c32.r, c32.g, c32.b, c32.a);
  } else {
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c32.r, c32.g, c32.b);
  }
  return buf;
}

}  // namespace hm
