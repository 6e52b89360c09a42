#include "game/map/RegionSeams.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/map/entry/BattleRequireWarning.h"
#include "game/map/entry/EntryRegionServicesLayer.h"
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
  // Region pop-ups wait while the gun warning is up.
  bool RegionRequireWarningActive() const override {
    RegionMap* map = RegionMap::Current();
    if (!map) return Prev().RegionRequireWarningActive();
    const hm::SceneObject* screen = map->requireWarning().sceneObject();
    return screen ? screen->activeInHierarchy() : map->requireWarning().active;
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
    if (HSystem* sys = HSystem::instance()) sys->regionManager().FinishCurMission();
  }
};

// The battle entry's questions about the region map's selection, and the warning's start; the shop,
// bank, glove-skin and picture answers stay the ones installed before.
class RegionEntryServices final : public EntryRegionServicesLayer {
 public:
  std::int32_t RegionId() const override {
    const std::int32_t shown = RegionMap::GetCurRegionId();
    return shown >= 1 && shown < RegionMap::GetMaxRegionId() ? shown : Prev().RegionId();
  }
  std::int32_t SelectedMissionId() const override {
    const RegionMap* map = RegionMap::Current();
    return map ? map->GetCurMissionId() : Prev().SelectedMissionId();
  }
  std::int32_t SelectedMissionType() const override {
    const RegionMap* map = RegionMap::Current();
    return map ? static_cast<std::int32_t>(map->GetCurMissionType()) : Prev().SelectedMissionType();
  }
  void ReselectMission() override {
    if (RegionMap* map = RegionMap::Current()) map->ChangeMissionId(map->GetCurMissionId(), true);
  }
  void StartMissionOk() override {
    if (RegionMap* map = RegionMap::Current()) map->StartMissionOk(true);
    else hm::LogWarning("region map: the warning's start came without a region map; nothing starts");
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
RegionEntryServices& Entry() {
  static RegionEntryServices layer;
  return layer;
}

}  // namespace

void InstallRegionSeams() {
  LayerOn<ScreenNeighbours>(Screens());
  LayerOn<EntryRegionServices>(Entry());
  LayerOn<LootBoxServices>(Boxes());
}

void UninstallRegionSeams() {
  LayerOff<ScreenNeighbours>(Screens());
  LayerOff<EntryRegionServices>(Entry());
  LayerOff<LootBoxServices>(Boxes());
}

}  // namespace VIrizuzu
