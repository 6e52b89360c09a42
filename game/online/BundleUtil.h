#pragma once
// The downloaded bundles and what the game takes from them. The slots themselves are BundleSlots'
// (game/framework/); a look-up takes an asset from a bundle that is loaded and in use, else from
// the built-in resources. The table look-up searches the bundles after HSystem's control bundle
// (GFramework::FindTableAsset), the icon look-ups the atlases (HUtil::CheckAtlatHaveSprite).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/framework/BundleSlots.h"

namespace hm {
class AnimationClip;
class AssetBundle;
class Material;
class Mesh;
class Template;
class Texture2D;
class UIAtlas;
}  // namespace hm

namespace VIrizuzu {

class ConfigManager;

class BundleUtil : public BundleSlots {
 public:
  // Forgets the downloaded bundles the look-ups search and the caches made from downloads (a
  // restart calls it); the PvP, world-ops, event and region bundles, the drones and the atlases
  // are kept.
  static void UnloadAllCacheData();

  // ---- look-ups: a bundle in use first, else the built-in resource at the path ----
  // From the main event bundle, then the multi-event bundle (which wins when both hold the name),
  // else built-in.
  static std::shared_ptr<const hm::Template> LoadGameObject(std::string_view path);
  // Under "DataEvents": only from a bundle in use (main first); none when neither holds it.
  static std::shared_ptr<const hm::Texture2D> LoadTexture(std::string_view path);
  // Under "DataEvents": a bundle in use (main first), else built-in.
  static std::shared_ptr<const hm::Texture2D> LoadTexture2D(std::string_view path);
  static std::shared_ptr<const hm::Mesh> LoadMesh(std::string_view path);
  // With a flag: under "DataEvents" with that bundle in use, from it (none when absent). Without
  // flags under "DataEvents": the downloaded skin material of that name; none when not cached.
  static std::shared_ptr<hm::Material> LoadMaterial(std::string_view path, bool fromMainBundle = false,
                                                    bool fromMultiEventBundle = false);
  static std::shared_ptr<const hm::Texture2D> LoadRegionBG(std::int32_t regionId, std::string_view filePath);
  static std::shared_ptr<const hm::UIAtlas> LoadRegionSpecOpsAtlas(std::int32_t regionId, std::string_view filePath);
  // From the loaded region zombie bundle of that name; none when it is not loaded.
  static std::shared_ptr<const hm::Template> LoadRegionZombie(std::string_view bundleName, std::string_view filePath);
  // Loads the built-in region zombie bundle "Bundles/<name>.zip" once into abRegionZombie; false
  // when there is none (or the name is not a plain word).
  static bool LoadLocalRegionZombieBundle(std::string_view bundleName);
  // The weapon model template at `filePath` of the built-in resources; none when missing. The
  // animation name does not choose anything (the built-in resources hold every weapon).
  static std::shared_ptr<const hm::Template> LoadGunObject(std::string_view animName, std::string_view filePath);
  // A weapon clip at `filePath` of the built-in resources; none when missing or not a clip.
  static std::shared_ptr<const hm::AnimationClip> LoadObjectFromGunData(std::string_view animName,
                                                                        std::string_view filePath);
  // A weapon material at `materialPath` of the built-in resources; none when missing.
  static std::shared_ptr<hm::Material> LoadGunMaterial(std::string_view weaponName, std::string_view materialPath);
  // From the drone's downloaded bundle when there is one (none when it lacks the path), else built-in.
  static std::shared_ptr<const hm::Template> LoadDroneObject(std::int32_t droneId, std::string_view filePath);

  // ---- loaders that fill other components (game/online/BundleLoaders.cpp) ----
  // The live event's atlas: "UI_Event_CDN" of the main event bundle in use, else the built-in one.
  static void LoadUIEventAtlas();
  // The mini events' two atlases from the multi-event bundle in use, else the built-in ones.
  static void LoadUIMonkeyEventAtlas();
  static void LoadGloveDefault();
  // Each loads once per id; a row naming an asset that is missing keeps none for it.
  static void LoadZombieEventEquipData();
  static void LoadZombieSkinData();
  static void LoadFrankensteinSkinData();

  // ---- table droppers: the next read goes through the table reader (and the bundles) again ----
  // Each works on `tables`, the game's registry when none is named.
  static void LoadConfigForMiniEvent(ConfigManager* tables = nullptr);
  static void LoadResourceString(ConfigManager* tables = nullptr);
  // When worldOpsBundle is present: a bundle whose world-ops tables do not read is dropped (an error
  // line; the built-in tables serve), otherwise the world-ops mode's tables are dropped so that the
  // next read takes the bundle's.
  static void LoadWorldOpsConfig(ConfigManager* tables = nullptr);
  static void LoadSkinConfig(bool reload);
  // The event pack, event quest and decor tables, in that order.
  static void LoadDefaultConfig(ConfigManager* tables = nullptr);
  static void LoadEventPackConfig(ConfigManager* tables = nullptr);
  static void LoadEventQuestConfig(ConfigManager* tables = nullptr);
  static void LoadDecorConfig(ConfigManager* tables = nullptr);

  // The cached picture (gunImageCache), else "Guns/<picName>/Images/<picName>" of the built-in
  // resources, cached when found; none otherwise (defined with the weapon shop).
  static std::shared_ptr<const hm::Texture2D> GunImage(const std::string& picName);
};

}  // namespace VIrizuzu
