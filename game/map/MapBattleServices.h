#pragma once
// The maps' side of what the battle asks: the region manager, the region map, the region's gun
// offer and piggy bank on a win, and the briefing's gun-trial bookkeeping.
namespace VIrizuzu {

// Installs it as BattleMapServices (idempotent).
void InstallBattleMapServices();

}  // namespace VIrizuzu
