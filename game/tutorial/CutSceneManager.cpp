#include "game/tutorial/CutSceneManager.h"

#include "engine/core/World.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/battle/scene/ControlDynamicObject.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

void CutSceneManager::SkipCutScence() {
  isPlayingCutScene = false;
  // The battle loading hid the HUD; the end of the intro brings it back where the screen wants it.
  PlayerServices& hud = PlayerServices::Current();
  hud.VisibleAll(true);
  hud.UpdateAnchor();
  HideCutSceneLayer();
  if (HSystem* system = HSystem::instance()) system->ResetPlayerPos();
  // Not Gameplay::instance(): that would make a driver outside a battle.
  Gameplay* gameplay = Gameplay::Existing();
  if (!gameplay) return;
  if (DynamicObjectManager* objects = DynamicObjectManager::Existing(); objects && gameplay->UsesDynamicObjects()) {
    objects->UpdateObjectBehavior();
  }
  gameplay->SpawnZombieImmediately();
  gameplay->ShowGuiCooldown();
}

}  // namespace VIrizuzu
