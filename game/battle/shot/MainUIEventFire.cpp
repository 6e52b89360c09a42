/*
 * Turns presses of the fire button into shots at the gun's rate and sets the order of the HUD's
 * work in a frame. A press goes through FireBtnOnClick, which fires, reloads, buys ammunition or
 * shows the empty notice. A shot sets the rate state to Counting; AdvanceFireRate turns it to End
 * when the interval is over, and RepeatedFire acts only on End. In PvP no shot is fired from here.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/SceneObject.h"
#include "game/battle/Gameplay.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/gun/GunSounds.h"
#include "game/framework/GameTypes.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerController.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

GunController* MainUIEvent::Gun() {
  HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  return player ? player->gun.Get() : nullptr;
}

// The rate counter comes before RepeatedFire, so a held button fires in the same frame its
// interval runs out; the auto-aim locks are refreshed earlier still.
void MainUIEvent::Update() {
  UpdateLastHit();
  UpdateHudBeforeAim();
  UpdateAutoAim();
  UpdateTargetCrosshairForFirstARWave();
  UpdateCountFireRate();
  UpdateHudStatus();
  RepeatedFire();
  UpdateHudAfterFire();
  DrawPendingTrails();
  UpdateCheckZombieDeadAtOneShot();
  UpdateCheckZombieDeadAtOneSkill();
  UpdateBackKey();
}

void MainUIEvent::OnFireBtnPressEvent(bool pressed) {
  GunController* gun = Gun();
  const HSystem* sys = HSystem::instance();
  const bool pvp = sys && sys->isInPvpBattle();
  if (!pressed) {
    isFireBtnHovered = isFireBtnPressed = false;
    if (gun && !pvp) gun->StopShotting();
    return;
  }
  // Logged once per press: the bot presses again on every frame it stays on target.
  if (!isFireBtnHovered) hm::LogInfo("Press Down");
  isFireBtnHovered = true;
  // Hovered means the button is down, pressed that the gun took it. A press during a reload or the
  // interval leaves only hovered set, and RepeatedFire picks it up later for guns that fire while
  // held.
  if (!gun || gun->handStatus == TwoHandStatus::Reloading || countFireRateState == FireRateState::Counting) return;
  isFireBtnPressed = true;
  if (!pvp) FireBtnOnClick(true);
}

void MainUIEvent::FireBtnOnClick(bool isFirstTime) {
  HSystem* sys = HSystem::instance();
  GunController* gun = Gun();
  if (!sys || !gun || sys->isInPvpBattle()) return;
  if (sys->isGameEnded) {
    gun->StopShotting();
    return;
  }
  if (gun->GunCanFire()) {
    countFireRate = 0.0f;
    countFireRateState = FireRateState::Counting;
    tt = hm::Time::time();
    sys->player->Fire(isFirstTime);
    return;
  }
  if (sys->missiontype == MissionType::CrossbowEventTrialBullseye) {
    return;
  }
  // Rounds are left but the gun cannot fire now, so a reload is tried and the empty notice is
  // skipped.
  if (sys->GetCurBulletGun(gun->gunID) > 0) {
    gun->CheckAndReload();
    return;
  }
  if (gun->handStatus == TwoHandStatus::Idle) GunSounds::GunBulletEmpty(gun);
  if (sys->userData.isAutoBuyAmmo && sys->CheckCanBuySomeBullet(gun->gunID)) return;
  FindFireParts();
  if (hm::SceneObject* notice = noticeEmpty.Get()) notice->SetActive(true);
}

void MainUIEvent::UpdateCountFireRate() {
  const GunController* gun = Gun();
  AdvanceFireRate(hm::Time::deltaTime(), gun ? gun->fireRate : 0);
}

void MainUIEvent::AdvanceFireRate(float deltaTime, int32_t fireRateMs) {
  if (countFireRateState != FireRateState::Counting) return;
  countFireRate += deltaTime;
  // For 100 ms and 0.03 s frames the interval ends on the fourth frame, at 0.12 s; the excess is
  // dropped. Without a gun the rate is 0 and counting ends at the next call.
  if (countFireRate * 1000.0f >= static_cast<float>(fireRateMs)) {
    countFireRate = 0.0f;
    countFireRateState = FireRateState::End;
  }
}

void MainUIEvent::RepeatedFire() {
  GunController* gun = Gun();
  if (!gun || gun->handStatus == TwoHandStatus::Reloading || countFireRateState != FireRateState::End) return;
  if (isFireBtnPressed) {
    if (gun->isShoot3Steps) FireBtnOnClick(false);
    else if (gun->canHoldFire) FireBtnOnClick(true);
  } else if (isFireBtnHovered && (gun->isShoot3Steps || gun->canHoldFire)) {
    isFireBtnPressed = true;
    FireBtnOnClick(true);
  }
}

}  // namespace VIrizuzu
