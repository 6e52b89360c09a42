// Apart from BundleUtil.cpp: the texture header stays out of the bundle code.
#include <string>

#include "engine/render/Texture.h"
#include "game/battle/lootbox/LootBoxOpeningUI.h"
#include "game/online/BundleUtil.h"

namespace VIrizuzu {

std::shared_ptr<const hm::Texture2D> BundleUtil::GunImage(const std::string& picName) {
  if (const auto it = gunImageCache.find(picName); it != gunImageCache.end()) return it->second;
  // Names come from tables a bundle may replace: they only ever name a resource.
  if (!IsResourceName(picName)) return nullptr;
  auto image = hm::Texture2D::Load("Guns/" + picName + "/Images/" + picName);
  if (image) gunImageCache.emplace(picName, image);
  return image;
}

}  // namespace VIrizuzu
