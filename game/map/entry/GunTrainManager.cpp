/*
 * Keeps one gun trial at a time in the profile and runs it from choice to battle. The pickers read
 * the weapon table and the list of guns already offered and return an id. A create method then
 * stores that id with the current time and saves, and the daily check removes it once the date has
 * moved on. At battle start a trial of the starter gun puts the trial skin in place of the worn
 * one, and ReStoreUsedSkin puts the old skin back. The starter gun and skin are static, so
 * GetGunTrialInStarterPack has to run before the skin checks reflect the offer tables.
 */
#include "game/map/entry/GunTrainManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/battle/result/ControlResult.h"
#include "engine/core/Random.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigRegion.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Works through the candidates from cheapest to dearest, in passes that ask for less each time.
// With A, B and C in price order, all offered, B the last trial and only B owned, the first pass
// finds nothing and the second returns C. If C were owned too, the third pass would return A.
std::int32_t GunTrainManager::PickTrialGun(std::vector<Candidate> candidates, const std::vector<std::int32_t>& offered,
                                           std::int32_t lastTrialGun) {
  if (candidates.empty()) return -1;
  // Stable, so guns of equal price keep their weapon-table order and the pick stays repeatable.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.priceUnlock < b.priceUnlock; });
  // Stays 0 when the last trial gun is not among the candidates. The second pass then starts at
  // index 1 and the third still covers index 0, so no gun is skipped.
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
  for (std::size_t i = last + 1; i < candidates.size(); ++i) {
    if (!candidates[i].owned) return candidates[i].id;
  }
  for (std::size_t i = 0; i <= last; ++i) {
    if (!candidates[i].owned) return candidates[i].id;
  }
  // Everything is owned here. The gun after the last trial is repeated, wrapping to the front:
  // with three candidates and last = 2, index 3 is out of range and index 0 is taken.
  return candidates[last + 1 < candidates.size() ? last + 1 : 0].id;
}

std::vector<std::shared_ptr<const ItemConfig>> GunTrainManager::TargetRegionGuns() const {
  const EntryRegionServices& regions = EntryRegionServices::Current();
  const std::int32_t active = regions.CurActiveRegion();
  // Looks one region ahead but stays inside the table: with 8 regions, active 3 gives 4 and active
  // 8 stays 8.
  const std::int32_t target = active < regions.MaxRegion() ? active + 1 : active;
  std::vector<std::shared_ptr<const ItemConfig>> guns;
  const auto weapons = ConfigManager::instance().configItem();
  if (!weapons) return guns;
  for (const auto& row : weapons->GetAllConfig()) {
    if (!row) continue;
    const bool kind = row->gunType == static_cast<int16_t>(NewGunType::Riffle) ||
                      row->gunType == static_cast<int16_t>(NewGunType::ShotGun);
    if (kind && row->levelUnlock == target) guns.push_back(row);
  }
  return guns;
}

std::int32_t GunTrainManager::GetTrialGunPosible() const {
  std::vector<Candidate> candidates;
  for (const auto& row : TargetRegionGuns()) {
    // Guns of these two special kinds never become candidates here, whatever their price or
    // region.
    const bool special = row->gunTypeSpecial == static_cast<int16_t>(GUNTYPESPECIAL::WORLDOPS) ||
                         row->gunTypeSpecial == static_cast<int16_t>(GUNTYPESPECIAL::LOODBOX);
    if (special) continue;
    candidates.push_back({row->idItem, row->priceUnlock, system_.userData.guns().contains(row->idItem)});
  }
  return PickTrialGun(std::move(candidates), system_.userData.MissionTriggerTrial, system_.userData.GunTrialSkin);
}

// Unlike GetTrialGunPosible, this does not look at ownership or special kind; only the offered
// list narrows the choice.
std::int32_t GunTrainManager::GetTrialMissionPosible() const {
  const auto guns = TargetRegionGuns();
  // Must come before the random pick below, which indexes into the list.
  if (guns.empty()) return -1;
  std::shared_ptr<const ItemConfig> pick;
  for (const auto& row : guns) {
    if (Contains(system_.userData.MissionTriggerTrial, row->idItem)) continue;
    // The strict comparison keeps the earlier table row when two guns cost the same.
    if (!pick || row->priceUnlock < pick->priceUnlock) pick = row;
  }
  if (!pick) pick = guns[static_cast<std::size_t>(hm::Random::Engine().Range(0, static_cast<int>(guns.size())))];
  const auto missions = ConfigManager::instance().configRegionMission();
  // The gun may come from the next region, but its mission is looked up in the active one, where
  // the player can play now.
  const auto mission =
      missions ? missions->GetConfigTrialMission(pick->picName, EntryRegionServices::Current().CurActiveRegion())
               : nullptr;
  return mission ? mission->Id : -1;
}

