#pragma once
// The downloaded bundles and what the game takes from them. Each is none (or empty) until a
// download stores one; the table look-up searches the bundles after HSystem's control bundle
// (GFramework::FindTableAsset), the icon look-ups the atlases (HUtil::CheckAtlatHaveSprite).
#include <memory>
#include <string>
#include <unordered_map>

namespace hm {
class AssetBundle;
class UIAtlas;
}  // namespace hm

namespace VIrizuzu {

class BundleUtil {
 public:
  static inline std::shared_ptr<hm::AssetBundle> firstBundle;
  static inline std::shared_ptr<hm::AssetBundle> eventBundle;
  static inline std::shared_ptr<hm::AssetBundle> abBundles;  // searched only while requestLoadFromBundles
  static inline std::shared_ptr<hm::AssetBundle> masterConfigs;
  static inline std::shared_ptr<hm::AssetBundle> soundBundle;  // clips missing from the built-in ones
  static inline bool requestLoadFromBundles = false;

  static inline std::shared_ptr<const hm::UIAtlas> eventAtlas;
  static inline std::shared_ptr<const hm::UIAtlas> droneAtlas;
  // The downloaded skin atlases by the sprite name they hold.
  static inline std::unordered_map<std::string, std::shared_ptr<const hm::UIAtlas>> allSkinFromCDN;
  // A gun skin's first name part ("m4" of "m4_2") to the ";"-separated material names of that gun.
  static inline std::unordered_map<std::string, std::string> gunMaterialDefine;
};

}  // namespace VIrizuzu
