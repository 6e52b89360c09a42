/*
 * Turns a finished battle's figures into quest, daily task and achievement reports. Win or Loss
 * must run before Either, because Either zeroes the hit counter that Win still reads. The win
 * streaks live in the system object and carry over from battle to battle.
 */
#include "game/quests/ResultReports.h"

#include "game/battle/Gameplay.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/HAchievementManager.h"
#include "game/quests/QuestReports.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu::ResultReports {
namespace {

// Main quests.
constexpr std::int32_t kWinBattle = 10, kRampage = 11, kAccuracy = 15, kConsWin = 30, kWinWithoutAttacked = 36,
                       kWinOnlyUseGrenades = 42, kWinWithoutHeadShot = 43, kWinOnlyHeadShot = 44,
                       kWinWithXXBullet = 46;
// Achievements.
constexpr std::int32_t kFinishMission = 7, kAccuracyAchievement = 9, kWinSeriesFullHP = 12, kKillZBSeriesNoReload = 16, kWinBattle0amTo1am = 17, kBehitCount = 18;

}  // namespace

// Computed in floating point, so 7 hits of 9 shots gives 77 and not an integer division's 0. The
// result is not capped: 4 hits from 3 shots gives 133.
std::int32_t Accuracy(std::int32_t shots, std::int32_t hits) {
  if (shots <= 0) return 0;
  return static_cast<std::int32_t>(100.0 * hits / shots);
}

void Win(HSystem& sys, const Gameplay& gameplay, const WinFacts& facts) {
  using namespace DailyQuestType;
  QuestReports::Quest(kWinBattle);
  QuestReports::Daily(WinBattle);
  if (facts.difficulty == 1) QuestReports::Daily(WinEasy);
  else if (facts.difficulty == 2) QuestReports::Daily(WinNormal);
  else if (facts.difficulty == 3) QuestReports::Daily(WinHard);
  if (facts.boss) QuestReports::Daily(KillBoss);
  // Raised before it is reported, so the third win in a row reports 3. The daily task below gets
  // the whole streak as its count too.
  ++sys.consWin;
  QuestReports::QuestProperty(kConsWin, sys.consWin);
  if (!gameplay.isAttacked) QuestReports::Quest(kWinWithoutAttacked);
  if (facts.headShots == 0) {
    QuestReports::Quest(kWinWithoutHeadShot);
    QuestReports::Daily(WinWithoutHeadshot);
  }
  QuestReports::Daily(ContinuousWin, sys.consWin);
  if (!DailyQuestManager::BuyBullet) QuestReports::Daily(NotBuyBullet);
  if (gameplay.deadByShotBody == 0) QuestReports::Quest(kWinOnlyHeadShot);
  QuestReports::QuestProperty2(kWinWithXXBullet, gameplay.numberOfShootedAmmo);
  if (gameplay.numberOfShootedAmmo == 0) QuestReports::Quest(kWinOnlyUseGrenades);
  if (facts.fullHealth) {
    ++sys.consWinFullHP;
    QuestReports::AchievementProperty(kWinSeriesFullHP, sys.consWinFullHP);
  } else {
    sys.consWinFullHP = 0;
  }
  if (facts.localHour == 0) QuestReports::Achievement(kWinBattle0amTo1am);
  if (gameplay.CountPlayerBehit == 0) QuestReports::Daily(NotLostHealth);
  QuestReports::Achievement(kFinishMission);
  sys.achievementManager().ReportAchievementFinishMission();
  // Without the first test a win with no shots would pass as 0 >= 0. Hits may exceed shots, hence
  // >=.
  if (gameplay.numberOfShootedAmmo > 0 && gameplay.numberOfShootedAmmoOnZombie >= gameplay.numberOfShootedAmmo) {
    QuestReports::Achievement(kAccuracyAchievement);
    sys.achievementManager().ReportAchievementAccuracy();
  }
}

// Both streaks end here, so the next win reports a streak of 1.
void Loss(HSystem& sys) {
  QuestReports::Quest(kRampage);
  sys.consWin = 0;
  sys.consWinFullHP = 0;
}

void Either(Gameplay& gameplay, bool boss) {
  QuestReports::QuestProperty(kAccuracy, Accuracy(gameplay.numberOfShootedAmmo, gameplay.numberOfShootedAmmoOnZombie));
  if (gameplay.CountZBDeadAtOneReload != 0) {
    QuestReports::AchievementProperty(kKillZBSeriesNoReload, gameplay.CountZBDeadAtOneReload);
    // Zeroed once reported, so the same series is not reported again.
    gameplay.CountZBDeadAtOneReload = 0;
  }
  if (gameplay.CountPlayerBehit != 0) {
    QuestReports::AchievementProperty(kBehitCount, gameplay.CountPlayerBehit);
    gameplay.CountPlayerBehit = 0;
  }
  // A boss battle submits 0 kills, whatever totalZombie holds.
  QuestReports::SubmitAchievements(gameplay.CounterHeadShotPerBattle, boss ? 0 : gameplay.totalZombie);
}

}  // namespace VIrizuzu::ResultReports
