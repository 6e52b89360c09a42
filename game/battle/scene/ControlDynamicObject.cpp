/*
 * Runs the life of a shootable object as a state machine, and applies fixed states to listed scene
 * objects. Init starts the cycle, Update advances it by the gift or the environment path, and
 * BeHit or an expired lifetime moves it towards its end. Both paths share the timer t, whose
 * meaning changes with the state: growth time counting up, then remaining life, then remaining
 * shrink time. Only the environment path ends by handing the object to HEnvironment;
 * HitSceneObject is the entry for shots.
 */
#include "game/battle/scene/ControlDynamicObject.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/world/effects/ControlEffectObject.h"
#include "game/world/SoundManager.h"
#include "game/battle/scene/HEnvironment.h"
#include "game/battle/scene/LuckyGift.h"
#include "game/world/SceneFx.h"
#include "game/battle/scene/Elevator.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/util/HUtilAssets.h"
#include "game/shell/HSystem.h"
#include "game/battle/player/PlayerController.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {

// Leaves the object in Destroyed, where both update paths do nothing, so it stays idle until Init
// is called.
void ControlDynamicObject::Awake() {
  lastLocalScale = transform()->localScale();
  currentState = eState::Destroyed;
  autoDes = true;
}

// Restarts the whole cycle, so a reused object begins with full hit points. The scale kept by
// Awake is replaced by one, which makes the end of growth independent of the scale the object had
// before.
void ControlDynamicObject::Init(eDynamicObject typeObject) {
  // heath is the configured number of hits and currentHeath the running count, so a changed heath
  // takes effect at the next Init.
  currentHeath = heath;
  currentState = eState::New;
  t = 0.001f;
  lastLocalScale = hm::Vector3::One();
  SetScale({0.01f, 0.01f, 0.01f});
  // Stays false unless the lifetime runs out, which is how the gift path later tells a shot object
  // from an expired one.
  autoDes = false;
  type = typeObject;
  goEffCreate = SceneFx::SpawnAt(strCreateEffect, transform()->position());
  SceneFx::Preload(strDestroyEffect);
}

void ControlDynamicObject::SetScale(hm::Vector3 scale) { transform()->SetLocalScale(scale); }

void ControlDynamicObject::SpawnDestroyEffect() const { SceneFx::SpawnAt(strDestroyEffect, transform()->position()); }

void ControlDynamicObject::Update() {
  const float dt = hm::Time::deltaTime();
  if (type == eDynamicObject::Environment) {
    UpdateEnvironment(dt);
  } else {
    UpdateGift(dt);
  }
}

void ControlDynamicObject::EndGrowthWhenDone() {
  if (t < timeScale) return;
  currentState = eState::Created;
  // From here t holds the remaining life instead of the growth time.
  t = timeAutoDestroy;
}

// A lifetime of 0 keeps the object until something takes it.
void ControlDynamicObject::CountDownLife(float dt) {
  if (timeAutoDestroy == 0.0f) return;
  t -= dt;
  if (t > 0.0f) return;
  currentState = eState::Destroying;
  // t changes meaning again and now counts the shrink down from timeScale to zero.
  t = timeScale;
  autoDes = true;
}

// A shot gift goes through BeDestroy and vanishes at once with a sound, while an expired one goes
// through Destroying and shrinks. Both meet in Destroy.
void ControlDynamicObject::UpdateGift(float dt) {
  switch (currentState) {
    case eState::New: {
      t += dt;
      const float grow = DienAnim ? DienAnim->Evaluate(t) : 1.0f;
      // The curve's value is divided by timeScale, so a value equal to timeScale is full size:
      // with 0.5, a value of 0.25 gives half scale and 0.5 gives 1.
      SetScale(lastLocalScale * (grow / timeScale));
      EndGrowthWhenDone();
      break;
    }
    case eState::Created:
      CountDownLife(dt);
      break;
    case eState::BeDestroy:
      SetScale({0.0001f, 0.0001f, 0.0001f});
      currentState = eState::Destroy;
      SceneFx::PlaySound(EffectID::GetGift);
      break;
    case eState::Destroying:
      t -= dt;
      if (t <= 0.0f) {
        // Keeps the last scale small but above zero: with a timeScale of 0.5 it ends at 0.002.
        t = 0.001f;
        currentState = eState::Destroy;
      }
      SetScale(lastLocalScale * (t / timeScale));
      break;
    case eState::Destroy:
      if (goEffCreate) {
        if (EffectPoolManager* pool = EffectPoolManager::Existing()) pool->DeSpawnEff(goEffCreate->transform());
      }
      // The destroy effect belongs to gifts that were shot; an expired one has already shrunk away
      // and ends without it.
      if (!autoDes) SpawnDestroyEffect();
      currentState = eState::Destroyed;
      break;
    case eState::Destroyed: break;
  }
}

