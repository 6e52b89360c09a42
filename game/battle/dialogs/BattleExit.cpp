#include "game/battle/dialogs/BattleExit.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/SoundManager.h"
#include "game/battle/result/ControlResult.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ShellServices.h"

namespace VIrizuzu::BattleExit {

namespace {

Gameplay* BattleDriver() {
  return Gameplay::Existing();
}

void HideBox() {
  if (HMessageBox* box = HMessageBox::instance()) box->Hide();
}

}  // namespace

void CancelToMap() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  Gameplay* gameplay = BattleDriver();
  if (gameplay) gameplay->PauseAllZombie();
  ShellServices::Current().ShowInterstitialAd();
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
  HideBox();
  sys->SwitchState(GameState::GAME_STATE_LOADING_MAP);
  sys->previousBattleStatus = PreviousBattleStatus::CANCEL;
  sys->isHoldPauseButton = false;
  ShellServices::Current().ActiveAPBar();
  if (ShellServices::Current().PvpRespawnShowing()) ShellServices::Current().HidePvpRespawn();
}

void ToEndlessResult() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  if (Gameplay* gameplay = BattleDriver()) {
    gameplay->PauseAllZombie();
    gameplay->StopAllSpawnZombieCoroutine();
  }
  HideBox();
  ShellServices::Current().ShowInterstitialAd();
  // A frozen clock would keep the result screen from ever running.
  hm::Time::SetTimeScale(1.0f);
  sys->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->SetEnableSoundBG();
  ControlResult::Open();
  sys->previousBattleStatus = PreviousBattleStatus::CANCEL;
}

}  // namespace VIrizuzu::BattleExit
