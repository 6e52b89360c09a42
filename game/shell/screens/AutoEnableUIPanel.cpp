/*
 * Turns enabled UI panels off for a battle and remembers them so that the same ones can be turned
 * on again. DisableAllUIPanel starts a fresh list on each call and Undo works from that list, so
 * an Undo belongs between two disabling calls. Panels kept by name, and those under the passed
 * scene screens, are neither touched nor remembered.
 */
#include "game/shell/screens/AutoEnableUIPanel.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Panel.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

bool AutoEnableUIPanel::KeepsOn(const std::string& objectName, bool useCheat) {
  static constexpr std::string_view kKept[] = {
      "ShotPopup(Clone)", "EndlessProcess", "ARScore",  "DetectPlaneCountdown", "Challenge",
      "WaveRewardPanel",  "RewardRandom",   "CutScenePanel", "-1NPCGirl",        "AllGO",
      "NPCGirl",          "NPCGirlBG",      "PiggyBankUI(Clone)", "ModHud",      "PVPKillerLog"};
  if (std::find(std::begin(kKept), std::end(kKept), objectName) != std::end(kKept)) return true;
  return useCheat && objectName == "UIPanelStatic";
}

namespace {

bool Under(const hm::SceneObject& object, const std::vector<const hm::SceneObject*>& roots) {
  // Starts at the object itself, so a panel sitting on a screen's root counts as under it.
  for (const hm::Transform* t = object.transform(); t; t = t->parent()) {
    if (std::find(roots.begin(), roots.end(), t->sceneObject()) != roots.end()) return true;
  }
  return false;
}

}  // namespace

void AutoEnableUIPanel::DisableAllUIPanel(const std::vector<const hm::SceneObject*>& sceneScreens) {
  disable.clear();
  const HSystem* sys = HSystem::instance();
  const bool useCheat = sys && sys->isUseCheat;
  for (hm::UIPanel* panel : world()->FindObjectsOfType<hm::UIPanel>()) {
    // A panel that is already off is not remembered, or Undo would switch on something that was
    // off before the battle.
    if (!panel->enabled() || KeepsOn(panel->sceneObject()->name(), useCheat)) continue;
    if (Under(*panel->sceneObject(), sceneScreens)) continue;
    panel->SetEnabled(false);
    disable.emplace_back(panel);
  }
}

void AutoEnableUIPanel::Undo() {
  for (const hm::Ref<hm::UIPanel>& ref : disable) {
    if (hm::UIPanel* panel = ref.Get()) panel->SetEnabled(true);
  }
}

}  // namespace VIrizuzu
