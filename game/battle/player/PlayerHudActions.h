#pragma once
// The battle HUD's buttons that act on the player: abilities, grenades, aid kits, stand steps.
// Each does nothing outside a battle with a player.
#include <cstdint>

namespace hm {
class SceneObject;
}

namespace VIrizuzu::PlayerHudActions {

// Abilities: 0 fire, 1 ice (nova), 2 lightning.
bool IsSpAbReady(int32_t kind);
void UseSpAb(int32_t kind);
void ThrowGrenades(hm::SceneObject* countEffect);
void UseAidKit(hm::SceneObject* countEffect, hm::SceneObject* healFlash);
// 0 forward, 1 back, 2 left, 3 right.
void StepPlayer(int32_t direction);
// The rage button: the driver starts the slow motion; arrows fly flat meanwhile.
void StartRage();

}  // namespace VIrizuzu::PlayerHudActions
