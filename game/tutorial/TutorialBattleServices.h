#pragma once
// The tutorial's side of what the battle asks: the story tutorial, the cut-scenes, the sniper
// tutorial and the guide's text effects.
namespace VIrizuzu {

// Installs it as BattleTutorialServices (idempotent).
void InstallBattleTutorialServices();

}  // namespace VIrizuzu
