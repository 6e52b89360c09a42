#pragma once
// The shot's path over the zombies' fast colliders: which zombies a shot line meets, where, and on
// which body part, nearest first.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/zombies/BulletHit.h"

namespace hm {
class SceneObject;
class Transform;
struct RaycastHit;
}  // namespace hm

namespace VIrizuzu {

class FastCollider;
class ZombieBase;
enum class ZombiePart : int32_t;

struct ShotHit {
  hm::Ref<ZombieBase> zombie;
  hm::Ref<FastCollider> collider;
  ZombiePart part{};
  hm::Vector3 point;
  float distance = 0.0f;
};

// What a bullet met, for the components of the object it met ("OnBulletHit").
struct BulletHitEvent {
  hm::Vector3 posHit;
  // The hit of the message being sent.
  static BulletHitEvent last;
};
inline BulletHitEvent BulletHitEvent::last{};

// Above this radius a shot is a widened cylinder; at or below it a bare line.
inline constexpr float kSphereCastRadius = 0.2f;
// The layers a shot's physics cast sees: 10, 12, 14 and 15.
inline constexpr uint32_t kShotLayerMask = 0xD400;

// The zombie's fast colliders, gathered once per zombie copy.
void CacheZombieColliders(ZombieBase& zombie);
// The zombie's part nearest the start that the segment meets, if any active one.
bool NearestPartHit(ZombieBase& zombie, hm::Vector3 start, hm::Vector3 end, float radius, ShotHit& out);
// The hits of the segment on the living zombies given, one per zombie (its part nearest the
// start), nearest first, at most `limit`; a limit below 1 records none.
std::vector<ShotHit> CastZombies(const std::vector<ZombieBase*>& zombies, hm::Vector3 start, hm::Vector3 end,
                                 float radius, int32_t limit);
// The zombies of the running world that can be hit.
std::vector<ZombieBase*> LivingZombies();

}  // namespace VIrizuzu

namespace HUtil {

using VIrizuzu::BulletHit;
using VIrizuzu::FastCollider;

// Physics cast of the segment on the shot layers (a sphere cast above 0.2), sorted nearest first.
bool GetZombieColForGun(hm::Vector3 start, hm::Vector3 end, float radius, std::vector<hm::RaycastHit>& hits);
// In place, nearest first; a later hit replaces the candidate only when strictly nearer.
void SelectionSortByDistance(std::vector<hm::RaycastHit>& hits);
// Resolves the physics hits in order into `list` (cleared first), up to `limit` records: a zombie
// by its parts, anything else at the physics point; a non-piercing shot stops at the "Ground".
bool GetZombiePartColForGun(hm::Vector3 start, hm::Vector3 end, const std::vector<hm::RaycastHit>& hits, float radius,
                            int32_t limit, bool armorPiercing, std::vector<BulletHit>& list, hm::SceneObject* source);
// Inserts keeping ascending distance; equals stay in insertion order.
void AddBulletHit(const BulletHit& hit, std::vector<BulletHit>& list);
// Records the first of the colliders the segment meets.
bool CalculateBulletHit(hm::Vector3 start, hm::Vector3 end, float radius, std::vector<BulletHit>& list,
                        bool armorPiercing, int32_t& count, const std::vector<FastCollider*>& colliders,
                        hm::SceneObject* source);
// Appends every collider met, with its point; nothing is cleared.
bool GetColForGun(hm::Vector3 start, hm::Vector3 end, const std::vector<FastCollider*>& colliders, float radius,
                  std::vector<hm::Vector3>& points, std::vector<FastCollider*>& out);
bool SimulateGetColForGun(hm::Vector3 start, hm::Vector3 end, const std::vector<FastCollider*>& colliders,
                          float radius, std::vector<hm::Vector3>& points, std::vector<FastCollider*>& out);
// At most `count` distinct colliders drawn at random among those met strictly inside `angle` degrees.
bool GetColForShotGun(hm::Vector3 start, hm::Vector3 end, const std::vector<FastCollider*>& colliders, float radius,
                      std::vector<hm::Vector3>& points, std::vector<FastCollider*>& out, float angle, int32_t count);
// The collider met nearest to `reference` (cylinder test / line test); the earlier among equals.
bool GetFirstColForSkill(hm::Vector3 reference, hm::Vector3 start, hm::Vector3 end,
                         const std::vector<FastCollider*>& colliders, float radius, hm::Vector3& point,
                         FastCollider*& out);
bool GetFirstCollider(hm::Vector3 reference, hm::Vector3 start, hm::Vector3 end,
                      const std::vector<FastCollider*>& colliders, hm::Vector3& point, FastCollider*& out);
int32_t count_children(const hm::Transform& transform);
int32_t GetDLayer(const hm::SceneObject& object);

}  // namespace HUtil
