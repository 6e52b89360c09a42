// Lifetime statistics counters, the entry trigger, the recall reward, free spins, the PvP pain
// point and the zombie quality.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "game/config/MetaTables.h"
#include "game/profile/ProfileTutorialServices.h"
#include "game/profile/wallet/TGConst.h"
#include "game/framework/CDebug.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

// Keeps assorted profile values of HSystem within their bounds: sums that could overflow are made
// in 64 bits and cut back to a range before they are stored. CallEnterGameTrigger ties several
// steps together: it counts the session, prepares the A/B testing state, starts the services and
// then saves. The recall check adds up all rewards that are due and passes them on as one record
// to a delayed routine, which queues the popup. The free spin methods work on two parallel lists
// in userData, the spin counts and the waiting times. Only the entry trigger calls SaveGameLocal
// here.
constexpr std::int32_t kPainPointLimit = 100;

// Counters only grow, and stop at the top instead of wrapping.
void Count(std::int32_t& counter, std::int32_t amount) {
  // Zero and negative amounts are ignored, so a caller cannot lower a counter through this helper.
  if (amount <= 0) return;
  // The sum is made in 64 bits because the 32-bit one could overflow before the cap applies:
  // 2147483600 + 100 is stored as 2147483647.
  counter = static_cast<std::int32_t>(
      std::min<std::int64_t>(std::int64_t{counter} + amount, std::numeric_limits<std::int32_t>::max()));
}

// One recall reward: given once, when the player was away at least `days` and the table has a row.
struct RecallStep {
  std::int32_t days;
  // Points at the flag in UserData that records this step as given, so one loop can test and set a
  // different flag for each step.
  bool DataNetworkTransfer::UserData::*taken;
  const char* line;
};

// The longest absence comes first, and the loop does not stop at the first match. After 8 days
// away the 14-day step is skipped, while the 7-day and 3-day steps can both pay.
constexpr RecallStep kRecallSteps[] = {
    {14, &DataNetworkTransfer::UserData::isGet14DayOffReward, "Get reward off 14 days"},
    {7, &DataNetworkTransfer::UserData::isGet7DayOffReward, "Get reward off 7 days"},
    {3, &DataNetworkTransfer::UserData::isGet3DayOffReward, "Get reward off 3 days"},
};

}  // namespace

// ---- statistics counters ----

void HSystem::IncreaseTrackingTotalGoldsReceive(std::int32_t amount) { Count(trk_totalGolds, amount); }
void HSystem::IncreaseTrackingTotalCashesReceive(std::int32_t amount) { Count(trk_totalCashes, amount); }
void HSystem::IncreaseTrackingTotalGrenadesReceive(std::int32_t amount) { Count(trk_totalGrenades, amount); }
void HSystem::IncreaseTrackingTotalAidKitReceive(std::int32_t amount) { Count(trk_totalAidKits, amount); }
void HSystem::IncreaseTrackingTotalEndlessPlayedCounter(std::int32_t amount) {
  Count(trk_totalEndlessPlayedCounter, amount);
}
void HSystem::IncreaseTrackingTotalChallengePlayedCounter(std::int32_t amount) {
  Count(trk_totalChallengePlayedCounter, amount);
}
void HSystem::IncreaseTrackingTotalMainMissionPlayedCounter(std::int32_t amount) {
  Count(trk_totalMainMissionPlayedCounter, amount);
}
void HSystem::IncreaseTrackingTotalGrenadesUsed(std::int32_t amount) { Count(trk_totalGrenadesUsed, amount); }
void HSystem::IncreaseTrackingTotalAidKitUsed(std::int32_t amount) { Count(trk_totalAidKitUsed, amount); }
void HSystem::IncreaseTrackingTotalSkipQuest(std::int32_t amount) { Count(trk_totalSkipQuest, amount); }
void HSystem::IncreaseTrackingTotalCompletedDailyQuest(std::int32_t amount) {
  Count(trk_totalCompletedDailyQuest, amount);
}
void HSystem::IncreaseTrackingTotalReviveCounter(std::int32_t amount) { Count(trk_totalRebornCounter, amount); }

void HSystem::IncreaseTrackingSessionPerDay(std::int32_t amount) {
  // This must return before the stamp is touched, or a call that counts nothing could still set
  // the time of the first entry.
  if (amount < 1) return;
  const std::int64_t now = hm::Clock::LocalTicks();
  // -1 means that no entry has been stamped yet.
  if (trk_timeSpanToEnterGame == -1) {
    trk_timeSpanToEnterGame = now;
  } else if (hm::AddTicks(now, -trk_timeSpanToEnterGame) >= hm::kTicksPerDay) {
    // The stamp stays at the very first entry, so after that day every entry starts anew.
    trk_totalSessionPerDay = 0;
  }
  Count(trk_totalSessionPerDay, amount);
}

// ---- entering the game ----

