// The quest screen on the screen manager and behind the world map's screens seam.
#include "engine/core/World.h"
#include "game/framework/ServiceLayer.h"
#include "game/map/MapScreensLayer.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {

// Init runs on every call, for a screen already there as well as a new one. The result can be
// null, so callers must test it.
GuiQuestEvent* GuiManager::guiQuest() {
  GuiQuestEvent* screen = FindOrDrawScreen<GuiQuestEvent>(world(), GuiQuestEvent::kTemplate);
  if (screen) screen->Init();
  return screen;
}

namespace {

class QuestMapScreens final : public MapScreensLayer {
 public:
  void OpenQuest(std::int32_t tab) override {
    GuiManager* gui = GuiManager::instance();
    GuiQuestEvent* screen = gui ? gui->guiQuest() : nullptr;
    if (screen) screen->ShowQuest(tab);
    else Prev().OpenQuest(tab);
  }
};

QuestMapScreens& Screens() {
  static QuestMapScreens layer;
  return layer;
}

}  // namespace

// The screen's components are registered before the map gets the layer that can open it. Without a
// GUI manager or screen, that layer hands the request to the one before it.
void InstallQuestScreens() {
  RegisterQuestScreenComponents();
  LayerOn<MapScreens>(Screens());
}

}  // namespace VIrizuzu
