#include "game/tutorial/CutSceneManager.h"

#include "engine/core/World.h"
#include "game/battle/Gameplay.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

void CutSceneManager::SkipCutScence() {
  isPlayingCutScene = false;
  if (HSystem* system = HSystem::instance()) system->ResetPlayerPos();
  // Not Gameplay::instance(): that would make a driver outside a battle.
  Gameplay* gameplay = Gameplay::Existing();
  if (!gameplay) return;
  gameplay->SpawnZombieImmediately();
  gameplay->ShowGuiCooldown();
  // The HUD and the cut-scene screen come with their own issues.
}

}  // namespace VIrizuzu
