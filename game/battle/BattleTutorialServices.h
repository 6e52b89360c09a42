#pragma once
// What the battle asks of the tutorial and the cut-scenes: whether a cut-scene plays or the story
// tutorial runs, the tutorial's battle events (a win, a reload, the sniper's zoom), and the
// guide's text effects that the result screen plays. The default has no tutorial and no
// cut-scene; the tutorial's side is installed at start-up (game/startup/WireBattle.cpp).
namespace hm {
class SceneObject;
}

#include "game/framework/ServiceLayer.h"

namespace VIrizuzu {

class BattleTutorialServices : public SeamSlot<BattleTutorialServices> {
 public:
  virtual ~BattleTutorialServices() = default;

  virtual bool IsPlayingCutScene() const { return false; }
  // A tutorial holds the controls (no pause then).
  virtual bool TutorialActive() const { return false; }
  // The first story's tutorial is being played.
  virtual bool FirstStoryRunning() const { return false; }
  // The story runner keeps the player alive at 1 health (while the first or the farm story runs).
  virtual bool KeepsPlayerAlive() const { return false; }

  // The battle was won; the reload button was pressed.
  virtual void BattleWon() {}
  virtual void GunReloaded() {}
  // The sniper's zoom reached its end: the sniper tutorial, when it runs, is complete (true).
  virtual bool CompleteSniperTutorial() { return false; }

  // The text effects below `root` (itself included) play their text again; `PlayTextEffect` only the
  // one on `object`, false when it has none.
  virtual void PlayTextEffects(hm::SceneObject& root) { (void)root; }
  virtual bool PlayTextEffect(hm::SceneObject& object) {
    (void)object;
    return false;
  }
};

}  // namespace VIrizuzu
