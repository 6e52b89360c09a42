#pragma once
// The walkers' two other managers: crawling after a lost leg, and carrying a shield (which leads
// back to walking when the shield goes, or to crawling when a leg does).
#include <string>
#include <string_view>

#include "game/zombies/ZombieStateManager.h"

namespace VIrizuzu {

// The request rules the crawl manager shares with the simple kinds' managers.
class ZombieTemplateStateManager : public ZombieStateManager {
 public:
  void InitCurrentLayer() override;
  void SetMoveSpeed(float speed) override;
  void Idle() override { Request(ZombieState::Idle); }
  void Move() override { Request(ZombieState::Move); }
  void Attack(AnimAttackType type) override;
  void BeHit(ZombiePart part, AnimSkill skill, bool isExplode) override;
  void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) override;
  void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;

  // The fourteen part and skill suffixes of hit and dead states, then the three burning ones.
  static bool HasSuffix(std::string_view name, std::string_view prefix, bool burning);

 protected:
  virtual StateManagerID Identity() const = 0;
  virtual std::string_view Prefix() const = 0;
  virtual std::string_view HitPrefix() const = 0;
  virtual std::string_view DeadPrefix() const = 0;
  virtual bool IsAttackState(std::string_view name) const;
  // Whether the row's hit and dead states include the three burning ones.
  virtual bool Burning() const { return true; }
  // A state of the kind's own, taken after the move rule; true when it was one.
  virtual bool EnteredExtra(std::string_view /*name*/) { return false; }
  void Request(ZombieState state);
  void MoveTo(ZombieState state) {
    prevState = currentState;
    currentState = state;
  }
  void SetVar(const char* name, int32_t value);
  void EnteredHit();
  void EnteredDead();
  void RemoveHatAndShield();
};

class ZombieCrawlStateManager : public ZombieTemplateStateManager {
 public:
  static constexpr float kCrawlSpeedFactor = 0.3f;
  AnimGlobalState AnimKind() const override { return AnimGlobalState::Crawl; }

 protected:
  StateManagerID Identity() const override { return StateManagerID::Crawl; }
  std::string_view Prefix() const override { return "Crawl."; }
  std::string_view HitPrefix() const override { return "BeHitCrawl."; }
  std::string_view DeadPrefix() const override { return "DeadCrawl."; }
  bool IsAttackState(std::string_view name) const override;
};

class ZombieShieldStateManager : public ZombieTemplateStateManager {
 public:
  AnimGlobalState AnimKind() const override { return AnimGlobalState::BringShield; }
  void BeHit(ZombiePart part, AnimSkill skill, bool isExplode) override;
  void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;

 protected:
  StateManagerID Identity() const override { return StateManagerID::BringShield; }
  std::string_view Prefix() const override { return "BringShield."; }
  std::string_view HitPrefix() const override { return "BeHitBS."; }
  std::string_view DeadPrefix() const override { return "DeadBS."; }

 private:
  void Shield(int32_t animation);
  void ChangeTo(StateManagerID next);
};

}  // namespace VIrizuzu
