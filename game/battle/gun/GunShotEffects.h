#pragma once
// The gun's side of what shot resolution hands on: trails, missiles, projectiles, the skin burst
// and the part-hit effects. Installed when the battle systems start.
#include <cstdint>

#include "game/battle/shot/FireDone.h"

namespace VIrizuzu {

class GunShotEffects final : public ShotEffectsSeam {
 public:
  void DrawBullet(hm::Vector3 point, float trailSize, int32_t order) override;
  void AutoAimEffectMove(ZombiePartDetectOnHit* part, hm::Vector3 point, bool freeze) override;
  void LightningBolt(hm::Vector3 from, hm::Vector3 to) override;
  void LaunchProjectile(GunType type, hm::Vector3 toPoint, bool freeze) override;
  void ThrowMiniGrenade(hm::Vector3 point, bool freeze) override;
  void BulletBurstEffect(hm::Vector3 point) override;
  void PlayEffectByPart(hm::Vector3 point, ZombiePartDetectOnHit* part) override;
  void SpawnSniperBullet(hm::Vector3 point, ZombieBase* zombie) override;
  bool isDefault() const override { return false; }
};

// Installs the gun's shot effects unless something else already answers.
void InstallGunShotEffects();
// The hit effect a part shows: the shield's own by its make, else the blood of a body hit.
int32_t PartHitEffectId(ZombiePartDetectOnHit& part);

}  // namespace VIrizuzu
