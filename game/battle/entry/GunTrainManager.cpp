/*
 * Chooses the gun of the day's trial, records it in the profile and runs the steps of a battle
 * start. GetTrialGunPosible() filters the weapon table and hands the rest to PickTrialGun(), which
 * works on its arguments alone; CreateRegionDailyMission() stores a gun and
 * CheckRefreshMissionByNewDay() drops it again. OnPlayClick() asks for the loading state, feeds
 * the quest counters and, for a trial, may change the starter gun's skin, which ReStoreUsedSkin()
 * puts back.
 */
#include "game/battle/entry/GunTrainManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/battle/entry/EntryRegionServices.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

std::int32_t GunTrainManager::PickTrialGun(std::vector<Candidate> candidates, const std::vector<std::int32_t>& offered,
                                           std::int32_t lastTrialGun) {
  if (candidates.empty()) return -1;
  // The sort is stable so that guns of equal price keep their weapon-table order and the pick
  // stays repeatable.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.priceUnlock < b.priceUnlock; });
  // Stays 0 when the last trial gun is not a candidate; the search below then begins at index 1,
  // and index 0 gets its turn in the loop after it.
  std::size_t last = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (candidates[i].id == lastTrialGun) {
      last = i;
      break;
    }
  }
  for (const Candidate& c : candidates) {
    if (!c.owned && !Contains(offered, c.id)) return c.id;
  }
  // Reached once each unowned candidate has been offered. With unowned guns 4, 7, 9 by price and 7
  // as the last trial, this returns 9; with 9 as the last, the next loop wraps round to 4.
  for (std::size_t i = last + 1; i < candidates.size(); ++i) {
    if (!candidates[i].owned) return candidates[i].id;
  }
  for (std::size_t i = 0; i <= last; ++i) {
    if (!candidates[i].owned) return candidates[i].id;
  }
  // Here the player owns all candidates, so an owned gun is returned: the one after the last
  // trial, or the cheapest when the last trial was at the end.
  return candidates[last + 1 < candidates.size() ? last + 1 : 0].id;
}

std::int32_t GunTrainManager::GetTrialGunPosible() const {
  const EntryRegionServices& regions = EntryRegionServices::Current();
  const std::int32_t active = regions.CurActiveRegion();
  // Looks one region ahead, so the trial shows a gun that is still to be unlocked: active region 3
  // of 5 wants levelUnlock 4, while 5 of 5 stays at 5.
  const std::int32_t target = active < regions.MaxRegion() ? active + 1 : active;
  const auto weapons = ConfigManager::instance().configItem();
  if (!weapons) return -1;
  std::vector<Candidate> candidates;
  for (const auto& row : weapons->GetAllConfig()) {
    if (!row) continue;
    const bool kind = row->gunType == static_cast<int16_t>(NewGunType::Riffle) ||
                      row->gunType == static_cast<int16_t>(NewGunType::ShotGun);
    const bool special = row->gunTypeSpecial == static_cast<int16_t>(GUNTYPESPECIAL::WORLDOPS) ||
                         row->gunTypeSpecial == static_cast<int16_t>(GUNTYPESPECIAL::LOODBOX);
    if (!kind || special || row->levelUnlock != target) continue;
    candidates.push_back({row->idItem, row->priceUnlock, system_.userData.guns().contains(row->idItem)});
  }
  return PickTrialGun(std::move(candidates), system_.userData.MissionTriggerTrial, system_.userData.GunTrialSkin);
}

void GunTrainManager::CreateRegionDailyMission(std::int32_t gunid) {
  auto& data = system_.userData;
  data.HaveTrialMissionInDay = 1;
  data.MissionTrialId = gunid;
  data.GunTrialSkin = gunid;
  data.DateTriggerMission = hm::Clock::LocalTicks();
  // The offered list holds a gun once, however often its trial is created.
  if (!Contains(data.MissionTriggerTrial, gunid)) data.MissionTriggerTrial.push_back(gunid);
  system_.isGameResourceChanged = true;
  system_.SaveGame();
}

// GunTrialSkin and MissionTriggerTrial are left alone on purpose of the next pick:
// GetTrialGunPosible() reads them as the last trial gun and the guns already offered.
void GunTrainManager::RemoveGunTrialMission() {
  auto& data = system_.userData;
  data.MissionTrialId = 0;
  data.HaveTrialMissionInDay = 0;
  data.DateTriggerMission = 0;
  system_.isGameResourceChanged = true;
  system_.SaveGame();
}

