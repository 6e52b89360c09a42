/*
 * Loads gun models into the cache in BundleUtil and puts one display copy per gun id under a
 * caller's root. Prepare fills the cache ahead of time, while Show reuses a living copy or builds
 * one from the cache and remembers it in made_. Show leaves the copies of other guns as they are,
 * so a caller that wants a single gun visible calls HideAll first.
 */
#include "game/shop/GunShowcase.h"

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/config/ConfigWeapon.h"
#include "game/online/BundleUtil.h"

namespace VIrizuzu {

namespace {

// Where the battle's gun loader finds a gun's models too.
std::string ModelPath(const std::string& animName, const std::string& file) { return "Guns/" + animName + "/" + file; }

// The turntable's camera draws only its own layer.
void SetLayerRecursively(hm::Transform& t, int layer) {
  t.sceneObject()->SetLayer(layer);
  for (hm::Transform* child : t.children()) SetLayerRecursively(*child, layer);
}

// The slot is taken by reference, so a load here also fills the shared cache. A slot that is still
// null is tried again at the next call.
std::shared_ptr<const hm::Template> DisplayModel(const ItemConfig& row) {
  auto& entry = BundleUtil::gunAnimDataCache[row.animName];
  std::shared_ptr<const hm::Template>& shape = entry[row.prefab3DUIName];
  if (!shape) shape = BundleUtil::LoadGunObject(row.animName, ModelPath(row.animName, row.prefab3DUIName));
  return shape;
}

}  // namespace

bool GunShowcase::Prepare(const ItemConfig& row) {
  const bool picture = BundleUtil::GunImage(row.picName) != nullptr;
  auto& models = BundleUtil::gunAnimDataCache;
  if (!models.contains(row.animName)) {
    // The entry is added only once the main model has loaded, so a failed load here adds nothing
    // and a later call can try again.
    if (auto model = BundleUtil::LoadGunObject(row.animName, ModelPath(row.animName, row.prefabName))) {
      auto& entry = models[row.animName];
      entry[row.prefabName] = model;
      entry[row.prefab3DUIName] = BundleUtil::LoadGunObject(row.animName, ModelPath(row.animName, row.prefab3DUIName));
    }
  }
  return picture && models.contains(row.animName);
}

bool GunShowcase::Show(const ItemConfig& row, hm::SceneObject& root) {
  // An entry whose object has since been destroyed fails the Get test; a new copy is then built
  // and takes over the entry.
  if (const auto it = made_.find(row.idItem); it != made_.end() && it->second.Get()) {
    it->second->SetActive(true);
    return true;
  }
  const auto shape = DisplayModel(row);
  hm::World* world = root.world();
  if (!shape || !world) return false;
  hm::SceneObject* copy = shape->Instantiate(*world, root.transform());
  if (!copy) return false;
  copy->transform()->SetLocalPosition({});
  copy->transform()->SetLocalScale({1, 1, 1});
  copy->transform()->SetLocalRotation(hm::Quaternion::Identity());
  SetLayerRecursively(*copy->transform(), root.layer());
  // Without a material the copy keeps what its template gave it and still counts as shown.
  if (auto material = BundleUtil::LoadGunMaterial(row.picName, "Guns/_Materials/" + row.materialName)) {
    for (hm::Renderer* r : copy->GetComponentsInChildren<hm::Renderer>(true)) r->SetSharedMaterial(material);
  }
  made_[row.idItem] = copy;
  return true;
}

bool GunShowcase::Has(std::int32_t gunId) const {
  const auto it = made_.find(gunId);
  return it != made_.end() && it->second.Get();
}

void GunShowcase::HideAll() {
  for (auto& [id, model] : made_) {
    if (hm::SceneObject* m = model.Get()) m->SetActive(false);
  }
}

}  // namespace VIrizuzu
