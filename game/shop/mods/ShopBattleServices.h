#pragma once
// The shop's side of what the battle's loot boxes ask: the mod item of a reward cell.
namespace VIrizuzu {

// Installs it as BattleShopServices (idempotent).
void InstallBattleShopServices();

}  // namespace VIrizuzu
