#include "game/battle/shot/FireDone.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/battle/Gameplay.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/battle/shot/FastCollider.h"
#include "game/battle/shot/ShotCasts.h"
#include "game/config/ConfigUpgradeWeapon.h"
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

}  // namespace

namespace ShotFire {

int32_t PenetrationLimit(const UpgradeWeaponRecord* row, bool rage, bool piercing) {
  if (rage) return std::numeric_limits<int32_t>::max();
  if (piercing) return 100;
  return row ? static_cast<int32_t>(row->penetrateLimit) : 1;
}

void FireDoneEvent() {
  HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  GunController* gun = player ? player->gun.Get() : nullptr;
  if (!gun) return;
  const hm::Transform* origin = ShotOrigin(*player);
  const hm::Vector3 start = origin->position();
  const hm::Vector3 direction = origin->forward();
  const hm::Vector3 end = start + direction * kShotLength;
  const UpgradeWeaponRecord* row = gun->gunConfig.get();
  const int32_t limit = PenetrationLimit(row, false, gun->activePiercing);
  const float radius = row ? row->radius_Cast() : 0.0f;
  const int32_t pellets = std::max<int32_t>(1, row ? row->bulletCount : 1);
  const std::vector<ZombieBase*> zombies = LivingZombies();
  hm::World* world = hm::World::Current();
  Gameplay* gameplay = world ? world->FindObjectOfType<Gameplay>() : nullptr;
  if (gameplay) gameplay->countZBDeadAtOneShot = gameplay->countZBHeadShotAtOneShot = 0;
  for (int32_t pellet = 0; pellet < pellets; ++pellet) {
    // One zombie is struck once per line; each pellet is a line of its own.
    for (const ShotHit& hit : CastZombies(zombies, start, end, radius, limit)) {
      ZombieBase* zombie = hit.zombie.Get();
      if (!zombie || zombie->livingState != ZombieLivingState::ZOMBIE_LIVING) continue;
      if (FastCollider* collider = hit.collider.Get()) collider->BeHit(nullptr);
      bool critical = false;
      const int32_t damage = gun->GetDamage(critical);
      zombie->BeHit(damage, hit.part, hit.point, direction, critical, gun->IsForcedDead(hit.part), false, false);
      if (gameplay && zombie->livingState != ZombieLivingState::ZOMBIE_LIVING) {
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
