/*
 * Puts a gun's image on a widget: the lookup by id finds the weapon row and passes its picName on
 * to the lookup by name, which does the drawing.
 */
#include "game/pvp/GunPicture.h"

#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/online/BundleUtil.h"

namespace VIrizuzu {

int ShowGunPictureNamed(hm::UITexture& picture, const std::string& picName, float scale) {
  const auto image = picName.empty() ? nullptr : BundleUtil::GunImage(picName);
  picture.SetEnabled(image != nullptr);
  if (!image) return -1;
  // The scale goes on the transform after the pixel-perfect sizing, and the returned width is the
  // widget's own, not multiplied by the scale here.
  picture.SetTexture("Guns/" + picName + "/Images/" + picName, image->width(), image->height());
  picture.MakePixelPerfect();
  picture.transform()->SetLocalScale({scale, scale, 1.0f});
  return picture.width();
}

int ShowGunPicture(hm::UITexture& picture, int32_t gunId, float scale) {
  const auto weapons = ConfigManager::instance().configItem();
  const auto row = weapons ? weapons->GetConfigByID(gunId) : nullptr;
  if (!row) {
    picture.SetEnabled(false);
    return -1;
  }
  return ShowGunPictureNamed(picture, row->picName, scale);
}

}  // namespace VIrizuzu