void GunTrainManager::CreateRegionTrialMission(std::int32_t missionid) {
  auto& data = system_.userData;
  data.HaveTrialMissionInDay = 1;
  data.MissionTrialId = missionid;
  data.DateTriggerMission = hm::Clock::LocalTicks();
  const auto missions = ConfigManager::instance().configRegionMission();
  const auto mission = missions ? missions->GetConfigById(missionid) : nullptr;
  // An unknown mission or gun name gives -1. The trial is still stored, but no gun is marked as
  // offered.
  const std::int32_t gun = mission ? system_.GetGunID(mission->GunRequired) : -1;
  if (gun != -1 && !Contains(data.MissionTriggerTrial, gun)) data.MissionTriggerTrial.push_back(gun);
  system_.isGameResourceChanged = true;
  system_.SaveGame();
}

// Tables refer to each other by position: a pack's promoType is an offer's index and an item's
// packID is a pack's index. Reordering records therefore changes the links. If a table is missing,
// the previous starter gun and skin stay.
void GunTrainManager::GetGunTrialInStarterPack() {
  ConfigManager& registry = ConfigManager::instance();
  const auto offers = registry.configRecommend_Starter();
  const auto packs = registry.configRecommendPack_Starter();
  const auto items = registry.configRecommendPackItem_Starter();
  if (!offers || !packs || !items) return;
  // Index 0 also serves when no offer bears the name.
  std::size_t promoType = 0;
  for (std::size_t i = 0; i < offers->records().size(); ++i) {
    if (offers->records()[i] && offers->records()[i]->name == "Starter Pack") {
      promoType = i;
      break;
    }
  }
  for (std::size_t p = 0; p < packs->records().size(); ++p) {
    const auto& pack = packs->records()[p];
    if (!pack || pack->promoType != promoType) continue;
    for (const auto& item : items->records()) {
      if (!item || item->packID != p || (item->type != "GUN" && item->type != "SKIN")) continue;
      const std::int32_t gun = system_.GetGunID(item->item);
      if (gun == -1) {
        hm::LogError("Starter pack item names no gun: " + item->item);
        // Ends the search in this pack only. An unknown gun leaves the values from an earlier pack
        // in place, and later packs are still read.
        break;
      }
      // A later matching pack overwrites these: if packs 2 and 5 both hold a gun, pack 5 decides.
      TrialGunIDOnStarterPack = gun;
      // A plain gun uses skin 0, and a negative skin index is raised to 0 as well.
      TrialSkinIndexOnStarterPack = item->type == "GUN" ? 0 : std::max(0, system_.GetSkinIndex(item->item, item->icon));
      break;
    }
  }
}

bool GunTrainManager::ShouldTrialSkinOnStarterPack() const {
  const auto& data = system_.userData;
  if (data.curPromo() != 0 || !data.TrialAK47) return false;
  ConfigManager& registry = ConfigManager::instance();
  const auto offers = registry.configRecommend_Starter();
  if (!offers || offers->records().empty() || !offers->records().front()) return false;
  const std::int64_t open = hm::Clock::LocalTicks() - data.lastTimeOpenPromoPack;
  // lifeTime is in seconds and is scaled to ticks. With 3600 the offer counts as open for the
  // first hour and as closed from exactly 3600 seconds on.
  if (open >= offers->records().front()->lifeTime() * hm::kTicksPerSecond) return false;
  const auto weapons = registry.configItem();
  const auto gun = weapons ? weapons->GetConfigByID(TrialGunIDOnStarterPack) : nullptr;
  return gun && !system_.IsSkinEnabled(gun->picName, TrialSkinIndexOnStarterPack);
}

bool GunTrainManager::IsGunTrainMission(const ::MisssionInfo& info) {
  const auto row = GetConfigGunTrainByID(info.battleInfoID);
  return row && row->type == "T";
}

std::shared_ptr<BattleConfig> GunTrainManager::GetConfigGunTrainByID(std::int32_t p) {
  // Emptied before the lookup once it has grown past ten entries, so even a cached id is then read
  // from the table again. Rows handed out earlier stay alive through their shared pointers.
  if (dicGunTrainBattleConfig.size() > 10) dicGunTrainBattleConfig.clear();
  if (const auto it = dicGunTrainBattleConfig.find(p); it != dicGunTrainBattleConfig.end()) return it->second;
  const auto trials = ConfigManager::instance().configGunTrainBattle();
  auto row = trials ? trials->GetConfigByID(p) : nullptr;
  // Unknown ids are not cached, so they go to the table each time.
  if (row) dicGunTrainBattleConfig[p] = row;
  return row;
}

// Refuses while the player already has the boost in some form: chosen as the boost on sale,
// running as a timed trial, or held in the inventory. A stored gun trial blocks it too, since
// MissionTrialId is 0 only when there is none. With checkskin set, an active skin trial also
// refuses.
bool GunTrainManager::CanTrialNoReload(bool checkskin) const {
  const auto& data = system_.userData;
  if (data.idBoostSale == static_cast<std::int32_t>(BoostItems::NeverReload)) return false;
  if (system_.GetTimeOfTrialBoost(BoostItems::NeverReload) > 0) return false;
  if (data.MissionTrialId != 0) return false;
  const std::int32_t* held = data.inventoryBoostItem.find(static_cast<std::int32_t>(BoostItems::NeverReload));
  if (held && *held > 0) return false;
  return !(checkskin && data.TrialAK47);
}

