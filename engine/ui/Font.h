#pragma once
// A TrueType font for UI text, loaded as the asset kind "font" (.ttf under content/, e.g.
// "Fonts/DejaVuSans"). Metrics are real (stb_truetype), so text measures the same headless and on
// screen. Sizes are pixel heights: ascent minus descent equals the size.
//
// Main thread only (glyph metrics are cached on first use).
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace hm {

class Font final : public Asset {
 public:
  // The font at a content path; none (logged) when it is missing or not a font.
  static std::shared_ptr<const Font> Load(std::string_view path);
  // The built-in UI font ("Fonts/DejaVuSans").
  static std::shared_ptr<const Font> Default();
  // Parses font bytes; null when they are not a font.
  static std::shared_ptr<const Font> FromBytes(Bytes bytes, std::string name);
  // Registers the "font" asset kind with Resources (done by Load; safe to repeat).
  static void RegisterKind();

  ~Font() override;

  const std::string& name() const { return name_; }
  const Bytes& data() const { return data_; }  // the file, for renderers that bake glyphs

  // Horizontal advance of one character at `size` pixels (0 for a character without a glyph).
  float Advance(char32_t ch, float size) const;
  // Extra advance between a pair (usually negative or 0).
  float Kerning(char32_t left, char32_t right, float size) const;
  // What Advance and Kerning scale: Advance(c, size) is AdvanceUnits(c) * UnitScale(size), so a
  // layout trying several sizes reads the units once.
  int AdvanceUnits(char32_t ch) const;
  int KerningUnits(char32_t left, char32_t right) const;
  float UnitScale(float size) const { return Scale(size); }
  float Ascent(float size) const;   // above the baseline, positive
  float Descent(float size) const;  // below the baseline, negative
  bool HasGlyph(char32_t ch) const;

 private:
  struct Impl;
  Font(Bytes bytes, std::string name, std::unique_ptr<Impl> impl);
  float Scale(float size) const;

  Bytes data_;
  std::string name_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hm
