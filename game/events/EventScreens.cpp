// The live-event and gun-trial screens on the screen manager and behind the world map's seam.
#include "BuildOptions.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/events/EventGunTrial.h"
#include "game/events/EventNotiPopup.h"
#include "game/events/EventQuestManager.h"
#include "game/events/EventScreenKit.h"
#include "game/events/EventScreens.h"
#include "game/events/FrankensteinEvent.h"
#include "game/events/HalloweenEvent.h"
#include "game/events/HalloweenEventButton.h"
#include "game/events/ItemExchangeEvent.h"
#include "game/events/LazyEventController.h"
#include "game/events/StPatrickEvent.h"
#include "game/framework/ServiceLayer.h"
#include "game/map/MapScreensLayer.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {

void EventKit::CloseMessageBox() {
  if (HMessageBox* box = HMessageBox::instance()) box->Hide();
}

namespace {

// Looks a screen up without drawing it; a null world gives null, so callers need no check of their
// own.
template <class T>
T* FindScreen(const hm::World* world) {
  return world ? world->FindObjectOfType<T>(true) : nullptr;
}

}  // namespace

HalloweenEvent* GuiManager::halloweenEvent() {
  // Must be asked before FindOrDrawScreen, which may create the screen. Asked afterwards, a new
  // screen would look like an old one and Init would be skipped.
  const bool made = FindScreen<HalloweenEvent>(world()) != nullptr;
  HalloweenEvent* screen = FindOrDrawScreen<HalloweenEvent>(world(), HalloweenEvent::kTemplate);
  if (screen && !made) {
    screen->Init();
    // Runs once per screen, after Init, and only when manual scaling is on.
    if (manualScale && manualScale->isScale) screen->AutoScale34();
  }
  return screen;
}

EventGunTrial* GuiManager::eventGunTrial() {
  const bool made = FindScreen<EventGunTrial>(world()) != nullptr;
  EventGunTrial* screen = FindOrDrawScreen<EventGunTrial>(world(), EventGunTrial::kTemplate);
  if (screen && !made) screen->Init();
  // Refreshed on every call, so it turns false again if no screen could be had.
  EventGunTrial::HAS_INSTANCE = screen != nullptr;
  return screen;
}

// Neither draws nor initialises a screen, and leaves HAS_INSTANCE as it is.
EventGunTrial* GuiManager::existingEventGunTrial() const { return FindScreen<EventGunTrial>(world()); }

EventController* GuiManager::eventController() {
  return FindOrDrawScreen<EventController>(world(), EventController::kTemplate);
}

StPatrickEvent* GuiManager::stpatrickEvent() {
  return FindOrDrawScreen<StPatrickEvent>(world(), StPatrickEvent::kTemplate);
}

StPatrickEvent* GuiManager::existingStPatrickEvent() const { return FindScreen<StPatrickEvent>(world()); }

FrankensteinEvent* GuiManager::frankensteinEvent() {
  return FindOrDrawScreen<FrankensteinEvent>(world(), FrankensteinEvent::kTemplate);
}

namespace {

// Sits on top of the earlier map-screens layer, reached through Prev(). Only the opening call
// falls back to it; the two queries answer by themselves.
class EventMapScreens final : public MapScreensLayer {
 public:
  void OpenItemExchangeEvent() override {
    GuiManager* gui = GuiManager::Existing();
    // Without a GuiManager or a screen the request goes down to the previous layer.
    EventController* screen = gui ? gui->eventController() : nullptr;
    if (screen) screen->ShowEvent();
    else Prev().OpenItemExchangeEvent();
  }
  bool LiveEventReady() const override {
    HSystem* sys = HSystem::Existing();
    // Before HSystem exists the event counts as not ready.
    return sys && sys->lazyEventController().isValidEventTimeAndDownloadDone();
  }
  std::int32_t EventQuestsToClaim() const override {
    HSystem* sys = HSystem::Existing();
    return sys ? sys->eventQuestManager().CountFinishedQuestButNotClaimed() : 0;
  }
};

EventMapScreens& Screens() {
  // Built on first use and kept until the program ends, so the reference handed to LayerOn stays
  // valid.
  static EventMapScreens layer;
  return layer;
}

}  // namespace

void InstallEventScreens() {
  EventGunTrial::Register();
  HalloweenEvent::Register();
  StPatrickEvent::Register();
  FrankensteinEvent::Register();
  HalloweenEventButton::Register();
  RegisterItemExchangeComponents();
  RegisterEventNoticeComponents();
  // Comes last, so the map reaches the item-exchange screen through this layer only after its
  // components are registered.
  LayerOn<MapScreens>(Screens());
}

}  // namespace VIrizuzu
