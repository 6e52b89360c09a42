// Boosts held, bought, tried and spent. Four of them (NoLimitBullet, NeverReload, DoubleGold,
// NeverRepair) stay once bought and can be tried first, for a number of battles or, in older
// profiles, until a time; the other four are spent one per battle.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/profile/SaturatedAdd.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

constexpr std::int32_t kFirstBoostItemId = 10;  // shop ids 10..17 are the boost kinds 0..7
constexpr std::int32_t kGrenadeItemId = 20;
constexpr std::int32_t kAidKitItemId = 21;
constexpr std::int32_t kBoostEffectBase = 1000;
// Battles a timed trial of an older profile turns into.
constexpr std::int32_t kConvertedTrialBattles = 3;

std::int32_t Key(BoostItems boost) { return static_cast<std::int32_t>(boost); }

// Reads through find, so that asking about a boost never adds an entry to the profile. A missing
// entry counts as 0.
std::int32_t ValueOr0(const OrderedMap<std::int32_t, std::int32_t>& map, BoostItems boost) {
  const std::int32_t* value = map.find(Key(boost));
  return value ? *value : 0;
}

}  // namespace

// Falls back to one shared default object while no services are installed, so callers can use the
// result without a null test.
BoostServices& HSystem::BoostHooks() const {
  static BoostServices none;
  return boostServices ? *boostServices : none;
}

// Listeners are told on each call, even if the value is the same as before. The purchase code
// passes -1 to take the offer down.
void HSystem::idBoostSale(std::int32_t value) {
  userData.idBoostSale = value;
  idBoostSaleChange.Invoke();
}

bool HSystem::IsPermanentBoost(BoostItems boost) {
  return boost == BoostItems::NoLimitBullet || boost == BoostItems::NeverReload || boost == BoostItems::DoubleGold ||
         boost == BoostItems::NeverRepair;
}

// For a permanent boost this is closer to an owned flag than a stock, and it also reads 1 during a
// timed trial. Trials counted in battles don't show here; GetTimeOfTrialBoost() holds those.
std::int32_t HSystem::GetRemainBoostItemValue(BoostItems boost) const {
  return ValueOr0(userData.inventoryBoostItem, boost);
}

std::int32_t HSystem::GetTimeOfTrialBoost(BoostItems boost) const {
  return ValueOr0(userData.inventoryBoostItemTimeOfPlay, boost);
}

// A held count is enough for any boost. Remaining trial battles count only for the permanent ones,
// matching SubBoostItems(), which falls back to them only there.
bool HSystem::CheckHaveBoostItems(BoostItems boostItems) const {
  const std::int32_t count = GetRemainBoostItemValue(boostItems);
  if (count > 0) return true;
  return IsPermanentBoost(boostItems) && GetTimeOfTrialBoost(boostItems) > 0;
}

// Drops both forms of trial, the timed one with its reason and the one counted in battles. The
// held count is left alone, which lets a purchase turn a trial into ownership.
void HSystem::ClearBoostTrials(BoostItems boost) {
  userData.inventoryBoostItemTrialTime.erase(Key(boost));
  userData.inventoryBoostItemTrialReason.erase(Key(boost));
  userData.inventoryBoostItemTimeOfPlay.erase(Key(boost));
}

// ---- giving ----

