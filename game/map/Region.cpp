/*
 * Answers what a region offers the player, from its status and missions to their cost, rewards and
 * gun requirements, and records progress when a mission is won. Init binds the object to its
 * config row and loads the main, special and farm chains, while the progress lives in the profile
 * entry that storeData() finds by region id. Mission ids count from 1 within a chain; a trial has
 * a single row, picked by the kind of the trial gun and the region. FinishCurMission works on
 * curMissionType and curMissionId, so both must be set before it is called.
 */
#include "game/map/Region.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/map/entry/GunTrainManager.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigChallenge.h"
#include "game/config/ConfigRegion.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/map/RegionManager.h"
#include "game/map/SpecOpsIntro.h"
#include "game/quests/HAchievementManager.h"
#include "game/shell/HSystem.h"
#include "game/shop/ControlShop.h"
#include "game/shop/ControlWeaponStats.h"
#include "game/shell/screens/PopupController.h"

namespace VIrizuzu {
namespace {

using Status = BattleRequirementStatus;
using Kind = BattleRequirementType;

constexpr std::int32_t kFullUpgradeGiftGun = 1;
constexpr std::int32_t kFullUpgradeGiftMission = 30;
constexpr std::int32_t kFullUpgradeGiftLastSpecial = 5;
constexpr std::int32_t kGunTypeRifle = 1;
constexpr std::int32_t kGunTypeShotgun = 2;

// Empty pieces are kept: an empty text gives one empty piece, and "a||b" gives three. The pieces
// are views into the text, which has to outlive them.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(sep, start);
    out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

template <class T>
bool ReadNumber(std::string_view text, T& out) {
  // The whole text must be the number, so "12x", " 12" and an empty text fail. After a failure out
  // may still hold a leading 12, so it is to be read only on success.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool NoRequirement(const std::string& cell) { return cell.empty() || cell == "none"; }

// "restricted|warning": both decimal numbers, or the cell is malformed.
bool ReadPowCell(const std::string& cell, float& restricted, float& warning) {
  const auto parts = Split(cell, '|');
  return parts.size() == 2 && ReadNumber(parts[0], restricted) && ReadNumber(parts[1], warning);
}

HSystem* System() { return HSystem::instance(); }

std::shared_ptr<ItemConfig> WeaponRow(std::int32_t gunid) {
  const auto weapons = ConfigManager::instance().configItem();
  return weapons ? weapons->GetConfigByID(gunid) : nullptr;
}

std::string TrialKindName(std::int32_t trialGun) {
  const auto row = WeaponRow(trialGun);
  // A gun without a weapon row, or of a type other than shotgun, counts as a rifle.
  return row && row->gunType == kGunTypeShotgun ? "Trial_Shotgun" : "Trial_Rifle";
}

bool IsChain(RegionMissionType type) {
  return type == RegionMissionType::Main || type == RegionMissionType::Special || type == RegionMissionType::Farm;
}

bool IsOnline(RegionMissionType type) { return type == RegionMissionType::WorldOps || type == RegionMissionType::PvP; }

// Runs when the pop-up queue reaches the gift, which may be well after the win, so the gun and its
// ownership are checked again.
void GiveFullUpgradeGift() {
  HSystem* sys = System();
  if (!sys) return;
  if (InfoGun* gun = sys->userData.GetInfoGunById(kFullUpgradeGiftGun); gun && sys->CheckHaveGun(kFullUpgradeGiftGun)) {
    // Pending part deliveries are cleared before the full upgrade, which covers them; one left
    // over would be for a gun that is already complete.
    if (auto* deliveries = sys->userData.upgradeDeliveryTime.find(kFullUpgradeGiftGun)) {
      deliveries->clear();
      sys->CallGunUpgradesArrived();
    }
    gun->FullUpgrade();
  }
  // The dialog reports its closing to the queue; without one there is nothing to wait for.
  if (FullyUpgradeGun* intro = FullyUpgradeGun::Intro()) {
    intro->Show();
  } else {
    hm::LogWarning("Region: no full-upgrade gift screen to show; the gun is upgraded all the same");
    if (PopupController* popups = PopupController::Instance()) popups->Pop();
  }
  // Saved last, so the upgrade and the cleared deliveries go into the same save.
  sys->SaveGameLocal(false);
}

}  // namespace

void Region::Init(std::int32_t regionid) {
  const auto table = ConfigManager::instance().configRegion();
  const auto row = table ? table->GetConfigById(regionid) : nullptr;
  if (!row) {
    hm::LogError("Region: no region row " + std::to_string(regionid) + "; the region stays as it was");
    return;
  }
  // Set before the status check, because GetRegionStatus() takes the region's id from this row.
  regionConfig_ = row;
  // A locked region keeps its row, so its name can be shown, but its chains are not loaded and
  // boundRegion_ is not set. While that is 0, storeData() adds no entry to the profile.
  if (GetRegionStatus() == RegionStatus::Lock) return;
  const auto missions = ConfigManager::instance().configRegionMission();
  const auto chain = [&](RegionMissionType type) {
    // Without a mission table the chains are empty and the region is bound all the same.
    return missions ? missions->GetConfigByRegion(regionid, static_cast<std::int32_t>(type))
                    : std::vector<std::shared_ptr<RegionMissionConfig>>{};
  };
  listMainMission = chain(RegionMissionType::Main);
  listSpecialMission = chain(RegionMissionType::Special);
  listFarmMission = chain(RegionMissionType::Farm);
  boundRegion_ = regionid;
}

// An id of 0 stands for a region whose row has not been set.
std::int32_t Region::RegionId() const { return regionConfig_ ? regionConfig_->Id : 0; }

std::string Region::GetRegionName() const { return regionConfig_ ? regionConfig_->RegionName : std::string(); }

std::int32_t Region::GetLoopFarmMission() const {
  const std::int32_t size = static_cast<std::int32_t>(listFarmMission.size());
  const std::int32_t loop = regionConfig_ ? regionConfig_->LoopFarmMission : 1;
  // The result stays between 1 and the length of the chain: a configured 12 with 8 farm missions
  // gives 8, and an empty chain gives 1.
  return std::clamp(loop, 1, std::max(1, size));
}

RegionStatus Region::GetRegionStatus() const {
  const std::int32_t id = RegionId();
  // Regions open in the order of their ids: with region 3 active, 1 and 2 are Done and 4 is Lock.
  if (id < manager_.curActiveRegion) return RegionStatus::Done;
  return id == manager_.curActiveRegion ? RegionStatus::Active : RegionStatus::Lock;
}

// Relies on ids running from 1 up to the count, so the last region has no next one.
bool Region::CanNextRegion() const { return RegionId() < manager_.RegionCount(); }

const std::vector<std::shared_ptr<RegionMissionConfig>>& Region::List(RegionMissionType type) const {
  switch (type) {
    case RegionMissionType::Special: return listSpecialMission;
    case RegionMissionType::Farm: return listFarmMission;
    // Types without a chain of their own land on the main list; Row() sorts them out before it
    // asks for a list.
    default: return listMainMission;
  }
}

RegionStoreData& Region::storeData() {
  HSystem* sys = System();
  // With no system object, or before a binding, reads and writes go to a record held by this
  // object and not to the profile.
  if (!sys || boundRegion_ == 0) return detached_;
  auto& entries = sys->userData.regionStoreDatas;
  const auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const RegionStoreData& r) { return r.region == boundRegion_; });
  if (it != entries.end()) return *it;
  // An open region always has its entry; a profile loaded without one gets it back here.
  entries.push_back(RegionStoreData(boundRegion_));
  // Use the reference at once and do not keep it: adding another region's entry may move the
  // container's elements.
  return entries.back();
}