// Props show at full size from their first frame, so here the New state only delays the start of
// their lifetime by timeScale.
void ControlDynamicObject::UpdateEnvironment(float dt) {
  switch (currentState) {
    case eState::New:
      t += dt;
      SetScale(lastLocalScale);
      EndGrowthWhenDone();
      break;
    case eState::Created:
      CountDownLife(dt);
      break;
    case eState::BeDestroy:
      // The event object stays visible and silent here, because HEnvironment plays its sound and
      // leaves it standing for a while before removing it.
      if (typeDynamicObject != eTypeDynamicObject::EventObject) {
        SetScale({0.0001f, 0.0001f, 0.0001f});
        SceneFx::PlaySound(EffectID::Grenades_Explose);
      }
      currentState = eState::Destroy;
      break;
    // There is no shrinking on this path: an expired prop goes on to the same ending as a shot
    // one.
    case eState::Destroying: currentState = eState::Destroy; break;
    case eState::Destroy:
      SpawnDestroyEffect();
      // Set before the handover, so an object that remains in the scene afterwards is not handed
      // over again on the next frame.
      currentState = eState::Destroyed;
      if (HEnvironment* props = HEnvironment::Existing()) {
        props->DestroyEnvironment(sceneObject(), typeDynamicObject);
      } else {
        hm::LogWarning("ControlDynamicObject: no prop manager for " + sceneObject()->name());
      }
      break;
    case eState::Destroyed: break;
  }
}

// Shows the hit effect on every call, then takes one hit point. With a heath of 3, the first two
// hits leave 2 and 1, and the third reaches 0 and starts BeDestroy.
void ControlDynamicObject::BeHit(hm::Vector3 pointHit, GunType typeGun) {
  const EffectID hitId = typeGun == GunType::ShotGun ? EffectID::ShotGunHitWall : EffectID::GunHitWall;
  if (hm::SceneObject* effect = SceneFx::SpawnAt(HUtil::GetPathEffByID(static_cast<int32_t>(hitId)), pointHit)) {
    hm::Transform* eff = effect->transform();
    hm::Transform* parent = eff->parent();
    // The effect is a child of this object only while it is being turned, so that its local
    // position is the hit point relative to the object. Its former parent is put back afterwards.
    eff->SetParent(transform(), true);
    eff->SetPosition(pointHit);
    DirectionEff(eff, eff->localPosition(), 0.0f, 0.0f, 0.0f, "z");
    eff->SetParent(parent, true);
  }
  --currentHeath;
  if (currentHeath > 0) return;
  // An object already on its way out keeps its state and timer, so further hits cannot restart its
  // ending.
  if (currentState == eState::BeDestroy || currentState == eState::Destroying || currentState == eState::Destroy ||
      currentState == eState::Destroyed) {
    return;
  }
  currentState = eState::BeDestroy;
  t = timeScale;
}

void ControlDynamicObject::DirectionEff(hm::Transform* tr, hm::Vector3 myPos, float xSize, float ySize, float zSize,
                                        std::string_view dirEff) const {
  ControlEffectObject::DirectionEff(tr, myPos, xSize, ySize, zSize, dirEff, k);
}

bool ControlDynamicObject::CompareFloat(float a, float b) const { return ControlEffectObject::CompareFloat(a, b, k); }

void ControlDynamicObject::GetTran(int& x, int& y, int& z, std::string_view dirFrom, std::string_view dirTo) {
  ControlEffectObject::GetTran(x, y, z, dirFrom, dirTo);
}

