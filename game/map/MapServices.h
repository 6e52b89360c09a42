#pragma once
// The world map's answers to the seams of the screens, the wallet, the battle exits and the loot
// boxes: its click guard, its popup wait, the level-up popup's showing, its energy bars and its
// hiding under a box opening. Each sits on the answers installed before it and passes on the rest.
namespace VIrizuzu {

class HSystem;

// Installs the four layers once; a second call changes nothing.
void InstallWorldMapServices(HSystem& sys);
// Takes the layers off again where nothing sits on them (the map's end; tests).
void UninstallWorldMapServices(HSystem* sys);

}  // namespace VIrizuzu
