/*
 * Runs one options screen with two faces, settings on the map and a pause menu in battle. ShowMe
 * fills the rows from the user data and remembers the slider and switch values; the handlers then
 * write straight into the live data, so accepting only has to save, and closing puts the
 * remembered values back. OptionControllerController builds the screen from its template and calls
 * ShowMe and HideMe around the base controller's own work. Account deletion passes from a question
 * box to a server command, and wipes the local data only after the server answers 1.
 */
#include "game/online/PlatformServices.h"
#include "game/online/CustomerSupport.h"
#include "game/online/HNofitication.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/OptionController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/framework/build/BuildInfo.h"
#include "game/framework/build/VersionInfo.h"
#include "game/config/util/HUtilText.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/online/NetworkInfos.h"
#include "game/shell/HSystem.h"
#include "game/shell/ShellSeams.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/ShellServices.h"
#include "game/shell/screens/WidgetRefs.h"

namespace VIrizuzu {

namespace {

// Text ids for HUtil::GetString, except the rename question, which goes through ParseString so
// that the typed name can be put into it.
constexpr std::int32_t kTextGameService = 5221;
constexpr std::int32_t kTextNoNetwork = 5233;
constexpr std::int32_t kTextExitEndless = 5239;
constexpr std::int32_t kTextExitBattle = 5502;
constexpr std::int32_t kTextDeleteWarning = 5627;
constexpr std::int32_t kTextServerFailed = 5629;
constexpr std::int32_t kTextDeleted1 = 5630;
constexpr std::int32_t kTextDeleted2 = 5631;
constexpr std::int32_t kTextRenameConfirm = 10259;
constexpr std::int32_t kTextRenameUsed = 10262;
constexpr float kDeletedNoticeDelay = 2.0f;

// Both instances may be absent, so callers test the pointer each time instead of keeping it.
HSystem* Sys() { return HSystem::instance(); }
HMessageBox* Box() { return HMessageBox::instance(); }
void HideBox() {
  if (HMessageBox* box = Box()) box->Hide();
}
// Without a message box the text is dropped and the action never runs. The default action only
// closes the box, so a caller that passes its own must close or replace the box itself if it has
// to go.
void OkBox(const std::string& title, const std::string& text, BoxAction ok = HideBox) {
  if (HMessageBox* box = Box()) box->Show(HMessageType::OKBtnOnly, title, text, std::move(ok), nullptr);
}
void Question(const std::string& title, const std::string& text, BoxAction yes, BoxAction no = HideBox) {
  if (HMessageBox* box = Box()) box->Show(HMessageType::Question, title, text, std::move(yes), std::move(no));
}

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }
const char* Check(bool on) { return on ? OptionController::kOn : OptionController::kOff; }

void SetSprite(hm::UISprite* sprite, const char* name) {
  if (sprite) sprite->SetSpriteName(name);
}
// Rows a face does not use are turned edge-on rather than deactivated, so the grid keeps its slots.
void EdgeOn(const hm::Ref<hm::Transform>& row) {
  // A quarter turn about y leaves the row no visible width. Nothing here turns it back, so the row
  // stays hidden for as long as the object lives.
  if (hm::Transform* t = row.Get()) t->SetLocalEulerAngles({0, 90, 0});
}
void SetGridX(const hm::Ref<hm::Transform>& grid, float x) {
  if (hm::Transform* t = grid.Get()) {
    hm::Vector3 p = t->localPosition();
    p.x = x;
    t->SetLocalPosition(p);
  }
}

// Every scene but the map counts as battle. Without a system object the answer is false, which
// selects the map face.
bool InBattleScene() {
  const HSystem* sys = Sys();
  return sys && sys->curSceneID != SceneID::Map;
}

}  // namespace

OptionController::OptionController() : gameServerHost(NetworkInfos::Instance().SERVER_LOGIC_DOMAIN_FINAL) {}

const char* OptionController::DamageModeText(eShowDamage mode) {
  switch (mode) {
    case eShowDamage::IsCrit: return "CRITICAL";
    case eShowDamage::Never: return "NEVER";
    case eShowDamage::Alway: return "ALWAYS";
  }
  // Reached only by a value outside the three modes, which a cast from an integer could produce;
  // ShowMe clamps the stored number first so that this does not happen.
  return "";
}

