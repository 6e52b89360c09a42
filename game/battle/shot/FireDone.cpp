#include "game/battle/shot/FireDone.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/battle/Gameplay.h"
#include "game/battle/effects/ControlEffectObject.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/battle/shot/FastCollider.h"
#include "game/battle/shot/ShotCasts.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"

namespace VIrizuzu {

namespace {

constexpr float kShotLength = 100.0f;

hm::Transform* ShotOrigin(PlayerController& player) {
  if (hm::Camera* camera = player.mainCamera.Get()) return camera->transform();
  if (hm::Camera* camera = hm::Camera::main()) return camera->transform();
  return player.transform();
}

float Uniform(hm::SystemRandom& rng, float a, float b) {
  return a + (b - a) * static_cast<float>(rng.NextDouble());
}

// Draws this shot's spread and restarts the floor's decay from it.
float NextSpreadRadius(hm::SystemRandom& rng, const GunController& gun) {
  MainUIEvent* ui = MainUIEvent::instance();
  if (!ui) return ShotFire::DrawSpreadRadius(rng, 0.0f, gun.curRadius);
  ui->randomRadius = ShotFire::DrawSpreadRadius(rng, ui->minRandRadius, gun.curRadius);
  ui->minRandRadius = ui->randomRadius;
  ui->tweenerMin.Kill();
  ui->tweenerMin = hm::Tweens::To([ui] { return ui->minRandRadius; }, [ui](float v) { ui->minRandRadius = v; },
                                  0.0f, MainUIEvent::kSpreadDecaySeconds)
                       .SetEase(hm::Ease::Linear);
  return ui->randomRadius;
}

}  // namespace

namespace ShotFire {

float DrawSpreadRadius(hm::SystemRandom& rng, float minRadius, float curRadius) {
  return Uniform(rng, minRadius, curRadius);
}

hm::Vector3 SpreadDirection(float radius, float theta) {
  const hm::Vector3 local(radius * std::sin(theta), radius * std::cos(theta), 100.0f);
  const float length = local.Magnitude();
  return length > 0.00001f ? local / length : hm::Vector3{};
}

hm::Vector3 RandomPoint(hm::SystemRandom& rng, hm::Vector3 from, hm::Vector3 to, float angleDeg) {
  const float reach = (to - from).Magnitude() * std::tan(angleDeg * std::numbers::pi_v<float> / 180.0f);
  const float r = Uniform(rng, 0.0f, reach);
  const float theta = Uniform(rng, 0.0f, 2.0f * std::numbers::pi_v<float>);
  return to + hm::Vector3(r * std::cos(theta), r * std::sin(theta), r * std::cos(theta));
}

int32_t PenetrationLimit(const UpgradeWeaponRecord* row, bool rage, bool piercing) {
  if (rage) return std::numeric_limits<int32_t>::max();
  if (piercing) return 100;
  return row ? static_cast<int32_t>(row->penetrateLimit) : 1;
}

bool BulletHitZombie(GunController& gun, const ShotHit& hit, hm::Vector3 direction) {
  ZombieBase* zombie = hit.zombie.Get();
  if (!zombie || zombie->isDeadAlready) return false;
  if (zombie->isImmune()) {
    if (ControlEffectObject* effects = ControlEffectObject::instance())
      effects->HitProtectedZombie(zombie->transform(), hit.point);
    return false;
  }
  bool critical = false;
  const int32_t damage = gun.GetDamage(critical);
  zombie->BeHit(damage, hit.part, hit.point, direction, critical, gun.IsForcedDead(hit.part), false, false);
  return zombie->livingState != ZombieLivingState::ZOMBIE_LIVING;
}

void FireDoneEvent() {
  HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  GunController* gun = player ? player->gun.Get() : nullptr;
  if (!gun) return;
  const hm::Transform* origin = ShotOrigin(*player);
  const float spread = NextSpreadRadius(sys->random, *gun);
  const float theta = Uniform(sys->random, 0.0f, 2.0f * std::numbers::pi_v<float>);
  const hm::Vector3 direction = origin->TransformDirection(SpreadDirection(spread, theta));
  const hm::Vector3 start = origin->position() + direction;
  const hm::Vector3 end = start + direction * kShotLength;
  const UpgradeWeaponRecord* row = gun->gunConfig.get();
  const int32_t limit = PenetrationLimit(row, false, gun->activePiercing);
  const bool shotgun = row && static_cast<GunType>(row->gunType) == GunType::ShotGun;
  // Pellets are plain rays scattered through the gun's cone; every other gun fires one line.
  const float radius = row && !shotgun ? row->radius_Cast() : 0.0f;
  const int32_t pellets = shotgun ? row->bulletCount : 1;
  const std::vector<ZombieBase*> zombies = LivingZombies();
  hm::World* world = hm::World::Current();
  Gameplay* gameplay = world ? world->FindObjectOfType<Gameplay>() : nullptr;
  if (gameplay) gameplay->countZBDeadAtOneShot = gameplay->countZBHeadShotAtOneShot = 0;
  for (int32_t pellet = 0; pellet < pellets; ++pellet) {
    // One zombie is struck once per line; each pellet is a line of its own.
    const hm::Vector3 lineEnd = shotgun ? RandomPoint(sys->random, start, end, row->angle) : end;
    for (const ShotHit& hit : CastZombies(zombies, start, lineEnd, radius, limit)) {
      ZombieBase* zombie = hit.zombie.Get();
      if (!zombie || zombie->livingState != ZombieLivingState::ZOMBIE_LIVING) continue;
      if (FastCollider* collider = hit.collider.Get()) collider->BeHit(nullptr);
      if (!BulletHitZombie(*gun, hit, direction)) continue;
      if (gameplay) {
        ++gameplay->countZBDeadAtOneShot;
        if (hit.part == ZombiePart::Head) ++gameplay->countZBHeadShotAtOneShot;
      }
    }
  }
  if (MainUIEvent* ui = MainUIEvent::instance()) ui->ScheduleOneShotCheck();
}

}  // namespace ShotFire

// The gun's hook resolves through the shot code unless the HUD installs its own.
void PlayerServices::FireDoneEvent() { ShotFire::FireDoneEvent(); }

}  // namespace VIrizuzu
