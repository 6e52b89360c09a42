#pragma once
// Screens drawn from their templates on first use and found again afterwards.
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace VIrizuzu {

// Where a drawn screen goes: the screen manager's screen parent, else the scene's UI root (a scene
// played on its own has no manager); null when there is neither.
hm::Transform* ScreenParent(hm::World& world);

// The screen drawn from the template at `path` under ScreenParent, kept across scenes when it has no
// parent. Null, logged with nothing left behind, when the template is missing or `accept` refuses it.
hm::SceneObject* DrawScreen(hm::World& world, const char* path, bool (*accept)(const hm::SceneObject&));

// The one screen of kind T: the existing one (also inactive), else drawn from `path`.
template <class T>
T* FindOrDrawScreen(hm::World* world, const char* path) {
  if (!world) return nullptr;
  if (T* found = world->FindObjectOfType<T>(true)) return found;
  hm::SceneObject* drawn =
      DrawScreen(*world, path, [](const hm::SceneObject& o) { return o.GetComponent<T>() != nullptr; });
  return drawn ? drawn->GetComponent<T>() : nullptr;
}

}  // namespace VIrizuzu
