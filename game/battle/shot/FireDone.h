#pragma once
// Resolves a fired round on the frame after the trigger: the shot line from the camera, the hits on
// the zombies' fast colliders up to the gun's penetration limit, and the damage of each.
#include <cstdint>
#include <memory>

#include "engine/core/math/Vector.h"

namespace hm {
class Random;
class SystemRandom;
}

namespace VIrizuzu {

class ZombieBase;
class ZombiePartDetectOnHit;
struct UpgradeWeaponRecord;
enum class GunType : uint8_t;

// What shot resolution hands to the trails, missiles, projectiles and the zombie's hit effects,
// which are built elsewhere. The default does nothing.
class ShotEffectsSeam {
 public:
  virtual ~ShotEffectsSeam() = default;
  virtual void DrawBullet(hm::Vector3 /*point*/, float /*trailSize*/, int32_t /*order*/) {}
  // An auto-aim missile from the muzzle; the part takes the hit when it arrives (none: the point).
  virtual void AutoAimEffectMove(ZombiePartDetectOnHit* /*part*/, hm::Vector3 /*point*/, bool /*freeze*/) {}
  virtual void LightningBolt(hm::Vector3 /*from*/, hm::Vector3 /*to*/) {}
  // The shock wave, the flame and the arrow fly off toward the point.
  virtual void LaunchProjectile(GunType /*type*/, hm::Vector3 /*toPoint*/, bool /*freeze*/) {}
  virtual void ThrowMiniGrenade(hm::Vector3 /*point*/, bool /*freeze*/) {}
  virtual void BulletBurstEffect(hm::Vector3 /*point*/) {}
  virtual void PlayEffectByPart(hm::Vector3 /*point*/, ZombiePartDetectOnHit* /*part*/) {}
  // The sniper's kill camera toward the point, looking at the zombie afterwards.
  virtual void SpawnSniperBullet(hm::Vector3 /*point*/, ZombieBase* /*zombie*/) {}
  virtual bool isDefault() const { return true; }
};
ShotEffectsSeam& ShotEffects();
void InstallShotEffects(std::unique_ptr<ShotEffectsSeam> effects);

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
// The length of the shot line for the running scene and gun.
float ShotLength(int32_t gunId);
// The part an auto-aim missile goes for: the head when `head`, else one of the zombie's other
// capsules at random; a zombie with nothing but head capsules is hit on the head.
ZombiePartDetectOnHit* PickMissilePart(ZombieBase& zombie, bool head, hm::Random& rng);
// The running battle's shot; nothing without a player, a gun or a HUD.
void FireDoneEvent();

}  // namespace ShotFire
}  // namespace VIrizuzu
