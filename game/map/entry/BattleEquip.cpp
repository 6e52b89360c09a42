/*
 * Holds the state of the pre-battle screen: the equipped boosts, the texts to show and the checks
 * before a mission starts. ShowMe opens it and equips the lasting boosts. A picked boost goes
 * through UpdateBoostInventory, which equips it or opens the bank and tries again after a
 * purchase. An equipped boost is kept twice, as a cell in arrEBoostCtrl and as a flag in HSystem's
 * curBoostItemUsed, and the two have to be kept in step. Closing hands the boosts back, while
 * EnterBattle keeps them.
 */
#include "game/map/entry/BattleEquip.h"

#include <algorithm>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/battle/result/ControlResult.h"
#include "game/config/ConfigArmor.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigPacks.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

std::int32_t Key(BoostItems b) { return static_cast<std::int32_t>(b); }
BoostItems BoostAt(std::size_t i) { return static_cast<BoostItems>(i); }

// A missing record counts as power 0, so callers can compare without a null check.
float PowerOf(const std::shared_ptr<UpgradeWeaponRecord>& record) {
  return record ? ConfigUpgradeWeapon::GetWeaponPower(*record) : 0.0f;
}

}  // namespace

BattleEquip::BattleEquip(HSystem& system) : startBattleNotification(system), system_(system) {
  arrEBoostCtrl.fill(BoostItems::None);
  // This callback captures the object's address, so the screen must stay where it is for as long
  // as battleWarning can call it. The -1 tested below is what HaveEnoughPowerForBattle leaves when
  // no gun is equipped.
  battleWarning.enterBattle = [this] { EnterBattle(); };
  battleWarning.openShop = [](std::int32_t gun) {
    // No gun equipped: the shop as from the map.
    if (gun == -1) EntryRegionServices::Current().OpenShopFromMap();
    else EntryRegionServices::Current().OpenShop(gun, false, false);
  };
}

void BattleEquip::Init() {
  active = false;
  ClearBoosts();
}

void BattleEquip::ShowMe() {
  system_.boostUsedInBattle.clear();
  active = true;
  battleWarning.Hide();
  lbNameBoost = "Choose your boost(s)";
  lbDetailBoost.clear();
  // Each opening activates the inventory cells, which equip the lasting boosts the player holds.
  for (std::size_t i = 0; i < kCells; ++i) {
    const BoostItems boost = BoostAt(i);
    if (!HSystem::IsPermanentBoost(boost) || !system_.userData.inventoryBoostItem.contains(Key(boost))) continue;
    const std::int32_t owned = system_.GetRemainBoostItemValue(boost);
    system_.GetValueBoostItemToTracker(boost, "A2", owned);
    if (owned >= 1 || system_.GetTimeOfTrialBoost(boost) >= 1) {
      // UpdateBoostInventory tests the same count and trial, so it equips here rather than opening
      // the bank. It also replaces the prompt above with the boost's name and hint.
      system_.curBoostItemUsed[i] = true;
      UpdateBoostInventory(boost);
    }
  }
}

void BattleEquip::ClearBoosts() {
  // Copied before the flags are wiped, or it would be false each time.
  system_.useNeverRepair = system_.curBoostItemUsed[static_cast<std::size_t>(BoostItems::NeverRepair)];
  system_.curBoostItemUsed.fill(false);
  arrEBoostCtrl.fill(BoostItems::None);
}

void BattleEquip::LoadingSceneStart() {
  if (system_.curSceneID == SceneID::Map) ClearBoosts();
  else active = false;
}

