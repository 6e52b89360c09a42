/*
 * Finds buttons for developer roads to tap and pauses the bot meanwhile.
 */
#include "game/startup/dev/RoadTaps.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/UIWidgets.h"
#include "game/startup/dev/AutoPlay.h"

namespace VIrizuzu {

hm::SceneObject* ButtonOf(hm::World& world, const hm::SceneObject* root, std::string_view handler) {
  const auto buttons = root ? root->GetComponentsInChildren<ButtonMessage>() : world.FindObjectsOfType<ButtonMessage>();
  for (ButtonMessage* b : buttons) {
    if (b->functionName == handler && b->sceneObject()->activeInHierarchy()) return b->sceneObject();
  }
  return nullptr;
}

void HoldAutoPlay(bool hold, bool& held) {
  HSystem* sys = HSystem::Existing();
  auto* bot = sys ? dynamic_cast<AutoPlay*>(&sys->autoPlay()) : nullptr;
  // A bot that is already stopped is not taken over: held stays false, so a later release does not
  // start it. Repeating the same request each frame changes nothing.
  if (!bot || hold == held || (hold && !bot->isAutoProcessMission)) return;
  held = hold;
  bot->isAutoProcessMission = !hold;
  if (!hold) bot->CheckNewAction();
}

}  // namespace VIrizuzu
