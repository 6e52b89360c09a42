#pragma once
// The store's side of what the battle's loot boxes ask: purchases and localized prices.
namespace VIrizuzu {

// Installs it as BattleStoreServices (idempotent).
void InstallBattleStoreServices();

}  // namespace VIrizuzu