void BattleEquip::UpdateBoostInventory(BoostItems boost) {
  if (Key(boost) < 0 || Key(boost) >= Key(BoostItems::Count)) return;
  // Remembered before either branch: BoostEquip reads it, and so does AutoUseBoost when the bank
  // reports a purchase.
  curInvtBoostControl = boost;
  if (system_.GetRemainBoostItemValue(boost) > 0 || system_.GetTimeOfTrialBoost(boost) > 0) {
    BoostEquip();
  } else {
    EntryRegionServices::Current().OpenBank(EntryRegionServices::BankTab::Extra, GetIdItemByBoostID(Key(boost)),
                                            [this](std::int32_t idItem) { AutoUseBoost(idItem); });
  }
  lbNameBoost = GetNameByBoostID(Key(boost));
  const std::string hint = BoostHint(boost);
  lbDetailBoost = hint.empty() ? std::string{} : HUtil::GetString(hint, false);
}

// Takes a boost out of its cell and undoes its cost. A boost that is not permanent gets its one
// unit back. A permanent one is given back only when none is owned, as a trial of 1, and its entry
// in boostUsedInBattle goes with it.
void BattleEquip::UpdateBoostEquipped(std::size_t cell) {
  if (cell >= kCells || arrEBoostCtrl[cell] == BoostItems::None) return;
  const BoostItems boost = arrEBoostCtrl[cell];
  system_.curBoostItemUsed[static_cast<std::size_t>(boost)] = false;
  if (HSystem::IsPermanentBoost(boost)) {
    if (system_.GetRemainBoostItemValue(boost) < 1) {
      auto& used = system_.boostUsedInBattle;
      if (const auto it = std::find(used.begin(), used.end(), boost); it != used.end()) used.erase(it);
      system_.AddBoostItemTrial(boost, 1);
    }
  } else {
    system_.AddBoostItems(boost, 1, true);
  }
  lbNameBoost.clear();
  lbDetailBoost.clear();
  arrEBoostCtrl[cell] = BoostItems::None;
}

void BattleEquip::BoostEquip() {
  if (!curInvtBoostControl) return;
  const BoostItems boost = *curInvtBoostControl;
  const std::optional<std::size_t> cell = GetCellCanEquipBoost(boost);
  if (!cell) return;
  // The cell is found first, so a boost that cannot be placed costs nothing. If the subtraction
  // fails, neither flag nor cell changes.
  if (!system_.SubBoostItems(boost, 1)) return;
  system_.curBoostItemUsed[static_cast<std::size_t>(boost)] = true;
  arrEBoostCtrl[*cell] = boost;
}

std::optional<std::size_t> BattleEquip::GetCellCanEquipBoost(BoostItems boost) const {
  if (!system_.CheckHaveBoostItems(boost)) return std::nullopt;
  std::optional<std::size_t> candidate;
  // A boost fits only the cell whose index equals its value, so value 2 goes in cell 2. The walk
  // still covers the other cells, so a boost already equipped in one of them gives none and is not
  // paid for twice.
  for (std::size_t i = kCells; i-- > 0;) {
    if (arrEBoostCtrl[i] == boost) return std::nullopt;
    if (arrEBoostCtrl[i] == BoostItems::None && BoostAt(i) == boost) candidate = i;
  }
  return candidate;
}

// Empties the cell and gives nothing back, unlike UpdateBoostEquipped, because the trial it is
// called for has run out.
void BattleEquip::UnHighlightBoost(BoostItems boost) {
  for (BoostItems& cell : arrEBoostCtrl) {
    if (cell == boost) cell = BoostItems::None;
  }
}

void BattleEquip::AutoUseBoost(std::int32_t idItem) {
  // Only the item of the boost last picked counts: for boost 2 that is item 12. The count check
  // below matters because UpdateBoostInventory would open the bank again for a boost with nothing
  // left.
  if (!curInvtBoostControl || GetIdItemByBoostID(Key(*curInvtBoostControl)) != idItem) return;
  if (system_.GetRemainBoostItemValue(*curInvtBoostControl) > 0) UpdateBoostInventory(*curInvtBoostControl);
}

