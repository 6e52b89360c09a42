/*
 * Leaves a battle early, either back to the map or on to the result screen. CancelToMap returns
 * the crossbow trial's arrows, restores normal time, stops the battle's routines and effects,
 * saves, and then switches to loading the map. ToEndlessResult pauses the zombies, stops the
 * spawning and opens the result screen. Both work through the HSystem singleton, do nothing
 * without it, and record the battle as cancelled.
 */
#include "game/battle/dialogs/BattleExit.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/BattlePvPServices.h"
#include "game/battle/BattleQuestReports.h"
#include "game/battle/BattleScene.h"
#include "game/battle/Gameplay.h"
#include "game/battle/gun/ArrowShop.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/hud/ShotPopup.h"
#include "game/world/SoundManager.h"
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

PlayerController* Player(const HSystem& sys) {
  // The controller ref is tried first; when it is empty, the component is looked up on the player
  // object.
  if (PlayerController* controller = sys.player.Get()) return controller;
  hm::SceneObject* player = sys.playerObject.Get();
  return player ? player->GetComponent<PlayerController>() : nullptr;
}

}  // namespace

void GiveBackCrossbowArrows() {
  HSystem* sys = HSystem::instance();
  if (!sys || !IsCrossbowTrial(sys->missiontype)) return;
  PlayerController* controller = Player(*sys);
  GunController* gun = controller ? controller->gun.Get() : nullptr;
  // A negative count means there is nothing to give back, while 0 is a real count and is restored.
  if (gun && ArrowShopState::tempCurBullet >= 0) gun->curBullet(ArrowShopState::tempCurBullet);
  // Without a gun the stock still goes back, under the trial crossbow's id.
  const int32_t gunId = gun ? gun->gunID : GunController::kCrossbowTrialGunId;
  if (ArrowShopState::tempUserBullet >= 0) sys->userData.ammoInventory[gunId] = ArrowShopState::tempUserBullet;
}

void CancelToMap() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  if (sys->missiontype == MissionType::Challenge) BattleQuestReports::Current().RestoreChallengeSkin();
  if (IsCrossbowTrial(sys->missiontype) && GuiManager::IsInstanceValid()) {
    GuiManager::instance()->autoShowMonkeyEvent = true;
  }
  // Has to run before missiontype is reset to Normal below, since the trial check reads it, and
  // before SaveGameLocal, so that userData already holds the returned stock.
  GiveBackCrossbowArrows();
  Gameplay* gameplay = BattleDriver();
  if (gameplay) gameplay->PauseAllZombie();
  ShellServices::Current().ShowInterstitialAd();
  if (gameplay) gameplay->playingLastShotSniperStep = -1;
  if (GuiManager::IsInstanceValid()) GuiManager::instance()->autoShowQ = true;
  // The game's own time scale and the engine's are both put back to 1, so slow motion or a pause
  // does not carry over to the map.
  sys->curTimeScale = 1.0f;
  if (hm::SceneObject* bullet = sys->sniperBullet.Get()) bullet->SetActive(false);
  hm::Time::SetTimeScale(1.0f);
  sys->missiontype = MissionType::Normal;
  sys->endBattle = true;
  if (Combo* combo = Combo::Current()) combo->EndCombo();
  if (MainUIEvent* hud = MainUIEvent::Existing()) hud->DisableEffect();
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->StopSoundBack();
  PlayerController* player = Player(*sys);
  GunController* gun = player ? player->gun.Get() : nullptr;
  if (gun) gun->isEndBattle = true;
  if (gameplay) gameplay->StopAllRoutines();
  if (player) player->StopAllRoutines();
  if (InitPosZombie::IsInstanceValid()) InitPosZombie::instance()->StopAllRoutines();
  sys->SaveGameLocal(false);
  // After the save: the profile keeps the rounds only once the map has saved it again.
  if (gun) gun->ReAddBullet();
  HideBox();
  sys->SwitchState(GameState::GAME_STATE_LOADING_MAP);
  // Without a current battle the last mission id is left as it was.
  if (gameplay && gameplay->currBattle) sys->crtPassedMissionId = gameplay->currBattle->battleInfoID;
  sys->previousBattleStatus = PreviousBattleStatus::CANCEL;
  sys->isHoldPauseButton = false;
  ShellServices::Current().ActiveAPBar();
  BattlePvPServices::Current().HideRespawn();
}

void ToEndlessResult() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  if (Gameplay* gameplay = BattleDriver()) {
    gameplay->PauseAllZombie();
    // Pausing deals with the zombies already there; the spawn routines are stopped as well so that
    // they add no new ones behind the result screen.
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
