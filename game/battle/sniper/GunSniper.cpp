// The sniper rifle's zoom and bolt steps, and the start of its kill camera.
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/MotionBlur.h"
#include "game/battle/Gameplay.h"
#include "game/battle/gun/GunAnimEvents.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/gun/GunSounds.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/battle/sniper/SniperBullet.h"
#include "game/battle/sniper/SniperZoomMath.h"
#include "game/shell/HSystem.h"
#include "game/battle/BattleTutorialServices.h"

namespace VIrizuzu {

namespace {

constexpr float kNearZoomed = 0.3f;
constexpr float kNearPlane = 0.01f;
constexpr float kBulletCameraTimeScale = 0.05f;
// In the bullet's local frame, where the camera becomes its child. It lies behind the z range set
// up for the drift, so the camera first glides in toward the bullet.
const hm::Vector3 kZoomedCameraOffset{-78.0f, 15.0f, -510.0f};

Gameplay* Battle() { return Gameplay::Existing(); }

}  // namespace

hm::Camera* GunController::PlayerCamera() const {
  HSystem* sys = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  return player ? player->mainCamera.Get() : nullptr;
}

void GunController::SetNearPlane(float value) {
  if (hm::Camera* camera = PlayerCamera()) camera->nearClipPlane = value;
}

// --- requests ---

void GunController::SniperZoom() {
  // The slider is set even when the request is refused, because UpdateZoomSlider follows it. At
  // 0.8 that method keeps asking for the zoom until the hand is idle; were the value left at 0, it
  // would ask for the zoom-out instead.
  PlayerServices& hud = PlayerServices::Current();
  if (isZoomIn) {
    SniperZoomOut();
    hud.SetZoomValue(0.0f);
  } else {
    SniperZoomIn();
    hud.SetZoomValue(0.8f);
  }
  UpdateZoomSideValue();
}

// Only the rifle has the zoom clips: any other gun would wait for an end event that never comes.
void GunController::SniperZoomIn() {
  if (!IsSniperGun() || handStatus != TwoHandStatus::Idle || isZoomIn || isZoomInSlider) return;
  SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::SniperZoomIn));
  // Bars a second zoom-in until endZoomOut clears it.
  isZoomInSlider = true;
}

void GunController::SniperZoomOut() {
  // isZoomIn becomes true at endZoomIn, so a zoom-out cannot cut into the zoom-in clip.
  if (!IsSniperGun() || handStatus != TwoHandStatus::SniperZoomIn || !isZoomIn || isZoomOutSlider) return;
  // Cleared before the clip starts: endZoomOut reads it to choose between idling and working the
  // bolt, and a zoom-out by request has no shot to load after.
  isZoomIn = false;
  SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::SniperZoomOut));
  isZoomOutSlider = true;
}

// --- per frame ---

void GunController::UpdateZoomSlider() {
  if (PlayerServices::Current().ZoomValue() > 0.0f) SniperZoomIn();
  else SniperZoomOut();
}

void GunController::UpdateZoom(float deltaTime) {
  const float value = PlayerServices::Current().ZoomValue();
  if (value <= 0.0f || !isZoomCam) return;
  const float target = SniperZoomMath::TargetFieldOfView(value);
  UpdateZoomSideValue();
  if (target == curFieldOfView) return;
  hm::Camera* camera = PlayerCamera();
  if (!camera || camera->fieldOfView == target) return;
  bool reached = false;
  camera->fieldOfView = SniperZoomMath::StepFieldOfView(camera->fieldOfView, target, deltaTime, reached);
  // Stored once the target is reached, not on the way, so the next endZoomIn restores the last
  // field of view the player had settled on.
  if (reached) curFieldOfView = target;
}

void GunController::UpdateZoomSideValue() {
  PlayerServices& hud = PlayerServices::Current();
  hud.SetZoomSide(SniperZoomMath::ZoomSideLabel(hud.ZoomValue()));
}

void GunController::UpdateSensitivity() {
  const HSystem* sys = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  if (!sys) return;
  const bool longStreet = sys->curSceneID == SceneID::ChinaTown || sys->curSceneID == SceneID::ChinaTownView_2;
  // Divides the system's base value afresh, so repeated calls do not compound. The slider and the
  // two ChinaTown scenes choose the divisor.
  sensitivity = sys->GetSensitivity() / SniperZoomMath::SensitivityDivisor(PlayerServices::Current().ZoomValue(), longStreet);
}

