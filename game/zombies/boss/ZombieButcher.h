#pragma once
// The boss Butcher: it leaps between the scene's checkpoints (three random ones, never the last
// again, then checkpoint 0) and after each leap strikes with its knife in reach, its head weak, or
// throws a poison flask. Its shield does not grow back by itself: noticing it broken, the butcher
// staggers and starts the regrowth. Zombies walking or attacking in its way while it leaps die.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "game/zombies/boss/ZombieAnimatorBoss.h"

namespace VIrizuzu {

class ZombieBossButcher;

// The battle scene's butcher positions.
class ButcherPositionManager : public hm::Component {
 public:
  static constexpr int32_t PlayerPositionIndex = 5;

  hm::Ref<hm::Transform> AppearPos;
  std::vector<hm::Ref<hm::Transform>> MovingCheckPoint;
  std::vector<hm::Ref<hm::Transform>> GunAttackPos;
  hm::Ref<hm::Transform> DrewBackDir;
  hm::Ref<hm::Transform> Target;

  // The scene's manager, looked up on first use.
  static ButcherPositionManager* instance();
  bool IsAtPos(const hm::Vector3& pos, int32_t index) const;

  void Awake() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;

 private:
  static hm::Ref<ButcherPositionManager> _instance;
};

// The trigger volume through which the leaping butcher kills the zombies it touches.
class ButcherColliderTrigger : public hm::Component {
 public:
  hm::Ref<ZombieBossButcher> butcher;
  void Start() override;
  void OnTriggerEnter(hm::Collider* other) override;
};

class ZombieBossButcher : public ZombieAnimatorBoss {
 public:
  static constexpr float NORMAL_SPEED = 4.5f;
  static constexpr int32_t NUMBER_OF_POISON = 3;
  static constexpr int32_t JUMP_SHOOT_NUM = 3;
  static constexpr const char* kFlaskTemplate = "Prefab/ObjectThrow/Z_Boss_Butcher_Attack_Poison";
  static constexpr float kBoomDelay = 1.5f;
  static constexpr float kDespawnDelay = 6.0f;
  static constexpr float kKnifeDelay = 1.75f;
  static constexpr float kKnifeScale = 1.75f;
  static constexpr int32_t kLandingKill = 10000000;

  hm::Ref<hm::Transform> leftHand;
  std::vector<hm::Ref<hm::SceneObject>> goPoisons;
  int32_t indexPoison = 0;
  bool hasPoison = false;
  AnimAttackType curAttackType = AnimAttackType::Gun1;
  int32_t jumpIndex = -1;
  hm::Ref<hm::SceneObject> Knife;
  bool jumpTrigged = false;
  hm::Vector3 jump_from, jump_to;
  float jump_height = 0.0f;
  int32_t jump_inarow = 0;
  int32_t jumpStep = 0;
  bool jump_landing = false;
  // The leaps' random checkpoint picks; seeded from the clock at each pick unless a test set it.
  std::function<int32_t(int32_t from, int32_t to)> pickCheckpoint;

  ZombieBossButcher() {
    WeakPointMultiplier = 5.0f;
    freezesAsSlowMotion = true;
  }

  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Butcher; }
  float ANGULARSPEED() const override { return 120.0f; }
  float AGENT_HEIGHT() const override { return 2.75f; }
  float AGENT_RADIUS() const override { return 1.25f; }
  int32_t AGENT_PRIORITY() const override { return 0; }
  bool StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) override;
  void AttackDone() override;
  void ChooseDestination() override {}
  void RotateTowardsPlayer(float deltaTime, bool useRigidbody) override;
  void OnDestroy() override;

  void InitStateMachine();
  void TriggerAttackMove();
  // False when the scene gives no checkpoint to leap to (it stays where it is).
  bool CalculateJumpPosition();
  void PreparePoison();
  void ShootPoison();
  bool CanKillZombieCreep(const ZombieBase* zombie) const;
  void OnEnterZombie(ZombieBase* zombie);
  // The leap's height for a horizontal distance.
  static float JumpHeight(float horizontal);
  OBThrowByZombie* Flask(int32_t index) const { return Thrown(goPoisons, index); }


 protected:
  std::span<const MirrorName> MirrorNames() const override;
  std::string_view TriggerName(ZombieState state) const override;
  void OnMirrorStep(int32_t step) override { jumpStep = step; }
  void InitFirstStep() override;
  void InitSecondStep() override;
  void SlowHeld(float speed) override;

 private:
  void StateAppear(StateMachine::Phase phase);
  void StateIdle(StateMachine::Phase phase);
  void StateJump(StateMachine::Phase phase);
  void StateBeHit(StateMachine::Phase phase);
  void StateAttack(StateMachine::Phase phase);
  void StateDead(StateMachine::Phase phase);
  bool StaggerIfBroken();
  void AppearCamEffect(float delay);
  void ActiveKnife();
  void KnifeSounds();

  bool warnedCheckpoints_ = false;
};

}  // namespace VIrizuzu
