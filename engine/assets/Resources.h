#pragma once
// The built-in resources: files under the content folder, asked for by a relative "/"-separated path
// without extension ("Config/ConfigAP", "Prefab/UI/Notice"). Each asset kind says which extensions
// it answers to and how its bytes are parsed; loaded assets are cached per kind and path.
//
// A missing asset is none and logs nothing (callers probe). A malformed one is none plus an error
// line naming the file and the fault. Paths that are empty, absolute, contain a ".." segment, a
// backslash or a NUL are refused (none plus a warning), so no caller can read outside the folder.
//
// Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"

namespace hm {

// Parses one asset's bytes; `source` names the file or bundle entry for log lines. Throws (any
// std::exception) or returns null when the bytes are not a valid asset of the kind.
using AssetParser =
    std::function<std::shared_ptr<const Asset>(std::span<const std::uint8_t> bytes, const std::string& source)>;

struct AssetKind {
  std::string name;                     // in log lines: "text", "JSON", "texture", ...
  std::vector<std::string> extensions;  // with the dot, tried in this order
  AssetParser parse;
};

// Text assets answer to these extensions, tried in this order.
inline constexpr std::string_view kTextExtensions[] = {".txt", ".json", ".bytes", ".csv", ".xml"};

class Resources {
 public:
  // The content folder; defaults to the source tree's content/ folder.
  static void SetContentRoot(std::filesystem::path root);
  static const std::filesystem::path& ContentRoot();

  // The text asset at `path` (first of kTextExtensions that exists).
  static std::optional<std::string> LoadText(std::string_view path);
  static std::optional<Bytes> LoadBytes(std::string_view path);
  // "path.json" parsed; shares the cached document.
  static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);
  // Whether a file of any registered kind exists at `path`.
  static bool Exists(std::string_view path);
  // Whether a folder exists at `path` (the same path rules; an unsafe path is no folder).
  static bool FolderExists(std::string_view path);

  // Registers (or replaces) the kind that Load<T> uses. TextAsset and JsonAsset are built in.
  template <class T>
  static void RegisterKind(AssetKind kind) { RegisterKind(typeid(T), std::move(kind)); }
  static void RegisterKind(std::type_index type, AssetKind kind);
  // The kind registered for `type`, or null. Bundles parse their entries with it too.
  static const AssetKind* FindKind(std::type_index type);

  // The asset of kind T at `path`, loaded once and then served from the cache.
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<const T>(Load(typeid(T), path));
  }
  static std::shared_ptr<const Asset> Load(std::type_index type, std::string_view path);
  // The bytes of the file Load would parse for `path` (the first of the kind's extensions that
  // exists), read afresh and left out of the cache; none when missing or unreadable.
  static std::optional<Bytes> ReadAssetFile(std::type_index type, std::string_view path);

  // Drops cached assets that nobody else holds any more.
  static void UnloadUnusedAssets();
  // Drops every kind cached for `path` (holders keep theirs); the next load reads the file again.
  static void Unload(std::string_view path);
  // Drops the whole cache.
  static void UnloadAll();

  // Runs `kind.parse` on bytes, turning throws and nulls into none plus an error line.
  static std::shared_ptr<const Asset> Parse(const AssetKind& kind, std::span<const std::uint8_t> bytes,
                                            const std::string& source);
  // Whether `path` is a safe relative asset path (see above); logs a warning when it is not.
  static bool IsSafePath(std::string_view path);
};

}  // namespace hm
