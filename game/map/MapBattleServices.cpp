/*
 * Gives battle code its view of the map through the BattleMapServices interface, mostly by reading
 * the region manager held by HSystem. Each call looks its source up afresh, so the object keeps no
 * state of its own. When HSystem is absent the region queries answer with region 1, type None,
 * mission 0 or no rewards, and the win handlers do nothing. InstallBattleMapServices registers the
 * single instance.
 */
#include "game/map/MapBattleServices.h"

#include "game/battle/BattleMapServices.h"
#include "game/map/ControlMap2D.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/map/entry/ControlMission.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/map/entry/GunTrainManager.h"
#include "game/offers/PiggyBankUI.h"
#include "game/offers/sales/RegionGunOffer.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu {
namespace {

class MapBattleServices final : public BattleMapServices {
 public:
  std::int32_t CurActiveRegion() const override {
    HSystem* sys = HSystem::instance();
    return sys ? sys->regionManager().curActiveRegion : 1;
  }
  RegionMissionType CurRegionMissionType() const override {
    HSystem* sys = HSystem::instance();
    return sys ? sys->regionManager().curRegion.curMissionType : RegionMissionType::None;
  }
  std::int32_t CurRegionMissionNumber() const override {
    HSystem* sys = HSystem::instance();
    if (!sys) return 0;
    const Region& region = sys->regionManager().curRegion;
    // A farm battle is numbered by its passed farm missions; other kinds use the current mission
    // id.
    if (region.curMissionType == RegionMissionType::Farm) return region.GetCurPassedMission(RegionMissionType::Farm);
    return region.curMissionId;
  }
  void RegionBattleWon() override {
    HSystem* sys = HSystem::instance();
    if (!sys) return;
    const RegionManager& regions = sys->regionManager();
    // Uses the last_ fields, which record the battle apart from curRegion, the source for the
    // queries above.
    RegionGunOffer::OnRegionWin(*sys, regions.last_region, regions.last_battle_type, regions.last_battle_id);
  }
  std::vector<EventReward> CurMissionRewards() const override {
    HSystem* sys = HSystem::instance();
    if (!sys) return {};
    const Region& region = sys->regionManager().curRegion;
    return region.GetRewards(region.curMissionId, region.curMissionType);
  }
  // A win of the kind's newest mission: the map selects the next newest one when it opens again.
  void FinishWonMission() override {
    HSystem* sys = HSystem::instance();
    if (!sys) return;
    RegionManager& regions = sys->regionManager();
    // Kind, region and replay flag are copied before FinishCurMission, so the steps after it still
    // describe the mission just won even if that call moves the region on.
    const RegionMissionType kind = regions.curRegion.curMissionType;
    const std::int32_t won = regions.curRegion.RegionId();
    const bool newest = !regions.is_mission_replayed;
    PiggyBankUI::Check(kind, true);
    const bool opened = regions.FinishCurMission();
    // A replayed mission leaves the map's selection alone, and with no current map there is
    // nothing to reset.
    if (RegionMap* map = RegionMap::Current(); map && newest) map->ResetCurMisionIndex(won, kind);
    // The map opens next on the region just opened.
    if (opened) RegionMap::curRegionId = regions.curActiveRegion;
  }

  void AddEndlessBoostReward(std::int32_t boostKind) override {
    EntryRegionServices::Current().AddEndlessBoostReward(boostKind);
  }
  std::int32_t TrialGunOnStarterPack() const override { return GunTrainManager::TrialGunIDOnStarterPack; }
  std::int32_t TakeBackupTrialMission() override {
    const std::int32_t id = ControlMission::BackupTrialMissionId;
    // Cleared as it is read, so the id is handed out once and a second call gets 0 unless a new
    // one was set.
    ControlMission::BackupTrialMissionId = 0;
    return id;
  }
  void RemoveSniperIcon() override {
    GuiManager* gui = GuiManager::Existing();
    // Does nothing when the GUI or its big map is absent.
    if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr) map->RemoveSniperIcon();
  }
};

}  // namespace

void InstallBattleMapServices() {
  // A function-local static lives until the program ends, so the pointer given to Install stays
  // valid, and repeated calls pass the same object.
  static MapBattleServices services;
  BattleMapServices::Install(&services);
}

}  // namespace VIrizuzu
