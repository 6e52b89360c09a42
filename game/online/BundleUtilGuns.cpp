// The weapon look-ups (kept apart: the clip and texture headers name their wrap modes alike).
#include "engine/anim/AnimationClip.h"
#include "engine/assets/Template.h"
#include "engine/render/Material.h"
#include "game/online/BundleUtil.h"

namespace VIrizuzu {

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

}  // namespace VIrizuzu
