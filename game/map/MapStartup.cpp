/*
 * Registers the map side's component types and builds its parts at start-up: the unlock registry
 * with its level-up popup, the world map with its services, and the region map's controller. The
 * start steps look for the object they hang on, HSystem or GuiManager, then log and return when it
 * is missing, so that object has to exist first.
 */
#include "game/map/MapStartup.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/map/BoTextureDu.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMap2DNotice.h"
#include "game/map/ControlPointMap2D.h"
#include "game/map/MapScanner.h"
#include "game/map/MapZoom.h"
#include "game/map/RegionMap.h"
#include "game/map/RegionSeams.h"
#include "game/map/MapServices.h"
#include "game/map/UnlockItemCells.h"
#include "game/map/UnlockItemUI.h"
#include "game/map/UnlockManager.h"
#include "game/profile/inventory/InventoryServicesLayer.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ShellLink.h"

namespace VIrizuzu {

namespace {

// The inventory's hooks with the newly unlocked guns going to the level-up popup; every other
// hook goes to the services installed before.
class UnlockInventoryServices final : public InventoryServicesLayer {
 public:
  // The list is static, so a gun can be queued before the popup object has been made.
  void AddNewlyUnlockedGun(std::int32_t gunId) override { UnlockItemUI::listIDGun.push_back(gunId); }
};

void InstallUnlockInventoryServices(HSystem& sys) {
  static UnlockInventoryServices services;
  // Already on top: linking again would make the layer its own previous.
  if (sys.inventoryServices == &services) return;
  // The message box's hooks first, so they sit below these.
  ShellLink::InstallMessageBoxServices();
  // Read only after the call above, so previous holds whatever that call left installed.
  services.previous = sys.inventoryServices;
  sys.inventoryServices = &services;
}

}  // namespace

void RegisterMapComponents() {
  hm::ComponentRegistry::Register<UnlockManager>("UnlockManager");
  hm::ComponentRegistry::Register<UnlockObj>("UnlockObj");
  UnlockItemUI::Register();
  RegisterUnlockItemCells();
  ControlMap2D::Register();
  ControlPointMap2D::Register();
  MapView::Register();
  PinchZoom::Register();
  BoTextureDu::Register();
  MapScanner::Register();
  ControlMap2DScanner::Register();
  ControlMap2DNotice::Register();
  RegionMap::Register();
}

void StartUnlocks(hm::World& world) {
  HSystem* sys = HSystem::Existing();
  if (!sys) {
    hm::LogWarning("unlocks: no system object; features stay as they are and no level-up popup");
    return;
  }
  // A second run finds the first manager and adds no other.
  if (!UnlockManager::instance()) sys->sceneObject()->AddComponent<UnlockManager>();
  InstallUnlockInventoryServices(*sys);
  if (!UnlockItemUI::Create(world)) hm::LogError("unlocks: the level-up popup could not be made");
}

void StartWorldMap(hm::World& world) {
  HSystem* sys = HSystem::Existing();
  if (!sys) {
    hm::LogWarning("world map: no system object; no map this run");
    return;
  }
  // The services go in before the map is made; they look it up on each call, so they need no later
  // wiring.
  InstallWorldMapServices(*sys);
  if (ControlMap2D* map = ControlMap2D::Create(world)) map->Init();
}

void StartRegionMap(hm::World& world) {
  (void)world;
  // Done before the screen manager is looked for, so the seams are in place even when no
  // controller can be made.
  InstallRegionSeams();
  GuiManager* gui = GuiManager::instance();
  if (!gui) {
    hm::LogError("region map: no screen manager to keep its controller on");
    return;
  }
  RegionMapController::Create(*gui);
}

void WarmRegionMap() {
  GuiManager* gui = GuiManager::instance();
  // The cast gives null for an empty reference or a controller of another type, and then nothing
  // is read ahead.
  auto* controller = gui ? dynamic_cast<RegionMapController*>(gui->guiRegionMapController.Get()) : nullptr;
  if (controller) controller->WarmPictures();
}

}  // namespace VIrizuzu
