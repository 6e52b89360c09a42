/*
 * Drives three cloud-save screens over the local profile in HSystem and a cloud copy. The sync
 * screen shows both summaries, asks before each transfer and locks its buttons until the transfer
 * ends or a timeout closes it. The other two share one table: SetData fills it, the showing
 * methods reveal the rows once data has come, and hiding clears that state. The comparison button
 * only sets a state in HSystem, while the older screen sends the request itself and reports the
 * outcome. Callbacks hold a Ref to their screen and test it, because an answer can outlive the
 * screen.
 */
#include "game/social/SyncScreens.h"

#include <any>
#include <string>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/social/CloudSync.h"
#include "game/online/HClient.h"
#include "game/online/UserData.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/OptionController.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/tutorial/HTutorialManager.h"

namespace VIrizuzu {
namespace {

using DataNetworkTransfer::SaveLoadResultCode;

constexpr std::int32_t kTextTitle = 5178;
constexpr std::int32_t kTextLoadRestarts = 5210;
constexpr std::int32_t kTextLevel = 5219;
constexpr std::int32_t kTextNoNetwork = 5230;
// The title screen's road ends with these (CloudSync::OnCheckSaveGameComplete).
constexpr std::int32_t kReportSuccess = 1;
constexpr std::int32_t kReportFailed = 2;
constexpr std::int32_t kReportCancel = 3;

// A reference that resolves to no label is skipped, so a template lacking one of the labels still
// shows the rest.
void SetText(const hm::Ref<hm::UILabel>& label, const std::string& text) {
  if (hm::UILabel* l = label.Get()) l->SetText(text);
}

void SetActive(const hm::Ref<hm::SceneObject>& object, bool on) {
  if (hm::SceneObject* o = object.Get()) o->SetActive(on);
}

void EnableButton(const hm::Ref<hm::UIButton>& button, bool on) {
  if (hm::UIButton* b = button.Get()) b->SetIsEnabled(on);
}

std::string LevelText(std::int32_t level) { return HUtil::ParseString(kTextLevel, {std::int64_t{level}}); }
std::string AmountOrUnknown(std::int32_t amount) { return amount == -1 ? "???" : std::to_string(amount); }

}  // namespace

// ---- the sync screen ----

SyncDataGui* SyncDataGui::Open(GuiManager& gui) { return FindOrDrawScreen<SyncDataGui>(gui.world(), kTemplate); }

// The buttons and the timeout are reset ahead of the early return, so a limit left from the last
// showing can't close the screen just opened. Without HSystem or CloudSync the screen object is
// not activated.
void SyncDataGui::ShowMe() {
  SetButtonStatus(SyncType::None);
  waitingTimeout = -1;
  HSystem* sys = HSystem::Existing();
  CloudSync* cloud = CloudSync::Current();
  if (!sys || !cloud) return;
  SetText(localLevel, LevelText(sys->userData.level));
  // Gold is payMoney and cash is gameMoney, the same pairing Rows uses; swapping them would put
  // the wrong local amount beside the cloud's.
  SetText(localGolds, std::to_string(sys->payMoney()));
  SetText(localCashes, std::to_string(sys->gameMoney()));
  const bool unknown = cloud->crtLevelOnCloud == -1 && cloud->crtGoldOnCloud == -1 && cloud->crtCashOnCloud == -1;
  SetActive(cloudGroupInfo, !unknown);
  SetActive(cloudNoDataInfo, unknown);
  if (!unknown) {
    SetText(cloudLevel, LevelText(cloud->crtLevelOnCloud));
    SetText(cloudGolds, AmountOrUnknown(cloud->crtGoldOnCloud));
    SetText(cloudCashes, AmountOrUnknown(cloud->crtCashOnCloud));
  }
  sceneObject()->SetActive(true);
}

void SyncDataGui::HideMe() { sceneObject()->SetActive(false); }

// One state drives all the widgets. None shows both actions with live buttons; Upload swaps the
// local action for its waiting mark, and Download does the same on the cloud side. Cancel is
// disabled too while a transfer runs, so the player waits for its end or for the timeout.
void SyncDataGui::SetButtonStatus(SyncType type) {
  currentSyncType = type;
  if (type != SyncType::None && type != SyncType::Upload && type != SyncType::Download) return;
  const bool idle = type == SyncType::None;
  SetActive(localAction, type != SyncType::Upload);
  SetActive(cloudAction, type != SyncType::Download);
  EnableButton(localButton, idle);
  EnableButton(cloudButton, idle);
  SetActive(localWaiting, type == SyncType::Upload);
  SetActive(cloudWaiting, type == SyncType::Download);
  EnableButton(buttonCancel, idle);
}

void SyncDataGui::OnUploadDataToCloud_Click() {
  CloudSync* cloud = CloudSync::Current();
  if (currentSyncType != SyncType::None || !cloud) return;
  hm::Ref<SyncDataGui> self(this);
  // The state and the time limit are set only in the first callback, after the player agrees;
  // refusing just closes the box and leaves the screen idle.
  cloud->AskUserToSaveDataToCloud(
      [self] {
        SyncDataGui* screen = self.Get();
        CloudSync* owner = CloudSync::Current();
        // The question can be answered after the screen or CloudSync has gone. The box must still
        // be closed then, or it would stay over whatever is shown.
        if (!screen || !owner) return HideCloudBox();
        screen->SetButtonStatus(SyncType::Upload);
        // Agreed to at second 100, the limit is 117; Update closes the screen on the first frame
        // past it if no answer has done so.
        screen->waitingTimeout = hm::Time::time() + POPUP_WAITING_TIMEOUT;
        HideCloudBox();
        owner->QuickSaveGameOnCloud(static_cast<std::int32_t>(PopupController::DISPLAY_TYPE::ANYWHERE),
                                    [self](std::int32_t) {
                                      // The result code is not looked at here: success and failure
                                      // both close the screen.
                                      if (self) self->HideMe();
                                    });
      },
      HideCloudBox);
}

// Follows the upload's path, with the same lock, the same second check after the question and the
// same time limit, but its closing callback receives no result code.
void SyncDataGui::OnDownloadDataFromCloud_Click() {
  CloudSync* cloud = CloudSync::Current();
  if (currentSyncType != SyncType::None || !cloud) return;
  hm::Ref<SyncDataGui> self(this);
  cloud->DetectDataOnCloudAndAskUser(
      [self] {
        SyncDataGui* screen = self.Get();
        CloudSync* owner = CloudSync::Current();
        if (!screen || !owner) return HideCloudBox();
        screen->SetButtonStatus(SyncType::Download);
        screen->waitingTimeout = hm::Time::time() + POPUP_WAITING_TIMEOUT;
        HideCloudBox();
        owner->QuickEnterGameByLoadDataFromCloud(true, [self] {
          if (self) self->HideMe();
        });
      },
      HideCloudBox);
}

// A limit of 117 leaves the screen open at exactly 117 and closes it just after. Clearing the mark
// makes this happen once. Only the screen is hidden; the running request is not cancelled.
void SyncDataGui::Update() {
  if (waitingTimeout == -1 || waitingTimeout >= hm::Time::time()) return;
  waitingTimeout = -1;
  HideMe();
}

void SyncDataGui::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "localLevel", ctx, localLevel);
  hm::ReadRef(props, "localGolds", ctx, localGolds);
  hm::ReadRef(props, "localCashes", ctx, localCashes);
  hm::ReadRef(props, "cloudLevel", ctx, cloudLevel);
  hm::ReadRef(props, "cloudGolds", ctx, cloudGolds);
  hm::ReadRef(props, "cloudCashes", ctx, cloudCashes);
  hm::ReadRef(props, "cloudGroupInfo", ctx, cloudGroupInfo);
  hm::ReadRef(props, "cloudNoDataInfo", ctx, cloudNoDataInfo);
  hm::ReadRef(props, "localAction", ctx, localAction);
  hm::ReadRef(props, "localButton", ctx, localButton);
  hm::ReadRef(props, "localWaiting", ctx, localWaiting);
  hm::ReadRef(props, "cloudAction", ctx, cloudAction);
  hm::ReadRef(props, "cloudButton", ctx, cloudButton);
  hm::ReadRef(props, "cloudWaiting", ctx, cloudWaiting);
  hm::ReadRef(props, "buttonCancel", ctx, buttonCancel);
}

