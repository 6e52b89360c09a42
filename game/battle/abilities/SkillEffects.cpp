/*
 * Flies the fire ability's projectile from the camera to its target and draws the links of the
 * lightning chain. FireSpAb picks a target and starts an aim marker sliding from the scenery point
 * the camera looks at towards that target; the marker's update callback then keeps sending the
 * projectile after it. The flight ends when a path test strikes or when the marker arrives, and
 * both endings remove the projectile and destroy the component's object. A chain link holds its
 * effect midway between two objects until its timer runs out.
 */
#include "game/battle/abilities/SkillEffects.h"

#include <array>
#include <limits>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/abilities/Drone.h"
#include "game/battle/abilities/SpAb.h"
#include "game/world/SoundManager.h"
#include "game/battle/player/PlayerController.h"
#include "game/zombies/FastCollider.h"
#include "game/zombies/ShotCasts.h"
#include "game/config/registry/ConfigManager.h"
#include "game/zombies/ZombieBase.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {
namespace {

// The effect goes back to the pool when it came from there; anything else is destroyed.
void RemoveEffect(hm::SceneObject* effect) {
  // OnComplete1 passes whatever bulletSkill still refers to, which is null when the projectile has
  // already gone.
  if (!effect) return;
  if (EffectPoolManager::IsInstanceValid()) {
    EffectPoolManager::instance()->DeSpawnEff(effect->transform());
    return;
  }
  if (hm::World* world = hm::World::Current()) world->Destroy(effect);
}

std::vector<FastCollider*> ActiveZombieColliders() {
  std::vector<FastCollider*> out;
  for (ZombieBase* zombie : LivingZombies()) {
    for (const hm::Ref<FastCollider>& c : zombie->fastColliders) {
      FastCollider* collider = c.Get();
      if (collider && collider->isActive && collider->sceneObject()->activeInHierarchy()) out.push_back(collider);
    }
  }
  return out;
}

SoundManager* Sounds() { return SoundManager::Live(); }

}  // namespace

// --- the fire ability's projectile ---

void ControlSkillBullet::FireSpAb(SpAb& ability, PlayerController& thrower) {
  playerController = &thrower;
  spAb = &ability;
  // The search reads playerController, so the thrower has to be stored before this call.
  FindTarget();
  hm::Camera* camera = thrower.mainCamera.Get();
  if (!camera) return;
  const hm::Transform& eye = *camera->transform();
  hm::RaycastHit ray;
  if (!hm::Physics::Raycast(eye.position(), eye.forward(), ray, hm::Mathf::Infinity, kSceneryMask)) return;
  FastCollider* target = fastTarget.Get();
  const hm::Vector3 aim = target ? target->transform()->position() : ray.point;
  // Divided by the speed, this length gives the flight time. Without a target the marker starts
  // and ends at the scenery point, so its tween is a plain timer over the distance from the eye:
  // 30 units at a speed of 15 last 2 seconds.
  const float measure = target ? (ray.point - aim).Magnitude() : (eye.position() - ray.point).Magnitude();
  hm::SceneObject* bullet = SpawnSkillEffect(SkillStepEffectPath(ability.skilltype, StepSkill::Step2));
  if (!bullet) return;
  bulletSkill = bullet;
  bullet->transform()->SetPosition(eye.position());
  lastPos = eye.position();
  // The marker is static and outlives a throw; it is created again only when the ref no longer
  // resolves.
  if (!goTemp.Get()) {
    hm::World* world = hm::World::Current();
    if (!world) return;
    goTemp = world->CreateObject("SkillAimMarker");
  }
  goTemp->transform()->SetPosition(ray.point);
  // A speed of zero or less would give an endless or negative duration, so 1 stands in.
  const float speed = thrower.speedSkill > 0.0f ? thrower.speedSkill : 1.0f;
  tweener2 = hm::Tweens::Move(*goTemp->transform(), aim, measure / speed)
                 .OnUpdate([this] { OnUpdateParam1(); })
                 .OnComplete([this] { OnComplete1(); });
}

void ControlSkillBullet::OnUpdateParam1() {
  // The first path test and the first move of the projectile come on the tenth marker update;
  // until then it stays at the eye.
  if (++fame < kTestEvery) return;
  fame = 0;
  PlayerController* thrower = playerController.Get();
  hm::SceneObject* bullet = bulletSkill.Get();
  if (!thrower || !bullet || !spAb) return;
  const hm::Vector3 now = bullet->transform()->position();
  // Hands over the stretch covered since the last test, not just the present point. lastPos moves
  // on after each miss, so successive stretches join without gaps.
  if (thrower->UseSpAbCallBack(*spAb, lastPos, now)) {
    if (SoundManager* s = Sounds()) s->SkillHit(spAb->skilltype);
    tweener2.Kill();
    tweener3.Kill();
    RemoveEffect(bullet);
    bulletSkill = nullptr;
    DestroySelf();
    return;
  }
  lastPos = now;
  tweener3.Kill();
  hm::SceneObject* marker = goTemp.Get();
  if (!marker) return;
  FastCollider* target = fastTarget.Get();
  const hm::Vector3 markerAt = marker->transform()->position();
  // With a target the duration follows the marker's remaining way, not the projectile's, so that
  // both arrive together: a marker 6 units short at a speed of 12 gives half a second. Without a
  // target the marker stands still and the projectile's own distance counts.
  const float d = target ? (markerAt - target->transform()->position()).Magnitude() : (markerAt - now).Magnitude();
  const float speed = thrower->speedSkill > 0.0f ? thrower->speedSkill : 1.0f;
  tweener3 = hm::Tweens::Move(*bullet->transform(), markerAt, d / speed);
}