void GunController::ZoomCamera() {
  hm::Camera* camera = PlayerCamera();
  if (!isZoomCam || !camera) return;
  camera->fieldOfView -= 10.0f;
  // The last step is clamped: with a minimum of 15, a field of 22 would drop to 12 and is set to
  // 15. Clearing isZoomCam then ends this narrowing and also stops UpdateZoom.
  if (camera->fieldOfView < minFieldOfView) {
    camera->fieldOfView = minFieldOfView;
    isZoomCam = false;
  }
}

// --- the sub-steps of the hand state machine ---

hm::Routine GunController::ZoomOutAfterShot() {
  co_await hm::WaitSeconds(ZOOMSHOOT_WAIT_TIME);
  // isZoomIn stays true through this zoom-out, unlike in SniperZoomOut. That is how endZoomOut
  // knows a shot was fired and goes on to SniperLoad, after which endLoad zooms back in.
  if (isZoomShot) {
    SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::SniperZoomOut));
    isZoomShot = false;
  }
}

// Each start step plays its clips and each end step picks the next status. A scoped shot runs
// endShoot, zoomOut, endZoomOut, load, endLoad and zoomIn; an unscoped one goes from endShoot
// straight to load. Missing models or a missing camera skip their part without stopping the
// sequence.
void GunController::UpdateSniper(STATESNIPER state) {
  using S = TwoHandStatus;
  PlayerServices& hud = PlayerServices::Current();
  HSystem* sys = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  GunAnimEvent* meshes = gunModelChild ? gunModelChild->GetComponent<GunAnimEvent>() : nullptr;
  HandAnimEvent* hand = handModel ? handModel->GetComponent<HandAnimEvent>() : nullptr;
  const auto handMesh = [hand](bool on) {
    if (hand && hand->handMesh) hand->handMesh->SetActive(on);
  };
  hm::Camera* camera = PlayerCamera();
  switch (state) {
    case STATESNIPER::endShoot:
      if (isZoomIn) {
        isZoomShot = true;
        StartRoutine(ZoomOutAfterShot());
      } else {
        SetStatusAndPlayAni(SetStatusEvent(S::SniperLoad));
      }
      break;
    case STATESNIPER::load:
      PlayHandAnimation("HandSniperLoad");
      PlayGunAnimation("GunSniperLoad");
      soundLoad = GunSounds::GunLoad(this);
      break;
    case STATESNIPER::endLoad:
      // After the last hit the rifle goes to idle even if it was scoped before the shot.
      SetStatusAndPlayAni(SetStatusEvent(isZoomIn && !isLastHit ? S::SniperZoomIn : S::Idle));
      break;
    case STATESNIPER::reLoad:
      // A value left above 0 would make UpdateZoomSlider zoom in again as soon as the hand is
      // idle.
      hud.SetZoomValue(0.0f);
      break;
    case STATESNIPER::endReLoad:
      SetStatusAndPlayAni(SetStatusEvent(S::Idle, 0.2f, [this] { OnReloadEnd(); }));
      isZoomIn = false;
      break;
    case STATESNIPER::zoomIn:
      PlayHandAnimation("HandSniperZoomIn");
      PlayGunAnimation("GunSniperZoomIn");
      // The hands and gun are still drawn close to the eye during the clip, and a farther near
      // plane would cut into them. endZoomIn moves the plane out after hiding them.
      SetNearPlane(kNearPlane);
      break;
    case STATESNIPER::endZoomIn: {
      isZoomIn = isZoomCam = true;
      const Gameplay* battle = Battle();
      // The kill camera may have begun while the clip was playing; the scope overlay must not come
      // up over it.
      if (!battle || battle->playingLastShotSniperStep == -1) hud.ShowZoomSniperUI(true);
      if (meshes) meshes->HideMesh(false);
      handMesh(false);
      SetNearPlane(kNearZoomed);
      if (camera) camera->fieldOfView = curFieldOfView;
      isZoomOutSlider = false;
      if (BattleTutorialServices::Current().CompleteSniperTutorial()) {
        if (sys) sys->SaveGame();
      }
      break;
    }
    case STATESNIPER::zoomOut:
      if (meshes) meshes->HideMesh(true);
      handMesh(true);
      PlayHandAnimation("HandSniperZoomOut");
      PlayGunAnimation("GunSniperZoomOut");
      // Stops UpdateZoom from pulling the field of view back toward the slider's target after it
      // is reset below.
      isZoomCam = false;
      hud.ShowZoomSniperUI(false);
      if (camera) camera->fieldOfView = fieldOfView;
      // Returns to the undivided base, since UpdateSensitivity had scaled it down for the scope.
      if (sys) sensitivity = sys->GetSensitivity();
      SetNearPlane(kNearPlane);
      break;
    case STATESNIPER::endZoomOut:
      // A reload asked for while scoped waits for the zoom-out; the flag is used up here so the
      // next zoom-out ends normally.
      if (isZoomReload) {
        isZoomReload = false;
        SetStatusAndPlayAni(SetStatusEvent(S::Reloading));
      } else {
        SetStatusAndPlayAni(SetStatusEvent(isZoomIn ? S::SniperLoad : S::Idle));
      }
      SetNearPlane(kNearPlane);
      isZoomInSlider = false;
      break;
    default:
      break;
  }
}

