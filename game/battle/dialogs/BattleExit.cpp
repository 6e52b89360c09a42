#include "game/battle/dialogs/BattleExit.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/Gameplay.h"
#include "game/battle/gun/ArrowShop.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/SoundManager.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/result/ControlResult.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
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

bool IsCrossbowTrial(MissionType kind) {
  return kind == MissionType::CrossbowEventTrialTarget || kind == MissionType::CrossbowEventTrialZombie ||
         kind == MissionType::CrossbowEventTrialBullseye;
}

// Leaving a crossbow trial keeps nothing bought or shot in it: the arrows held when it began come back.
void RestoreCrossbowArrows(HSystem& sys) {
  if (!IsCrossbowTrial(sys.missiontype)) return;
  hm::SceneObject* player = sys.playerObject.Get();
  PlayerController* controller = player ? player->GetComponent<PlayerController>() : nullptr;
  GunController* gun = controller ? controller->gun.Get() : nullptr;
  if (gun && ArrowShopState::tempCurBullet >= 0) gun->curBullet(ArrowShopState::tempCurBullet);
  const int32_t gunId = gun ? gun->gunID : GunController::kCrossbowTrialGunId;
  if (ArrowShopState::tempUserBullet >= 0) sys.userData.ammoInventory[gunId] = ArrowShopState::tempUserBullet;
  if (GuiManager::IsInstanceValid()) GuiManager::instance()->autoShowMonkeyEvent = true;
}

}  // namespace

void CancelToMap() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  RestoreCrossbowArrows(*sys);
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
