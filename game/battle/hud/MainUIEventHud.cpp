// The HUD half of MainUIEvent: start-up, the screen's show, the per-frame steps around the fire
// logic, the click table, pause and back key, highlights, rage, target panel, sniper zoom, gun
// picture and direction switch.
#include <cmath>

#include <nlohmann/json.hpp>

#include "BuildOptions.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Root.h"
#include "engine/ui/Sprite.h"
#include "game/online/PlatformServices.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/gun/GunOverheat.h"
#include "game/battle/hud/HudNeighbours.h"
#include "game/battle/Gameplay.h"
#include "game/battle/BattlePvPServices.h"
#include "game/battle/hud/HudRules.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerHudActions.h"
#include "game/battle/hud/TargetPanel.h"
#include "game/battle/hud/WavePanels.h"
#include "game/battle/player/PlayerServices.h"
#include "game/config/ConfigMission.h"
#include "game/shell/screens/UIWidgets.h"
#include "game/config/ConfigPlacement.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ManualScale.h"
#include "game/battle/BattleTutorialServices.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/shell/screens/WidgetRefs.h"

namespace VIrizuzu {

namespace {

// Item id tested against the first equipped slot after a gun change: with 17 there,
// BtnChangeGunOnClick does not switch the rage bar on.
constexpr int32_t kGunNoRageBar = 17;
// Item ids that keep the 65 test length on a long-range map, where other guns get 100.
constexpr int32_t kLongRangeGunA = 16, kLongRangeGunB = 5;
// Values that HudLinks::RegionMissionType() is compared with. World ops also needs the mission
// itself to be a RegionMission.
constexpr int32_t kRegionWorldOps = 4, kRegionPvP = 5;

// Accepts a reference to a scene object or to a component on one, and switches the object behind
// it. An unset reference does nothing, so a template may leave a part out without a check at the
// call.
template <class T>
void SetActive(const hm::Ref<T>& ref, bool on) {
  if (T* t = ref.Get()) t->sceneObject()->SetActive(on);
}
// Reads the object's own switch and ignores its parents: a glow that is on under a hidden panel
// still counts as active. An unset reference counts as inactive.
bool IsActive(const hm::Ref<hm::SceneObject>& ref) { return ref && ref->activeSelf(); }

void ScaleTo(const hm::Ref<hm::SceneObject>& ref, float s) {
  if (hm::SceneObject* o = ref.Get()) o->transform()->SetLocalScale({s, s, s});
}
// An unset reference gives 1, so the sizes recorded at start-up stay usable when the template
// lacks the part.
float ScaleOf(const hm::Ref<hm::SceneObject>& ref) { return ref ? ref->transform()->localScale().x : 1.0f; }

bool IsCrossbowTrial(MissionType m) {
  return m == MissionType::CrossbowEventTrialTarget || m == MissionType::CrossbowEventTrialZombie ||
         m == MissionType::CrossbowEventTrialBullseye;
}

// Without a system the answer is false, so callers take the path outside PvP.
bool IsPvP() {
  const HSystem* sys = HudLinks::System();
  return sys && sys->isInPvpBattle();
}

// The row for the current scene and the player's position in it. Null when the system or the table
// is missing, so callers must test it before reading the switch angles.
std::shared_ptr<const ConfigPlayerPositionRecord> PositionRow() {
  HSystem* sys = HudLinks::System();
  const auto table = ConfigManager::instance().configPlayerPos();
  if (!sys || !table) return nullptr;
  return table->GetConfigBySceneId(static_cast<uint16_t>(sys->curSceneID), sys->GetPlayerPosIndex());
}

// Gives 0 without a system, which StartUp treats like any loadout of fewer than two items.
int32_t EquippedCount() {
  const HSystem* sys = HudLinks::System();
  return sys ? static_cast<int32_t>(sys->userData.equipedItems.size()) : 0;
}

// One duration and easing for the rage effects, so pieces started together also finish together,
// 0.5 s later. The caller keeps the returned handle to be able to complete the tween early.
hm::Tween ScaleTween(hm::Transform& t, hm::Vector3 to) {
  return hm::Tweens::Scale(t, to, MainUIEvent::kTweenSeconds).SetEase(hm::Ease::OutQuad);
}

}  // namespace

// --- properties and messages ---

void MainUIEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "powPanel", ctx, powPanel);
  hm::ReadRef(props, "powBar", ctx, powBar);
  hm::ReadRef(props, "goPow", ctx, goPow);
  hm::ReadRef(props, "powEffect", ctx, powEffect);
  hm::ReadRef(props, "btnGrenadeEffect", ctx, btnGrenadeEffect);
  hm::ReadRef(props, "btnAidEffect", ctx, btnAidEffect);
  hm::ReadRef(props, "btnReloadEffect", ctx, btnReloadEffect);
  hm::ReadRef(props, "thumbBarEffect", ctx, thumbBarEffect);
  hm::ReadRef(props, "thumbEffect", ctx, thumbEffect);
  hm::ReadRef(props, "powFireEffect", ctx, powFireEffect);
  hm::ReadRef(props, "targetPanel", ctx, targetPanel);
  hm::ReadRef(props, "TargetAutoAim", ctx, TargetAutoAim);
  hm::ReadRef(props, "tweealphRestoreHPOB", ctx, tweealphRestoreHPOB);
  hm::ReadRef(props, "aidCountEffect", ctx, aidCountEffect);
  hm::ReadRef(props, "grenadeCountEffect", ctx, grenadeCountEffect);
  // A present array replaces the whole list, while a missing one leaves the list as it was. An
  // entry that is not a string becomes an empty name, so the list keeps the array's length.
  if (const auto it = props.find("listSpriteGunInGame"); it != props.end() && it->is_array()) {
    listSpriteGunInGame.clear();
    for (const auto& n : *it) listSpriteGunInGame.push_back(n.is_string() ? n.get<std::string>() : std::string());
  }
  hm::ReadRef(props, "gunPicIngame", ctx, gunPicIngame);
  hm::ReadRef(props, "overHeat", ctx, overHeat);
  hm::ReadRef(props, "obSwitchDir", ctx, obSwitchDir);
  hm::ReadRef(props, "directionObj", ctx, directionObj);
  // A missing key keeps the field's present value. While the name is empty, UpdateHudAfterFire
  // leaves the direction icon alone.
  runSprite = props.value("runSprite", runSprite);
  hm::ReadRef(props, "btnChangeGun", ctx, btnChangeGun);
  hm::ReadRef(props, "btnFireAR", ctx, btnFireAR);
  hm::ReadRef(props, "UIPanelStatic_BTRightPanel", ctx, UIPanelStatic_BTRightPanel);
  hm::ReadRef(props, "UIPanelStatic_BTRightPanel_BtnChangGun", ctx, UIPanelStatic_BTRightPanel_BtnChangGun);
  hm::ReadRef(props, "UIPanelStatic_BTRightPanel_BtnReloadGun", ctx, UIPanelStatic_BTRightPanel_BtnReloadGun);
  hm::ReadRef(props, "UIPanelStatic_BTRightPanel_FireBtnPanel", ctx, UIPanelStatic_BTRightPanel_FireBtnPanel);
  hm::ReadRef(props, "_btnCapture", ctx, _btnCapture);
  hm::ReadRefs(props, "_hideObjsWhenCaptureUI", ctx, _hideObjsWhenCaptureUI);
  hm::ReadRefs(props, "topRightPanel", ctx, topRightPanel);
  hm::ReadRefs(props, "topLeftPanel", ctx, topLeftPanel);
  hm::ReadRefs(props, "topRightPanel2", ctx, topRightPanel2);
  hm::ReadRefs(props, "topLeftPanel2", ctx, topLeftPanel2);
  hm::ReadRef(props, "sniperZoom", ctx, sniperZoom);
  hm::ReadRefs(props, "lsHideForSniperZoom", ctx, lsHideForSniperZoom);
  hm::ReadRef(props, "btnFireBG", ctx, btnFireBG);
  hm::ReadRef(props, "zoomSlider", ctx, zoomSlider);
  hm::ReadRef(props, "sendSliderBar", ctx, sendSliderBar);
  hm::ReadRef(props, "zoomSide", ctx, zoomSide);
  hm::ReadRef(props, "btnAidKit", ctx, btnAidKit);
  hm::ReadRef(props, "btnGrenades", ctx, btnGrenades);
  hm::ReadRef(props, "worldLayer", ctx, worldLayer);
  // Status displays.
  hm::ReadRef(props, "HP_Bar", ctx, HP_Bar);
  hm::ReadRef(props, "armorBar", ctx, armorBar);
  hm::ReadRef(props, "alert", ctx, alert);
  hm::ReadRef(props, "missionProgress", ctx, missionProgress);
  hm::ReadRef(props, "minuteTimePow", ctx, minuteTimePow);
  hm::ReadRef(props, "secondTimePow", ctx, secondTimePow);
  hm::ReadRef(props, "milisecondTimePow", ctx, milisecondTimePow);
  // Only the orange effect has a built-in path. The other two stay empty unless the template names
  // them, and StartUp skips empty paths when it fills the pool.
  effectBehitVenomOrgange = props.value("effectBehitVenomOrgange", effectBehitVenomOrgange);
  effectBehitVenom = props.value("effectBehitVenom", effectBehitVenom);
  effectBehitToad = props.value("effectBehitToad", effectBehitToad);
  hm::ReadRef(props, "boss", ctx, boss);
  hm::ReadRef(props, "bossHP", ctx, bossHP);
  hm::ReadRef(props, "bossAP", ctx, bossAP);
  hm::ReadRef(props, "bulletNum", ctx, bulletNum);
  hm::ReadRef(props, "txtAidKitCount", ctx, txtAidKitCount);
  hm::ReadRef(props, "txtGrenadesCount", ctx, txtGrenadesCount);
  hm::ReadRef(props, "tweealphLowHPOB", ctx, tweealphLowHPOB);
  hm::ReadRef(props, "tweenLowHPTip", ctx, tweenLowHPTip);
  hm::ReadRef(props, "noticeEmpty", ctx, noticeEmpty);
  hm::ReadRef(props, "noticeEmptyLb", ctx, noticeEmptyLb);
  // Mode panels.
  hm::ReadRef(props, "DetectPlaneCountdown", ctx, DetectPlaneCountdown);
  hm::ReadRef(props, "DetectPlaneCountdown_Minute", ctx, DetectPlaneCountdown_Minute);
  hm::ReadRef(props, "DetectPlaneCountdown_Second", ctx, DetectPlaneCountdown_Second);
  hm::ReadRef(props, "ScanningProgress", ctx, ScanningProgress);
  hm::ReadRef(props, "ScanningText", ctx, ScanningText);
  hm::ReadRef(props, "waveBonusDialog", ctx, waveBonusDialog);
  hm::ReadRef(props, "endlessProcess", ctx, endlessProcess);
  hm::ReadRef(props, "ChallengeObjective", ctx, ChallengeObjective);
  hm::ReadRef(props, "goSpecialWeaponChallengeScore", ctx, goSpecialWeaponChallengeScore);
  hm::ReadRef(props, "lbWorldOpsTime", ctx, lbWorldOpsTime);
  hm::ReadRef(props, "lbSpecialWeaponChallengeScore", ctx, lbSpecialWeaponChallengeScore);
  hm::ReadRef(props, "SpecialWeaponChallengeScoreIcon", ctx, SpecialWeaponChallengeScoreIcon);
  hm::ReadRef(props, "ARScore", ctx, ARScore);
  hm::ReadRefs(props, "ObjsToHideInARBattle", ctx, ObjsToHideInARBattle);
  hm::ReadRef(props, "bulletIcon", ctx, bulletIcon);
  hm::ReadRef(props, "bulletText", ctx, bulletText);
  hm::ReadRef(props, "btnResetAR", ctx, btnResetAR);
  hm::ReadRef(props, "HudModGrid", ctx, HudModGrid);
  hm::ReadRef(props, "cheatPanel", ctx, cheatPanel);
}