void OptionController::ShowMe() {
  HSystem* sys = Sys();
  if (!sys) return;
  // Take the sub-state only when no other screen holds it. HideMe clears it only if it is still
  // the options' own, so opening over another sub-state leaves that one untouched on both sides.
  if (sys->subMapState() == SubMapState::MAP_STATE_NONE) sys->SetSubMapState(SubMapState::MAP_STATE_OPTION);
  SetActive(notiGuiEvent, false);
  // The row carries two buttons in one place: one opens the full notification page, the other is a
  // plain switch. Exactly one of them is asked to show.
  SetActive(btnOpenNotify, isUseNotificationFull);
  SetActive(btnOnOffNotify, !isUseNotificationFull);
  const DataNetworkTransfer::UserData& u = sys->userData;
  SetText(musicLb, OnOff(u.isEnableSoundBG));
  SetSprite(musicSP.Get(), Check(u.isEnableSoundBG));
  SetText(soundLb, OnOff(u.isEnableSoundEffect));
  SetSprite(soundSP.Get(), Check(u.isEnableSoundEffect));
  SetText(autoLb, OnOff(u.isAutoBuyAmmo));
  SetSprite(autoSP.Get(), Check(u.isAutoBuyAmmo));
  SetText(playgameserviceLb, HUtil::GetString(kTextGameService));
  SetSprite(playgameserviceSP.Get(), kOff);
  SetSprite(playgameserviceIcon.Get(), "games_controller_grey");
  std::string id = "ID: " + sys->GetUserId();
  if (sys->isUseCheat) id += " <> " + PushToken();
  SetText(userId, id);
  SetText(buildVer, "Build version: " + Utility::VersionInfo::VersionString());

  // From here the opening values are recorded. OptionsChanged compares against them and
  // OnCloseClick restores them, so they must be taken before the player can press a switch.
  sendSliderValue = sys->GetValueSliderSen();
  if (hm::UISlider* slider = sendSlider.Get()) slider->SetValue(sendSliderValue);
  isEnableSoundEffectSAVE = u.isEnableSoundEffect;
  isEnableSoundBGSAVE = u.isEnableSoundBG;
  isEnableAutoBuySAVE = u.isAutoBuyAmmo;
  isUseNotificationSAVE = u.isUseNotification;
  // A stored number outside the enum is pulled to the nearest end: 7 becomes 2 and -1 becomes 0.
  // Only the screen's copy is corrected; the user data changes when an arrow is next pressed.
  showDamageType = static_cast<eShowDamage>(std::clamp(u.showDamageType, 0, 2));
  RefreshDamageRow();

  sceneObject()->SetActive(true);
  SetSprite(syncSP.Get(), kOff);
  const bool battle = InBattleScene();
  if (battle) {
    SetText(title, "GAME PAUSE");
    SetActive(btns_Battle, true);
    SetActive(btns_WorldMap, false);
    for (const auto* row : {&goSyn, &goGiftcode, &goNotification, &goCustomerSupport, &goGameService}) EdgeOn(*row);
    // The sensitivity row stays on the battle face except in AR missions.
    if (sys->missiontype == MissionType::AR) EdgeOn(goSensitive);
    SetGridX(grid, 0.0f);
    ShellWorldServices::Current().PauseSoundBack();
  } else {
    SetText(title, "SETTINGS");
    SetActive(btns_WorldMap, true);
    SetActive(btns_Battle, false);
    EdgeOn(goShowDamage);
    // Undoes the battle face's shift to 0 with the x that OnEnable recorded.
    SetGridX(grid, posXInWorldMap);
    ShellServices::Current().SetFreeCashEffectShown(false);
  }
  // Unlike the other rows, this one is also deactivated on the face that does not use it.
  if (hm::Transform* row = goShowDamage.Get()) row->sceneObject()->SetActive(battle);
}

