/*
 * Carries what happens in a battle, the shop and the profile to the three managers that keep
 * quest, daily task and achievement progress. A report finds the running system, takes the manager
 * from it and passes the kind and count on; the manager is made at its first use, so a report
 * needs no set-up beyond the system itself. Zombie kills come in through the installed
 * ZombieQuestReports object, which spreads one kill over several reports. The rage flags skip the
 * system: they are statics of DailyQuestManager, kept until they are cleared.
 */
#include "game/quests/QuestReports.h"

#include <memory>

#include "engine/core/Time.h"

#include "game/config/QuestTables.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/HAchievementManager.h"
#include "game/quests/QuestManager.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieProgressSeams.h"

namespace VIrizuzu {

// Made on first request and kept in the member, so later calls reach the same manager and its
// state. The reference stays good as long as the member holds that object.
QuestManager& HSystem::questManager() {
  if (!questManager_) questManager_ = std::make_shared<QuestManager>();
  return *questManager_;
}

DailyQuestManager& HSystem::dailyQuestManager() {
  if (!dailyQuestManager_) dailyQuestManager_ = std::make_shared<DailyQuestManager>();
  return *dailyQuestManager_;
}

HAchievementManager& HSystem::achievementManager() {
  if (!achievementManager_) achievementManager_ = std::make_shared<HAchievementManager>();
  return *achievementManager_;
}

// HSystem::Update calls this in each frame that gets that far. It passes the total of whole
// minutes since StartGameTime, not the time since the last call: 150 seconds gives 2, and anything
// under 60 gives 0.
void HSystem::ReportPlayTime() {
  const float seconds = hm::Time::realtimeSinceStartup() - DailyQuestManager::StartGameTime;
  dailyQuestManager().Counter(DailyQuestType::PlayGame, static_cast<std::int32_t>(seconds / 60.0f));
}

namespace {

// A zombie's kill, counted by the quests, the daily tasks and the achievements.
class QuestZombieReports final : public ZombieQuestReports {
 public:
  // One kill makes several reports. The plain kill count names no object, while kinds 18 and 23
  // carry the zombie's model, so a quest that names a model advances on that model alone. Kind 23
  // is therefore sent for ordinary zombies too.
  void CountKill(ZombieModel kind) override {
    constexpr std::int32_t kKillZombies = 12, kKillingZombieType = 18, kBossKiller = 23;
    constexpr std::int32_t kAchievementKillZombie = 1, kDailyKillZombies = 47;
    const auto type = static_cast<std::int32_t>(kind);
    QuestReports::Quest(kKillZombies);
    QuestReports::Quest(kKillingZombieType, type);
    QuestReports::Quest(kBossKiller, type);
    QuestReports::Achievement(kAchievementKillZombie);
    // The kind-series achievement counts the zombies of the kind its current row names.
    constexpr std::int32_t kKillZBSeriesZBType = 11;
    // There may be no current row for this series, so the pointer is tested before its object is
    // compared.
    if (const auto row = HAchievementManager::GetCurrAchievementByType(kKillZBSeriesZBType); row && row->IdObject == type) {
      QuestReports::Achievement(kKillZBSeriesZBType);
    }
    QuestReports::Daily(kDailyKillZombies);
  }
  void CountBossKill() override { QuestReports::BossGone(); }
};

}  // namespace

void InstallQuestZombieReports() {
  // Static, because Install gets only a pointer and the object must outlive this call.
  static QuestZombieReports reports;
  ZombieQuestReports::Install(&reports);
}

namespace QuestReports {

void Quest(std::int32_t type, std::int32_t idObject, std::int32_t counter) {
  if (HSystem* sys = HSystem::Existing()) sys->questManager().Counter(type, idObject, counter);
}

void QuestProperty(std::int32_t type, std::int32_t value) {
  if (HSystem* sys = HSystem::Existing()) sys->questManager().CheckProperty(type, value);
}

void QuestProperty2(std::int32_t type, std::int32_t value) {
  if (HSystem* sys = HSystem::Existing()) sys->questManager().CheckProperty2(type, value);
}

void Daily(std::int32_t type, std::int32_t counter) {
  if (HSystem* sys = HSystem::Existing()) sys->dailyQuestManager().Counter(type, counter);
}

// The underscore method is the one that flags the achievement for submission; AchievementPlain
// calls the one without the flag.
void Achievement(std::int32_t type, std::int32_t countAdd) {
  if (HSystem* sys = HSystem::Existing()) sys->achievementManager()._Counter(type, countAdd);
}

void AchievementPlain(std::int32_t type, std::int32_t countAdd) {
  if (HSystem* sys = HSystem::Existing()) sys->achievementManager().Counter(type, countAdd);
}

void AchievementProperty(std::int32_t type, std::int32_t value) {
  if (HSystem* sys = HSystem::Existing()) sys->achievementManager().CheckProperty(type, value);
}

void SubmitAchievements(std::int32_t headShots, std::int32_t kills) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  HAchievementManager& achievements = sys->achievementManager();
  achievements.SubmitAchievement();
  achievements.ReportAchievementHeadShot(headShots);
  achievements.ReportAchievementKillZombies(kills);
}

void BattleDataSetUp() {
  if (HSystem* sys = HSystem::Existing()) sys->questManager().ResetQuestBattle();
}

void BattleStarted() {
  constexpr std::int32_t kTakeBattle = 9;
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  sys->questManager().ProcessOneTimeOffer();
  sys->questManager().Counter(kTakeBattle);
}

// The list must name each gun once, since its size decides the case. With an achievement row for
// gun 7, {7} counts for the gun, {7, 9} counts for neither, and an empty list counts as no gun.
// The boss kill report at the end goes out in all three cases.
void BossKilled(const std::vector<std::int32_t>& gunsFired) {
  constexpr std::int32_t kKillBossWithGun = 13, kKillBossWithoutGun = 15;
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  HAchievementManager& achievements = sys->achievementManager();
  const auto withGun = HAchievementManager::GetCurrAchievementByType(kKillBossWithGun);
  if (withGun && gunsFired.size() == 1 && gunsFired.front() == withGun->IdObject) achievements._Counter(kKillBossWithGun);
  if (gunsFired.empty()) achievements._Counter(kKillBossWithoutGun);
  achievements.ReportAchievementKillBosses();
}

void BossGone() {
  constexpr std::int32_t kKillBoss = 2;
  Achievement(kKillBoss);
}

void MoneyMonitor(std::int32_t balance) {
  if (HSystem* sys = HSystem::Existing()) sys->achievementManager().MoneyChangeMonitor(balance);
}

void BuyShotGunMonitor(std::int32_t gunType) {
  if (HSystem* sys = HSystem::Existing()) sys->achievementManager().BuyShotGunMonitor(gunType);
}

void UpgradeGunMaxMonitor() {
  if (HSystem* sys = HSystem::Existing()) sys->achievementManager().UpgradeGunMaxMonitor();
}

void GunCollector(std::int32_t region) {
  if (HSystem* sys = HSystem::Existing()) sys->achievementManager().ReportAchievementGunCollector(region);
}

// Sets one flag and leaves the other, so a battle with shots both before and during rage ends with
// both true.
void ShotRage(bool whileRage) {
  (whileRage ? DailyQuestManager::ShootWhileRage : DailyQuestManager::ShootBeforeRage) = true;
}

void ClearRageFlags() {
  DailyQuestManager::ShootBeforeRage = false;
  DailyQuestManager::ShootWhileRage = false;
}

}  // namespace QuestReports
}  // namespace VIrizuzu