// Ties message names to methods. The strings are the names senders use, so renaming a method here
// does not rename its message. The fire message goes through a wrapper that takes an int and
// treats any value but 0 as pressed.
void MainUIEvent::RegisterMessages() {
  hm::Messages<MainUIEvent>::On("OnClick", &MainUIEvent::OnClick);
  hm::Messages<MainUIEvent>::On("OnFireBtnPressEvent", &MainUIEvent::OnFireBtnPressMessage);
  hm::Messages<MainUIEvent>::On("BtnZoom", &MainUIEvent::BtnZoom);
  hm::Messages<MainUIEvent>::On("PvPMoveLeft", &MainUIEvent::PvPMoveLeft);
  hm::Messages<MainUIEvent>::On("PvPMoveRight", &MainUIEvent::PvPMoveRight);
}

// Ends the routines this object started, such as a delayed show or hide of the target panel, so
// that none resumes for a destroyed HUD.
void MainUIEvent::OnDestroy() { StopAllRoutines(); }

// --- start-up ---

void MainUIEvent::Start() {
  if (hm::UISlider* bar = sendSliderBar.Get()) {
    // The callback lives in the slider's list, so it holds a checked reference instead of a bare
    // pointer to the handler, which the slider may outlive.
    hm::Ref<MainUIEvent> self(this);
    bar->onChange.push_back([self] {
      if (self) self->OnZoomSliderChange();
    });
  }
  StartUp();
}

