#include "game/map/RegionSeams.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/battle/entry/EntryRegionServices.h"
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

// The battle entry's questions about the region map's selection, and the warning's start; the shop,
// bank, glove-skin and picture answers stay the ones installed before.
class RegionEntryServices final : public EntryRegionServices {
 public:
  EntryRegionServices* previous = nullptr;
  bool inChain = false;

  std::int32_t CurActiveRegion() const override { return Prev().CurActiveRegion(); }
  std::int32_t MaxRegion() const override { return Prev().MaxRegion(); }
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
  std::vector<BattleRequirement> GetRequirement(std::int32_t missionId, std::int32_t missionType,
                                                std::int32_t gunId) const override {
    return Prev().GetRequirement(missionId, missionType, gunId);
  }
  void ReselectMission() override {
    if (RegionMap* map = RegionMap::Current()) map->ChangeMissionId(map->GetCurMissionId(), true);
  }
  void StartMissionOk() override {
    if (RegionMap* map = RegionMap::Current()) map->StartMissionOk(true);
    else hm::LogWarning("region map: the warning's start came without a region map; nothing starts");
  }

  void OpenShop(std::int32_t gunId, bool recommendText, bool requireInfo) override {
    Prev().OpenShop(gunId, recommendText, requireInfo);
  }
  void OpenShopFromMap() override { Prev().OpenShopFromMap(); }
  void OpenShopGunTab(std::int32_t gunType) override { Prev().OpenShopGunTab(gunType); }
  void OpenShopToEquip(std::int32_t gunId) override { Prev().OpenShopToEquip(gunId); }
  void OpenPartUpgrade(std::int32_t gunId) override { Prev().OpenPartUpgrade(gunId); }
  void OpenUpgradePart(const std::vector<BattleRequirement>& requirements) override {
    Prev().OpenUpgradePart(requirements);
  }
  void AddEndlessBoostReward(std::int32_t boostKind) override { Prev().AddEndlessBoostReward(boostKind); }
  void OpenBank(BankTab tab, std::int32_t itemId, std::function<void(std::int32_t)> closedAfterPurchase) override {
    Prev().OpenBank(tab, itemId, std::move(closedAfterPurchase));
  }
  bool ShowGloveSkins() override { return Prev().ShowGloveSkins(); }
  void HideGloveSkins() override { Prev().HideGloveSkins(); }
  void RequestSkinPicture(const std::string& sprite, std::function<void()> arrived) override {
    Prev().RequestSkinPicture(sprite, std::move(arrived));
  }

 private:
  EntryRegionServices& Prev() const {
    static EntryRegionServices defaults;
    return previous ? *previous : defaults;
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
