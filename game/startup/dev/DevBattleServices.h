#pragma once
// The developer roads' side of what the battle and its briefing ask: the auto-play bot, the
// shock-wave's fish-eye pulse and the quick-play panel's gun-trial switch.
namespace VIrizuzu {

// Installs it as BattleDevServices (idempotent).
void InstallDevBattleServices();

}  // namespace VIrizuzu