// Does work only during the tutorial: it hooks the slider's thumb so that a finished drag can move
// the tutorial on. Outside the tutorial the slider keeps its own handler alone.
void OptionController::Start() {
  hm::UISlider* slider = sendSlider.Get();
  hm::Transform* thumb = slider ? slider->thumb.Get() : nullptr;
  if (!thumb || !ShellServices::Current().IsTutorialPlay()) return;
  // A frame on, the slider has put its own press handler on the thumb: this one runs after it.
  StartRoutine([](hm::Ref<OptionController> self, hm::Ref<hm::Transform> on) -> hm::Routine {
    // The references arrive as parameters because a coroutine keeps copies of its parameters,
    // while the captures of a temporary lambda would be gone by the time the routine resumes.
    co_await hm::NextFrame{};
    // The thumb may have been destroyed during the frame's wait.
    if (!on) co_return;
    hm::UIEventListener* listener = hm::UIEventListener::Get(on->sceneObject());
    // The slider's handler is moved into the new lambda before the assignment replaces it, and is
    // called first, so dragging still works. The screen is held by reference and checked on each
    // press, as the listener could outlast it.
    listener->onPress = [self, slider = std::move(listener->onPress)](hm::SceneObject* o, bool down) {
      if (slider) slider(o, down);
      if (OptionController* options = self.Get()) options->OnPressThumb();
    };
  }(hm::Ref<OptionController>(this), hm::Ref<hm::Transform>(thumb)));
}

// Counts presses and releases alike. From a count of 0, the press makes it 1 and returns, and the
// release makes it 2 and reports. The count is not reset here, so later events report as well.
void OptionController::OnPressThumb() {
  if (++countPress < 2) return;
  // The tutorial step waiting on the slider counts the thumb's press and release as its click.
  hm::UISlider* slider = sendSlider.Get();
  // The tutorial is told of the slider's object, not of the thumb that was pressed.
  if (slider) ShellTutorialServices::Current().ClickTutorialNode(*slider->sceneObject());
}

void OptionController::OnEnable() {
  // Remembers where the grid stands when the screen is enabled; ShowMe uses this x for the map
  // face.
  if (hm::Transform* g = grid.Get()) posXInWorldMap = g->localPosition().x;
  const GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
  const ManualScale* scale = gui ? gui->manualScale.Get() : nullptr;
  if (scale && scale->isScale) {
    // A 4:3 screen gets the group at nine tenths of its size. The scale is set outright, not
    // multiplied, so enabling the screen again does not shrink it further.
    if (hm::Transform* group = groupItem.Get()) group->SetLocalScale({0.9f, 0.9f, 0.9f});
  }
  if (const HSystem* sys = Sys()) {
    if (hm::UIInput* input = inputAlias.Get()) input->SetValue(sys->userData.aliasName);
  }
}

void OptionController::HideMe() {
  if (HSystem* sys = Sys(); sys && sys->subMapState() == SubMapState::MAP_STATE_OPTION) {
    sys->SetSubMapState(SubMapState::MAP_STATE_NONE);
  }
  sceneObject()->SetActive(false);
  // Runs for both faces, although ShowMe turns the effect off only on the map face.
  ShellServices::Current().SetFreeCashEffectShown(true);
}

// ---- switches ----

namespace {
// The row's switch sprite is the pressed button's.
void Flip(bool& flag, const hm::Ref<hm::UILabel>& label, const hm::Ref<hm::UISprite>& sprite) {
  // The flag is a reference into the live user data, so the new value counts at once, before
  // anything is saved. From true it becomes false, and the label reads OFF with the off sprite.
  flag = !flag;
  SetText(label, OnOff(flag));
  SetSprite(sprite.Get(), Check(flag));
}
}  // namespace

void OptionController::SoundClick() {
  if (HSystem* sys = Sys()) Flip(sys->userData.isEnableSoundEffect, soundLb, soundSP);
}
// Changes the flag and the row only; the world services are told by ApplyMusic once the player
// accepts.
void OptionController::MusicClick() {
  if (HSystem* sys = Sys()) Flip(sys->userData.isEnableSoundBG, musicLb, musicSP);
}
void OptionController::AutoBuyAmmoClick() {
  if (HSystem* sys = Sys()) Flip(sys->userData.isAutoBuyAmmo, autoLb, autoSP);
}
void OptionController::NotificationOnOffClick() {
  if (HSystem* sys = Sys()) Flip(sys->userData.isUseNotification, notifyLb, notifySP);
}

void OptionController::SenRelease() {
  // The slider reports a release while the screen is first laid out; that one is not the player's.
  if (fistTimeSetValue) {
    fistTimeSetValue = false;
    return;
  }
  // The new sensitivity takes effect on release. The opening value stays in sendSliderValue, which
  // lets closing the screen undo it.
  HSystem* sys = Sys();
  const hm::UISlider* slider = sendSlider.Get();
  if (sys && slider) sys->SetSensitivity(slider->value());
}

