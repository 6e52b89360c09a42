#pragma once
// The scientist: walks until it sees the player within its range, then stands and throws poison
// flasks, one per attack clip (the first event takes a flask into the left hand, the second throws
// it). Hit between the two it drops the flask; dead, it hides both and bursts soon after.
#include <string>
#include <vector>

#include "game/zombies/special/ZombieSpecialWalker.h"

namespace VIrizuzu {

class OBThrowByZombie;

class ZombieScientist : public ZombieSpecialWalker {
 public:
  static constexpr int32_t NUMBER_OF_POISON = 2;
  static constexpr float MOVE_DELAY_PERIOD = 1.0f;
  static constexpr float kSightPeriod = 0.5f;
  static constexpr float kSightRadius = 0.5f;
  static constexpr int kWallLayer = 14;
  static constexpr float kFlatThrowHeight = 0.5f;
  static constexpr const char* kPoisonTemplate = "Prefab/ObjectThrow/Z_Scientist_Poison";

  float distance = 12.0f;
  hm::Ref<hm::SceneObject> leftHand;
  std::string boomExplore;
  std::string poisonExplore;
  hm::Ref<hm::SceneObject> FullModel;
  hm::Ref<hm::SceneObject> HalfModel;
  std::vector<hm::Ref<hm::SceneObject>> goPoisons;
  int32_t indexPoison = 0;
  bool hasPoison = false;
  int32_t attackStep = 0;
  hm::Vector3 poisonPos{-0.14f, 0.139f, 0.0f};
  bool isSeePlayer = false;
  float lastTimeCheckSeePlayer = 0.0f;

  // Whether a squared distance to the player lies inside the throwing range.
  static bool InRange(float squaredDistance, float range) { return squaredDistance < range * range; }

  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Scientist; }
  float AGENT_HEIGHT() const override { return 2.0f; }
  float AGENT_RADIUS() const override { return 0.6f; }
  int32_t AGENT_PRIORITY() const override { return 25; }
  void CacheStateManager() override;
  bool StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) override;
  void AttackDone() override;
  bool CanThrow() const override;
  void SetSlowMotion(float animationSpeed) override;
  void ResumeSlowMotion() override;
  void SetMoveSpeed(float speed) override;
  void CallOnMissPartChange() override;
  void InitNavigation() override;
  void ChooseDestination() override;
  void RotateTowardsPlayer(float timeStep, bool useRigidBody) override;

  void OnPlayerReached(float timeStep) { StrikeWhenReached(timeStep); }
  void ThrowPoison();
  void CheckSeePlayer(float range);
  // A sphere cast from the main camera to the head on the wall layer; no camera: a clear view.
  bool isBehindWall(float radius) const;
  void PreparePoison();
  void ShootPoison();
  void DropPoison();
  void HideAllPoisions();
  // The animation event; the burst follows after ExploseAfter's delay.
  void Explose() { ExploseAfter(1.25f); }
  void ExploseAfter(float wait);

  void Awake() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 protected:
  void ZombieUpdate(float timeStep) override;
  void InitFirstStep() override {}

 private:
  OBThrowByZombie* Flask(int32_t index) const;
  void MakeFlasks();
  void Burst();
  void OnIdle(float timeStep, bool reached);
  void OnMove(float timeStep, bool reached, float targetDistance);
  void OnDead();
  bool warnedHand_ = false;
  bool warnedModels_ = false;
};

}  // namespace VIrizuzu