void HSystem::CallEnterGameTrigger() {
  if (!_callEnterGameTrigger) return;
  // Cleared before the work starts, so a second call does nothing until the flag is set again.
  _callEnterGameTrigger = false;
  IncreaseTrackingSessionPerDay(1);
  OfferServices& hooks = OfferHooks();
  ABTestingManager& abTesting = userData.abTestingManager;
  if (!abTesting.isInit) {
    // The version is copied in before Init runs, so that Init finds it in the manager.
    abTesting.newUserVersion = userData.newUserVersion;
    abTesting.Init(true);
  }
  FixedWrongEquipWeapon();
  // isInit is read again because Init may have just changed it; the missions are reloaded only
  // when the A/B state is ready.
  if (abTesting.isInit) ReloadConfigMissions();
  hooks.Sniperhandler(false);
  ProfileTutorialServices::Current().Init();
  hooks.InitAds();
  // Saving comes last so that the session count and the A/B state set above are part of the save.
  SaveGameLocal(false);
}

// ---- recall reward ----

void HSystem::CheckNotificatioRecallReward() {
  const std::int64_t last = userData.lastLocalTimePlaying;
  const std::int64_t now = hm::Clock::LocalTicks();
  // Without a stored time, or with one that lies in the future (the device clock was set back), no
  // absence can be measured and nothing is given.
  if (last == 0 || last > now) return;
  const std::int64_t away = hm::AddTicks(now, -last);
  GFramework::CDebug::Log(static_cast<double>(away) / static_cast<double>(hm::kTicksPerDay), "time off total days:");
  GFramework::CDebug::Log(away / hm::kTicksPerDay, "days:");
  // Division and remainder run from left to right: 3 days, 5 hours and 20 minutes are 77 whole
  // hours, and 77 % 24 logs 5.
  GFramework::CDebug::Log(away / hm::kTicksPerHour % 24, "hours:");
  GFramework::CDebug::Log(away / hm::kTicksPerMinute % 60, "mins:");

  NotificationRecord reward;
  const auto table = ConfigManager::instance().configRecallNotification();
  for (const RecallStep& step : kRecallSteps) {
    // An absence of exactly the step's length already counts.
    if (away < hm::MulTicks(step.days, hm::kTicksPerDay) || userData.*step.taken) continue;
    GFramework::CDebug::Log(step.line);
    const auto row = table ? table->GetRecordByOffTime(step.days) : nullptr;
    // The flag stays unset when the table or row is missing, so the step can still pay on a later
    // check.
    if (!row) continue;
    // Each paying step overwrites the title, so the popup carries that of the shortest paying
    // step, while gold and cash add up.
    reward.title = row->title;
    reward.rewardGold = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{reward.rewardGold} + row->rewardGold, 0, std::numeric_limits<std::int32_t>::max()));
    reward.rewardCash = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{reward.rewardCash} + row->rewardCash, 0, std::numeric_limits<std::int32_t>::max()));
    userData.*step.taken = true;
  }
  // The flags are already set here; a record without gold or cash opens no popup.
  if (reward.rewardGold > 0 || reward.rewardCash > 0) StartRoutine(GiveGiftFromNotification(reward, 0));
}

// The record is taken by value because the routine outlives the caller's local variable while it
// waits.
hm::Routine HSystem::GiveGiftFromNotification(NotificationRecord record, float delay) {
  co_await hm::WaitSeconds{delay};
  OfferHooks().QueueRecallRewardPopup(record);
}

// ---- free spins ----

bool HSystem::IsNeedCheckFreeSpin() const {
  const auto& max = TGConst::maxFreeSpin;
  for (std::size_t i = 0; i < max.size(); ++i) {
    // One wheel below its maximum is enough.
    if (userData.numOfFreeSpin[i] < max[i]) return true;
  }
  return false;
}

void HSystem::SetFreeSpinInNewDay(bool firstPlay) {
  (void)firstPlay;
  // Only the waiting times are cleared; the spin counts stay as they are, and a profile without
  // the list gets none.
  if (userData.remainFreeSpinTime) std::ranges::fill(*userData.remainFreeSpinTime, 0.f);
}

void HSystem::ResetFreeSpin() {
  auto& waits = userData.remainFreeSpinTime;
  // A profile that has no waiting times yet gets one zero per counted wheel.
  if (!waits) waits.emplace(userData.numOfFreeSpin.size(), 0.f);
  // Wheels beyond the three the profile counts have no spin count to reset.
  const std::size_t wheels = std::min(waits->size(), userData.numOfFreeSpin.size());
  for (std::size_t i = 0; i < wheels; ++i) {
    userData.numOfFreeSpin[i] = 1;
    (*waits)[i] = 0.f;
  }
}

// ---- PvP and zombie quality ----

void HSystem::UpdatePvPPainPoint(std::int32_t delta) {
  // The range is -100 to 100 on both sides of zero: 95 + 10 is stored as 100, and -95 - 10 as
  // -100.
  userData.pvpPainPoint = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{userData.pvpPainPoint} + delta, -kPainPointLimit, kPainPointLimit));
}

void HSystem::zombieQuality(ZombieQuality value) {
  _zombieQuality = value;
  // Listeners run before the next state is set, so they can read the new quality, but a
  // gameNextState they write is replaced by the map loading state. This happens even if the
  // quality is unchanged.
  OnZombieQualityChanged.Invoke();
  gameNextState = GameState::GAME_STATE_LOADING_MAP;
}

}  // namespace VIrizuzu