// Shows the current mode's text and disables the arrow that would step out of range: at 0 only the
// right one works, at 1 both, at 2 only the left.
void OptionController::RefreshDamageRow() {
  SetText(showDamageNextStt, DamageModeText(showDamageType));
  const auto mode = static_cast<std::int32_t>(showDamageType);
  if (hm::UIButton* left = showDamBtnLeft.Get()) left->SetIsEnabled(mode > 0);
  if (hm::UIButton* right = showDamBtnRight.Get()) right->SetIsEnabled(mode < 2);
}

void OptionController::OnShowDamageClick() {
  const auto mode = static_cast<std::int32_t>(showDamageType);
  // Checked again although the arrow is disabled at this end, so a call that arrives anyway cannot
  // take the mode below 0. From 2 the steps are 1, then 0.
  if (mode <= 0) return;
  showDamageType = static_cast<eShowDamage>(mode - 1);
  if (HSystem* sys = Sys()) sys->userData.showDamageType = mode - 1;
  RefreshDamageRow();
}

// The mirror of OnShowDamageClick: it steps up and stops at 2. Both keep the screen's copy and the
// user data on the same number.
void OptionController::OnShowDamageClick2() {
  const auto mode = static_cast<std::int32_t>(showDamageType);
  if (mode >= 2) return;
  showDamageType = static_cast<eShowDamage>(mode + 1);
  if (HSystem* sys = Sys()) sys->userData.showDamageType = mode + 1;
  RefreshDamageRow();
}

// ---- the two faces' buttons ----

bool OptionController::OptionsChanged() const {
  const HSystem* sys = Sys();
  if (!sys) return false;
  const DataNetworkTransfer::UserData& u = sys->userData;
  // Exact comparison of the slider value is enough, because both sides come from the same getter
  // and an untouched slider gives the same number twice.
  return sys->GetValueSliderSen() != sendSliderValue || u.isEnableSoundEffect != isEnableSoundEffectSAVE ||
         u.isEnableSoundBG != isEnableSoundBGSAVE || u.isAutoBuyAmmo != isEnableAutoBuySAVE ||
         u.isUseNotification != isUseNotificationSAVE;
}

void OptionController::ApplyMusic() const {
  ShellWorldServices::Current().SetEnableSoundBG();
}

// The changes are already in the user data, so accepting only has to save them, and skips that
// when OptionsChanged finds no difference. The music setting is applied in either case.
void OptionController::OnAcceptClick() {
  if (OptionsChanged()) {
    if (HSystem* sys = Sys()) sys->SaveGameLocal(false);
  }
  HideMe();
  ApplyMusic();
}

// Undoes the slider and the four switches with the values ShowMe recorded, so the screen must have
// been opened through ShowMe; otherwise these fields do not hold the player's settings. Nothing is
// saved, as the data is back where it was.
void OptionController::OnCloseClick() {
  if (HSystem* sys = Sys()) {
    sys->SetSensitivity(sendSliderValue);
    DataNetworkTransfer::UserData& u = sys->userData;
    u.isEnableSoundEffect = isEnableSoundEffectSAVE;
    u.isEnableSoundBG = isEnableSoundBGSAVE;
    u.isAutoBuyAmmo = isEnableAutoBuySAVE;
    u.isUseNotification = isUseNotificationSAVE;
  }
  HideMe();
}

// Accepts the options first, which saves and hides the screen, and only then brings back the
// battle HUD and switches the game to its action state.
void OptionController::OnResumeClick() {
  OnAcceptClick();
  ShellServices::Current().ShowBattleHud();
  if (HSystem* sys = Sys()) sys->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
  ShellBattleServices& battle = ShellBattleServices::Current();
  battle.RefreshPlayerGunBullets();
  // The pause left the respawn screen up but its content hidden.
  battle.ShowRespawnContent();
}

// Leaving depends on the mission. The tutorial refuses, Endless and AR missions go to their result
// screen, and any other mission is cancelled back to the map. The confirmed actions capture
// nothing, so they do not depend on this screen still being alive.
void OptionController::OnExitClick() {
  const HSystem* sys = Sys();
  if (!sys) return;
  if (ShellServices::Current().IsTutorialPlay()) {
    if (HMessageBox* box = Box()) {
      box->Show(HMessageType::Information, "information", "Can't exit. You must complete the tutorial first.",
                HideBox, nullptr);
    }
    return;
  }
  if (sys->missiontype == MissionType::Endless || sys->missiontype == MissionType::AR) {
    Question("Confirm", HUtil::GetString(kTextExitEndless), [] { ShellBattleServices::Current().ExitToEndlessResult(); });
    return;
  }
  Question("Confirm", HUtil::GetString(kTextExitBattle), [] { ShellBattleServices::Current().CancelBattleToMap(); });
}

