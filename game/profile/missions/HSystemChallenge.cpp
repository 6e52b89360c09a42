// Challenge mode's drawn challenges per gun, and the endless mode's weekly reward period.
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/config/ConfigChallenge.h"
#include "game/framework/CDebug.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/framework/HDefine.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

constexpr std::int64_t kEndlessPeriodTicks = 7 * hm::kTicksPerDay;
constexpr std::int64_t kEndlessCheatPeriodTicks = hm::kTicksPerHour;
constexpr std::int32_t kGenericZombieNameText = 1013;

// The difficulty's entry of four per-difficulty values; 0 for a value outside Easy..NightMare.
template <class V>
std::int32_t ByDifficulty(ChallengeDif diff, V easy, V normal, V hard, V nightmare) {
  // V is deduced from the four values together, so a caller has to pass four columns of one type;
  // mixing an integer and a float column does not compile. The result is converted to a whole
  // number on return.
  switch (diff) {
    case ChallengeDif::Easy:
      return easy;
    case ChallengeDif::Normal:
      return normal;
    case ChallengeDif::Hard:
      return hard;
    case ChallengeDif::NightMare:
      return nightmare;
  }
  return 0;
}

std::int32_t ZombieNameText(std::int32_t zombieType) {
  // The hook may be unset; every zombie type then shares the one generic name text, so a
  // description can still be built.
  return ChallengeTextSources::zombieNameTextId ? ChallengeTextSources::zombieNameTextId(zombieType)
                                                : kGenericZombieNameText;
}

}  // namespace

// Works once per profile: a counter of -1 marks the mode as not opened yet, and writing the free
// plays removes that mark, so a later call at the same level neither refills the plays nor
// restarts the recharge time.
void HSystem::ChallengeModeActiveHandler() {
  if (level() != HDefine::LEVEL_UNLOCK_CHALLENGE_MODE || userData.challengeMode_playableCounter != -1) return;
  userData.challengeMode_playableCounter = DataPlayerDefault::CHALLENGEMODE_FREEPLAY_TOTAL;
  userData.challengeMode_timeRechargeMarker = hm::Clock::LocalTicks();
  isGameResourceChanged = true;
}

// Looks the row up afresh on each call, so a change of curChallengeSelect takes effect at once.
// The callers here test for null, which stands for a selection without a row.
std::shared_ptr<ConfigChallengeModeRecord> HSystem::GetCurChallenge() const {
  return ConfigManager::instance().configChallengeMode()->GetConfigByID(curChallengeSelect);
}

// Uses the difficulty passed in, not the selected one, so a screen can ask for each difficulty in
// turn; Hard, for example, reads reward_hard. Without a current challenge the answer is 0.
std::int32_t HSystem::GetCurPieceNum(ChallengeDif diff) const {
  const std::shared_ptr<ConfigChallengeModeRecord> c = GetCurChallenge();
  if (!c) return 0;
  return ByDifficulty(diff, c->reward_easy, c->reward_normal, c->reward_hard, c->reward_nightmare);
}

std::int32_t HSystem::GetDiffStar(ChallengeDif diff) const {
  const std::shared_ptr<ConfigChallengeModeRecord> c = GetCurChallenge();
  if (!c) return 0;
  return ByDifficulty(diff, c->star_easy, c->star_normal, c->star_hard, c->star_nightmare);
}

// Unlike the reward and star look-ups this follows curChallengeDiffSelect, so the selection has to
// be set before the battle asks for its health bias.
std::int32_t HSystem::GetCurChallengeBiasHealth() const {
  const std::shared_ptr<ConfigChallengeModeRecord> c = GetCurChallenge();
  if (!c) return 0;
  return ByDifficulty(curChallengeDiffSelect, c->healthbias_easy, c->healthbias_normal, c->healthbias_hard,
                      c->healthbias_nightmare);
}

