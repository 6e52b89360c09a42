#pragma once
// The sailor boss: it never walks but leaps between the scene's jump points, picks up a container
// and throws it, throws its anchor, and below half its health closes in for melee blows that
// expose weak points. Its machine switches itself, always together with the animator's integer
// "State" (Trigger); clip ends and key moments come back as animation events, and `nextAction`
// tells Idle what comes next. An armour shield soaks damage; a broken one makes it fall.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/zombies/StateMachine.h"
#include "game/zombies/ZombieWalkingBase.h"

namespace hm {
class Animator;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class OBThrowByZombie;

// One jump point: the points one leap closer to the player and those one leap back.
class JumpPos : public hm::Component {
 public:
  std::vector<hm::Ref<JumpPos>> nextpos;
  std::vector<hm::Ref<JumpPos>> prevertpos;
  bool IsLast() const { return nextpos.empty(); }
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

enum class SailorJumpType : int32_t { JumpOnContainerForThrow = 0, JumpToPlayer = 1, JumpBack = 2 };

class ZombieSailor : public ZombieWalkingBase {
 public:
  static constexpr const char* kJumpPointTemplate = "Prefab/SetUpScene/SailorJumpPoint";
  static constexpr const char* kJumpPointSceneObject = "SailorJumpPoint";
  static constexpr float kRageShare = 0.5f;
  static constexpr float kCrouch = 0.25f;
  static constexpr float kLanding = 1.0f;
  static constexpr float kFallTime = 3.0f;
  static constexpr float kFallTimeLastPoint = 0.5f;
  static constexpr int32_t kMeleeBlows = 3;
  static constexpr float kArmMultiplier = 20.0f;
  static constexpr float kBodyMultiplier = 10.0f;
  static constexpr float kAimAbove = 1.0f;
  static constexpr float kBoomDelay = 3.5f;
  static constexpr float kDespawnDelay = 8.0f;

  hm::Ref<hm::SceneObject> container;
  hm::Ref<hm::Transform> containerRoot;
  hm::Vector3 containerPos;
  hm::Ref<OBThrowByZombie> obThrow;
  hm::Ref<hm::SceneObject> anchor;
  hm::Ref<OBThrowByZombie> obAnchor;
  std::vector<hm::Ref<JumpPos>> jumppos;
  hm::Ref<JumpPos> curpos;
  hm::Ref<JumpPos> nextpos;
  SailorJumpType jumpType = SailorJumpType::JumpOnContainerForThrow;
  bool rageMode = false;
  hm::Ref<hm::Animator> animator;
  ZombieState nextAction = ZombieState::None;
  float timeHurt = 0.0f;
  std::unique_ptr<StateMachine> sm;
  int32_t meleattacktype = 0;
  int32_t rageAttackCount = 0;
  int32_t jumpStep = 0;
  bool jump_landing = false;
  float jumptime = 0.0f;

  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Sailor; }
  float AGENT_RADIUS() const override { return 2.5f; }
  float AGENT_HEIGHT() const override { return 6.5f; }
  int32_t AGENT_PRIORITY() const override { return 50; }
  void CacheStateManager() override {}
  void ChooseDestination() override {}
  void UpdateInit() override;
  bool StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) override;
  // While it leaps and while it appears.
  bool isImmune() const override;
  void AttackDone() override;
  void OnWeaponCancel() override;

  void Trigger(ZombieState state);
  void InitStateMachine();
  void JumpNextPos();
  bool RandomNextJumpPos();
  void PickContainer();
  void LongRangeAttack();
  void MeleAttack();
  void OnDead();
  void OnSpeed();
  void OnBeHit(ZombiePart part, int32_t damage);
  void OnProtectorStateChanged(int shieldState);
  ZombieState machineState() const;
  bool OnLastPoint() const { return curpos && curpos->IsLast(); }

  // Animation events.
  void EndAnimCallback();
  void OnPickContainerDone();
  void OnThrowContainer();
  void OnThrowAnchor();
  void OnAnchorReachPlayer();

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void RegisterMessages();

 protected:
  void InitFirstStep() override;
  void InitSecondStep() override;

 private:
  void StateAppear(StateMachine::Phase phase);
  void StateIdle(StateMachine::Phase phase);
  void StateJump(StateMachine::Phase phase);
  void StateBeHit(StateMachine::Phase phase);
  void StateAttack(StateMachine::Phase phase);
  void StateHowl(StateMachine::Phase phase);
  void StateDead(StateMachine::Phase phase);
  void LoadJumpPoints();
  void PlaceAt(const JumpPos* point);
  void SetHaveContainer(bool have);
  hm::Vector3 AimPoint() const;

  bool warnedNoAnimator_ = false;
  bool warnedNoPoints_ = false;
};

}  // namespace VIrizuzu
