/*
 * Marks one collider at a time with a crosshair on the HUD. SetTarget takes a target while the
 * marker is free, projects it from the world camera into the UI camera and lets the crosshair run
 * to its normal size; DisableTarget frees the marker again. Update drops a target whose zombie has
 * died and hides the crosshair while the target is not in front of the player. It does not move
 * the crosshair, so following a moving target takes further calls to UpdateTargetPosition.
 */
#include "game/battle/hud/AutoTargetCrosshair.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/battle/player/PlayerController.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombiePartDetectOnHit.h"

namespace VIrizuzu {

void AutoTargetCrosshair::Start() {
  if (crosshair) crosshair->SetActive(false);
  myTarget = nullptr;
}

void AutoTargetCrosshair::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "crosshair", ctx, crosshair);
  hm::ReadRef(props, "worldCamera", ctx, worldCamera);
  hm::ReadRef(props, "uiCamera", ctx, uiCamera);
}

const hm::Transform* AutoTargetCrosshair::Player() const {
  const HSystem* sys = HSystem::instance();
  return sys && sys->player ? sys->player->transform() : nullptr;
}

// An assigned camera wins, then the player's own, then the engine's main camera.
hm::Camera* AutoTargetCrosshair::WorldCamera() const {
  if (worldCamera) return worldCamera.Get();
  const HSystem* sys = HSystem::instance();
  if (sys && sys->player && sys->player->mainCamera) return sys->player->mainCamera.Get();
  return hm::Camera::main();
}

hm::Camera* AutoTargetCrosshair::UiCamera() const {
  if (uiCamera) return uiCamera.Get();
  const GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
  return gui && gui->_UIcamera ? gui->_UIcamera->GetComponent<hm::Camera>() : nullptr;
}

void AutoTargetCrosshair::SetTarget(hm::Collider* target, int order) {
  // A marker in use ignores new targets; it has to be released through DisableTarget first.
  if (!isFree() || !target) return;
  myTarget = target;
  zOrder = order;
  // Placed before it is shown, so that it does not flash up at the last target's spot.
  UpdateTargetPosition();
  // A tween still running from before would go on changing the scale set below.
  tweener1.Kill();
  if (!crosshair) return;
  hm::Transform* marker = crosshair->transform();
  marker->SetLocalScale(hm::Vector3(kStartScale, kStartScale, kStartScale));
  crosshair->SetActive(true);
  tweener1 = hm::Tweens::Scale(*marker, hm::Vector3::One(), kGrowTime).SetEase(hm::Ease::InQuad);
}

void AutoTargetCrosshair::DisableTarget(const hm::Collider* target) {
  // Only the collider that holds the marker can release it, so a late call for an earlier target
  // leaves the present one alone.
  if (!myTarget || myTarget.Get() != target) return;
  tweener1.Kill();
  myTarget = nullptr;
  if (crosshair) crosshair->SetActive(false);
}

void AutoTargetCrosshair::UpdateTargetPosition() {
  if (!myTarget || !crosshair) return;
  hm::Camera* world = WorldCamera();
  hm::Camera* ui = UiCamera();
  if (!world || !ui) return;
  const hm::Vector3 screen = world->WorldToScreenPoint(myTarget->transform()->position());
  temp = ui->ScreenToWorldPoint(screen);
  crosshair->transform()->SetPosition(temp);
  // The depth that came through the projection is replaced in local space, where it sets the order
  // among markers: zOrder 3 gives three times kDepthStep.
  hm::Vector3 local = crosshair->transform()->localPosition();
  local.z = static_cast<float>(zOrder) * kDepthStep;
  crosshair->transform()->SetLocalPosition(local);
}

// Hides the crosshair but keeps the target, so the next Update can show it again.
void AutoTargetCrosshair::Visible() {
  tweener1.Kill();
  if (crosshair) crosshair->SetActive(false);
}

// Needs a target, since myTarget is used unchecked. A collider without a part, root or zombie
// counts as not dead.
bool AutoTargetCrosshair::TargetZombieDead() const {
  const auto* part = myTarget->sceneObject()->GetComponent<ZombiePartDetectOnHit>();
  if (!part || !part->zombieRoot) return false;
  const auto* zombie = part->zombieRoot->GetComponent<ZombieBase>();
  return zombie && zombie->isDead();
}

bool AutoTargetCrosshair::InFront(const hm::Transform* player, hm::Vector3 target) {
  if (!player) return false;
  const hm::Vector3 local = player->InverseTransformDirection(target - player->position());
  const float length = local.Magnitude();
  if (length < 0.00001f) return false;
  // A local offset of (3, 0, 4) has length 5 and gives 0.8, so it is in front; one exactly to the
  // side gives 0 and is not. A missing player or a target at the player's own position also counts
  // as not in front.
  return local.z / length > 0.0f;
}

void AutoTargetCrosshair::Update() {
  // Runs first because it may clear myTarget, which the next line then tests again.
  if (myTarget && TargetZombieDead()) DisableTarget(myTarget.Get());
  if (!myTarget || !crosshair) return;
  crosshair->SetActive(InFront(Player(), myTarget->transform()->position()));
}

}  // namespace VIrizuzu
