#pragma once
// The giant snake: a body that never moves and several heads that share its health. The heads rise
// out of cover, bite or spit poison by turns, and sink when two shots on the neck knock them back.
// The body's machine comes out (immune for two seconds), orders one raised idle head to attack
// every three seconds, and dies; each head's machine follows its own animator's state by name.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/zombies/StateMachine.h"
#include "game/zombies/ZombieBase.h"

namespace hm {
class Animator;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class ZombieGiantSnake;
class ZombiePartDetectOnHit;

class ZombieGiantSnakeHead : public hm::Component {
 public:
  static constexpr const char* kMarkPointTemplate = "Prefab/Zombie/Zombie_MarkPoint";
  static constexpr const char* kDeathEffect = "Effects/Ef_ZombieBoomExplosion_01";
  static constexpr int32_t kPreviewHp = 100;

  hm::Ref<hm::Animator> anim;
  hm::Ref<hm::SceneObject> poison;
  // The thrown poison's template (an editor value).
  std::string poisonTemplate = "Prefab/ObjectThrow/Z_Boss_Butcher_Attack_Poison";
  bool isPreview = false;
  hm::Ref<hm::Transform> mark_point;
  float timer = 0.0f;
  hm::Ref<ZombieGiantSnake> snake;
  int32_t hp = 0;
  int32_t knockback = 0;
  std::map<ZombiePart, hm::Ref<ZombiePartDetectOnHit>> colliders;
  std::unique_ptr<StateMachine> sm;

  // The head's set-up (the engine's start callback; the boss calls it too, so that a head not yet
  // started is ready when the boss comes out). Runs once.
  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  void SetState(int32_t state);
  void RandomAnim(int32_t primary, int32_t secondary);
  void setAttack();
  void setBeHit();
  void setDead();
  void checkHpToDead();
  bool isReadyToAttack() const;
  void setCollider(bool on);
  // The clips' event: "hit" bites, "poison" spits.
  void OnHit(std::string name);
  void PreparePoison();
  void ShootPoison();
  void UpdateSpeed();
  void updateState();
  ZombieState machineState() const;
  static ZombieState StateForName(std::string_view name);
  bool HasPart(const ZombiePartDetectOnHit* part) const;

  static void RegisterMessages();

 private:
  void StateHide(StateMachine::Phase phase);
  void StateIdle(StateMachine::Phase phase);
  void StateAttack(StateMachine::Phase phase);
  void StateBeHit(StateMachine::Phase phase);
  void StateDead(StateMachine::Phase phase);
  void StatePreview(StateMachine::Phase phase);
  void ShowMarker(bool show);

  bool started_ = false;
  bool deathAsked_ = false;
};

class ZombieGiantSnake : public ZombieBase {
 public:
  static constexpr float kAppearTime = 2.0f;
  static constexpr float ATTACK_TIMER = 3.0f;
  static constexpr int32_t kHeadsAtAppear = 5;
  static constexpr int32_t kHeadsRising = 3;
  static constexpr std::size_t kLeastHeads = 3;
  static constexpr float kBoomDelay = 1.5f;
  static constexpr float kDespawnDelay = 6.0f;

  std::unique_ptr<StateMachine> sm;
  float timer = 0.0f;
  std::vector<hm::Ref<ZombieGiantSnakeHead>> heads;
  std::vector<hm::Ref<ZombieGiantSnakeHead>> hidingHeads;
  std::vector<hm::Ref<ZombieGiantSnakeHead>> attackingHeads;
  hm::Ref<ZombieGiantSnakeHead> lastHeadGotDam;

  ZombieGiantSnake() : ZombieBase(true) {}

  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::GiantSnake; }
  void CacheStateManager() override {}
  void InitMeshes() override {}
  // During the two seconds it comes out.
  bool isImmune() const override;
  void UpdateInit() override;
  bool StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) override;

  void InitHeads(bool preview);
  ZombieGiantSnakeHead* popHead();
  void UpdateHeadHp();
  void UpdateHeadCollider();
  void OnPartHit(ZombiePartDetectOnHit* part, int32_t damage);
  void OnHeadStateChanged(ZombieGiantSnakeHead& head, StateMachine& machine);
  void KillAllHeads();
  std::vector<hm::SceneObject*> GetAllPoisons() const;
  ZombieState machineState() const;

  void Update() override;

 protected:
  void InitFirstStep() override;
  void InitSecondStep() override;

 private:
  void StateAppear(StateMachine::Phase phase);
  void StateIdle(StateMachine::Phase phase);
  void StateDead(StateMachine::Phase phase);

  bool warnedFewHeads_ = false;
};

}  // namespace VIrizuzu
