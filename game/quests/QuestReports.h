#pragma once
// What the battle, shop, profile and result code report to the quests, daily tasks and
// achievements: plain calls that reach the run's managers, and do nothing without a system object.
#include <cstdint>
#include <vector>

namespace VIrizuzu::QuestReports {

// Main quests.
void Quest(std::int32_t type, std::int32_t idObject = -1, std::int32_t counter = 1);
void QuestProperty(std::int32_t type, std::int32_t value);
void QuestProperty2(std::int32_t type, std::int32_t value);
// Daily tasks.
void Daily(std::int32_t type, std::int32_t counter = 1);
// Achievements: counted (flagged for the next submission), counted without the flag, measured.
void Achievement(std::int32_t type, std::int32_t countAdd = 1);
void AchievementPlain(std::int32_t type, std::int32_t countAdd = 1);
void AchievementProperty(std::int32_t type, std::int32_t value);
void SubmitAchievements(std::int32_t headShots, std::int32_t kills);
// A battle's data is set up: the per-battle quests start over. The battle starts: one more battle
// towards each skip offer, and one battle taken.
void BattleDataSetUp();
void BattleStarted();
// A boss died: the boss-gun achievement when the one gun fired is its gun, the no-gun one when
// none was fired.
void BossKilled(const std::vector<std::int32_t>& gunsFired);
// A boss left the battle.
void BossGone();
// The achievement monitors.
void MoneyMonitor(std::int32_t balance);
void BuyShotGunMonitor(std::int32_t gunType);
void UpgradeGunMaxMonitor();
void GunCollector(std::int32_t region);
// The daily tasks' battle flags: the player fired during rage (else before it).
void ShotRage(bool whileRage);
void ClearRageFlags();

}  // namespace VIrizuzu::QuestReports

namespace VIrizuzu {
// The zombies' kills counted by the quests, daily tasks and achievements.
void InstallQuestZombieReports();
}  // namespace VIrizuzu
