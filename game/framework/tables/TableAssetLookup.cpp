/*
 * Turns a table path into its text by handing hm::LookupText a fixed-order list of bundles, with
 * null in the place of each one that doesn't apply.
 */
#include "game/framework/tables/TableAssetLookup.h"

#include "engine/assets/AssetBundle.h"
#include "game/framework/BundleSlots.h"
#include "game/shell/HSystem.h"

namespace GFramework {

// A case-sensitive prefix test: "Config/WorldOps/WorldOpsSeason" matches, "Config/WorldOps/Season"
// does not.
bool IsWorldOpsModeTable(std::string_view assetPath) { return assetPath.starts_with(kWorldOpsModeTables); }

std::optional<std::string> FindTableAsset(std::string_view assetPath) {
  using VIrizuzu::BundleSlots;
  const VIrizuzu::HSystem* system = GFramework::SingletonMono<VIrizuzu::HSystem>::instance();
  // Position is precedence, so moving an entry changes which bundle wins a shared name; without an
  // HSystem the control bundle's place is null.
  return hm::LookupText({system ? system->binaryController.get() : nullptr,
                         BundleSlots::firstBundle.get(), BundleSlots::eventBundle.get(),
                         BundleSlots::requestLoadFromBundles ? BundleSlots::abBundles.get() : nullptr,
                         BundleSlots::masterConfigs.get(),
                         IsWorldOpsModeTable(assetPath) ? BundleSlots::worldOpsBundle.get() : nullptr},
                        assetPath);
}

}  // namespace GFramework
