// The player's view: turning toward the target rotation, the yaw limits of the position row, the
// delta look law and rotations set by code.
#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleDevServices.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/player/PlayerController.h"
#include "game/framework/GameTypes.h"
#include "game/shell/HSystem.h"
#include "game/framework/DeviceInfo.h"
#include "game/battle/BattleTutorialServices.h"

namespace VIrizuzu {

namespace {

constexpr int32_t kZoomGunId = 17;

bool InPvp() {
  const HSystem* sys = HSystem::instance();
  return sys && sys->isInPvpBattle();
}

bool InArMission() {
  const HSystem* sys = HSystem::instance();
  return sys && sys->missiontype == MissionType::AR;
}

bool BotDrivesBattle() { return BattleDevServices::Current().BotDrivesBattle(); }

}  // namespace

float PlayerController::ClampRotate(float angle) const {
  if (InPvp()) return angle;
  if (maximumX < 360.0f) {
    // The view's yaw reads back from 0 to 360: a look left of north (340) is -20 to a range
    // around it, not past its right end.
    const float middle = (minimumX + maximumX) / 2.0f;
    return std::clamp(middle + std::remainder(angle - middle, 360.0f), minimumX, maximumX);
  }
  // A range through north: only the gap between the two ends is out, and it snaps to the nearer end.
  const float gapLow = maximumX - 360.0f;
  // With a range of 300 to 400, gapLow is 40 and the gap from 40 to 300 is halved at 170: an angle
  // of 100 goes to 400, which is 40, and 200 goes to 300. The default -360 to 360 never enters
  // this branch, so it limits nothing.
  if (angle < minimumX && angle > gapLow) return angle < (gapLow + minimumX) / 2.0f ? maximumX : minimumX;
  return angle;
}

// PvP skips the bot, cutscene and unstable tests, so only the first line can hold its view still.
bool PlayerController::TurningBlocked() const {
  if (!canBeRotated || pow || currentPlayerState == ePlayerState::Dead) return true;
  if (InPvp()) return false;
  return BotDrivesBattle() || BattleTutorialServices::Current().IsPlayingCutScene() || isUnstable;
}

void PlayerController::UpdateTurning() {
  if (InArMission() || TurningBlocked()) return;
  // About 0.29 of the way per frame at 60 frames per second. The cap makes a frame longer than 57
  // ms land on the target instead of overshooting.
  const float t = std::min(1.0f, hm::Time::deltaTime() * kTurnRate);
  transform()->SetLocalRotation(hm::Quaternion::Lerp(transform()->localRotation(), destinationRot, t));
}

// Returns the sum, not the mean, and zero for a null list. UpdateCamera clears its list after each
// call, so there the sum is the one delta just pushed.
hm::Vector2 PlayerController::GetAvarageDeltaPos(const std::vector<hm::Vector2>* listIn) {
  hm::Vector2 sum;
  if (!listIn) return sum;
  for (const hm::Vector2& d : *listIn) {
    sum.x += d.x;
    sum.y += d.y;
  }
  return sum;
}

void PlayerController::UpdateCamera(hm::Vector2 touchDeltaPosition, int32_t smType) {
  if (BotDrivesBattle() || InArMission() || pow || currentPlayerState == ePlayerState::Dead ||
      BattleTutorialServices::Current().IsPlayingCutScene()) {
    return;
  }
  deltaPosList.push_back(touchDeltaPosition);
  const hm::Vector2 d = GetAvarageDeltaPos(&deltaPosList);
  deltaPosList.clear();
  HSystem* sys = HSystem::instance();
  const GunController* g = gun.Get();
  const bool zoomGun = g && g->gunID == kZoomGunId;
  // A look input ends the unstable view. The target restarts at the current rotation, so turning
  // resumes from what is on screen and not from an older target.
  if (zoomGun && sys && sys->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE && unstableState != UnstableState::None &&
      isUnstable) {
    unstableState = UnstableState::None;
    isUnstable = false;
    destinationRot = transform()->localRotation();
  }
  const float sensitivity = sys ? sys->userData.sensitivity : 1.0f;
  float s = sensitivity;
  if (zoomGun && g->isZoomIn) {
    const hm::Camera* camera = mainCamera.Get() ? mainCamera.Get() : hm::Camera::main();
    // A 15 degree field of view gives a third of the normal sensitivity.
    if (camera) s = camera->fieldOfView / 45.0f * sensitivity;
  }
  if (smType >= 0 && smType <= 3) {
    s *= DeviceInfo::instance().performanceLevel == DeviceInfo::PerformanceLevel::High ? 0.18f : 0.2f;
    // Builds on the target rotation, not the one on screen, so quick drags add up while the turn
    // lags behind.
    const hm::Vector3 e = destinationRot.EulerAngles();
    // Euler x grows downward from 0 to 360, while pitch here is positive upward: 350 becomes 10
    // and 20 becomes -20.
    const float pitch = (e.x > 180.0f ? 360.0f : 0.0f) - e.x;
    const auto curve = [&](float v) {
      switch (smType) {
        // With blX0 at 10, a delta of 5 becomes 2.5 here and about 3 in the next law; both give 10
        // for 10.
        case 2: return std::abs(v) * v * smoothConst[1];
        case 3: return std::pow(std::abs(v), 0.75f) * v * smoothConst[2];
        default: return v;
      }
    };
    rotationX = e.y + s * curve(d.x);
    rotationY = pitch + s * curve(d.y);
  }
  LockRotateX();
  if (!sys || sys->curSceneID != SceneID::RailRoad) rotationY = std::clamp(rotationY, minimumY, maximumY);
  destinationRot = hm::Quaternion::Euler(-rotationY, rotationX, 0.0f);
}

// Only the target changes; UpdateTurning carries the view there over later frames. Clearing
// isUnstable matters because TurningBlocked would otherwise stop that turn outside PvP.
void PlayerController::SetPlayerRotation(hm::Quaternion newRot) {
  destinationRot = newRot;
  destinationRot_Idle = newRot;
  isUnstable = false;
  unstableState = UnstableState::Long;
  idleToUnstableDelayTime_Counter = idleToUnstableDelayTime;
}

void PlayerController::UpdateCameraUnstable() {
  const HSystem* sys = HSystem::instance();
  const GunController* g = gun.Get();
  if (InArMission() || !g || g->gunID != kZoomGunId || !sys || sys->gameCurState() != GameState::GAME_STATE_ACTION_PHRASE ||
      unstableState != UnstableState::None) {
    return;
  }
  // Leaving None makes this arm once; later calls return early until the state is None again.
  unstableState = UnstableState::Long;
  isUnstable = false;
  idleToUnstableDelayTime_Counter = idleToUnstableDelayTime;
  destinationRot_Idle = transform()->localRotation();
}

float PlayerController::RandomValidAngle() const {
  const float lo = std::fmod(minimumX + 720.0f, 360.0f);
  return std::fmod(hm::Random::Engine().Range(lo, maximumX + 720.0f), 360.0f);
}

}  // namespace VIrizuzu
