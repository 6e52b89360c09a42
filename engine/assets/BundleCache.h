#pragma once
// The download cache: bundles kept in a folder (normally in the data folder) by name and version,
// as root/<name>/<version>. Names and versions are plain file names: [A-Za-z0-9._-] only, not empty,
// not ".", no "..". Anything else is refused with a warning, so a server reply cannot reach outside the root.
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace hm {

class AssetBundle;

class BundleCache {
 public:
  explicit BundleCache(std::filesystem::path root);
  const std::filesystem::path& Root() const { return root_; }

  // Where that version is (or would be) kept; none when the name or version is refused.
  std::optional<std::filesystem::path> PathFor(std::string_view name, std::string_view version) const;
  bool Has(std::string_view name, std::string_view version) const;
  // Writes to a temporary file and renames it into place, so a reader never sees half a bundle.
  // `time`, when given, becomes the file's last-write time (a server's time stamp).
  bool Store(std::string_view name, std::string_view version, std::span<const std::uint8_t> bytes,
             std::optional<std::filesystem::file_time_type> time = std::nullopt);
  // The cached bundle; none when absent, refused or damaged.
  std::shared_ptr<AssetBundle> Open(std::string_view name, std::string_view version) const;
  // The versions of `name` in the cache, oldest first (numeric runs compare as numbers: 9 < 10).
  std::vector<std::string> Versions(std::string_view name) const;
  // Removes every version of `name` but `keep`; with no `keep`, all but the newest version.
  // Also clears left-over temporary files. Returns how many versions were removed.
  int Evict(std::string_view name, std::string_view keep = {});
  // Last-write time of a cached version; none when absent or refused.
  std::optional<std::filesystem::file_time_type> FileTime(std::string_view name, std::string_view version) const;
  // Last-write time of the newest cached version of `name`.
  std::optional<std::filesystem::file_time_type> FileTime(std::string_view name) const;

  // Whether `part` is acceptable as a name or version (logs a warning when it is not).
  static bool IsValidPart(std::string_view part);
  // Orders versions: numeric runs by value, the rest by character.
  static bool VersionLess(std::string_view a, std::string_view b);

 private:
  std::filesystem::path root_;
};

}  // namespace hm