void MainUIEvent::SetZoomValue(float value) {
  // Stored before the slider is moved: if SetValue raises onChange, OnZoomSliderChange finds both
  // values equal and returns. The comparison on the next line also spares a slider that already
  // stands at the value.
  sendSlider = value;
  if (hm::UISlider* bar = sendSliderBar.Get(); bar && bar->value() != value) bar->SetValue(value);
}

void MainUIEvent::OnZoomSliderChange() {
  const hm::UISlider* bar = sendSliderBar.Get();
  // Equal values mean there is nothing new to pass on, for example when SetZoomValue has just
  // moved the slider itself.
  if (!bar || bar->value() == sendSlider) return;
  // The gun's per-frame checks zoom in, out and follow the value.
  sendSlider = bar->value();
}

// Sets the HUD up for the mission, gun and region in play. Several steps write to the same widget
// and the last write stands, so moving a step can change what the player sees. Start calls it once
// per HUD.
void MainUIEvent::StartUp() {
  startedUp = true;
  HSystem* sys = HudLinks::System();
  HudNeighbours& neighbours = HudNeighbours::Current();
  const MissionType mission = HudLinks::Mission();
  const bool pvp = IsPvP();
  // 1.
  countFireRate = 0.0f;
  // The instance is fetched only after the validity check. Without a pool the hit effects are
  // simply not prepared here, and start-up goes on.
  if (EffectPoolManager* pool = EffectPoolManager::IsInstanceValid() ? EffectPoolManager::instance() : nullptr) {
    for (const std::string* path : {&effectBehitVenom, &effectBehitToad, &effectBehitVenomOrgange}) {
      if (!path->empty()) pool->InitEff(*path, 2);
    }
  }
  // 2.
  isFireBtnPressed = false;
  player = HudLinks::Player();
  gunConfigCur = sys ? sys->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui1) : nullptr;
  // 3.
  const int32_t gunItem = gunConfigCur ? gunConfigCur->idItem : 0;
  // The distance is 100 on a long-range map unless the gun is item 16 or 5, and 65 otherwise. Item
  // 16 on such a map gets 65; item 3 gets 100. No gun counts as item 0.
  lenghtTest = sys && sys->IsPlayLongRangeMap() && gunItem != kLongRangeGunA && gunItem != kLongRangeGunB ? 100.0f : 65.0f;
  // Comes second so that this map's 250 replaces whichever value was chosen above.
  if (sys && sys->IsChinaTownMap()) lenghtTest = 250.0f;
  // 4.
  if (EquippedCount() < 2 || mission == MissionType::Trial || mission == MissionType::Challenge) {
    SetActive(btnChangeGun, false);
  }
  // 5.
  isWorldOpsBattle = mission == MissionType::RegionMission && HudLinks::RegionMissionType() == kRegionWorldOps;
  SetActive(goSpecialWeaponChallengeScore, isWorldOpsBattle || mission == MissionType::CrossbowEventTrialTarget ||
                                               mission == MissionType::CrossbowEventTrialZombie);
  SetActive(lbWorldOpsTime, isWorldOpsBattle);
  worldOpsScore = 0;
  worldOpsWinAsked = false;
  if (isWorldOpsBattle) {
    worldOpsMaxScore = neighbours.WorldOpsMaxScore();
    worldOpsTimeRemaining = neighbours.WorldOpsBattleTime();
    // Adding 0 sends the fresh score through the normal scoring path once. The score, the maximum
    // and the time are set first, so that path never meets values left from before.
    AddWorldOpsScore(0);
    // The types are stored before the strip is built, because modStrip is the list of icons to
    // show.
    modStrip = neighbours.EquippedModTypes();
    BuildModStrip();
  }
  // 6.
  if (IsCrossbowTrial(mission)) {
    if (mission == MissionType::CrossbowEventTrialZombie) {
      if (ChallengeObjective) ChallengeObjective->transform()->SetLocalPosition({0, 225, 0});
      if (goSpecialWeaponChallengeScore) goSpecialWeaponChallengeScore->transform()->SetLocalPosition({0, 190, 0});
    }
    specialWeaponChallengeScore = 0;
    AddSpecialWeaponTrialScore(0);
    SetActive(btnChangeGun, false);
    SetActive(btnAidKit, false);
    SetActive(btnGrenades, false);
    SetActive(powBar, false);
  }
  // 7.
  if (!pvp) {
    // The switch button has a use only where the left and right angles differ: a row with 90 and
    // 90 hides it, one with 0 and 90 shows it. Without a row it keeps its state. PvP is left out
    // because UpdateHudAfterFire decides there on each pass.
    if (const auto row = PositionRow()) SetActive(obSwitchDir, row->SwitchL != row->SwitchR);
  }
  // 8.
  isChangeIconRunSprite = false;
  startPow = false;
  // Hidden by scale, not by its active switch. BtnPowOnClick grows the panel from this same size
  // to full size.
  ScaleTo(powPanel, kHiddenScale);
  for (auto* ref : {&goPow, &powEffect, &powFireEffect, &btnAidEffect, &btnGrenadeEffect, &btnReloadEffect}) {
    SetActive(*ref, false);
  }
  // The sizes from the template are recorded before any tween touches them. The Disable methods
  // put them back after a shrink; recorded later, a half-shrunk size would become the normal one.
  lastStartSizePowEffect = ScaleOf(powEffect);
  lastStartSizeThumbEffect = ScaleOf(thumbEffect);
  lastStartSizePowFireEffect = ScaleOf(powFireEffect);
  lastStartSizeAidEffect = ScaleOf(btnAidEffect);
  lastStartSizeReloadEffect = ScaleOf(btnReloadEffect);
  if (hm::UILabel* a = alert.Get()) {
    // Read before the label is shrunk. In the other order the stored size would be 0.0001 and the
    // label's real size would be lost.
    lastAlertLocalScale = a->transform()->localScale();
    a->transform()->SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
  }
  // 9.
  if (sys) {
    if (txtAidKitCount) txtAidKitCount->SetText(std::to_string(sys->aidKitCount()));
    if (txtGrenadesCount) txtGrenadesCount->SetText(std::to_string(sys->grenadesCount()));
  }
  UpdateCheatBoostRewardEndlessLabel();
  UpdateCheatImmortalLabel();
  countingTimeGift = true;
  // 10.
  SetActive(cheatPanel, ShowsDevPanel());
  // 12.
  countFireRateState = FireRateState::End;
  if (OverHeatUIControl* heat = overHeat.Get()) heat->GetDataIngame();
  if (hm::Transform* capture = _btnCapture.Get()) capture->sceneObject()->SetActive(false);
  ShowZoomSniperUI(false);
  // 13.
  if (mission != MissionType::Trial && mission != MissionType::Challenge && !IsCrossbowTrial(mission) &&
      EquippedCount() >= 2) {
    SetActive(btnChangeGun, true);
  }
  // 14.
  if (mission == MissionType::AR) {
    SetActive(powBar, false);
    SetActive(obSwitchDir, false);
    SetActive(btnFireAR, true);
    UpdateScanningProgress(0.0f, true);
    HideObjsForARBattle();
  }
  // 15.
  SetActive(powBar, neighbours.CurActiveRegion() >= 2 && !pvp);
  // A PvP match has no zombies to count: its kill bar would stand full over the match.
  if (pvp && missionProgress) missionProgress->sceneObject()->SetActive(false);
  // 16.
  if (hm::Transform* zoom = sniperZoom.Get()) zoom->sceneObject()->SetActive(false);
  SetActive(zoomSlider, false);
  // Shifts parts by adding to their present positions, so it belongs in start-up and must not run
  // again for the same HUD.
  ApplyScreenShape();
  // 17.
  SetActive(btnChangeGun, HudLinks::RegionMissionType() == kRegionPvP);
  hm::LogInfo("hud: started for mission kind " + std::to_string(static_cast<int32_t>(mission)));
}