void GunTrainManager::CheckRefreshMissionByNewDay() { CheckRefreshMissionByNewDay(hm::Clock::LocalTicks()); }

void GunTrainManager::CheckRefreshMissionByNewDay(std::int64_t nowTicks) {
  const auto& data = system_.userData;
  if (data.HaveTrialMissionInDay != 1) return;
  // An active trial with a zero date has no day to compare and falls through to the removal.
  if (data.DateTriggerMission != 0) {
    const hm::DateParts made = hm::TicksToDate(data.DateTriggerMission);
    const hm::DateParts today = hm::TicksToDate(nowTicks);
    if (made.year >= today.year && made.month >= today.month && made.day >= today.day) return;
  }
  RemoveGunTrialMission();
}

std::int32_t GunTrainManager::GetCurTrialGunId() const { return system_.userData.MissionTrialId; }

std::shared_ptr<UpgradeWeaponRecord> GunTrainManager::GetCurEquipedGun(std::int32_t indexEquip, std::int32_t gunId,
                                                                       std::int32_t levelGun) const {
  (void)levelGun;  // the combat row of an unowned trial gun is always its first level
  return system_.GetCurEquipedGunTrial(indexEquip, gunId);
}

void GunTrainManager::OnPlayClick() {
  startBattleNotification.ShowMe();
  CountStartQuests();
  if (system_.missiontype == MissionType::Trial) SwapInStarterSkin();
}

void GunTrainManager::CountStartQuests() {
  constexpr std::int32_t kQuestUseBoost = 47;
  constexpr std::int32_t kSensitive = 15;
  if (!system_.inventoryServices) return;  // no quests installed: nothing counts
  InventoryServices& quests = *system_.inventoryServices;
  // The index into curBoostItemUsed is the BoostItems value, and the general quest gets it as its
  // argument. Four of the boosts also feed a daily quest of their own.
  for (std::size_t i = 0; i < system_.curBoostItemUsed.size(); ++i) {
    if (!system_.curBoostItemUsed[i]) continue;
    quests.QuestCounter(kQuestUseBoost, static_cast<std::int32_t>(i));
    switch (static_cast<BoostItems>(i)) {
      case BoostItems::IncreaseDamage50: quests.DailyQuestCounter(31); break;
      case BoostItems::IncreaseFireSpeed30: quests.DailyQuestCounter(32); break;
      case BoostItems::DoubleGold: quests.DailyQuestCounter(33); break;
      case BoostItems::DoubleFatalRate: quests.DailyQuestCounter(34); break;
      default: break;
    }
  }
  const float sensitivity = system_.GetValueSliderSen();
  if (sensitivity == 0.0f || sensitivity == 1.0f) quests.DailyQuestCounter(kSensitive);
}

void GunTrainManager::SwapInStarterSkin() {
  const auto& data = system_.userData;
  const auto trials = ConfigManager::instance().configGunTrainBattle();
  const auto row = trials ? trials->GetConfigByID(data.MissionTrialId) : nullptr;
  if (!row) {
    hm::LogWarning("No gun-trial battle " + std::to_string(data.MissionTrialId) + "; the skin stays");
    return;
  }
  // The swap is meant for the starter pack's gun alone; a trial that suggests another gun leaves
  // the skins as they are.
  if (data.GunTrialSkin <= 0 || row->suggestGun != TrialGunIDOnStarterPack) return;
  const auto weapons = ConfigManager::instance().configItem();
  const auto gun = weapons ? weapons->GetConfigByID(row->suggestGun) : nullptr;
  if (!gun) return;
  SkinData& skin = system_.userData.gunSkinData[gun->picName];
  curguntrial = gun->picName;
  // The index in use must be saved before the next line overwrites it, or ReStoreUsedSkin() would
  // have nothing to go back to.
  curskinid = skin.CurrentIndex;
  skin.CurrentIndex = data.GunTrialSkin;
}

void GunTrainManager::ReStoreUsedSkin() {
  // An empty curguntrial means that no swap has been recorded.
  if (system_.userData.GunTrialSkin < 1 || curguntrial.empty()) return;
  if (SkinData* skin = system_.userData.gunSkinData.find(curguntrial)) skin->CurrentIndex = curskinid;
}

}  // namespace VIrizuzu
