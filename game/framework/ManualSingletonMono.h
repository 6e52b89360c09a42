#pragma once
// Base of the scene components that register themselves: the first live T to wake becomes
// instance() and stays it until it is destroyed; later ones do not replace it. A T that overrides
// Awake or OnDestroy calls the base's too. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/framework/TypeName.h"

namespace GFramework {

template <class T>
class ManualSingletonMono : public hm::Component {
 public:
  static T* instance() { return Slot().Get(); }
  static void SetInstance(T* value) { Slot() = value; }

  void Awake() override {
    if (!Slot()) Slot() = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (Slot().Get() == static_cast<T*>(this)) Slot() = nullptr;
  }
  // Renames the object to the bare class name of T.
  void Reset() { sceneObject()->SetName(BareTypeName<T>()); }

 private:
  static hm::Ref<T>& Slot() {
    static hm::Ref<T> registered;
    return registered;
  }
};

}  // namespace GFramework
