// Rage: the slowed wave and the view kept on the nearest zombie head, a boss or its projectile.
#include <limits>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleDevServices.h"
#include "game/battle/Gameplay.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerConsumables.h"
#include "game/battle/player/PlayerController.h"
#include "game/zombies/FastCollider.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/boss/ZombieButcher.h"
#include "game/zombies/boss/ZombieRocky.h"
#include "game/zombies/boss/ZombieSnake.h"

namespace VIrizuzu {
namespace {

constexpr float kSlowFactor = 0.02f;
// Only bit 14 is set, so the wall ray tests that one layer and ignores the rest.
constexpr uint32_t kGroundMask = 1u << 14;

bool Usable(const ZombieBase* z) { return z && z->IsInitialized() && !z->isDead() && z->headPart.Get(); }

// The world centre of the first capsule of a hit shape; none without one.
bool CapsuleCentre(const FastCollider* collider, hm::Vector3& out) {
  if (!collider || collider->colliderNodes.empty()) return false;
  out = collider->colliderNodes.front().GetWorldCenter();
  return true;
}

// Falls back to the player's own position when there is no camera.
hm::Vector3 CameraPosition(const PlayerController& player) {
  const hm::Camera* camera = player.mainCamera.Get();
  return camera ? camera->transform()->position() : player.transform()->position();
}

}  // namespace

// Casts a ray from the eye to the head collider, no longer than the distance between them, so
// ground beyond the head cannot block it. A zombie without a head collider counts as hidden.
bool Gameplay::IsBehindWall(const ZombieBase& zombie, hm::Vector3 eye) {
  const FastCollider* head = zombie.headCollider.Get();
  if (!head) return true;
  const hm::Vector3 to = head->transform()->position();
  const hm::Vector3 d = to - eye;
  const float length = d.Magnitude();
  // An eye exactly at the head sees it, and the return also keeps the division by length below
  // from dividing by zero.
  if (length <= 0.0f) return false;
  hm::RaycastHit hit;
  if (!hm::Physics::Raycast(eye, d / length, hit, length, kGroundMask)) return false;
  return hit.distance < length;
}

void Gameplay::RestoreArrowVelocity() {
  // The velocity is shared by all direction lines. Without a gun row it keeps its present value.
  if (const auto row = ZombieServices::Current().FirstSlotGun()) DirectionLine::velocity = row->arrowVelocity;
}

void Gameplay::SlowMotionZombies() {
  // Starts only from None, so a second call during a running phase does not begin it again.
  if (zombiesState == eZombiesState::None) zombiesState = eZombiesState::BeginSlow;
}

void Gameplay::SlowMotionZombie() {
  if (GPWave* wave = RunningWave()) {
    for (const ZombieSpawned& z : wave->zombieList) {
      if (z.zombieBase && z.zombieTrans.Get()) z.zombieBase->SetSlowMotion(kSlowFactor);
    }
  }
  HSystem* sys = HSystem::instance();
  // Reached through HSystem, so the boss is slowed even when it is not in the running wave's list.
  if (ZombieBase* boss = sys ? sys->boss.Get() : nullptr) boss->SetSlowMotion(kSlowFactor);
}

namespace {

// What the boss has in flight, and whether it is a kind that throws at all.
bool BossProjectiles(const ZombieBase& boss, std::vector<hm::SceneObject*>& out) {
  // Null entries are passed on, and AimAtNearestProjectile skips them.
  const auto add = [&out](const std::vector<hm::Ref<hm::SceneObject>>& list) {
    for (const auto& ref : list) out.push_back(ref.Get());
  };
  if (const auto* rocky = dynamic_cast<const ZombieBoss1*>(&boss)) add(rocky->stones);
  else if (const auto* butcher = dynamic_cast<const ZombieBossButcher*>(&boss)) add(butcher->goPoisons);
  else if (const auto* snake = dynamic_cast<const ZombieGiantSnake*>(&boss)) out = snake->GetAllPoisons();
  else return false;
  return true;
}

}  // namespace

// A thrown stone or flask nearer than its boss is shot down first.
void Gameplay::AimAtNearestProjectile(const ZombieBase& boss, hm::Vector3 from) {
  std::vector<hm::SceneObject*> projectiles;
  // A boss of a kind that does not throw leaves stone as it was, while a throwing boss with
  // nothing in flight has it cleared below.
  if (!BossProjectiles(boss, projectiles)) return;
  stone = nullptr;
  // Starting from the boss's distance means that only something nearer can win. With the boss at
  // 10 and stones at 12, 7 and 4, the one at 4 is taken.
  float best = hm::Vector3::Distance(from, boss.transform()->position());
  for (hm::SceneObject* projectile : projectiles) {
    if (!projectile || !projectile->activeInHierarchy()) continue;
    const float distance = hm::Vector3::Distance(from, projectile->transform()->position());
    if (distance < best) {
      best = distance;
      stone = projectile;
    }
  }
}

// Picks or keeps a target, turns the player towards it and tells whether anything is left to aim
// at. An ordinary zombie is kept until it dies, hides or is not ready, while a boss or an empty
// target leads to a new search on each call.
bool Gameplay::AutoFindTarget() {
  HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  if (!player) return false;
  const GunController* gun = player->gun.Get();
  const hm::SceneObject* crossbowLine = gun ? gun->directionLineForCrossbow.Get() : nullptr;
  // A crossbow aims from its direction line, so the turn is worked out from there and not from the
  // player's position.
  const hm::Vector3 origin = gun && gun->IsCrossbow() && crossbowLine
                                 ? crossbowLine->transform()->position()
                                 : player->transform()->position();
  const hm::Vector3 eye = CameraPosition(*player);
  const auto aimAt = [&](hm::Vector3 point) {
    const hm::Vector3 dir = point - origin;
    if (dir.SqrMagnitude() <= 0.0f) return;
    // Finishes the turn in progress first, so that two tweens do not rotate the player at once.
    if (tweener1) tweener1.Complete(true);
    hm::Transform* self = player->transform();
    tweener1 = hm::Tweens::To([self] { return self->forward(); },
                              [self](hm::Vector3 f) {
                                // Blending between opposite directions can pass through a zero
                                // vector, which gives no direction to look in.
                                if (f.SqrMagnitude() > 0.0f) self->SetRotation(hm::Quaternion::LookRotation(f));
                              },
                              dir.Normalized(), timeChangeTarget)
                   .SetTarget(self);
  };
  ZombieBase* current = target.Get();
  if (!current || current->IsBoss()) {
    const MainUIEvent* hud = BattleHud();
    // With an armour-piercing gun the wall test is skipped and hidden zombies can be picked.
    const bool piercing = hud && hud->gunConfigCur && hud->gunConfigCur->armorPiercing;
    ZombieBase* bossCandidate = nullptr;
    ZombieBase* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    // Searches all loaded waves, not just the running one, as zombies of an earlier wave may still
    // be alive.
    for (const GPWave& wave : gamePlayWaves) {
      for (const ZombieSpawned& z : wave.zombieList) {
        ZombieBase* zombie = z.zombieTrans.Get() ? z.zombieBase : nullptr;
        if (!Usable(zombie) || (!piercing && IsBehindWall(*zombie, eye))) continue;
        if (zombie->IsBoss()) bossCandidate = zombie;
        const FastCollider* head = zombie->headCollider.Get();
        // The fallback to the body's position is reached only with a piercing gun, since
        // IsBehindWall has already ruled out zombies without a head collider otherwise.
        const hm::Vector3 at = head ? head->transform()->position() : zombie->transform()->position();
        const float d = (at - player->transform()->position()).Magnitude();
        if (d < best) {
          best = d;
          nearest = zombie;
        }
      }
    }
    target = nearest;
    if (bossCandidate && !bossCandidate->isDead()) {
      // A boss wins over a nearer zombie: with a zombie at 3 and a boss at 20, the boss becomes
      // the target.
      target = bossCandidate;
      AimAtNearestProjectile(*bossCandidate, player->transform()->position());
    }
    hm::Vector3 point;
    // The projectile's capsule is tried first. The target's head is used only when there is no
    // projectile or it has no capsule.
    const auto* stoneCollider = stone.Get() ? stone->GetComponentInChildren<FastCollider>(false) : nullptr;
    if (CapsuleCentre(stoneCollider, point) ||
        (target.Get() && CapsuleCentre(target->headCollider.Get(), point))) {
      aimAt(point);
    }
  } else {
    const ZombieStateManager* states = current->stateManager();
    const bool appearing = states && states->currentState == ZombieState::Appear && current->curHeadHP == 1;
    if (!current->IsInitialized() || IsBehindWall(*current, eye) || current->isDead() || appearing) {
      // Only drops the target here; the next call finds it empty and searches again.
      target = nullptr;
    } else if (!tweener1) {
      // Reached only when no turning tween is held, as setting the rotation directly would fight
      // with it. From then on the view follows the head on each call.
      hm::Vector3 point;
      if (CapsuleCentre(current->headCollider.Get(), point) && (point - origin).SqrMagnitude() > 0.0f) {
        player->transform()->SetRotation(hm::Quaternion::LookRotation(point - origin));
      }
    }
  }
  // Comes after the choice above, so the bot is given this call's target and projectile.
  if (BattleDevServices& dev = BattleDevServices::Current(); dev.BotDrivesBattle()) {
    dev.BotShotWhenRage(target.Get(), stone.Get());
  }
  if (target.Get() || stone.Get()) return true;
  // A target dropped in this call does not mean that nothing is left: a visible zombie of the
  // running wave still gives true.
  if (const GPWave* wave = RunningWave()) {
    for (const ZombieSpawned& z : wave->zombieList) {
      ZombieBase* zombie = z.zombieTrans.Get() ? z.zombieBase : nullptr;
      if (Usable(zombie) && !IsBehindWall(*zombie, eye)) return true;
    }
  }
  ZombieBase* boss = sys->boss.Get();
  // A living boss counts even when it is behind a wall.
  return boss && !boss->isDead();
}

// Gives the living zombie nearest to pos, with range itself included, or null. Without an eye the
// wall test is skipped; with one, zombies lacking a head collider are passed over.
ZombieBase* Gameplay::findZombieNearPosition(hm::Vector3 pos, float range, const hm::Transform* eye) {
  ZombieBase* found = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const GPWave& wave : gamePlayWaves) {
    for (const ZombieSpawned& z : wave.zombieList) {
      ZombieBase* zombie = z.zombieTrans.Get() ? z.zombieBase : nullptr;
      if (!zombie || !zombie->IsInitialized() || zombie->isDead()) continue;
      if (eye && IsBehindWall(*zombie, eye->position())) continue;
      const float d = (zombie->transform()->position() - pos).Magnitude();
      if (d <= range && d < best) {
        best = d;
        found = zombie;
      }
    }
  }
  return found;
}

}  // namespace VIrizuzu
