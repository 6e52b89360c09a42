#include "game/zombies/boss/BossFlow.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "game/battle/effects/EffectScripts.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieProtection.h"
#include "game/zombies/ZombieServices.h"

namespace VIrizuzu::BossFlow {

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

void Die(ZombieBase& boss, float boomDelay, float despawnDelay) {
  ZombieServices::Current().CameraBossDead();
  if (auto* effects = boss.sceneObject()->GetComponentInChildren<EffectSequence>(true)) effects->batAanim = true;
  boss.PlayBoomEffect(boomDelay);
  boss.DestroyedMe(despawnDelay);
}

}  // namespace VIrizuzu::BossFlow
