/*
 * Puts gear materials and a gun model on the figure of the gear screen. For gear, a RefreshSkin
 * overload builds a map from gear type to material name, and Dress turns it into a full set of
 * material slots on the body. For guns, RefreshGun shows a copy built earlier or goes through
 * CheckDownloadAndRefreshGun and UpdateGun3DDisplay to build one. Those two steps read itemConfig,
 * so RefreshGun has to set it first.
 */
#include "game/shop/gear/Player3DUI.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/online/BundleUtil.h"
#include "game/shell/HSystem.h"
#include "game/shop/gear/GearUI.h"

namespace VIrizuzu {
namespace {

// The layer is set per object, so the whole subtree is walked; setting the root alone would leave
// child meshes on their old layer.
void SetLayerRecursively(hm::Transform& t, int layer) {
  t.sceneObject()->SetLayer(layer);
  for (hm::Transform* child : t.children()) SetLayerRecursively(*child, layer);
}

hm::Transform* Child(hm::Transform* parent, const std::string& name) {
  return parent ? parent->Find(name) : nullptr;
}

}  // namespace

// A failed open leaves pvpBundles null, so the next call tries and logs again; an opened bundle is
// kept and returned at once.
bool LoadBuiltInPvPBundle() {
  if (BundleUtil::pvpBundles) return true;
  const auto file = hm::Resources::ContentRoot() / "Bundles" / "PvP.zip";
  std::error_code error;
  if (std::filesystem::exists(file, error)) BundleUtil::pvpBundles = hm::AssetBundle::OpenFile(file);
  if (!BundleUtil::pvpBundles) hm::LogError("PvP bundle: content/Bundles/PvP.zip could not be opened");
  return BundleUtil::pvpBundles != nullptr;
}

std::shared_ptr<const hm::Template> LoadPvPTemplate(std::string_view name) {
  if (!LoadBuiltInPvPBundle() || !BundleUtil::pvpBundles->Contains(name)) return nullptr;
  return hm::Template::Load(*BundleUtil::pvpBundles, name);
}

std::shared_ptr<const hm::Material> LoadPvPMaterial(std::string_view name) {
  if (name.empty() || !LoadBuiltInPvPBundle()) return nullptr;
  return BundleUtil::pvpBundles->Load<hm::Material>(name);
}

std::vector<std::size_t> Player3DUI::SlotsOf(GearType type) {
  switch (type) {
    case GearType::Head: return {7};
    case GearType::Shouder: return {5};
    case GearType::Shirt: return {6};
    case GearType::Trousers: return {0, 3};
    case GearType::Arms: return {4};
    case GearType::Legs: return {2};
    default: return {};
  }
}

// Hides the guns built so far before showing the new one, so an id without a config row leaves the
// figure empty-handed.
void Player3DUI::RefreshGun(std::int32_t gunid) {
  const auto table = ConfigManager::instance().configItem();
  itemConfig = table ? table->GetConfigByID(gunid) : nullptr;
  for (auto& [id, gun] : guns) {
    if (hm::SceneObject* g = gun.Get()) g->SetActive(false);
  }
  if (!itemConfig) return;
  // An entry whose Ref yields null counts as absent; the gun is built again and stored under the
  // same id.
  if (const auto it = guns.find(gunid); it != guns.end() && it->second.Get()) {
    it->second->SetActive(true);
    return;
  }
  CheckDownloadAndRefreshGun();
}

// Needs a non-null itemConfig. The gun is built only once both caches hold an entry for it, so
// after a failed load the figure has no gun, and the next RefreshGun with that id tries again.
void Player3DUI::CheckDownloadAndRefreshGun() {
  const ItemConfig& row = *itemConfig;
  if (!BundleUtil::gunImageCache.contains(row.picName)) {
    if (auto picture = hm::Texture2D::Load("Guns/" + row.picName + "/Images/" + row.picName)) {
      BundleUtil::gunImageCache[row.picName] = std::move(picture);
    }
  }
  if (!BundleUtil::gunAnimDataCache.contains(row.animName)) {
    if (auto model = BundleUtil::LoadGunObject(row.animName, "Guns/" + row.animName + "/" + row.prefabName)) {
      auto& entry = BundleUtil::gunAnimDataCache[row.animName];
      entry[row.prefabName] = std::move(model);
      entry[row.prefab3DUIName] = BundleUtil::LoadGunObject(row.animName, "Guns/" + row.animName + "/" + row.prefab3DUIName);
    }
  }
  if (BundleUtil::gunImageCache.contains(row.picName) && BundleUtil::gunAnimDataCache.contains(row.animName)) {
    UpdateGun3DDisplay();
  }
}

hm::SceneObject* MakePvPGunModel(hm::World& world, const ItemConfig& row, hm::Transform* container, std::string_view who) {
  hm::LogInfo("loadGun " + row.prefabName);
  const auto shape = BundleUtil::LoadGunObject(row.animName, "Guns/" + row.animName + "/" + row.prefabName + "_PVP");
  // A gun of type 2 hangs below container/ShotGun/<animName>, one of another type below
  // container/Riffle/<animName>. A null container falls through both lookups and ends in the error
  // below.
  hm::Transform* mount = Child(Child(container, row.gunType == 2 ? "ShotGun" : "Riffle"), row.animName);
  if (!shape || !mount) {
    hm::LogError(std::string(who) + ": no PvP model or mount for gun " + std::to_string(row.idItem));
    return nullptr;
  }
  hm::SceneObject* copy = shape->Instantiate(world, mount);
  if (!copy) return nullptr;
  if (auto material = BundleUtil::LoadGunMaterial(row.picName, "Guns/_Materials/" + row.materialName)) {
    for (hm::Renderer* r : copy->GetComponentsInChildren<hm::Renderer>(true)) r->SetSharedMaterial(material);
  }
  // The mount alone decides where the gun sits, so the offset, turn and scale that came with the
  // model are cleared.
  copy->transform()->SetLocalPosition({});
  copy->transform()->SetLocalRotation(hm::Quaternion::Identity());
  copy->transform()->SetLocalScale({1, 1, 1});
  return copy;
}

void Player3DUI::UpdateGun3DDisplay() {
  const ItemConfig& row = *itemConfig;
  hm::SceneObject* copy = MakePvPGunModel(*world(), row, GunDummy.Get() ? GunDummy->transform() : nullptr, "Player3DUI");
  if (!copy) return;
  SetLayerRecursively(*copy->transform(), kGunLayer);
  guns[row.idItem] = copy;
}

// Replaces the whole set of slots: a slot that no entry fills ends up null, so callers must pass
// the full outfit, not just the changed piece.
void Player3DUI::Dress(const std::map<GearType, std::string>& materialByType) {
  hm::SkinnedMeshRenderer* body = skin.Get();
  if (!body) return;
  // A body with 5 materials still gets 8 slots, so Head's slot 7 has a place; a body with 10 keeps
  // 10.
  std::vector<std::shared_ptr<hm::Material>> slots(std::max(body->sharedMaterials().size(), kMaterialSlots));
  for (const auto& [type, name] : materialByType) {
    const auto material = LoadPvPMaterial(name);
    if (!material) {
      hm::LogError("Player3DUI: the PvP bundle has no gear material \"" + name + "\"");
      continue;
    }
    for (const std::size_t slot : SlotsOf(type)) {
      // Each slot gets its own Material copy, so the two Trousers slots, 0 and 3, share no object
      // with each other or the bundle.
      if (slot < slots.size()) slots[slot] = std::make_shared<hm::Material>(*material);
    }
  }
  body->SetSharedMaterials(std::move(slots));
}

void Player3DUI::RefreshSkin(const std::map<GearType, GearItem*>& gearSelects) {
  std::map<GearType, std::string> materials;
  for (const auto& [type, cell] : gearSelects) {
    if (cell && cell->gearrecord) materials[type] = cell->gearrecord->materialName;
  }
  Dress(materials);
}

void Player3DUI::RefreshSkin(const GearItem& gearSelected) {
  std::map<GearType, std::string> materials;
  const HSystem* sys = HSystem::Existing();
  const auto gears = ConfigManager::instance().configGear();
  if (sys && gears) {
    for (const auto& [type, id] : sys->userData.gearEquiped) {
      if (const auto row = gears->GetConfigById(id)) materials[static_cast<GearType>(type)] = row->materialName;
    }
  }
  // Written after the worn gear so that it replaces the worn piece of the same type; the other
  // body parts keep what is equipped.
  if (gearSelected.gearrecord) materials[gearSelected.Type()] = gearSelected.gearrecord->materialName;
  Dress(materials);
}

void Player3DUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "GunDummy", ctx, GunDummy);
  hm::ReadRef(props, "skin", ctx, skin);
}

}  // namespace VIrizuzu
