/*
 * Hands out walk targets for spawn boxes, turns way-point actions into jump numbers, and raises or
 * lowers objects that pass through height zones. A zone's trigger callbacks look up the height
 * controller on the collider's object and pass on enter, stay and exit; the controller answers
 * with tweens that read Height and write SetHeight. Both of these work on the walker's agent when
 * there is one and on the object's own transform otherwise.
 */
#include "game/zombies/kinds/ZombiePlacement.h"

#include <cmath>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/zombies/ZombieWalkingBase.h"

namespace VIrizuzu {

// TargetCheckedList counts how often a target was handed out, and a target is open while its count
// is below the round number CurrentCheck. With three targets the first call finds no count below
// 0, starts round 1 and picks from all three; the next two calls pick among those still at 0; the
// fourth starts round 2.
hm::Transform* ZombiePlacement::GetTargetShouldBeGo() {
  if (Target.empty()) return nullptr;
  // The counts must match Target one to one, because an index picked from them is used on Target.
  // A size mismatch covers the first call as well as a list whose length has changed.
  if (TargetCheckedList.size() != Target.size()) InitCheckList();
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < TargetCheckedList.size(); ++i) {
    if (TargetCheckedList[i] < CurrentCheck) open.push_back(i);
  }
  hm::Random& random = hm::Random::Engine();
  std::size_t picked = 0;
  if (!open.empty()) {
    picked = open[static_cast<std::size_t>(random.Range(0, static_cast<int>(open.size())))];
  } else {
    ++CurrentCheck;
    picked = static_cast<std::size_t>(random.Range(0, static_cast<int>(Target.size())));
  }
  ++TargetCheckedList[picked];
  return Target[picked].Get();
}

// The box is measured by its world scale alone: a scale of 4 along x gives a half width of 2.
float ZombiePlacement::GetHalfWidth() const { return transform()->lossyScale().x * 0.5f; }
float ZombiePlacement::GetHalfLength() const { return transform()->lossyScale().z * 0.5f; }

void ZombiePlacement::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  if (!props.is_object()) return;
  if (const auto it = props.find("appearanceType"); it != props.end() && it->is_number_integer()) {
    appearanceType = static_cast<AppearanceType>(it->get<int32_t>());
  }
  if (const auto it = props.find("zombieRotate"); it != props.end() && it->is_number()) zombieRotate = it->get<float>();
  if (const auto it = props.find("longRangeAttack"); it != props.end() && it->is_boolean()) {
    longRangeAttack = it->get<bool>();
  }
  if (const auto it = props.find("Target"); it != props.end() && it->is_array()) {
    Target.assign(it->size(), nullptr);
    // The list is sized now; each entry is filled once the tree is complete.
    for (std::size_t i = 0; i < it->size(); ++i) {
      // An entry that gives no path stays null but still takes its turn in GetTargetShouldBeGo,
      // which then returns null.
      if (auto path = hm::RefPathOf((*it)[i], ctx, "Target")) ctx.ResolveRef(std::move(*path), Target[i]);
    }
  }
}

// The result is the action's own value plus one, except for None, whose value is 3 but which gives
// 0, so a plain cast would not do.
int32_t ZombieWayPoint::JumpType(WayPointAction action) {
  switch (action) {
    case WayPointAction::JumNow: return 1;
    case WayPointAction::StepUpFence: return 2;
    case WayPointAction::StepUp: return 3;
    case WayPointAction::None: break;
  }
  return 0;
}

void ZombieWayPoint::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  if (const auto it = props.find("ActionType"); it != props.end() && it->is_number_integer()) {
    const int32_t value = it->get<int32_t>();
    // Checked before the cast so that no unnamed action gets in from the data; an unknown number
    // leaves ActionType as it was.
    if (value >= 0 && value <= 3) {
      ActionType = static_cast<WayPointAction>(value);
    } else {
      hm::LogWarning("Unknown way-point action " + std::to_string(value));
    }
  }
}

