#pragma once
// The shared frame of the bosses that play an animator of their own model (Rocky, the butcher and
// the queen): the code pulls triggers, and each frame the state the animator's first layer reached
// is mirrored into the boss's phase machine by a name table. Also the pieces every such boss repeats:
// the boss role, the shield, the death that wins the battle, the turn toward a point and the slow
// motion of what it throws.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/zombies/StateMachine.h"
#include "game/zombies/ZombieWalkingBase.h"

namespace hm {
class Animator;
}  // namespace hm

namespace VIrizuzu {

class OBThrowByZombie;

class ZombieAnimatorBoss : public ZombieWalkingBase {
 public:
  // An animator state and what it selects: a machine state, or (state -1) a sub-step of the
  // current one (the phases of a leap or a fall).
  struct MirrorName {
    std::string_view name;
    int32_t state = -1;
    int32_t step = -1;
  };

  hm::Ref<hm::Animator> animator;
  std::unique_ptr<StateMachine> sm;
  float WeakPointMultiplier = 1.0f;

  void CacheStateManager() override {}
  void UpdateInit() override { UpdateKindInit(); }
  // Only while the machine plays the appearance.
  bool isImmune() const override;

  // The animator from its first state, the appearance, and that state's trigger: a boss readied
  // ahead of its wave has played on while it waited.
  void PlayAppearance();
  // Sets the animator's trigger of `state`; nothing without an animator.
  void Trigger(ZombieState state);
  // The animator's layer-0 state, by the table, into the machine; nothing without an animator.
  void UpdateState();
  ZombieState machineState() const;
  void OnDead();
  void OnSpeed();
  // A broken shield staggers the boss.
  void OnProtectorStateChanged(int state);
  // The animator's state into the machine, the machine's step, then the frame's shared work.
  void Update() override;
  void SetSlowMotion(float speed) override;
  void ResumeSlowMotion() override;
  void FreezeZombie() override;
  void UnfreezeZombie() override;

  // Turns toward `point` when more than 2.5 degrees off, by a share of deltaTime x 2.5.
  void TurnTowardPoint(const hm::Vector3& point, float deltaTime);
  // Every thrown object's tween speed.
  static void SlowThrown(const std::vector<hm::Ref<hm::SceneObject>>& objects, float speed);
  // The thrown object at `index`, none outside the list or without its component.
  static OBThrowByZombie* Thrown(const std::vector<hm::Ref<hm::SceneObject>>& objects, int32_t index);
  // `count` hidden copies of the template (a later life keeps the ones it has); a missing template
  // is logged once and leaves the list empty.
  static void MakeThrown(std::vector<hm::Ref<hm::SceneObject>>& objects, const char* templatePath, int32_t count);
  // Holds a thrown object at `hand` (the boss's root without one) and arms it.
  void HoldThrown(OBThrowByZombie& thrown, hm::Transform* hand);
  // Throws it at the target point raised by 1 metre with the boss's damage.
  void ThrowAtTarget(OBThrowByZombie& thrown);

 protected:
  ZombieAnimatorBoss() : ZombieWalkingBase(true) {}

  virtual std::span<const MirrorName> MirrorNames() const = 0;
  // The trigger of a state; empty: none.
  virtual std::string_view TriggerName(ZombieState state) const = 0;
  // A sub-step of the mirror (see MirrorName).
  virtual void OnMirrorStep(int32_t /*step*/) {}

  // Takes the animator and subscribes the death and speed answers (once per life).
  void TakeAnimator();
  // What it throws, slowed with it; nothing by default.
  virtual void SlowHeld(float /*speed*/) {}
  // A boss holding thrown objects freezes as a slow motion at the frozen speed, and they with it.
  bool freezesAsSlowMotion = false;
  // The shield of `armor` points and its cool-down; `stagger`: a break triggers BeHit.
  void MakeShield(bool autoRegen, bool stagger);
  // The boss role, the HUD's boss bar and the start of the living.
  void FinishStart();
  // The camera, the death effects, the win after `boomDelay` and the despawn after `despawnDelay`.
  void BossDeath(float boomDelay, float despawnDelay);
  // The first object of that name below the boss, at any depth.
  hm::Transform* FindBelow(std::string_view name) const;

 private:
  bool warnedNoAnimator_ = false;
};

}  // namespace VIrizuzu
