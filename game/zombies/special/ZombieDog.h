#pragma once
// The dog: a fast four-legged walker that runs at a spread point near the player, stops briefly
// when it has caught up with its explorer, bites within a reach that grows with its size, and
// falls as a dog-shaped ragdoll.
#include "game/zombies/special/ZombieSpecialWalker.h"

namespace VIrizuzu {

class ZombieDog : public ZombieSpecialWalker {
 public:
  static constexpr float MOVE_DELAY_PERIOD = 0.5f;

  // The bite's reach: the target point's radius and one and a half times the dog's x scale.
  static float ReachRadius(float targetRadius, float scaleX) { return targetRadius + 1.5f * scaleX; }

  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Dog; }
  float AGENT_HEIGHT() const override { return 0.5f; }
  float AGENT_RADIUS() const override { return 0.4f; }
  int32_t AGENT_PRIORITY() const override { return 40; }
  void CacheStateManager() override;
  bool StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) override;
  void ChooseDestination() override;
  bool PushedBySkillAlways() const override { return true; }

  void OnPlayerReached(float timeStep) { StrikeWhenReached(timeStep); }

 protected:
  void ZombieUpdate(float timeStep) override;

 private:
  void OnIdle(float timeStep, bool reached);
  void OnMove(float timeStep, bool reached);
  void OnDead();
};

}  // namespace VIrizuzu
