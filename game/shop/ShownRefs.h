#pragma once
// Shows or hides a screen part held as a reference to its object or to one of its components; an
// unbound part is left alone.
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace VIrizuzu {

template <class T>
void SetShownRef(const hm::Ref<T>& ref, bool on) {
  if (T* t = ref.Get()) {
    if constexpr (std::is_same_v<T, hm::SceneObject>) t->SetActive(on);
    else t->sceneObject()->SetActive(on);
  }
}

}  // namespace VIrizuzu
