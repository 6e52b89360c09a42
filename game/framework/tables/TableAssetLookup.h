#pragma once
// Where table texts come from.
#include <optional>
#include <string>
#include <string_view>

namespace GFramework {

// The text asset of a table path. The bundles are searched by the path's last "/" segment alone, in
// this order: the control bundle (HSystem's binaryController), BundleSlots' firstBundle, eventBundle,
// abBundles (only while requestLoadFromBundles is set), masterConfigs and, for the world-ops mode's
// own tables (IsWorldOpsModeTable), worldOpsBundle. The first present bundle
// that holds the name decides, even when its entry is no text asset (then none). When no bundle
// holds it, the built-in resource at the full path. None when nothing is found.
std::optional<std::string> FindTableAsset(std::string_view assetPath);

// The world-ops mode's season, difficulty and mission tables: the paths the world-ops bundle serves.
inline constexpr std::string_view kWorldOpsModeTables = "Config/WorldOps/WorldOps";
bool IsWorldOpsModeTable(std::string_view assetPath);

}  // namespace GFramework
