#include "game/framework/tables/TableAssetLookup.h"

#include "engine/assets/AssetBundle.h"
#include "game/online/BundleUtil.h"
#include "game/shell/HSystem.h"

namespace GFramework {

std::optional<std::string> FindTableAsset(std::string_view assetPath) {
  using VIrizuzu::BundleUtil;
  const VIrizuzu::HSystem* system = GFramework::SingletonMono<VIrizuzu::HSystem>::instance();
  return hm::LookupText({system ? system->binaryController.get() : nullptr,
                         BundleUtil::firstBundle.get(), BundleUtil::eventBundle.get(),
                         BundleUtil::requestLoadFromBundles ? BundleUtil::abBundles.get() : nullptr,
                         BundleUtil::masterConfigs.get()},
                        assetPath);
}

}  // namespace GFramework
