/*
 * Runs two screens about cloud saves: one starts an upload or download, the other compares the
 * local profile with a cloud one. On the sync screen a click leads to a question from CloudSync;
 * agreeing switches the buttons to waiting, starts a deadline and begins the transfer, and either
 * its completion or the deadline hides the screen. On the comparison screen SetData fills the
 * rows, and the button hands the next step to HSystem through a state value. Widgets are held as
 * references that may be empty, so the helpers skip those that are absent.
 */
#include "game/online/SyncScreens.h"

#include <string>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/framework/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/online/CloudSync.h"
#include "game/online/UserData.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {
namespace {

constexpr std::int32_t kTextTitle = 5178;
constexpr std::int32_t kTextLevel = 5219;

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
// The value -1 stands for an amount not known from the cloud; 0 is a real amount and is shown as
// "0".
std::string AmountOrUnknown(std::int32_t amount) { return amount == -1 ? "???" : std::to_string(amount); }

void HideBox() {
  if (HMessageBox* box = HMessageBox::instance()) box->Hide();
}

}  // namespace

// ---- the sync screen ----

SyncDataGui* SyncDataGui::Open(GuiManager& gui) { return FindOrDrawScreen<SyncDataGui>(gui.world(), kTemplate); }

void SyncDataGui::ShowMe() {
  // Reset before the checks below, because HideMe leaves the last transfer's state and deadline in
  // place. Without this a reopened screen would refuse clicks.
  SetButtonStatus(SyncType::None);
  waitingTimeout = -1;
  HSystem* sys = HSystem::Existing();
  CloudSync* cloud = CloudSync::Current();
  // Without the system or the cloud there is nothing to show, and the screen is not activated.
  if (!sys || !cloud) return;
  SetText(localLevel, LevelText(sys->userData.level));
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

// Draws the three states from one value. For Upload the local action gives way to its waiting
// mark, the cloud action stays visible, and both transfer buttons and Cancel are disabled;
// Download mirrors this.
void SyncDataGui::SetButtonStatus(SyncType type) {
  currentSyncType = type;
  // Another type is still stored, which blocks further clicks, but the widgets stay as they were.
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
  // One transfer at a time: a click counts only while the screen is idle.
  if (currentSyncType != SyncType::None || !cloud) return;
  // The player may answer after the screen is gone, so the callbacks hold a checked reference and
  // not `this`.
  hm::Ref<SyncDataGui> self(this);
  cloud->AskUserToSaveDataToCloud(
      [self] {
        SyncDataGui* screen = self.Get();
        // Looked up again, since the cloud object found at the click may no longer exist when the
        // answer comes.
        CloudSync* owner = CloudSync::Current();
        if (!screen || !owner) return HideBox();
        // The state and deadline are set before the save starts, so they are in place even if it
        // finishes at once. Refusing only hides the box and leaves the screen idle.
        screen->SetButtonStatus(SyncType::Upload);
        screen->waitingTimeout = hm::Time::time() + POPUP_WAITING_TIMEOUT;
        HideBox();
        owner->QuickSaveGameOnCloud(static_cast<std::int32_t>(PopupController::DISPLAY_TYPE::ANYWHERE),
                                    [self](std::int32_t) {
                                      // The result code is ignored: the screen closes whatever it
                                      // says.
                                      if (self) self->HideMe();
                                    });
      },
      HideBox);
}

// Follows the upload's steps: ask first, then mark the screen as waiting, then start. The final
// callback closes the screen if it still exists.
void SyncDataGui::OnDownloadDataFromCloud_Click() {
  CloudSync* cloud = CloudSync::Current();
  if (currentSyncType != SyncType::None || !cloud) return;
  hm::Ref<SyncDataGui> self(this);
  cloud->DetectDataOnCloudAndAskUser(
      [self] {
        SyncDataGui* screen = self.Get();
        CloudSync* owner = CloudSync::Current();
        if (!screen || !owner) return HideBox();
        screen->SetButtonStatus(SyncType::Download);
        screen->waitingTimeout = hm::Time::time() + POPUP_WAITING_TIMEOUT;
        HideBox();
        owner->QuickEnterGameByLoadDataFromCloud(true, [self] {
          if (self) self->HideMe();
        });
      },
      HideBox);
}

void SyncDataGui::Update() {
  // The value -1 means no deadline is running; otherwise the screen closes on the first update
  // strictly after it.
  if (waitingTimeout == -1 || waitingTimeout >= hm::Time::time()) return;
  // Cleared first, so that the deadline fires once. Only the screen is closed here; the transfer
  // itself is not stopped.
  waitingTimeout = -1;
  HideMe();
}

void SyncDataGui::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  // The base class reads its own properties first. The keys below are looked up by text, so
  // renaming one means changing the data that supplies it as well.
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
  // Messages find their method by this text, so it must match the name the sender uses.
  hm::Messages<SyncDataGui>::On("OnUploadDataToCloud_Click", &SyncDataGui::OnUploadDataToCloud_Click);
  hm::Messages<SyncDataGui>::On("OnDownloadDataFromCloud_Click", &SyncDataGui::OnDownloadDataFromCloud_Click);
  hm::Messages<SyncDataGui>::On("OnCancel_Click", &SyncDataGui::OnCancel_Click);
}