// A build without HM_DEV_TOOLS answers false whatever the system says. With it, the cheat flag
// must be set and the map must not be the China Town one.
bool MainUIEvent::ShowsDevPanel() const {
#ifdef HM_DEV_TOOLS
  const HSystem* sys = HudLinks::System();
  return sys && sys->isUseCheat && !sys->IsChinaTownMap();
#else
  return false;
#endif
}

void MainUIEvent::ApplyScreenShape() {
  const GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
  const ManualScale* shape = gui ? gui->manualScale.Get() : nullptr;
  // Without a screen manager or its shape settings the template's layout stays as it is.
  if (!shape) return;
  const auto move = [](const hm::Ref<hm::Transform>& t, hm::Vector3 by) {
    if (hm::Transform* x = t.Get()) x->SetLocalPosition(x->localPosition() + by);
  };
  if (shape->isScale) {
    if (hm::Transform* panel = UIPanelStatic_BTRightPanel.Get()) panel->SetLocalScale({0.9f, 0.9f, 1.0f});
    for (const auto* t : {&UIPanelStatic_BTRightPanel_BtnChangGun, &UIPanelStatic_BTRightPanel_BtnReloadGun,
                          &UIPanelStatic_BTRightPanel_FireBtnPanel}) {
      // These offsets are added to where the parts stand: a button at x 100, y 20 moves to 140,
      // 10. The capture button below is different, as its x is set to -40 outright and its y and z
      // are kept.
      move(*t, {40, -10, 0});
    }
    if (hm::Transform* capture = _btnCapture.Get()) {
      const hm::Vector3 p = capture->localPosition();
      capture->SetLocalPosition({-40, p.y, p.z});
    }
  }
  // Independent of the scaling branch above, so a screen with both flags gets both adjustments.
  if (shape->isIphoneX) {
    for (const auto& t : topLeftPanel) move(t, {30, -10, 0});
    for (const auto& t : topLeftPanel2) move(t, {20, -10, 0});
    for (const auto& t : topRightPanel) move(t, {-20, -10, 0});
    for (const auto& t : topRightPanel2) move(t, {-20, -10, 0});
  }
}

// --- show and visibility ---

