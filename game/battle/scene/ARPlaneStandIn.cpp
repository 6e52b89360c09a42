/*
 * Pretends to scan for AR planes during a started AR battle and hands scene markers to it. Update
 * checks the game state and passes the frame time to Scan, which keeps the elapsed time and the
 * next marker between calls.
 */
#include "game/battle/scene/ARPlaneStandIn.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/framework/GameTypes.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

void ARPlaneStandIn::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRefs(props, "planes", ctx, planes);
  scanSeconds = props.value("scanSeconds", scanSeconds);
}

void ARPlaneStandIn::Update() {
  const HSystem* sys = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  Gameplay* battle = Gameplay::Existing();
  if (!sys || !battle || !sys->isGameStarted || sys->missiontype != MissionType::AR) return;
  Scan(*battle, static_cast<float>(hm::Time::deltaTime()));
}

bool ARPlaneStandIn::Scan(Gameplay& battle, float deltaTime) {
  // A pending plane also blocks the scan, so a second one is not offered while the first is on its
  // way.
  const bool wanted = !battle.ARZombieQueue.empty() && battle.ARPlanes.empty() && battle.pendingARPlanes == 0;
  if (!wanted || planes.empty()) {
    // An interrupted scan loses its progress and starts over from zero.
    scanned = 0.0f;
    return false;
  }
  scanned += deltaTime;
  if (MainUIEvent* ui = MainUIEvent::Existing()) ui->UpdateScanningProgress(std::min(scanned / scanSeconds, 1.0f), false);
  if (scanned < scanSeconds) return false;
  // Cleared before the search, so a search that finds no live marker also waits a full scan before
  // trying again.
  scanned = 0.0f;
  const auto count = static_cast<int32_t>(planes.size());
  // One lap at most: with three markers and next at 2 it tries 2, 0, 1, skipping those whose
  // object is gone.
  for (int32_t tried = 0; tried < count; ++tried) {
    hm::SceneObject* plane = planes[static_cast<std::size_t>(next)].Get();
    next = (next + 1) % count;
    if (!plane) continue;
    const hm::Vector3 at = plane->transform()->position();
    hm::LogInfo("ar: stand-in detector found " + plane->name() + " at " + std::to_string(at.x) + ", " +
                std::to_string(at.y) + ", " + std::to_string(at.z));
    battle.AddARPlane(plane);
    return true;
  }
  return false;
}

}  // namespace VIrizuzu