void ControlDynamicObject::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  const int32_t kind = props.value("typeDynamicObject", static_cast<int32_t>(typeDynamicObject));
  // A number outside the enum keeps the present kind instead of being cast to a value no switch
  // handles.
  if (kind >= 0 && kind <= 3) typeDynamicObject = static_cast<eTypeDynamicObject>(kind);
  const int32_t surface = props.value("effectType", static_cast<int32_t>(effectType));
  if (surface >= 0 && surface <= 3) effectType = static_cast<EffectType>(surface);
  strCreateEffect = props.value("strCreateEffect", strCreateEffect);
  strDestroyEffect = props.value("strDestroyEffect", strDestroyEffect);
  heath = props.value("heath", heath);
  timeScale = props.value("timeScale", timeScale);
  timeAutoDestroy = props.value("timeAutoDestroy", timeAutoDestroy);
  if (const auto it = props.find("DienAnim"); it != props.end()) {
    std::string error;
    DienAnim = hm::AnimationCurve::FromJson(*it, &error);
    // A curve that cannot be read is reported and leaves DienAnim empty.
    if (!DienAnim) hm::LogError("ControlDynamicObject: DienAnim: " + error);
  }
}

// --- the scene's fixed states and the elevator box ---

void DynamicObjectBehavior::UpdateBehavior() const {
  hm::SceneObject* object = obj.Get();
  if (!object) return;
  object->SetActive(isActive);
  if (isUpdatePosition) object->transform()->SetLocalPosition(Position);
  if (isUpdateRotation) object->transform()->SetLocalEulerAngles(Rotation);
  if (auto* box = object->GetComponent<hm::BoxCollider>()) box->SetEnabled(isEnableCollider);
}

void DynamicObjectManager::UpdateObjectBehavior() {
  // Entries apply in list order, so when two name the same object the later one wins.
  for (const DynamicObjectBehavior& entry : dynamicObjects) entry.UpdateBehavior();
}

bool DynamicObjectManager::isPlayerInElevator(hm::Vector3 player) {
  if (!elevator) return false;
  const hm::Vector3 centre = ElevatorPos ? ElevatorPos->position() : transform()->position();
  // Rebuilt on each call from the current position, so the box follows an elevator that moves.
  elevatorBound = hm::Bounds(centre, ElevatorSize);
  return elevatorBound.Contains(player);
}

bool DynamicObjectManager::isPlayerInElevator() {
  const HSystem* system = HSystem::instance();
  const hm::SceneObject* player = system ? system->playerObject.Get() : nullptr;
  return player && isPlayerInElevator(player->transform()->position());
}

void DynamicObjectManager::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "elevator", ctx, elevator);
  hm::ReadRef(props, "ElevatorPos", ctx, ElevatorPos);
  if (const auto it = props.find("ElevatorSize"); it != props.end() && it->is_array() && it->size() == 3) {
    ElevatorSize = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
  }
  const auto list = props.find("dynamicObjects");
  if (list == props.end() || !list->is_array()) return;
  // Replaces the former list and sizes it at once, so no entry moves in memory while the loop
  // fills it. Without a list in the properties, the present entries stay.
  dynamicObjects.assign(list->size(), {});
  const auto vec = [](const nlohmann::json& e, const char* key, hm::Vector3 fallback) {
    const auto v = e.find(key);
    if (v == e.end() || !v->is_array() || v->size() != 3) return fallback;
    return hm::Vector3{(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
  };
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& e = (*list)[i];
    DynamicObjectBehavior& entry = dynamicObjects[i];
    hm::ReadRef(e, "obj", ctx, entry.obj);
    entry.isActive = e.value("isActive", true);
    entry.isUpdatePosition = e.value("isUpdatePosition", false);
    entry.Position = vec(e, "Position", {});
    entry.isUpdateRotation = e.value("isUpdateRotation", false);
    entry.Rotation = vec(e, "Rotation", {});
    entry.isEnableCollider = e.value("isEnableCollider", true);
  }
}

// Looks up through the parents, since the part that was hit may sit below the object that owns it.
// True means an owner was found, even if that object was already being destroyed.
bool HitSceneObject(hm::SceneObject* hitObject, hm::Vector3 point, GunType gunType) {
  if (!hitObject) return false;
  if (auto* prop = hitObject->GetComponentInParent<ControlDynamicObject>()) {
    prop->BeHit(point, gunType);
    return true;
  }
  if (auto* box = hitObject->GetComponentInParent<LuckyGiftController>()) {
    box->BeHit(point, gunType);
    return true;
  }
  return false;
}

}  // namespace VIrizuzu
