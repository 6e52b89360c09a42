#pragma once
// The PvP side of what the battle asks: the match screens, the local PvP player and the world-ops
// manager of the run.
namespace VIrizuzu {

// Installs it as BattlePvPServices (idempotent).
void InstallBattlePvPServices();

}  // namespace VIrizuzu
