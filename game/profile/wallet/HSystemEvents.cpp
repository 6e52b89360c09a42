// The raisers other subsystems use to announce a change they made (or only a need to refresh).
#include "game/framework/CDebug.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

// Lets other subsystems raise the events of HSystem without reaching the event objects themselves.
// Nothing is stored or checked here, so a caller that announces a change must have made it first.
// Two raisers look for subscribers before they log and invoke; the others invoke directly.
void HSystem::CallQuestComplete() { QuestComplete.Invoke(); }
void HSystem::CallUnlockDailyQuest() { UnlockDailyQuest.Invoke(); }
void HSystem::CallResetDailyQuest() { ResetDailyQuest.Invoke(); }
void HSystem::CallResetEventQuest() { ResetEventQuest.Invoke(); }
void HSystem::CallActivityNotifications() { ActivityNotifications.Invoke(); }
void HSystem::CallNewFriendNotifications() { NewFriendNotifications.Invoke(); }
void HSystem::CallAchievementComplete() { AchievementComplete.Invoke(); }

void HSystem::CallFirstEndlessMissionComplete() {
  // With no subscriber the method ends before the log line, so the log shows only calls that had a
  // listener.
  if (FirstEndlessMission.Count() == 0) return;
  GFramework::CDebug::Log("call notify end new icon");
  FirstEndlessMission.Invoke();
}

void HSystem::CallMissionDownloadUpdateStatus() {
  // Same order as above: a status update that nobody listens to leaves no log line.
  if (DownloadingMission.Count() == 0) return;
  GFramework::CDebug::Log("call update downloading status");
  DownloadingMission.Invoke();
}

void HSystem::CallFirstChallengeMissionComplete() { FirstChallengeMission.Invoke(); }
void HSystem::CallCheckPromoNotification() { CheckPromoNotification.Invoke(); }
void HSystem::CallDoneToLoadGameData() { DoneToLoadGameData.Invoke(); }
void HSystem::CallGunUpgradesArrived() { GunUpgradesArrived.Invoke(); }
void HSystem::CallInventoryBoostItemChange() { InventoryBoostItemChange.Invoke(); }
void HSystem::CallLazyEventTokensChange() { LazyEventTokensChange.Invoke(); }

}  // namespace VIrizuzu