// Follows a chain: the gun gives its stored challenge id, that row gives the goal id, and the
// goal's type picks the text. A break anywhere in the chain is logged and gives an empty string;
// an unknown goal type gives an empty string without a log line.
std::string HSystem::GetChallengeMissionDes(std::int32_t gunid) const {
  const std::int32_t* stored = userData.challengeMode_missions.find(gunid);
  if (!stored) {
    GFramework::CDebug::LogR("No challenge mission for gunid = " + std::to_string(gunid));
    return {};
  }
  ConfigManager& registry = ConfigManager::instance();
  const std::shared_ptr<ConfigChallengeModeRecord> challenge = registry.configChallengeMode()->GetConfigByID(*stored);
  // A missing challenge row skips the goal look-up, so both failures end in the single null check
  // below.
  const auto goal = challenge ? registry.configChallengeMission()->GetConfigByID(challenge->challengeid) : nullptr;
  if (!goal) {
    hm::LogWarning("Challenge " + std::to_string(*stored) + " of gun " + std::to_string(gunid) +
                   " has no challenge or goal row");
    return {};
  }
  switch (goal->challengetype) {
    case 1:
      return HUtil::GetString(5317);
    case 2:
      return HUtil::ParseString(5318, {std::int64_t{goal->count}});
    case 3:
      return HUtil::ParseString(5322, {std::int64_t{goal->count}, HUtil::GetString(ZombieNameText(goal->zombie))});
    default:
      return {};
  }
}

// Replaces the gun's stored challenge only when the table finds a row; on false the old one is
// untouched. Callers rely on that to keep a challenge that has no alternative.
bool HSystem::StoreRandomChallenge(std::int32_t gunid, std::int32_t notuse) {
  const auto row = ConfigManager::instance().configChallengeMode()->RandomChallengeMission(gunid, notuse);
  if (!row) return false;
  userData.challengeMode_missions.insert_or_assign(gunid, row->ID);
  isGameResourceChanged = true;
  return true;
}

void HSystem::CreateChallengeMission(std::int32_t gunid) {
  const std::int32_t* stored = userData.challengeMode_missions.find(gunid);
  // The id is copied before the draw because the draw may write to the map that stored points
  // into. Afterwards stored is only tested for null, not read through.
  const std::int32_t notuse = stored ? *stored : -1;
  // A gun whose only challenge was just won keeps it.
  if (!StoreRandomChallenge(gunid, notuse) && !stored) {
    hm::LogWarning("Gun " + std::to_string(gunid) + " has no challenge to draw");
  }
}

// Redraws for every gun in the list and overwrites what is stored, excluding nothing.
// CreateMissingChallengeMission is the one that keeps valid entries.
void HSystem::CreateChallengeMission() {
  for (const std::int32_t gunid : HDefine::GunChallengModeUnlocked) {
    if (!StoreRandomChallenge(gunid, -1)) hm::LogWarning("Gun " + std::to_string(gunid) + " has no challenge to draw");
  }
}

void HSystem::CreateMissingChallengeMission() {
  const std::shared_ptr<ConfigChallengeMode> table = ConfigManager::instance().configChallengeMode();
  for (const std::int32_t gunid : HDefine::GunChallengModeUnlocked) {
    if (const std::int32_t* stored = userData.challengeMode_missions.find(gunid)) {
      const auto row = table->GetConfigByID(*stored);
      // A stored id counts only if its row still exists and still belongs to this gun. If gun 5
      // holds challenge 12 and row 12 now names gun 7, gun 5 gets a new draw.
      if (row && row->gunid == gunid) continue;
    }
    if (!StoreRandomChallenge(gunid, -1)) hm::LogWarning("Gun " + std::to_string(gunid) + " has no challenge to draw");
  }
}

void HSystem::StepCheatChallenge(std::int32_t gunid, bool forward) {
  const std::shared_ptr<ConfigChallengeMode> table = ConfigManager::instance().configChallengeMode();
  // With nothing stored this is -1 and goes to the table as it is.
  const std::int32_t current = GetCurrentChallengeMissionId(gunid);
  std::int32_t next = forward ? table->GetNextChallengeMission(gunid, current)
                              : table->GetPreChallengeMission(gunid, current);
  // The table answers -1 for no challenge and 0 for a single one: the single one is its own next.
  if (next <= 0) {
    const std::vector<std::int32_t> list = table->GetListChallengeByGunId(gunid);
    // A gun without challenges leaves the stored entry and the selection unchanged.
    if (list.empty()) return;
    next = list.front();
  }
  userData.challengeMode_missions.insert_or_assign(gunid, next);
  // The selection moves together with the stored entry, so GetCurChallenge and the look-ups built
  // on it see the challenge just stepped to.
  curChallengeSelect = next;
  isGameResourceChanged = true;
}

