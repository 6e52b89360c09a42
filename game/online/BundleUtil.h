#pragma once
// The downloaded bundles and what the game takes from them. Each is none (or empty) until a
// download stores one; the table look-up searches the bundles after HSystem's control bundle
// (GFramework::FindTableAsset), the icon look-ups the atlases (HUtil::CheckAtlatHaveSprite).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace hm {
class AnimationClip;
class AssetBundle;
class Material;
class Template;
class Texture2D;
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

  // Weapon model templates by animation name, then by model template name; kept for the run so a
  // weapon's model is read once and only instantiated per battle.
  using GunModelCache = std::map<std::string, std::map<std::string, std::shared_ptr<const hm::Template>>>;
  static inline GunModelCache gunAnimDataCache;

  // Forgets the downloaded bundles the look-ups search and the caches made from downloads (a
  // restart calls it); the event bundle, the atlases and the material names are kept.
  static void UnloadAllCacheData();

  // The weapon model template at `filePath` of the built-in resources; none when missing. The
  // animation name does not choose anything (the built-in resources hold every weapon).
  static std::shared_ptr<const hm::Template> LoadGunObject(std::string_view animName, std::string_view filePath);
  // A weapon clip at `filePath` of the built-in resources; none when missing or not a clip.
  static std::shared_ptr<const hm::AnimationClip> LoadObjectFromGunData(std::string_view animName,
                                                                        std::string_view filePath);
  // A weapon material at `materialPath` of the built-in resources; none when missing.
  static std::shared_ptr<hm::Material> LoadGunMaterial(std::string_view weaponName, std::string_view materialPath);
  // "DataEvents/..." by its last segment from the chosen event bundle, else the built-in resource.
  static std::shared_ptr<hm::Material> LoadMaterial(std::string_view path, bool fromMainBundle,
                                                    bool fromMultiEventBundle);
  // An object template by its last path segment from the loaded event bundles, else the built-in
  // template at the path; none when missing.
  static std::shared_ptr<const hm::Template> LoadGameObject(std::string_view path);

  // The shop's gun pictures by picName, kept for the run (filled by GunImage).
  static inline std::unordered_map<std::string, std::shared_ptr<const hm::Texture2D>> gunImageCache;
  // The cached picture, else "Guns/<picName>/Images/<picName>" of the built-in resources, cached
  // when found; none otherwise (defined with the weapon shop).
  static std::shared_ptr<const hm::Texture2D> GunImage(const std::string& picName);
};

}  // namespace VIrizuzu
