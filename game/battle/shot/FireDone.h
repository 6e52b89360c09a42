#pragma once
// Resolves a fired round on the frame after the trigger: the shot line from the camera, the hits on
// the zombies' fast colliders up to the gun's penetration limit, and the damage of each.
#include <cstdint>

#include "engine/core/math/Vector.h"

namespace hm {
class SystemRandom;
}

namespace VIrizuzu {

class GunController;
struct ShotHit;
struct UpgradeWeaponRecord;

namespace ShotFire {

// How many zombies one line may pass: every one in rage, 100 with the piercing mod, else the row's.
int32_t PenetrationLimit(const UpgradeWeaponRecord* row, bool rage, bool piercing);
// The spread radius of a shot: uniform between what is left of the previous shot's radius and the
// gun's current one (either may be the larger).
float DrawSpreadRadius(hm::SystemRandom& rng, float minRadius, float curRadius);
// The local shot direction for radius `radius` at angle `theta` (radians), aimed 100 units ahead;
// zero when too short to normalise.
hm::Vector3 SpreadDirection(float radius, float theta);
// A point scattered around `to` within a cone of `angleDeg` degrees seen from `from` (the z offset
// follows the x offset).
hm::Vector3 RandomPoint(hm::SystemRandom& rng, hm::Vector3 from, hm::Vector3 to, float angleDeg);
// One line's hit on a zombie: a zombie already dead takes nothing, an immune one shows the
// protected-hit effect. True when the hit left the zombie dead.
bool BulletHitZombie(GunController& gun, const ShotHit& hit, hm::Vector3 direction);
// The running battle's shot; nothing without a player, a gun or a camera.
void FireDoneEvent();

}  // namespace ShotFire
}  // namespace VIrizuzu
