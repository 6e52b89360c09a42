/*
 * Keeps one pointer to the installed set of map screens and hands out a default instance, whose
 * calls only log, while that pointer is null.
 */
#include "game/map/MapScreens.h"

#include "engine/core/Log.h"

namespace VIrizuzu {

namespace {
MapScreens*& Installed() {
  static MapScreens* installed = nullptr;
  return installed;
}
}  // namespace

MapScreens& MapScreens::Current() {
  static MapScreens none;
  return Installed() ? *Installed() : none;
}

// The object is not owned, so the caller keeps it alive while installed; null brings the default
// back.
void MapScreens::Install(MapScreens* screens) { Installed() = screens; }
bool MapScreens::IsDefault() { return Installed() == nullptr; }

void MapScreens::Missing(const std::string& what) {
#ifdef HM_DEV_TOOLS
  hm::LogInfo("seam at its default: MapScreens (no " + what + " in this build)");
#else
  (void)what;
#endif
}

}  // namespace VIrizuzu
