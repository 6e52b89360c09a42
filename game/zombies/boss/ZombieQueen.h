#pragma once
// The boss Queen and the root she is tied to. She flies from point to point of the root's flight
// box and strikes the player with lightning at each stop; after five strikes she flies to the howl
// point, howls and calls her servants. While her shield is up the root glows: the shield is ten
// times stronger then and shots on the root pass ten times the gun's damage on to her. A broken
// shield drops her to the ground, stunned; at a third of her health the root breaks for good.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "game/zombies/boss/ZombieAnimatorBoss.h"

namespace hm {
class MeshRenderer;
class ParticleSystem;
}  // namespace hm

namespace VIrizuzu {

class Rope;

class QueenRootBase : public hm::Component {
 public:
  static constexpr int32_t STATE_IDLE = 0, STATE_CHARGING = 1, STATE_BROKEN = 2;
  static constexpr const char* kObjectName = "queen_root";

  hm::Ref<hm::Transform> flyBox;
  hm::Ref<hm::MeshRenderer> part;
  int32_t rootArmorMul = 10;
  hm::Ref<Rope> rope;
  float dam = 0.0f;
  hm::Ref<ZombieBase> zombie;
  std::unique_ptr<StateMachine> sm;

  QueenRootBase() = default;
  QueenRootBase(const QueenRootBase& other);

  void Start() override;
  void Update() override;
  void AttachZombie(ZombieBase* z);
  // The message bullets send to what they hit (the point in BulletHitEvent::last).
  void OnBulletHit();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;

  static void RegisterMessages();

 private:
  void StateIdle(StateMachine::Phase phase);
  void StateCharging(StateMachine::Phase phase);
  void StateBroken(StateMachine::Phase phase);
  void Glow(float r);
  void HoldRopeHead();
  void ShowRope(bool show);
};

class ZombieQueen : public ZombieAnimatorBoss {
 public:
  static constexpr float kBoomDelay = 2.5f;
  static constexpr float kDespawnDelay = 7.0f;
  static constexpr uint32_t kLightningMask = 1024;

  hm::Ref<QueenRootBase> rootBase;
  hm::Ref<hm::ParticleSystem> howlEff;
  bool triggerCalled = false;
  hm::Vector3 mov_beg, mov_end;
  float mov_time = 0.0f;
  float mov_dur = 1.0f;
  float STUN_DURATION = 3.0f;
  int32_t fallingStep = 0;
  int32_t ATTACK_IN_ROW = 5;
  int32_t attack_counter = 0;
  float HOWL_DURATION = 10.0f;
  float howlTime = 0.0f;
  float howlCount = 0.0f;
  // The flights' picks among the flight points (seedable for tests).
  hm::Random random;

  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Queen; }
  float AGENT_RADIUS() const override { return 3.0f; }
  float AGENT_HEIGHT() const override { return 3.0f; }
  int32_t AGENT_PRIORITY() const override { return 40; }
  bool StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) override;
  void ChooseDestination() override {}
  void Move() override;
  void AttackDone() override;
  void RotateTowardsPlayer(float deltaTime, bool useRigidbody) override;

  void InitStateMachine();
  void DoFalling();

 protected:
  std::span<const MirrorName> MirrorNames() const override;
  std::string_view TriggerName(ZombieState state) const override;
  void OnMirrorStep(int32_t step) override { fallingStep = step; }
  void InitFirstStep() override;
  void InitSecondStep() override;

 private:
  void StateAppear(StateMachine::Phase phase);
  void StateIdle(StateMachine::Phase phase);
  void StateMove(StateMachine::Phase phase);
  void StateBeHit(StateMachine::Phase phase);
  void StateWaitToBeAttack(StateMachine::Phase phase);
  void StateAttack(StateMachine::Phase /*phase*/) {}
  void StateHowl(StateMachine::Phase phase);
  void StateHowlBack(StateMachine::Phase phase);
  void StateDead(StateMachine::Phase phase);
  void StartFall();
  void ShowHowl(bool show);

  bool warnedRoot_ = false;
};

}  // namespace VIrizuzu
