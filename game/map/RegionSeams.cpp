#include "game/map/RegionSeams.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/battle/lootbox/LootBoxServicesLayer.h"
#include "game/framework/ServiceLayer.h"
#include "game/map/ControlMap2D.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/ScreenNeighboursLayer.h"

namespace VIrizuzu {

namespace {

// The screen manager's questions about the region map; every other answer stays the one installed
// before.
class RegionScreenNeighbours final : public ScreenNeighboursLayer {
 public:
  // Through the world map's entry (its drone-atlas step), else straight in.
  void MapEnterRegion() override {
    if (ControlMap2D* map = ControlMap2D::Existing()) return map->EnterRegion();
    OpenRegionMap();
  }
  std::int32_t CurRegionId() const override {
    const std::int32_t shown = RegionMap::GetCurRegionId();
    return shown >= 1 && shown < RegionMap::GetMaxRegionId() ? shown : Prev().CurRegionId();
  }
  std::int32_t CurMainMission() const override {
    HSystem* sys = HSystem::instance();
    return sys ? sys->regionManager().curRegion.storeData().curmainmisson : Prev().CurMainMission();
  }
};

// A world-ops battle is a region battle of that kind, and its win finishes it in the region.
class RegionLootBoxServices final : public LootBoxServicesLayer {
 public:
  bool IsWorldOpsBattle() const override {
    HSystem* sys = HSystem::instance();
    if (!sys) return false;
    static const MissionServices defaults;
    const MissionServices& missions = sys->missionServices ? *sys->missionServices : defaults;
    return missions.CurRegionMissionType() == static_cast<int32_t>(RegionMissionType::WorldOps);
  }
  void FinishCurWorldOpsMission() override {
    if (HSystem* sys = HSystem::instance()) sys->regionManager().curRegion.FinishCurMission();
  }
};

RegionScreenNeighbours& Screens() {
  static RegionScreenNeighbours layer;
  return layer;
}
RegionLootBoxServices& Boxes() {
  static RegionLootBoxServices layer;
  return layer;
}

}  // namespace

void InstallRegionSeams() {
  LayerOn<ScreenNeighbours>(Screens());
  LayerOn<LootBoxServices>(Boxes());
}

void UninstallRegionSeams() {
  LayerOff<ScreenNeighbours>(Screens());
  LayerOff<LootBoxServices>(Boxes());
}

}  // namespace VIrizuzu
