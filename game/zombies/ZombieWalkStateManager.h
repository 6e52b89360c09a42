#pragma once
// The state manager of the ordinary walking zombies: walk, fast-walk and run variants by speed,
// attacks, throws and buffs, hits and deaths by body part, appearances, climbs, fence jumps and the
// change to a crawler when a leg is blown off.
#include <string_view>

#include "game/zombies/ZombieStateManager.h"

namespace VIrizuzu {

class ZombieWalkStateManager : public ZombieStateManager {
 public:
  // The move-variant band of a speed: walk 1..3 up to 1.1, fast walk 4..6 up to 2.0, run 7..9 above.
  static int32_t MoveTypeBandStart(float speed);

  void InitCurrentLayer() override;
  void Appear(AnimAppearType appearType) override;
  void Throw(AnimAttackType type) override;
  void Buff(AnimAttackType type) override;
  void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;
  void SetMoveSpeed(float speed) override;
  void SetMoveType() override;
  void Idle() override { Request(ZombieState::Idle); }
  void Move() override { Request(ZombieState::Move); }
  void Jump() override { Request(ZombieState::Jump); }
  void Attack(AnimAttackType type) override { RequestAttack(ZombieState::Attack, type); }
  void BeHit(ZombiePart part, AnimSkill skill, bool isExplode) override;
  void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) override;
  void ClimbUp() override { RequestClimb(ZombieState::ClimbUp); }
  void ClimbDown() override { RequestClimb(ZombieState::ClimbDown); }
  AnimGlobalState AnimKind() const override { return AnimGlobalState::Walk; }

 private:
  void Request(ZombieState state);
  void RequestClimb(ZombieState state);
  void MoveTo(ZombieState state) {
    prevState = currentState;
    currentState = state;
  }
  void SetVar(const char* name, int32_t value);
  void EnteredIdle(std::string_view previous);
};

}  // namespace VIrizuzu
