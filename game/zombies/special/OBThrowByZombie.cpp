/*
 * Carries one object from its thrower to the player. Create arms it with the thrower's damage and
 * the given health; ZombieThrow then starts a straight tween for the object itself and a chain of
 * height tweens (rise, hold, descent) for its visible body obThrow, which share tempYRecord. A
 * flight ends in ReachPlayer when the straight tween completes, or in Behit when the health runs
 * out. Both pass through OBDead, where cankill decides between breaking the object up and only
 * cancelling the thrower's weapon.
 */
#include "game/zombies/special/OBThrowByZombie.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "game/world/EffectID.h"
#include "game/zombies/FastCollider.h"
#include "game/config/ConfigZombie.h"
#include "game/config/util/HUtilAssets.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieServices.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu {
namespace {

using hm::Vector3;

// A missing key or a value of another kind gives the fallback. ReadProperties passes the field's
// current value, so an absent key leaves the default standing.
float ReadNumber(const nlohmann::json& props, const char* key, float fallback) {
  const auto it = props.find(key);
  return it != props.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string ReadText(const nlohmann::json& props, const char* key, const std::string& fallback) {
  const auto it = props.find(key);
  return it != props.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// A vector no longer than 0.00001 gives zero instead of a division by nearly nothing, so two equal
// points produce no push at all.
Vector3 Direction(const Vector3& v) {
  const float length = v.Magnitude();
  return length > 1e-5f ? v / length : Vector3{};
}

// Gives null for an empty path, a missing effect manager or a failed spawn, so callers must test
// the result before they use it.
hm::SceneObject* SpawnEffect(const std::string& path, const Vector3& at) {
  if (path.empty()) return nullptr;
  EffectPoolManager* effects = EffectPoolManager::instance();
  hm::SceneObject* effect = effects ? effects->SpawnEff(path) : nullptr;
  if (effect) effect->transform()->SetPosition(at);
  return effect;
}

// Without a player the origin stands in, and BreakForce then pushes away from there.
Vector3 PlayerPosition() {
  hm::SceneObject* player = ZombieServices::Current().PlayerObject();
  return player ? player->transform()->position() : Vector3{};
}

}  // namespace

OBThrowByZombie::Arc OBThrowByZombie::PlanArc(ObjectThrowType type, const Vector3& from, const Vector3& to,
                                              float speed, float amountY, float scaleX) {
  // Written as a negated comparison so that NaN is caught along with zero and negative speeds;
  // each of them would spoil the division by flightSpeed.
  if (!(speed > 0.0f)) {
    hm::LogError("thrown object: flight speed " + std::to_string(speed) + " is not above 0; 1 is used");
    speed = 1.0f;
  }
  // Objects scaled to 5 or more fly twice as fast: at speed 10 and scale 5 a 40 m throw takes 2 s
  // instead of 4 s.
  const float flightSpeed = scaleX >= 5.0f ? speed * 2.0f : speed;
  const float d = Vector3::Distance(from, to);
  const float h = Vector3::Distance({from.x, 0.0f, from.z}, {to.x, 0.0f, to.z});
  Arc arc;
  arc.time = d / flightSpeed;
  // Stones and containers rise for a quarter of the flight, hold for a quarter and fall for the
  // remaining half. With 20 m to go, speed 10 and amountY 5 the flight lasts 2 s: 0.5 s up, 0.5 s
  // still, 1 s down, with a rise of 20 * 5 / 50 = 2 m.
  if (type == ObjectThrowType::Stone || type == ObjectThrowType::Container) {
    arc.timeUp = arc.timeStill = 0.25f * arc.time;
    arc.rise = d * amountY / 50.0f;
  } else if (from.y - to.y < 2.5f) {
    // Here the target lies less than 2.5 m below the start, or above it. The rise includes the
    // height difference: from y 2 to y 1 over 10 m of ground with amountY 1 it is 1 - 1 + 1 = 1 m.
    // timeStill stays 0 in this branch and the next.
    arc.timeUp = 0.35f * arc.time;
    arc.rise = 0.1f * h + (to.y - from.y) + amountY;
  } else {
    // A throw from well above needs no lift to clear the way: a short rise by amountY, then 80% of
    // the time for the descent.
    arc.timeUp = 0.2f * arc.time;
    arc.rise = amountY;
  }
  // The descent takes whatever time is left, so the three stages add up to the straight tween's
  // duration and the body comes down as the object arrives.
  arc.timeDown = arc.time - arc.timeUp - arc.timeStill;
  return arc;
}

void OBThrowByZombie::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  damage = static_cast<int32_t>(ReadNumber(props, "damage", static_cast<float>(damage)));
  amountY = ReadNumber(props, "amountY", amountY);
  amouttYDown = ReadNumber(props, "amouttYDown", amouttYDown);
  speed = ReadNumber(props, "speed", speed);
  forceDrop = ReadNumber(props, "forceDrop", forceDrop);
  forceDrop2 = ReadNumber(props, "forceDrop2", forceDrop2);
  nameEffectDestroyed = ReadText(props, "nameEffectDestroyed", nameEffectDestroyed);
  // "type" names the component in a template; "throwType" is the kind there.
  const float given = ReadNumber(props, "throwType", ReadNumber(props, "type", static_cast<float>(type)));
  const int32_t kind = static_cast<int32_t>(given);
  // Only 1 to 4 are kinds of ObjectThrowType. A value such as 7 is logged and leaves the type as
  // it was, which is Stone by default.
  if (kind >= 1 && kind <= 4) {
    type = static_cast<ObjectThrowType>(kind);
  } else {
    hm::LogError("thrown object " + ctx.source() + ": unknown type " + std::to_string(kind) + "; a stone");
  }
  if (const auto it = props.find("obThrow"); it != props.end() && it->is_string()) ctx.ResolveRef(*it, obThrow);
  if (const auto it = props.find("posEffect"); it != props.end() && it->is_string()) ctx.ResolveRef(*it, posEffect);
}

// Remembers where the body sits in its parent, because the flight moves it away and DeadImmediate
// puts it back there. The health reset agrees with Create, which sets both health fields to the
// same value.
void OBThrowByZombie::Start() {
  if (obThrow) localPos = obThrow->transform()->localPosition();
  speedTweener = 1.0f;
  currentHealth = health;
  for (hm::Transform* child : transform()->children()) {
    if (child->sceneObject()->name() == "markpoint") markpoint = child;
  }
  ShowMarker(false);
}

// Stops the tweens where they are instead of completing them, so that destroying the object does
// not count as an arrival.
void OBThrowByZombie::OnDestroy() { KillTweens(false); }

// The object's own rigid body comes first, that of obThrow second; the result may be null and
// callers check for it.
hm::Rigidbody* OBThrowByZombie::Body() const {
  if (auto* body = sceneObject()->GetComponent<hm::Rigidbody>()) return body;
  return obThrow ? obThrow->GetComponent<hm::Rigidbody>() : nullptr;
}

FastCollider* OBThrowByZombie::BodyCollider() const { return obThrow ? obThrow->GetComponent<FastCollider>() : nullptr; }

void OBThrowByZombie::ShowMarker(bool show) {
  if (markpoint) markpoint->sceneObject()->SetActive(show);
}

// With complete set, running tweens jump to their end; without it they stop where they are.
// Inactive tweens are left alone, so this may be called before the first flight or twice in a row.
void OBThrowByZombie::KillTweens(bool complete) {
  for (hm::Tween* t : {&tweener3, &tweener1, &tweener2, &tweener4}) {
    if (!t->IsActive()) continue;
    if (complete) {
      t->Complete(true);
    } else {
      t->Kill();
    }
  }
}

// Makes the object ready to be held, including one that was used before: the flags and the
// recorded hit point of the last throw are cleared. cankill stays false until a flight starts, so
// destroying the object before then goes to the thrower's OnWeaponCancel.
void OBThrowByZombie::Create(ZombieBase* attacker, int32_t healthGiven) {
  isActive = true;
  isDead = cankill = reach = false;
  lastPointBeHit = {};
  // Kinematic, so that physics does not move it while it is held or follows the tweens;
  // DestroyByPhysic and Drop undo this.
  if (hm::Rigidbody* body = Body()) body->SetIsKinematic(true);
  zombie = attacker;
  // The configured type wins over the class's own, and without a thrower the model is None.
  // HitPlayer later reports this model as the source of the blow.
  model = attacker && attacker->zombieConfig ? static_cast<ZombieModel>(attacker->zombieConfig->zombieType)
                                             : (attacker ? attacker->ZOMBIE_TYPE() : ZombieModel::None);
  health = currentHealth = healthGiven;
  if (attacker) damage = attacker->damage;
  fast = BodyCollider();
  // Off while the object is held; ZombieThrow switches it on.
  if (fast) fast->isActive = false;
  sceneObject()->SetActive(true);
  ShowMarker(false);
}

void OBThrowByZombie::ZombieThrow() {
  isActive = true;
  isDead = false;
  fast = BodyCollider();
  if (fast) fast->isActive = true;
  ShowMarker(true);
}

void OBThrowByZombie::SetBodyY(float y) {
  if (!obThrow) return;
  hm::Transform* body = obThrow->transform();
  const Vector3 at = body->position();
  body->SetPosition({at.x, y, at.z});
}

// Starts the flight. The straight tween moves the whole object and decides when it arrives, while
// the height tweens write only the body's world height.
void OBThrowByZombie::ZombieThrow(const Vector3& fromPoint, const Vector3& toPoint) {
  ZombieThrow();
  cankill = true;
  // World height at which StartDescent ends. It lies amouttYDown below the target point.
  desP.y = toPoint.y - amouttYDown;
  KillTweens(true);
  HSystem* system = HSystem::instance();
  // Under the pool's transform the object no longer follows its former parent. This comes before
  // SetPosition so that fromPoint is set under the new parent.
  if (ZombiePoolManager* pool = system ? system->zombilePool.Get() : nullptr) transform()->SetParent(pool->transform());
  transform()->SetPosition(fromPoint);
  saveY = fromPoint.y;
  const Arc arc = PlanArc(type, fromPoint, toPoint, speed, amountY, transform()->localScale().x);
  timeThrow = time1 = arc.time;
  timeUp = arc.timeUp;
  timeStill = arc.timeStill;
  timeDown = arc.timeDown;

  // The callbacks hold a reference and test it, so a tween that outlives the object does nothing
  // instead of touching freed memory.
  const hm::Ref<OBThrowByZombie> self(this);
  tweener1 = hm::Tweens::Move(*transform(), toPoint, time1).SetEase(hm::Ease::Linear).OnComplete([self] {
    if (self) self->ReachPlayer();
  });
  tempYRecord = 0.0f;
  // Runs from 0 to the rise and is added to saveY in OnUpdate. With a start height of 1.5 and a
  // rise of 2 the body climbs to 3.5, then StartHold takes over.
  tweener2 = hm::Tweens::To([self] { return self ? self->tempYRecord : 0.0f; },
                            [self](float v) {
                              if (self) self->tempYRecord = v;
                            },
                            arc.rise, timeUp)
                 .SetEase(hm::Ease::Linear)
                 .SetTarget(this)
                 .OnUpdate([self] {
                   if (self && self->obThrow && self->obThrow->activeInHierarchy()) {
                     self->SetBodyY(self->saveY + self->tempYRecord);
                   }
                 })
                 .OnComplete([self, rise = arc.rise] {
                   if (self) self->StartHold(rise);
                 });
  if (obThrow) {
    hm::Transform* body = obThrow->transform();
    body->SetLocalRotation(hm::Quaternion::Identity());
    const hm::Ref<hm::Transform> spun(body);
    // Turns the body once about its vertical axis over the whole flight.
    tweener4 = hm::Tweens::To([] { return 0.0f; },
                              [spun](float degrees) {
                                if (spun) spun->SetLocalEulerAngles({0.0f, degrees, 0.0f});
                              },
                              360.0f, time1)
                   .SetEase(hm::Ease::Linear)
                   .SetTarget(body);
  }
  // Comes last, after the collider has been switched on and the parent changed, so that the pool
  // caches the new state.
  if (system && system->zombilePool) system->zombilePool->CacheActiveColliders();
}

// Serves as a timer: tempYRecord runs back to 0 over timeStill, but no OnUpdate writes it to the
// body. With a timeStill of 0 the hold takes no time and the descent follows.
void OBThrowByZombie::StartHold(float /*rise*/) {
  const hm::Ref<OBThrowByZombie> self(this);
  tweener2 = hm::Tweens::To([self] { return self ? self->tempYRecord : 0.0f; },
                            [self](float v) {
                              if (self) self->tempYRecord = v;
                            },
                            0.0f, timeStill)
                 .SetEase(hm::Ease::Linear)
                 .SetTarget(this)
                 .SetTimeScale(speedTweener)
                 .OnComplete([self] {
                   if (self) self->StartDescent();
                 });
}

void OBThrowByZombie::StartDescent() {
  // The hold has left 0 in tempYRecord, so the descent must first take the body's real height, or
  // it would start from the wrong place.
  tempYRecord = obThrow ? obThrow->transform()->position().y : tempYRecord;
  const hm::Ref<OBThrowByZombie> self(this);
  tweener3 = hm::Tweens::To([self] { return self ? self->tempYRecord : 0.0f; },
                            [self](float v) {
                              if (self) self->tempYRecord = v;
                            },
                            desP.y, timeDown)
                 .SetEase(hm::Ease::InSine)
                 .SetTarget(this)
                 .SetTimeScale(speedTweener)
                 .OnUpdate([self] {
                   if (self) self->SetBodyY(self->tempYRecord);
                 });
}

// Gives the tweens the current speedTweener each frame. Line, height and spin slow down together,
// so the stages of the arc still fit the flight in slow motion.
void OBThrowByZombie::Update() {
  for (hm::Tween* t : {&tweener3, &tweener1, &tweener2, &tweener4}) {
    if (t->IsActive()) t->SetTimeScale(speedTweener);
  }
  if (!markpoint || !fast || !fast->isActive) return;
  ShowMarker(isActive);
  if (!fast->colliderNodes.empty()) {
    const FastColliderNode& node = fast->colliderNodes.front();
    // The marker sits halfway between the two end points of the first collider node.
    markpoint->SetPosition((node.GetWorldFirstPt() + node.GetWorldLastPt()) * 0.5f);
  }
  // No main camera: the marker keeps its facing.
  if (hm::Camera* camera = hm::Camera::main()) markpoint->SetForward(camera->transform()->forward());
}

void OBThrowByZombie::HitPlayer() {
  // The player's services take the blow; without a player nothing is hurt.
  if (ZombieServices::Current().PlayerObject()) ZombieServices::Current().PlayerBeHitBy(damage, model, zombie.Get(), sceneObject());
}

void OBThrowByZombie::ReachPlayer() {
  HitPlayer();
  // Must be set before OBDead: DeadImmediate reads it to leave out the destruction effect when the
  // object arrived instead of being shot down.
  reach = true;
  OBDead();
}

// The arrival of an object that its thrower moves. It hurts the player and ends play but neither
// hides nor breaks the object; that is left to the caller.
void OBThrowByZombie::ReachPlayerAndMakeDamage() {
  HitPlayer();
  reach = true;
  isActive = false;
  isDead = true;
  ShowMarker(false);
}

void OBThrowByZombie::Behit(const Vector3& pointHitFast, int32_t damageTaken, bool isCrit) {
  // Once the object is dead, further hits do nothing, so OBDead does not run again from here.
  if (!isActive) return;
  ZombieServices::Current().ShowDamage(damageTaken, isCrit, pointHitFast);
  // Stored before the health is reduced, because a breaking container takes its push from this
  // point.
  lastPointBeHit = pointHitFast;
  if (type == ObjectThrowType::Stone) SpawnEffect(HUtil::GetPathEffByID(static_cast<int32_t>(EffectID::GunHitGround)), pointHitFast);
  if (type == ObjectThrowType::Container) {
    SpawnEffect(HUtil::GetPathEffByID(static_cast<int32_t>(EffectID::GunHitIron)), pointHitFast);
  }
  currentHealth -= damageTaken;
  if (currentHealth < 1) {
    currentHealth = 0;
    OBDead();
  }
}

// After a flight has begun the object breaks up by itself. Before that it still belongs to the
// thrower, who is told that the weapon is gone.
void OBThrowByZombie::OBDead() {
  isActive = false;
  isDead = true;
  if (cankill) {
    DeadImmediate();
    return;
  }
  if (ZombieBase* thrower = zombie.Get()) thrower->OnWeaponCancel();
  ShowMarker(false);
}

// Ends play without telling the thrower and without breaking the object.
void OBThrowByZombie::OBDead2() {
  isActive = false;
  isDead = true;
  ShowMarker(false);
}

void OBThrowByZombie::DeadImmediate() {
  // Killed, not completed: completing the straight tween would call ReachPlayer and hurt the
  // player with an object that was just shot down.
  KillTweens(false);
  if (type == ObjectThrowType::Container) {
    DestroyByPhysic();
  } else {
    sceneObject()->SetActive(false);
    const bool liveEffect = goEff && goEff->activeInHierarchy();
    // The effect is shown only for an object destroyed on its way, and not while the one from an
    // earlier throw is still visible.
    if (!reach && !nameEffectDestroyed.empty() && !liveEffect) {
      const Vector3 at = posEffect ? posEffect->position() : transform()->position();
      goEff = SpawnEffect(nameEffectDestroyed, at);
      if (goEff) {
        // Effects are made at world size: the object's own scale carries over.
        const float s = transform()->lossyScale().x;
        goEff->transform()->SetLocalScale({s, s, s});
      }
    }
    if (obThrow) {
      // The flight changed the body's height and rotation. Restoring them lets the object be
      // thrown again from its original pose.
      obThrow->transform()->SetLocalPosition(localPos);
      obThrow->transform()->SetLocalRotation(hm::Quaternion::Identity());
    }
    // Spit taken from the effect pool goes back to it, so that every spit does not leave a copy.
    hm::ObjectPool* effects = hm::PoolRegistry::Find(EffectPoolManager::kPoolName);
    if (effects && effects->IsSpawned(transform())) {
      if (EffectPoolManager* manager = EffectPoolManager::instance()) manager->DeSpawnEff(transform());
    }
  }
  HSystem* system = HSystem::instance();
  if (system && system->zombilePool) system->zombilePool->CacheActiveColliders();
}

void OBThrowByZombie::DestroyByPhysic() {
  // Detached first, so that no parent carries the body along once physics moves it.
  transform()->SetParent(nullptr);
  hm::Rigidbody* body = Body();
  if (!body) return;
  body->SetIsKinematic(false);
  body->AddForceAtPosition(BreakForce(transform()->position(), lastPointBeHit, PlayerPosition(), forceDrop, forceDrop2),
                           lastPointBeHit);
}

// With the player at the origin, a hit at (0, 0, 10) and forceDropShot 100 the push is (0, 0,
// 100). The distance does not matter, only the direction.
Vector3 OBThrowByZombie::BreakForce(const Vector3& objectPosition, const Vector3& hitPoint, const Vector3& playerPosition,
                                    float forceDropShot, float forceDropWhole) {
  // A hit point at the origin means that none was recorded, which is the state Create leaves.
  const bool noHitPoint = hitPoint.SqrMagnitude() < 1e-10f;
  const Vector3 direction = Direction((noHitPoint ? objectPosition : hitPoint) - playerPosition);
  return direction * (noHitPoint ? forceDropWhole : forceDropShot);
}

// Lets go without a throw: physics takes over, with a push of forceDrop along the object's own
// forward direction.
void OBThrowByZombie::Drop() {
  transform()->SetParent(nullptr);
  hm::Rigidbody* body = Body();
  if (!body) return;
  body->SetIsKinematic(false);
  body->AddForceAtPosition(transform()->forward() * forceDrop, transform()->position());
}

void OBThrowByZombie::DestroyMe() {
  if (hm::World* world = hm::World::Current()) world->Destroy(sceneObject());
}

void RegisterThrownObjectComponents() { hm::ComponentRegistry::Register<OBThrowByZombie>("OBThrowByZombie"); }

}  // namespace VIrizuzu
