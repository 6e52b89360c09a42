#pragma once
// What a zombie's life tells the player's progress above the battle: a kill counted by the quests,
// daily tasks and achievements, and the first story's hold on a battle's victim. The defaults
// count nothing and hold no one; the start-up installs the quests' and the tutorial's answers.
#include "game/framework/ServiceLayer.h"
#include "game/world/ZombieTypes.h"

namespace VIrizuzu {

// zombies -> quests
class ZombieQuestReports : public SeamSlot<ZombieQuestReports> {
 public:
  virtual ~ZombieQuestReports() = default;
  virtual void CountKill(ZombieModel /*kind*/) {}
  // A boss has left the battle: one boss kill for the achievements.
  virtual void CountBossKill() {}
};

// zombies -> tutorial
class ZombieTutorialServices : public SeamSlot<ZombieTutorialServices> {
 public:
  virtual ~ZombieTutorialServices() = default;
  // The first story's first mission keeps its victim at 1 health.
  virtual bool KeepsVictimAlive() const { return false; }
  // A story holds the battle in slow motion: the zombies keep their states meanwhile.
  virtual bool SlowMotion() const { return false; }
};

}  // namespace VIrizuzu
