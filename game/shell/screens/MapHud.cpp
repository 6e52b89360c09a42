/*
 * Draws the map HUD template under the screen parent when the holder starts and destroys it when
 * the holder goes. The flag that permits drawing is off by default, so a copy inside the template
 * does not draw another HUD.
 */
#include "game/shell/screens/MapHud.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/shell/screens/OptionController.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {

void MapHud::ReadProperties(const nlohmann::json& props, hm::PropertyContext&) { draw = props.value("draw", draw); }

void MapHud::Start() {
  if (!draw) return;
  const auto source = hm::Template::Load(kPath);
  if (!source) {
    hm::LogError("MapHud: no template at " + std::string(kPath));
    return;
  }
  drawn = hm::Ref<hm::SceneObject>(source->Instantiate(*world(), ScreenParent(*world())));
}

// The screen parent outlives the scene: the buttons leave with it, not into the battle.
void MapHud::OnDestroy() {
  // The reference is empty when this copy drew nothing or the load failed, and then there is
  // nothing to take away.
  if (hm::SceneObject* o = drawn.Get()) hm::Destroy(o);
}

void MapHud::Setting_OnClick() {
  if (!OptionControllerController::Open()) hm::LogError("MapHud: the options screen could not open");
}

void MapHud::Register() {
  hm::ComponentRegistry::Register<MapHud>("MapHud");
  hm::Messages<MapHud>::On("Setting_OnClick", &MapHud::Setting_OnClick);
}

}  // namespace VIrizuzu
