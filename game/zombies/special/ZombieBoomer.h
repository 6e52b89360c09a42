#pragma once
// The two kinds that burst: the boomer, which runs at the player and blows up, and the toad, which
// hops there and bursts. Both die without a ragdoll push and burst whenever their body is removed,
// hurting the player within their blast range (always, for a boomer that set itself off).
#include <optional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "game/zombies/special/ZombieSpecialWalker.h"

namespace VIrizuzu {

class ZombieBurstWalker : public ZombieSpecialWalker {
 public:
  float alphaDistance = 0.0f;
  float rangeExplore = 0.0f;
  std::string boomExplore;
  hm::Ref<hm::SceneObject> EffBeginDead;
  bool selfExplore = false;

  // Within reach when the distance less alphaDistance is below the target point's radius.
  static bool WithinReach(float distance, float alpha, float radius) { return distance - alpha < radius; }
  // Whether a burst at `distance` from the target point hurts the player.
  static bool BurstHurts(float distance, float range, bool self) { return self || distance <= range; }

  float AGENT_HEIGHT() const override { return 0.5f; }
  float AGENT_RADIUS() const override { return 0.4f; }
  int32_t AGENT_PRIORITY() const override { return 40; }
  void ChooseDestination() override;
  bool StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) override;
  // Every removal bursts; a body already removed does not burst again.
  void Despawn(bool force) override;
  void BeHitDelay(const hm::Vector3& hitPoint, const hm::Vector3& direction, ShowHPType barKind,
                  const std::vector<ZombiePart>& parts) override;
  void BeHitSkill(ZombiePart part, AnimSkill skill, int32_t damage, const hm::Vector3& point,
                  const hm::Vector3& direction, Skill_Type skillType, bool ragdoll,
                  const std::shared_ptr<SkillHitSource>& shockWave, const std::shared_ptr<SkillHitSource>& flame, bool arrow,
                  bool freezeBySkin) override;
  void ReduceHPBySkill(AnimSkill skill, int32_t damage) override;

  // Sets itself off: dies at once, with no reward and no kill counted.
  void BoomExplore(bool self);
  void AutoDestroy(float wait);
  void OnPlayerReached(float timeStep);

  void Awake() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 protected:
  using ZombieSpecialWalker::ZombieSpecialWalker;
  void OnDeadStep();
  // One Idle frame: on reach the burst run, else the wait after a stop, else the walk resumes.
  void IdleStep(ZombieStateManager& manager, bool reached, float timeStep);
  // One Move frame: on reach the burst run, else a stop where allowed (then a wait of `stopWait`
  // when given), else a walk step; whether the walk stepped.
  bool MoveStep(bool reached, float timeStep, std::optional<float> stopWait);
  // The kind's own start of a walk, just after Move().
  virtual void OnStartMoving() {}
  // Whether ground fire sets it burning.
  virtual bool BurnsOnGroundFire() const { return false; }
};

class ZombieBoomer : public ZombieBurstWalker {
 public:
  static constexpr float MOVE_DELAY_PERIOD = 0.5f;

  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Boomer; }
  void CacheStateManager() override;
  void AttackObstacle(ObstacleBase& obstacle) override;
  void ObstacleDown() override;
  // The countdown: the clip's length, plus the rage's remainder in slow motion.
  void DeadDone(float animationLength) override;

 protected:
  void ZombieUpdate(float timeStep) override;
  void OnStartMoving() override;
  bool BurnsOnGroundFire() const override { return true; }
};

class ZombieToad : public ZombieBurstWalker {
 public:
  static constexpr float MOVE_DELAY_PERIOD = 0.5f;
  static constexpr float kAcceleration = 1010.0f;
  static constexpr float kShadowLift = 0.08f;

  hm::AnimationCurve curve;
  float timeJump = 0.0f;
  float height = 1.0f;
  hm::Ref<hm::SceneObject> myShadow;

  ZombieToad();
  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Toad; }
  void CacheStateManager() override;
  bool SetNavigationMaxSpeed(float maxSpeed) override;
  void AttackObstacle(ObstacleBase& obstacle) override;
  void ObstacleDown() override;
  // No corpse: removed as soon as the death clip ends.
  void DeadDone(float animationLength) override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // The hop's height at `time` since it began, over the ground height `groundY`.
  float HopHeight(float time, float groundY) const { return height * curve.Evaluate(time) + groundY; }
  void BeginHop();

 protected:
  void ZombieUpdate(float timeStep) override;
  void OnStartMoving() override { BeginHop(); }

 private:
  void ApplyHop(float h);
};

}  // namespace VIrizuzu
