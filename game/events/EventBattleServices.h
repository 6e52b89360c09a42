#pragma once
// The live event's side of what the battle asks: its task list, its definition and controller,
// the gun-trial screen and its look on the battle's drops.
namespace VIrizuzu {

// Installs it as BattleEventServices (idempotent).
void InstallBattleEventServices();

}  // namespace VIrizuzu
