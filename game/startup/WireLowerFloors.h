#pragma once
// The two halves of WireLowerFloors (Wiring.h), for the tests that install them without a system
// object: the registry's hooks, and the profile's and the online room's seams. Both are safe to
// repeat. Neither needs a system object, so they may run before HSystem wakes.
namespace VIrizuzu {
class ConfigManager;

// The hooks of `registry` to the PvP side (the seasons in play) and to the bundles (Init's step
// that empties the tables the downloaded bundles may hold).
void WireRegistry(ConfigManager& registry);
// The profile's seams to the quests, events, tutorial and world map, and the online room's to the
// events, battle, world map, shell screens and daily start-up road.
void WireProfileAndOnline();
// Whether any of those hooks and seams is still at its default, naming each in the log (for the
// developer build's seam report).
bool ReportLowerFloorSeamsAtDefault();
}  // namespace VIrizuzu
