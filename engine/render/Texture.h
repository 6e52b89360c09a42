#pragma once
// CPU-side images: 8-bit RGBA pixels, rows from the bottom up (texture coordinates have v up, like
// the GL upload). Loaded from PNG or JPEG under content/ as the asset kind "texture"
// (Texture2D::Load("Atlas/Demo")), or made in code (glyph caches, captures, generated maps).
// The GL back end uploads a texture the first time it is drawn and again whenever `version()` moves.
// A texture loaded by Load may give its pixels back while nothing shows it (ReleasePixels); any
// read of its pixels, a UI draw or a GL upload, reads them from its file again.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/math/Color.h"
#include "engine/render/Mesh.h"

namespace hm {

enum class FilterMode { Point, Bilinear, Trilinear };
// Named apart from the animation clips' WrapMode: both live in hm, and one program holds both.
enum class TextureWrap { Repeat, Clamp };

class Texture2D final : public Asset {
 public:
  // A width x height texture of transparent black; sizes below 1 become 1.
  Texture2D(int width, int height, bool mipmaps = true);

  // The texture at a content path (".png", ".jpg"); none when missing, an error line when malformed.
  static std::shared_ptr<const Texture2D> Load(std::string_view path);
  // Decodes PNG / JPEG bytes; null when they are not an image.
  static std::shared_ptr<Texture2D> Decode(std::span<const std::uint8_t> bytes);
  static void RegisterKind();  // the "texture" asset kind (Load does it; safe to repeat)

  int width() const { return width_; }
  int height() const { return height_; }
  bool mipmaps() const { return mipmaps_; }
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrap wrapMode = TextureWrap::Clamp;
  std::string name;

  // --- residency ---
  // Where Load found it ("Atlas/WorldMap"); empty for one made in code or read from a bundle.
  const std::string& contentPath() const { return contentPath_; }
  // Frees the pixels of a texture read from its content path and not written since; its size
  // stays. False, with the pixels kept, for any other texture (they could not come back).
  bool ReleasePixels() const;
  bool pixelsResident() const { return !released_; }
  // Reads released pixels back from the content path; nothing when they are in memory. A file
  // gone or changed in size gives transparent pixels and an error line.
  void RestorePixels() const;

  // --- pixels (x from the left, y from the bottom) ---
  Color32 GetPixel32(int x, int y) const;  // clamped to the edges
  Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
  void SetPixel(int x, int y, Color c);    // outside the texture: ignored
  void SetPixel32(int x, int y, Color32 c);
  // Bilinear sample at texture coordinates u, v (0..1, clamped).
  Color GetPixelBilinear(float u, float v) const;
  const std::vector<Color32>& pixels() const {
    if (released_) RestorePixels();
    return pixels_;
  }
  void SetPixels(std::vector<Color32> pixels);  // wrong size: ignored with a warning
  // Copies `rgba` (w x h, rows bottom-up) into the rectangle at (x, y); parts outside are cut off.
  void SetPixelBlock(int x, int y, int w, int h, std::span<const Color32> rgba);
  void Fill(Color32 c);
  // Marks the pixels changed so the next draw uploads them.
  void Apply() { ++version_; }
  std::uint32_t version() const { return version_; }
  std::uint64_t id() const { return id_; }  // unique for the process

  // PNG bytes of the whole texture (top row first, as image files are); `withAlpha` false gives RGB.
  std::vector<std::uint8_t> EncodeToPNG(bool withAlpha = true) const;
  // Writes EncodeToPNG to a file; false (logged) when it cannot be written.
  bool WritePng(const std::filesystem::path& path, bool withAlpha = true) const;

 private:
  // Before a write: the pixels are in memory, and from now on they are not the file's.
  void Written();
  int width_;
  int height_;
  bool mipmaps_;
  // The cache hands the same const texture to every caller: what is in memory is bookkeeping of
  // the one picture, not part of it.
  mutable std::vector<Color32> pixels_;
  mutable bool released_ = false;
  bool written_ = false;
  mutable std::string contentPath_;
  mutable std::uint32_t version_ = 1;
  std::uint64_t id_;
};

// A new texture `targetWidth` wide and `targetHeight` high, sampled bilinearly from `source`,
// without mipmaps.
std::shared_ptr<Texture2D> ScaleTexture(const Texture2D& source, int targetWidth, int targetHeight);

}  // namespace hm