void MainUIEvent::Show() {
  valueCurrentArmor = 0.0f;
  if (const Gameplay* gameplay = HudLinks::RunningGameplay()) {
    // Both values start from the running count, so a HUD shown with 7 zombies already destroyed
    // starts at 7 and not at 0.
    valueCurrentZombieDestroyed = valueCurrentZombieDestroyed_bak = static_cast<float>(gameplay->currentZombieDestroyed);
  }
  const MissionType mission = HudLinks::Mission();
  if (endlessProcess) endlessProcess->sceneObject()->SetActive(mission == MissionType::Endless);
  SetActive(ARScore, mission == MissionType::AR);
  const bool objective = mission == MissionType::Challenge || mission == MissionType::Normal ||
                         mission == MissionType::Trial || mission == MissionType::Sniper ||
                         mission == MissionType::CrossbowEventTrialZombie || mission == MissionType::RegionMission;
  // There is no else branch: in a mode outside this list, such as Endless or AR, the objective
  // label and the rage panel stay as they were.
  if (objective) {
    SetActive(ChallengeObjective, true);
    if (hm::SceneObject* panel = powPanel.Get()) panel->transform()->SetLocalPosition({0, -140, 0});
  }
  // While this flag is set IGMBtnOnClick returns at once, so clearing it makes the pause button
  // work again when the HUD appears.
  if (HSystem* sys = HudLinks::System()) sys->isHoldPauseButton = false;
}

// Hides by scaling to 0 and leaves the objects active. It does not undo HideAll, which switches
// the children off.
void MainUIEvent::VisibleAll(bool istrue) {
  const float s = istrue ? 1.0f : 0.0f;
  transform()->SetLocalScale({s, s, s});
}

void MainUIEvent::HideAll() {
  for (hm::Transform* child : transform()->children()) child->sceneObject()->SetActive(false);
}

void MainUIEvent::UpdateAnchor() {
  // Goes through the direct children of the first two groups only. The count check covers a HUD
  // with fewer groups, and children without an anchor are skipped.
  for (std::size_t group = 0; group < 2 && group < transform()->childCount(); ++group) {
    for (hm::Transform* child : transform()->GetChild(group)->children()) {
      if (auto* anchor = child->sceneObject()->GetComponent<hm::UIAnchor>()) anchor->Place();
    }
  }
}

void MainUIEvent::StopGunAnimation() {
  if (GunController* gun = Gun()) gun->StopShotting();
}

// --- per-frame steps around the fire logic ---

void MainUIEvent::UpdateHudBeforeAim() {
  const float dt = hm::Time::deltaTime();
  const MissionType mission = HudLinks::Mission();
  if (mission != MissionType::Endless && mission != MissionType::AR) UpdateMissionProgress(dt);
  UpdatePowBar(dt);
}

void MainUIEvent::UpdateHudStatus() {
  const float dt = hm::Time::deltaTime();
  UpdateDetectPlane(dt);
  const HSystem* sys = HudLinks::System();
  if (sys && sys->boss) UpdateBossBars(dt);
  UpdateHPAndCounters();
  UpdateLowHpBlink(dt);
  if (isWorldOpsBattle) UpdateWorldOpsClock(dt);
  if (HudLinks::Mission() == MissionType::AR && btnResetAR) {
    const PlayerController* p = HudLinks::Player();
    const Gameplay* gameplay = HudLinks::RunningGameplay();
    const auto missions = ConfigManager::instance().configMission();
    // Measured from the world's origin, height included; exactly 50 is not yet far. Without a
    // player the result is false and the button stays hidden.
    const bool far = p && p->transform()->position().Magnitude() > 50.0f;
    // Looks one wave ahead: during wave 4 it asks about wave 5. Missing game or mission data
    // counts as no bonus wave, so distance alone then decides.
    const bool bonusNext = gameplay && missions && missions->IsBonusWave(gameplay->currWaveBattle + 1);
    btnResetAR->SetActive(far && !bonusNext);
  }
}

void MainUIEvent::UpdateHudAfterFire() {
  if (!IsPvP()) return;
  SetActive(obSwitchDir, BattlePvPServices::Current().LocalPlayerLooksAtCover());
  // The flag makes this a one-time change. As long as the icon object or the sprite name is
  // missing the flag stays down, and the next pass tries again.
  if (!isChangeIconRunSprite && directionObj && !runSprite.empty()) {
    if (auto* sprite = directionObj->GetComponent<hm::UISprite>()) sprite->SetSpriteName(runSprite);
    isChangeIconRunSprite = true;
  }
}

void MainUIEvent::UpdateBackKey() {
  if (!hm::Input::BackKeyDown()) return;
  HSystem* sys = HudLinks::System();
  // The pause opens from here only in the action phase and while listBtnBack is empty.
  if (!sys || !sys->listBtnBack.empty() || sys->gameCurState() != GameState::GAME_STATE_ACTION_PHRASE) return;
  const HudNeighbours& neighbours = HudNeighbours::Current();
  // Tested before the other refusals, so a running tutorial answers the key with a notice while
  // the cases below refuse it silently. IGMBtnOnClick then makes its own checks as well.
  if (neighbours.TutorialRunning()) {
    sys->ShowNotify("In tutorial mode, can't exit.");
    return;
  }
  if (BattleTutorialServices::Current().IsPlayingCutScene() || sys->isGameEnded || sys->isGameAskRevive || neighbours.NewZombieIntroOpen()) return;
  IGMBtnOnClick();
}

// --- clicks ---

void MainUIEvent::OnClick() {
  // The click message carries no sender, so the widget is taken from what the UI camera has under
  // the pointer. Its name alone picks the action, which makes widget names in the template part of
  // the contract.
  hm::SceneObject* widget = hm::UICamera::hoveredObject();
  if (!widget) return;
  Dispatch(widget->name());
}

