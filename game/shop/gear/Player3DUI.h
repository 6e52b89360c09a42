#pragma once
// The gear screen's figure: the player's body from the PvP bundle wearing the chosen gear pieces'
// materials, holding the first PvP gun.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/ConfigGear.h"

namespace hm {
class Material;
class SceneObject;
class SkinnedMeshRenderer;
class Transform;
class World;
}  // namespace hm

namespace hm {
class Template;
}

namespace VIrizuzu {

// The PvP bundle built into the game (content/Bundles/PvP.zip) as BundleUtil::pvpBundles, opened
// once; false (logged) without it.
bool LoadBuiltInPvPBundle();
std::shared_ptr<const hm::Template> LoadPvPTemplate(std::string_view name);
std::shared_ptr<const hm::Material> LoadPvPMaterial(std::string_view name);

class GearItem;
struct ItemConfig;

// A gun's "_PVP" model with its material, placed in its mount below `container` (by gun kind, then
// animation name); null (logged, naming `who`) without a model or mount.
hm::SceneObject* MakePvPGunModel(hm::World& world, const ItemConfig& row, hm::Transform* container, std::string_view who);

class Player3DUI : public hm::Component {
 public:
  static constexpr int kGunLayer = 25;
  static constexpr std::size_t kMaterialSlots = 8;

  hm::Ref<hm::SceneObject> GunDummy;
  hm::Ref<hm::SkinnedMeshRenderer> skin;
  std::map<std::int32_t, hm::Ref<hm::SceneObject>> guns;
  std::shared_ptr<const ItemConfig> itemConfig;

  // The material slots a gear type dresses (Head 7, Shouder 5, Shirt 6, Trousers 0 and 3, Arms 4,
  // Legs 2); none for another value.
  static std::vector<std::size_t> SlotsOf(GearType type);

  void RefreshGun(std::int32_t gunid);
  void CheckDownloadAndRefreshGun();
  void UpdateGun3DDisplay();
  // Dresses the figure in one piece per tab.
  void RefreshSkin(const std::map<GearType, GearItem*>& gearSelects);
  // The worn gear, with `gearSelected` on its own body part.
  void RefreshSkin(const GearItem& gearSelected);

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void Dress(const std::map<GearType, std::string>& materialByType);
};

}  // namespace VIrizuzu