void BattleEquip::UpdateTrial(BoostItems boost, std::int64_t nowTicks) {
  const std::int64_t* end = system_.userData.inventoryBoostItemTrialTime.find(Key(boost));
  if (!end) return;
  const std::size_t index = static_cast<std::size_t>(boost);
  lbTimeTrial[index] = TrialCountdownText(*end - nowTicks);
  // At exactly the end time the trial still runs and reads 0:0:0; one tick later it ends.
  if (nowTicks <= *end) return;
  const std::int32_t* reason = system_.userData.inventoryBoostItemTrialReason.find(Key(boost));
  if (boost == BoostItems::NeverReload && reason && *reason == 2 && removeNoReloadTrialIcon) removeNoReloadTrialIcon();
  system_.EndBoostItemTrial(boost, "");
  system_.curBoostItemUsed[index] = false;
  UnHighlightBoost(boost);
  lbTimeTrial[index].clear();
}

void BattleEquip::OnPlayClick() {
  // Only normal missions started by hand are checked. After a failed check the battle can still
  // start through the warning's enterBattle callback.
  if (system_.missiontype == MissionType::Normal && !isAutoProcessMission) {
    std::int32_t bestgunid = -1;
    if (!HaveEnoughPowerForBattle(bestgunid)) {
      battleWarning.Show(bestgunid);
      return;
    }
  }
  EnterBattle();
}

void BattleEquip::OnCloseClick() {
  // With the glove panel up, the first close hides just that panel; the next one closes the
  // screen.
  if (gloveSkinShown) {
    gloveSkinShown = false;
    EntryRegionServices::Current().HideGloveSkins();
    return;
  }
  // Flag i and cell i speak of the same boost, since a cell takes only the boost of its own index.
  // The change event waits until all are handed back, so listeners see the final counts.
  for (std::size_t i = 0; i < kCells; ++i) {
    if (system_.curBoostItemUsed[i] && arrEBoostCtrl[i] != BoostItems::None) UpdateBoostEquipped(i);
  }
  system_.InventoryBoostItemChange.Invoke();
  active = false;
}

bool BattleEquip::HaveEnoughPowerForBattle(std::int32_t& bestgunid) {
  bestgunid = -1;
  const std::int32_t battleId = system_.GetCurMissionSelect().battleInfoID;
  const std::shared_ptr<BattleConfig> row = system_.GetMainMissionBattleConfigById(battleId);
  if (!row) {
    hm::LogWarning("No main battle " + std::to_string(battleId) + " for the power check; it passes");
    return true;
  }
  const auto upgrades = ConfigManager::instance().configUpgradeItem();
  // A missing table or record makes the need 0, which passes even with no gun equipped.
  const float needed = upgrades ? PowerOf(upgrades->GetConfigByIdLevel(row->suggestGun, row->suggestGunLevel)) : 0.0f;
  float power1 = 0.0f;
  float power2 = 0.0f;
  if (const auto gun = system_.GetCurEquipedGun(0)) {
    bestgunid = gun->idItem;
    power1 = PowerOf(gun);
  }
  if (const auto gun = system_.GetCurEquipedGun(1)) {
    power2 = PowerOf(gun);
    // Strictly stronger, so on a tie the gun in slot 0 stays the best. Against a need of 100,
    // powers 80 and 120 pass on the second gun alone, while 60 and 60 fail because they are not
    // added up.
    if (power2 > power1) bestgunid = gun->idItem;
  }
  return power1 >= needed || power2 >= needed;
}