bool MainUIEvent::Dispatch(const std::string& name) {
  // These names are known but do nothing on a click. Listing them returns true and keeps them from
  // falling through to the developer table. Firing comes through the press message instead.
  if (name == "FireBtn" || name == "ResetBtn" || name == "BtnPlus" || name == "BtnBullet" || name == "BtnRepairArmor") {
    return true;
  }
  if (name == "ReloadBtn") ReloadBtnOnClick();
  else if (name == "BtnGrenades") BtnGrenadesOnClick();
  else if (name == "BtnAidKit") BtnAidKitOnClick();
  else if (name == "BtnChangeGun") BtnChangeGunOnClick();
  else if (name == "BtnPow") BtnPowOnClick();
  else if (name == "SwitchBtn") SwitchBtnOnClick();
  else if (name == "SpAbFireBtn" || name == "SpAbIceBtn" || name == "SpAbLightningBtn") {
    // Maps the three names to 0 for fire, 1 for ice and 2 for lightning. The same number must go
    // to both the readiness test and the use.
    const int32_t kind = name == "SpAbFireBtn" ? 0 : name == "SpAbIceBtn" ? 1 : 2;
    if (PlayerHudActions::IsSpAbReady(kind)) PlayerHudActions::UseSpAb(kind);
  } else if (name == "BtnCapture") BtnCaptureOnClick();
  else if (name == "IGMBtn") IGMBtnOnClick();
  else return DispatchCheat(name);
  return true;
}

void MainUIEvent::BtnZoom() {
  if (GunController* gun = Gun()) gun->SniperZoom();
}

void MainUIEvent::SetZoomSide(const std::string& text) {
  if (hm::UILabel* label = zoomSide.Get()) label->SetText(text);
}

// Direction 0 is left and 1 is right. SwitchBtnOnClick also sends 0 in PvP.
void MainUIEvent::PvPMoveLeft() { BattlePvPServices::Current().MoveLocalPlayer(0); }
void MainUIEvent::PvPMoveRight() { BattlePvPServices::Current().MoveLocalPlayer(1); }

void MainUIEvent::ReloadBtnOnClick() {
  if (GunController* gun = Gun()) gun->DoReload();
  BattleTutorialServices::Current().GunReloaded();
}

void MainUIEvent::BtnGrenadesOnClick() {
  // In PvP the throw goes through the match's own service and returns, so the highlight, the count
  // effect and the usage tracking below belong to the other modes.
  if (IsPvP()) {
    BattlePvPServices::Current().LocalThrowGrenade();
    return;
  }
  SetActiveBtnGrenadeEffect(false);
  PlayerHudActions::ThrowGrenades(grenadeCountEffect.Get());
  if (HSystem* sys = HudLinks::System()) sys->IncreaseTrackingTotalGrenadesUsed(1);
}

void MainUIEvent::BtnAidKitOnClick() {
  if (IsPvP()) {
    // An empty result leaves the health bar alone; otherwise the bar takes the health that the
    // service returned.
    if (const std::optional<float> health = BattlePvPServices::Current().HealLocalPlayer(); health && HP_Bar) {
      HP_Bar->SetValue(*health);
    }
    return;
  }
  // Must come before the kit is used: SetActiveBtnAidEffect returns early at a count of 0, so
  // after the last kit the highlight could no longer be switched off this way.
  SetActiveBtnAidEffect(false);
  PlayerHudActions::UseAidKit(aidCountEffect.Get(), tweealphRestoreHPOB.Get());
  if (HSystem* sys = HudLinks::System()) sys->IncreaseTrackingTotalAidKitUsed(1);
}

void MainUIEvent::BtnChangeGunOnClick() {
  if (IsPvP()) {
    BattlePvPServices::Current().LocalSwitchGun();
    // Hides the panel without a wait and shows it again 0.1 s later. The show step reads the gun
    // type and target afresh, so the crosshair fits the new gun.
    SetVisibleTargetPanel(0.0f, false);
    SetVisibleTargetPanel(0.1f, true);
    return;
  }
  if (GunController* gun = Gun()) gun->ChangeGun();
  const HSystem* sys = HudLinks::System();
  const int32_t* first = sys ? sys->userData.equipedItems.find(0) : nullptr;
  // With item 17 in slot 0, or in AR, the bar is left as it is. An empty slot or a missing system
  // does not block it.
  if (!(first && *first == kGunNoRageBar) && HudLinks::Mission() != MissionType::AR) SetActive(powBar, true);
}

void MainUIEvent::BtnCaptureOnClick() {
  if (HSystem::battleState != BattleState::END) ReferralManager::TakeScreenshotAndShowReview();
}

void MainUIEvent::IGMBtnOnClick() {
  HSystem* sys = HudLinks::System();
  if (!sys || sys->isHoldPauseButton || HudNeighbours::Current().TutorialBlocksPause()) return;
  // A HUD without a controller skips the hiding, but the options screen still opens and the game
  // still changes to its menu state.
  if (MainUIController* controller = MainUIController::Current()) {
    if (GuiManager* gui = GuiManager::instance()) gui->Hide(*controller);
  }
  HudNeighbours::Current().ShowOptionsScreen();
  sys->SwitchState(GameState::GAME_STATE_IGM);
}

// --- highlights ---

void MainUIEvent::SetActiveBtnAidEffect(bool active) {
  const HSystem* sys = HudLinks::System();
  // Returns when the highlight already has the wanted state, and also when there are no aid kits,
  // for switching off as well as on.
  if (active == IsActive(btnAidEffect) || !sys || sys->aidKitCount() <= 0) return;
  SetActive(btnAidEffect, active);
  ScaleTo(btnAidEffect, lastStartSizeAidEffect);
}

void MainUIEvent::SetActiveBtnGrenadeEffect(bool active) {
  if (active == IsActive(btnGrenadeEffect)) return;
  SetActive(btnGrenadeEffect, active);
  ScaleTo(btnGrenadeEffect, lastStartSizeAidEffect);
}