void SyncDataGui::Register() {
  hm::ComponentRegistry::Register<SyncDataGui>("SyncDataGui");
  // Handlers are bound by string, so the compiler does not notice when a name here and the name a
  // sender uses drift apart.
  hm::Messages<SyncDataGui>::On("OnUploadDataToCloud_Click", &SyncDataGui::OnUploadDataToCloud_Click);
  hm::Messages<SyncDataGui>::On("OnDownloadDataFromCloud_Click", &SyncDataGui::OnDownloadDataFromCloud_Click);
  hm::Messages<SyncDataGui>::On("OnCancel_Click", &SyncDataGui::OnCancel_Click);
}

// ---- the rows both comparison screens share ----

std::array<std::int32_t, CloudRowsScreen::kRows> CloudRowsScreen::Rows(const DataNetworkTransfer::UserData& p) {
  // The order is a contract: WriteRows pairs value i with label i and groups the digits of indexes
  // 1 and 2, so moving a value here means changing both.
  return {p.levelQuestMission, p.gameMoney, p.payMoney, p.grenadesCount, p.aidKitCount};
}

// 300 beside 200 is green, 200 beside 300 red, equal values white. WriteRows passes the moving
// side as `mine`, so red warns that the copy about to replace the other holds less.
hm::Color CloudRowsScreen::CellColour(std::int32_t mine, std::int32_t other) {
  if (mine > other) return kGreen;
  if (mine < other) return kRed;
  return kWhite;
}

