#pragma once
// A sprite atlas: content/Atlas/<name>.json lists the sprite rectangles of <name>.png beside it.
//   { "width": 64, "height": 64,
//     "sprites": [ { "name": "button", "x": 0, "y": 0, "width": 32, "height": 16,
//                    "border": [left, bottom, right, top], "padding": [left, bottom, right, top] } ] }
// x and y are pixels from the image's top-left corner; border and padding are optional.
// Loaded as the asset kind "atlas"; a malformed file is none plus an error line.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/math/Rect.h"

namespace hm {

struct SpriteData {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
  int paddingLeft = 0, paddingBottom = 0, paddingRight = 0, paddingTop = 0;
  bool hasBorder() const { return borderLeft | borderBottom | borderRight | borderTop; }
};

class UIAtlas final : public Asset {
 public:
  // The atlas at a content path ("Atlas/Demo"); none when missing or malformed.
  static std::shared_ptr<const UIAtlas> Load(std::string_view path);
  // Parses the JSON description; throws std::exception on a malformed one.
  static std::shared_ptr<const UIAtlas> Parse(std::string_view json, std::string texturePath);
  static void RegisterKind();  // the "atlas" kind (done by Load; safe to repeat)

  // The content path of the PNG (without extension), for the renderer.
  const std::string& texturePath() const { return texturePath_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const SpriteData* GetSprite(std::string_view name) const;
  bool HasSprite(std::string_view name) const { return GetSprite(name) != nullptr; }
  std::vector<std::string> spriteNames() const;
  // The sprite's rectangle in texture coordinates (0..1, v up).
  Rect UvRect(const SpriteData& sprite) const;

 private:
  std::string texturePath_;
  int width_ = 1, height_ = 1;
  std::vector<SpriteData> sprites_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace hm