void HSystem::AddBoostItems(BoostItems boostItems, std::int32_t amount, bool invi) {
  // Read before anything changes: it decides the branch, and the log records it as the value
  // found.
  const std::int32_t held = GetRemainBoostItemValue(boostItems);
  if (IsPermanentBoost(boostItems) && held > 0) {
    // Bought while owned or on a timed trial: the purchase ends the trial, the count stays.
    if (boostItems == BoostItems::NeverReload) BoostHooks().RemoveNoReloadTrialIcon();
    ClearBoostTrials(boostItems);
    idBoostSale(-1);
    isGameResourceChanged = true;
    GetValueBoostItemToTracker(boostItems, "A3", held);
    BoostMonitor_Receive(boostItems, "BuyWhenTrial");
    // This branch saves at once, while the other only marks the profile as changed.
    SaveGame();
  } else {
    if (boostItems == BoostItems::NeverReload) idBoostSale(-1);
    // A first purchase replaces trial battles instead of adding to them: with 2 battles left and
    // one boost bought, the count becomes 1 and the 2 battles are gone.
    ClearBoostTrials(boostItems);
    const std::int32_t count = SaturatedAdd(held, amount);
    userData.inventoryBoostItem[Key(boostItems)] = count;
    SetValueBoostItemToTracker(boostItems, "D3", count);
    BoostMonitor_Receive(boostItems, "BuyBoost");
    isGameResourceChanged = true;
  }
  InventoryBoostItemChange.Invoke();
  // invi silences only this gain announcement; InventoryBoostItemChange has already fired. The
  // event carries no arguments, so textChangeItems must be filled before Invoke.
  if (!invi && BoostItemChange.Count() > 0) {
    // The offset puts boosts in a number range of their own: kind 1 is announced as 1001, apart
    // from the 2000 and 2001 used for aid kits and grenades.
    textChangeItems.boostId = Key(boostItems) + kBoostEffectBase;
    textChangeItems.boostAmount = amount;
    BoostItemChange.Invoke();
  }
}

// Turns a shop id into a boost kind or a consumable. Id 14 becomes kind 4, 20 adds grenades and 21
// adds aid kits; other ids do nothing.
void HSystem::AddBoostItems(std::int32_t itemID, std::int32_t amount, bool invi) {
  if (itemID >= kFirstBoostItemId && itemID < kFirstBoostItemId + Key(BoostItems::Count)) {
    AddBoostItems(static_cast<BoostItems>(itemID - kFirstBoostItemId), amount, invi);
  } else if (itemID == kGrenadeItemId) {
    UpdateGrenades(amount, false);
  } else if (itemID == kAidKitItemId) {
    UpdateAidKit(amount, false);
  }
}

// Grants trial battles, which stack: 3 left plus 2 given makes 5. The held count stays as it is,
// so the boost works as a trial and not as owned.
void HSystem::AddBoostItemTrial(BoostItems boostItems, std::int32_t amount) {
  if (!IsPermanentBoost(boostItems)) return;
  std::int32_t& battles = userData.inventoryBoostItemTimeOfPlay[Key(boostItems)];
  battles = SaturatedAdd(battles, amount);
  InventoryBoostItemChange.Invoke();
  isGameResourceChanged = true;
}

// Starts a timed trial by setting the held count to 1, so the boost passes for owned until
// EndBoostItemTrial() clears it. It is refused when the count is already positive, which keeps a
// trial end from being put on a bought boost.
void HSystem::AddBoostItemTrial(BoostItems boostItems, std::int32_t day, std::int32_t hour, std::int32_t minute,
                                std::int32_t reason) {
  if (GetRemainBoostItemValue(boostItems) > 0 || !IsPermanentBoost(boostItems)) return;
  userData.inventoryBoostItem[Key(boostItems)] = 1;
  SetValueBoostItemToTracker(boostItems, "D1", 1);
  // The end is a moment in local time: now plus the days, hours and minutes, all in ticks.
  std::int64_t end = hm::Clock::LocalTicks();
  end = hm::AddTicks(end, hm::MulTicks(day, hm::kTicksPerDay));
  end = hm::AddTicks(end, hm::MulTicks(hour, hm::kTicksPerHour));
  end = hm::AddTicks(end, hm::MulTicks(minute, hm::kTicksPerMinute));
  userData.inventoryBoostItemTrialTime[Key(boostItems)] = end;
  userData.inventoryBoostItemTrialReason[Key(boostItems)] = reason;
  BoostMonitor_Receive(boostItems, "AddTrial");
  isGameResourceChanged = true;
}

// Undoes a timed trial: end time and reason go, and the count falls back to 0. Battles of a
// play-count trial are kept. The desc text only lengthens the labels of the two diagnostic
// records.
void HSystem::EndBoostItemTrial(BoostItems boostItems, std::string_view desc) {
  userData.inventoryBoostItemTrialTime.erase(Key(boostItems));
  userData.inventoryBoostItemTrialReason.erase(Key(boostItems));
  userData.inventoryBoostItem[Key(boostItems)] = 0;
  isGameResourceChanged = true;
  SetValueBoostItemToTracker(boostItems, "D2" + std::string(desc), 0);
  BoostMonitor_Remove(boostItems, "EndTrial_" + std::string(desc));
  SaveGame();
}

