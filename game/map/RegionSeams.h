#pragma once
// The region side's answers to the screen manager (entering the region map after a battle, the
// region shown and its main progress) and to the loot boxes (world-ops battles are region battles
// of that kind) and to the battle entry (the selected mission, the requirement warning's start), laid
// over whatever was installed before.
namespace VIrizuzu {

// Idempotent; the answers installed before stay below these.
void InstallRegionSeams();
// Takes them off again while nothing sits on them (the answers below come back).
void UninstallRegionSeams();

}  // namespace VIrizuzu
