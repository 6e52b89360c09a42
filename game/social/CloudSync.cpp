/*
 * Moves the player's profile to and from the cloud and asks the questions around it: the summary
 * behind the sync screen, saving and loading during play, the title screen's choice, the question
 * after the tutorial and the timed reminders. One CloudSync component sits on the HSystem object
 * and is reached through Of or Current. Other systems come in through two service layers, which
 * InstallCloudServices puts over the existing ones. Server replies and box buttons arrive later,
 * so their closures hold a Ref to the component and test it before use. The summary fields use -1
 * for an unknown cloud copy, and the question texts depend on that.
 */
#include "game/social/CloudSync.h"

#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "game/battle/dialogs/BattleDialogSeam.h"
#include "game/battle/result/ExtraRewardUI.h"
#include "game/framework/ServiceLayer.h"
#include "game/config/util/HUtilText.h"
#include "game/map/ControlMap2D.h"
#include "game/online/CloudSummary.h"
#include "game/online/FBDecode.h"
#include "game/online/HClient.h"
#include "game/social/SyncScreens.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/OptionController.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ShellServicesLayer.h"
#include "game/tutorial/HTutorialManager.h"

namespace VIrizuzu {
namespace {

using DataNetworkTransfer::SaveLoadResultCode;

// Text table ids. The two Unknown texts stand in for their ranked counterparts while the cloud
// level is -1.
constexpr std::int32_t kTextTitle = 5178;
constexpr std::int32_t kTextLoadRestarts = 37000;
constexpr std::int32_t kTextLoadAskUnknown = 5213;
constexpr std::int32_t kTextLoadAsk = 5214;
constexpr std::int32_t kTextSaveAsk = 5215;
constexpr std::int32_t kTextLoadWarning = 5216;
constexpr std::int32_t kTextSaveWarningUnknown = 5217;
constexpr std::int32_t kTextSaveWarning = 5218;
constexpr std::int32_t kTextSaveFailed = 5227;
constexpr std::int32_t kTextLoadFailed = 5228;
constexpr std::int32_t kTextRemindTitle = 5617;
constexpr std::int32_t kTextRemindShopping = 5618;
constexpr std::int32_t kTextRemindBattle = 5619;
constexpr std::int32_t kTextRemindAccept = 5620;

std::string Text(std::int32_t id) { return HUtil::GetString(id); }
// Puts the rank text of a level into the placeholder of a table text.
std::string Ranked(std::int32_t textId, std::int32_t level) {
  return HUtil::ParseString(textId, {HSystem::GetTextSpecialRank(level)});
}

// The result box waits in the pop-up queue of its place; without a queue it shows at once.
void QueueResultBox(PopupController::POPUP_NAME name, std::int32_t displayType, const std::string& text,
                    std::function<void()> onOk) {
  PopupController* popups = PopupController::Instance();
  // With no queue there is no entry to release, so OK hides the box and goes straight to the
  // callback.
  if (!popups) return ShowCloudOkBox(text, [onOk] {
    HideCloudBox();
    if (onOk) onOk();
  });
  hm::LogInfo("cloud: queued \"" + text + "\"");
  popups->Push(
      [text, onOk](const PopupController::Params&) {
        ShowCloudOkBox(text, [onOk] {
          HideCloudBox();
          // The queue entry is released before the callback runs. Without this Pop the finished
          // box would still hold its place in the queue.
          if (PopupController* queue = PopupController::Instance()) queue->Pop();
          if (onOk) onOk();
        });
      },
      name, PopupController::POPUP_TYPE::MESSAGEBOX, static_cast<PopupController::DISPLAY_TYPE>(displayType));
}

void ShowSyncScreen() {
  GuiManager* gui = GuiManager::Existing();
  if (SyncDataGui* screen = gui ? SyncDataGui::Open(*gui) : nullptr) screen->ShowMe();
  else hm::LogError("cloud: the sync screen could not open");
}

// The title screen's road in one direction, from its "Please wait" box on.
void StartRoad(HSystem& sys, bool load) {
  // The flag stores the direction, true for load and false for save. OnCheckSaveGameComplete reads
  // it again to choose the canceled text, so it must be set before the login state starts the
  // road.
  sys.isConfirmedLoadData = load;
  sys.checkingLoadDataState = SubCheckLoadDataState::CHECKLOADDATA_STATE_LOGIN;
}

// The title screen's way into the game once its cloud road has ended.
void EnterTheGame(HSystem& sys) {
  // Both title objects may already be gone, so each is tested before it is destroyed.
  if (sys.goSuperMenu) hm::DestroyImmediate(sys.goSuperMenu.Get());
  if (sys.goLangChoose) hm::DestroyImmediate(sys.goLangChoose.Get());
  sys.isClickPlay = true;
  sys.SwitchState(GameState::GAME_STATE_LOADING_MAP);
  sys.EnterGameTrigger();
}

// The cloud's answers under every later layer: the options' sync button and the world map's
// reminder reach the sync screen through it.
class CloudShellServices final : public ShellServicesLayer {
 public:
  void QuickRemindUserSyncData(std::function<void()> onFail) override {
    // The layer below is asked only when there is no CloudSync, which means no HSystem exists.
    // Otherwise the callback goes to the cloud component, which decides whether to run it.
    if (CloudSync* cloud = CloudSync::Current()) cloud->QuickRemindUserSyncData(std::move(onFail));
    else Prev().QuickRemindUserSyncData(std::move(onFail));
  }
};

// Passes every wallet call to the services it was laid over, except StartSyncReminder, which it
// answers itself. A method added to WalletServices needs a forwarding line here, or the earlier
// layer no longer receives it.
class CloudWalletServices final : public WalletServices {
 public:
  WalletServices* previous = nullptr;