void BattleEquip::EnterBattle() {
  // The briefing's Play is the mission start until the map's own starts exist.
  ControlResult::ResetScore();
  startBattleNotification.ShowMe();
  if (system_.missiontype == MissionType::Endless) {
    const std::int64_t now = hm::Clock::LocalTicks();
    // Needs the time of the previous play, so it must come before battleEndlessLasttime is
    // overwritten.
    system_.battleEndlessPlayedPerDay =
        NextEndlessPerDayCount(system_.battleEndlessPlayedPerDay, system_.battleEndlessLasttime, now);
    system_.battleEndlessLasttime = now;
    hm::PrefsStore& prefs = hm::Prefs::Current();
    prefs.SetInt("PlayEndlessPerDayCounter", system_.battleEndlessPlayedPerDay);
    prefs.SetString("LasttimePlayEndless", std::to_string(now));
    for (const BoostItems boost : {BoostItems::NeverReload, BoostItems::NeverRepair, BoostItems::NoLimitBullet,
                                   BoostItems::DoubleGold}) {
      system_.GetValueBoostItemToTracker(boost, "A0", system_.GetRemainBoostItemValue(boost));
    }
    system_.endlessRebornPerMatchCounter = 1;
    system_.IncreaseTrackingTotalEndlessPlayedCounter(1);
  } else if (system_.missiontype == MissionType::Normal) {
    system_.IncreaseTrackingTotalMainMissionPlayedCounter(1);
  }
  StartBattleNotification::CountStartQuests(system_);
  system_.isHoldPauseButton = false;
  // Closes without handing the boosts back, so their flags stay set, unlike in OnCloseClick.
  active = false;
}

// Up to 3 the level is the star count, and anything below 0 counts as 0. Above that it is one star
// with a number, so 5 gives 1, "5" and "X".
BattleEquip::GunStars BattleEquip::StarsFor(std::int32_t level) {
  if (level > 3) return {1, std::to_string(level), "X", false};
  return {level < 0 ? 0 : level, {}, {}, true};
}

BattleEquip::ArmorLines BattleEquip::ArmorItemChange() const {
  ArmorLines out;
  const auto& user = system_.userData;
  const InfoArmor* worn = user.armor.find(user.curArmor);
  if (!worn) return out;
  out.owned = true;
  out.level = "LV." + std::to_string(worn->level);
  std::int32_t priceType = 0;
  // The price call fills in priceType, so the icon has to be picked after it.
  out.upgradePrice = std::to_string(system_.GetCurArmorPriceUpgrade(priceType));
  out.moneyIcon = priceType == static_cast<std::int32_t>(PriceType::PriceTypeGame) ? "Icon_Money0" : "Icon_Gold0";
  out.repairPrice = std::to_string(system_.GetCurArmorPriceRepair());
  out.colour = static_cast<std::uint32_t>(system_.GetColorArmor(out.hp));
  const auto armours = ConfigManager::instance().configPlayerArmor();
  const auto row = armours ? armours->GetConfigPlayerRecordByID(user.curArmor) : nullptr;
  // Repair is offered only below the full durability for the armour's level. Without a config row
  // that full value is unknown and repair stays off.
  out.repairEnabled = row && worn->durability < row->GetTotalArmor(worn->level);
  out.promo = worn->level == 10;
  return out;
}

std::string BattleEquip::UnlockArmorText() const {
  return HUtil::FormatComposite(HUtil::GetString("Unlock at Rank {0}", false), {std::int64_t{DataPlayerDefault::Default_LevelGetArmor}});
}

std::string BattleEquip::HandPicture() const {
  const auto gloves = ConfigManager::instance().configHandSkin();
  const auto row = gloves ? gloves->GetIDSkinRecords(system_.userData.curHandSkin) : nullptr;
  return row ? row->picName : std::string{};
}

bool BattleEquip::IsHandSkin() const { return !system_.userData.listHandSkin.empty(); }

void BattleEquip::OnUpgradeClick() { system_.UpgradeCurrentArmor(); }
void BattleEquip::OnRepairClick() { system_.RepairCurrentArmor(); }
void BattleEquip::OnChangeGunClick() { EntryRegionServices::Current().OpenShopFromMap(); }

void BattleEquip::OnChangeGunSlotClick(std::int32_t slot) {
  const std::int32_t* gun = system_.userData.equipedItems.find(slot);
  if (gun) EntryRegionServices::Current().OpenShop(*gun, false, false);
  else EntryRegionServices::Current().OpenShopFromMap();
}

void BattleEquip::OnSwitchGunClick() { system_.SwitchItemsEquiped(); }

