#pragma once
// The shot's path over the zombies' fast colliders: which zombies a shot line meets, where, and on
// which body part, nearest first.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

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

// Above this radius a shot is a widened cylinder; at or below it a bare line.
inline constexpr float kSphereCastRadius = 0.2f;

// The hits of the segment on the living zombies given, one per zombie (its part nearest the
// start), nearest first, at most `limit`; a limit below 1 records none.
std::vector<ShotHit> CastZombies(const std::vector<ZombieBase*>& zombies, hm::Vector3 start, hm::Vector3 end,
                                 float radius, int32_t limit);
// The zombies of the running world that can be hit.
std::vector<ZombieBase*> LivingZombies();

}  // namespace VIrizuzu
