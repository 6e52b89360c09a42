#pragma once
// What the battle reports to the quests, daily tasks, achievements and challenges: counters and
// measured properties, the daily tasks' rage flags, the result's win and loss reports and the
// challenge gun's look given back. The default counts nothing; the quests' side is installed at
// start-up (game/startup/WireBattle.cpp).
#include <cstdint>
#include <vector>

#include "game/battle/result/WinFacts.h"

#include "game/framework/ServiceLayer.h"

namespace VIrizuzu {

class Gameplay;
class HSystem;

class BattleQuestReports : public SeamSlot<BattleQuestReports> {
 public:
  virtual ~BattleQuestReports() = default;

  // ---- counters ----
  // Main quests: a counter, and a property that keeps the best value reached.
  virtual void Quest(std::int32_t type, std::int32_t idObject = -1, std::int32_t counter = 1) {
    (void)type, (void)idObject, (void)counter;
  }
  virtual void QuestProperty(std::int32_t type, std::int32_t value) { (void)type, (void)value; }
  virtual void Daily(std::int32_t type, std::int32_t counter = 1) { (void)type, (void)counter; }
  // Achievements: counted (flagged for the next submission) and measured.
  virtual void Achievement(std::int32_t type, std::int32_t countAdd = 1) { (void)type, (void)countAdd; }
  virtual void AchievementProperty(std::int32_t type, std::int32_t value) { (void)type, (void)value; }
  // A battle's data is set up (the per-battle quests start over); the battle starts (the skip
  // offers count one more battle, and so do the quests of battles taken).
  virtual void BattleDataSetUp() {}
  virtual void BattleStarted() {}
  // A boss died; the guns fired in the battle so far, each once.
  virtual void BossKilled(const std::vector<std::int32_t>& gunsFired) { (void)gunsFired; }
  // The end of a battle: the submission, then its head shots and kills.
  virtual void SubmitAchievements(std::int32_t headShots, std::int32_t kills) { (void)headShots, (void)kills; }

  // ---- the daily tasks' rage flags ----
  // The player fired during rage (else before it).
  virtual void ShotRage(bool whileRage) { (void)whileRage; }
  virtual void ClearRageFlags() {}
  virtual bool ShotWhileRage() const { return false; }

  // ---- the result ----
  // A campaign battle's win or loss, then (after either) accuracy, series and the submission.
  virtual void ResultWin(HSystem& sys, const Gameplay& gameplay, const ResultReports::WinFacts& facts) {
    (void)sys, (void)gameplay, (void)facts;
  }
  virtual void ResultLoss(HSystem& sys) { (void)sys; }
  virtual void ResultEither(Gameplay& gameplay, bool boss) { (void)gameplay, (void)boss; }
  // A challenge battle's gun gets back the skin it wore in the shop.
  virtual void RestoreChallengeSkin() {}
};

}  // namespace VIrizuzu
