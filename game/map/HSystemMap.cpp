/*
 * Calls the caller's callback one frame later through a routine, so it never runs inside the
 * starting call.
 */
#include "game/shell/HSystem.h"

#include <utility>

#include "engine/core/Routine.h"

namespace VIrizuzu {

void HSystem::StartDownloadDroneAtlasBundle(std::function<void()> done) { StartRoutine(DroneAtlasDownload(std::move(done))); }

hm::Routine HSystem::DroneAtlasDownload(std::function<void()> done) {
  co_await hm::NextFrame{};
  if (done) done();
}

}  // namespace VIrizuzu
