#pragma once
// An asset bundle: a zip archive of named assets, held in memory.
//
// Naming: an entry answers to its file name without folders and without the extension (from the
// last "."), compared case-insensitively: "Config/Weapon/ConfigWeapon.txt" answers to "ConfigWeapon"
// and "configweapon". When several entries share a name, each load takes the first of them in
// archive order that suits it (a text load skips a texture of the same name). Directory entries are
// not assets; entries whose names are absolute or hold a ".." segment are skipped with a warning.
//
// A damaged archive is none plus an error line; an entry that fails to read (bad checksum, bad
// compression, encrypted, too large) is none plus an error line. Main thread only.
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"

namespace hm {

struct AssetKind;

class AssetBundle {
 public:
  // Entries larger than this (once uncompressed) are refused.
  static constexpr std::size_t kMaxEntryBytes = std::size_t{256} << 20;

  static std::shared_ptr<AssetBundle> OpenFile(const std::filesystem::path& path);
  // `name` is the bundle's name in log lines and Name().
  static std::shared_ptr<AssetBundle> OpenBytes(Bytes bytes, std::string name);
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  const std::string& Name() const { return name_; }
  bool Contains(std::string_view assetName) const;
  // Every asset name, as spelled in the archive, once each, in archive order.
  std::vector<std::string> AssetNames() const;

  // The named entry when it is a text asset (extension in kTextExtensions); otherwise none.
  std::optional<std::string> LoadText(std::string_view assetName);
  // The first entry of that name, whatever its kind.
  std::optional<Bytes> LoadBytes(std::string_view assetName);
  // The named ".json" entry, parsed (none plus an error line when malformed).
  std::shared_ptr<const nlohmann::json> LoadJson(std::string_view assetName);

  // The named entry parsed by the kind registered for T (Resources::RegisterKind); cached.
  template <class T>
  std::shared_ptr<const T> Load(std::string_view assetName) {
    return std::dynamic_pointer_cast<const T>(Load(typeid(T), assetName));
  }
  std::shared_ptr<const Asset> Load(std::type_index type, std::string_view assetName);

  // The look-up key of an entry or asset name: last segment, no extension, lower case.
  static std::string KeyOf(std::string_view entryName);

 private:
  struct Archive;
  struct Entry {
    std::int64_t index;
    std::string path;       // as stored
    std::string extension;  // lower case, with the dot; empty when none
  };
  AssetBundle(std::string name, std::unique_ptr<Archive> archive);
  void IndexEntries();
  const Entry* FindEntry(std::string_view assetName, std::span<const std::string> extensions) const;
  std::optional<Bytes> ReadEntry(const Entry& entry);

  std::string name_;
  std::unique_ptr<Archive> archive_;
  std::vector<std::pair<std::string, std::string>> names_;  // key, name as spelled; archive order
  std::multimap<std::string, Entry> entries_;               // by key, archive order within a key
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const Asset>> cache_;
};

// The asset name of a resource path: its last "/" segment ("" when the path ends with "/").
std::string_view AssetNameOf(std::string_view path);

// The usual look-up of a text asset: the bundles are asked in order, by the path's asset name alone;
// the first present bundle that holds that name decides, even when its entry is no text asset (then
// none). When none holds it, the built-in resource at the full path.
std::optional<std::string> LookupText(std::initializer_list<AssetBundle*> bundles, std::string_view path);
std::optional<std::string> LookupText(std::span<AssetBundle* const> bundles, std::string_view path);

}  // namespace hm
