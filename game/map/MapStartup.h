#pragma once
// What the first-start loading sets up of the world map side, and the component types it brings.
namespace hm {
class World;
}

namespace VIrizuzu {

void RegisterMapComponents();
// The unlock registry (kept with the system object), the level-up popup and the inventory's
// report of newly unlocked guns to it.
void StartUnlocks(hm::World& world);
// The world map of the run, subscribed to the profile and the loading driver, with its answers to
// the screens', wallet's, battle exits' and loot boxes' seams.
void StartWorldMap(hm::World& world);
// The region map's controller on the screen manager (the world map opens it) and the region side's
// seams; the screen itself is drawn on its first showing.
void StartRegionMap(hm::World& world);
// The region map's first pictures read ahead, while the lobby's loading screen is up.
void WarmRegionMap();

}  // namespace VIrizuzu
