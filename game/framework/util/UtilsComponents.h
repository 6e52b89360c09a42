/*
 * Defines the component templates that Utils declares, so code that calls them must include this
 * header. They search an object, its parent chain or its whole subtree, and leave destruction to
 * the object's world.
 */
#pragma once
// The component helpers of Utils (Utils.h), kept apart so that Utils.h stays light.
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/framework/util/Utils.h"

namespace GFramework {

template <class T>
void Utils::DestroyComponent(hm::SceneObject& obj) {
  if (T* component = obj.GetComponent<T>()) obj.world()->Destroy(component);
}

template <class T>
T* Utils::FindOrAddComponent(hm::SceneObject& obj) {
  if (T* found = obj.GetComponent<T>()) return found;
  T* added = obj.AddComponent<T>();
  // The component can be refused, so callers must be ready for null.
  if (!added) hm::LogWarning("FindOrAddComponent: " + obj.name() + " cannot take the component");
  return added;
}

template <class T>
T* Utils::GetComponentInParent(const hm::SceneObject& obj) {
  // Begins at the object itself, whose own component wins over an ancestor's.
  for (const hm::Transform* t = obj.transform(); t; t = t->parent()) {
    if (T* found = t->sceneObject()->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Utils::GetComponentsInChildrenRecursive(const hm::SceneObject& obj) {
  std::vector<T*> found;
  if (T* own = obj.GetComponent<T>()) found.push_back(own);
  // GetChildrenRecursive leaves out its starting object, hence the separate look above.
  for (const hm::Transform* child : GetChildrenRecursive(*obj.transform())) {
    if (T* c = child->sceneObject()->GetComponent<T>()) found.push_back(c);
  }
  return found;
}

}  // namespace GFramework
