#pragma once
// The managers of the special kinds: five that follow the crawler's simple pattern (ceiling
// crawler, bat, dog, boomer, toad) and the scientist's, a reduced walker manager that drops its
// flask when hit and bursts after its death clip starts.
#include <string_view>

#include "game/zombies/ZombieCrawlStateManager.h"

namespace VIrizuzu {

class ZombieCeilingStateManager : public ZombieTemplateStateManager {
 public:
  AnimGlobalState AnimKind() const override { return AnimGlobalState::CrawlCeiling; }

 protected:
  StateManagerID Identity() const override { return StateManagerID::CrawlCeiling; }
  std::string_view Prefix() const override { return "CrawlCeiling."; }
  std::string_view HitPrefix() const override { return "BeHitCC."; }
  std::string_view DeadPrefix() const override { return "DeadCC."; }
};

// The bat shares the ceiling crawler's hit and dead names, without the burning ones.
class ZombieDesmodusStateManager : public ZombieTemplateStateManager {
 public:
  AnimGlobalState AnimKind() const override { return AnimGlobalState::Desmodus; }

 protected:
  StateManagerID Identity() const override { return StateManagerID::Desmodus; }
  std::string_view Prefix() const override { return "Desmodus."; }
  std::string_view HitPrefix() const override { return "BeHitCC."; }
  std::string_view DeadPrefix() const override { return "DeadCC."; }
  bool Burning() const override { return false; }
};

class ZombieDogStateManager : public ZombieTemplateStateManager {
 public:
  AnimGlobalState AnimKind() const override { return AnimGlobalState::Dog; }

 protected:
  StateManagerID Identity() const override { return StateManagerID::Dog; }
  std::string_view Prefix() const override { return "Dog."; }
  std::string_view HitPrefix() const override { return "BeHitDog."; }
  std::string_view DeadPrefix() const override { return "DeadDog."; }
  bool Burning() const override { return false; }
};

class ZombieBoomerStateManager : public ZombieTemplateStateManager {
 public:
  AnimGlobalState AnimKind() const override { return AnimGlobalState::Boomer; }

 protected:
  StateManagerID Identity() const override { return StateManagerID::Boomer; }
  std::string_view Prefix() const override { return "Boomer."; }
  std::string_view HitPrefix() const override { return "BeHitBoomer."; }
  std::string_view DeadPrefix() const override { return "DeadBoomer."; }
  bool Burning() const override { return false; }
};

// Toads never play a requested hit; a hit state the tables enter by themselves still counts.
class ZombieToadStateManager : public ZombieTemplateStateManager {
 public:
  AnimGlobalState AnimKind() const override { return AnimGlobalState::Toad; }
  void BeHit(ZombiePart /*part*/, AnimSkill /*skill*/, bool /*isExplode*/) override {}

 protected:
  StateManagerID Identity() const override { return StateManagerID::Toad; }
  std::string_view Prefix() const override { return "Toad."; }
  std::string_view HitPrefix() const override { return "BeHitToad."; }
  std::string_view DeadPrefix() const override { return "DeadToad."; }
  bool Burning() const override { return false; }
  bool EnteredExtra(std::string_view name) override;
};

class ZombieScientistStateManager : public ZombieStateManager {
 public:
  static constexpr float kBurstDelay = 1.25f;

  void InitCurrentLayer() override;
  void Appear(AnimAppearType appearType) override;
  void Throw(AnimAttackType type) override { RequestAttack(ZombieState::Attack, type); }
  void Buff(AnimAttackType type) override { RequestAttack(ZombieState::Buff, type); }
  void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;
  // Walk, fast walk or run by the speed's band, never a random variant.
  void SetMoveSpeed(float speed) override;
  void SetMoveType() override;
  void Idle() override { Request(ZombieState::Idle, false); }
  void Move() override { Request(ZombieState::Move, false); }
  void Jump() override { Request(ZombieState::Jump, false); }
  void Attack(AnimAttackType type) override { RequestAttack(ZombieState::Attack, type); }
  void BeHit(ZombiePart part, AnimSkill skill, bool isExplode) override;
  // A normal death always plays a head death.
  void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) override;
  void ClimbUp() override { Request(ZombieState::ClimbUp, true); }
  void ClimbDown() override { Request(ZombieState::ClimbDown, true); }
  AnimGlobalState AnimKind() const override { return AnimGlobalState::Scientist; }

  static bool IsHitState(std::string_view name);

 private:
  void Request(ZombieState state, bool climb);
  void MoveTo(ZombieState state) {
    prevState = currentState;
    currentState = state;
  }
  void SetVar(const char* name, int32_t value);
  void RemoveHatAndShield();
};

}  // namespace VIrizuzu
