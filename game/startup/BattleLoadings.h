#pragma once
// The loadings into battle scenes: the steps every battle shares (flags, the driver's set-up, the
// zombie kinds and templates the battle can spawn) and those of the scene kind (the scene itself, a
// low-end trim, routes and walls), ending in the switch to the running battle.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/framework/GameTypes.h"
#include "game/shell/loading/Loading.h"
#include "game/shell/loading/LoadingManager.h"

namespace VIrizuzu {

enum class ZombieModel : int32_t;

// The zombie kinds whose meshes a battle loading records at `step` (73 to 86), in order.
// `countOf(kind)` is the most zombies of that kind the battle can spawn.
std::vector<ZombieModel> ZombieKindsAtStep(int32_t step, const std::function<int32_t(ZombieModel)>& countOf,
                                           MissionType missionType);

// What a battle scene kind loads.
struct BattleSceneKind {
  LoadingKind kind;
  SceneID scene;
  const char* caption;        // step 50
  int32_t buildIndex;         // loaded by this when the request has no scene name
  const char* lowDeviceOff;   // the scene object switched off on Low devices (step 51); null for none
};
// The kinds in the driver's order; Harbour last (the driver never picks it).
const std::vector<BattleSceneKind>& BattleSceneKinds();

// A battle loading: the common steps first, then the scene kind's of the same number.
class BattleSceneLoading : public BattleLoading {
 public:
  BattleSceneLoading(LoadingManager& owner, const BattleSceneKind& kind, SceneID scene, std::string name);
  void Update(int32_t stepNumber) override;
  // Run when the driver ends the load: the battle begins.
  static void OnLoadedBattle();

  const BattleSceneKind& sceneKind;

 private:
  void CommonStep(int32_t stepNumber);
  void SceneStep(int32_t stepNumber);
  void Caption(const std::string& text) const;
};

// Installs the battle kinds' makers on the driver (kinds already installed are kept).
void InstallBattleLoadings(LoadingManager& loading);

}  // namespace VIrizuzu
