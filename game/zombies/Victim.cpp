/*
 * Polls for nearby zombies to flip the victim between Idle and Defend, while damage taken in
 * Defend moves it to Hurt. In Hurt the polling stops and the body turns toward its latest attacker
 * until HurtDone or HelpDone changes the status. The name lasttimecheckzombienear misleads: it
 * holds the time before which no check runs, and SetUp, HelpDone and HurtDone push it forward.
 */
#include "game/zombies/Victim.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieServices.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu {

// A living zombie of the battle's pool closer than the near distance.
bool Victim::IsZombieNear() const {
  const HSystem* system = HSystem::instance();
  const ZombiePoolManager* pool = system ? system->zombilePool.Get() : nullptr;
  return pool && pool->IsZombieNearThisPos(transform()->position(), kNearDistance);
}

void Victim::Awake() {
  if (!anim) anim = sceneObject()->GetComponentInChildren<hm::Animator>(true);
}

// Both health fields start equal, so the remaining share starts at 1 for positive health. The
// status is left as it was.
void Victim::SetUp(const std::string& name, float radius, int32_t health) {
  Name = name;
  Radius = radius;
  TotalHP = CurHP = health;
  lasttimecheckzombienear = hm::Time::time() + 2.5f;
}

void Victim::Trigger(const char* name) {
  if (anim) anim->SetTrigger(name);
}

void Victim::FixedUpdate() {
  const float now = hm::Time::time();
  switch (status) {
    case VictimStatus::Idle:
    case VictimStatus::Defend:
      if (now > lasttimecheckzombienear) {
        const bool near = IsZombieNear();
        if (status == VictimStatus::Idle && near) {
          Trigger("ZombieComing");
          status = VictimStatus::Defend;
        } else if (status == VictimStatus::Defend && !near) {
          Trigger("NoZombie");
          status = VictimStatus::Idle;
        }
        // Set whether or not the status changed, so the pool is searched about once a second
        // rather than on every fixed step.
        lasttimecheckzombienear = now + 1.0f;
      }
      break;
    case VictimStatus::Hurt: TurnToAttacker(); break;
    case VictimStatus::Help:
    case VictimStatus::HurtToIdle: break;
  }
}

void Victim::TurnToAttacker() {
  if (!curzombieattack) return;
  hm::Vector3 dir = curzombieattack->transform()->position() - transform()->position();
  // Dropping the height keeps the turn about the vertical axis; an attacker exactly above or below
  // then leaves no heading to turn to.
  dir.y = 0.0f;
  if (dir.x == 0.0f && dir.z == 0.0f) return;
  const hm::Quaternion look = hm::Quaternion::LookRotation(dir);
  if (hm::Vector3::Angle(transform()->forward(), dir) > 5.0f) {
    // The factor is a share of the angle left: a 0.02 s step gives 0.2, so 50 degrees shrink to
    // 40. Within 5 degrees the turning stops.
    transform()->SetRotation(hm::Quaternion::Slerp(transform()->rotation(), look, hm::Time::deltaTime() * 10.0f));
  }
}

void Victim::DecreaseHP(int32_t damage, ZombieBase* zombie) {
  // Blows after death are dropped here, so the battle is lost once per death. A hit in Idle still
  // costs health but skips the Hurt reaction.
  if (CurHP < 1) return;
  if (status == VictimStatus::Defend) {
    status = VictimStatus::Hurt;
    Trigger("Hurt");
  }
  lasttimehurt = hm::Time::time();
  curzombieattack = zombie;
  CurHP -= damage;
  ZombieServices& services = ZombieServices::Current();
  // Comes before the bar and the death test so both see the corrected value: 5 health less 8
  // damage gives -3, which becomes 1.
  if (CurHP < 1 && services.TutorialKeepsVictimAlive()) CurHP = 1;
  if (EffectPoolManager* effects = EffectPoolManager::instance()) {
    effects->ShowHPBarZB(sceneObject(), GetPercentHPRemain(), ShowHPType::Victim);
  }
  if (CurHP < 1) {
    if (anim) anim->SetEnabled(false);
    services.LoseBattle("VictimDead");
  }
}

void Victim::HelpDone() {
  status = VictimStatus::Idle;
  lasttimecheckzombienear = hm::Time::time() + 1.0f;
}

void Victim::HurtDone() {
  if (status == VictimStatus::Hurt) status = VictimStatus::Defend;
  lasttimecheckzombienear = hm::Time::time() + 1.0f;
}

}  // namespace VIrizuzu
