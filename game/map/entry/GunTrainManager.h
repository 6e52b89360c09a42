#pragma once
// The day's gun trial: picks a gun the player does not own yet, keeps the trial in the profile
// (created and removed with an immediate save) and starts battles that skip the loadout.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/map/entry/StartBattleNotification.h"

struct MisssionInfo;

namespace VIrizuzu {

class HSystem;
struct BattleConfig;
struct ItemConfig;
struct UpgradeWeaponRecord;

class GunTrainManager {
 public:
  static constexpr std::int32_t MinGunTrialID = 4;

  // The starter pack's gun and skin (0 plain); the defaults hold until the offer tables say else.
  static inline std::int32_t TrialGunIDOnStarterPack = 4;
  static inline std::int32_t TrialSkinIndexOnStarterPack = 6;

  explicit GunTrainManager(HSystem& system) : startBattleNotification(system), system_(system) {}

  // A candidate gun of the day's trial, in weapon-table order.
  struct Candidate {
    std::int32_t id = 0;
    std::int32_t priceUnlock = 0;
    bool owned = false;
  };
  // The pick among candidates: never offered and unowned first, then unowned after the last
  // trial gun, then unowned from the front up to it, else simply the gun after it. -1 for none.
  static std::int32_t PickTrialGun(std::vector<Candidate> candidates, const std::vector<std::int32_t>& offered,
                                   std::int32_t lastTrialGun);

  std::int32_t GetTrialGunPosible() const;
  void CreateRegionDailyMission(std::int32_t gunid);
  void RemoveGunTrialMission();
  // Drops a trial created on an earlier day than `nowTicks` (local).
  void CheckRefreshMissionByNewDay(std::int64_t nowTicks);
  void CheckRefreshMissionByNewDay();
  std::int32_t GetCurTrialGunId() const;
  std::shared_ptr<UpgradeWeaponRecord> GetCurEquipedGun(std::int32_t indexEquip, std::int32_t gunId,
                                                        std::int32_t levelGun) const;
  void OnPlayClick();
  void ReStoreUsedSkin();

  // The starter offer's first gun or gun-skin item, of the last pack of the "Starter Pack" offer
  // that holds one, sets the starter gun and skin.
  void GetGunTrialInStarterPack();
  // A mission whose battle has a gun-trial row of type "T".
  bool IsGunTrainMission(const ::MisssionInfo& info);
  // The gun-trial battle row through a cache of at most ten rows; null for an unknown id.
  std::shared_ptr<BattleConfig> GetConfigGunTrainByID(std::int32_t p);
  // Whether a no-reload trial may be offered now.
  bool CanTrialNoReload(bool checkskin) const;
  // Unowned guns from the trial's first gun up to four past the best owned one (6 at most while
  // nothing above it is owned), in weapon-table order, the sniper and the crossbow left out.
  std::vector<std::int32_t> GetListGunCanTrial() const;
  std::string GetCurTrialGunName() const;
  // The first trial mission of the active region for the cheapest never-offered gun of the target
  // region (a random one once all were offered); -1 for none.
  std::int32_t GetTrialMissionPosible() const;
  // Whether the trial shows the starter pack's skin: the first starter offer is still open, its
  // skin not yet the player's, and the skin trial on.
  bool ShouldTrialSkinOnStarterPack() const;
  // The day's trial as a region mission: the trial skin stays, the mission's gun counts as offered.
  void CreateRegionTrialMission(std::int32_t missionid);
  bool CreateGunTrialMission(std::int32_t gunid) { (void)gunid; return false; }
  // Trials by gun sale, time, campaign and no-reload are not offered.
  void CheckCreateMissionByGunSaleOff(std::int32_t gunid) { (void)gunid; }
  void CheckCreateMissionByTime() {}
  void CheckCreateMissionByCampaign() {}
  void CreateTrialNoReload() {}

  StartBattleNotification startBattleNotification;
  std::map<std::int32_t, std::shared_ptr<BattleConfig>> dicGunTrainBattleConfig;
  std::string curguntrial;
  std::int32_t curskinid = 0;

 private:
  void SwapInStarterSkin();
  // Rifles and shotguns unlocking in the region after the active one (the last region itself).
  std::vector<std::shared_ptr<const ItemConfig>> TargetRegionGuns() const;

  HSystem& system_;
};

}  // namespace VIrizuzu