std::int32_t Region::GetCurActiveMission(RegionMissionType type) {
  const RegionStoreData& store = storeData();
  const auto size = [&](RegionMissionType t) { return static_cast<std::int32_t>(List(t).size()); };
  switch (type) {
    // After the last win the counter stands one past the chain, so it is capped: counter 11 of 10
    // missions gives 10.
    case RegionMissionType::Special: return std::min(store.curspecialmission, size(type));
    case RegionMissionType::Farm: {
      // Up to the end of the chain the counter is the mission. Past it, a mission is drawn at
      // random from the loop's start onward, so two calls may give different ids and a caller that
      // needs one id has to hold on to it.
      if (store.curfarmmission <= size(type)) return store.curfarmmission;
      return hm::Random::Engine().Range(GetLoopFarmMission(), size(type) + 1);
    }
    case RegionMissionType::Trial: {
      HSystem* sys = System();
      // With no trial gun set there is no trial row, and the result is -1.
      if (!sys || sys->userData.MissionTrialId == 0) return GetCurDailyMissionId();
      const auto gun = WeaponRow(sys->userData.MissionTrialId);
      // The trial gun stays while its unlock level is above the active region, or when that level
      // is 1. With region 4 active, a gun of level 6 stays and one of level 3 is replaced, as is a
      // gun without a row.
      const bool keep = gun && (manager_.curActiveRegion < gun->levelUnlock || gun->levelUnlock == 1);
      if (!keep) {
        GunTrainManager trains(*sys);
        // So asking for the trial can set up a new one. A -1 means no gun can be offered, and the
        // present trial is left alone.
        if (const std::int32_t next = trains.GetTrialGunPosible(); next != -1) trains.CreateRegionDailyMission(next);
      }
      return GetCurDailyMissionId();
    }
    default: return std::min(store.curmainmisson, size(RegionMissionType::Main));
  }
}

