/*
 * Serves the mission hooks that need the battle's own objects: the player and the zombies' target
 * marker. Each call looks them up afresh, and a move or placement whose object isn't there does
 * nothing.
 */
#include "game/battle/BattleMissionServices.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/BattleScene.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/player/PlayerController.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {

hm::SceneObject* Player() {
  const HSystem* system = HSystem::instance();
  return system ? system->playerObject.Get() : nullptr;
}

}  // namespace

MissionServices& BattleMissionServices::Next() const {
  // One shared set of defaults ends the chain, so callers of Next can forward without a null
  // check.
  static MissionServices defaults;
  return previous_ ? *previous_ : defaults;
}

bool BattleMissionServices::HasPlayer() const { return Player() != nullptr; }

void BattleMissionServices::PlaceZombieTarget(const hm::Vector3& position) {
  hm::World* world = hm::World::Current();
  if (TargetPositionZombie* target = world ? world->FindObjectOfType<TargetPositionZombie>() : nullptr) {
    target->transform()->SetPosition(position);
    // The marker keeps its position apart from its transform, so both are set; its next Update
    // recomputes the field from the player, if there is one.
    target->position = position;
  }
}

void BattleMissionServices::MovePlayer(const hm::Vector3& position) {
  if (hm::SceneObject* player = Player()) player->transform()->SetPosition(position);
}

void BattleMissionServices::AfterPlayerMoved() {
  HSystem* sys = HSystem::instance();
  if (PlayerController* player = sys ? sys->player.Get() : nullptr) {
    if (GunController* gun = player->gun.Get()) gun->UpdateEnvLightToPlayer();
    player->ResetDronePos();
  }
  // Passed on even when no player was found, so the earlier hooks still hear of the move.
  Next().AfterPlayerMoved();
}

}  // namespace VIrizuzu