bool CloudRowsScreen::WriteRows(bool isLoad, const nlohmann::json* node) {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return false;
  std::array<std::int32_t, kRows> cloud{};
  if (node) {
    // A copy is kept until ClearRows, so the caller's node need not outlive this call.
    cloudDataNode = *node;
    // The node is read into a new profile, which keeps its defaults: the cloud column shows them.
    DataNetworkTransfer::UserData cloudProfile;
    // The defaults must go in before ToUserData; set after it, they would overwrite the values
    // read from the node.
    cloudProfile.gameMoney = DataPlayerDefault::Default_GameMoney;
    cloudProfile.payMoney = DataPlayerDefault::Default_PayMoney;
    cloudProfile.grenadesCount = DataPlayerDefault::Default_Grenades_Count;
    cloudProfile.aidKitCount = DataPlayerDefault::Default_AidKit_Count;
    DataNetworkTransfer::UserData::ToUserData(*node, cloudProfile);
    cloud = Rows(cloudProfile);
  }
  const auto local = Rows(sys->userData);
  // At most one side is coloured. With 500 gold in the cloud and 200 here, a load paints the cloud
  // cell green and leaves the local one white; a save paints the local cell red and leaves the
  // cloud one white.
  const bool cloudMoves = node && isLoad;
  const bool localMoves = node && !isLoad;
  for (std::size_t i = 0; i < kRows; ++i) {
    // Cash and gold are grouped by three digits.
    const auto text = [i](std::int32_t v) { return i == 1 || i == 2 ? HUtil::GetStringFormatNum(v) : std::to_string(v); };
    // The template may list fewer labels than there are rows, or empty references. The size is
    // tested before indexing, so missing cells are skipped and the others still written.
    if (hm::UILabel* cell = i < dataCloud.size() ? dataCloud[i].Get() : nullptr) {
      cell->SetText(text(cloud[i]));
      cell->SetColor(cloudMoves ? CellColour(cloud[i], local[i]) : kWhite);
    }
    if (hm::UILabel* cell = i < dataLocal.size() ? dataLocal[i].Get() : nullptr) {
      cell->SetText(text(local[i]));
      cell->SetColor(localMoves ? CellColour(local[i], cloud[i]) : kWhite);
    }
  }
  return true;
}

// One flag governs the buttons and the rows together, so the save/load button appears only along
// with values to judge by.
void CloudRowsScreen::ShowRows() const {
  SetActive(btnGroup, isInitialData);
  SetActive(dataLines, isInitialData);
}

// The labels keep their old text; clearing the flag is what makes ShowRows hide them until SetData
// has written new values.
void CloudRowsScreen::ClearRows() {
  isInitialData = false;
  cloudDataNode.reset();
  sceneObject()->SetActive(false);
}

void CloudRowsScreen::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "btnGroup", ctx, btnGroup);
  hm::ReadRef(props, "dataLines", ctx, dataLines);
  hm::ReadRef(props, "labelSaveLoad", ctx, labelSaveLoad);
  hm::ReadRefs(props, "dataLocal", ctx, dataLocal);
  hm::ReadRefs(props, "dataCloud", ctx, dataCloud);
}

// ---- the comparison screen ----

CompareDataEvent* CompareDataEvent::Open(GuiManager& gui) {
  return FindOrDrawScreen<CompareDataEvent>(gui.world(), kTemplate);
}

void CompareDataEvent::ShowMe() {
  sceneObject()->SetActive(true);
  ShowRows();
}

void CompareDataEvent::HideMe() {
  isLoadCloud = false;
  ClearRows();
}