std::int32_t Region::GetCurPassedMission(RegionMissionType type) const {
  // The cast is needed because the lookup may add a missing profile entry. The counters come back
  // uncapped, unlike in GetCurActiveMission, so a finished chain of 10 reads 11.
  const RegionStoreData& store = const_cast<Region*>(this)->storeData();
  switch (type) {
    case RegionMissionType::Main: return store.curmainmisson;
    case RegionMissionType::Special: return store.curspecialmission;
    case RegionMissionType::Farm: return store.curfarmmission;
    default: return 0;
  }
}

std::int32_t Region::GetMaxMission(RegionMissionType type) const {
  return static_cast<std::int32_t>(List(type).size());
}

bool Region::CanNextMission(std::int32_t id, RegionMissionType type) {
  // Farm and trial missions have no next one to go on to. Otherwise the id must be below the
  // current mission: with 7 current, 6 allows going on and 7 does not.
  if (type == RegionMissionType::Farm || type == RegionMissionType::Trial) return false;
  return id < GetCurActiveMission(type);
}

const RegionMissionConfig* Region::TrialRow(std::int32_t region) const {
  HSystem* sys = System();
  if (!sys || sys->userData.MissionTrialId == 0) return nullptr;
  const auto missions = ConfigManager::instance().configRegionMission();
  if (!missions) return nullptr;
  // The shared pointer ends with this statement, so the raw pointer is good only while the table
  // itself holds the row.
  return missions->GetConfigTrialMission(TrialKindName(sys->userData.MissionTrialId), region).get();
}

std::int32_t Region::GetCurDailyMissionId() const {
  const RegionMissionConfig* row = TrialRow(RegionId());
  return row ? row->Id : -1;
}

const RegionMissionConfig* Region::Row(std::int32_t id, RegionMissionType type) const {
  if (type == RegionMissionType::Trial) {
    const auto missions = ConfigManager::instance().configRegionMission();
    // The id passed in plays no part for a trial; the row of the present trial gun is used.
    const std::int32_t daily = GetCurDailyMissionId();
    return missions && daily != -1 ? missions->GetConfigById(daily).get() : nullptr;
  }
  // Without this line List() would hand the online types a main mission.
  if (IsOnline(type)) return nullptr;
  const auto& list = List(type);
  // Ids start at 1 and the list at 0, so 0 and ids past the end are turned away before the index
  // is formed.
  if (id < 1 || id > static_cast<std::int32_t>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(id - 1)].get();
}

std::int32_t Region::GetMissionEnergy(std::int32_t id, RegionMissionType type) const {
  // Online missions have no row, so their cost is fixed here.
  if (IsOnline(type)) return 1;
  const RegionMissionConfig* row = Row(id, type);
  // A missing row costs nothing, and a negative cost in the table counts as 0.
  return row ? std::max(0, row->Energy) : 0;
}

std::int32_t Region::GetBattleId(std::int32_t id, RegionMissionType type) const {
  if (IsOnline(type)) return 1;
  const RegionMissionConfig* row = Row(id, type);
  return row ? row->BattleId : 0;
}