void OptionController::SignoutWorldOpsIfNeeded() {
  const HSystem* sys = Sys();
  if (sys && sys->subMapState() == SubMapState::MAP_STATE_WORLDOPS) ShellServices::Current().CloseWorldOps();
}

// ---- sync, support, gift code, alias ----

void OptionController::OnSyncClick() {
  HSystem* sys = Sys();
  if (!sys) return;
  // Turning sync off is local and immediate. Turning it on needs the network, so it starts a check
  // and leaves the flag alone.
  if (sys->userData.isSynchonized) {
    sys->userData.isSynchonized = false;
    SetSprite(syncSP.Get(), kOff);
    return;
  }
  // The callbacks use nothing of this object, because the screen is hidden right after the check
  // starts and the answer may come later.
  sys->QuickCheckNetworkShell([](bool online) {
    if (online) {
      ShellServices::Current().QuickRemindUserSyncData([] { OkBox("Warning!", HUtil::GetString(kTextServerFailed)); });
    } else {
      OkBox("Warning!", HUtil::GetString(kTextNoNetwork));
    }
  });
  HideMe();
}

void OptionController::OnOpenCustomerSupportClick() {
  GuiManager* gui = GuiManager::instance();
  if (CustomerSupport* form = gui ? gui->customerSupport() : nullptr) form->Show();
}

void OptionController::OnOpenNotificationClick() {
  hm::SceneObject* page = notiGuiEvent.Get();
  if (!page) return;
  // A page with its own settings component opens through that component's Show; a page without one
  // is simply activated.
  if (auto* settings = page->GetComponent<NotificationGuiEvent>()) settings->Show();
  else page->SetActive(true);
}
void OptionController::OnOpenGiftCodeClick() { ShellServices::Current().ShowGiftCode(); }

void OptionController::OnAliasSet() {
  const hm::PrefsStore& prefs = hm::Prefs::Current();
  // -1 means the count has not been read yet. Once read it is kept in the field; while the key is
  // absent the field stays -1 and the next call looks again.
  if (numberTimeRenameAlias == -1 && prefs.HasKey("numberTimeChangeAlias")) {
    numberTimeRenameAlias = prefs.GetInt("numberTimeChangeAlias");
  }
  const HSystem* sys = Sys();
  const std::string alias = sys ? sys->userData.aliasName : std::string();
  // The restore action copies the reference and the old alias instead of capturing this object,
  // since the box may call it after the screen has gone.
  hm::Ref<hm::UIInput> input = inputAlias;
  const auto restore = [input, alias] {
    if (hm::UIInput* i = input.Get()) i->SetValue(alias);
  };
  // Any count above 0 means the rename has been used, so the typed text is replaced by the current
  // alias.
  if (numberTimeRenameAlias > 0) {
    OkBox("notice", HUtil::GetString(kTextRenameUsed));
    restore();
    return;
  }
  const std::string typed = input ? input->value() : std::string();
  if (typed.empty()) return;
  // The No action puts the old alias back. It replaces the default action, so it also has to hide
  // the box.
  Question("notice", HUtil::ParseString(kTextRenameConfirm, {typed}), HideBox, [restore] {
    restore();
    HideBox();
  });
}

// ---- account deletion ----

void OptionController::DeleteAccountClick() {
  Question("Warning", HUtil::GetString(kTextDeleteWarning), [owner = hm::Ref<OptionController>(this)] {
    // The next box replaces this callback, and with it what it captured.
    const hm::Ref<OptionController> self = owner;
    // This box has no actions. It stays up until the reply replaces it with a failure notice or,
    // after the wipe, with the final one.
    if (HMessageBox* box = Box()) box->Show(HMessageType::Blank, "Notice", "Please wait", nullptr, nullptr);
    if (!self) return;
    HSystem* sys = Sys();
    // With no host or no system object nothing is sent; OnDeleteReply is called directly with an
    // empty reply, so the waiting box does not depend on an answer that cannot come.
    if (self->gameServerHost.empty() || !sys) {
      hm::LogWarning("account deletion: no game server is set");
      self->OnDeleteReply(ShellServices::kNoNetwork, {});
      return;
    }
    // The request carries one field, the user id at index 1.
    FBEncode record;
    record.addString(1, sys->GetUserId());
    ShellServices::Current().SendCmd(self->gameServerHost, NetworkInfos::Instance().SERVER_LOGIC_PORT_FINAL, kCmdDeleteAccount, record.toByteArray(),
                                     [self](std::int32_t code, const ShellServices::Bytes& reply) {
                                       // The answer arrives later, so the screen is checked again
                                       // before it is used.
                                       if (self) self->OnDeleteReply(code, reply);
                                     });
  });
}

