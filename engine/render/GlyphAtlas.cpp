/*
 * Rasterises glyphs with stb_truetype into one texture and hands out their texture rectangle, size
 * and pen metrics. Shared finds or loads an atlas per font and rounded size, Create sets up the
 * font and its scale, and Get bakes a character when it is first asked for. A pen packs glyphs
 * left to right in rows; when the next row does not fit, Reset empties the texture, forgets the
 * glyphs and raises the generation, so Glyph pointers and uvs taken earlier no longer hold.
 */
#include "engine/render/GlyphAtlas.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"

// Our own static copy: the UI's font metrics link their own.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace hm {

namespace {
// The raw bytes of a .ttf file under content/.
class FontFile final : public Asset {
 public:
  explicit FontFile(Bytes b) : bytes(std::move(b)) {}
  Bytes bytes;
};

void RegisterFontFileKind() {
  if (Resources::FindKind(typeid(FontFile))) return;
  Resources::RegisterKind<FontFile>(AssetKind{
      "font file", {".ttf", ".otf"},
      [](std::span<const std::uint8_t> bytes, const std::string&) -> std::shared_ptr<const Asset> {
        return std::make_shared<FontFile>(Bytes(bytes.begin(), bytes.end()));
      }});
}
}  // namespace

// stbtt_fontinfo points into bytes instead of copying them, so bytes must stay unchanged for as
// long as info is used.
struct GlyphAtlas::Impl {
  Bytes bytes;
  stbtt_fontinfo info{};
};

GlyphAtlas::~GlyphAtlas() = default;

std::unique_ptr<GlyphAtlas> GlyphAtlas::Create(Bytes fontBytes, float pixelSize, int textureSize) {
  std::unique_ptr<GlyphAtlas> a(new GlyphAtlas());
  a->impl_ = std::make_unique<Impl>();
  a->impl_->bytes = std::move(fontBytes);
  const auto& b = a->impl_->bytes;
  if (b.size() < 12) return nullptr;
  const int offset = stbtt_GetFontOffsetForIndex(b.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&a->impl_->info, b.data(), offset)) return nullptr;
  a->size_ = pixelSize > 1 ? pixelSize : 1;
  // Scales so that ascent minus descent equals the pixel size: at 32 pixels, a font with 1500 and
  // -500 units gets 0.016, thus 24 and -8.
  a->scale_ = stbtt_ScaleForPixelHeight(&a->impl_->info, a->size_);
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&a->impl_->info, &asc, &desc, &gap);
  a->ascent_ = static_cast<float>(asc) * a->scale_;
  a->descent_ = static_cast<float>(desc) * a->scale_;
  a->lineGap_ = static_cast<float>(gap) * a->scale_;
  a->texture_ = std::make_shared<Texture2D>(textureSize, textureSize, false);
  a->texture_->name = "glyphs";
  a->Reset();
  return a;
}

GlyphAtlas* GlyphAtlas::Shared(std::string_view fontPath, float pixelSize) {
  static std::map<std::pair<std::string, int>, std::unique_ptr<GlyphAtlas>> cache;
  // Sizes 15.6 and 16.4 both give key 16 and share one atlas baked at 16 pixels.
  const auto key = std::make_pair(std::string(fontPath), static_cast<int>(std::lround(pixelSize)));
  auto it = cache.find(key);
  if (it != cache.end()) return it->second.get();
  RegisterFontFileKind();
  const auto file = Resources::Load<FontFile>(fontPath);
  std::unique_ptr<GlyphAtlas> atlas = file ? Create(file->bytes, static_cast<float>(key.second)) : nullptr;
  GlyphAtlas* raw = atlas.get();
  // A failure is not cached, so a missing font is tried again on the next call.
  if (atlas) cache.emplace(key, std::move(atlas));
  return raw;
}

void GlyphAtlas::Reset() {
  glyphs_.clear();
  texture_->Fill({255, 255, 255, 0});
  penX_ = penY_ = 1;
  rowHeight_ = 0;
  ++generation_;
  texture_->Apply();
}

const Glyph* GlyphAtlas::Get(char32_t ch) {
  if (auto it = glyphs_.find(ch); it != glyphs_.end()) return &it->second;
  const int index = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(ch));
  if (index == 0 && ch != U' ') return nullptr;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&impl_->info, index, &advance, &bearing);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&impl_->info, index, scale_, scale_, &x0, &y0, &x1, &y1);
  const int w = x1 - x0, h = y1 - y0;
  const int tw = texture_->width(), th = texture_->height();
  // Refuses a glyph that would not fit even an empty texture with its one-pixel margins; without
  // this, the Reset and retry below would recurse without end.
  if (w + 2 > tw || h + 2 > th) return nullptr;
  // In a texture 512 wide with the pen at 500, an 11-pixel glyph still fits and a 12-pixel one
  // starts a new row.
  if (penX_ + w + 1 > tw) {
    penX_ = 1;
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  if (penY_ + h + 1 > th) {
    Reset();
    return Get(ch);
  }
  std::vector<unsigned char> coverage(static_cast<std::size_t>(std::max(1, w * h)));
  if (w > 0 && h > 0) stbtt_MakeGlyphBitmap(&impl_->info, coverage.data(), w, h, w, scale_, scale_, index);
  // The bitmap's first row is the glyph's top; the texture's rows go up.
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      const auto a = coverage[static_cast<std::size_t>(row * w + col)];
      texture_->SetPixel32(penX_ + col, penY_ + (h - 1 - row), {255, 255, 255, a});
    }
  }
  texture_->Apply();
  Glyph g;
  g.uv = {static_cast<float>(penX_) / static_cast<float>(tw), static_cast<float>(penY_) / static_cast<float>(th),
          static_cast<float>(w) / static_cast<float>(tw), static_cast<float>(h) / static_cast<float>(th)};
  g.size = {static_cast<float>(w), static_cast<float>(h)};
  // stb's box has y pointing down, so y1 is the bottom edge: a descender with y1 = 4 gives -4,
  // four pixels below the baseline.
  g.offset = {static_cast<float>(x0), static_cast<float>(-y1)};
  g.advance = static_cast<float>(advance) * scale_;
  penX_ += w + 1;
  rowHeight_ = std::max(rowHeight_, h);
  return &glyphs_.emplace(ch, g).first->second;
}

float GlyphAtlas::Kerning(char32_t left, char32_t right) const {
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left), static_cast<int>(right))) * scale_;
}

}  // namespace hm
