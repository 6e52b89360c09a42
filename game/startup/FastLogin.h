#pragma once
// The developer quick start: a scene object that names the battle scene to start straight into.
#include "game/framework/GameTypes.h"
#include "game/framework/SingletonMono.h"

namespace VIrizuzu {

class FastLogin : public GFramework::SingletonMono<FastLogin> {
 public:
  SceneID sceneID = SceneID::Map;

  // The scene a quick start loads for `id`: the battle scenes it knows, else Hospital.
  static SceneID SceneToLoad(SceneID id) {
    switch (id) {
      case SceneID::Hospital: case SceneID::Bridge: case SceneID::Subway_Station: case SceneID::City_Corner:
      case SceneID::Slum: case SceneID::ChinaTown: case SceneID::ChinaTownView_2: case SceneID::Biolab:
      case SceneID::Harbour:
        return id;
      default:
        return SceneID::Hospital;
    }
  }

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

}  // namespace VIrizuzu
