#include "game/battle/dialogs/PauseGameUI.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/SoundManager.h"
#include "game/battle/result/ControlResult.h"
#include "game/framework/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"

namespace VIrizuzu {

namespace {

Gameplay* BattleDriver() {
  hm::World* world = hm::World::Current();
  return world ? world->FindObjectOfType<Gameplay>() : nullptr;
}

void Confirm(const std::string& text, BoxAction onYes) {
  HMessageBox* box = HMessageBox::instance();
  if (!box) return;
  box->Show(HMessageType::Question, "Confirm", text, std::move(onYes), [box] { box->Hide(); });
}

}  // namespace

void PauseGameUI::Show() {
  showing = true;
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->PauseSoundBack();
}

void PauseGameUI::OnResumeClick() {
  Hide();
  if (HSystem* sys = HSystem::instance()) sys->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->SetEnableSoundBG();
}

void PauseGameUI::OnExitClick() {
  const HSystem* sys = HSystem::instance();
  if (!sys) return;
  if (isTutorialPlay && isTutorialPlay()) {
    if (HMessageBox* box = HMessageBox::instance()) {
      box->Show(HMessageType::Information, "information", "Can't exit. You must complete the tutorial first.",
                [box] { box->Hide(); }, nullptr);
    }
    return;
  }
  if (sys->missiontype == MissionType::Endless || sys->missiontype == MissionType::AR) {
    Confirm(HUtil::GetString(kTextConfirmQuitEndless), [this] { ExitEndless(); });
    return;
  }
  Confirm(HUtil::GetString(kTextConfirmQuit), [this] { QuitBattle(); });
}

void PauseGameUI::QuitBattle() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  Gameplay* gameplay = BattleDriver();
  if (gameplay) {
    gameplay->playingLastShotSniperStep = -1;
    gameplay->StopAllRoutines();
  }
  sys->curTimeScale = 1.0f;
  hm::Time::SetTimeScale(1.0f);
  sys->missiontype = MissionType::Normal;
  sys->endBattle = true;
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->StopSoundBack();
  sys->SaveGameLocal(false);
  if (HMessageBox* box = HMessageBox::instance()) box->Hide();
  sys->SwitchState(GameState::GAME_STATE_LOADING_MAP);
  sys->previousBattleStatus = PreviousBattleStatus::CANCEL;
  sys->isHoldPauseButton = false;
  Hide();
}

void PauseGameUI::ExitEndless() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  if (Gameplay* gameplay = BattleDriver()) {
    gameplay->PauseAllZombie();
    gameplay->StopAllSpawnZombieCoroutine();
  }
  if (HMessageBox* box = HMessageBox::instance()) box->Hide();
  Hide();
  sys->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->SetEnableSoundBG();
  ControlResult::Open();
  sys->previousBattleStatus = PreviousBattleStatus::CANCEL;
}

}  // namespace VIrizuzu
