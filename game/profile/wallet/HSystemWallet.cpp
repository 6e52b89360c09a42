// Cash, gold, PvP medals, event tokens, mini-event tickets and redeemed gift codes.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/profile/ProfileEventServices.h"
#include "game/profile/SaturatedAdd.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

// Changes the currencies of the profile by signed amounts: positive values are gains, negative
// ones spends. The visible methods go through the setters, which store the balance and raise the
// change event, and for cash, gold and medals a spend that cannot be paid may open the shortfall
// dialog. The silent methods write userData directly, raise their own events and only log a
// refused spend. Mini-event credits share one loop over events and profile entries. Screens and
// managers are reached through Services(), so the balances also work when no shell is attached.
constexpr std::int64_t kMaxBalance = std::numeric_limits<std::int32_t>::max();
// The only gun whose owners get the sync reminder after a large spend: the first shotgun.
constexpr std::int32_t kReminderGunId = 9;
constexpr std::int64_t kCashReminderSpend = 9000;
constexpr std::int64_t kGoldReminderSpend = 9;
constexpr float kSyncReminderDelay = 0.2f;
constexpr std::size_t kMaxGiftCodes = 100;
constexpr std::int32_t kTokenForm = 1;
constexpr std::int32_t kZombieKillForm = 3;

// The positive amount a spend asks for (a spend of -2147483648 asks for 2147483647).
std::int32_t Asked(std::int32_t value) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(-std::int64_t{value}, kMaxBalance));
}

// Spending the whole balance is allowed: 100 with -100 gives 0 and passes, -101 fails. The 64-bit
// sum keeps extreme values from wrapping.
bool CanPay(std::int32_t balance, std::int32_t value) { return std::int64_t{balance} + value >= 0; }

void LogRefusedSilentSpend(std::string_view currency, std::int32_t balance, std::int32_t value) {
  hm::LogWarning("Wallet: silent " + std::string(currency) + " spend of " + std::to_string(-std::int64_t{value}) +
                 " refused, the balance is " + std::to_string(balance));
}

}  // namespace

// Callers need no null check: without an installed object they get a shared one with the base
// behaviour, whose counting hooks still report to ProfileQuestReports.
WalletServices& HSystem::Services() const {
  static WalletServices none;
  return walletServices ? *walletServices : none;
}

// ---- balances ----

void HSystem::gameMoney(std::int32_t value) {
  // The balance is stored before the event so that listeners read the new value. The setter checks
  // no range; the Add methods do that.
  userData.gameMoney = value;
  GamemoneyChange.Invoke();
}

void HSystem::payMoney(std::int32_t value) {
  userData.payMoney = value;
  PaymoneyChange.Invoke();
}

void HSystem::pvpMedal(std::int32_t value) {
  userData.pvpMedal = value;
  PvPMedalChange.Invoke();
}

void HSystem::lazyEventTokens(std::int32_t value) {
  userData.lazyEventTokens = value;
  LazyEventTokensChange.Invoke();
}

bool HSystem::IsSyncReminderDue(std::int64_t spent, std::int64_t threshold) const {
  // The threshold itself counts, so a cash spend of exactly 9000 is due if the map is open and the
  // gun is owned.
  return spent >= threshold && curSceneID == SceneID::Map && userData.inventory.contains(kReminderGunId);
}

// ---- spend-or-ask ----

bool HSystem::AddGameMoney(std::int32_t value, std::int32_t openNotEnoughPopupFrom) {
  // Must be set before the balance setter runs, because the floating effect reads the amount while
  // handling the change event.
  textChangeAmounts.gamemoney = value;
  if (value == 0) return false;
  const std::int32_t balance = gameMoney();
  if (value > 0) {
    gameMoney(SaturatedAdd(balance, value));
    Services().CountQuestGameMoney(value);
    // The balance is read again so that the monitor gets the stored one, not the sum of the old
    // balance and the value.
    Services().MonitorMoney(gameMoney());
    isGameResourceChanged = true;
    return true;
  }
  if (!CanPay(balance, value)) {
    // A dialog that is already open is left alone; the spend is refused either way.
    if (!Services().IsShortfallDialogShowing()) {
      Services().ShowShortfallDialog(eTypeMoney::GameMoney, Asked(value), openNotEnoughPopupFrom);
    }
    return false;
  }
  // Plain addition cannot overflow here: value is negative and CanPay has shown that the result is
  // at least 0.
  gameMoney(balance + value);
  isGameResourceChanged = true;
  // Only a paid spend gets this far. The value is widened before its sign is turned, as
  // -2147483648 has no positive 32-bit counterpart.
  if (IsSyncReminderDue(-std::int64_t{value}, kCashReminderSpend)) Services().StartSyncReminder(kSyncReminderDelay);
  return true;
}

