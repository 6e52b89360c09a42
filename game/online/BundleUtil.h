#pragma once
// The downloaded bundles. Each is none until a download stores one; the table look-up searches them
// after HSystem's control bundle (GFramework::FindTableAsset).
#include <memory>

namespace hm {
class AssetBundle;
}

namespace VIrizuzu {

class BundleUtil {
 public:
  static inline std::shared_ptr<hm::AssetBundle> firstBundle;
  static inline std::shared_ptr<hm::AssetBundle> eventBundle;
  static inline std::shared_ptr<hm::AssetBundle> abBundles;  // searched only while requestLoadFromBundles
  static inline std::shared_ptr<hm::AssetBundle> masterConfigs;
  static inline bool requestLoadFromBundles = false;
};

}  // namespace VIrizuzu
