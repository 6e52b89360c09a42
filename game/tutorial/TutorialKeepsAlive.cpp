// The battle's questions to the story runner about who may not die.
#include "game/tutorial/TutorialKeepsAlive.h"

#include "game/tutorial/HTutorialManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/zombies/ZombieProgressSeams.h"

namespace VIrizuzu {

// Only a story runner that started its stories keeps anyone alive: without the first-play tutorial
// every story counts as ended, and a battle played without the runner (tools, checks) has none.
bool TutorialKeepsAlive(bool isPlayer) {
  const TutorialManager* runner = TutorialManager::instance;
  return runner && runner->isInit && TutorialManager::IsImmortal(isPlayer);
}

namespace {

class TutorialZombieServices final : public ZombieTutorialServices {
 public:
  bool KeepsVictimAlive() const override { return TutorialKeepsAlive(false); }
  bool SlowMotion() const override { return HTutorialManager::isSlowMotion; }
};

}  // namespace

void InstallTutorialZombieServices() {
  static TutorialZombieServices services;
  ZombieTutorialServices::Install(&services);
}

}  // namespace VIrizuzu
