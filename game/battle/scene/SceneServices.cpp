/*
 * Keeps the one replaceable set of services that scene objects call, with defaults that forward
 * tank abilities to the current player and quest steps to the battle's event services. The choice
 * between installed set and defaults is made on each call of Current.
 */
#include "game/battle/scene/SceneServices.h"

#include "game/battle/BattleEventServices.h"

#include "game/battle/player/PlayerController.h"
#include "game/config/ConfigSceneObject.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

std::unique_ptr<SceneServices>& Installed() {
  static std::unique_ptr<SceneServices> installed;
  return installed;
}

// Null while there is no system or no player; the default abilities then do nothing.
PlayerController* Player() {
  HSystem* sys = HSystem::instance();
  return sys ? sys->player.Get() : nullptr;
}

}  // namespace

SceneServices& SceneServices::Current() {
  static SceneServices defaults;
  return Installed() ? *Installed() : defaults;
}

// Destroys the previously installed set, so a reference taken from Current before this call must
// not be used after it.
void SceneServices::Install(std::unique_ptr<SceneServices> services) { Installed() = std::move(services); }

bool SceneServices::IsDefault() { return !Installed(); }

void SceneServices::UseFireEnvirSpAb(hm::Vector3 position) {
  if (PlayerController* player = Player()) player->UseFireEnvirSpAb(position);
}

void SceneServices::CountEventQuest(int type, int count, int object) {
  BattleEventServices::Current().CountEventQuest(static_cast<EventQuestType>(type), count, object);
}

void SceneServices::UseNovaSpAb(hm::Vector3 position) {
  if (PlayerController* player = Player()) player->UseNovaSpAb(position);
}

}  // namespace VIrizuzu