void MainUIEvent::SetActiveBtnReloadEffect(bool active) {
  // Looks at the parents too: a highlight that is on under a hidden panel counts as inactive here,
  // so asking for it again resets its scale.
  if (!btnReloadEffect || active == btnReloadEffect->activeInHierarchy()) return;
  SetActive(btnReloadEffect, active);
  ScaleTo(btnReloadEffect, lastStartSizeReloadEffect);
}

void MainUIEvent::CheckActiveGrenadeAndAidEffect() {
  const HSystem* sys = HudLinks::System();
  if (!sys) return;
  const int32_t g = sys->grenadesCount(), k = sys->aidKitCount();
  if (g == 0 && k == 0) return;
  const Gameplay* gameplay = HudLinks::RunningGameplay();
  const int32_t active = gameplay ? gameplay->currZombieActive : 0;
  // Aid comes first when there are no grenades, or when fewer than 6 zombies are active. With 3
  // grenades and 1 kit, 4 zombies light the aid button and 6 light the grenade button. Without any
  // kit it is the grenades.
  if ((g < 1 && k > 0) || (k > 0 && active < 6)) SetActiveBtnAidEffect(true);
  else SetActiveBtnGrenadeEffect(true);
}

void MainUIEvent::DisableGrenadeAndAidEffect() {
  SetActiveBtnAidEffect(false);
  SetActiveBtnGrenadeEffect(false);
}

// --- rage ---

void MainUIEvent::BtnPowOnClick() {
  // The charge and both rage bonuses are emptied together, so no bonus earned before the press
  // carries into the next charge.
  if (powBar) powBar->setCircleAngle(0.0f);
  bonusRage = bonusRageTemp = 0.0f;
  // The rage slow motion starts from the zombies' normal state; the driver counts its time.
  Gameplay* gameplay = HudLinks::RunningGameplay();
  if (gameplay && gameplay->zombiesState == Gameplay::eZombiesState::None) PlayerHudActions::StartRage();
  startPow = true;
  if (hm::SceneObject* panel = powPanel.Get()) {
    // Finishing the old tween moves the panel to that tween's end, so it must happen before the
    // start size is written. The other way round, the panel would start at full size and show no
    // growth.
    tweenerScale.Complete();
    panel->transform()->SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
    tweenerScale = ScaleTween(*panel->transform(), hm::Vector3::One());
  }
  if (hm::SceneObject* glow = powEffect.Get()) {
    // Completing an unfinished shrink also runs its callback, DisablePowEffect, which restores the
    // glow's size before the new shrink begins.
    tweenerScale2.Complete();
    tweenerScale2 = ScaleTween(*glow->transform(), {0, 0, 0}).OnComplete([this] { DisablePowEffect(); });
  }
  if (QuadRadianAnim* bar = powBar.Get()) {
    tweenerScale1.Complete();
    tweenerScale1 = ScaleTween(*bar->transform(), {kHiddenScale, kHiddenScale, kHiddenScale});
  }
  if (hm::SceneObject* flame = powFireEffect.Get()) {
    flame->SetActive(true);
    tweenerScale4.Complete();
    flame->transform()->SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
    // Placed by world position because the flame and the fire button's background may have
    // different parents.
    if (btnFireBG) flame->transform()->SetPosition(btnFireBG->transform()->position());
    tweenerScale4 = ScaleTween(*flame->transform(), hm::Vector3::One());
  }
  // ReadyForRage reads this object, so from here on it answers false until the object is switched
  // on again.
  SetActive(goPow, false);
}

void MainUIEvent::DisablePowEffect() {
  // The shrink ended at 0; without this the glow would be invisible the next time it is switched
  // on.
  ScaleTo(powEffect, lastStartSizePowEffect);
  SetActive(powEffect, false);
  ScaleTo(btnAidEffect, lastStartSizeAidEffect);
  ScaleTo(btnGrenadeEffect, lastStartSizeAidEffect);
  // Switched directly and not through SetActiveBtnAidEffect, so it also works with no aid kits
  // left.
  SetActive(btnAidEffect, false);
  SetActive(btnGrenadeEffect, false);
  SetActive(btnReloadEffect, false);
  ScaleTo(btnReloadEffect, lastStartSizeReloadEffect);
}

void MainUIEvent::BeginDisableFireEffect() {
  if (hm::SceneObject* flame = powFireEffect.Get()) {
    tweenerScale4.Complete();
    tweenerScale4 = ScaleTween(*flame->transform(), {kHiddenScale, kHiddenScale, kHiddenScale});
    tweenerScale3.Complete();
    // Used as a timer: the getter always gives 1 and the setter does nothing. Only the end
    // matters, when DisableFireEffect runs after the same 0.5 s that the flame takes to shrink.
    tweenerScale3 = hm::Tweens::To([] { return 1.0f; }, [](float) {}, 0.0f, kTweenSeconds)
                        .SetEase(hm::Ease::OutQuad)
                        .SetTarget(this)
                        .OnComplete([this] { DisableFireEffect(); });
  }
  // The rest refills the bar within the same battle, which only Endless does here.
  if (HudLinks::Mission() != MissionType::Endless) return;
  // BtnPowOnClick may still be shrinking the bar. Finishing that tween first keeps it from
  // overwriting the mirrored scale set below.
  tweenerScale1.Complete();
  startPow = true;
  if (QuadRadianAnim* bar = powBar.Get()) {
    bar->setCircleAngle(0.0f);
    // Mirrored, so the bar charges back from the other side.
    bar->transform()->SetLocalScale({-1, 1, 1});
  }
  if (hm::SceneObject* tip = thumbBarEffect.Get()) tip->transform()->SetLocalRotation(hm::Quaternion::Identity());
  SetActive(thumbEffect, true);
}

void MainUIEvent::DisableFireEffect() {
  // Switched off before its size is restored, so the flame does not flash up at full size.
  SetActive(powFireEffect, false);
  ScaleTo(powFireEffect, lastStartSizePowFireEffect);
}

