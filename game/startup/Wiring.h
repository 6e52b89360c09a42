#pragma once
// The composition root's wiring, one function per floor below it. Each installs the services through
// which its floor's rooms reach the rooms above them; HSystem::Start runs them all at start-up.
namespace VIrizuzu {
class HSystem;

// game/framework, config, profile and online (WireLowerFloors.cpp).
void WireLowerFloors(HSystem& system);
// game/shell (WireShell.cpp).
void WireShell(HSystem& system);
// game/world and zombies (WireZombies.cpp).
void WireZombies(HSystem& system);
// game/battle (WireBattle.cpp).
void WireBattle(HSystem& system);
}  // namespace VIrizuzu
