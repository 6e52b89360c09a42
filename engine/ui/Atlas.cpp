/*
 * Turns a JSON list of sprite rectangles into a read-only atlas shared through the asset system.
 * Load registers the asset kind and asks Resources for the path; the registered loader hands the
 * file's bytes to Parse. Parse checks each rectangle while it fills a sprite list and a name index
 * in step, and throws on bad input. Lookups then go from name to index to list entry.
 */
#include "engine/ui/Atlas.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"

namespace hm {
namespace {
// An absent key leaves the four outputs untouched, so a sprite without borders keeps its zeros.
void ReadFour(const nlohmann::json& s, const char* key, int& l, int& b, int& r, int& t) {
  auto it = s.find(key);
  if (it == s.end()) return;
  if (!it->is_array() || it->size() != 4) throw std::runtime_error(std::string("'") + key + "' needs 4 numbers");
  l = (*it)[0].get<int>();
  b = (*it)[1].get<int>();
  r = (*it)[2].get<int>();
  t = (*it)[3].get<int>();
  if (l < 0 || b < 0 || r < 0 || t < 0) throw std::runtime_error(std::string("negative '") + key + "'");
}
}  // namespace

std::shared_ptr<const UIAtlas> UIAtlas::Parse(std::string_view text, std::string texturePath) {
  const nlohmann::json doc = nlohmann::json::parse(text);
  auto atlas = std::make_shared<UIAtlas>();
  atlas->texturePath_ = std::move(texturePath);
  atlas->width_ = doc.at("width").get<int>();
  atlas->height_ = doc.at("height").get<int>();
  if (atlas->width_ <= 0 || atlas->height_ <= 0) throw std::runtime_error("atlas size must be positive");
  for (const nlohmann::json& s : doc.at("sprites")) {
    SpriteData d;
    d.name = s.at("name").get<std::string>();
    d.x = s.at("x").get<int>();
    d.y = s.at("y").get<int>();
    d.width = s.at("width").get<int>();
    d.height = s.at("height").get<int>();
    // Compared by subtraction: a huge offset plus the size would overflow.
    if (d.x < 0 || d.y < 0 || d.width <= 0 || d.height <= 0 || d.width > atlas->width_ - d.x ||
        d.height > atlas->height_ - d.y) {
      // In an atlas 64 wide, x 40 with width 24 just fits (64 - 40 = 24), while width 25 ends
      // here.
      throw std::runtime_error("sprite '" + d.name + "' lies outside the atlas");
    }
    ReadFour(s, "border", d.borderLeft, d.borderBottom, d.borderRight, d.borderTop);
    ReadFour(s, "padding", d.paddingLeft, d.paddingBottom, d.paddingRight, d.paddingTop);
    // The stored index is the slot that push_back fills below, so this must run before it.
    if (!atlas->index_.emplace(d.name, atlas->sprites_.size()).second) {
      throw std::runtime_error("sprite '" + d.name + "' is listed twice");
    }
    atlas->sprites_.push_back(std::move(d));
  }
  return atlas;
}

void UIAtlas::RegisterKind() {
  if (Resources::FindKind(typeid(UIAtlas))) return;
  Resources::RegisterKind<UIAtlas>(AssetKind{
      "atlas", {".json"},
      [](std::span<const std::uint8_t> bytes, const std::string& source) -> std::shared_ptr<const Asset> {
        std::string path = source;
        // "Atlas/Demo.json" becomes "Atlas/Demo", the texture path without extension.
        if (path.ends_with(".json")) path.resize(path.size() - 5);
        return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path);
      }});
}

std::shared_ptr<const UIAtlas> UIAtlas::Load(std::string_view path) {
  RegisterKind();
  return Resources::Load<UIAtlas>(path);
}

const SpriteData* UIAtlas::GetSprite(std::string_view name) const {
  auto it = index_.find(std::string(name));
  // The pointer leads into the atlas's own list, so it is valid only while the atlas lives.
  return it == index_.end() ? nullptr : &sprites_[it->second];
}

std::vector<std::string> UIAtlas::spriteNames() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  for (const SpriteData& s : sprites_) names.push_back(s.name);
  return names;
}

Rect UIAtlas::UvRect(const SpriteData& s) const {
  const auto w = static_cast<float>(width_);
  const auto h = static_cast<float>(height_);
  // Pixel y runs down and v runs up, so v starts at the sprite's bottom edge: in a 64x64 atlas, a
  // 32x16 sprite at 0,0 gives u 0, v 0.75, width 0.5, height 0.25.
  return {static_cast<float>(s.x) / w, 1.0f - static_cast<float>(s.y + s.height) / h,
          static_cast<float>(s.width) / w, static_cast<float>(s.height) / h};
}

}  // namespace hm
