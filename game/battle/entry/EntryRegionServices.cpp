/*
 * Keeps one process-wide pointer to the installed services; Current() looks it up on each call and
 * answers with a function-local default while the pointer is null.
 */
#include "game/battle/entry/EntryRegionServices.h"

namespace VIrizuzu {
namespace {
EntryRegionServices*& Installed() {
  static EntryRegionServices* services = nullptr;
  return services;
}
}  // namespace

EntryRegionServices& EntryRegionServices::Current() {
  static EntryRegionServices fallback;
  EntryRegionServices* services = Installed();
  return services ? *services : fallback;
}

void EntryRegionServices::Install(EntryRegionServices* services) { Installed() = services; }

bool EntryRegionServices::IsDefault() { return Installed() == nullptr; }

}  // namespace VIrizuzu
