#pragma once
// The quests' side of what the battle reports: the run's quest, daily-task and achievement
// managers, the result's reports and the challenge screen; and what the profile reports to them.
namespace VIrizuzu {

// Installs it as BattleQuestReports, and as ProfileQuestReports (the wallet's and inventory's
// counters and monitors); both idempotent.
void InstallBattleQuestReports();
void InstallProfileQuestReports();

}  // namespace VIrizuzu
