#pragma once
// The type-independent face of a configuration table, used by the loader and the registry.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace GFramework {

// A stamp no table had before, so a table's revision names one state of one table even when a
// later table takes the same address.
inline std::uint64_t NextTableRevision() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

class IConfigDataTable {
 public:
  virtual ~IConfigDataTable() = default;
  virtual const std::string& GetName() const = 0;
  virtual void BeginLoadAppend() = 0;
  virtual void EndLoadAppend() = 0;
  virtual void LoadFromString(std::string_view content) = 0;
  // `asset` is the text of a text asset, none when there is no such asset.
  virtual void LoadFromAsset(const std::optional<std::string>& asset) = 0;
  virtual void LoadFromAssetPath(std::string_view assetPath) = 0;
  virtual void Clear() = 0;
};

}  // namespace GFramework
