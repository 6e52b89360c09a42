/*
 * Passes clip events and button presses on to the gun and the fire logic, reads these components'
 * references from scene properties, and registers the battle player's component types. Hand events
 * arrive by message name, find the gun through GunOf() and end in GunController's state handling.
 * GunController's own ReadProperties() is defined here too, apart from the rest of that class.
 */
#include "game/battle/gun/GunAnimEvents.h"

#include "game/battle/abilities/SkillEffects.h"
#include "game/battle/player/PlayerConsumables.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/battle/effects/ShotProjectiles.h"
#include "game/battle/sniper/SniperBullet.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/player/ArmorController.h"
#include "game/battle/player/CameraAnim.h"
#include "game/battle/player/PlayerBehit.h"
#include "game/battle/player/PlayerController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleSystem.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

// The player's gun, else (a hand outside a registered player) the gun above the hands.
GunController* GunOf(const hm::Component& from) {
  // Each link is tested, since the system, its player or the player's gun may not be set yet.
  if (HSystem* sys = HSystem::instance(); sys && sys->player.Get() && sys->player->gun.Get()) return sys->player->gun.Get();
  return from.sceneObject()->GetComponentInParent<GunController>(true);
}

}  // namespace

void HandAnimEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "handMesh", ctx, handMesh);
  hm::ReadRefs(props, "ortherMeshs", ctx, ortherMeshs);
}

void HandAnimEvent::StartHandAnimationEvt(int evt) {
  GunController* gun = GunOf(*this);
  const auto* player = sceneObject()->GetComponent<hm::ClipPlayer>();
  // The message brings just the int argument, so the event's float is fetched from the clip player
  // while that event is current. GunController waits that many seconds before it ends the
  // animation; without a current event the wait is 0.
  const hm::AnimationEvent* current = player ? player->currentEvent() : nullptr;
  if (gun) gun->StartHandAnimationEvt(evt, current ? current->floatParameter : 0.0f);
}

void HandAnimEvent::EndHandAnimationEvt(int evt) {
  // Ends the animation at once, without the timed wait of the start event.
  if (GunController* gun = GunOf(*this)) gun->EndHandAnimationEvt(evt);
}

void HandAnimEvent::RegisterMessages() {
  // Handlers are bound by string, so these names must match the ones the senders use; renaming a
  // method does not rename its message.
  hm::Messages<HandAnimEvent>::On("StartHandAnimationEvt", &HandAnimEvent::StartHandAnimationEvt);
  hm::Messages<HandAnimEvent>::On("EndHandAnimationEvt", &HandAnimEvent::EndHandAnimationEvt);
}

void GunAnimEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "gunMesh", ctx, gunMesh);
  hm::ReadRefs(props, "ortherMeshs", ctx, ortherMeshs);
  hm::ReadRefs(props, "lsGunBarrel", ctx, lsGunBarrel);
  // value() keeps the member's present setting when the key is absent, but throws when the key
  // holds something other than a boolean.
  isGunMultBarrel = props.value("isGunMultBarrel", isGunMultBarrel);
}

void GunAnimEvent::HideMesh(bool flag) {
  // gunMesh and the barrels keep their state, and unset references are skipped. Passing true shows
  // the meshes, whatever the method's name suggests.
  for (const auto& m : ortherMeshs) {
    if (hm::Transform* t = m.Get()) t->sceneObject()->SetActive(flag);
  }
}

void FireBtnEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "target", ctx, target);
}

void FireBtnEvent::OnPress(bool pressed) {
  // The press travels as an int, 1 for down and 0 for up, so the receiver's handler has to take an
  // int.
  if (hm::SceneObject* t = target.Get()) hm::SendMessage(t, "OnFireBtnPressEvent", pressed ? 1 : 0);
}

void FireBtnEvent::RegisterMessages() { hm::Messages<FireBtnEvent>::On("OnPress", &FireBtnEvent::OnPress); }

// Keys must be spelled exactly as in the data, capitals included (CameraAnimationShake). The two
// strings keep their defaults when their keys are missing.
void GunController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRefs(props, "effectFire", ctx, effectFire);
  hm::ReadRef(props, "lightEffect", ctx, lightEffect);
  hm::ReadRef(props, "handModel", ctx, handModel);
  hm::ReadRef(props, "gunModelL", ctx, gunModelL);
  hm::ReadRef(props, "gunModel", ctx, gunModel);
  hm::ReadRef(props, "grenadeModel", ctx, grenadeModel);
  hm::ReadRef(props, "obFire", ctx, obFire);
  hm::ReadRef(props, "directionLineForCrossbow", ctx, directionLineForCrossbow);
  hm::ReadRef(props, "CameraAnimationShake", ctx, CameraAnimationShake);
  hm::ReadRef(props, "obFire2", ctx, obFire2);
  strBulletSniper = props.value("strBulletSniper", strBulletSniper);
  strEffectLighting = props.value("strEffectLighting", strEffectLighting);
}

void RegisterBattlePlayerComponents() {
  using hm::ComponentRegistry;
  // Registering a type does not bind its messages; that is why HandAnimEvent and FireBtnEvent have
  // their own RegisterMessages() calls further down. A new component with handlers needs both
  // steps.
  ComponentRegistry::Register<GunController>("GunController");
  RegisterSniperComponents();
  ComponentRegistry::Register<PlayerController>("PlayerController");
  ComponentRegistry::Register<ArmorController>("ArmorController");
  ComponentRegistry::Register<CameraAnim>("CameraAnim");
  ComponentRegistry::Register<PlayerBehit>("PlayerBehit");
  ComponentRegistry::Register<PlayerBehitController>("PlayerBehitController");
  ComponentRegistry::Register<HandAnimEvent>("HandAnimEvent");
  ComponentRegistry::Register<GunAnimEvent>("GunAnimEvent");
  ComponentRegistry::Register<FireBtnEvent>("FireBtnEvent");
  // The muzzle light's tint sits on the player beside the gun.
  ComponentRegistry::Register<FlashLightColor>("FlashLightColor");
  HandAnimEvent::RegisterMessages();
  FireBtnEvent::RegisterMessages();
  RegisterAbilityComponents();
  RegisterConsumableComponents();
}

}  // namespace VIrizuzu
