#pragma once
// What the loaders hand out: immutable assets shared by everyone who asked for them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace hm {

using Bytes = std::vector<std::uint8_t>;

// Base of every loaded asset kind; later modules derive textures, fonts, clips, meshes, ...
class Asset {
 public:
  virtual ~Asset() = default;
  Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;
};

// A text asset: the file's content as it stands, readable as text or as bytes.
class TextAsset final : public Asset {
 public:
  explicit TextAsset(std::string content) : content_(std::move(content)) {}
  const std::string& Text() const { return content_; }
  Bytes ToBytes() const { return Bytes(content_.begin(), content_.end()); }

 private:
  std::string content_;
};

// A parsed JSON document.
class JsonAsset final : public Asset {
 public:
  explicit JsonAsset(nlohmann::json document);
  ~JsonAsset() override;
  const nlohmann::json& Json() const { return *document_; }

 private:
  std::unique_ptr<const nlohmann::json> document_;
};

}  // namespace hm
