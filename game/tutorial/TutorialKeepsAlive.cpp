// The battle's questions to the story runner about who may not die.
#include "game/battle/player/PlayerServices.h"
#include "game/tutorial/TutorialManager.h"
#include "game/zombies/ZombieServices.h"

namespace VIrizuzu {

namespace {
// Only a story runner that started its stories keeps anyone alive: without the first-play tutorial
// every story counts as ended, and a battle played without the runner (tools, checks) has none.
bool KeepsAlive(bool isPlayer) {
  const TutorialManager* runner = TutorialManager::instance;
  return runner && runner->isInit && TutorialManager::IsImmortal(isPlayer);
}
}  // namespace

bool PlayerServices::TutorialKeepsPlayerAlive() const { return KeepsAlive(true); }
bool ZombieServices::TutorialKeepsVictimAlive() const { return KeepsAlive(false); }

}  // namespace VIrizuzu