// ---- the comparison screen ----

CompareDataEvent* CompareDataEvent::Open(GuiManager& gui) {
  return FindOrDrawScreen<CompareDataEvent>(gui.world(), kTemplate);
}

// This order is shared: SetData groups digits at indexes 1 and 2, and the cells in dataLocal and
// dataCloud must be listed in the same order.
std::array<std::int32_t, CompareDataEvent::kRows> CompareDataEvent::Rows(const DataNetworkTransfer::UserData& p) {
  return {p.levelQuestMission, p.gameMoney, p.payMoney, p.grenadesCount, p.aidKitCount};
}

// Colours the first value against the second: 5 against 3 is green, 3 against 5 is red, and equal
// values are white.
hm::Color CompareDataEvent::CellColour(std::int32_t mine, std::int32_t other) {
  if (mine > other) return kGreen;
  if (mine < other) return kRed;
  return kWhite;
}

void CompareDataEvent::ShowMe() {
  sceneObject()->SetActive(true);
  // Until SetData has supplied a profile, the screen opens with its rows and buttons hidden.
  ShowRows();
}

// Drops the cloud data and the flags, so the next opening cannot show an old comparison.
void CompareDataEvent::HideMe() {
  isLoadCloud = false;
  isInitialData = false;
  cloudDataNode.reset();
  sceneObject()->SetActive(false);
}

void CompareDataEvent::ShowRows() const {
  SetActive(btnGroup, isInitialData);
  SetActive(dataLines, isInitialData);
}

void CompareDataEvent::SetData(bool isLoad, const nlohmann::json* node) {
  const HSystem* sys = HSystem::Existing();
  // Without a node or a system the earlier rows and flags stay, and only the visibility is
  // refreshed.
  if (node && sys) {
    cloudDataNode = *node;
    // The node is read into a new profile, which keeps its defaults: the cloud column shows them.
    DataNetworkTransfer::UserData cloudProfile;
    cloudProfile.gameMoney = DataPlayerDefault::Default_GameMoney;
    cloudProfile.payMoney = DataPlayerDefault::Default_PayMoney;
    cloudProfile.grenadesCount = DataPlayerDefault::Default_Grenades_Count;
    cloudProfile.aidKitCount = DataPlayerDefault::Default_AidKit_Count;
    // Must come after the defaults, since it would otherwise be overwritten by them.
    DataNetworkTransfer::UserData::ToUserData(*node, cloudProfile);
    const auto cloud = Rows(cloudProfile);
    const auto local = Rows(sys->userData);
    for (std::size_t i = 0; i < kRows; ++i) {
      // Cash and gold are grouped by three digits.
      const auto text = [i](std::int32_t v) { return i == 1 || i == 2 ? HUtil::GetStringFormatNum(v) : std::to_string(v); };
      // A template may list fewer cells than there are rows; the missing ones are skipped.
      hm::UILabel* cloudCell = i < dataCloud.size() ? dataCloud[i].Get() : nullptr;
      hm::UILabel* localCell = i < dataLocal.size() ? dataLocal[i].Get() : nullptr;
      if (cloudCell) {
        cloudCell->SetText(text(cloud[i]));
        // Only the side that would be kept is coloured. With 1500 in the cloud and 900 here,
        // loading shows the cloud cell green and the local one white; saving shows the local cell
        // red and the cloud one white.
        cloudCell->SetColor(isLoad ? CellColour(cloud[i], local[i]) : kWhite);
      }
      if (localCell) {
        localCell->SetText(text(local[i]));
        localCell->SetColor(isLoad ? kWhite : CellColour(local[i], cloud[i]));
      }
    }
    SetText(labelSaveLoad, isLoad ? "Load" : "Save");
    isLoadCloud = isLoad;
    isInitialData = true;
  }
  ShowRows();
}

// Transfers nothing itself: it puts up a waiting box without button actions, sets the state on
// HSystem and closes. The cloud node is dropped by HideMe, so nothing later may rely on it.
void CompareDataEvent::BtnSaveLoadClick() {
  if (HMessageBox* box = HMessageBox::instance()) {
    box->Show(HMessageType::Blank, HUtil::GetString(kTextTitle), "Please wait", nullptr, nullptr);
  }
  if (HSystem* sys = HSystem::Existing()) sys->checkingLoadDataState = SubCheckLoadDataState::CHECKLOADDATA_STATE_LOADDATA;
  HideMe();
}

void CompareDataEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "btnGroup", ctx, btnGroup);
  hm::ReadRef(props, "dataLines", ctx, dataLines);
  hm::ReadRef(props, "labelSaveLoad", ctx, labelSaveLoad);
  // The position in each list decides the row a label shows, in the order given by Rows.
  hm::ReadRefs(props, "dataLocal", ctx, dataLocal);
  hm::ReadRefs(props, "dataCloud", ctx, dataCloud);
}

void CompareDataEvent::Register() {
  hm::ComponentRegistry::Register<CompareDataEvent>("CompareDataEvent");
  hm::Messages<CompareDataEvent>::On("BtnSaveLoadClick", &CompareDataEvent::BtnSaveLoadClick);
  hm::Messages<CompareDataEvent>::On("BtnCancelClick", &CompareDataEvent::BtnCancelClick);
}

}  // namespace VIrizuzu
