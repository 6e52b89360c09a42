#pragma once
// The screen manager's one mechanism for its lazily created screens, for the rooms that define
// screen accessors of their own: the template at `path`, the screen's component taken into `field`,
// then the screen's follow-up, once.
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu {

template <class T, class FollowUp>
T* GuiManager::LazyScreen(hm::Ref<T>& field, std::string_view path, FollowUp followUp) {
  if (T* live = field.Get()) return live;
  hm::SceneObject* screen = CreateScreen(path);
  if (!screen) return nullptr;
  T* component = screen->GetComponentInChildren<T>(true);
  if (!component) {
    hm::LogError("GuiManager: screen " + std::string(path) + " lacks its component");
    world()->Destroy(screen);
    return nullptr;
  }
  field = component;
  followUp(*component);
  return component;
}

}  // namespace VIrizuzu
