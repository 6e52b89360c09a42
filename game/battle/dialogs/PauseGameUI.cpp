/*
 * Runs the pause menu: quest rows and version text on the way in, then resume, options or exit.
 * Show and Hide only switch the screen and, on entry, hold the sounds; OnResumeClick restores HUD,
 * game state and sound. Leaving takes a confirmation, whose answer goes to QuitBattle or
 * ExitEndless and from there to BattleExit.
 */
#include "game/battle/dialogs/PauseGameUI.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/battle/dialogs/BattleExit.h"
#include "game/battle/dialogs/DialogControllers.h"
#include "game/battle/dialogs/GuiQuestItemSimple.h"
#include "game/battle/gun/GunController.h"
#include "game/world/SoundManager.h"
#include "game/battle/player/PlayerController.h"
#include "game/framework/build/VersionInfo.h"
#include "game/config/util/HUtilText.h"
#include "engine/ui/Label.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/OptionController.h"
#include "game/shell/screens/ShellServices.h"

namespace VIrizuzu {

namespace {

// Only the No answer hides the box here; a Yes action has to do it itself, as both BattleExit ways
// out do. Without a message box nothing is asked and onYes does not run.
void Confirm(const std::string& text, BoxAction onYes) {
  HMessageBox* box = HMessageBox::instance();
  if (!box) return;
  box->Show(HMessageType::Question, "Confirm", text, std::move(onYes), [box] { box->Hide(); });
}

// The sniper bullet's flight sound holds while the game is paused, when sound effects are on.
void PauseSniperBulletSound(bool pause) {
  const HSystem* sys = HSystem::instance();
  hm::SceneObject* bullet = sys ? sys->sniperBullet.Get() : nullptr;
  // No bullet, or sound effects switched off, leaves nothing to hold or release.
  if (!bullet || !sys->userData.isEnableSoundEffect) return;
  hm::AudioSource* sound = bullet->GetComponent<hm::AudioSource>();
  if (!sound) return;
  if (pause) sound->Pause();
  else sound->UnPause();
}

}  // namespace

void PauseGameUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "versionNumber", ctx, versionNumber);
  hm::ReadRef(props, "buildNumber", ctx, buildNumber);
  hm::ReadRefs(props, "mainQuestItem", ctx, mainQuestItem);
}

void PauseGameUI::UpdateMainQuestInfo() {
  const HSystem* sys = HSystem::instance();
  const auto* quests = sys && sys->userData.questMissionData ? &*sys->userData.questMissionData : nullptr;
  std::size_t i = 0;
  if (quests) {
    for (const auto& [id, state] : *quests) {
      if (i >= mainQuestItem.size()) break;
      // The index advances even when a row reference is empty, so the quests after it keep their
      // own rows.
      if (GuiQuestItemSimple* row = mainQuestItem[i++].Get()) row->SetInfo(id, state);
    }
  }
  // Carries on from the first unused row: with 3 rows and 2 quests, only the last is cleared.
  // Without a profile quest list, i is still 0 and all rows are cleared.
  for (; i < mainQuestItem.size(); ++i) {
    if (GuiQuestItemSimple* row = mainQuestItem[i].Get()) row->Clear();
  }
}

void PauseGameUI::InitVersion() {
  const HSystem* sys = HSystem::instance();
  // Offline the server names no version: the build's own stands in.
  const std::string version =
      sys && !sys->buildVersionStr.empty() ? sys->buildVersionStr : Utility::VersionInfo::VersionString();
  if (hm::UILabel* label = versionNumber.Get()) label->SetText(HUtil::GetString("Version: ", false) + version);
  // The build number comes from the build itself, even when the version text came from the server.
  if (hm::UILabel* label = buildNumber.Get()) {
    label->SetText(HUtil::GetString("Build: ", false) + std::to_string(Utility::VersionInfo::BuildNumber()));
  }
}

void PauseGameUI::Show() {
  showing = true;
  transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  sceneObject()->SetActive(true);
  // Refreshed on each opening, since the quest counters can move between two pauses.
  UpdateMainQuestInfo();
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->PauseSoundBack();
  PauseSniperBulletSound(true);
}

// Restores neither sound nor game state, because the exits also come through here without resuming
// the round.
void PauseGameUI::Hide() {
  showing = false;
  sceneObject()->SetActive(false);
}

void PauseGameUI::OnResumeClick() {
  ShellServices::Current().ShowBattleHud();
  // Closing through the manager reaches Hide by way of the controller; the direct call covers a
  // screen the manager does not have registered.
  if (!ClosePauseScreen()) Hide();
  if (HSystem* sys = HSystem::instance()) sys->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->SetEnableSoundBG();
  PauseSniperBulletSound(false);
  // The round counter is redrawn: the clip may have changed while paused.
  const HSystem* sys = HSystem::instance();
  if (PlayerController* player = sys ? sys->player.Get() : nullptr) {
    if (GunController* gun = player->gun.Get()) gun->isChangeBulletNum = true;
  }
}

void PauseGameUI::OnSettingCLick() {
  if (!OptionControllerController::Open()) hm::LogWarning("pause: the options screen cannot be opened");
}

void PauseGameUI::OnExitClick() {
  const HSystem* sys = HSystem::instance();
  if (!sys) return;
  // An unset isTutorialPlay counts as no tutorial running.
  if (isTutorialPlay && isTutorialPlay()) {
    if (HMessageBox* box = HMessageBox::instance()) {
      box->Show(HMessageType::Information, "information", "Can't exit. You must complete the tutorial first.",
                [box] { box->Hide(); }, nullptr);
    }
    // Returns even when no box could be shown, so a running tutorial still blocks the exit.
    return;
  }
  if (sys->missiontype == MissionType::Endless || sys->missiontype == MissionType::AR) {
    // The box keeps a bare this until it is answered, so the screen must outlive the question; its
    // controller keeps it across battles.
    Confirm(HUtil::GetString(kTextConfirmQuitEndless), [this] { ExitEndless(); });
    return;
  }
  Confirm(HUtil::GetString(kTextConfirmQuit), [this] { QuitBattle(); });
}

void PauseGameUI::QuitBattle() {
  BattleExit::CancelToMap();
  Hide();
}

void PauseGameUI::ExitEndless() {
  // The menu goes away before the result screen comes up; QuitBattle, which only requests the map,
  // hides it afterwards.
  Hide();
  BattleExit::ToEndlessResult();
}

}  // namespace VIrizuzu