void OptionController::OnDeleteReply(std::int32_t code, const std::vector<std::uint8_t>& reply) {
  // Only 1 counts as success. Any other code shows the failure text and returns before the local
  // data is touched, so the player can try again.
  if (code != 1) {
    OkBox("Notice", HUtil::GetString(kTextServerFailed));
    return;
  }
  // The reply's integer carries nothing the client acts on; a reply that does not decode is fine.
  FBDecode decoded;
  if (decoded.decode(reply)) {
    (void)decoded.getInt(0, 0);
  } else {
    hm::LogWarning("account deletion: the reply does not decode");
  }
  RunLocalDeletion();
}

// Wipes the stored preferences, blocks further saves, then shows a final notice whose only way on
// is to quit. The steps belong in this order: the block must be in place before the wait, since
// the game goes on running during it.
void OptionController::RunLocalDeletion() {
  hm::PrefsStore& prefs = hm::Prefs::Current();
  prefs.DeleteAll();
  // Writes the emptied store out now, because the quit that follows is one without saving.
  prefs.Save();
  HSystem* sys = Sys();
  if (!sys) return;
  // A save from now until the quit would write the wiped profile back.
  sys->isDataLoadOK = false;
  const std::string text = HUtil::GetString(kTextDeleted1) + "\n" + HUtil::GetString(kTextDeleted2);
  // Real seconds: the battle face may have the clock stopped.
  sys->StartRoutine([](std::string notice) -> hm::Routine {
    co_await hm::WaitRealSeconds{kDeletedNoticeDelay};
    OkBox("Notice", notice, [] {
      if (HSystem* s = Sys()) s->ApplicationQuitWithoutSaveData(0.0f);
    });
  }(text));
}

// ---- template ----

void OptionController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  // The base class reads its properties first. Each reference below is then looked up under a key
  // equal to its field's name, so renaming a key needs the same change in the template.
  Component::ReadProperties(props, ctx);
  using hm::ReadRef;
  ReadRef(props, "title", ctx, title);
  ReadRef(props, "btns_WorldMap", ctx, btns_WorldMap);
  ReadRef(props, "btns_Battle", ctx, btns_Battle);
  ReadRef(props, "grid", ctx, grid);
  ReadRef(props, "musicLb", ctx, musicLb);
  ReadRef(props, "soundLb", ctx, soundLb);
  ReadRef(props, "autoLb", ctx, autoLb);
  ReadRef(props, "userId", ctx, userId);
  ReadRef(props, "buildVer", ctx, buildVer);
  ReadRef(props, "notifyLb", ctx, notifyLb);
  ReadRef(props, "playgameserviceLb", ctx, playgameserviceLb);
  ReadRef(props, "sendSlider", ctx, sendSlider);
  ReadRef(props, "musicSP", ctx, musicSP);
  ReadRef(props, "soundSP", ctx, soundSP);
  ReadRef(props, "autoSP", ctx, autoSP);
  ReadRef(props, "notifySP", ctx, notifySP);
  ReadRef(props, "playgameserviceSP", ctx, playgameserviceSP);
  ReadRef(props, "syncSP", ctx, syncSP);
  ReadRef(props, "playgameserviceIcon", ctx, playgameserviceIcon);
  ReadRef(props, "showDamBtnLeft", ctx, showDamBtnLeft);
  ReadRef(props, "showDamBtnRight", ctx, showDamBtnRight);
  ReadRef(props, "goSyn", ctx, goSyn);
  ReadRef(props, "goGiftcode", ctx, goGiftcode);
  ReadRef(props, "goShowDamage", ctx, goShowDamage);
  ReadRef(props, "goGameService", ctx, goGameService);
  ReadRef(props, "goNotification", ctx, goNotification);
  ReadRef(props, "goSensitive", ctx, goSensitive);
  ReadRef(props, "goCustomerSupport", ctx, goCustomerSupport);
  ReadRef(props, "goAlias", ctx, goAlias);
  ReadRef(props, "showDamageCurStt", ctx, showDamageCurStt);
  ReadRef(props, "showDamageNextStt", ctx, showDamageNextStt);
  // A plain value, not a reference; a template without the key keeps the field's default.
  isUseNotificationFull = props.value("isUseNotificationFull", isUseNotificationFull);
  ReadRef(props, "notiGuiEvent", ctx, notiGuiEvent);
  ReadRef(props, "btnOpenNotify", ctx, btnOpenNotify);
  ReadRef(props, "btnOnOffNotify", ctx, btnOnOffNotify);
  ReadRef(props, "inputAlias", ctx, inputAlias);
  ReadRef(props, "groupItem", ctx, groupItem);
}

