#pragma once
// A glyph cache: the glyphs of one TrueType font at one pixel size, rasterised on first use into a
// shared texture (white, coverage in alpha). 3D text uses it; UI text may too. When the texture is
// full it is emptied and refilled with what is asked for next (version() tells drawers to re-read
// their glyphs).
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"

namespace hm {

class Texture2D;

struct Glyph {
  Rect uv;            // in the texture, v up
  Vector2 size;       // pixels
  Vector2 offset;     // from the pen position on the baseline to the bottom-left corner, pixels
  float advance = 0;  // pixels
};

class GlyphAtlas {
 public:
  // Null when the bytes are not a font.
  static std::unique_ptr<GlyphAtlas> Create(Bytes fontBytes, float pixelSize, int textureSize = 512);
  // The cached atlas of a content font path ("Fonts/DejaVuSans") at a size; null when missing.
  static GlyphAtlas* Shared(std::string_view fontPath, float pixelSize);
  ~GlyphAtlas();

  // The glyph of a character, baked now if it is new; null when the font has none.
  const Glyph* Get(char32_t ch);
  float Kerning(char32_t left, char32_t right) const;
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // negative
  float lineHeight() const { return ascent_ - descent_ + lineGap_; }
  float pixelSize() const { return size_; }
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  std::uint32_t version() const { return generation_; }

 private:
  struct Impl;
  GlyphAtlas() = default;
  void Reset();

  std::unique_ptr<Impl> impl_;
  std::shared_ptr<Texture2D> texture_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  float size_ = 0, scale_ = 0, ascent_ = 0, descent_ = 0, lineGap_ = 0;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace hm
