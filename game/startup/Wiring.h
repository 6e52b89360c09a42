#pragma once
// The composition root's wiring, one function per floor below it. Each installs the services through
// which its floor's rooms reach the rooms above them; the system object runs them all when it wakes,
// before its own start-up and every area's own installs at its start (CompositionRoot.cpp).
namespace VIrizuzu {
class HSystem;

// game/framework, config, profile and online (WireLowerFloors.cpp).
void WireLowerFloors(HSystem& system);
// game/shell (WireShell.cpp).
void WireShell(HSystem& system);
// Its half that needs no system object: the game's answers under ScreenNeighbours and ShellServices
// (for tests of screens without one).
void WireShellAnswers();
// The region map's neighbours in the rooms beside it (WireRegionMap.cpp).
void WireRegionMap();
// game/world and zombies (WireZombies.cpp).
void WireZombies(HSystem& system);
// game/battle (WireBattle.cpp).
void WireBattle(HSystem& system);
}  // namespace VIrizuzu
