/*
 * Picks who answers the screens in a fixed order: the installed object, then the installed
 * defaults, then a plain instance built on first use. Both pointers are read again on each call,
 * so a change counts from the next call.
 */
#include "game/shell/screens/ScreenNeighbours.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/online/CdnItemRequests.h"

namespace VIrizuzu {
namespace {
ScreenNeighbours* g_installed = nullptr;
ScreenNeighbours* g_defaults = nullptr;
}  // namespace

ScreenNeighbours& ScreenNeighbours::Current() { return g_installed ? *g_installed : Defaults(); }

void ScreenNeighbours::Install(ScreenNeighbours* neighbours) { g_installed = neighbours; }

bool ScreenNeighbours::IsDefault() { return g_installed == nullptr; }

ScreenNeighbours& ScreenNeighbours::Defaults() {
  static ScreenNeighbours plain;
  return g_defaults ? *g_defaults : plain;
}

void ScreenNeighbours::InstallDefaults(ScreenNeighbours* defaults) { g_defaults = defaults; }

bool ScreenNeighbours::DefaultsArePlain() { return g_defaults == nullptr; }

void ScreenNeighbours::LogIfDefault() {
  if (IsDefault()) hm::LogInfo("seam at its default: ScreenNeighbours (map, tutorial, ads, damage numbers)");
}

void ScreenNeighbours::RequestDownloadSkin(const std::string& spriteName, std::function<void()> done) {
  // Without a current request object nothing is requested, and `done` is dropped without being
  // run.
  if (CdnItemRequests* cdn = CdnItemRequests::Current()) cdn->RequestDownloadSkinFromCDN(spriteName, std::move(done), {});
}

}  // namespace VIrizuzu
