#include "game/online/BundleUtil.h"

#include "engine/anim/AnimationClip.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Template.h"
#include "engine/render/Material.h"

namespace VIrizuzu {
namespace {

std::string_view LastSegment(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

void BundleUtil::UnloadAllCacheData() {
  requestLoadFromBundles = false;
  allSkinFromCDN.clear();
  gunAnimDataCache.clear();
  soundBundle = nullptr;
  abBundles = nullptr;
  firstBundle = nullptr;
  masterConfigs = nullptr;
}

std::shared_ptr<const hm::Template> BundleUtil::LoadGunObject(std::string_view, std::string_view filePath) {
  return filePath.empty() ? nullptr : hm::Template::Load(filePath);
}

std::shared_ptr<const hm::AnimationClip> BundleUtil::LoadObjectFromGunData(std::string_view,
                                                                           std::string_view filePath) {
  return filePath.empty() ? nullptr : hm::AnimationClip::Load(filePath);
}

std::shared_ptr<hm::Material> BundleUtil::LoadGunMaterial(std::string_view, std::string_view materialPath) {
  return materialPath.empty() ? nullptr : hm::Material::Load(materialPath);
}

std::shared_ptr<hm::Material> BundleUtil::LoadMaterial(std::string_view path, bool fromMainBundle,
                                                       bool fromMultiEventBundle) {
  if (path.empty()) return nullptr;
  if (path.starts_with("DataEvents")) {
    const std::shared_ptr<hm::AssetBundle>& bundle = fromMainBundle ? firstBundle : (fromMultiEventBundle ? abBundles : eventBundle);
    if (bundle) {
      if (auto m = bundle->Load<hm::Material>(LastSegment(path))) return std::make_shared<hm::Material>(*m);
    }
  }
  return hm::Material::Load(path);
}

std::shared_ptr<const hm::Template> BundleUtil::LoadGameObject(std::string_view path) {
  if (path.empty()) return nullptr;
  for (const auto* bundle : {&eventBundle, &abBundles}) {
    if (*bundle && (*bundle)->Contains(LastSegment(path))) {
      if (auto t = hm::Template::Load(**bundle, LastSegment(path))) return t;
    }
  }
  return hm::Template::Load(path);
}

}  // namespace VIrizuzu