std::string Region::GetCutSceneName(std::int32_t id, RegionMissionType type) const {
  // Trial and online missions give an empty name, even where a trial row exists.
  const RegionMissionConfig* row = IsChain(type) ? Row(id, type) : nullptr;
  return row ? row->cutSceneName : std::string();
}

std::int32_t Region::GetLightMap(std::int32_t id, RegionMissionType type) const {
  const RegionMissionConfig* row = IsChain(type) ? Row(id, type) : nullptr;
  return row ? row->lightMapId : 0;
}

std::string Region::GetMissionDes(std::int32_t id, RegionMissionType type) const {
  const RegionMissionConfig* row = Row(id, type);
  // Online missions go on without a row, and their battle is looked up under id 0.
  if (!row && !IsOnline(type)) return {};
  // A text id in the row wins. Otherwise the text comes from the challenge of the mission's
  // battle, and a gap on the way there gives an empty string.
  if (row && row->DesId != 0) return HUtil::GetString(row->DesId);
  ConfigManager& registry = ConfigManager::instance();
  const auto battles = registry.configBattleRegion(static_cast<std::int32_t>(type));
  const auto battle = battles ? battles->GetConfigByID(row ? row->BattleId : 0) : nullptr;
  const auto challenges = registry.configChallengeMission();
  const auto challenge = battle && challenges ? challenges->GetConfigByID(battle->ChallengeId) : nullptr;
  return challenge ? challenge->ToDesString() : std::string();
}

std::vector<EventReward> Region::GetRewards(std::int32_t id, RegionMissionType type) const {
  // A trial's rewards come from the player's active region, which may be another one than this
  // object's.
  const RegionMissionConfig* row =
      type == RegionMissionType::Trial ? TrialRow(manager_.curActiveRegion) : Row(id, type);
  std::vector<EventReward> out;
  if (!row) return out;
  // A cell such as "2:500|5:1" gives 500 of type 2 and 1 of type 5. A malformed piece costs only
  // itself, and a number of zero or less is dropped without a log line.
  for (std::string_view piece : Split(row->Reward, '|')) {
    if (piece.empty()) continue;
    const auto parts = Split(piece, ':');
    EventReward reward;
    if (parts.size() != 2 || !ReadNumber(parts[0], reward.type) || !ReadNumber(parts[1], reward.number)) {
      hm::LogError("Region: mission row " + std::to_string(row->Id) + " has a malformed reward '" +
                   std::string(piece) + "'; it is skipped");
      continue;
    }
    if (reward.number > 0) out.push_back(reward);
  }
  return out;
}

std::vector<BattleRequirement> Region::GetRequirement(std::int32_t id, RegionMissionType type,
                                                      std::int32_t gunid) const {
  std::vector<BattleRequirement> out;
  const RegionMissionConfig* row = Row(id, type);
  if (!row) return out;
  // The gun kinds come first in the result, then the stats in the order of the table below.
  if (!NoRequirement(row->GunRequired)) {
    for (const BattleRequirement& r : GetGunRequirement(row->GunRequired, gunid)) out.push_back(r);
  }
  const std::pair<const std::string*, Kind> cells[] = {
      {&row->DamageRequired, Kind::Pow_Damage},     {&row->ClipsizeRequired, Kind::Pow_Clipsize},
      {&row->FirerateRequired, Kind::Pow_Firerate}, {&row->AccuracyRequired, Kind::Pow_Accuracy},
      {&row->StabilityRequired, Kind::Pow_Stability}};
  for (const auto& [cell, kind] : cells) {
    if (NoRequirement(*cell)) continue;
    float restricted = 0, warning = 0;
    // Parsed here only so that a malformed cell can be logged with its row id;
    // GetGunPowRequirement reads the cell again for itself.
    if (!ReadPowCell(*cell, restricted, warning)) {
      hm::LogError("Region: mission row " + std::to_string(row->Id) + " has a malformed power cell '" + *cell +
                   "' (restricted|warning); it is skipped");
      continue;
    }
    out.push_back(GetGunPowRequirement(*cell, kind, gunid));
  }
  return out;
}