void ControlSkillBullet::OnComplete1() {
  hm::SceneObject* bullet = bulletSkill.Get();
  // Arriving without an earlier hit still sets the ability off, at the projectile's own position
  // and with no struck object.
  if (spAb && bullet) spAb->OnFirstHit(nullptr, bullet->transform()->position());
  tweener3.Kill();
  RemoveEffect(bullet);
  bulletSkill = nullptr;
  DestroySelf();
}

void ControlSkillBullet::FindTarget() {
  fastTarget = nullptr;
  PlayerController* thrower = playerController.Get();
  hm::Camera* camera = thrower ? thrower->mainCamera.Get() : nullptr;
  if (!thrower || !camera) return;
  const hm::Vector3 forward = thrower->transform()->forward();
  const hm::Vector3 start = camera->transform()->position() + forward;
  const hm::Vector3 end = start + forward * 1000.0f;
  const std::vector<FastCollider*> colliders = ActiveZombieColliders();
  std::vector<hm::Vector3> points;
  std::vector<FastCollider*> met;
  HUtil::GetColForShotGun(start, end, colliders, thrower->radius, points, met, thrower->angle,
                          static_cast<int32_t>(colliders.size()));
  const hm::Vector3 from = thrower->transform()->position();
  float best = std::numeric_limits<float>::max();
  // Keeps the nearest collider beyond rangeSkill: with a range of 5 and colliders at 3, 12 and 8,
  // the first is refused, 12 is taken and 8 replaces it. If none qualifies, fastTarget stays null
  // and the throw goes to the scenery point.
  for (FastCollider* c : met) {
    const float d = (c->transform()->position() - from).Magnitude();
    // Zombies nearer than the range are left to the gun.
    if (d > thrower->rangeSkill && d < best) {
      best = d;
      fastTarget = c;
    }
  }
}

void ControlSkillBullet::DestroySelf() {
  if (hm::World* world = hm::World::Current()) world->Destroy(sceneObject());
}

// --- a link of the lightning chain ---

void EffectSkillOnLine::PlayEffect(hm::SceneObject* goStart, hm::SceneObject* goEnd, float timeAlive) {
  if (!goStart || !goEnd) {
    StartRoutine(DesTroyMe(1.0f));
    return;
  }
  goNode1 = goStart;
  goNode2 = goEnd;
  const std::string path = SkillStepEffectPath(Skill_Type::Lightning, StepSkill::Step5);
  if (path.empty()) return;
  hm::SceneObject* effect = SpawnSkillEffect(path);
  if (!effect) {
    StartRoutine(DesTroyMe(1.0f));
    return;
  }
  listEff.emplace_back(effect);
  // Places the effect at once, so it does not show at its spawn position until the next Update.
  UpdatePos();
  StartRoutine(DesTroyMe(timeAlive));
}

void EffectSkillOnLine::UpdatePos() {
  hm::SceneObject* a = goNode1.Get();
  hm::SceneObject* b = goNode2.Get();
  // Once either end is gone the effect stays at its last midpoint until the timer ends.
  if (!a || !b) return;
  const hm::Vector3 mid = (a->transform()->position() + b->transform()->position()) * 0.5f;
  for (const hm::Ref<hm::SceneObject>& e : listEff) {
    if (hm::SceneObject* effect = e.Get()) effect->transform()->SetPosition(mid);
  }
}

void EffectSkillOnLine::StopEffect() {
  hm::World* world = hm::World::Current();
  for (const hm::Ref<hm::SceneObject>& e : listEff) {
    if (hm::SceneObject* effect = e.Get(); effect && world) world->DestroyImmediate(effect);
  }
  listEff.clear();
}

hm::Routine EffectSkillOnLine::DesTroyMe(float timeAlive) {
  co_await hm::WaitSeconds{timeAlive};
  // listEff is this component's record of the spawned effects, so they are destroyed before the
  // object that holds it.
  StopEffect();
  if (hm::World* world = hm::World::Current()) world->Destroy(sceneObject());
}

void RegisterAbilityComponents() {
  using hm::ComponentRegistry;
  ComponentRegistry::Register<ControlSkillBullet>("ControlSkillBullet");
  ComponentRegistry::Register<EffectSkillOnLine>("EffectSkillOnLine");
  ComponentRegistry::Register<EffectSkillOnPart>("EffectSkillOnPart");
  ComponentRegistry::Register<Drone>("Drone");
}

}  // namespace VIrizuzu
