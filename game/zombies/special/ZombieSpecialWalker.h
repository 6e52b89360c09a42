#pragma once
// What the special walking kinds (dog, boomer, toad, scientist, venom) share: their three
// initialisation steps, the per-frame and physics-step frame, the stuck test with its half-second
// delay, the strike when they reach the player and the first steps of their death.
#include <limits>

#include "game/zombies/ZombieWalkingBase.h"

namespace VIrizuzu {

class ZombieSpecialWalker : public ZombieWalkingBase {
 public:
  static constexpr float STOP_DELAY_PERIOD = 0.5f;
  // A death clip whose end event never comes still ends the body after this long.
  static constexpr float kDeadTimeout = 3.5f;

  float moveDelay = 0.0f;
  float stopDelay = std::numeric_limits<float>::lowest();
  hm::Vector3 stopMarker;

  void UpdateInit() override;
  // True once the body has stayed within the stopping distance of its explorer for
  // STOP_DELAY_PERIOD; a disabled agent leaves the next test within it answering yes at once.
  bool IsStopable(float timeStep);

  void Update() override;
  void FixedUpdate() override;

 protected:
  using ZombieWalkingBase::ZombieWalkingBase;
  // The kind's behaviour in one physics step, with its state manager bound.
  virtual void ZombieUpdate(float timeStep) = 0;
  // The first initialisation step of the kind (the scientist keeps its move speed).
  virtual void InitFirstStep();

  // The base start, then the appearance, navigation and pace; false when the base refuses.
  bool StartWalking(AppearanceType appearance, const hm::Vector3& position, float headingDegrees,
                    AnimAppearType played, bool applyBehavior);
  // Stands, faces the player and strikes at it (the dog's bite, the hands of the others).
  void StrikeWhenReached(float timeStep);
  // The first dead step: leaves the obstacle and stops navigating; true only on that step.
  bool EnterDead();
  // An ice burst or an instant kill goes at once; true when it went.
  bool DespawnIfBurst();
  // Ragdoll unless the device is slow and nothing special happened before.
  bool RagdollOnDeath(ZombieState before) const;
  bool HeldByObstacle() const;
};

}  // namespace VIrizuzu
