#pragma once
// Screen controllers kept under the screen manager once made, and the component of the screen drawn.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu {

// The controller lives under the screen manager by its own name, so every caller finds the one kept.
template <class T>
T* KeptController(GuiManager& gui, const std::string& name) {
  if (hm::Transform* existing = gui.transform()->Find(name)) {
    if (T* c = existing->sceneObject()->GetComponent<T>()) return c;
  }
  return gui.world()->CreateObject(name, gui.transform())->AddComponent<T>();
}

// Takes the drawn screen's component into `field`; false (logged) when the template has none.
template <class C>
bool TakeComponent(hm::SceneObject& screen, hm::Ref<C>& field, const std::string& path) {
  C* component = screen.GetComponentInChildren<C>(true);
  if (!component) hm::LogError("screen " + path + " has no component of its kind");
  field = component;
  return component != nullptr;
}

}  // namespace VIrizuzu