void HSystem::CheatNextChallengeMission(std::int32_t gunid) { StepCheatChallenge(gunid, true); }
void HSystem::CheatPreChallengeMission(std::int32_t gunid) { StepCheatChallenge(gunid, false); }

std::int32_t HSystem::GetCurrentChallengeMissionId(std::int32_t gunid) const {
  const std::int32_t* stored = userData.challengeMode_missions.find(gunid);
  return stored ? *stored : -1;
}

void HSystem::ResetTimeChallengeForLogger() {
  playedChallengeModeCounterPerday = 0;
  boughtChallengeTurnCounterPerday = 0;
}

void HSystem::UnlockEndlessMission() {
  userData.RemainTimeOfPlayEndless = 1;
  // Opening the mode also starts a fresh reward period, with both bonus counters back at 0.
  RefreshEndlessWaveReward();
  StartRoutine(ShowPopupNewFeatureEndless());
}

void HSystem::CheckShowPopupNewFeatureEndless() { StartRoutine(ShowPopupNewFeatureEndless()); }

hm::Routine HSystem::ShowPopupNewFeatureEndless() {
  co_await hm::EndOfFrame{};  // the new-feature popup is not designed yet
}

// Three outcomes: nothing while the server is still connecting, the device clock when there is no
// reading, otherwise the reading moved forward by the time passed since it was taken.
std::optional<std::int64_t> HSystem::EndlessServerNowTicks() const {
  const MissionServices& hooks = MissionHooks();
  if (hooks.IsConnectingServer()) return std::nullopt;
  const std::optional<std::int64_t> serverDate = hooks.ServerDateTicks();
  if (!serverDate) return hm::Clock::LocalTicks();
  // Both sides are whole seconds. A reading taken at 100.7 seconds and asked about at 130 counts
  // as 30 seconds old, because the cast drops the fraction.
  const std::int64_t sinceReading = hooks.SecondsSinceStartup() - static_cast<std::int64_t>(hooks.ServerTimeReadAtSeconds());
  return hm::AddTicks(*serverDate, hm::MulTicks(sinceReading, hm::kTicksPerSecond));
}

void HSystem::UpdateRealTimeToRefreshRewardsEndless(std::int64_t realDateTicks, bool applyWithCheat) {
  // The short period needs both the cheat flag and the caller's consent; either one missing gives
  // the seven days.
  const std::int64_t period = (isUseCheat && applyWithCheat) ? kEndlessCheatPeriodTicks : kEndlessPeriodTicks;
  userData.TimeServerRefreshRewardEndless = hm::AddTicks(realDateTicks, period);
}

void HSystem::RefreshEndlessWaveReward() {
  if (isUseCheat) {
    RefreshEndlessWaveRewardCheatMode();
    return;
  }
  userData.CurrentBonusEndlessWave = 0;
  userData.CurrentBoxBonusEndlessWave = 0;
  isGameResourceChanged = true;
  // The device clock's end of period is stored and logged first, then replaced below by the
  // server's or by 0.
  UpdateRealTimeToRefreshRewardsEndless(hm::Clock::LocalTicks(), false);
  GFramework::CDebug::Log(userData.TimeServerRefreshRewardEndless, "Time refresh reward client: ");
  const std::optional<std::int64_t> server = EndlessServerNowTicks();
  if (!server) {
    // While the server is connecting its time is unknown, so 0 is stored instead of a time taken
    // from the device clock.
    userData.TimeServerRefreshRewardEndless = 0;
    return;
  }
  UpdateRealTimeToRefreshRewardsEndless(*server, false);
  GFramework::CDebug::Log(userData.TimeServerRefreshRewardEndless, "Time refresh reward server: ");
}

void HSystem::RefreshEndlessWaveRewardCheatMode() {
  userData.CurrentBonusEndlessWave = 0;
  userData.CurrentBoxBonusEndlessWave = 0;
  isGameResourceChanged = true;
  // The device's end of period goes into a field of its own here, next to the server's, which is 0
  // while connecting.
  userData.TimeRefreshRewardEndless = hm::AddTicks(hm::Clock::LocalTicks(), kEndlessCheatPeriodTicks);
  const std::optional<std::int64_t> server = EndlessServerNowTicks();
  userData.TimeServerRefreshRewardEndless = server ? hm::AddTicks(*server, kEndlessCheatPeriodTicks) : 0;
}

}  // namespace VIrizuzu
