#pragma once
// The translator between a zombie's gameplay requests and its animation tables: requests are
// accepted or refused by lock bits and become animation variables; the states the animation
// reaches come back through OnStateChanged as logical zombie states. One concrete class per
// animation kind; the zombie owns it and its animation manager, the manager only refers to both.
#include <cstdint>
#include <memory>

#include "engine/core/Routine.h"
#include "game/config/ConfigAnimationData.h"
#include "game/zombies/ZombieStateTypes.h"
#include "game/world/ZombieTypes.h"

namespace VIrizuzu {

class AnimationManager;
class ZombieBase;
struct AnimationInfo;

class ZombieStateManager : public std::enable_shared_from_this<ZombieStateManager> {
 public:
  ZombieStateManager() = default;
  virtual ~ZombieStateManager();
  ZombieStateManager(const ZombieStateManager&) = delete;
  ZombieStateManager& operator=(const ZombieStateManager&) = delete;

  // ---- virtual operations, in slot order ----
  virtual void InitCurrentLayer() = 0;
  // (ChangeStateManager<T> below stands in slot 2.)
  virtual void Appear(AnimAppearType appearType);
  virtual void Throw(AnimAttackType /*attackType*/) {}
  virtual void Buff(AnimAttackType /*attackType*/) {}
  virtual void Howl() {}
  virtual void WaitingToAttack() {}
  virtual void HowlBack() {}
  virtual void Run() {}
  virtual void Increase() {}
  virtual void PowHit() {}
  virtual void MoveBack() {}
  virtual void ResetRoute() {}
  virtual void PowFail() {}
  void UpdateState();  // no class replaces it
  virtual void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) = 0;
  virtual void SetMoveSpeed(float speed) = 0;
  virtual void SetMoveType() {}
  virtual void Idle() = 0;
  virtual void Move() = 0;
  virtual void Jump() {}
  virtual void Attack(AnimAttackType attackType) = 0;
  // isExplode: the part's health is used up (for Shield: no shield any more).
  virtual void BeHit(ZombiePart part, AnimSkill skill, bool isExplode) = 0;
  virtual void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) = 0;
  virtual void ClimbUp() {}
  virtual void ClimbDown() {}

  // The animation set of this manager's class (what ReuseHandler resets to).
  virtual AnimGlobalState AnimKind() const = 0;

  // Asks the zombie to replace this manager by a new T; this one stays usable, detached.
  // (Defined in ZombieBase.h, which every concrete manager includes.)
  template <class T>
  void ChangeStateManager();

  // ---- binding ----
  void SetHandler(ZombieBase& zombie);
  void ReuseHandler(ZombieBase& zombie);
  void Deactive();
  void SetAnimationSpeed(float speed);
  // Waits the zombie's attackSpeed (ms) of scaled time, then clears the Attacking lock.
  void WaitForAttackDone();

  // ---- locks ----
  void SetLock(int32_t mask) { curLock |= mask; }
  void SetLock(AnimLock lock) { SetLock(static_cast<int32_t>(lock)); }
  // Keeps only the seven low bits.
  void UnLock(int32_t mask) { curLock = curLock & ~mask & static_cast<int32_t>(AnimLock::All); }
  void UnLock(AnimLock lock) { UnLock(static_cast<int32_t>(lock)); }
  void LockAll() { curLock = static_cast<int32_t>(AnimLock::All); }
  void UnLockAll() { curLock = 0; }
  bool IsLock(int32_t mask) const { return (curLock & mask) != 0; }
  bool IsLock(AnimLock lock) const { return IsLock(static_cast<int32_t>(lock)); }
  bool IsLock() const { return curLock != 0; }

  // A hit on the shield alone, or on no part, is no body hit.
  static bool IsZombiePart(ZombiePart part);
  // The tables' "ActionPart": 0 below 1, else the 1-based position of the highest set bit.
  static int32_t GetPartNum(ZombiePart part);

  // ---- fields ----
  ZombieBase* zombie = nullptr;
  AnimationManager* animManager = nullptr;
  bool BeHitByFire = false;
  StateManagerID currentStateManager = StateManagerID::None;
  StateManagerID nextStateManager = StateManagerID::None;
  ZombieState prevState = ZombieState::None;
  ZombieState currentState = ZombieState::None;
  ZombieState nextState = ZombieState::None;
  AnimAttackType attackType = AnimAttackType::None;
  AnimAppearType appearType = AnimAppearType::None;
  int32_t moveType = 0;  // AnimMoveType values, and 11
  AnimDeadType deadType = AnimDeadType::None;
  std::shared_ptr<const AnimationInfo> currentAnimationInfo;
  int32_t curLock = 0;
  ZombiePart actionPart = ZombiePart::None;
  AnimSkill actionSkill = AnimSkill::None;
  AnimStrength actionStrength = AnimStrength::Normal;

 protected:
  // The variable pushes shared by every class's InitCurrentLayer; withDeadType for the walker
  // and the scientist.
  void PushLayerVariables(bool withDeadType);
  // A strike of the given state, unless locked: it takes the attack lock.
  void RequestAttack(ZombieState state, AnimAttackType type);

 private:
  void ResetRequestFields();
  void Subscribe();
  static hm::Routine AttackDoneAfter(std::shared_ptr<ZombieStateManager> self, double seconds);

  uint64_t stateChangedToken_ = 0;
};

}  // namespace VIrizuzu
