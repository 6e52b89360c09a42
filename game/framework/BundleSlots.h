#pragma once
// The slots of the downloaded bundles and the caches made from them, kept apart from the loaders
// (BundleUtil, game/online/) so the table look-up and the icon look-ups below the online room can
// read them. Each slot is none (or empty) until a download stores one; BundleUtil names the same
// slots, so BundleUtil::firstBundle and BundleSlots::firstBundle are one object.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace hm {
class AssetBundle;
class Material;
class Template;
class Texture2D;
class UIAtlas;
}  // namespace hm

namespace VIrizuzu {

struct BundleSlots {
  enum class DownloadStatus : std::int32_t { NONE = 0, ONDOWNLOADING = 1, DOWNLOADED = 2, ERROR = 3 };
  using BundlePtr = std::shared_ptr<hm::AssetBundle>;

  static inline bool requestLoadFromBundles = false;             // the main event bundle is to be used
  static inline bool requestLoadFromMultiEventBundles = false;   // the multi-event bundle is to be used
  static inline bool requestLoadFromPvPBundles = false;
  static inline bool requestLoadFromPvPScene = false;
  static inline DownloadStatus stPvPBundle = DownloadStatus::NONE;
  static inline DownloadStatus stPvPScene = DownloadStatus::NONE;
  // The downloaded skin atlases by the sprite name they hold, and skin materials by name.
  static inline std::unordered_map<std::string, std::shared_ptr<const hm::UIAtlas>> allSkinFromCDN;
  static inline std::unordered_map<std::string, std::shared_ptr<hm::Material>> allMaterialSkins;
  // Weapon model templates by animation name, then by model template name; kept for the run so a
  // weapon's model is read once and only instantiated per battle.
  using GunModelCache = std::map<std::string, std::map<std::string, std::shared_ptr<const hm::Template>>>;
  static inline GunModelCache gunAnimDataCache;
  static inline std::map<std::int32_t, BundlePtr> droneDataCache;
  static inline std::vector<std::string> regionBGLoaded;
  static inline std::shared_ptr<const hm::UIAtlas> worldOpsAtlas;
  static inline std::shared_ptr<const hm::UIAtlas> droneAtlas;
  static inline std::shared_ptr<const hm::UIAtlas> eventAtlas;
  static inline std::shared_ptr<const hm::Texture2D> eventBanner;
  // A gun's name to the ";"-separated base names of its skin materials.
  static std::unordered_map<std::string, std::string> gunMaterialDefine;
  static inline BundlePtr abBundles;  // the main event bundle; searched only while requestLoadFromBundles
  static inline BundlePtr firstBundle;  // tables and localised texts
  static inline BundlePtr masterConfigs;
  static inline BundlePtr multiEventBundles;
  static inline BundlePtr pvpBundles;
  static inline BundlePtr pvpScene;
  static inline BundlePtr soundBundle;  // clips missing from the built-in ones
  static inline BundlePtr worldOpsBundle;
  static inline BundlePtr eventBundle;  // consulted by the table reader
  static inline std::map<std::string, BundlePtr, std::less<>> abRegionZombie;
  // The shop's gun pictures by picName, kept for the run (filled by BundleUtil::GunImage).
  static inline std::unordered_map<std::string, std::shared_ptr<const hm::Texture2D>> gunImageCache;

  // ---- status ----
  static bool IsLoadFromBundle() { return requestLoadFromBundles && abBundles; }
  static bool IsLoadFromMonkeyEventBundle() { return requestLoadFromMultiEventBundles && multiEventBundles; }
  static bool IsLoadPVPBundle() { return static_cast<bool>(pvpBundles); }
  static bool IsLoadPVPMap() { return static_cast<bool>(pvpScene); }
  static std::string GetEventBannerBundle() { return "EventBanner"; }
  static std::string GetEventDataBundle() { return "EventData"; }

  // ---- the downloaded skin atlases (the icon look-ups' last resort) ----
  static bool IsSkinInCache(const std::string& spriteName) { return allSkinFromCDN.contains(spriteName); }
  // The atlas kept for the name; none when it is not kept (callers ask IsSkinInCache first).
  static std::shared_ptr<const hm::UIAtlas> GetAtlasFromCDN(const std::string& spriteName) {
    const auto it = allSkinFromCDN.find(spriteName);
    return it == allSkinFromCDN.end() ? nullptr : it->second;
  }
};

}  // namespace VIrizuzu
