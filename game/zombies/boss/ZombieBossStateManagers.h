#pragma once
// The managers of the big zombies. Only the Chief animates through its manager; Rocky, the
// butcher, the queen and the troll drive animators of their own, so their managers have no user
// and hold only the names and rules of their animation sets. All five accept a hit request only
// for a particular skill (the armour running out, or the butcher's own skills).
#include <string_view>

#include "game/zombies/ZombieCrawlStateManager.h"

namespace VIrizuzu {

// The template's requests and death; a hit only for the skill the class accepts.
class ZombieBigStateManager : public ZombieTemplateStateManager {
 public:
  void BeHit(ZombiePart part, AnimSkill skill, bool isExplode) override;

 protected:
  virtual bool AcceptsHit(AnimSkill skill) const { return skill == AnimSkill::RunOutAmor; }
  // The chief, queen and butcher start with the jumping appearance and the first run.
  void InitJumpingLayer();
  void AppearJumping(AnimAppearType type);
  void HowlRequest();
  void EnteredBigHit();
  void EnteredBigDead();
  void EnteredAppear();
  // No prefix names of the template: these classes match their states themselves.
  std::string_view Prefix() const override { return ""; }
  std::string_view HitPrefix() const override { return ""; }
  std::string_view DeadPrefix() const override { return ""; }
};

class ZombieChiefStateManager : public ZombieBigStateManager {
 public:
  static constexpr const char* kLogPrefix = "###############Chief anim: ";
  AnimGlobalState AnimKind() const override { return AnimGlobalState::Chief; }
  void InitCurrentLayer() override { InitJumpingLayer(); }
  void Appear(AnimAppearType type) override { AppearJumping(type); }
  void Howl() override { HowlRequest(); }
  void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;

 protected:
  StateManagerID Identity() const override { return StateManagerID::Chief; }
  // The rules the queen shares (idle and move); true when one applied.
  bool IdleOrMove(std::string_view name, std::string_view before);
  void LogAndHook(const AnimationInfo& previous, const AnimationInfo& current);
};

class ZombieQueenStateManager : public ZombieChiefStateManager {
 public:
  AnimGlobalState AnimKind() const override { return AnimGlobalState::Queen; }
  void Howl() override;
  void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;

 protected:
  StateManagerID Identity() const override { return StateManagerID::Queen; }
};

class ZombieButcherStateManager : public ZombieBigStateManager {
 public:
  AnimGlobalState AnimKind() const override { return AnimGlobalState::Butcher; }
  void InitCurrentLayer() override { InitJumpingLayer(); }
  void Appear(AnimAppearType type) override { AppearJumping(type); }
  void Howl() override { HowlRequest(); }
  void Idle() override;
  void Move() override;
  void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;

  static bool IsMoveState(std::string_view name);
  static bool IsAttackName(std::string_view name);

 protected:
  StateManagerID Identity() const override { return StateManagerID::Butcher; }
  bool AcceptsHit(AnimSkill skill) const override {
    return skill == AnimSkill::Butcher1 || skill == AnimSkill::Butcher2;
  }
};

// Rocky's: the template's reached states with its two attacks and its throw.
class ZombieBossStateManager : public ZombieBigStateManager {
 public:
  AnimGlobalState AnimKind() const override { return AnimGlobalState::Boss; }
  void Throw(AnimAttackType type) override;

 protected:
  StateManagerID Identity() const override { return StateManagerID::Boss; }
  std::string_view Prefix() const override { return "Boss."; }
  std::string_view HitPrefix() const override { return "BeHitBoss."; }
  std::string_view DeadPrefix() const override { return "DeadBoss."; }
  bool Burning() const override { return false; }
  bool IsAttackState(std::string_view name) const override;
  bool EnteredExtra(std::string_view name) override;
};

class ZombieTrollStateManager : public ZombieBigStateManager {
 public:
  AnimGlobalState AnimKind() const override { return AnimGlobalState::Troll; }
  // The troll's tables read ten times the speed.
  void SetMoveSpeed(float speed) override;
  void Howl() override { Step(ZombieState::Howl, true); }
  void WaitingToAttack() override { Step(ZombieState::WaitingToAttack, true); }
  void HowlBack() override { Step(ZombieState::HowlBack, false); }
  void Run() override { Step(ZombieState::Run, true); }
  void Increase() override { Step(ZombieState::Increase, true); }
  void PowHit() override { Step(ZombieState::PowHit, true); }
  void MoveBack() override { Step(ZombieState::MoveBack, true); }
  void PowFail() override { Step(ZombieState::PowFail, true); }
  void ResetRoute() override { Step(ZombieState::Move, true); }
  void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;

 protected:
  StateManagerID Identity() const override { return StateManagerID::Troll; }

 private:
  void Step(ZombieState state, bool refusedWhenLocked);
};

}  // namespace VIrizuzu
