#pragma once
// The base of every loading kind: a numbered series of steps that the loading driver runs one per
// frame. Kinds override Update, call the base and act on the step numbers they know.
#include <cstdint>
#include <string>

#include "game/framework/GameTypes.h"

namespace VIrizuzu {

class LoadingManager;

class Loading {
 public:
  explicit Loading(LoadingManager& owner) : manager(&owner) {}
  virtual ~Loading() = default;
  Loading(const Loading&) = delete;
  Loading& operator=(const Loading&) = delete;

  virtual void Update(int32_t stepNumber) { currentStep = stepNumber; }

  LoadingManager* manager;
  int32_t currentStep = 0;
  int32_t numberLoadingSteps = 100;
};

// A loading into a battle scene: the driver holds it at its last step until the player is ready,
// and raises OnLoadedBattle when it ends.
class BattleLoading : public Loading {
 public:
  BattleLoading(LoadingManager& owner, SceneID scene, std::string name)
      : Loading(owner), sceneID(scene), sceneName(std::move(name)) {}

  SceneID sceneID;
  std::string sceneName;  // loads by name when not empty
};

}  // namespace VIrizuzu