void BattleEquip::OnBuyItemClick() {
  EntryRegionServices::Current().OpenBank(EntryRegionServices::BankTab::Item, 0, nullptr);
}

void BattleEquip::OnHandClick() {
  // Set only when the panel really shows, or OnCloseClick would spend a close on hiding nothing.
  if (EntryRegionServices::Current().ShowGloveSkins()) gloveSkinShown = true;
  else hm::LogWarning("No glove-skin panel to show");
}

std::int32_t BattleEquip::GetIdItemByBoostID(std::int32_t boostID) {
  // Item ids are boost values shifted by 10, so boost 3 is item 13. A value out of range gives 0.
  return boostID >= 0 && boostID < Key(BoostItems::Count) ? boostID + 10 : 0;
}

std::string BattleEquip::GetNameByBoostID(std::int32_t boostID) const {
  const auto packs = ConfigManager::instance().configBasicGamePack();
  const auto row = packs ? packs->GetConfigByTypeA(GetIdItemByBoostID(boostID)) : nullptr;
  return row ? HUtil::GetString(row->idText) : std::string{};
}

std::string BattleEquip::BoostHint(BoostItems boost) {
  // The hints are keys for HUtil::GetString; an empty one makes UpdateBoostInventory skip the
  // lookup.
  switch (boost) {
    case BoostItems::NoLimitBullet: return "NO NEED TO BUY BULLET, FOREVER!";
    case BoostItems::NeverReload: return "NO NEED TO RELOAD IN BATTLE";
    case BoostItems::IncreaseDamage50: return "ADD MORE DAMAGE IN 1 BATTLE";
    case BoostItems::IncreaseFireSpeed30: return "SHOOT FASTER IN 1 BATTLE";
    case BoostItems::DoubleGold: return "DOUBLE ALL YOUR CASH EARN";
    case BoostItems::DoubleFatalRate: return "X2 CRITICAL RATE IN 1 BATTLE";
    case BoostItems::NeverRepair: return "NO NEED TO REPAIR GUN ANYMORE";
    default: return {};
  }
}

std::string BattleEquip::TrialCountdownText(std::int64_t remainingTicks) {
  const std::int64_t r = remainingTicks < 0 ? 0 : remainingTicks;
  // Each smaller unit is taken from the remainder of the larger one and is not padded: 1 day, 2
  // hours, 5 minutes and 9 seconds read 1d:2:5:9. Under a full day the day part is left out.
  const std::int64_t days = r / hm::kTicksPerDay;
  const std::int64_t hours = r % hm::kTicksPerDay / hm::kTicksPerHour;
  const std::int64_t minutes = r % hm::kTicksPerHour / hm::kTicksPerMinute;
  const std::int64_t seconds = r % hm::kTicksPerMinute / hm::kTicksPerSecond;
  std::string text = days >= 1 ? std::to_string(days) + "d:" : std::string{};
  return text + std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(seconds);
}

std::string BattleEquip::MagazineLabel(std::int32_t bullets, std::int32_t clip) {
  // With a clip of 30, 50 bullets read 30/20 and 20 bullets read 20/0. The subtraction is done in
  // 64 bits so that extreme values cannot overflow.
  if (std::int64_t{bullets} - clip < 0) return std::to_string(bullets) + "/0";
  return std::to_string(clip) + "/" + std::to_string(std::int64_t{bullets} - clip);
}

std::int32_t BattleEquip::NextEndlessPerDayCount(std::int32_t count, std::int64_t lastTicks, std::int64_t nowTicks) {
  // Goes by the gap since the last play, not by the calendar day: a count of 3 becomes 4 after 23
  // hours and 1 after 25. A gap of exactly one day still counts on.
  const double days = static_cast<double>(nowTicks - lastTicks) / static_cast<double>(hm::kTicksPerDay);
  if (count < 1 || days > 1.0) return 1;
  return count + 1;
}

}  // namespace VIrizuzu