std::vector<BattleRequirement> Region::GetGunRequirement(const std::string& cell, std::int32_t gunid) {
  // Here -1 means the gun in the first equip slot. If that slot is empty the id stays -1, and a
  // gun without a row gets type 0, which fits neither kind.
  if (gunid == -1) {
    HSystem* sys = System();
    const std::int32_t* slot = sys ? sys->userData.equipedItems.find(DataPlayerDefault::Default_SlotEqui1) : nullptr;
    gunid = slot ? *slot : -1;
  }
  const auto gun = WeaponRow(gunid);
  const std::int32_t gunType = gun ? gun->gunType : 0;
  std::vector<BattleRequirement> out;
  for (std::string_view piece : Split(cell, '|')) {
    Kind kind = Kind::Gun_Riffle;
    bool fits = false;
    if (piece == "Rifle") {
      kind = Kind::Gun_Riffle;
      fits = gunType == kGunTypeRifle;
    } else if (piece == "Shotgun") {
      kind = Kind::Gun_ShotGun;
      fits = gunType == kGunTypeShotgun;
    } else {
      continue;
    }
    // One fitting kind is enough, so it replaces the failures gathered before it. "Rifle|Shotgun"
    // gives a shotgun a single Pass, and a gun of neither type two Retricted entries.
    if (fits) out.clear();
    out.emplace_back(kind, fits ? Status::Pass : Status::Retricted, 0.0f);
    if (fits) break;
  }
  return out;
}

namespace {

// `meets(t)`: the stat reaches threshold t in the stat's own direction.
template <class Meets>
BattleRequirementStatus Threshold(Meets meets, float warning, float restricted, float& value) {
  // A threshold of 0 is not set, and value returns the one that decided. With restricted 50 and
  // warning 80, a bigger-is-better stat of 85 passes with 80, 60 gives Warning with 50, and 40
  // gives Retricted with 50. If only one threshold is set, reaching it passes; missing it gives
  // Retricted for the restricted one and Warning for the warning one.
  if (warning != 0 && meets(warning)) {
    value = warning;
    return Status::Pass;
  }
  if (restricted != 0 && meets(restricted)) {
    value = restricted;
    return warning != 0 ? Status::Warning : Status::Pass;
  }
  value = restricted == 0 ? warning : restricted;
  return restricted == 0 ? Status::Warning : Status::Retricted;
}

}  // namespace

BattleRequirementStatus Region::GetStatusByBigValueBest(float stat, float warning, float restricted, float& value) {
  return Threshold([stat](float t) { return t <= stat; }, warning, restricted, value);
}

BattleRequirementStatus Region::GetStatusByLowValueBest(float stat, float warning, float restricted, float& value) {
  // Serves max_radius and fire_rate, where the smaller number is better: 0.15 meets a threshold of
  // 0.2 and 0.3 does not.
  return Threshold([stat](float t) { return stat <= t; }, warning, restricted, value);
}

BattleRequirement Region::GetGunPowRequirement(const std::string& cell, BattleRequirementType kind,
                                               std::int32_t gunid) {
  float restricted = 0, warning = 0;
  // GetRequirement drops malformed cells before this point; for a direct caller such a cell counts
  // as not met.
  if (!ReadPowCell(cell, restricted, warning)) return {kind, Status::Retricted, 0.0f};
  HSystem* sys = System();
  if (gunid == -1 && sys) {
    const std::int32_t* slot = sys->userData.equipedItems.find(DataPlayerDefault::Default_SlotEqui1);
    gunid = slot ? *slot : -1;
  }
  // An owned gun with no copy record has never been upgraded: its parts count at level 0, not at
  // the top levels that stand for a gun the player does not own.
  std::optional<std::vector<std::int32_t>> levels;
  if (sys && sys->CheckHaveGun(gunid)) {
    const InfoGun* copy = sys->userData.GetInfoGunById(gunid);
    levels = copy ? copy->part_levels() : std::vector<std::int32_t>(InfoGun::PART_COUNT, 0);
  }
  GunPowerCalculator calc(gunid, levels);
  calc.Calculate();
  float value = 0;
  switch (kind) {
    case Kind::Pow_Damage: {
      const Status s = GetStatusByBigValueBest(static_cast<float>(calc.damage), warning, restricted, value);
      return {kind, s, value};
    }
    case Kind::Pow_Clipsize: {
      const Status s = GetStatusByBigValueBest(static_cast<float>(calc.mag_size), warning, restricted, value);
      return {kind, s, value};
    }
    case Kind::Pow_Stability: {
      const Status s = GetStatusByBigValueBest(static_cast<float>(calc.stability), warning, restricted, value);
      return {kind, s, value};
    }
    case Kind::Pow_Accuracy: {
      const Status s = GetStatusByLowValueBest(calc.max_radius, warning, restricted, value);
      // The raw radius is compared with the raw thresholds, and only the threshold handed back is
      // converted. Converting earlier would mix two scales.
      return {kind, s, ControlWeaponStats::GetAccuracyValue(value)};
    }
    case Kind::Pow_Firerate: {
      const Status s = GetStatusByLowValueBest(calc.fire_rate, warning, restricted, value);
      // As with accuracy, the conversion comes after the comparison.
      return {kind, s, ControlWeaponStats::GetFirerateValue(value)};
    }
    default: return {kind, Status::Retricted, 0.0f};
  }
}

