/*
 * Shared steps for a boss's arrival, knock-back and death, written as free functions that act on
 * the boss passed in and keep nothing of their own. ShowAsBoss includes TakeRole; the shield is
 * started separately.
 */
#include "game/zombies/boss/BossFlow.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "game/world/effects/EffectScripts.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieProtection.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieWalkingBase.h"

namespace VIrizuzu::BossFlow {

// An armour of 300 regrowing at 50 a second gives a cooldown of 6; a speed of zero or less gives 0
// instead of a division.
void StartShield(ZombieBase& boss, bool autoRegen) {
  const auto shield = static_cast<float>(boss.armor);
  const float cooldown = boss.speedRegenArmor > 0.0f ? shield / boss.speedRegenArmor : 0.0f;
  boss.protector = std::make_unique<ZombieBase::Protector>(&boss, shield, cooldown, autoRegen);
}

void TakeRole(ZombieBase& boss) {
  if (HSystem* system = HSystem::instance()) system->boss = &boss;
}

void ShowAsBoss(ZombieBase& boss) {
  TakeRole(boss);
  if (boss.weakpoints) {
    boss.weakpoints->SetWeakPoints(1.0f, {});
    boss.weakpoints->SetDisplay(boss.weak_indicator.Get(), &boss);
  }
  ZombieServices::Current().ShowBossBar();
}

// ResumeNavigation may choose a destination of its own, so the knock-back goal is set last. When
// the boss stands on the target there is no direction away, and the search is made round its own
// position.
void StartKnockBack(ZombieWalkingBase& boss, float distance, float search) {
  boss.ResumeNavigation();
  boss.SetNavigationMaxSpeed(boss.moveSpeed);
  const hm::Vector3 at = boss.transform()->position();
  const hm::Vector3 away = at - ZombieServices::Current().TargetPositionZombie().position;
  const hm::Vector3 unit = away.Magnitude() <= 1e-5f ? hm::Vector3{} : away.Normalized();
  hm::NavMeshHit hit;
  const hm::Vector3 goal =
      hm::Navigation::SamplePosition(at + unit * distance, hit, search, hm::kAllNavAreas) ? hit.position : boss.zombieStartPos;
  if (boss.navAgent) boss.navAgent->SetDestination(goal);
}

void Die(ZombieBase& boss, float boomDelay, float despawnDelay) {
  ZombieServices::Current().CameraBossDead();
  if (auto* effects = boss.sceneObject()->GetComponentInChildren<EffectSequence>(true)) effects->batAanim = true;
  boss.PlayBoomEffect(boomDelay);
  boss.DestroyedMe(despawnDelay);
}

}  // namespace VIrizuzu::BossFlow