// --- the kill camera ---

void GunController::SpawnSniperBullet(hm::Vector3 des, ZombieBase* zombie) {
  HSystem* sys = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  hm::LogInfo("sniper: kill camera toward a point " +
              std::to_string(static_cast<int>(hm::Vector3::Distance(MuzzlePosition(), des))) + " m away");
  if (hm::ClipPlayer* hands = handAnimation.Get()) hands->SetEnabled(false);
  if (Gameplay* battle = Battle()) {
    // Step 1 is what lets SniperBullet fly and raise the time scale, so it is set before the
    // bullet starts.
    battle->playingLastShotSniperStep = 1;
    battle->PauseAllZombie();
  }
  hm::SceneObject* object = SpawnSniper(MuzzlePosition());
  SniperBullet* bullet = object ? object->GetComponent<SniperBullet>() : nullptr;
  if (sys) sys->sniperBullet = object;
  // Init takes the bullet's present position as the start of the flight, so the spawn at the
  // muzzle comes first.
  if (bullet) bullet->Init(des, zombie);
  hm::Camera* camera = PlayerCamera();
  if (camera && object) {
    hm::Transform* eye = camera->transform();
    // Keeps the camera's world pose, so an unscoped shot starts from the player's view. A scoped
    // one is moved to the fixed offset below.
    eye->SetParent(object->transform(), true);
    // The shot's camera clips would turn the camera under the bullet.
    if (hm::ClipPlayer* shake = camera->sceneObject()->GetComponent<hm::ClipPlayer>()) shake->SetEnabled(false);
    hm::MotionBlur* blur = camera->sceneObject()->GetComponent<hm::MotionBlur>();
    if (!blur) blur = camera->sceneObject()->AddComponent<hm::MotionBlur>();
    blur->SetEnabled(true);
    if (isZoomIn) {
      eye->SetLocalPosition(kZoomedCameraOffset);
      eye->SetLocalRotation(hm::Quaternion::Identity());
    }
  }
  if (camera) camera->fieldOfView = 45.0f;
  PlayerServices& hud = PlayerServices::Current();
  hud.ShowZoomSniperUI(false);
  hud.VisibleAll(false);
  if (GunAnimEvent* meshes = gunModelChild ? gunModelChild->GetComponent<GunAnimEvent>() : nullptr) meshes->HideMesh(true);
  if (camera) {
    CameraMoveLastShot* move = camera->sceneObject()->GetComponent<CameraMoveLastShot>();
    if (!move) move = camera->sceneObject()->AddComponent<CameraMoveLastShot>();
    move->SetEnabled(true);
    // StartMoving reads the camera's local position, so the camera must already hang on the
    // bullet. From the scoped offset, x -78 is below the middle 0 and moves up, y 15 is above 2.5
    // and moves down, z -510 is below -200 and moves forward.
    move->SetupRange(-20, 20, -5, 10, -225, -175);
    move->SetupSpeed(250, 100, 1500, 750, 600, 10000);
    move->StartMoving();
  }
  // The flight opens at a twentieth of normal speed; SniperBullet then raises it.
  hm::Time::SetTimeScale(kBulletCameraTimeScale);
  SetNearPlane(kNearPlane);
}

}  // namespace VIrizuzu
