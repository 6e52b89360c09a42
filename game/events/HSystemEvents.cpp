/*
 * Creates HSystem's live-event controllers on first request and returns the same object
 * afterwards, so callers need not care which of them asks first.
 */
#include "game/events/EventQuestManager.h"
#include "game/events/LazyEventController.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

LazyEventController& HSystem::lazyEventController() {
  if (!lazyEventController_) lazyEventController_ = std::make_shared<LazyEventController>();
  return *lazyEventController_;
}

EventQuestManager& HSystem::eventQuestManager() {
  if (!eventQuestManager_) eventQuestManager_ = std::make_shared<EventQuestManager>();
  return *eventQuestManager_;
}

}  // namespace VIrizuzu