void Region::FinishMain() {
  RegionStoreData& store = storeData();
  if (curMissionId != store.curmainmisson) return;  // a replay changes nothing
  ++store.curmainmisson;
  HSystem* sys = System();
  // The gift is tied to the first win of mission 30 in region 1, as a replay has already returned.
  // The special counter may be 5 at most, so 6 misses it, and gun 1 must be owned.
  if (!sys || curMissionId != kFullUpgradeGiftMission || RegionId() != 1 ||
      store.curspecialmission > kFullUpgradeGiftLastSpecial || !sys->CheckHaveGun(kFullUpgradeGiftGun)) {
    return;
  }
  const InfoGun* gun = sys->userData.GetInfoGunById(kFullUpgradeGiftGun);
  // Without a copy record there is no object to upgrade, so nothing is queued.
  if (!gun || gun->IsFullUpgrade()) return;
  if (PopupController* popups = PopupController::Instance()) {
    // Queued for the region map and not run here. The lambda captures nothing, so it does not
    // depend on this Region still existing.
    popups->Push([](const PopupController::Params&) { GiveFullUpgradeGift(); },
                 PopupController::POPUP_NAME::FULLUPGRADEGUN, PopupController::POPUP_TYPE::CONTROLLER,
                 PopupController::DISPLAY_TYPE::REGIONMAP);
  } else {
    hm::LogWarning("Region: no pop-up queue; the full-upgrade gift is not queued");
  }
}

void Region::FinishSpecial() {
  RegionStoreData& store = storeData();
  // Only the first win of the current special mission counts; a replay leaves the counter, the
  // achievement and the intro flag alone.
  if (curMissionId != store.curspecialmission) return;
  ++store.curspecialmission;
  // With 10 special missions this holds once the counter reaches 11. The done flag is stored with
  // the progress, so the region's achievement is not reported a second time.
  if (store.curspecialmission > static_cast<std::int32_t>(listSpecialMission.size()) && !store.done) {
    store.done = true;
    if (HSystem* sys = System()) sys->achievementManager().ReportAchievementCompleteRegion(RegionId());
  }
  if (SpecOpsIntro::hasIntroSpecOps) SpecOpsIntro::willShowSpecOpsFinish = true;
}

void Region::FinishCurMission() {
  switch (curMissionType) {
    case RegionMissionType::Main: FinishMain(); break;
    case RegionMissionType::Special: FinishSpecial(); break;
    // Farm wins count without a check of the id, so the counter runs past the chain, which is what
    // starts the random draw in GetCurActiveMission.
    case RegionMissionType::Farm: ++storeData().curfarmmission; break;
    case RegionMissionType::Trial:
      // The won trial's gun goes on sale; the day's trial is used up.
      if (HSystem* sys = System()) {
        // Copied first, because the next line clears the id.
        sys->SaleOffTrialGunId = sys->userData.MissionTrialId;
        sys->userData.MissionTrialId = 0;
      }
      break;
    default: break;
  }
  // The type falls back to Main after each finish, so it has to be set again before the next
  // special, farm or trial mission is reported.
  curMissionType = RegionMissionType::Main;
}

}  // namespace VIrizuzu
