#pragma once
// Switches the persistent UI panels off once a battle scene has loaded (the battle's own overlays
// keep theirs) and back on when the next load starts from the world map.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UIPanel;
}

namespace VIrizuzu {

class AutoEnableUIPanel : public hm::Component {
 public:
  // The panels this switched off, in the order found.
  std::vector<hm::Ref<hm::UIPanel>> disable;

  // `sceneScreens`: the screens made for the loaded scene (they go with it); their panels stay on.
  void DisableAllUIPanel(const std::vector<const hm::SceneObject*>& sceneScreens = {});
  // Switches the remembered panels back on (those since destroyed are skipped); the list stays.
  void Undo();
  // Whether a panel of that object name stays on after a battle loads.
  static bool KeepsOn(const std::string& objectName, bool useCheat);
};

}  // namespace VIrizuzu
