#pragma once
// What the battle HUD asks of subsystems not in the build yet: world ops and mods, the region
// manager, the tutorial and cut-scenes, the options screen and the
// screenshot review.
// The defaults answer through the battle's PvP, map and tutorial services (world ops, region,
// tutorial), from the profile's mods, or as if the subsystem were absent. Each subsystem installs
// its own when it arrives.
#include <cstdint>
#include <vector>

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

class HudNeighbours {
 public:
  virtual ~HudNeighbours() = default;
  static HudNeighbours& Current();
  // Not owned; null puts the defaults back.
  static void Install(HudNeighbours* neighbours);

  // --- world ops and mods ---
  // The current world-ops difficulty's score ceiling and its mission's time limit in seconds.
  virtual int32_t WorldOpsMaxScore() const;
  virtual float WorldOpsBattleTime() const;
  // The equipped mods (type of each) of a world-ops battle.
  virtual std::vector<int32_t> EquippedModTypes() const;

  // --- region manager ---
  virtual int32_t CurActiveRegion() const;  // through the battle's map services

  // --- tutorial and cut-scenes ---
  // By default the story tutorial's answers.
  virtual bool TutorialBlocksPause() const;
  virtual bool TutorialRunning() const;
  virtual bool NewZombieIntroOpen() const { return false; }

  // --- screens ---
  // The options screen that pauses the battle.
  virtual void ShowOptionsScreen();
};

}  // namespace VIrizuzu
