#pragma once
// The battle's intro cut-scene, as far as the battle needs it: skipping it starts the battle view.
namespace VIrizuzu {

class CutSceneManager {
 public:
  // While set, the battle driver does nothing each frame.
  static inline bool isPlayingCutScene = false;
  // Ends the intro at once: the zombies due at once come out, the player stands at its start
  // point and the first wave begins.
  static void SkipCutScence();
};

}  // namespace VIrizuzu
