#pragma once

namespace VIrizuzu {

// Registers the live-event and gun-trial screens' components and puts the item-exchange screen and
// the live event's readiness behind the world map's screens seam. Called once by the game's setup.
void InstallEventScreens();

}  // namespace VIrizuzu