bool HSystem::AddPayMoney(std::int32_t value) {
  textChangeAmounts.paymoney = value;
  // isSpentGoldSuccess repeats the return value on every path, for code that looks at the result
  // later; a change of 0 counts as no success.
  if (value == 0) return isSpentGoldSuccess = false;
  const std::int32_t balance = payMoney();
  if (value > 0) {
    payMoney(SaturatedAdd(balance, value));
    Services().CountDailyMakeGold(value);
    isGameResourceChanged = true;
    return isSpentGoldSuccess = true;
  }
  if (!CanPay(balance, value)) {
    isSpentGoldSuccess = false;
    // The source is -1 because only cash passes on where the request came from.
    if (!Services().IsShortfallDialogShowing()) Services().ShowShortfallDialog(eTypeMoney::PayMoney, Asked(value), -1);
    return false;
  }
  payMoney(balance + value);
  isSpentGoldSuccess = true;
  isGameResourceChanged = true;
  if (IsSyncReminderDue(-std::int64_t{value}, kGoldReminderSpend)) Services().StartSyncReminder(kSyncReminderDelay);
  return true;
}

bool HSystem::AddPvPMedal(std::int32_t value) {
  textChangeAmounts.pvpmedal = value;
  // Works as AddPayMoney does, with its own success flag, but without a daily quest count or a
  // sync reminder.
  if (value == 0) return isSpentPVPMedalSuccess = false;
  const std::int32_t balance = pvpMedal();
  if (value > 0) {
    pvpMedal(SaturatedAdd(balance, value));
    isGameResourceChanged = true;
    return isSpentPVPMedalSuccess = true;
  }
  if (!CanPay(balance, value)) {
    isSpentPVPMedalSuccess = false;
    if (!Services().IsShortfallDialogShowing()) Services().ShowShortfallDialog(eTypeMoney::PvPMedal, Asked(value), -1);
    return false;
  }
  pvpMedal(balance + value);
  isGameResourceChanged = true;
  return isSpentPVPMedalSuccess = true;
}

bool HSystem::AddLazyEventTokens(std::int32_t value, bool invi) {
  if (value == 0) return false;
  const std::int32_t balance = lazyEventTokens();
  if (value > 0) {
    // invi only keeps the gain out of the floating effect; the change event is raised in both
    // cases.
    if (!invi) textChangeAmounts.tokenamount = value;
    lazyEventTokens(SaturatedAdd(balance, value));
    isGameResourceChanged = true;
    return true;
  }
  // A shortfall of tokens opens no dialog and writes no log; the caller learns of it only from the
  // return value.
  if (!CanPay(balance, value)) return false;
  lazyEventTokens(balance + value);
  isGameResourceChanged = true;
  return true;
}

// ---- silent changes ----

bool HSystem::AddGameMoneyInvi(std::int32_t value) {
  if (value < 0 && !CanPay(userData.gameMoney, value)) {
    LogRefusedSilentSpend("cash", userData.gameMoney, value);
    return false;
  }
  // The setter is bypassed so that GamemoneyChange stays quiet, and textChangeAmounts is left
  // alone. Unlike AddGameMoney, a value of 0 passes through here and returns true.
  userData.gameMoney = SaturatedAdd(userData.gameMoney, value);
  GamemoneyChangeInvi.Invoke();
  Services().CountQuestGameMoney(value);
  isGameResourceChanged = true;
  return true;
}

bool HSystem::AddPayMoneyInvi(std::int32_t value) {
  if (value < 0 && !CanPay(userData.payMoney, value)) {
    LogRefusedSilentSpend("gold", userData.payMoney, value);
    return false;
  }
  userData.payMoney = SaturatedAdd(userData.payMoney, value);
  // A spend is reported as 0, so that it does not count against the gold made that day.
  Services().CountDailyMakeGold(std::max(0, value));
  isGameResourceChanged = true;
  PaymoneyChangeInvi.Invoke();
  return true;
}

