/*
 * Finds game assets by path, choosing between downloaded bundles and the built-in resources, and
 * drops config tables so that a later read can pick up a bundle's copy. Bundles are searched by
 * the last segment of a path, the built-in resources mostly by the whole path. Except in the
 * look-up of whole game objects, the event bundles are consulted only for paths that start with
 * "DataEvents". State lives in the static slots inherited from BundleSlots: a bundle is
 * dereferenced once its in-use test or a null check has passed, so slots and request flags have to
 * change together.
 */
#include "game/online/BundleUtil.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlas.h"
#include "game/config/ConfigWorldOps.h"
#include "game/config/registry/ConfigManager.h"

namespace VIrizuzu {
namespace {

// The result is a view into the caller's text and must not outlive it. "DataEvents/Guns/AK47_2"
// gives "AK47_2", a path without a slash comes back whole, and one ending in a slash gives an
// empty name.
std::string_view LastSegment(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool UnderDataEvents(std::string_view path) { return path.starts_with("DataEvents"); }

// The asset of kind T named by the path's last segment from the first bundle in use that holds
// it; an entry of another kind counts as none and ends the search.
template <class T>
std::shared_ptr<const T> FromBundlesInUse(std::string_view path, bool& held) {
  const std::string_view name = LastSegment(path);
  // Tells the caller why a null came back: with held true a bundle has the name but gave no T,
  // with held false no bundle in use has it. LoadTexture2D and LoadMesh go on to the built-in
  // resource only in the second case.
  held = false;
  for (const auto& [inUse, bundle] : {std::pair{BundleUtil::IsLoadFromBundle(), BundleUtil::abBundles.get()},
                                      std::pair{BundleUtil::IsLoadFromMonkeyEventBundle(),
                                                BundleUtil::multiEventBundles.get()}}) {
    // The in-use flag is tested first because the bundle pointer may be null when it is false.
    if (inUse && bundle->Contains(name)) {
      held = true;
      return bundle->template Load<T>(name);
    }
  }
  return nullptr;
}

// The caller gets a material it may change, so it receives its own copy and the bundle's asset
// stays as loaded.
std::shared_ptr<hm::Material> Copy(std::shared_ptr<const hm::Material> m) {
  return m ? std::make_shared<hm::Material>(*m) : nullptr;
}

std::shared_ptr<hm::Material> MaterialFrom(const BundleUtil::BundlePtr& bundle, bool inUse, std::string_view path) {
  // The built-in material serves both for a path outside "DataEvents" and for a bundle that is not
  // in use. Once the bundle is in use, a missing material gives none and the built-in one is not
  // tried.
  if (!UnderDataEvents(path) || !inUse) return hm::Material::Load(path);
  hm::Material::RegisterKind();  // a bundle reads materials by the built-in kind
  return Copy(bundle->Load<hm::Material>(LastSegment(path)));
}

}  // namespace

void BundleUtil::UnloadAllCacheData() {
  // The request flags go down along with the slots they refer to, so that a look-up does not take
  // a bundle that is gone for one in use.
  requestLoadFromBundles = false;
  requestLoadFromMultiEventBundles = false;
  allSkinFromCDN.clear();
  allMaterialSkins.clear();
  gunImageCache.clear();
  gunAnimDataCache.clear();
  regionBGLoaded.clear();
  soundBundle = nullptr;
  abBundles = nullptr;
  firstBundle = nullptr;
  masterConfigs = nullptr;
  multiEventBundles = nullptr;
}

// ---- look-ups ----

std::shared_ptr<const hm::Template> BundleUtil::LoadGameObject(std::string_view path) {
  if (path.empty()) return nullptr;
  const std::string_view name = LastSegment(path);
  std::shared_ptr<const hm::Template> found;
  // There is no "DataEvents" test here: a bundle in use can replace the built-in template for a
  // path in any folder.
  if (IsLoadFromBundle() && abBundles->Contains(name)) found = hm::Template::Load(*abBundles, name);
  if (IsLoadFromMonkeyEventBundle() && multiEventBundles->Contains(name)) {
    // The main bundle's template is replaced only by one that really loaded. A multi-event entry
    // that yields no template leaves the earlier find in place.
    if (auto t = hm::Template::Load(*multiEventBundles, name)) found = std::move(t);
  }
  return found ? found : hm::Template::Load(path);
}

std::shared_ptr<const hm::Texture2D> BundleUtil::LoadTexture(std::string_view path) {
  if (path.empty()) return nullptr;
  if (!UnderDataEvents(path)) return hm::Texture2D::Load(path);
  bool held = false;
  // The held flag is not looked at: under "DataEvents" a miss stays a miss.
  return FromBundlesInUse<hm::Texture2D>(path, held);
}

std::shared_ptr<const hm::Texture2D> BundleUtil::LoadTexture2D(std::string_view path) {
  if (path.empty()) return nullptr;
  if (!UnderDataEvents(path)) return hm::Texture2D::Load(path);
  bool held = false;
  auto found = FromBundlesInUse<hm::Texture2D>(path, held);
  return held ? found : hm::Texture2D::Load(path);
}

std::shared_ptr<const hm::Mesh> BundleUtil::LoadMesh(std::string_view path) {
  if (path.empty()) return nullptr;
  if (!UnderDataEvents(path)) return hm::Mesh::Load(path);
  bool held = false;
  auto found = FromBundlesInUse<hm::Mesh>(path, held);
  return held ? found : hm::Mesh::Load(path);
}

std::shared_ptr<hm::Material> BundleUtil::LoadMaterial(std::string_view path, bool fromMainBundle,
                                                       bool fromMultiEventBundle) {
  if (path.empty()) return nullptr;
  // When both flags are set the main bundle decides and the second flag has no effect.
  if (fromMainBundle) return MaterialFrom(abBundles, IsLoadFromBundle(), path);
  if (fromMultiEventBundle) return MaterialFrom(multiEventBundles, IsLoadFromMonkeyEventBundle(), path);
  if (!UnderDataEvents(path)) return hm::Material::Load(path);
  std::string name(LastSegment(path));
  // "AK47_2" names the downloaded material "AK47_Diff_2".
  if (name.starts_with("P90_") || name.starts_with("AK47_")) {
    const auto first = name.find('_');
    // Only a name with a single underscore is rewritten: "P90_3" becomes "P90_Diff_3", while
    // "AK47_Diff_2" already has its second underscore and stays as it is.
    if (name.find('_', first + 1) == std::string::npos) name.insert(first, "_Diff");
  }
  const auto it = allMaterialSkins.find(name);
  // This is the cached material itself, not a copy as from a bundle, so a change made through it
  // is seen by everyone who holds it.
  return it == allMaterialSkins.end() ? nullptr : it->second;
}

std::shared_ptr<const hm::Texture2D> BundleUtil::LoadRegionBG(std::int32_t, std::string_view filePath) {
  return hm::Texture2D::Load("RegionBGs/" + std::string(filePath));
}

std::shared_ptr<const hm::UIAtlas> BundleUtil::LoadRegionSpecOpsAtlas(std::int32_t, std::string_view filePath) {
  return hm::UIAtlas::Load("RegionBGs/" + std::string(filePath));
}

std::shared_ptr<const hm::Template> BundleUtil::LoadRegionZombie(std::string_view bundleName,
                                                                 std::string_view filePath) {
  const auto it = abRegionZombie.find(bundleName);
  // A name can be present with a null bundle, which counts as not loaded.
  if (it == abRegionZombie.end() || !it->second) return nullptr;
  return hm::Template::Load(*it->second, LastSegment(filePath));
}

bool BundleUtil::LoadLocalRegionZombieBundle(std::string_view bundleName) {
  // A name already in the map is answered from it, even when its bundle is null; the file is not
  // tried again.
  if (const auto it = abRegionZombie.find(bundleName); it != abRegionZombie.end()) return it->second != nullptr;
  // Bundle names are plain words: nothing else reaches the file system.
  const bool plain = !bundleName.empty() && std::all_of(bundleName.begin(), bundleName.end(), [](char c) {
    // The cast matters because isalnum is undefined for negative char values. Slashes and dots
    // fail the test, so a name such as "../x" cannot lead out of the Bundles folder.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
  });
  if (!plain) {
    hm::LogError("zombie bundle name \"" + std::string(bundleName) + "\" refused");
    return false;
  }
  const auto file = hm::Resources::ContentRoot() / "Bundles" / (std::string(bundleName) + ".zip");
  std::error_code error;
  BundlePtr bundle = std::filesystem::exists(file, error) ? hm::AssetBundle::OpenFile(file) : nullptr;
  // A failure is not recorded in the map, so a later call looks for the file again.
  if (!bundle) return false;
  abRegionZombie.emplace(std::string(bundleName), std::move(bundle));
  return true;
}

std::shared_ptr<const hm::Template> BundleUtil::LoadDroneObject(std::int32_t droneId, std::string_view filePath) {
  if (filePath.empty()) return nullptr;
  const auto it = droneDataCache.find(droneId);
  // Without a downloaded bundle the whole path is looked up in the built-in resources; with one,
  // only the last segment is used and a miss is final.
  if (it == droneDataCache.end() || !it->second) return hm::Template::Load(filePath);
  const std::string_view name = LastSegment(filePath);
  return it->second->Contains(name) ? hm::Template::Load(*it->second, name) : nullptr;
}

// ---- table droppers ----

void BundleUtil::LoadResourceString(ConfigManager* tables) {
  if (firstBundle) (tables ? *tables : ConfigManager::instance()).configResourceString_CDN(nullptr);
}

namespace {

// The world-ops mode's tables as the table reader would read them now; false when one fails.
bool WorldOpsTablesRead() {
  // A registry of its own holds no tables yet, so the reads are fresh and the game's registry is
  // left untouched. The first table that fails ends the test.
  ConfigManager scratch;
  return scratch.configWorldOps()->isLoaded() && scratch.configWorldOpsDifficulty()->isLoaded() &&
         scratch.configWorldOpsMission()->isLoaded();
}

}  // namespace

void BundleUtil::LoadWorldOpsConfig(ConfigManager* tables) {
  if (!worldOpsBundle) return;
  // The trial read comes while the bundle is still in its slot and before anything is dropped. On
  // failure the slot is emptied and the registry keeps the tables it had.
  if (!WorldOpsTablesRead()) {
    hm::LogError("world ops: the tables of " + worldOpsBundle->Name() + " do not read; the built-in ones serve");
    worldOpsBundle = nullptr;
    return;
  }
  (tables ? *tables : ConfigManager::instance()).UnLoadConfigsInList({"WorldOps", "WorldOpsDifficulty",
                                                                      "WorldOpsMission"});
}

void BundleUtil::LoadSkinConfig(bool reload) {
  if (!reload) return;
  ConfigManager::instance().configItemSkin(nullptr);
  ConfigManager::instance().configHandSkin(nullptr);
}

}  // namespace VIrizuzu
