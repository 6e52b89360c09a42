/*
 * Forwards the HUD's ability, grenade, aid kit and step buttons to the player held by HSystem. The
 * player is looked up again on each call, so no pointer outlives a press, and an unknown ability
 * or direction number is ignored. StartRage takes another path: it needs a valid Gameplay rather
 * than a player.
 */
#include "game/battle/player/PlayerHudActions.h"

#include "game/battle/Gameplay.h"
#include "game/battle/player/PlayerConsumables.h"
#include "game/battle/player/PlayerController.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu::PlayerHudActions {
namespace {

constexpr float kRageArrowVelocity = 500.0f;

PlayerController* Player() {
  HSystem* sys = HSystem::instance();
  return sys ? sys->player.Get() : nullptr;
}

}  // namespace

bool IsSpAbReady(int32_t kind) {
  const PlayerController* p = Player();
  if (!p) return false;
  switch (kind) {
    case 0: return p->IsFireSpAbReady();
    case 1: return p->IsNovaSpAbReady();
    case 2: return p->IsLightningSpAbReady();
    default: return false;
  }
}

void UseSpAb(int32_t kind) {
  PlayerController* p = Player();
  if (!p) return;
  switch (kind) {
    case 0: p->UseFireSpAb(); break;
    case 1: p->UseNovaSpAb(); break;
    case 2: p->UseLightningSpAb(); break;
    default: break;
  }
}

void ThrowGrenades(hm::SceneObject* countEffect) {
  if (PlayerController* p = Player()) p->ThrowGrenades(countEffect);
}

void UseAidKit(hm::SceneObject* countEffect, hm::SceneObject* healFlash) {
  if (PlayerController* p = Player()) p->UseAidKid(countEffect, healFlash);
}

void StepPlayer(int32_t direction) {
  PlayerController* p = Player();
  if (!p) return;
  switch (direction) {
    case 0: p->StepFoward(); break;
    case 1: p->StepBack(); break;
    case 2: p->StepLeft(); break;
    case 3: p->StepRight(); break;
    default: break;
  }
}

void StartRage() {
  if (!Gameplay::IsInstanceValid()) return;
  Gameplay::instance()->SlowMotionZombies();
  // Ten times the declared default of 50. The field is static, so the speed applies to every
  // DirectionLine and stays until something else writes it.
  DirectionLine::velocity = kRageArrowVelocity;
}

}  // namespace VIrizuzu::PlayerHudActions
