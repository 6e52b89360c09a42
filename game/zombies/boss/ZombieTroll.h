#pragma once
// The troll boss: it walks one of the scene's two troll routes towards the player, howls for
// servants on the way, runs the rest, strikes, then charges a power hit during which its right
// forearm is weak (enough damage there and the charge fails), walks back and takes the other
// route. Its animator plays the clips on triggers; each frame its machine follows the animator's
// layer-0 state by name. An armour shield soaks damage first; a broken shield staggers it back.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/zombies/StateMachine.h"
#include "game/zombies/ZombieBase.h"

namespace hm {
class Animator;
class AudioSource;
class Texture2D;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class HRoute;

class ZombieTroll : public ZombieBase {
 public:
  static constexpr float kHowlAt = 0.4f;
  static constexpr float kAttackAt = 0.81f;
  static constexpr float kRunFactor = 3.0f;
  static constexpr float kBackFactor = -3.0f;
  static constexpr float kStaggerFactor = -2.0f;
  static constexpr float kLongestWait = 2.0f;
  static constexpr float kChargeTime = 4.0f;
  static constexpr float kHowlSoundDelay = 0.5f;
  static constexpr float kStillSpeed = 0.1f;
  static constexpr float kBoomDelay = 3.5f;
  static constexpr float kDespawnDelay = 8.0f;
  static constexpr int32_t kGreenId = 10000;

  hm::Ref<hm::Animator> bossAnim;
  float WeakPointMultiplier = 1.0f;
  hm::Ref<HRoute> route;
  float routeFactor = 0.0f;
  bool targetReached = false;
  hm::Ref<hm::Transform> positionBossTrollAttack;
  bool playedAnimDead = false;
  std::shared_ptr<const hm::Texture2D> greenTexture;
  int32_t currentRoute = 0;
  std::unique_ptr<StateMachine> sm;
  float moveDelay = 0.0f;
  bool isHowlCall = false;
  bool playSoundIncrease = false;
  float timeIncrease = 0.0f;
  hm::Ref<hm::AudioSource> trollIncrease;
  float damageAimTake = 0.0f;
  bool isPowCall = false;
  hm::Vector3 oldBox;

  ZombieTroll() : ZombieBase(true) {}
  ~ZombieTroll() override;

  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Troll; }
  void UpdateInit() override;
  bool StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) override;
  void CacheStateManager() override {}
  void AttackDone() override;
  void PowHitDone() override;
  // Only while it walks, howls or runs.
  bool isImmune() const override;

  void InitStateMachine();
  void SetRoute(int32_t index);
  void ResetRoute();
  void SetTrollGreen();
  void SpeedChanged();
  void OnDead();
  void OnProtectorStateChanged(int shieldState);
  void OnHpHit(ZombiePart part, int32_t damage);
  void OnPlayerReached();
  // The machine follows the animator's layer-0 state (an unknown name leaves it as it is).
  void UpdateState();
  ZombieState machineState() const;
  // The state a layer-0 name selects; None for a name the troll does not know.
  static ZombieState StateForName(std::string_view name);
  // One step along the route at `factor` times the current speed.
  void RouteStep(float deltaTime, float factor);

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 protected:
  void InitFirstStep() override;
  void InitSecondStep() override;

 private:
  void StateAppear(StateMachine::Phase phase);
  void StateIdle(StateMachine::Phase phase);
  void StateMove(StateMachine::Phase phase);
  void StateHowl(StateMachine::Phase phase);
  void StateRun(StateMachine::Phase phase);
  void StateIncrease(StateMachine::Phase phase);
  void StateAttack(StateMachine::Phase phase);
  void StatePowFail(StateMachine::Phase phase);
  void StateMoveBack(StateMachine::Phase phase);
  void StateBeHit(StateMachine::Phase phase);
  void StateDead(StateMachine::Phase phase);
  void SetTrigger(std::string_view name);
  void WidenBox();
  void RestoreBox();
  void StartChargeSound();
  void StopChargeSound();
  hm::Vector3 EffectPoint() const;

  bool warnedNoRoute_ = false;
};

// On the troll's model: the run's foot events play the step sound.
class TrollRunStepEffect : public hm::Component {
 public:
  hm::Ref<hm::SceneObject> ParticlesRun;
  hm::Ref<hm::Transform> LeftFoot;
  hm::Ref<hm::Transform> RightFoot;
  float parColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};

  void Start() override;
  void EmitLeftFoot();
  void EmitRightFoot();
  // A legacy clip player with a "Run" clip gets the two foot events.
  void setEventNow();

  static void RegisterMessages();
};

}  // namespace VIrizuzu