bool HSystem::AddPvPMedalInvi(std::int32_t value) {
  if (value < 0 && !CanPay(userData.pvpMedal, value)) {
    LogRefusedSilentSpend("medal", userData.pvpMedal, value);
    return false;
  }
  // Written past the setter as well, so only the silent medal event is raised.
  userData.pvpMedal = SaturatedAdd(userData.pvpMedal, value);
  isGameResourceChanged = true;
  PvPMedalChangeInvi.Invoke();
  return true;
}

// ---- mini events ----

template <class Pick>
void HSystem::CreditMiniEvents(std::int32_t value, bool toTickets, Pick take) {
  // The weeks of the event definition, credited while the event core calls them active.
  const std::vector<WalletMiniEvent> events = ProfileEventServices::Current().MiniEvents(*this);
  // Event and entry belong together by index alone. With 4 events and 3 entries, the first 3 are
  // looked at and the fourth gets nothing.
  auto& entries = userData.crossbowminieventdata;
  // The profile list is expected to run parallel to the event list; a shorter one is not grown.
  const std::size_t n = std::min(events.size(), entries.size());
  for (std::size_t i = 0; i < n; ++i) {
    const WalletMiniEvent& event = events[i];
    // The caller's filter is asked only for active events.
    if (!event.active || !take(event)) continue;
    std::int32_t& field = toTickets ? entries[i].ticket : entries[i].token;
    field = SaturatedAdd(field, value);
  }
}

void HSystem::AddMonkeyEventTiketsFromIAP(std::int32_t value, bool invi) {
  (void)invi;
  // The filter accepts every event, so each active one with an entry gets the full value; it is
  // not shared out among them.
  CreditMiniEvents(value, true, [](const WalletMiniEvent&) { return true; });
}

void HSystem::AddMonkeyEventGachaTicketFromIAP(std::int32_t value, std::int32_t eventMinigame) {
  CreditMiniEvents(value, true, [&](const WalletMiniEvent& e) { return e.form == eventMinigame; });
  // The refresh follows the credit so that it can work with the new ticket numbers.
  ProfileEventServices::Current().RefreshGunTrialScore();
}

void HSystem::AddMonkeyEventTokensFromIAP(std::int32_t value, bool invi) {
  (void)invi;
  // Only active events of the token form are credited, in the token field.
  CreditMiniEvents(value, false, [](const WalletMiniEvent& e) { return e.form == kTokenForm; });
  ProfileEventServices::Current().RefreshGunTrialData();
}

void HSystem::AddMonkeyEventZombieKillFromBattle(std::int32_t value) {
  // Kills are kept in the same token field; the form of the event tells what the number counts.
  CreditMiniEvents(value, false, [](const WalletMiniEvent& e) { return e.form == kZombieKillForm; });
}

void HSystem::AddMonkeyEventTokensFromBattle(std::int32_t value, bool invi) {
  (void)invi;
  // The week last opened on the gun-trial screen.
  const std::int32_t week = ProfileEventServices::Current().GunTrialWeek();
  auto& entries = userData.crossbowminieventdata;
  // Weeks count from 1, so week 3 uses entry 2. Testing for less than 1 first keeps a negative
  // week from turning into a huge index in the cast.
  if (week < 1 || static_cast<std::size_t>(week) > entries.size()) {
    hm::LogWarning("Wallet: battle tokens for mini event week " + std::to_string(week) + " have no entry; dropped");
    return;
  }
  isGameResourceChanged = true;
  MiniEventStoreData& entry = entries[static_cast<std::size_t>(week) - 1];
  entry.token = SaturatedAdd(entry.token, value);
}

// ---- gift codes ----

void HSystem::AddUsedGiftCode(const std::string& code) {
  auto& codes = userData.usedGiftCode;
  // Drops the oldest codes until 99 remain, which leaves room for the new one: a list of 100 loses
  // 1, a list of 130 loses 31. Below 100 nothing is removed, which also keeps the iterator
  // arithmetic inside the list.
  if (codes.size() >= kMaxGiftCodes) codes.erase(codes.begin(), codes.end() - (kMaxGiftCodes - 1));
  codes.push_back(code);
}

bool HSystem::CheckUsedGiftCode(std::string_view code) const {
  // The code must match exactly, including upper and lower case.
  return std::ranges::find(userData.usedGiftCode, code) != userData.usedGiftCode.end();
}

}  // namespace VIrizuzu
