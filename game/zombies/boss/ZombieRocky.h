#pragma once
// The boss Rocky: a big walker that strikes in reach and throws stones from its right hand, the two
// in turn; its body is weak while it throws. A broken shield staggers it 2 m back from the player,
// and after a walk it turns on the spot for a second.
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "game/zombies/boss/ZombieAnimatorBoss.h"

namespace VIrizuzu {

class ZombieBoss1 : public ZombieAnimatorBoss {
 public:
  static constexpr int32_t kStones = 2;
  static constexpr const char* kStoneTemplate = "Prefab/ObjectThrow/Zombie@Z_Boss_0001_Attack_ThowStone_0001";
  static constexpr const char* kRightHand =
      "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 R Clavicle/"
      "Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand";
  static constexpr const char* kMarkerTemplate = "Prefab/Zombie/Zombie_MarkPoint";
  static constexpr float MOVE_DELAY_PERIOD = 1.0f;
  static constexpr float kStaggerDistance = 2.0f;
  static constexpr float kStaggerSearch = 1.0f;
  static constexpr float kBoomDelay = 3.5f;
  static constexpr float kDespawnDelay = 8.0f;

  hm::Ref<hm::Transform> rHand;
  std::vector<hm::Ref<hm::SceneObject>> stones;
  int32_t indexStone = 0;

  ZombieBoss1() {
    WeakPointMultiplier = 2.0f;
    freezesAsSlowMotion = true;
  }

  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Rocky; }
  float AGENT_HEIGHT() const override { return 3.3f; }
  float AGENT_RADIUS() const override { return 2.5f; }
  int32_t AGENT_PRIORITY() const override { return 0; }
  void Init(int32_t configId, float healthBias) override;
  bool StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) override;
  void ThrowDone() override;
  void ChooseDestination() override;

  void InitStateMachine();
  void OnPlayerReached() { Trigger(ZombieState::Attack); }
  bool PlayerInReach() const;
  void DestroyAllStones();
  OBThrowByZombie* Stone(int32_t index) const { return Thrown(stones, index); }


 protected:
  std::span<const MirrorName> MirrorNames() const override;
  std::string_view TriggerName(ZombieState state) const override;
  void InitFirstStep() override;
  void InitSecondStep() override;
  void SlowHeld(float speed) override;

 private:
  void StateAppear(StateMachine::Phase phase);
  void StateIdle(StateMachine::Phase phase);
  void StateMove(StateMachine::Phase phase);
  void StateBeHit(StateMachine::Phase phase);
  void StateAttack(StateMachine::Phase phase);
  void StateThrow(StateMachine::Phase phase);
  void StateDead(StateMachine::Phase phase);
  void ClearWeakPoints();
  void PutMarker();
  void StoneClipSpeed(float speed);
};

// Two tuning values of Rocky's; no table provides them and nothing reads them.
struct ZombieBoss1Param {
  enum class ZombieBoss1ParamsID : int32_t { MovingTime = 1, IdleTime = 2 };
  static inline float MOVING_TIME = 0.0f;
  static inline float IDLE_TIME = 0.0f;
  static void LoadParam() {}
};

// Random points on a circle round a boss (or its own place).
class BossArea : public hm::Component {
 public:
  float radius = 0.0f;
  hm::Ref<hm::Transform> target;
  hm::Ref<hm::Transform> _tf;
  hm::Random random_;

  void Awake() override;
  // Places `target` at a random angle on the circle, at the centre's height; none without a target.
  hm::Transform* getTarget();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

}  // namespace VIrizuzu
