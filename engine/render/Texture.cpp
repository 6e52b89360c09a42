/*
 * Keeps an image as a bottom-up pixel array that can be dropped and read back from its content
 * file. Load records the content path, ReleasePixels frees the array, and the pixel readers call
 * RestorePixels when they find it gone. Writers go through Written first, which brings the pixels
 * back and bars any later release, because the file no longer matches. Writing does not move the
 * version; callers finish with Apply so that the change is uploaded.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace hm {

// The pixel count uses the clamped members, so width_ and height_ must stay declared before
// pixels_. A 0 x 5 request becomes 1 x 5 with five pixels.
Texture2D::Texture2D(int width, int height, bool mipmaps)
    : width_(std::max(1, width)), height_(std::max(1, height)), mipmaps_(mipmaps),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{0, 0, 0, 0}),
      id_(NextAssetId()) {}

std::shared_ptr<Texture2D> Texture2D::Decode(std::span<const std::uint8_t> bytes) {
  // stb_image takes the length as an int, so longer input is refused before the cast.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, which lets the rows be copied as Color32.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!data) return nullptr;
  auto tex = std::make_shared<Texture2D>(w, h);
  // Files store the top row first; we keep rows bottom-up.
  for (int y = 0; y < h; ++y) {
    // With h = 3, our row 0 comes from file row 2 and our row 2 from file row 0.
    const stbi_uc* row = data + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4;
    std::copy_n(reinterpret_cast<const Color32*>(row), w,
                tex->pixels_.begin() + static_cast<std::ptrdiff_t>(y) * w);
  }
  stbi_image_free(data);
  return tex;
}

void Texture2D::RegisterKind() {
  if (Resources::FindKind(typeid(Texture2D))) return;
  Resources::RegisterKind<Texture2D>(AssetKind{
      "texture", {".png", ".jpg", ".jpeg"},
      [](std::span<const std::uint8_t> bytes, const std::string& source) -> std::shared_ptr<const Asset> {
        auto tex = Decode(bytes);
        if (tex) tex->name = source;
        return tex;
      }});
}

std::shared_ptr<const Texture2D> Texture2D::Load(std::string_view path) {
  RegisterKind();
  auto tex = Resources::Load<Texture2D>(path);
  // Only textures that came through here get a path, and that path is what makes them releasable.
  // It is set once; later loads of the same texture leave it alone.
  if (tex && tex->contentPath_.empty()) tex->contentPath_ = path;
  return tex;
}

bool Texture2D::ReleasePixels() const {
  if (released_) return true;
  if (contentPath_.empty() || written_) return false;
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  std::vector<Color32>().swap(pixels_);
  released_ = true;
  return true;
}

void Texture2D::RestorePixels() const {
  if (!released_) return;
  // Cleared before the read, so a failed attempt settles on the transparent fill below and the
  // next pixel access does not read the file again.
  released_ = false;
  RegisterKind();
  const auto bytes = Resources::ReadAssetFile(typeid(Texture2D), contentPath_);
  const auto fresh = bytes ? Decode(*bytes) : nullptr;
  // The size must match because width_ and height_ index the array and do not change. The version
  // stays as it was on success: the same picture is back, so no new upload is due.
  if (fresh && fresh->width_ == width_ && fresh->height_ == height_) {
    pixels_ = std::move(fresh->pixels_);
    return;
  }
  LogError("Texture2D: " + contentPath_ + " cannot be read back at " + std::to_string(width_) + "x" +
           std::to_string(height_) + "; it shows transparent");
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{0, 0, 0, 0});
  // The picture did change here, so the version moves and the transparent pixels get uploaded.
  ++version_;
}

void Texture2D::Written() {
  // Restoring comes first: a single-pixel write needs the rest of the picture around it, and a
  // released_ flag left set would make the next read replace the new pixels with the file's.
  if (released_) RestorePixels();
  written_ = true;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  if (released_) RestorePixels();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
  // Returns before Written, so a write that misses the texture leaves it releasable.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Written();
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
}

void Texture2D::SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::FromColor(c)); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Pixel centres sit at half steps, hence the 0.5. For width 4, u = 0.5 gives 1.5: columns 1 and
  // 2 mixed equally.
  const float fx = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(width_) - 0.5f;
  const float fy = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(height_) - 0.5f;
  // At u = 0, fx is -0.5; floor gives column -1 and weight 0.5, and GetPixel clamps both columns
  // to 0. A bare cast would give column 0 with weight -0.5 and extrapolate.
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  const Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  const Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Color::LerpUnclamped(bottom, top, ty);
}

void Texture2D::SetPixels(std::vector<Color32> pixels) {
  if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    LogWarning("Texture2D::SetPixels: " + std::to_string(pixels.size()) + " pixels for a " +
               std::to_string(width_) + "x" + std::to_string(height_) + " texture");
    return;
  }
  Written();
  pixels_ = std::move(pixels);
}

void Texture2D::SetPixelBlock(int x, int y, int w, int h, std::span<const Color32> rgba) {
  if (w <= 0 || h <= 0 || rgba.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return;
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      // SetPixel32 does the clipping: at x = -1 the block's first column is dropped and its second
      // lands in column 0.
      SetPixel32(x + col, y + row, rgba[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + static_cast<std::size_t>(col)]);
    }
  }
}

void Texture2D::Fill(Color32 c) {
  Written();
  std::fill(pixels_.begin(), pixels_.end(), c);
}

namespace {
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* p = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}
}  // namespace

std::vector<std::uint8_t> Texture2D::EncodeToPNG(bool withAlpha) const {
  const int channels = withAlpha ? 4 : 3;
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                                static_cast<std::size_t>(channels));
  std::size_t i = 0;
  // Walks from the highest row down, undoing the flip made in Decode.
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const Color32 c = GetPixel32(x, y);
      raw[i++] = c.r;
      raw[i++] = c.g;
      raw[i++] = c.b;
      if (withAlpha) raw[i++] = c.a;
    }
  }
  std::vector<std::uint8_t> png;
  // A failed encode leaves png empty, which WritePng treats as an error.
  stbi_write_png_to_func(&AppendBytes, &png, width_, height_, channels, raw.data(), width_ * channels);
  return png;
}

bool Texture2D::WritePng(const std::filesystem::path& path, bool withAlpha) const {
  const std::vector<std::uint8_t> png = EncodeToPNG(withAlpha);
  // The stream does not create folders; the parent must already exist, as CaptureScreenshot
  // arranges.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
    LogError("cannot write the picture " + path.string());
    return false;
  }
  return true;
}

std::shared_ptr<Texture2D> ScaleTexture(const Texture2D& source, int targetWidth, int targetHeight) {
  auto out = std::make_shared<Texture2D>(targetWidth, targetHeight, false);
  // Loops and divisions use the new texture's own size, since the constructor raises targets below
  // 1 to 1; that also rules out dividing by zero.
  for (int y = 0; y < out->height(); ++y) {
    for (int x = 0; x < out->width(); ++x) {
      out->SetPixel(x, y, source.GetPixelBilinear(static_cast<float>(x) / static_cast<float>(out->width()),
                                                  static_cast<float>(y) / static_cast<float>(out->height())));
    }
  }
  out->Apply();
  return out;
}

}  // namespace hm