// Does the full reset: the same glow and button highlights as DisablePowEffect, plus the two thumb
// effects. The flame on the fire button is not touched and has its own pair of methods.
void MainUIEvent::DisableEffect() {
  SetActive(thumbBarEffect, false);
  ScaleTo(powEffect, lastStartSizePowEffect);
  SetActive(powEffect, false);
  ScaleTo(thumbEffect, lastStartSizeThumbEffect);
  SetActive(thumbEffect, false);
  ScaleTo(btnAidEffect, lastStartSizeAidEffect);
  ScaleTo(btnGrenadeEffect, lastStartSizeAidEffect);
  SetActive(btnAidEffect, false);
  SetActive(btnGrenadeEffect, false);
  SetActive(btnReloadEffect, false);
  ScaleTo(btnReloadEffect, lastStartSizeReloadEffect);
}

bool MainUIEvent::ReadyForRage() const { return goPow && goPow->activeInHierarchy(); }

// --- target panel, zoom, gun picture ---

void MainUIEvent::ShowTargetPanel(float delay) { SetVisibleTargetPanel(delay, true); }
void MainUIEvent::HideTargetPanel(float delay) { SetVisibleTargetPanel(delay, false); }

void MainUIEvent::SetVisibleTargetPanel(float delay, bool visible) {
  // The lambda captures nothing and gets its values as parameters. Parameters are copied into the
  // coroutine's frame, while captures would stay in a temporary lambda that is gone when the wait
  // ends. Calls do not cancel each other: of a hide after 0.5 s and a show after 0.1 s, the hide
  // has the last word.
  StartRoutine([](hm::Ref<MainUIEvent> self, float wait, bool show) -> hm::Routine {
    if (wait > 0.0f) co_await hm::WaitSeconds{wait};
    // The HUD may have been destroyed during the wait. The gun is likewise looked up afterwards,
    // so it is the one in hand when the panel changes.
    if (!self) co_return;
    GunController* gun = Gun();
    if (show) {
      PlayerServices& services = PlayerServices::Current();
      // Gun type and target are refreshed before the panel is switched on, so it does not appear
      // with the previous gun's settings.
      services.UpdateGunType();
      services.UpdateTaget();
      if (gun && gun->directionLineForCrossbow) {
        gun->directionLineForCrossbow->SetActive(gun->IsCrossbow() && !BattleTutorialServices::Current().IsPlayingCutScene());
      }
      if (TargetPanel* panel = self->targetPanel.Get()) panel->sceneObject()->SetActive(true);
    } else {
      if (TargetPanel* panel = self->targetPanel.Get()) panel->DisableAll();
      SetActive(self->TargetAutoAim, false);
      if (gun && gun->directionLineForCrossbow) gun->directionLineForCrossbow->SetActive(false);
    }
  }(hm::Ref<MainUIEvent>(this), delay, visible));
}

void MainUIEvent::ShowZoomSniperUI(bool isShow) {
  // Leaving the zoom switches on each listed object, whatever hid it. StartUp therefore calls this
  // before its later steps, so that what they hide stays hidden.
  for (const auto& o : lsHideForSniperZoom) SetActive(o, !isShow);
  if (hm::Transform* zoom = sniperZoom.Get()) zoom->sceneObject()->SetActive(isShow);
  if (hm::UISprite* bg = btnFireBG.Get()) bg->SetDepth(isShow ? 1 : -1);
}

void MainUIEvent::UpdatePicGun(int32_t idGun) {
  const auto items = ConfigManager::instance().configItem();
  const auto row = items ? items->GetConfigByID(idGun) : nullptr;
  if (!row) return;
  for (const std::string& sprite : listSpriteGunInGame) {
    // The item's picture name must also be in the template's list. If it is not, the picture and
    // the heat bar both keep showing the previous gun.
    if (sprite != row->picName) continue;
    if (hm::UISprite* pic = gunPicIngame.Get()) pic->SetSpriteName(sprite);
    if (OverHeatUIControl* heat = overHeat.Get()) heat->RefreshInGame(idGun);
    return;
  }
}

void MainUIEvent::HideObjsToCaptureUI() {
  for (const auto& o : _hideObjsWhenCaptureUI) SetActive(o, false);
}

// Undoes HideObjsToCaptureUI by switching on the whole list; the state each object had before the
// capture is not remembered.
void MainUIEvent::ShowObjsWhenCompleteCaptureUI() {
  for (const auto& o : _hideObjsWhenCaptureUI) SetActive(o, true);
}

// --- direction switch ---

void MainUIEvent::SwitchBtnOnClick() {
  if (IsPvP()) {
    BattlePvPServices::Current().MoveLocalPlayer(0);
    return;
  }
  PlayerController* p = HudLinks::Player();
  const HSystem* sys = HudLinks::System();
  if (!p || !sys) return;
  hm::Vector3 euler = p->transform()->eulerAngles();
  float yaw = std::fmod(euler.y, 360.0f);
  // fmod keeps the sign of its input, so a yaw of -90 stays -90 and becomes 270 here. The angle
  // then lies in the 0 to 360 range in which the table's angles are written.
  if (yaw < 0.0f) yaw += 360.0f;
  // NaN stands for no target. It cannot be confused with a real angle, as 0 could, and it stays in
  // place when the scene has no position row.
  float target = std::nanf("");
  // This scene turns among the four angles of config360Angle (0, 106, 180, 235) and needs no
  // position row. Other scenes use their row's left, middle and right angles.
  if (sys->curSceneID == SceneID::RailRoad) {
    const int32_t i = HudRules::GetIndexForLeftRotate(config360Angle, yaw);
    target = static_cast<float>(config360Angle[static_cast<std::size_t>(i)]);
  } else if (const auto row = PositionRow()) {
    target = HudRules::SwitchTarget(yaw, row->SwitchL, row->SwitchM, row->SwitchR);
  }
  if (std::isnan(target)) return;
  // Only the yaw is replaced, so the player keeps the pitch held before the turn.
  euler.y = target;
  p->transform()->SetEulerAngles(euler);
}

}  // namespace VIrizuzu
