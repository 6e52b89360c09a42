// Apart from the opening view: the texture header cannot sit beside the clip player's.
#include <map>
#include <string>

#include "engine/render/Texture.h"
#include "game/battle/lootbox/LootBoxOpeningUI.h"

namespace VIrizuzu {

std::shared_ptr<const hm::Texture2D> LootBoxOpeningUI3D::GunImage(const std::string& picName) {
  static std::map<std::string, std::shared_ptr<const hm::Texture2D>> kept;
  if (const auto it = kept.find(picName); it != kept.end()) return it->second;
  // Names come from tables a bundle may replace: they only ever name a resource.
  if (!IsResourceName(picName)) return nullptr;
  auto image = hm::Texture2D::Load("Guns/" + picName + "/Images/" + picName);
  if (image) kept.emplace(picName, image);
  return image;
}

}  // namespace VIrizuzu