  bool IsShortfallDialogShowing() const override { return P().IsShortfallDialogShowing(); }
  void ShowShortfallDialog(eTypeMoney kind, std::int32_t amount, std::int32_t from) override {
    P().ShowShortfallDialog(kind, amount, from);
  }
  void CountQuestGameMoney(std::int32_t amount) override { P().CountQuestGameMoney(amount); }
  void CountDailyMakeGold(std::int32_t amount) override { P().CountDailyMakeGold(amount); }
  void MonitorMoney(std::int32_t balance) override { P().MonitorMoney(balance); }
  void StartSyncReminder(float delaySeconds) override {
    if (CloudSync* cloud = CloudSync::Current()) {
      // The routine is started on the CloudSync component, not on the wallet layer, which is no
      // component and cannot run one.
      cloud->StartRoutine(cloud->QuickRemindSyncDataWhenShoppingSuccessful_WithDelay(delaySeconds));
    }
  }
  void RefreshEnergyBar(std::int32_t apType) override { P().RefreshEnergyBar(apType); }

 private:
  WalletServices& P() const {
    // Stands in when no earlier services were installed, so the forwards above always have a
    // target.
    static WalletServices none;
    return previous ? *previous : none;
  }
};

// One static instance per layer: the installed pointers stay valid for the whole run, and the
// address can be compared to see whether the layer is already in place.
CloudShellServices& ShellLayer() {
  static CloudShellServices layer;
  return layer;
}
CloudWalletServices& WalletLayer() {
  static CloudWalletServices layer;
  return layer;
}

}  // namespace

void HideCloudBox() {
  if (HMessageBox* box = HMessageBox::instance()) box->Hide();
}

void ShowCloudOkBox(const std::string& text, std::function<void()> onOk) {
  hm::LogInfo("cloud: " + text);
  HMessageBox* box = HMessageBox::instance();
  if (!box) {
    // Without a message box the callback runs at once, so whatever waits for OK, such as a restart
    // or entering the game, still goes on.
    if (onOk) onOk();
    return;
  }
  // Callers in this code hide the box in their own onOk, before going on with their work.
  box->Show(HMessageType::OKBtnOnly, Text(kTextTitle), text, std::move(onOk), nullptr);
}

// Looks for an options screen already under the GuiManager and never creates one; null means there
// is none to update or close.
OptionControllerController* KeptOptionsScreen() {
  GuiManager* gui = GuiManager::Existing();
  hm::Transform* found = gui ? gui->transform()->Find("OptionControllerController") : nullptr;
  return found ? found->sceneObject()->GetComponent<OptionControllerController>() : nullptr;
}

void SetMapWaitsForLoadData(bool waits) {
  if (ControlMap2D* map = ControlMap2D::Existing()) map->waitForPopupLoadData = waits;
}

void EndLoadingTutorialOrCloseOptions(bool closeOptions) {
  // A load begun from the tutorial takes precedence: the tutorial is completed and the options are
  // not touched, even when closeOptions is true. Clearing the flag keeps a later load from being
  // taken for a tutorial one.
  if (HTutorialManager::callLoadGameFromTutorial) {
    HTutorialManager::CompleteTutorialToRestartGame();
    HTutorialManager::callLoadGameFromTutorial = false;
  } else if (OptionControllerController* options = closeOptions ? KeptOptionsScreen() : nullptr) {
    if (GuiManager* gui = GuiManager::Existing()) gui->Hide(*options);
  }
}

void ShowRestartBox(const std::string& text, std::function<void()> callback) {
  ShowCloudOkBox(text, [callback = std::move(callback)] {
    // Order on OK: the box goes, the caller's callback runs, and the restart is requested last, so
    // the callback still works with the current session.
    HideCloudBox();
    if (callback) callback();
    if (HSystem* sys = HSystem::Existing()) sys->RestartGame(0.1f);
  });
}

void InstallCloudServices(HSystem& sys) {
  CloudSync::Of(sys);
  LayerOn<ShellServices>(ShellLayer());
  // A second install must stop here. Otherwise previous would point at this very layer and each
  // forwarded call would call itself without end.
  if (sys.walletServices == &WalletLayer()) return;
  WalletLayer().previous = sys.walletServices;
  sys.walletServices = &WalletLayer();
}

// Returns the component already on the HSystem object or adds one, so repeated calls give the same
// instance. Sys relies on both sharing one object.
CloudSync* CloudSync::Of(HSystem& sys) {
  hm::SceneObject* object = sys.sceneObject();
  if (CloudSync* found = object->GetComponent<CloudSync>()) return found;
  return object->AddComponent<CloudSync>();
}

CloudSync* CloudSync::Current() {
  HSystem* sys = HSystem::Existing();
  return sys ? Of(*sys) : nullptr;
}

HSystem* CloudSync::Sys() const { return sceneObject()->GetComponent<HSystem>(); }

// ---- summary and sync screen ----

void CloudSync::QuickRemindUserSyncData(std::function<void()> failCallback) {
  HSystem* sys = Sys();
  // A profile already synchronized is left alone without a word; failCallback does not run in this
  // case.
  if (!sys || sys->userData.isSynchonized) return;
  // After one successful answer the stored summary is reused and the screen opens without another
  // request.
  if (isAlreadyAskUserDataOnCloud) return ShowSyncScreen();
  if (sys->userData.IsGGIDNull() || !sys->client) {
    // Every player without a cloud id would share one record: nothing is asked.
    hm::LogWarning(sys->client ? "cloud: the profile has no cloud id; nothing is asked" : "cloud: no game-server link");
    if (failCallback) failCallback();
    return;
  }
  // The reply may come after the component is gone; the Ref then tests false and the reply is
  // dropped.
  hm::Ref<CloudSync> self(this);
  sys->client->DoAskUserDataVisible(
      sys->userData.ggid(), [self, failCallback = std::move(failCallback)](std::int32_t code, const auto& reply) {
        if (!self) return;
        if (code != 1) {
          if (failCallback) failCallback();
          return;
        }
        FBDecode record;
        // A reply that does not decode is only logged. It still counts as an answer, so the
        // summary is read from the record as it stands and the sync screen opens.
        if (!record.decode(reply)) hm::LogWarning("cloud summary: the reply does not decode; no copy is known");
        self->HandleResponseAskUserData(1, record);
        ShowSyncScreen();
      });
}

void CloudSync::HandleResponseAskUserData(std::int32_t code, const FBDecode& record) {
  // Reset before the code is checked, so a failed answer leaves all three at -1, the mark for
  // unknown, and not at older numbers.
  crtLevelOnCloud = crtGoldOnCloud = crtCashOnCloud = -1;
  if (code != 1) return;
  isAlreadyAskUserDataOnCloud = true;
  const CloudSummary summary = ReadCloudSummary(record);
  crtLevelOnCloud = summary.level;
  crtGoldOnCloud = summary.gold;
  crtCashOnCloud = summary.cash;
}

// ---- in-game save and load ----

void CloudSync::QuickSaveGameOnCloud(std::int32_t displayType, std::function<void(std::int32_t)> callback) {
  // Handles success and failure; with another result code no box appears and the callback is not
  // called. In both handled cases the callback waits until the player presses OK.
  auto done = [displayType, callback = std::move(callback)](std::int32_t code) {
    if (code == SaveLoadResultCode::SUCCESS) {
      QueueResultBox(PopupController::POPUP_NAME::UPLOADSUCCESS, displayType, "Game successfully saved.", [callback] {
        // The sync button is hidden after a save, unless a load from the tutorial is under way.
        if (!HTutorialManager::callLoadGameFromTutorial) {
          if (OptionControllerController* options = KeptOptionsScreen()) options->HideSynBtn();
        }
        if (callback) callback(SaveLoadResultCode::SUCCESS);
      });
    } else if (code == SaveLoadResultCode::FAILED) {
      QueueResultBox(PopupController::POPUP_NAME::LOGINFAIL, displayType, Text(kTextSaveFailed), [callback] {
        if (callback) callback(SaveLoadResultCode::FAILED);
      });
    }
  };
  HSystem* sys = Sys();
  if (sys && sys->client) sys->client->SaveUserData(std::move(done));
  else done(SaveLoadResultCode::FAILED);
}

void CloudSync::QuickEnterGameByLoadDataFromCloud(bool callFromIG, std::function<void()> callback) {
  HSystem* sys = Sys();
  if (!sys) return;
  // From the title screen the state changes before the request is sent; a call from inside the
  // game stays where it is.
  if (!callFromIG) sys->SwitchStateEnterGameNormal(true);
  hm::Ref<CloudSync> self(this);
  auto done = [self, callFromIG, callback = std::move(callback)](std::int32_t code) {
    HSystem* owner = self ? self->Sys() : nullptr;
    if (!owner) return;
    // On failure the player confirms a box and the callback runs, with no restart. A code that is
    // neither success nor failure ends without a box or callback.
    if (code == SaveLoadResultCode::FAILED) {
      ShowCloudOkBox(Text(kTextLoadFailed), [callback] {
        HideCloudBox();
        if (callback) callback();
      });
      return;
    }
    if (code != SaveLoadResultCode::SUCCESS) return;
    // The loaded profile is written to the local save first, before the game restarts or goes on
    // from the title screen.
    owner->SaveGameLocal(true);
    // Inside the game the callback goes along to the restart box. On the title road it is not used
    // after success: the policy step leads straight into the game.
    if (callFromIG) return self->RestartAfterCloudLoadInGame(callback);
    owner->ShowGDPRPolicy([self] {
      if (self) self->EnterGameAfterCloudLoad();
    });
  };
  if (sys->client) sys->client->LoadUserData(std::move(done));
  else done(SaveLoadResultCode::FAILED);
}

void CloudSync::EnterGameAfterCloudLoad() {
  HSystem* sys = Sys();
  if (!sys) return;
  // The same key is set when the player declines in LoadFromCloud, so both outcomes record that
  // the question was answered.
  hm::Prefs::Current().SetInt("isAskedLoadData", 1);
  if (sys->btnLoad) sys->btnLoad->SetActive(false);
  if (sys->btnSave) sys->btnSave->SetActive(false);
  sys->EnterGameTrigger();
  sys->SwitchState(GameState::GAME_STATE_LOADING_MAP);
  isLoadCloudBefore_ = true;
}

void CloudSync::RestartAfterCloudLoadInGame(std::function<void()> callback) {
  // Closes what the load was started from before the restart box appears: either the tutorial is
  // completed or a kept options screen is hidden.
  EndLoadingTutorialOrCloseOptions(true);
  ShowRestartBox(Text(kTextLoadRestarts), std::move(callback));
}

// ---- the two questions ----

void CloudSync::DetectDataOnCloudAndAskUser(std::function<void()> yesAction, std::function<void()> noAction) {
  HSystem* sys = Sys();
  if (!sys) return;
  sys->isClickPlay = true;
  // With a known level the question names the cloud copy's rank; at -1 the text without a rank is
  // used.
  const std::string text = crtLevelOnCloud == -1 ? Text(kTextLoadAskUnknown) : Ranked(kTextLoadAsk, crtLevelOnCloud);
  if (HMessageBox* box = HMessageBox::instance()) {
    // The question speaks of the copy to be loaded and the warning of the local profile's rank,
    // the one at stake. AskUserToSaveDataToCloud has these two the other way round.
    box->Show(HMessageType::Question, Text(kTextTitle), text, std::move(yesAction), std::move(noAction), false,
              Ranked(kTextLoadWarning, sys->userData.level));
  }
}

void CloudSync::AskUserToSaveDataToCloud(std::function<void()> yesAction, std::function<void()> noAction) {
  HSystem* sys = Sys();
  if (!sys) return;
  sys->isClickPlay = true;
  const std::string warning =
      crtLevelOnCloud == -1 ? Text(kTextSaveWarningUnknown) : Ranked(kTextSaveWarning, crtLevelOnCloud);
  if (HMessageBox* box = HMessageBox::instance()) {
    box->Show(HMessageType::Question, Text(kTextTitle), Ranked(kTextSaveAsk, sys->userData.level),
              std::move(yesAction), std::move(noAction), false, warning);
  }
}

// ---- the title screen's road ----

void CloudSync::LoadFromCloud() {
  HMessageBox* box = HMessageBox::instance();
  if (!box) return;
  hm::Ref<CloudSync> self(this);
  // Yes starts the road in the load direction. No stores that the question was asked, which
  // SaveToCloud does not do when declined.
  box->Show(HMessageType::Question, Text(kTextTitle), "Do you want to check and load saved data on cloud ?",
            [self] {
              HideCloudBox();
              if (HSystem* sys = self ? self->Sys() : nullptr) StartRoad(*sys, true);
            },
            [] {
              hm::Prefs::Current().SetInt("isAskedLoadData", 1);
              HideCloudBox();
            });
}

void CloudSync::SaveToCloud() {
  HMessageBox* box = HMessageBox::instance();
  if (!box) return;
  hm::Ref<CloudSync> self(this);
  box->Show(HMessageType::Question, Text(kTextTitle), "Do you want to save data to cloud ?",
            [self] {
              HideCloudBox();
              if (HSystem* sys = self ? self->Sys() : nullptr) StartRoad(*sys, false);
            },
            HideCloudBox);
}

void CloudSync::OnCheckSaveGameComplete(std::int32_t result) {
  HSystem* sys = Sys();
  if (!sys) return;
  // Results 1 and 2 enter the game at once. Result 3 first shows that the load or save was
  // canceled and enters after OK. Other values leave the title screen as it is.
  switch (result) {
    case 1:
    case 2:
      EnterTheGame(*sys);
      break;
    case 3: {
      hm::Ref<CloudSync> self(this);
      ShowCloudOkBox(sys->isConfirmedLoadData ? "Load data was canceled." : "Save data was canceled.", [self] {
        HideCloudBox();
        if (HSystem* owner = self ? self->Sys() : nullptr) EnterTheGame(*owner);
      });
      break;
    }
    default:
      break;
  }
}

// ---- the end-of-tutorial question ----

void CloudSync::AskSyncDataAtTutorial() { StartRoutine(AskSyncDataBeginTutorial(kTutorialQuestionDelay)); }

hm::Routine CloudSync::AskSyncDataBeginTutorial(float waitTime) {
  co_await hm::WaitSeconds(waitTime);
  // Tested after the wait and cleared below, so if the routine is started twice the second run
  // finds false and does not ask again.
  if (!askLoadDataWhenDoneTutorial) co_return;
  // Holds back the map's own pop-ups while the question is open. The refusal and the failed load
  // both release them.
  SetMapWaitsForLoadData(true);
  askLoadDataWhenDoneTutorial = false;
  hm::Ref<CloudSync> self(this);
  DetectDataOnCloudAndAskUser(
      [self] {
        HideCloudBox();
        HSystem* sys = self ? self->Sys() : nullptr;
        if (!sys) return;
        // Must be set before the load starts, since a successful load reads it in
        // EndLoadingTutorialOrCloseOptions to complete the tutorial instead of closing the
        // options.
        HTutorialManager::callLoadGameFromTutorial = true;
        if (sys->binaryController) sys->binaryController.reset();
        // A failed load leaves the player where they were: the map opens its pop-ups again.
        self->QuickEnterGameByLoadDataFromCloud(true, [] {
          HTutorialManager::callLoadGameFromTutorial = false;
          SetMapWaitsForLoadData(false);
        });
      },
      [] {
        // A refusal is stored in the preferences under its own key, separate from the title
        // screen's.
        hm::Prefs::Current().SetInt("SynDataAsk", 1);
        SetMapWaitsForLoadData(false);
        HideCloudBox();
      });
}

// ---- reminders ----

bool CloudSync::isTempBlockRemindSyncData() {
  // The value -1 means no block. Otherwise it is a game time up to and including which reminders
  // stay quiet: with 160 stored, time 160 is still blocked, while 161 resets the field to -1 and
  // allows one.
  if (timeBlockPopupRemindSyncData == -1) return false;
  if (timeBlockPopupRemindSyncData < hm::Time::time()) {
    timeBlockPopupRemindSyncData = -1;
    return false;
  }
  return true;
}

void CloudSync::ShowSyncReminder(std::int32_t textId, const char* refusalKey, std::int32_t refusals) {
  // The pause begins as soon as a reminder is due, whatever the answer, and even when no message
  // box exists to show it.
  timeBlockPopupRemindSyncData = hm::Time::time() + kRemindBlockSeconds;
  hm::LogInfo(std::string("cloud: the save-to-cloud reminder asks (") + refusalKey + ")");
  HMessageBox* box = HMessageBox::instance();
  if (!box) return;
  hm::Ref<CloudSync> self(this);
  box->ShowCustom(
      HMessageType::Question, Text(kTextRemindTitle), Text(textId),
      [self] {
        // No callback is passed, so a failed request after Yes ends without a message to the
        // player.
        if (self) self->QuickRemindUserSyncData(nullptr);
        HideCloudBox();
      },
      [key = std::string(refusalKey), refusals] {
        // Stores the count read by the caller plus one. Accepting leaves the count as it was, so
        // refusals add up over time and are not reset here.
        hm::Prefs::Current().SetInt(key, refusals + 1);
        HideCloudBox();
      },
      Text(kTextRemindAccept), "Cancel");
}

bool CloudSync::CanSaveToCloud() const {
  const HSystem* sys = Sys();
  return sys && !sys->userData.IsGGIDNull() && sys->client;
}

bool CloudSync::RemindersSilent() {
  const HSystem* sys = Sys();
  // The synchronized test comes first, so such a profile does not reach the log line below. A
  // missing system is silent as well.
  if (!sys || sys->userData.isSynchonized) return true;
  // Without a cloud id or a game-server link the reminder's Yes would lead nowhere.
  if (!CanSaveToCloud()) {
    hm::LogInfo("cloud: no cloud id, the save-to-cloud reminder stays quiet");
    return true;
  }
  return isTempBlockRemindSyncData();
}

void CloudSync::QuickRemindSyncDataWhenShoppingSuccessful() {
  if (RemindersSilent()) return;
  const std::int32_t refusals = hm::Prefs::Current().GetInt("syncShopCancelCounter", 0);
  // The comparison is strict, so a count equal to the limit still asks. If the limit were 3,
  // counts 0 to 3 would ask and the fourth refusal, stored as 4, would end the reminders.
  if (refusals > kRemindMaxRefusals) return;
  ShowSyncReminder(kTextRemindShopping, "syncShopCancelCounter", refusals);
}

hm::Routine CloudSync::QuickRemindSyncDataWhenShoppingSuccessful_WithDelay(float delay) {
  // Only waits: a spend does not show the shopping reminder.
  co_await hm::WaitSeconds(delay);
}

void CloudSync::QuickRemindSyncDataWhenCompleteBattle() {
  // Battles finished while reminders are silent return here and are not added to the battle
  // counter.
  if (RemindersSilent()) return;
  hm::PrefsStore& prefs = hm::Prefs::Current();
  const std::int32_t refusals = prefs.GetInt("syncCancelCounter", 0);
  if (refusals > kRemindMaxRefusals) return;
  const std::int32_t battles = prefs.GetInt("completeBattleCounter", 0);
  // Stops at the largest value, since adding one more would overflow a signed integer.
  if (battles < std::numeric_limits<std::int32_t>::max()) prefs.SetInt("completeBattleCounter", battles + 1);
  // Uses the count from before the increment, so the first counted battle has 0 and asks. With a
  // step of 5, the first, sixth and eleventh would ask.
  if (battles % kRemindEveryBattles != 0) return;
  ShowSyncReminder(kTextRemindBattle, "syncCancelCounter", refusals);
}

hm::Routine CloudSync::ShowQuickRemindSyncDataWhenCompleteBattle(float time) {
  co_await hm::WaitSeconds(time);
  // True while a message box, the piggy bank popup or an extra reward screen is up; the reminder
  // uses the shared message box and must not replace one in use.
  const auto covered = [this] {
    const HMessageBox* box = HMessageBox::instance();
    return (box && box->isMessageBoxShowing) || BattleDialogSeam::Current().PiggyBankPopupOpen() ||
           world()->FindObjectOfType<ExtraRewardUI>() != nullptr;
  };
  while (covered()) co_await hm::WaitSeconds(0.5f);
  // The silence, refusal and battle tests run after the waiting, so they see the state at the
  // moment the reminder could appear.
  QuickRemindSyncDataWhenCompleteBattle();
}

}  // namespace VIrizuzu
