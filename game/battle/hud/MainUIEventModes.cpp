// The HUD's mission-mode panels (objective line, world-ops score and clock, crossbow-trial score,
// AR scanning and plane countdown, endless wave bonus, mod strip, lucky-gift timer) and its
// developer buttons.
#include <algorithm>
#include <cmath>

#include "BuildOptions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/render/Lighting.h"
#include "engine/tween/PropertyTween.h"
#include "game/battle/BattleDevServices.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/HudNeighbours.h"
#include "game/battle/hud/HudRules.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/hud/ModItemInBattle.h"
#include "game/battle/player/PlayerHudActions.h"
#include "game/battle/hud/WavePanels.h"
#include "game/battle/hud/dev/DevBattleScreens.h"
#include "game/config/ConfigEndless.h"
#include "game/config/ConfigGear.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/profile/mods/ModManager.h"
#include "game/shell/screens/UIWidgets.h"
#include "game/zombies/ZombieBase.h"
#include "game/shell/screens/WidgetRefs.h"

namespace VIrizuzu {

namespace {

#ifdef HM_DEV_TOOLS
// Switches the bot's battle half and shows the state on the button's "Status" label.
void ToggleBot(hm::SceneObject* panel) {
  // An empty result is the case of having no bot to switch and ends in a warning; otherwise the
  // bool is the state written on the button.
  const std::optional<bool> on = BattleDevServices::Current().ToggleBotBattle();
  if (!on) {
    hm::LogWarning("hud: no auto-play bot to switch");
    return;
  }
  // The bot has already been switched here, so a missing panel, child or label costs only the
  // ON/OFF text.
  hm::Transform* status = panel ? panel->transform()->Find("BtnAuto/Status") : nullptr;
  if (auto* label = status ? status->sceneObject()->GetComponent<hm::UILabel>() : nullptr) {
    label->SetText(*on ? "ON" : "OFF");
  }
}
#endif

// Text table ids, turned into strings by Text() or, where a value is filled in, by
// HUtil::ParseString.
constexpr int32_t kTextClearMap = 5317, kTextKillByKind = 5328, kTextSurvive = 5329, kTextKillsLeft = 2101,
                  kTextFindAndKill = 5501, kTextProtect = 5500, kTextKillMost = 5604, kTextPlaneHint = 5550,
                  kTextScanning = 5556, kTextScanned = 5563, kTextYourScore = 5592;

std::string Text(int32_t id) { return HUtil::GetString(id); }

// The PvP survive line blinks while its time is at or below this many seconds.
constexpr float kPvPBlinkSeconds = 10.0f;

// The line's colour tween runs while `on`, from its start each time it is switched on.
void BlinkObjective(hm::UILabel& label, bool on) {
  auto* blink = label.sceneObject()->GetComponent<hm::ColorTween>();
  // The survive objective passes the same `on` at every update. Acting only on a change keeps a
  // running tween from being reset to its first colour each time.
  if (!blink || blink->enabled() == on) return;
  if (!on) {
    blink->SetEnabled(false);
    return;
  }
  blink->ResetToBeginning();
  blink->PlayForward();
}

}  // namespace

// --- objective line ---

void MainUIEvent::UpdateChallengeStatus(const ChallengeChecker& status) {
  hm::UILabel* label = ChallengeObjective.Get();
  if (!label) return;
  // Shared by the two kills-left lines. The difference is taken in float and then cut to a whole
  // number: a target of 20 with 7 kills gives 13.
  const int32_t left = static_cast<int32_t>(status.CountTarget - static_cast<float>(status.KillZombie));
  // Each case writes its own line and returns; a type without a case leaves the label as it was.
  switch (status.challengeType) {
    case ChallengeType::ClearTheMap:
      // On missions other than Sniper the label keeps whatever text it had.
      if (HudLinks::Mission() == MissionType::Sniper) label->SetText(Text(kTextClearMap));
      return;
    case ChallengeType::Survive: {
      const float surviveTime = status.SurviveTime();
      // The shown time is cut to whole seconds while the blink test below uses the full value, so
      // 10.7 is passed on as 10 and does not blink yet.
      label->SetText(Text(kTextSurvive) + "\n" + HUtil::SecondToShortString(static_cast<int32_t>(surviveTime)));
      // Outside PvP the tween is not touched at all, neither started nor stopped.
      if (status.isPvP) BlinkObjective(*label, surviveTime <= kPvPBlinkSeconds);
      return;
    }
    case ChallengeType::KillZombieByType:
      // Builds a title line and then a count such as "name: 3/10", with the kills so far before
      // the target.
      label->SetText(Text(kTextKillByKind) + "\n" + Text(ZombieBase::GetStringNameId(status.killZombieType)) + ": " +
                     std::to_string(status.KillZombieByType) + "/" +
                     std::to_string(static_cast<int32_t>(status.CountTarget)));
      return;
    case ChallengeType::KillAnyZombie: label->SetText(HUtil::ParseString(kTextKillsLeft, {int64_t{left}})); return;
    case ChallengeType::FindAndKill: label->SetText(HUtil::ParseString(kTextFindAndKill, {int64_t{left}})); return;
    case ChallengeType::Protect: {
      // The name takes two lookups: npcid finds the placement row, and that row's VictimId finds
      // the victim row holding the text id. A missing table or row at either step ends as a null
      // victim.
      const auto onMap = ConfigManager::instance().configVictimOnMap();
      const auto victims = ConfigManager::instance().configVictim();
      const auto place = onMap ? onMap->GetRecordById(status.npcid) : nullptr;
      const auto victim = place && victims ? victims->GetRecordById(place->VictimId) : nullptr;
      if (!victim) {
        // Required rows missing: the line stays as it was.
        hm::LogError("hud: no victim rows for protect objective npc " + std::to_string(status.npcid));
        return;
      }
      label->SetText(HUtil::ParseString(kTextProtect, {Text(victim->NameDisplayId)}));
      return;
    }
    case ChallengeType::KillZombieAsMostAsPossible: label->SetText(Text(kTextKillMost)); return;
  }
}

// --- world ops ---

void MainUIEvent::AddWorldOpsScore(int32_t score) {
  // The total keeps growing and being shown after the win, and it is not capped: with a maximum of
  // 100, a score of 90 plus 15 reads "105/100".
  worldOpsScore += score;
  if (lbSpecialWeaponChallengeScore) {
    lbSpecialWeaponChallengeScore->SetText(std::to_string(worldOpsScore) + "/" + std::to_string(worldOpsMaxScore));
  }
  // UpdateWorldOpsClock shares worldOpsWinAsked, so whichever comes first, full score or end of
  // time, asks for the win and the other then does nothing.
  if (worldOpsScore < worldOpsMaxScore || worldOpsWinAsked) return;
  HSystem* sys = HudLinks::System();
  // A score after the win was asked for must not start the killing shot's slow motion again.
  if (!sys || sys->IsWin()) return;
  // Set only once a system is known to exist, so a score that arrives without one leaves the win
  // open for a later score. It is also set before Win runs, so a score added from inside Win would
  // stop at the test above.
  worldOpsWinAsked = true;
  sys->IsWin(true);
  if (Gameplay* gameplay = HudLinks::RunningGameplay()) gameplay->Win("");
}

// Counts down by deltaTime only between the start and the end of the game, so time outside play
// does not use up the mission clock.
void MainUIEvent::UpdateWorldOpsClock(float deltaTime) {
  HSystem* sys = HudLinks::System();
  if (!sys || !sys->isGameStarted || sys->isGameEnded) return;
  worldOpsTimeRemaining -= deltaTime;
  if (lbWorldOpsTime) lbWorldOpsTime->SetText(HudRules::WorldOpsClock(worldOpsTimeRemaining));
  // Exactly zero still counts as running; the mission ends on the step that takes the clock below
  // it.
  if (worldOpsTimeRemaining >= 0.0f || worldOpsWinAsked) return;
  // Running out of time also ends in a win. The reason string tells it apart from the score win,
  // which passes an empty one.
  worldOpsWinAsked = true;
  // A win that already stands is not set a second time, but Gameplay is still told about the
  // timeout.
  if (!sys->IsWin()) sys->IsWin(true);
  if (Gameplay* gameplay = HudLinks::RunningGameplay()) gameplay->Win("missionOverTime");
}

// --- crossbow trials ---

void MainUIEvent::AddSpecialWeaponTrialScore(int32_t score) {
  // The caption is looked up once and kept, since this runs for each score added. The score below
  // is counted even when there is no label to show it.
  if (yourscore.empty()) yourscore = Text(kTextYourScore);
  specialWeaponChallengeScore += score;
  hm::UILabel* label = lbSpecialWeaponChallengeScore.Get();
  if (!label) return;
  label->SetText(yourscore + " " + std::to_string(specialWeaponChallengeScore));
  // Must come before the label's width is read for the icon, because this call can change the
  // label's size.
  label->MakePixelPerfect();
  hm::UISprite* icon = SpecialWeaponChallengeScoreIcon.Get();
  const int32_t iconWidth = icon ? icon->width() : 0;
  // Shifts the label left by half the icon's width so that text and icon are centred as a pair;
  // without an icon the label sits at zero.
  const float x = -static_cast<float>(iconWidth / 2);
  label->transform()->SetLocalPosition({x, label->transform()->localPosition().y, 0});
  if (icon) {
    // Puts the icon against the label's right edge, taking both as centred on their positions.
    // With an icon 40 wide and a label 200 wide, the label is at -20 and ends at 80, and the icon
    // is at 100 and starts at 80.
    icon->transform()->SetLocalPosition(
        {x + static_cast<float>(label->width() / 2 + iconWidth / 2), icon->transform()->localPosition().y, 0});
  }
}

// --- AR ---

void MainUIEvent::UpdateScanningProgress(float value, bool forceUpdate) {
  // HighlightScanningProgressBar closes this gate so that a late progress value cannot overwrite
  // the finished 100%. A forced update passes regardless, and ResetScanningProgressBar opens it
  // again.
  if (!forceUpdate && !canUpdateScanningProgressBar) return;
  if (ScanningProgress) ScanningProgress->SetValue(value);
  if (ScanningText) ScanningText->SetText(Text(kTextScanning) + " " + std::to_string(HudRules::PercentHalfEven(value)) + "%");
}

void MainUIEvent::HighlightScanningProgressBar() {
  canUpdateScanningProgressBar = false;
  if (ScanningProgress) ScanningProgress->SetValue(1.0f);
  if (ScanningText) ScanningText->SetText(Text(kTextScanned) + " 100%");
}

void MainUIEvent::ResetScanningProgressBar() {
  canUpdateScanningProgressBar = true;
  if (ScanningProgress) ScanningProgress->SetValue(0.0f);
  if (ScanningText) ScanningText->SetText(Text(kTextScanning) + " 0%");
}

void MainUIEvent::StartDetectPlane() {
  // Only arms the countdown; the next UpdateDetectPlane sees a positive timer and shows the group.
  detectPlane_Timer = DETECT_PLANE_TIME;
  detectPlane_Overtime = false;
}

void MainUIEvent::UpdateDetectPlane(float deltaTime) {
  if (hm::SceneObject* group = DetectPlaneCountdown.Get()) {
    // Judged before this call's own time is taken off, so the group is hidden on the call after
    // the one that runs the timer out.
    const bool on = detectPlane_Timer > 0.0f;
    // Acting only on a change makes the hint's tween start once when the countdown ends, not on
    // every call.
    if (group->activeSelf() != on) {
      group->SetActive(on);
      if (!on) {
        if (hm::Transform* hint = group->transform()->Find("Hint2")) {
          hint->SetLocalScale({0, 0, 0});
          if (auto* label = hint->sceneObject()->GetComponent<hm::UILabel>()) label->SetText(Text(kTextPlaneHint));
          hm::Tweens::Scale(*hint, hm::Vector3::One(), kTweenSeconds).SetDelay(3.0f);
        }
      }
    }
  }
  // Runs whether or not a countdown is going, so a marker switched on elsewhere is off again after
  // the next call.
  if (const PlayerController* player = HudLinks::Player()) {
    hm::Transform* marker = player->indicator.Get();
    if (marker && marker->sceneObject()->activeSelf()) marker->sceneObject()->SetActive(false);
  }
  if (detectPlane_Timer <= 0.0f) return;
  detectPlane_Timer -= deltaTime;
  if (DetectPlaneCountdown_Minute) DetectPlaneCountdown_Minute->SetText(HSystem::ParseMinute(detectPlane_Timer));
  if (DetectPlaneCountdown_Second) DetectPlaneCountdown_Second->SetText(HSystem::ParseSecond(detectPlane_Timer));
  // The step that crosses zero raises the flag: 0.01 left and a step of 0.03 gives -0.02. Later
  // calls return above, so the labels stay as they are until StartDetectPlane rearms the timer.
  if (detectPlane_Timer < 0.0f) detectPlane_Overtime = true;
}

void MainUIEvent::HideObjsForARBattle() {
  for (const auto& o : ObjsToHideInARBattle) SetActive(o, false);
  for (const auto* ref : {&bulletIcon, &bulletText}) {
    // The offset is added to the current position, so a second call would lift the bullet icon and
    // text by another 60.
    if (hm::SceneObject* o = ref->Get()) o->transform()->SetLocalPosition(o->transform()->localPosition() + hm::Vector3{0, 60, 0});
  }
}

// --- endless wave bonus ---

void MainUIEvent::ShowWaveBonus(int32_t wave) {
  const auto table = ConfigManager::instance().configEndlessReward();
  int32_t gold = 0, cash = 0;
  // Waves beyond the last paid one earn that last wave's reward, while the dialog still receives
  // the real wave number. No table or no reward row means no dialog.
  if (!table || !table->GetRewardByWave(std::min(wave, ConfigEndlessReward::kLastPaidWave), gold, cash)) return;
  const HSystem* sys = HudLinks::System();
  // A wave counts as new when it is above the one stored in the user data: with 12 stored, wave 13
  // is a first time and wave 12 is not. From wave 46 on, or without a system, it is false.
  const bool firsttime = sys && sys->userData.CurrentBonusEndlessWave < wave && wave < 46;
  if (WaveBonusDialog* dialog = waveBonusDialog.Get()) dialog->ShowWaveBonus(wave, firsttime, gold, cash);
}

void MainUIEvent::HideWaveBonus() {
  if (WaveBonusDialog* dialog = waveBonusDialog.Get()) dialog->HideWaveBonus();
}

// --- mods and lucky gift ---

void MainUIEvent::PlayModActiveEffect(int32_t type) {
  if (std::find(modStrip.begin(), modStrip.end(), type) == modStrip.end()) return;
  // A type in the strip can lack an icon, because BuildModStrip skips mods that are not equipped
  // or have no row. Using find avoids adding an empty entry for it.
  const auto icon = modIcons.find(type);
  if (icon != modIcons.end() && icon->second.Get()) icon->second->PlayEffect();
}

void MainUIEvent::BuildModStrip() {
  hm::SceneObject* grid = HudModGrid.Get();
  // The grid's first child is the template that icons are copied from. It is not entered in
  // modIcons, so the clean-up below leaves it in place for the next build.
  hm::Transform* first = grid ? grid->transform()->GetChild(0) : nullptr;
  if (!first) return;
  for (auto& [type, icon] : modIcons) {
    // Destroyed at once so that the old icons are gone from the grid before the new ones are laid
    // out.
    if (ModItemInBattle* i = icon.Get()) world()->DestroyImmediate(i->sceneObject());
  }
  modIcons.clear();
  const auto mods = ConfigManager::instance().configMod();
  for (const int32_t type : modStrip) {
    int32_t id = 0, level = 0;
    // Fills id and level for an equipped mod; a type that is not equipped gets no icon.
    if (!ModManager::Instance().IsEquipModAndGetModInfo(type, id, level, false)) continue;
    const auto row = mods && !mods->isEmpty() ? mods->GetModConfigById(id) : nullptr;
    if (!row) continue;
    hm::SceneObject* made = world()->Instantiate(*first->sceneObject(), grid->transform());
    ModItemInBattle* icon = made ? made->GetComponent<ModItemInBattle>() : nullptr;
    if (!icon) continue;
    // The copy is switched on explicitly, so the template itself may stay inactive.
    made->SetActive(true);
    icon->SetData(*row);
    modIcons[type] = icon;
  }
  // Laid out once, after the last icon is in, so that every copy gets its place.
  if (hm::UIGrid* layout = grid->GetComponent<hm::UIGrid>()) layout->Reposition();
}

// Takes time off despite its name, and stops at zero: 12 less 5 leaves 7, and 3 less 5 leaves 0.
void MainUIEvent::PlusTimeGift(float value) { currentTimeGift = std::max(0.0f, currentTimeGift - value); }

// --- developer panel ---

#ifdef HM_DEV_TOOLS
namespace {
// The light at the player's gun: on at range 5 and intensity 3, or dark.
void SetGunLight(bool on) {
  const PlayerController* player = HudLinks::Player();
  const GunController* gun = player ? player->gun.Get() : nullptr;
  hm::Light* light = gun ? gun->sceneObject()->GetComponentInChildren<hm::Light>(true) : nullptr;
  if (!light) {
    hm::LogWarning("developer panel: no light at the player's gun");
    return;
  }
  // The light component itself stays as it is; dark means zero range and zero intensity.
  light->range = on ? 5.0f : 0.0f;
  light->intensity = on ? 3.0f : 0.0f;
}
}  // namespace
#endif

// Reads the flag from HSystem and does not change it, so it can be called at any time to bring the
// button in line. DispatchCheat calls it after flipping the flag.
void MainUIEvent::UpdateCheatBoostRewardEndlessLabel() {
  hm::Transform* t = cheatPanel ? cheatPanel->transform()->Find("BtnEndlessRewardBoostCheat/Label") : nullptr;
  auto* label = t ? t->sceneObject()->GetComponent<hm::UILabel>() : nullptr;
  const HSystem* sys = HudLinks::System();
  if (!label || !sys) return;
  const bool on = sys->isUseCheatEndlessBoostRewardRating;
  label->SetText(on ? "Boost ON" : "Boost OFF");
  label->SetColor(on ? hm::Color{0, 1, 0, 1} : hm::Color::White());
}

// The no-hit state is shown on BtnMovingSetting, which is also the button that flips it in
// DispatchCheat.
void MainUIEvent::UpdateCheatImmortalLabel() {
  hm::Transform* t = cheatPanel ? cheatPanel->transform()->Find("BtnMovingSetting/Label") : nullptr;
  auto* label = t ? t->sceneObject()->GetComponent<hm::UILabel>() : nullptr;
  const HSystem* sys = HudLinks::System();
  if (!label || !sys) return;
  const bool on = sys->isUseCheatPlayerImmortal;
  label->SetText(on ? "NoHit ON" : "NoHit OFF");
  label->SetColor(on ? hm::Color{0, 1, 0, 1} : hm::Color::White());
}

// Serves both BtnCheatWin and RightBtn. The reward has to be in place before Win is called at the
// end.
void MainUIEvent::RightBtnOnClick() {
  HSystem* sys = HudLinks::System();
  Gameplay* gameplay = HudLinks::RunningGameplay();
  if (!sys) return;
  if (isWorldOpsBattle && sys->isUseCheat && gameplay) {
    if (gameplay->totalReward) {
      auto& list = *gameplay->totalReward;
      // Earlier DNA rewards go first, so the list ends with a single one worth the maximum score
      // and not that plus what was already earned. Null entries are passed over and stay.
      list.erase(std::remove_if(list.begin(), list.end(),
                                [](const auto& r) { return r && r->typeGift == eTypeLuckyGift::DNA; }),
                 list.end());
    }
    auto dna = std::make_shared<ConfigLuckyMissionGiftRecord>();
    dna->typeGift = eTypeLuckyGift::DNA;
    dna->Type = static_cast<uint8_t>(eTypeLuckyGift::DNA);
    dna->number = worldOpsMaxScore;
    gameplay->AddTotalReward(dna);
  }
  PlayerHudActions::StepPlayer(3);
  sys->IsWin(true);
  if (gameplay) gameplay->Win("");
}

// True means the name belongs to a developer button and has been dealt with, even if nothing
// happened. Builds without HM_DEV_TOOLS return false for every name.
bool MainUIEvent::DispatchCheat(const std::string& name) {
#ifdef HM_DEV_TOOLS
  // A new button needs its name here as well as a branch below; a name missing from this list
  // returns before the branches are reached.
  static const char* const kDeveloperNames[] = {
      "BtnPlayerSetting", "BtnSpawnZombie", "BtnShowHideSetting", "BtnOffBullet", "BtnEndlessNextWave",
      "BtnEndlessNextReward", "BtnEndlessRewardBoostCheat", "BtnCameraAnim", "BtnLight", "BtnMovingSetting",
      "BtnMinus", "BtnAuto", "BtnCheatPow", "BtnCheatWin", "RightBtn", "LeftBtn", "UpBtn", "DownBtn"};
  if (std::find(std::begin(kDeveloperNames), std::end(kDeveloperNames), name) == std::end(kDeveloperNames)) return false;
  HSystem* sys = HudLinks::System();
  // With cheats off the click is still claimed, but has no effect.
  if (!sys || !sys->isUseCheat) return true;
  Gameplay* gameplay = HudLinks::RunningGameplay();
  PlayerController* p = HudLinks::Player();
  if (name == "BtnOffBullet") {
    tatBullet = !tatBullet;
  } else if (name == "BtnEndlessRewardBoostCheat") {
    sys->isUseCheatEndlessBoostRewardRating = !sys->isUseCheatEndlessBoostRewardRating;
    // Both random reward tables must follow the flag, which has just been flipped and so already
    // holds the new state. A table that is not loaded is skipped.
    for (const auto& table : {ConfigManager::instance().configEndlessRewardRandom(),
                              ConfigManager::instance().configEndlessRewardRandomOpt2()}) {
      if (!table) continue;
      if (sys->isUseCheatEndlessBoostRewardRating) table->CheatBoostReward();
      else table->UnCheatBoostReward();
    }
    UpdateCheatBoostRewardEndlessLabel();
  } else if (name == "BtnEndlessNextWave") {
    if (gameplay) gameplay->CheatEndCurrentWaveEndless();
  } else if (name == "BtnEndlessNextReward") {
    if (gameplay) gameplay->CheatNextRewardEndless();
  } else if (name == "BtnCameraAnim") {
    sys->cameraAnim = !sys->cameraAnim;
  } else if (name == "BtnLight") {
    // The value before the flip equals !denTat after it, so particles and gun light go on and off
    // together. From false: the particles go off, denTat becomes true, the light goes dark and the
    // label reads "N".
    const bool was = denTat;
    denTat = !denTat;
    if (hm::World* world = hm::World::Current()) {
      if (hm::SceneObject* particles = world->FindObject("Env_Particles")) particles->SetActive(was);
    }
    SetGunLight(!denTat);
    if (hm::Transform* t = cheatPanel ? cheatPanel->transform()->Find("BtnLight/Label") : nullptr) {
      if (auto* label = t->sceneObject()->GetComponent<hm::UILabel>()) label->SetText(denTat ? "N" : "L");
    }
  } else if (name == "BtnMovingSetting") {
    sys->isUseCheatPlayerImmortal = !sys->isUseCheatPlayerImmortal;
    UpdateCheatImmortalLabel();
  } else if (name == "BtnCheatPow") {
    if (p) {
      p->powed = false;
      p->dameTake = 100000;
    }
    // Both rage values are set to full together, and this happens even when there is no player.
    bonusRage = bonusRageTemp = 1.0f;
    if (powBar) {
      powBar->sceneObject()->SetActive(true);
      powBar->transform()->SetLocalScale(hm::Vector3::One());
    }
    if (powEffect) {
      powEffect->transform()->SetLocalScale({lastStartSizePowEffect, lastStartSizePowEffect, lastStartSizePowEffect});
      powEffect->SetActive(true);
    }
    SetActive(thumbEffect, false);
  } else if (name == "BtnCheatWin" || name == "RightBtn") {
    RightBtnOnClick();
  } else if (name == "LeftBtn") {
    PlayerHudActions::StepPlayer(2);
    // Mirrors the win path: the result is set on the system first, then Gameplay is told.
    sys->IsWin(false);
    if (gameplay) gameplay->Lose("StepLeft");
  } else if (name == "UpBtn") {
    sys->ClearData();
    PlayerHudActions::StepPlayer(0);
  } else if (name == "DownBtn") {
    PlayerHudActions::StepPlayer(1);
  } else if (name == "BtnPlayerSetting") {
    OpenDevBattleScreen("GuiPlayerSettingController");
  } else if (name == "BtnSpawnZombie") {
    OpenDevBattleScreen("GuiSpawnZombieController");
  } else if (name == "BtnShowHideSetting") {
    OpenDevBattleScreen("UIShowHideModelControl");
  } else if (name == "BtnMinus") {
    if (gameplay) gameplay->RemoveZombie();
  } else if (name == "BtnAuto") {
    ToggleBot(cheatPanel.Get());
  }
  return true;
#else
  (void)name;
  return false;
#endif
}

}  // namespace VIrizuzu
