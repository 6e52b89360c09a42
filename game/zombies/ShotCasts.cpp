#include "game/zombies/ShotCasts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/zombies/FastCollider.h"
#include "game/shell/HSystem.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/ZombieRoll.h"

namespace VIrizuzu {

using hm::Vector3;

void CacheZombieColliders(ZombieBase& zombie) {
  // Collected once per zombie copy; the model's capsules never change after it is made.
  if (!zombie.fastColliders.empty()) return;
  for (FastCollider* collider : zombie.sceneObject()->GetComponentsInChildren<FastCollider>(true)) {
    zombie.fastColliders.emplace_back(collider);
  }
}

namespace {

float LargestScale(const hm::Transform& t) {
  const Vector3 s = t.localScale();
  return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

// The deepest transform at or below the zombie that every capsule's bone hangs below: its
// origin sits amid the capsules, where the zombie's own (at its feet) does not. The climb from the
// first bone toward the zombie is its line of parents, kept once: each bone then walks up to the
// first of them it meets instead of asking every step whether it hangs below it.
const hm::Transform* CapsulePivot(const hm::Transform* root, const std::vector<KeptReach::Capsule>& capsules,
                                  std::vector<const hm::Transform*>& line) {
  line.clear();
  std::size_t at = 0;                  // the pivot is line[at]
  std::size_t rootAt = SIZE_MAX;       // where the climb stops at the zombie, if on the line
  for (const KeptReach::Capsule& capsule : capsules) {
    // A bone gone or outside the zombie leaves the pivot at the zombie, and the reach of its
    // capsule infinite.
    if (!capsule.collider || !capsule.bone) continue;
    if (line.empty()) {
      for (const hm::Transform* t = capsule.bone; t; t = t->parent()) line.push_back(t);
      rootAt = static_cast<std::size_t>(std::ranges::find(line, root) - line.begin());
      if (rootAt == line.size()) rootAt = SIZE_MAX;
    }
    if (at == rootAt) continue;
    // Most capsules hang below the pivot found so far, and a climb from one meets it before any
    // of its parents: that leaves the pivot where it is, with no search along the line.
    const hm::Transform* climb = capsule.bone;
    while (climb && climb != line[at]) climb = climb->parent();
    if (climb) continue;
    std::size_t met = SIZE_MAX;
    for (const hm::Transform* b = capsule.bone; b && met == SIZE_MAX; b = b->parent()) {
      const auto it = std::find(line.begin() + static_cast<std::ptrdiff_t>(at), line.end(), b);
      if (it != line.end()) met = static_cast<std::size_t>(it - line.begin());
    }
    at = std::min(met, rootAt);
    if (at == SIZE_MAX) return root;  // climbed past the top without meeting it
  }
  // A first bone outside the zombie may have led the climb above it, to a parent they share.
  const hm::Transform* pivot = line.empty() ? nullptr : line[at];
  return pivot && pivot->IsChildOf(*root) ? pivot : root;
}

// How far from the pivot's origin any point of the capsules can be: each bone's offset and scale
// taken at its largest, so no rotation can carry a capsule further. Infinity when a capsule does
// not hang below the zombie.
float CapsuleReach(const std::vector<KeptReach::Capsule>& capsules, const hm::Transform& pivot) {
  float pivotScale = 1.0f;
  for (const hm::Transform* t = &pivot; t; t = t->parent()) pivotScale *= LargestScale(*t);
  float reach = 0.0f;
  for (const KeptReach::Capsule& capsule : capsules) {
    if (!capsule.collider) continue;
    float acc = std::max(capsule.first.Magnitude(), capsule.last.Magnitude()) + std::fabs(capsule.radius);
    const hm::Transform* t = capsule.bone;
    for (; t && t != &pivot; t = t->parent()) acc = t->localPosition().Magnitude() + LargestScale(*t) * acc;
    if (!t) return std::numeric_limits<float>::infinity();
    reach = std::max(reach, acc);
  }
  return pivotScale * reach;
}

bool SameCapsule(const KeptReach::Capsule& kept, const FastCollider* collider, const FastColliderNode& node) {
  const auto same = [](Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
  return kept.collider == collider && kept.bone == node.transform.Get() && same(kept.first, node.firstPt) &&
         same(kept.last, node.lastPt) && kept.radius == node.radius;
}

// Whether the capsules are still those the reach was worked out from, one for one.
bool SameCapsules(const ZombieBase& zombie) {
  const std::vector<KeptReach::Capsule>& kept = zombie.capsuleReach.capsules;
  std::size_t at = 0;
  for (const hm::Ref<FastCollider>& ref : zombie.fastColliders) {
    const FastCollider* collider = ref.Get();
    if (!collider) {  // one empty entry stands for a collider gone
      if (at == kept.size() || kept[at].collider) return false;
      ++at;
      continue;
    }
    for (const FastColliderNode& node : collider->colliderNodes) {
      if (at == kept.size() || !SameCapsule(kept[at], collider, node)) return false;
      ++at;
    }
  }
  return at == kept.size();
}

// Each capsule's collider, bone and shape, the bone empty when gone: one read of the weak handles
// the pivot and the reach then work from.
void KeepCapsules(ZombieBase& zombie) {
  std::vector<KeptReach::Capsule>& kept = zombie.capsuleReach.capsules;
  kept.clear();
  for (const hm::Ref<FastCollider>& ref : zombie.fastColliders) {
    const FastCollider* collider = ref.Get();
    if (!collider) {
      kept.push_back({nullptr, nullptr, {}, {}, 0.0f});
      continue;
    }
    for (const FastColliderNode& node : collider->colliderNodes) {
      kept.push_back({collider, node.transform.Get(), node.firstPt, node.lastPt, node.radius});
    }
  }
}

// The reach is a function of the bones' offsets, scales and parents and of the capsules alone:
// a shot after another with nothing of them changed takes it as it was, and a frame's pellets
// walk the bones once.
const KeptReach& KeptCapsuleReach(ZombieBase& zombie) {
  KeptReach& kept = zombie.capsuleReach;
  const std::uint64_t stamp = hm::Transform::LatestStamp();
  if (kept.known && kept.stamp == stamp && kept.pivot && SameCapsules(zombie)) return kept;
  KeepCapsules(zombie);
  const hm::Transform* pivot = CapsulePivot(zombie.transform(), kept.capsules, kept.pivotLine);
  kept.pivot = pivot;
  kept.reach = CapsuleReach(kept.capsules, *pivot);
  kept.stamp = stamp;
  kept.known = true;
  return kept;
}

// A line (widened by `radius`) far from every capsule the zombie can hold meets none of them, in
// any pose; the margin covers the rounding of the exact tests.
bool LineMayMeetParts(ZombieBase& zombie, Vector3 start, Vector3 end, float radius) {
  const KeptReach& kept = KeptCapsuleReach(zombie);
  const float reach = (kept.reach + radius) * 1.001f + 1e-3f;
  const Vector3 centre = kept.pivot->position();
  return !(ClosestSegmentPoints(start, end, centre, centre).sqrDistance > reach * reach);
}

// A set of bones to take as they stand, reusing one no capsule still reads.
std::shared_ptr<BonePoses> FreeBoneSet(ZombieBase& zombie) {
  for (std::shared_ptr<BonePoses>& set : zombie.passedBy) {
    if (!set) set = std::make_shared<BonePoses>();
    if (set.use_count() == 1) {
      set->Clear();
      return set;
    }
  }
  return std::make_shared<BonePoses>();
}

}  // namespace

bool NearestPartHit(ZombieBase& zombie, Vector3 start, Vector3 end, float radius, ShotHit& out) {
  CacheZombieColliders(zombie);
  const bool widened = radius > kSphereCastRadius;
  const bool mayMeet = LineMayMeetParts(zombie, start, end, widened ? radius : 0.0f);
  if (!widened && !mayMeet) return false;
  // Widened casts keep their capsules' poses of the frame, as the bones stood at the first test:
  // one out of reach works out none, and its capsules keep the bones as they stand instead.
  const std::shared_ptr<BonePoses> asNow = widened && !mayMeet ? FreeBoneSet(zombie) : nullptr;
  bool found = false;
  BonePoses& poses = zombie.bonePoses;
  if (!asNow) poses.DropIfMoved();
  for (const hm::Ref<FastCollider>& ref : zombie.fastColliders) {
    FastCollider* collider = ref.Get();
    if (!collider || !collider->isActive || !collider->sceneObject()->activeInHierarchy()) continue;
    Vector3 point, colliderPoint;
    const bool hit =
        asNow    ? collider->IsCylindricalIntersectOutOfReach(start, end, radius, point, colliderPoint, asNow)
        : widened ? collider->IsCylindricalIntersect(start, end, radius, point, colliderPoint, &poses)
                  : collider->IsLineSegmentIntersect(start, end, point, &poses);
    if (!hit) continue;
    const float distance = Vector3::Distance(start, point);
    if (found && out.distance <= distance) continue;
    const auto* detector = collider->sceneObject()->GetComponent<ZombiePartDetectOnHit>();
    out = ShotHit{hm::Ref<ZombieBase>(&zombie), hm::Ref<FastCollider>(collider),
                  detector ? detector->part : ZombiePart::BodyUpper, point, distance};
    found = true;
  }
  return found;
}

std::vector<ShotHit> CastZombies(const std::vector<ZombieBase*>& zombies, Vector3 start, Vector3 end, float radius,
                                 int32_t limit) {
  std::vector<ShotHit> hits;
  if (limit < 1) return hits;
  for (ZombieBase* zombie : zombies) {
    if (!zombie || zombie->livingState != ZombieLivingState::ZOMBIE_LIVING) continue;
    if (ShotHit hit; NearestPartHit(*zombie, start, end, radius, hit)) hits.push_back(hit);
  }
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
    return out;
  }
  const hm::World* world = hm::World::Current();
  for (ZombieBase* zombie : EnrolledZombies()) {
    const hm::SceneObject* object = zombie->sceneObject();
    if (object && object->world() == world && object->activeInHierarchy()) keepLiving(zombie);
  }
  return out;
}

}  // namespace VIrizuzu

namespace HUtil {

using hm::Vector3;
using VIrizuzu::ZombieBase;

namespace {

struct Ray {
  Vector3 origin, direction;
};
// The ray of the last physics cast; every call overwrites it.
Ray ray;
std::vector<Vector3> intersectPtTemp;
std::vector<FastCollider*> behitFastColliderTemp;

bool Usable(const FastCollider* collider) { return collider && collider->sceneObject() && collider->transform(); }

bool Meets(FastCollider& collider, Vector3 start, Vector3 end, float radius, Vector3& point) {
  Vector3 colliderPoint;
  return radius > 0.0f ? collider.IsCylindricalIntersect(start, end, radius, point, colliderPoint)
                       : collider.IsLineSegmentIntersect(start, end, point);
}

float AngleDegrees(Vector3 a, Vector3 b) {
  const float h = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
  if (h < 1e-15f) return 0.0f;
  return std::acos(std::clamp(Vector3::Dot(a, b) / h, -1.0f, 1.0f)) * 57.29578f;
}

// What the shot meets of the zombie, part by part (shield, hat, head, body), each a record that
// counts against the penetration limit; a hit on equipment stops a shot that does not pierce armour.
void ZombieHits(ZombieBase& zombie, Vector3 start, Vector3 end, float radius, int32_t limit, bool armorPiercing,
                std::vector<BulletHit>& list, int32_t& count) {
  if (count >= limit) return;
  VIrizuzu::CacheZombieColliders(zombie);
  zombie.IsBulletHit(start, end, radius, list, limit, armorPiercing, count);
}

// The zombie's coarse capsule is upright: a cast that starts inside it (a zombie at arm's length)
// does not see it, nor does it hold a crawler's head or a leaning body. A living zombie whose parts
// the segment meets is listed at the distance of its nearest part.
void AddZombiesTheCastMissed(Vector3 start, Vector3 end, float radius, std::vector<hm::RaycastHit>& hits) {
  for (ZombieBase* zombie : VIrizuzu::LivingZombies()) {
    auto* own = zombie->sceneObject()->GetComponent<hm::Collider>();
    if (!own || !((VIrizuzu::kShotLayerMask >> zombie->sceneObject()->layer()) & 1u)) continue;
    if (std::ranges::any_of(hits, [&](const hm::RaycastHit& h) { return h.collider == own; })) continue;
    VIrizuzu::ShotHit part;
    if (!VIrizuzu::NearestPartHit(*zombie, start, end, radius, part)) continue;
    hm::RaycastHit met;
    met.collider = own;
    met.point = part.point;
    met.distance = part.distance;
    hits.push_back(met);
  }
}

}  // namespace

void SelectionSortByDistance(std::vector<hm::RaycastHit>& hits) {
  for (std::size_t i = 0; i < hits.size(); ++i) {
    std::size_t best = i;
    for (std::size_t j = i + 1; j < hits.size(); ++j) {
      if (hits[j].distance < hits[best].distance) best = j;
    }
    if (best != i) std::swap(hits[i], hits[best]);
  }
}

bool GetZombieColForGun(Vector3 start, Vector3 end, float radius, std::vector<hm::RaycastHit>& hits) {
  const Vector3 d = end - start;
  const float length = d.Magnitude();
  const Vector3 direction = length > 0.00001f ? d / length : Vector3::Zero();
  ray = {start, direction};
  hits = radius > VIrizuzu::kSphereCastRadius
             ? hm::Physics::SphereCastAll(start, radius, direction, length, VIrizuzu::kShotLayerMask)
             : hm::Physics::RaycastAll(start, direction, length, VIrizuzu::kShotLayerMask);
  AddZombiesTheCastMissed(start, end, radius, hits);
  SelectionSortByDistance(hits);
  return !hits.empty();
}

void AddBulletHit(const BulletHit& hit, std::vector<BulletHit>& list) { VIrizuzu::AddBulletHit(list, hit); }

bool GetZombiePartColForGun(Vector3 start, Vector3 end, const std::vector<hm::RaycastHit>& hits, float radius,
                            int32_t limit, bool armorPiercing, std::vector<BulletHit>& list,
                            hm::SceneObject* source) {
  list.clear();
  int32_t count = 0;
  if (limit < 1) return false;
  const int ground = hm::Physics::NameToLayer("Ground");
  for (const hm::RaycastHit& physical : hits) {
    if (count >= limit) break;
    hm::SceneObject* object = physical.collider ? physical.sceneObject() : nullptr;
    if (!object || !physical.transform()) continue;
    if (auto* zombie = object->GetComponent<ZombieBase>()) {
      ZombieHits(*zombie, start, end, radius, limit, armorPiercing, list, count);
      if (list.size() > static_cast<std::size_t>(limit)) list.resize(static_cast<std::size_t>(limit));
      continue;
    }
    AddBulletHit({hm::Ref<hm::SceneObject>(source), hm::Ref<hm::Transform>(physical.transform()), physical.point,
                  physical.distance},
                 list);
    ++count;
    if (!armorPiercing && ground >= 0 && object->layer() == ground) break;
  }
  return count > 0;
}

bool CalculateBulletHit(Vector3 start, Vector3 end, float radius, std::vector<BulletHit>& list, bool /*armorPiercing*/,
                        int32_t& count, const std::vector<FastCollider*>& colliders, hm::SceneObject* source) {
  for (FastCollider* collider : colliders) {
    if (!Usable(collider)) continue;
    Vector3 point;
    if (!Meets(*collider, start, end, radius, point)) continue;
    AddBulletHit({hm::Ref<hm::SceneObject>(source), hm::Ref<hm::Transform>(collider->transform()), point,
                  Vector3::Distance(start, point)},
                 list);
    ++count;
    return true;
  }
  return false;
}

bool GetColForGun(Vector3 start, Vector3 end, const std::vector<FastCollider*>& colliders, float radius,
                  std::vector<Vector3>& points, std::vector<FastCollider*>& out) {
  for (FastCollider* collider : colliders) {
    if (!Usable(collider)) continue;
    Vector3 point;
    if (!Meets(*collider, start, end, radius, point)) continue;
    points.push_back(point);
    out.push_back(collider);
  }
  return !out.empty();
}

bool SimulateGetColForGun(Vector3 start, Vector3 end, const std::vector<FastCollider*>& colliders, float radius,
                          std::vector<Vector3>& points, std::vector<FastCollider*>& out) {
  points.clear();
  out.clear();
  return GetColForGun(start, end, colliders, radius, points, out);
}

bool GetColForShotGun(Vector3 start, Vector3 end, const std::vector<FastCollider*>& colliders, float radius,
                      std::vector<Vector3>& points, std::vector<FastCollider*>& out, float angle, int32_t count) {
  intersectPtTemp.clear();
  behitFastColliderTemp.clear();
  points.clear();
  out.clear();
  const Vector3 direction = end - start;
  for (FastCollider* collider : colliders) {
    if (!Usable(collider)) continue;
    Vector3 point, colliderPoint;
    if (!collider->IsCylindricalIntersect(start, end, radius, point, colliderPoint)) continue;
    if (AngleDegrees(direction, point - start) < angle) {
      intersectPtTemp.push_back(point);
      behitFastColliderTemp.push_back(collider);
    }
  }
  // The engine's generator, so a seeded run picks the same pellets' targets again.
  for (int32_t i = 0; i < count && !behitFastColliderTemp.empty(); ++i) {
    const auto at = static_cast<std::size_t>(
        hm::Random::Engine().Range(0, static_cast<int>(behitFastColliderTemp.size())));
    points.push_back(intersectPtTemp[at]);
    out.push_back(behitFastColliderTemp[at]);
    intersectPtTemp.erase(intersectPtTemp.begin() + static_cast<std::ptrdiff_t>(at));
    behitFastColliderTemp.erase(behitFastColliderTemp.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return !out.empty();
}

namespace {

template <class Test>
bool Nearest(Vector3 reference, const std::vector<FastCollider*>& colliders, Vector3& point, FastCollider*& out,
             Test test) {
  point = Vector3::Zero();
  out = nullptr;
  float best = std::numeric_limits<float>::max();
  for (FastCollider* collider : colliders) {
    if (!Usable(collider)) continue;
    Vector3 at;
    if (!test(*collider, at)) continue;
    const float d = (at - reference).SqrMagnitude();
    if (d < best) {
      best = d;
      point = at;
      out = collider;
    }
  }
  return out != nullptr;
}

}  // namespace

bool GetFirstColForSkill(Vector3 reference, Vector3 start, Vector3 end, const std::vector<FastCollider*>& colliders,
                         float radius, Vector3& point, FastCollider*& out) {
  return Nearest(reference, colliders, point, out, [&](FastCollider& c, Vector3& at) {
    Vector3 colliderPoint;
    return c.IsCylindricalIntersect(start, end, radius, at, colliderPoint);
  });
}

bool GetFirstCollider(Vector3 reference, Vector3 start, Vector3 end, const std::vector<FastCollider*>& colliders,
                      Vector3& point, FastCollider*& out) {
  return Nearest(reference, colliders, point, out,
                 [&](FastCollider& c, Vector3& at) { return c.IsLineSegmentIntersect(start, end, at); });
}

int32_t count_children(const hm::Transform& transform) {
  int32_t n = 0;
  for (std::size_t i = 0; i < transform.childCount(); ++i) {
    const hm::Transform* child = transform.GetChild(i);
    if (child) n += 1 + count_children(*child);
  }
  return n;
}

int32_t GetDLayer(const hm::SceneObject& object) { return object.layer(); }

}  // namespace HUtil