// ---- spending ----

bool HSystem::SubBoostItems(BoostItems boostItems, std::int32_t amount) {
  const std::int32_t held = GetRemainBoostItemValue(boostItems);
  // An owned permanent boost is never used up: the call succeeds, logs the count and changes
  // nothing. Only when none is held does the cost fall on the trial battles.
  if (IsPermanentBoost(boostItems)) {
    if (held < 1) return SubBoostTrial(boostItems, amount);
    GetValueBoostItemToTracker(boostItems, "A4", held);
    return true;
  }
  // A negative amount would raise the stock through the subtraction below, so it is refused.
  // Asking for 2 with 1 held also fails and takes nothing.
  if (amount < 0 || held < amount) return false;
  userData.inventoryBoostItem[Key(boostItems)] = held - amount;
  InventoryBoostItemChange.Invoke();
  return true;
}

// The difference is taken in 64 bits because it is computed before the amount is checked, and a
// negative amount could overflow 32 bits. On success the boost is also noted in boostUsedInBattle;
// a refused call leaves both untouched.
bool HSystem::SubBoostTrial(BoostItems boostItems, std::int32_t amount) {
  const std::int64_t left = std::int64_t{GetTimeOfTrialBoost(boostItems)} - amount;
  if (amount < 0 || left < 0) return false;
  userData.inventoryBoostItemTimeOfPlay[Key(boostItems)] = static_cast<std::int32_t>(left);
  boostUsedInBattle.push_back(boostItems);
  InventoryBoostItemChange.Invoke();
  return true;
}

// Moves timed trials to trials counted in battles, without looking at whether their time has run
// out. Stored battles of 1 become 3, while 5 stay 5. The count drops to 0 because the timed trial
// had set it to 1. The time map is emptied at the end, so a second call converts nothing.
void HSystem::CheckChangeToNewTrialRule() {
  auto& trialTimes = userData.inventoryBoostItemTrialTime;
  if (!trialTimes.empty()) {
    for (const auto& [kind, end] : trialTimes) {
      (void)end;
      std::int32_t& battles = userData.inventoryBoostItemTimeOfPlay[kind];
      battles = std::max(battles, kConvertedTrialBattles);  // a running play-count trial is never cut short
      userData.inventoryBoostItem[kind] = 0;
    }
    isGameResourceChanged = true;
  }
  // Cleared only after the loop, which walks this very map; inside it only the other maps are
  // written.
  trialTimes.clear();
  userData.inventoryBoostItemTrialReason.clear();
}

// ---- names ----

std::string HSystem::GetBoostName(BoostItems boostItem) {
  // Indexed by the boost's number, so the order must follow the BoostItems values. The names also
  // become part of preference keys and monitor records, so a changed name would no longer match
  // entries already stored.
  static constexpr std::string_view kNames[] = {"NoLimitBullet",    "NeverReload", "IncreaseDamage50",
                                                "IncreaseFireSpeed30", "DoubleGold",  "DoubleXP",
                                                "DoubleFatalRate",  "NeverRepair"};
  const std::int32_t i = Key(boostItem);
  if (i < 0 || i >= Key(BoostItems::Count)) return "BoostTypeUndefined";
  return std::string(kNames[i]);
}

// Maps ids 10 to 17 onto kinds 0 to 7, so id 11 gives "NeverReload". The range is checked before
// the subtraction, and other ids get a text of their own.
std::string HSystem::GetBoostNameById(std::int32_t itemID) {
  if (itemID < kFirstBoostItemId || itemID >= kFirstBoostItemId + Key(BoostItems::Count)) return "BoostIdUndefined";
  return GetBoostName(static_cast<BoostItems>(itemID - kFirstBoostItemId));
}

}  // namespace VIrizuzu
