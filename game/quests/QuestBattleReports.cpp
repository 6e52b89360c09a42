/*
 * Forwards what the battle and the profile report to the quest side's static entry points. One
 * object implements both report interfaces and holds no state of its own: counters and monitors go
 * to QuestReports, battle results to ResultReports, and the skin restore to GuiChallengeEvent. The
 * two install functions hand that object to the respective interface, and have to run before
 * reports can arrive here.
 */
#include "game/quests/QuestBattleReports.h"

#include "game/battle/BattleQuestReports.h"
#include "game/profile/ProfileQuestReports.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/GuiChallengeEvent.h"
#include "game/quests/QuestReports.h"
#include "game/quests/ResultReports.h"

namespace VIrizuzu {
namespace {

// One object answers the battle's and the profile's reports: both go to the same managers.
class QuestBattleReports final : public BattleQuestReports, public ProfileQuestReports {
 public:
  void Quest(std::int32_t type, std::int32_t idObject, std::int32_t counter) override {
    QuestReports::Quest(type, idObject, counter);
  }
  void QuestProperty(std::int32_t type, std::int32_t value) override { QuestReports::QuestProperty(type, value); }
  void Daily(std::int32_t type, std::int32_t counter) override { QuestReports::Daily(type, counter); }
  void Achievement(std::int32_t type, std::int32_t countAdd) override { QuestReports::Achievement(type, countAdd); }
  void AchievementProperty(std::int32_t type, std::int32_t value) override {
    QuestReports::AchievementProperty(type, value);
  }
  void BattleDataSetUp() override { QuestReports::BattleDataSetUp(); }
  void BattleStarted() override { QuestReports::BattleStarted(); }
  void BossKilled(const std::vector<std::int32_t>& gunsFired) override { QuestReports::BossKilled(gunsFired); }
  void SubmitAchievements(std::int32_t headShots, std::int32_t kills) override {
    QuestReports::SubmitAchievements(headShots, kills);
  }

  void ShotRage(bool whileRage) override { QuestReports::ShotRage(whileRage); }
  void ClearRageFlags() override { QuestReports::ClearRageFlags(); }
  // Read straight from the daily manager's static flag, while the two setters above go through
  // QuestReports.
  bool ShotWhileRage() const override { return DailyQuestManager::ShootWhileRage; }

  void ResultWin(HSystem& sys, const Gameplay& gameplay, const ResultReports::WinFacts& facts) override {
    ResultReports::Win(sys, gameplay, facts);
  }
  void ResultLoss(HSystem& sys) override { ResultReports::Loss(sys); }
  void ResultEither(Gameplay& gameplay, bool boss) override { ResultReports::Either(gameplay, boss); }
  void RestoreChallengeSkin() override { GuiChallengeEvent::RestoreIndexInShop(); }

  void MoneyMonitor(std::int32_t balance) override { QuestReports::MoneyMonitor(balance); }
  void BuyShotGunMonitor(std::int32_t gunType) override { QuestReports::BuyShotGunMonitor(gunType); }
  void UpgradeGunMaxMonitor() override { QuestReports::UpgradeGunMaxMonitor(); }
  void GunCollector(std::int32_t region) override { QuestReports::GunCollector(region); }
};

// Built on the first call and kept until the program ends, so the installed pointers do not
// dangle. Both install functions get the same instance.
QuestBattleReports& Reports() {
  static QuestBattleReports reports;
  return reports;
}

}  // namespace

// The pointer converts to the BattleQuestReports base here and to ProfileQuestReports below, so
// each interface sees its own side of the one object.
void InstallBattleQuestReports() { BattleQuestReports::Install(&Reports()); }

void InstallProfileQuestReports() { ProfileQuestReports::Install(&Reports()); }

}  // namespace VIrizuzu
