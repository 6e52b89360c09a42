#pragma once
// The non-player character of rescue battles: zombies with an attack behaviour go for it, and the
// battle is lost when it dies. Drives its animator between idling, defending and hurt.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class Animator;
}

namespace VIrizuzu {

class ZombieBase;

class Victim : public hm::Component {
 public:
  enum class VictimStatus : int32_t { Idle = 0, Help = 1, Hurt = 2, HurtToIdle = 3, Defend = 4 };
  static constexpr float kNearDistance = 3.0f;

  std::string Name;
  float Radius = 1.0f;
  int32_t TotalHP = 0;
  int32_t CurHP = 0;
  hm::Ref<hm::Animator> anim;
  float lasttimecheckzombienear = 0.0f;
  float lasttimehurt = 0.0f;
  hm::Ref<ZombieBase> curzombieattack;
  VictimStatus status = VictimStatus::Idle;

  void SetUp(const std::string& name, float radius, int32_t health);
  void DecreaseHP(int32_t damage, ZombieBase* zombie);
  float GetPercentHPRemain() const { return TotalHP > 0 ? static_cast<float>(CurHP) / TotalHP : 0.0f; }
  void HelpDone();
  void HurtDone();
  void Awake() override;
  void FixedUpdate() override;

 private:
  bool IsZombieNear() const;
  void Trigger(const char* name);
  void TurnToAttacker();
};

}  // namespace VIrizuzu
