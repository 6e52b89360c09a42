/*
 * Works out which living zombies a shot's segment meets by testing the fast colliders that belong
 * to each zombie. LivingZombies gathers candidates from the battle's pool, or from the world when
 * there is no pool. CastZombies takes such a list, asks HitOn for the nearest part of each living
 * zombie, then sorts by distance and cuts to the limit. What stays between shots is the collider
 * list kept on each zombie, filled by the first cast that tests it.
 */
#include "game/battle/shot/ShotCasts.h"

#include <algorithm>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/battle/shot/FastCollider.h"
#include "game/shell/HSystem.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombiePartDetectOnHit.h"

namespace VIrizuzu {

using hm::Vector3;

namespace {

// The zombie's part nearest the start, if the segment meets any active one.
std::optional<ShotHit> HitOn(ZombieBase& zombie, Vector3 start, Vector3 end, float radius) {
  std::optional<ShotHit> best;
  // Collected once per zombie copy; the model's capsules never change after it is made.
  if (zombie.fastColliders.empty()) {
    // The search includes inactive objects, because a part switched off now may be on at a later
    // shot. Activity is therefore tested per cast below, not here.
    for (FastCollider* collider : zombie.sceneObject()->GetComponentsInChildren<FastCollider>(true)) {
      zombie.fastColliders.emplace_back(collider);
    }
  }
  for (const hm::Ref<FastCollider>& ref : zombie.fastColliders) {
    FastCollider* collider = ref.Get();
    if (!collider || !collider->isActive || !collider->sceneObject()->activeInHierarchy()) continue;
    Vector3 point, colliderPoint;
    const bool hit = radius > kSphereCastRadius ? collider->IsCylindricalIntersect(start, end, radius, point, colliderPoint)
                                                : collider->IsLineSegmentIntersect(start, end, point);
    if (!hit) continue;
    const float distance = Vector3::Distance(start, point);
    // On equal distances the collider met first stays. Parts at 12.4 and 11.9 leave the one at
    // 11.9.
    if (best && best->distance <= distance) continue;
    const auto* detector = collider->sceneObject()->GetComponent<ZombiePartDetectOnHit>();
    // A collider without a detector counts as the upper body.
    best = ShotHit{hm::Ref<ZombieBase>(&zombie), hm::Ref<FastCollider>(collider),
                   detector ? detector->part : ZombiePart::BodyUpper, point, distance};
  }
  return best;
}

}  // namespace

std::vector<ShotHit> CastZombies(const std::vector<ZombieBase*>& zombies, Vector3 start, Vector3 end, float radius,
                                 int32_t limit) {
  std::vector<ShotHit> hits;
  // Also guards the cast below: -1 turned into size_t would be a huge limit and keep every hit.
  if (limit < 1) return hits;
  for (ZombieBase* zombie : zombies) {
    if (!zombie || zombie->livingState != ZombieLivingState::ZOMBIE_LIVING) continue;
    if (auto hit = HitOn(*zombie, start, end, radius)) hits.push_back(*hit);
  }
  // Sorting must come before the cut. Distances 9, 4 and 6 with a limit of 2 leave 4 and 6; equal
  // distances keep the order of the input.
  std::ranges::stable_sort(hits, {}, &ShotHit::distance);
  if (hits.size() > static_cast<std::size_t>(limit)) hits.resize(static_cast<std::size_t>(limit));
  return hits;
}

std::vector<ZombieBase*> LivingZombies() {
  std::vector<ZombieBase*> out;
  const auto keepLiving = [&out](ZombieBase* zombie) {
    if (zombie && zombie->livingState == ZombieLivingState::ZOMBIE_LIVING) out.push_back(zombie);
  };
  // The battle's pool lists what it spawned: no scan of the whole world on every shot.
  const HSystem* sys = HSystem::instance();
  if (const ZombiePoolManager* pool = sys ? sys->zombilePool.Get() : nullptr) {
    for (const hm::Ref<ZombieBase>& zombie : pool->zombiesSpawned) keepLiving(zombie.Get());
    // A pool with no living zombies gives an empty list and does not fall through to the world
    // scan.
    return out;
  }
  hm::World* world = hm::World::Current();
  if (world) std::ranges::for_each(world->FindObjectsOfType<ZombieBase>(), keepLiving);
  return out;
}

}  // namespace VIrizuzu
