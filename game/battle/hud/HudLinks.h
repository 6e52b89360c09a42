#pragma once
// Look-ups the HUD makes every frame: the root object, the running battle, the player and the gun.
// Each answers none when it is not there; nothing is created.
#include "engine/core/World.h"
#include "game/battle/Gameplay.h"
#include "game/battle/player/PlayerController.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu::HudLinks {

inline HSystem* System() { return HSystem::instance(); }

inline Gameplay* RunningGameplay() {
  return Gameplay::Existing();
}

inline PlayerController* Player() {
  HSystem* sys = System();
  return sys ? sys->player.Get() : nullptr;
}

inline GunController* Gun() {
  PlayerController* player = Player();
  return player ? player->gun.Get() : nullptr;
}

// The current region mission's kind (WorldOps 4, PvP 5; Main 0 without the region side).
inline int32_t RegionMissionType() {
  const HSystem* sys = System();
  return sys && sys->missionServices ? sys->missionServices->CurRegionMissionType() : 0;
}

inline MissionType Mission() {
  const HSystem* sys = System();
  return sys ? sys->missiontype : MissionType::Normal;
}

}  // namespace VIrizuzu::HudLinks
