#pragma once
// Linear float colours (0..1 per channel) and their 8-bit form.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/Vector.h"

namespace hm {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;  // Color{r, g, b} is opaque

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
  static constexpr Color Cyan() { return {0, 1, 1, 1}; }
  static constexpr Color Magenta() { return {1, 0, 1, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color Grey() { return Gray(); }

  static Color Lerp(Color a, Color b, float t);
  static Color LerpUnclamped(Color a, Color b, float t);
  // Perceived brightness (0.299, 0.587, 0.114 weights).
  float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

  constexpr float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
  constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
  constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
  static constexpr Color FromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
};

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  // Channels are clamped to 0..1 and rounded half to even.
  static Color32 FromColor(Color c);
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  constexpr bool operator==(const Color32&) const = default;
};

constexpr Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
constexpr Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
constexpr Color operator*(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
constexpr Color operator*(float s, Color a) { return a * s; }
constexpr Color operator/(Color a, float s) { return {a.r / s, a.g / s, a.b / s, a.a / s}; }
// Approximate, like vectors.
constexpr bool operator==(Color a, Color b) { return a.ToVector4() == b.ToVector4(); }

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", the same without '#' for the 6 and 8 digit forms, or a
// basic colour name ("red", "white", ...). Anything else gives nullopt.
std::optional<Color> ParseHtmlColor(std::string_view text);
// Upper-case "RRGGBB", or "RRGGBBAA" with alpha; no '#'.
std::string ToHex(Color c, bool withAlpha = false);

}  // namespace hm
