#pragma once
// Scene markers of where zombies come from and where they go: spawn boxes that hand out their
// target points in rounds, and way points that ask an arriving walker for a jump or a step.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/world/ZombieTypes.h"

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

// An object lifted by height zones: raised to a zone's height while inside it, put back down to 0
// when it leaves, each move a linear 0.3 s tween of its world height. A walker on its agent is
// raised through the agent's base offset, since the agent sets its height every step.
class ZombieHieghtController : public hm::Component {
 public:
  static constexpr float kSeconds = 0.3f;
  hm::Tween tweener1, tweener2, tweener3;  // enter, stay, exit
  hm::Vector3 newpos{};

  void ObjEnter(float heightPlus);
  void ObjStay(float heightPlus);
  void ObjExit();
  // The world height of what is lifted.
  float Height() const;
  void OnDisable() override;

 private:
  hm::Tween RiseTo(float height);
  void SetHeight(float height);
};

// A trigger zone that lifts the objects carrying a height controller to `heightPlus`.
class MapHieghtController : public hm::Component {
 public:
  float heightPlus = 0.0f;
  void OnTriggerEnter(hm::Collider* other) override;
  void OnTriggerStay(hm::Collider* other) override;
  void OnTriggerExit(hm::Collider* other) override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// Registers the placement markers for templates and scenes. Idempotent.
void RegisterZombiePlacementComponents();

}  // namespace VIrizuzu
