// The battle driver's side of the crossbow target trials: the targets from the trial's rows, their
// start times and the end of the trial.
#include <algorithm>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "game/battle/Gameplay.h"
#include "game/battle/trials/TargetObject.h"
#include "game/config/ConfigCrossbow.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {

// Longest wait in seconds for the next target once CheckSpawnNextObject finds none up.
constexpr float kNextTargetGap = 2.0f;
// Starting value of the search for the soonest start. It exceeds the gap, so with nothing waiting
// the shift loop still runs but finds no target to move.
constexpr float kNoneWaiting = 1000.0f;

using S = TargetObject::ObjectState;

// The targets of `table` for the battle's mission, each from its object row's template; a row
// without its object row or template is left out with a log line.
void BuildTargets(Gameplay& battle, const std::shared_ptr<ConfigCrossbowMission>& table) {
  // Cleared ahead of the early returns, so a battle without a world or table keeps no targets from
  // an earlier set-up.
  battle.targetObjects.clear();
  hm::World* world = hm::World::Current();
  if (!world) return;
  hm::SceneObject* parent = world->CreateObject("Target");
  const int32_t mission = battle.currBattle ? battle.currBattle->missionID : 0;
  if (!table) {
    hm::LogWarning("trial: no target table for mission " + std::to_string(mission));
    return;
  }
  const auto objects = ConfigManager::instance().configCrossbowObject();
  for (const auto& row : table->GetRecordsByMission(mission)) {
    const auto object = objects ? objects->GetRecordsById(row->ObjectId) : nullptr;
    if (!object) {
      hm::LogWarning("trial: no target object row " + std::to_string(row->ObjectId) + "; its target is left out");
      continue;
    }
    const std::string path = "Prefab/Item/" + object->ObjectName;
    const auto asset = hm::Template::Load(path);
    hm::SceneObject* copy = asset ? asset->Instantiate(*world, {}, hm::Quaternion::Identity()) : nullptr;
    TargetObject* target = copy ? copy->GetComponent<TargetObject>() : nullptr;
    if (!target) {
      hm::LogWarning("trial: no target template " + path + "; its target is left out");
      // The copy is already in the world at this point, so it has to be removed and not just
      // skipped.
      if (copy) world->Destroy(copy);
      continue;
    }
    copy->transform()->SetParent(parent->transform(), false);
    // Comes after the parenting because SetUp writes the position, rotation and scale itself.
    target->SetUp(*row, object->Score);
    battle.targetObjects.emplace_back(target);
  }
  hm::LogInfo("trial: " + std::to_string(battle.targetObjects.size()) + " targets");
}

}  // namespace

void Gameplay::InitForSpecialWeaponTrial1() {
  BuildTargets(*this, ConfigManager::instance().configMissionCrossbowTrialTarget());
}

void Gameplay::InitForSpecialWeaponTrial4() {
  BuildTargets(*this, ConfigManager::instance().configMissionCrossbowTrialBullseye());
}

// Each waiting target counts down its own startfrom. Active() moves it out of InActive, so a
// raised target takes no further part in the countdown.
void Gameplay::UpdateSpawnTargetObject(float deltaTime) {
  for (const auto& ref : targetObjects) {
    TargetObject* target = ref.Get();
    if (!target || target->status != S::InActive) continue;
    target->startfrom -= deltaTime;
    if (target->startfrom <= 0.0f) target->Active();
  }
}

// Raises the targets whose start is exactly 0 without a countdown step; one that starts at 0.5 is
// left to UpdateSpawnTargetObject.
void Gameplay::CallActiveObjectImmediately() {
  for (const auto& ref : targetObjects) {
    if (TargetObject* target = ref.Get(); target && target->status == S::InActive && target->startfrom == 0.0f) {
      target->Active();
    }
  }
}

// Only Appear and Active count as up. A target that is breaking (Hit) or going down (Hide) does
// not hold back the next one.
bool Gameplay::HaveActiveObject() const {
  return std::ranges::any_of(targetObjects, [](const hm::Ref<TargetObject>& ref) {
    const TargetObject* target = ref.Get();
    return target && (target->status == S::Appear || target->status == S::Active);
  });
}

// Reached from a target that has broken or begun to hide. While another is up nothing changes;
// otherwise the waiting starts are pulled forward, or the trial is won when none is left waiting.
void Gameplay::CheckSpawnNextObject() {
  if (HaveActiveObject()) return;
  float soonest = kNoneWaiting;
  bool waiting = false;
  for (const auto& ref : targetObjects) {
    if (const TargetObject* target = ref.Get(); target && target->status == S::InActive) {
      waiting = true;
      soonest = std::min(soonest, target->startfrom);
    }
  }
  if (soonest > kNextTargetGap) {
    for (const auto& ref : targetObjects) {
      if (TargetObject* target = ref.Get(); target && target->status == S::InActive) {
        // The same amount comes off every waiting start, which keeps their spacing: 5 and 9 become
        // 2 and 6. A soonest start of 2 or less moves nothing.
        target->startfrom -= soonest - kNextTargetGap;
      }
    }
  }
  if (!waiting) {
    // The system object learns of the win before Win runs; without that object Win still runs.
    if (HSystem* system = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr) system->IsWin(true);
    Win("");
  }
}

void Gameplay::DisableAllObject() {
  for (const auto& ref : targetObjects) {
    if (TargetObject* target = ref.Get()) target->ForceHide();
  }
}

}  // namespace VIrizuzu
