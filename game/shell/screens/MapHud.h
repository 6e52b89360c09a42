#pragma once
// The map scene's own buttons, drawn over the screens while the scene lives: its settings button
// opens the options screen on its "SETTINGS" face. The scene's holder draws the template; the
// drawn root's copy answers the taps.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

class MapHud : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/Map/MapHud";

  bool draw = false;  // the scene's holder: draws the template and takes it away with the scene
  hm::Ref<hm::SceneObject> drawn;

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Start() override;
  void OnDestroy() override;
  void Setting_OnClick();

  static void Register();
};

}  // namespace VIrizuzu
