#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerController.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

GunController* MainUIEvent::Gun() {
  HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  return player ? player->gun.Get() : nullptr;
}

void MainUIEvent::Update() {
  UpdateLastHit();
  UpdateHudBeforeAim();
  UpdateCountFireRate();
  UpdateHudStatus();
  RepeatedFire();
  UpdateHudAfterFire();
  UpdateCheckZombieDeadAtOneShot();
  UpdateBackKey();
}

void MainUIEvent::OnFireBtnPressEvent(bool pressed) {
  GunController* gun = Gun();
  if (!pressed) {
    isFireBtnHovered = isFireBtnPressed = false;
    if (gun) gun->StopShotting();
    return;
  }
  // Logged once per press: the bot presses again on every frame it stays on target.
  if (!isFireBtnHovered) hm::LogInfo("Press Down");
  isFireBtnHovered = true;
  if (!gun || gun->handStatus == TwoHandStatus::Reloading || countFireRateState == FireRateState::Counting) return;
  isFireBtnPressed = true;
  FireBtnOnClick(true);
}

void MainUIEvent::FireBtnOnClick(bool isFirstTime) {
  HSystem* sys = HSystem::instance();
  GunController* gun = Gun();
  if (!sys || !gun) return;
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
  gun->CheckAndReload();
}

void MainUIEvent::UpdateCountFireRate() {
  const GunController* gun = Gun();
  AdvanceFireRate(hm::Time::deltaTime(), gun ? gun->fireRate : 0);
}

void MainUIEvent::AdvanceFireRate(float deltaTime, int32_t fireRateMs) {
  if (countFireRateState != FireRateState::Counting) return;
  countFireRate += deltaTime;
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
