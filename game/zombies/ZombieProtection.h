#pragma once
// A boss's armour shield and its weak points.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/zombies/ZombieBase.h"

namespace VIrizuzu {

// Soaks up damage until it breaks, then grows back after a cool-down.
class ZombieBase::Protector {
 public:
  static constexpr int STATE_PROTECT = 0, STATE_REGEN = 1, STATE_BROKEN = 2;

  float curHp = 0.0f;
  float curKd = 0.0f;
  bool autoRegen = false;
  float maxHp = 0.0f;
  float kooldown = 0.0f;
  ZombieBase* zombie = nullptr;
  // Raised with the state each change enters.
  hm::Event<int> OnStateChanged;

  Protector(ZombieBase* owner, float hp, float kd, bool automatic);

  // The damage that passes: all of it unless protecting; the hit that breaks the shield is lost.
  float Take(float dam, ZombiePart part);
  bool IsProtected() const { return state_ == STATE_PROTECT; }
  bool IsBroken() const { return state_ == STATE_BROKEN; }
  int State() const { return state_; }
  void StartRegen();
  void RegenImmediate();
  // Keeps the share left; a shield without a maximum keeps nothing.
  void setMaxArmor(float max);
  float getHpPercent() const { return maxHp > 0.0f ? curHp / maxHp : 0.0f; }
  float getKooldownPercent() const { return kooldown > 0.0f ? curKd / kooldown : 0.0f; }
  // One step of the shield's phases (the zombie's update drives it).
  void Update(float step);

 private:
  void SwitchState(int state);
  int state_ = STATE_PROTECT;
};

// Body parts that take multiplied damage while a marker shows the one it follows.
class ZombieBase::WeakPoints {
 public:
  std::vector<ZombiePart> weakPoints;
  hm::Ref<hm::Transform> weakpoint_indicator;
  hm::Ref<ZombiePartDetectOnHit> hit;
  ZombieBase* zombie = nullptr;
  float weakPointMulti = 2.0f;
  bool dynamic_position = true;

  void SetDisplay(hm::Transform* marker, ZombieBase* owner);
  void SetWeakPoints(float multiplier, const std::vector<ZombiePart>& parts);
  bool HasWeak(ZombiePart part) const;
  void Update();
};

}  // namespace VIrizuzu
