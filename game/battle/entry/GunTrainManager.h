#pragma once
// The day's gun trial: picks a gun the player does not own yet, keeps the trial in the profile
// (created and removed with an immediate save) and starts battles that skip the loadout.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/entry/StartBattleNotification.h"

namespace VIrizuzu {

class HSystem;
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

  StartBattleNotification startBattleNotification;
  std::string curguntrial;
  std::int32_t curskinid = 0;

 private:
  void CountStartQuests();
  void SwapInStarterSkin();

  HSystem& system_;
};

}  // namespace VIrizuzu