namespace {
hm::NavAgent* AgentOf(const hm::Component& lifted) {
  const ZombieWalkingBase* walker = lifted.sceneObject()->GetComponent<ZombieWalkingBase>();
  return walker ? walker->LiftingAgent() : nullptr;
}
}  // namespace

float ZombieHieghtController::Height() const {
  const hm::NavAgent* agent = AgentOf(*this);
  return (agent ? agent->transform() : transform())->position().y;
}

void ZombieHieghtController::SetHeight(float height) {
  if (hm::NavAgent* agent = AgentOf(*this)) {
    // The offset is shifted by the height still missing: offset 0.1, agent at 2.0 and a wanted
    // height of 2.5 give 0.6.
    agent->SetBaseOffset(agent->baseOffset() + height - agent->transform()->position().y);
    return;
  }
  // Without an agent, x and z come from newpos, recorded when RiseTo began, so the tween holds the
  // object at that spot.
  transform()->SetPosition({newpos.x, height, newpos.z});
}

hm::Tween ZombieHieghtController::RiseTo(float height) {
  const hm::Vector3 at = transform()->position();
  newpos = {at.x, height, at.z};
  return hm::Tweens::To([this] { return Height(); }, [this](float y) { SetHeight(y); }, height, kSeconds)
      .SetEase(hm::Ease::Linear)
      .SetTarget(this);
}

// The tweens call back into this object through a captured pointer, so they must not run on after
// it is disabled.
void ZombieHieghtController::OnDisable() {
  tweener1.Kill();
  tweener2.Kill();
  tweener3.Kill();
}

void ZombieHieghtController::ObjEnter(float heightPlus) {
  tweener2.Kill();
  tweener3.Kill();
  tweener1 = RiseTo(heightPlus);
}

// Takes over from the enter tween. Once the height is within 0.00001 of the goal no new tween is
// started, so an object resting at the zone's height is left alone.
void ZombieHieghtController::ObjStay(float heightPlus) {
  tweener1.Kill();
  if (std::abs(Height() - heightPlus) < 1e-5f) return;
  tweener2 = RiseTo(heightPlus);
}

void ZombieHieghtController::ObjExit() {
  tweener1.Kill();
  tweener2.Kill();
  tweener3 = RiseTo(0.0f);
}

namespace {
// Null for a missing collider or an object without a height controller, which lets the zone pass
// over whatever else touches it.
ZombieHieghtController* Lifted(hm::Collider* other) {
  return other ? other->sceneObject()->GetComponent<ZombieHieghtController>() : nullptr;
}

std::string Metres(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}
}  // namespace

void MapHieghtController::OnTriggerEnter(hm::Collider* other) {
  ZombieHieghtController* lifted = Lifted(other);
  if (!lifted) return;
  hm::LogInfo("height zone '" + name() + "': '" + lifted->name() + "' rises to " + Metres(heightPlus));
  lifted->ObjEnter(heightPlus);
}
void MapHieghtController::OnTriggerStay(hm::Collider* other) {
  if (ZombieHieghtController* lifted = Lifted(other)) lifted->ObjStay(heightPlus);
}
void MapHieghtController::OnTriggerExit(hm::Collider* other) {
  ZombieHieghtController* lifted = Lifted(other);
  if (!lifted) return;
  hm::LogInfo("height zone '" + name() + "': '" + lifted->name() + "' leaves at " + Metres(lifted->Height()));
  lifted->ObjExit();
}

void MapHieghtController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  if (const auto it = props.find("heightPlus"); it != props.end() && it->is_number()) heightPlus = it->get<float>();
}

void RegisterZombiePlacementComponents() {
  hm::ComponentRegistry::Register<ZombiePlacement>("ZombiePlacement");
  hm::ComponentRegistry::Register<ZombieWayPoint>("ZombieWayPoint");
  hm::ComponentRegistry::Register<ZombieHieghtController>("ZombieHieghtController");
  hm::ComponentRegistry::Register<MapHieghtController>("MapHieghtController");
}

}  // namespace VIrizuzu
