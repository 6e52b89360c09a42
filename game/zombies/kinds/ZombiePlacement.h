#pragma once
// Scene markers of where zombies come from and where they go: spawn boxes that hand out their
// target points in rounds, and way points that ask an arriving walker for a jump or a step.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/zombies/ZombieTypes.h"

namespace VIrizuzu {

class ZombiePlacement : public hm::Component {
 public:
  AppearanceType appearanceType = AppearanceType::Normal;
  float zombieRotate = 0.0f;
  std::vector<hm::Ref<hm::Transform>> Target;
  bool longRangeAttack = false;
  std::vector<int32_t> TargetCheckedList;
  int32_t CurrentCheck = 0;

  // Each target point once per round, in random order; none without target points.
  hm::Transform* GetTargetShouldBeGo();
  void InitCheckList() { TargetCheckedList.assign(Target.size(), 0); }
  float GetHalfWidth() const;
  float GetHalfLength() const;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

enum class WayPointAction : int32_t { JumNow = 0, StepUpFence = 1, StepUp = 2, None = 3 };

class ZombieWayPoint : public hm::Component {
 public:
  WayPointAction ActionType = WayPointAction::None;
  // The walker's "JumpType" of the action; 0 for none.
  static int32_t JumpType(WayPointAction action);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// Registers the placement markers for templates and scenes. Idempotent.
void RegisterZombiePlacementComponents();

}  // namespace VIrizuzu
