#pragma once
// What the special walking kinds (dog, boomer, toad, scientist, venom) share: their three
// initialisation steps, the per-frame and physics-step frame, the stuck test with its half-second
// delay, the strike when they reach the player and the first steps of their death.
#include "game/zombies/ZombieWalkingBase.h"

namespace VIrizuzu {

class ZombieSpecialWalker : public ZombieWalkingBase {
 public:
  // A death clip whose end event never comes still ends the body after this long.
  static constexpr float kDeadTimeout = 3.5f;


  void UpdateInit() override { UpdateKindInit(); }

  void Update() override { UpdateAnimated(); }
  void FixedUpdate() override;

 protected:
  using ZombieWalkingBase::ZombieWalkingBase;
  // The kind's behaviour in one physics step, with its state manager bound.
  virtual void ZombieUpdate(float timeStep) = 0;
  // The first initialisation step of the kind (the scientist keeps its move speed).
  void InitFirstStep() override;

  // The base start, then the appearance, navigation and pace; false when the base refuses.
  bool StartWalking(AppearanceType appearance, const hm::Vector3& position, float headingDegrees,
                    AnimAppearType played, bool applyBehavior);
  // Stands, faces the player and strikes at it (the dog's bite, the hands of the others).
  void StrikeWhenReached(float timeStep) { ZombieWalkingBase::StrikeWhenReached(timeStep, false); }
  // The first dead step: leaves the obstacle and stops navigating; true only on that step.
  bool EnterDead();
  // An ice burst or an instant kill goes at once; true when it went.
  bool DespawnIfBurst() { return ZombieBase::DespawnIfBurst(isDeadByIceExplosion); }
  // Ragdoll unless the device is slow and nothing special happened before.
  bool RagdollOnDeath(ZombieState before) const;
};

}  // namespace VIrizuzu
