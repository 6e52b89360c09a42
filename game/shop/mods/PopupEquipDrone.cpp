/*
 * Lets the player pick the drone used in battle. Show fills a grid with cells for the companion
 * mods in the inventory, and a touched cell comes back through ModItem::ModItemClick to
 * OnEquipDrone, which stores the choice and closes the popup. The controller builds the screen
 * from its template on the first Open and reuses it later, so the cells in listmods survive
 * between openings.
 */
#include "game/shop/mods/PopupEquipDrone.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Grid.h"
#include "game/battle/lootbox/LootBoxShopUI.h"
#include "game/config/ConfigGear.h"
#include "game/map/RegionMap.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/WidgetRefs.h"
#include "game/shop/mods/ModItem.h"

namespace VIrizuzu {
namespace {
// Used both to register the controller and to look it up, so the two cannot drift apart.
constexpr const char* kControllerName = "PopupEquipDroneController";
}  // namespace

void PopupEquipDrone::Show() {
  sceneObject()->SetActive(true);
  const HSystem* sys = HSystem::Existing();
  const auto drones = ModManager::Instance().GetModInInventory(static_cast<std::int32_t>(ModType::Companion));
  SetActive(goDrone, !drones.empty());
  SetActive(goNoDrone, drones.empty());
  if (drones.empty()) return;
  hm::SceneObject* source = droneItem.Get();
  hm::SceneObject* grid = gridDrone.Get();
  // Cells are added and never removed: with 2 cells and 5 drones, 3 more are made, and a later
  // visit with fewer drones hides the surplus.
  while (source && grid && listmods.size() < drones.size()) {
    hm::SceneObject* made = world()->Instantiate(*source, grid->transform());
    ModItem* cell = made ? made->GetComponent<ModItem>() : nullptr;
    // Without this exit a template lacking a ModItem would loop forever, as the list would not
    // grow.
    if (!cell) break;
    made->transform()->SetLocalScale({kCellScale, kCellScale, kCellScale});
    listmods.emplace_back(cell);
  }
  for (std::size_t i = 0; i < listmods.size(); ++i) {
    ModItem* cell = listmods[i].Get();
    if (!cell) continue;
    // The drone already in battle is left out. With 3 drones, the second in use, and 5 cells,
    // cells 0 and 2 show, cell 1 is filled but hidden, and 3 and 4 are hidden unfilled.
    const bool shown = i < drones.size() && !(sys && drones[i].modID == sys->userData.droneinbattle);
    if (i < drones.size()) cell->ShowWorldMapEquip(drones[i]);
    cell->sceneObject()->SetActive(shown);
  }
  // Comes last, once the active state of the cells is settled.
  if (hm::UIGrid* layout = grid ? grid->GetComponent<hm::UIGrid>() : nullptr) layout->Reposition();
}

void PopupEquipDrone::ClosePopupEquipDrone() { sceneObject()->SetActive(false); }

// The id is stored before the map is told to update, so the map can read the new choice. Nothing
// is saved here; the change is only flagged.
void PopupEquipDrone::OnEquipDrone(const ModInventory& drone) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  sys->userData.droneinbattle = drone.modID;
  sys->isGameResourceChanged = true;
  ClosePopupEquipDrone();
  if (RegionMap* map = RegionMap::Current()) map->UpdateDroneUsingStatus();
}

void PopupEquipDrone::GotoWQForDrone() {
  ClosePopupEquipDrone();
  // The region map's own world-ops entry checks the mode's status and the login first.
  if (RegionMap* map = RegionMap::Current()) map->CallOnClickWO();
}

// Closes first, so the popup goes away even when there is no shop to show.
void PopupEquipDrone::GotoLootboxForDrone() {
  ClosePopupEquipDrone();
  if (LootBoxShopUI* shop = LootBoxShopUI::Get()) shop->Show();
}

void PopupEquipDrone::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "goDrone", ctx, goDrone);
  hm::ReadRef(props, "goNoDrone", ctx, goNoDrone);
  hm::ReadRef(props, "droneItem", ctx, droneItem);
  hm::ReadRef(props, "gridDrone", ctx, gridDrone);
}

// A null result means that the template could not be made or lacks the popup component. Open
// counts on this when it uses `screen` right after a successful Init.
hm::SceneObject* PopupEquipDroneController::Init() {
  hm::SceneObject* made = InstantiateTemplate();
  if (!made || !TakeComponent(*made, screen, templatePath())) return nullptr;
  return GuiController::Init();
}

// Hands out the controller, whose screen may not be built yet, so callers such as ModItemClick
// test `screen` as well.
PopupEquipDroneController* PopupEquipDroneController::Get() {
  GuiManager* gui = GuiManager::instance();
  return gui ? KeptController<PopupEquipDroneController>(*gui, kControllerName) : nullptr;
}

bool PopupEquipDroneController::Open() {
  PopupEquipDroneController* controller = Get();
  if (!controller) return false;
  if (!controller->screen.Get() && !controller->Init()) return false;
  controller->screen->Show();
  return true;
}

// OnEquipDrone has no message name because cells call it directly with their entry.
void RegisterPopupEquipDrone() {
  hm::ComponentRegistry::Register<PopupEquipDrone>("PopupEquipDrone");
  hm::ComponentRegistry::Register<PopupEquipDroneController>(kControllerName);
  using P = hm::Messages<PopupEquipDrone>;
  P::On("ClosePopupEquipDrone", &PopupEquipDrone::ClosePopupEquipDrone);
  P::On("GotoWQForDrone", &PopupEquipDrone::GotoWQForDrone);
  P::On("GotoLootboxForDrone", &PopupEquipDrone::GotoLootboxForDrone);
}

}  // namespace VIrizuzu
