#pragma once
// The cloud copy of the profile, on the system object: the summary of the copy on the game server,
// the in-game save and load roads with their result boxes, the two questions, the end-of-tutorial
// question, and the reminders that invite an unsynchronised player to save.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class FBDecode;

namespace VIrizuzu {

class HSystem;
class OptionControllerController;

class CloudSync : public hm::Component {
 public:
  static constexpr float kRemindBlockSeconds = 300.0f;
  static constexpr std::int32_t kRemindMaxRefusals = 2;
  static constexpr std::int32_t kRemindEveryBattles = 5;
  static constexpr float kTutorialQuestionDelay = 0.5f;

  // The system object's own, made on first use.
  static CloudSync* Of(HSystem& sys);
  // The one of the running game's system object; none without one.
  static CloudSync* Current();

  // ---- the cloud copy's summary (-1: unknown) ----
  std::int32_t crtLevelOnCloud = -1;
  std::int32_t crtGoldOnCloud = -1;
  std::int32_t crtCashOnCloud = -1;
  // A summary reply with code 1 was handled; the server is not asked again this run.
  bool isAlreadyAskUserDataOnCloud = false;
  // Scaled game seconds until which the reminders stay silent; -1: no block.
  float timeBlockPopupRemindSyncData = -1;
  // Whether the end-of-tutorial question asks to load a cloud copy (scene data; off).
  bool askLoadDataWhenDoneTutorial = false;
  bool isLoadCloudBefore() const { return isLoadCloudBefore_; }

  // Opens the sync screen, asking the server for the cloud summary first while it is unknown;
  // `failCallback` runs when the summary cannot be had (also without a cloud id, nothing sent).
  void QuickRemindUserSyncData(std::function<void()> failCallback);
  void HandleResponseAskUserData(std::int32_t code, const FBDecode& record);
  // Saves the profile to the cloud and queues the result box in `displayType`'s list
  // (PopupController::DISPLAY_TYPE); `callback` gets 1 or -3 once the box is answered.
  void QuickSaveGameOnCloud(std::int32_t displayType, std::function<void(std::int32_t)> callback);
  void QuickEnterGameByLoadDataFromCloud(bool callFromIG, std::function<void()> callback);
  void DetectDataOnCloudAndAskUser(std::function<void()> yesAction, std::function<void()> noAction);
  void AskUserToSaveDataToCloud(std::function<void()> yesAction, std::function<void()> noAction);
  // The title screen's questions that start its cloud road.
  void LoadFromCloud();
  void SaveToCloud();
  // The end of the title screen's road: 1 success, 2 failed, 3 cancelled.
  void OnCheckSaveGameComplete(std::int32_t result);
  void AskSyncDataAtTutorial();
  hm::Routine AskSyncDataBeginTutorial(float waitTime);
  bool isTempBlockRemindSyncData();
  // A save would reach the server: the profile has a cloud id and the game-server link exists.
  bool CanSaveToCloud() const;
  void QuickRemindSyncDataWhenShoppingSuccessful();
  hm::Routine QuickRemindSyncDataWhenShoppingSuccessful_WithDelay(float delay);
  void QuickRemindSyncDataWhenCompleteBattle();
  // The battle result's wait: after `time` game seconds, once no box, piggy-bank popup or extra
  // reward screen is up (looking again every half second), the battle reminder.
  hm::Routine ShowQuickRemindSyncDataWhenCompleteBattle(float time);

 private:
  HSystem* Sys() const;
  // Synchronised, blocked or without a system object: no reminder.
  bool RemindersSilent();
  void EnterGameAfterCloudLoad();
  void RestartAfterCloudLoadInGame(std::function<void()> callback);
  // Shows the reminder box once its checks passed; a refusal counts under `refusalKey`.
  void ShowSyncReminder(std::int32_t textId, const char* refusalKey, std::int32_t refusals);
  bool isLoadCloudBefore_ = false;
};

// ---- shared with the older save/load screen ----
void HideCloudBox();
// The OK-only box under the cloud's title; without a message box `onOk` runs at once.
void ShowCloudOkBox(const std::string& text, std::function<void()> onOk);
// The options screen kept under the screen manager; none before it was first made.
OptionControllerController* KeptOptionsScreen();
void SetMapWaitsForLoadData(bool waits);
// After a load in play: ends the tutorial that asked for it, else closes the options screen when
// `closeOptions`.
void EndLoadingTutorialOrCloseOptions(bool closeOptions);
// The box announcing the restart after a load; its OK hides it, runs `callback`, then restarts.
void ShowRestartBox(const std::string& text, std::function<void()> callback);

// Puts the cloud's answers under the shell's and the wallet's hooks (the game's system object, at
// start).
void InstallCloudServices(HSystem& sys);

}  // namespace VIrizuzu
