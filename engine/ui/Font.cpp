/*
 * Measures text from TrueType data through stb_truetype. FromBytes takes over the file's bytes,
 * binds the parser state to them and reads the vertical metrics once, while advances and kerning
 * are looked up on first request. They are cached in font units, so one entry serves every pixel
 * size, and the pixel methods multiply by Scale at the end. The lookups are const but write to
 * mutable caches without a lock.
 */
#include "engine/ui/Font.h"

#include <array>
#include <climits>
#include <unordered_map>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace hm {

struct Font::Impl {
  stbtt_fontinfo info{};
  // With ascent 1900 and descent -500 this is 1/2400, so size 24 gives a scale of 0.01 and an
  // advance of 1200 units measures 12 pixels.
  float unitsPerPixelHeight = 0.0f;  // scale for a 1-pixel size
  int ascent = 0;
  int descent = 0;
  // Font units, looked up on every character of every relayout: flat tables for the common
  // characters (kUnknown until asked), maps for the rest.
  static constexpr int kUnknown = INT_MIN;
  static constexpr char32_t kFlatAdvances = 256;
  static constexpr char32_t kFlatKerning = 128;
  mutable std::array<int, kFlatAdvances> flatAdvances = Unknowns<kFlatAdvances>();
  // Allocated on the first kerning request for a pair below 128, as the table holds 128 * 128 =
  // 16384 ints.
  mutable std::unique_ptr<std::array<int, kFlatKerning * kFlatKerning>> flatKerning;
  mutable std::unordered_map<char32_t, int> advances;
  mutable std::unordered_map<std::uint64_t, int> kerning;

  // Filling is required: a zeroed table would read as cached advances of 0, which is a valid
  // answer, so the marker lies far outside real metrics.
  template <std::size_t N>
  static std::array<int, N> Unknowns() {
    std::array<int, N> a;
    a.fill(kUnknown);
    return a;
  }
  int AdvanceUnits(char32_t ch) const;
  int KerningUnits(char32_t left, char32_t right) const;
};

int Font::Impl::AdvanceUnits(char32_t ch) const {
  const auto read = [&] {
    int advance = 0, bearing = 0;
    // Glyph index 0 means the font lacks the character; without this test it would get the width
    // of the missing-glyph box. Space is let through so that it keeps its width even when it maps
    // to glyph 0.
    if (stbtt_FindGlyphIndex(&info, static_cast<int>(ch)) != 0 || ch == U' ') {
      stbtt_GetCodepointHMetrics(&info, static_cast<int>(ch), &advance, &bearing);
    }
    return advance;
  };
  if (ch < kFlatAdvances) {
    int& cached = flatAdvances[ch];
    if (cached == kUnknown) cached = read();
    return cached;
  }
  auto it = advances.find(ch);
  if (it == advances.end()) it = advances.emplace(ch, read()).first;
  return it->second;
}

int Font::Impl::KerningUnits(char32_t left, char32_t right) const {
  const auto read = [&] {
    return stbtt_GetCodepointKernAdvance(&info, static_cast<int>(left), static_cast<int>(right));
  };
  if (left < kFlatKerning && right < kFlatKerning) {
    if (!flatKerning) {
      flatKerning = std::make_unique<std::array<int, kFlatKerning * kFlatKerning>>(
          Unknowns<kFlatKerning * kFlatKerning>());
    }
    // Row by left character, column by right: 'A' (65) before 'V' (86) is entry 65 * 128 + 86 =
    // 8406.
    int& cached = (*flatKerning)[left * kFlatKerning + right];
    if (cached == kUnknown) cached = read();
    return cached;
  }
  // The left character fills the high 32 bits, so a pair and its reverse get separate entries.
  const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | right;
  auto it = kerning.find(key);
  if (it == kerning.end()) it = kerning.emplace(key, read()).first;
  return it->second;
}

Font::Font(Bytes bytes, std::string name, std::unique_ptr<Impl> impl)
    : data_(std::move(bytes)), name_(std::move(name)), impl_(std::move(impl)) {}

Font::~Font() = default;

std::shared_ptr<const Font> Font::FromBytes(Bytes bytes, std::string name) {
  auto impl = std::make_unique<Impl>();
  // Must come before the offset lookup, which reads the header through the data pointer.
  if (bytes.empty()) return nullptr;
  const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
  if (offset < 0) return nullptr;
  // The font keeps a pointer into `bytes`; the vector's buffer moves with it into the Font intact.
  auto font = std::shared_ptr<Font>(new Font(std::move(bytes), std::move(name), std::move(impl)));
  Impl& im = *font->impl_;
  // Reads from data_ because `bytes` was moved from above; the offset is an index, so it still
  // holds. On failure the half-built Font is freed on return.
  if (!stbtt_InitFont(&im.info, font->data_.data(), offset)) return nullptr;
  im.unitsPerPixelHeight = stbtt_ScaleForPixelHeight(&im.info, 1.0f);
  int lineGap = 0;
  stbtt_GetFontVMetrics(&im.info, &im.ascent, &im.descent, &lineGap);
  return font;
}

void Font::RegisterKind() {
  // Load calls this each time, so a repeated registration has to end here.
  if (Resources::FindKind(typeid(Font))) return;
  Resources::RegisterKind<Font>(AssetKind{
      "font", {".ttf", ".otf"},
      [](std::span<const std::uint8_t> bytes, const std::string& source) -> std::shared_ptr<const Asset> {
        return FromBytes(Bytes(bytes.begin(), bytes.end()), source);
      }});
}

std::shared_ptr<const Font> Font::Load(std::string_view path) {
  RegisterKind();
  auto font = Resources::Load<Font>(path);
  if (!font) LogWarning("font '" + std::string(path) + "' is missing or unreadable");
  return font;
}

std::shared_ptr<const Font> Font::Default() { return Load("Fonts/DejaVuSans"); }

float Font::Scale(float size) const { return impl_->unitsPerPixelHeight * size; }

int Font::AdvanceUnits(char32_t ch) const { return impl_->AdvanceUnits(ch); }
int Font::KerningUnits(char32_t left, char32_t right) const { return impl_->KerningUnits(left, right); }

float Font::Advance(char32_t ch, float size) const {
  return static_cast<float>(impl_->AdvanceUnits(ch)) * Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  return static_cast<float>(impl_->KerningUnits(left, right)) * Scale(size);
}

float Font::Ascent(float size) const { return static_cast<float>(impl_->ascent) * Scale(size); }
float Font::Descent(float size) const { return static_cast<float>(impl_->descent) * Scale(size); }

bool Font::HasGlyph(char32_t ch) const { return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(ch)) != 0; }

}  // namespace hm
