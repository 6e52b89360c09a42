/*
 * Keeps the one installed WorldServices, plus a default object that Current() answers with while
 * none is installed. Install destroys the previous object, so a reference from Current() must not
 * be kept across it.
 */
#include "game/world/WorldServices.h"

#include "engine/core/Log.h"

namespace VIrizuzu {
namespace {

std::unique_ptr<WorldServices>& Installed() {
  static std::unique_ptr<WorldServices> installed;
  return installed;
}

}  // namespace

WorldServices& WorldServices::Current() {
  static WorldServices defaults;
  return Installed() ? *Installed() : defaults;
}

void WorldServices::Install(std::unique_ptr<WorldServices> services) { Installed() = std::move(services); }

bool WorldServices::IsDefault() { return !Installed(); }

void WorldServices::ReportIfAtDefault() {
  if (IsDefault()) hm::LogInfo("seam at its default: WorldServices (no battle player, row or arrows answer)");
}

}  // namespace VIrizuzu