void CompareDataEvent::SetData(bool isLoad, const nlohmann::json* node) {
  // The node is tested first because WriteRows accepts null and would fill the cloud column with
  // zeros. When the block is skipped, earlier rows stay visible, and a cleared screen stays
  // without rows.
  if (node && WriteRows(isLoad, node)) {
    SetText(labelSaveLoad, isLoad ? "Load" : "Save");
    isLoadCloud = isLoad;
    isInitialData = true;
  }
  ShowRows();
}

// Nothing is sent from here: the click puts up a box without handlers, leaves the load state in
// HSystem and closes the screen.
void CompareDataEvent::BtnSaveLoadClick() {
  if (HMessageBox* box = HMessageBox::instance()) {
    box->Show(HMessageType::Blank, HUtil::GetString(kTextTitle), "Please wait", nullptr, nullptr);
  }
  if (HSystem* sys = HSystem::Existing()) sys->checkingLoadDataState = SubCheckLoadDataState::CHECKLOADDATA_STATE_LOADDATA;
  HideMe();
}

void CompareDataEvent::Register() {
  hm::ComponentRegistry::Register<CompareDataEvent>("CompareDataEvent");
  hm::Messages<CompareDataEvent>::On("BtnSaveLoadClick", &CompareDataEvent::BtnSaveLoadClick);
  hm::Messages<CompareDataEvent>::On("BtnCancelClick", &CompareDataEvent::BtnCancelClick);
}

// ---- the older save/load screen ----

void GuiSyncDataEvent_Obsolete::Show() {
  sceneObject()->SetActive(true);
  ShowRows();
  // The wait label and the rows exclude each other: the label shows until SetData has run, the
  // rows afterwards.
  SetActive(labelWait, !isInitialData);
}

// Puts the defaults back so the next opening doesn't inherit them. Report reads isMainMenuCalled,
// so it has to run before this.
void GuiSyncDataEvent_Obsolete::Hide() {
  isMainMenuCalled = false;
  saveLoadType = SaveLoadType::SaveData;
  ClearRows();
}

void GuiSyncDataEvent_Obsolete::SetSaveLoadType(SaveLoadType type) {
  saveLoadType = type;
  SetText(labelSaveLoad, type == SaveLoadType::SaveData ? "Save" : "Load");
}

// Unlike the comparison screen, this one accepts a null node and shows the rows with a white cloud
// column of zeros. `isLoad` only picks the colours; what the button sends is decided by
// SetSaveLoadType.
void GuiSyncDataEvent_Obsolete::SetData(bool isLoad, const nlohmann::json* node) {
  WriteRows(isLoad, node);
  isInitialData = true;
  ShowRows();
  SetActive(labelWait, false);
}

// A load started from the tutorial is not reported, even when isMainMenuCalled is set.
void GuiSyncDataEvent_Obsolete::Report(std::int32_t result) const {
  if (!isMainMenuCalled || HTutorialManager::callLoadGameFromTutorial) return;
  if (CloudSync* cloud = CloudSync::Current()) cloud->OnCheckSaveGameComplete(result);
}

void GuiSyncDataEvent_Obsolete::ShowEndBox(const std::string& text, std::int32_t result) {
  hm::Ref<GuiSyncDataEvent_Obsolete> self(this);
  // The box is closed before the Ref is tested, so it goes away even when the screen no longer
  // exists.
  ShowCloudOkBox(text, [self, result] {
    HideCloudBox();
    if (!self) return;
    self->Report(result);
    self->Hide();
  });
}

void GuiSyncDataEvent_Obsolete::OnBtnSaveLoadClick() {
  HSystem* sys = HSystem::Existing();
  // One request at a time: a second tap would send it again and answer twice.
  if (waitingReply_) return;
  if (!sys || !sys->client || !sys->isNetworkAvailable()) {
    return ShowEndBox(HUtil::GetString(kTextNoNetwork), kReportFailed);
  }
  // Set before the request goes out: if the client answered at once, setting it afterwards would
  // undo the reply's reset and leave the button dead.
  waitingReply_ = true;
  hm::Ref<GuiSyncDataEvent_Obsolete> self(this);
  if (saveLoadType == SaveLoadType::LoadData) {
    sys->client->LoadUserData([self](std::int32_t code) {
      if (self) self->OnLoadReply(code);
    });
  } else {
    sys->client->SaveUserData([self](std::int32_t code) {
      if (self) self->OnSaveReply(code);
    });
  }
}

