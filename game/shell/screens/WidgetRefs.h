#pragma once
// Screens hold their parts as template references that may be unbound (a template without the
// part, or the part destroyed): these touch a part only when it is there.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

namespace VIrizuzu {

inline void SetActive(const hm::Ref<hm::SceneObject>& object, bool on) {
  if (hm::SceneObject* o = object.Get()) o->SetActive(on);
}

inline void SetText(const hm::Ref<hm::UILabel>& label, const std::string& text) {
  if (hm::UILabel* l = label.Get()) l->SetText(text);
}

}  // namespace VIrizuzu