// The window is measured in table positions, not gun ids, so the order of the weapon table
// matters. With the first trial gun at position 3, owning up to position 7 gives 3 to 11, while
// owning nothing past position 2 gives 3 to 6.
std::vector<std::int32_t> GunTrainManager::GetListGunCanTrial() const {
  constexpr std::int32_t kSniper = 17, kCrossbow = 18;
  std::vector<std::int32_t> ids;
  const auto weapons = ConfigManager::instance().configItem();
  if (!weapons) return ids;
  for (const auto& row : weapons->GetAllConfig()) {
    if (row) ids.push_back(row->idItem);
  }
  const auto position = [&ids](std::int32_t id) {
    // A missing id yields the table size. As the low bound that lets nothing through, and the list
    // comes out empty.
    return static_cast<std::int32_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
  };
  std::int32_t top = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // The last owned gun in table order wins, even if guns before it are not owned.
    if (system_.CheckHaveGun(ids[i])) top = static_cast<std::int32_t>(i);
  }
  const std::int32_t low = position(MinGunTrialID);
  const std::int32_t high = top < low ? 6 : top + 4;
  std::vector<std::int32_t> out;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const auto at = static_cast<std::int32_t>(i);
    const std::int32_t id = ids[i];
    if (at >= low && at <= high && !system_.CheckHaveGun(id) && id != kSniper && id != kCrossbow) out.push_back(id);
  }
  return out;
}

std::string GunTrainManager::GetCurTrialGunName() const {
  const auto weapons = ConfigManager::instance().configItem();
  const auto row = weapons ? weapons->GetConfigByID(GetCurTrialGunId()) : nullptr;
  return row ? row->picName : std::string{};
}

void GunTrainManager::CreateRegionDailyMission(std::int32_t gunid) {
  auto& data = system_.userData;
  data.HaveTrialMissionInDay = 1;
  data.MissionTrialId = gunid;
  // RemoveGunTrialMission leaves this field alone, so the next PickTrialGun can carry on after
  // this gun.
  data.GunTrialSkin = gunid;
  data.DateTriggerMission = hm::Clock::LocalTicks();
  if (!Contains(data.MissionTriggerTrial, gunid)) data.MissionTriggerTrial.push_back(gunid);
  system_.isGameResourceChanged = true;
  system_.SaveGame();
}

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
  // A trial without a date cannot be compared and is removed at once.
  if (data.DateTriggerMission != 0) {
    const hm::DateParts made = hm::TicksToDate(data.DateTriggerMission);
    const hm::DateParts today = hm::TicksToDate(nowTicks);
    // An earlier date is smaller in the first field that differs, so one of the tests fails and
    // the trial goes. Made on 31 January and checked on 1 February, the month test 1 >= 2 fails
    // although the day is larger.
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

// ShowMe requests the loading state first; the quest counters and the skin swap follow within the
// same click.
void GunTrainManager::OnPlayClick() {
  ControlResult::ResetScore();
  startBattleNotification.ShowMe();
  StartBattleNotification::CountStartQuests(system_);
  if (system_.missiontype == MissionType::Trial) SwapInStarterSkin();
}

// Acts only when the trial battle suggests the starter pack's gun; otherwise the worn skin is left
// as it is.
void GunTrainManager::SwapInStarterSkin() {
  const auto& data = system_.userData;
  const auto trials = ConfigManager::instance().configGunTrainBattle();
  const auto row = trials ? trials->GetConfigByID(data.MissionTrialId) : nullptr;
  if (!row) {
    hm::LogWarning("No gun-trial battle " + std::to_string(data.MissionTrialId) + "; the skin stays");
    return;
  }
  if (data.GunTrialSkin <= 0 || row->suggestGun != TrialGunIDOnStarterPack) return;
  const auto weapons = ConfigManager::instance().configItem();
  const auto gun = weapons ? weapons->GetConfigByID(row->suggestGun) : nullptr;
  if (!gun) return;
  SkinData& skin = system_.userData.gunSkinData[gun->picName];
  curguntrial = gun->picName;
  // Read before the next line overwrites it. ReStoreUsedSkin must run before another swap, or the
  // trial skin would be remembered as the worn one.
  curskinid = skin.CurrentIndex;
  skin.CurrentIndex = data.GunTrialSkin;
}

void GunTrainManager::ReStoreUsedSkin() {
  // An empty name means no swap was made, so there is nothing to put back.
  if (system_.userData.GunTrialSkin < 1 || curguntrial.empty()) return;
  if (SkinData* skin = system_.userData.gunSkinData.find(curguntrial)) skin->CurrentIndex = curskinid;
}

}  // namespace VIrizuzu