// The flag is cleared for every code, so after one that is neither success nor failure the screen
// stays open and the button works again.
void GuiSyncDataEvent_Obsolete::OnSaveReply(std::int32_t code) {
  waitingReply_ = false;
  if (code == SaveLoadResultCode::FAILED) return ShowEndBox("Failed to save game.", kReportFailed);
  if (code != SaveLoadResultCode::SUCCESS) return;
  hm::Ref<GuiSyncDataEvent_Obsolete> self(this);
  ShowCloudOkBox("Game successfully saved.", [self] {
    // This test must come before Hide, which resets isMainMenuCalled and would make an opening
    // from the title screen look like one from the options.
    if (self && !self->isMainMenuCalled && !HTutorialManager::callLoadGameFromTutorial) {
      if (OptionControllerController* options = KeptOptionsScreen()) options->HideSynBtn();
    }
    HideCloudBox();
    if (!self) return;
    self->Report(kReportSuccess);
    self->Hide();
  });
}

// A loaded profile is saved locally before the outcome is passed on. From the title screen the
// report ends the method; otherwise the screen closes and the restart box follows.
void GuiSyncDataEvent_Obsolete::OnLoadReply(std::int32_t code) {
  waitingReply_ = false;
  if (code == SaveLoadResultCode::FAILED) return ShowEndBox("Failed to load game.", kReportFailed);
  if (code != SaveLoadResultCode::SUCCESS) return;
  EndLoadingTutorialOrCloseOptions(!isMainMenuCalled);
  if (HSystem* sys = HSystem::Existing()) sys->SaveGameLocal(false);
  if (isMainMenuCalled) return Report(kReportSuccess);
  Hide();
  ShowRestartBox(HUtil::GetString(kTextLoadRestarts), nullptr);
}

void GuiSyncDataEvent_Obsolete::OnBtnCancelClick() {
  if (isMainMenuCalled) {
    // Calls CloudSync directly because Report stays silent during a tutorial load, and a cancel
    // has to get through in that case too.
    if (CloudSync* cloud = CloudSync::Current()) cloud->OnCheckSaveGameComplete(kReportCancel);
  }
  if (HTutorialManager::callLoadGameFromTutorial) {
    SetMapWaitsForLoadData(false);
    HTutorialManager::CompleteTutorial();
    hm::Prefs::Current().SetInt("SynDataAsk", 1);
    // The tutorial is over: a flag left set would keep every later opening from reporting.
    HTutorialManager::callLoadGameFromTutorial = false;
  }
  Hide();
}

void GuiSyncDataEvent_Obsolete::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  CloudRowsScreen::ReadProperties(props, ctx);
  hm::ReadRef(props, "labelWait", ctx, labelWait);
}

void GuiSyncDataEvent_Obsolete::Register() {
  hm::ComponentRegistry::Register<GuiSyncDataEvent_Obsolete>("GuiSyncDataEvent_Obsolete");
  hm::Messages<GuiSyncDataEvent_Obsolete>::On("OnBtnSaveLoadClick", &GuiSyncDataEvent_Obsolete::OnBtnSaveLoadClick);
  hm::Messages<GuiSyncDataEvent_Obsolete>::On("OnBtnCancelClick", &GuiSyncDataEvent_Obsolete::OnBtnCancelClick);
}

hm::SceneObject* GuiSyncDataController_Obsolete::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  // Without the template or its event component this returns null before the base Init runs.
  if (!screen || !TakeComponent(*screen, guiEvent, templatePath())) return nullptr;
  return GuiController::Init();
}

void GuiSyncDataController_Obsolete::Show(const ScreenParams& params) {
  GuiSyncDataEvent_Obsolete* screen = guiEvent.Get();
  if (!screen) return;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. A boxed enum
  // or 64-bit integer therefore counts as absent, and the screen falls back to saving.
  const auto* type = params.size() > 0 ? std::any_cast<std::int32_t>(&params[0]) : nullptr;
  const auto* fromTitle = params.size() > 1 ? std::any_cast<bool>(&params[1]) : nullptr;
  // Only a load asks for one; anything else saves, so the caption always names what the button does.
  using Type = GuiSyncDataEvent_Obsolete::SaveLoadType;
  screen->SetSaveLoadType(type && *type == static_cast<std::int32_t>(Type::LoadData) ? Type::LoadData : Type::SaveData);
  screen->SetMainMenuCalled(fromTitle && *fromTitle);
  screen->Show();
  GuiController::Show(params);
}

}  // namespace VIrizuzu
