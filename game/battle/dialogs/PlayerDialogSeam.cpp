/*
 * Passes the dialogs' revive and lose-camera requests to the player in the current world. The
 * player is looked up for each request, so no pointer is carried from one battle to the next.
 */
#include "game/battle/dialogs/PlayerDialogSeam.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/player/PlayerController.h"

namespace VIrizuzu {

namespace {
PlayerController* BattlePlayer() {
  hm::World* world = hm::World::Current();
  PlayerController* player = world ? world->FindObjectOfType<PlayerController>() : nullptr;
  if (!player) hm::LogWarning("battle dialog: no player in the scene");
  return player;
}
}  // namespace

void PlayerDialogSeam::RevivePlayer(bool grenadeBlast) {
  if (PlayerController* player = BattlePlayer()) player->Revive(grenadeBlast);
}

void PlayerDialogSeam::CameraLose() {
  if (PlayerController* player = BattlePlayer()) player->CameraLose();
}

void PlayerDialogSeam::InstallForGame() {
  // Static, so the installed pointer stays valid after this function returns.
  static PlayerDialogSeam seam;
  Install(&seam);
}

}  // namespace VIrizuzu
