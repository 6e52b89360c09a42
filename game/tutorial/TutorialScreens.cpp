// The tutorial's screens as the shell's screen manager draws them: the highlight marker, the guide's
// panel and the cut-scene overlay's wake.
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/shell/screens/FeedbackScreens.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/LazyScreen.h"
#include "game/tutorial/CutSceneUIEvent.h"
#include "game/tutorial/HighlightNode.h"
#include "game/tutorial/NPCGirl.h"

namespace VIrizuzu {

namespace {
constexpr const char* kHighlightNodePath = "Prefab/UI/GuiManager/_UICamera/HighlightNode";
constexpr const char* kGuidePath = "Prefab/UI/Tutorial/NPCGirl";
}  // namespace

// The callback hides the marker, so whoever wants it seen has to show it.
HighlightNode* GuiManager::highlightNode() {
  return LazyScreen(highlightNode_, kHighlightNodePath, [](HighlightNode& node) { node.Hide(); });
}

NPCGirl* GuiManager::guide() {
  return LazyScreen(guide_, kGuidePath, [this](NPCGirl& girl) { goNpc = girl.sceneObject(); });
}

// Reads the reference directly instead of calling highlightNode(), so asking doesn't create the
// marker. A marker under an inactive parent counts as not showing.
bool GuiManager::HighlightShowing() const {
  const HighlightNode* node = highlightNode_.Get();
  return node && node->sceneObject()->activeInHierarchy();
}

// Without a template this returns null before the base Init runs. The event component is set up
// ahead of the base Init; if it is missing, only a warning is logged and the screen still opens
// through the base.
hm::SceneObject* CutSceneUIController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  if (!screen) return nullptr;
  cutsceneUIEvent = screen->GetComponentInChildren<CutSceneUIEvent>(true);
  if (cutsceneUIEvent) cutsceneUIEvent->Init();
  else hm::LogWarning("cut-scene screen: the template has no CutSceneUIEvent");
  return GuiController::Init();
}

}  // namespace VIrizuzu
