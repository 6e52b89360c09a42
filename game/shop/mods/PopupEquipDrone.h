#pragma once
// The drone picker: the drones the player owns, less the one already chosen, each a mod cell whose
// touch makes it the drone of every battle that is not world ops; without drones, the two ways to
// get one (world ops and the loot-box shop).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/profile/mods/ModManager.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class SceneObject;
}  // namespace hm

namespace VIrizuzu {

class ModItem;

class PopupEquipDrone : public hm::Component {
 public:
  static constexpr float kCellScale = 0.8f;
  hm::Ref<hm::SceneObject> goDrone, goNoDrone, droneItem, gridDrone;
  std::vector<hm::Ref<ModItem>> listmods;

  void Show();
  void ClosePopupEquipDrone();
  void GotoWQForDrone();
  void GotoLootboxForDrone();
  void OnEquipDrone(const ModInventory& drone);

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class PopupEquipDroneController : public GuiController {
 public:
  hm::Ref<PopupEquipDrone> screen;
  PopupEquipDroneController() {
    PrefabPath = "Prefab/UI/";
    PrefabName = "Mod/PopupEquipDrone";
    autoDeactiveOnLoadMap = true;
  }
  hm::SceneObject* Init() override;
  static PopupEquipDroneController* Get();
  // Draws the picker when needed and shows it; false when it cannot be drawn.
  static bool Open();
};

void RegisterPopupEquipDrone();

}  // namespace VIrizuzu