// Builds the screen and finds its OptionController, which Show and Hide rely on. If the template
// cannot be instantiated it returns null without running the base class's Init.
hm::SceneObject* OptionControllerController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  if (!screen) return nullptr;
  optionController = screen->GetComponentInChildren<OptionController>(true);
  // Drawn by the screen manager's UI camera, which sees its own origin: a place far off it would hide
  // the screen (its template brings no camera of its own).
  screen->transform()->SetLocalPosition({});
  return GuiController::Init();
}

// Finds or makes the controller kept by the screen manager and shows it. The result tells whether
// a screen object exists afterwards, so a failed build gives false, as does a missing manager.
bool OptionControllerController::Open() {
  GuiManager* gui = GuiManager::instance();
  if (!gui) return false;
  auto* options = KeptController<OptionControllerController>(*gui, "OptionControllerController");
  options->autoDestroyOnLoad = true;
  gui->Show(*options);
  return options->guiObject.Get() != nullptr;
}

// Fills the rows before the base class shows the screen. The reference is empty until Init has
// succeeded, and then ShowMe is skipped.
void OptionControllerController::Show(const ScreenParams& params) {
  if (OptionController* c = optionController.Get()) c->ShowMe();
  GuiController::Show(params);
  isShowing = true;
}

// Reverses Show: the base class hides first, then HideMe gives up the sub-state and deactivates
// the options object.
void OptionControllerController::Hide(const ScreenParams& params) {
  GuiController::Hide(params);
  if (OptionController* c = optionController.Get()) c->HideMe();
  isShowing = false;
}

// Registers both components and the handlers. Messages are matched by these strings, not by the
// method names, so each string must stay as its senders spell it, even if the method is renamed.
void OptionController::Register() {
  hm::ComponentRegistry::Register<OptionController>("OptionController");
  hm::ComponentRegistry::Register<OptionControllerController>("OptionControllerController");
  using M = hm::Messages<OptionController>;
  M::On("SoundClick", &OptionController::SoundClick);
  M::On("MusicClick", &OptionController::MusicClick);
  M::On("AutoBuyAmmoClick", &OptionController::AutoBuyAmmoClick);
  M::On("NotificationOnOffClick", &OptionController::NotificationOnOffClick);
  M::On("SenRelease", &OptionController::SenRelease);
  M::On("OnShowDamageClick", &OptionController::OnShowDamageClick);
  M::On("OnShowDamageClick2", &OptionController::OnShowDamageClick2);
  M::On("OnSyncClick", &OptionController::OnSyncClick);
  M::On("OnOpenCustomerSupportClick", &OptionController::OnOpenCustomerSupportClick);
  M::On("OnOpenNotificationClick", &OptionController::OnOpenNotificationClick);
  M::On("OnOpenGiftCodeClick", &OptionController::OnOpenGiftCodeClick);
  M::On("OnAliasSet", &OptionController::OnAliasSet);
  M::On("DeleteAccountClick", &OptionController::DeleteAccountClick);
  M::On("OnAcceptClick", &OptionController::OnAcceptClick);
  M::On("OnCloseClick", &OptionController::OnCloseClick);
  M::On("OnResumeClick", &OptionController::OnResumeClick);
  M::On("OnExitClick", &OptionController::OnExitClick);
  M::On("GameServcieClick", &OptionController::GameServcieClick);
}

}  // namespace VIrizuzu
