#pragma once
// Base of the scene-component singletons: `class GuiManager : public SingletonMono<GuiManager>`.
//
// instance() answers the stored component while it lives; otherwise it searches the loaded scenes
// for an active T, and when there is none creates a root object named "[@" + bare class name + "]"
// carrying a new T. HSystem is never created this way (only the system scene provides it): its
// instance() is null without that scene. Without a current World it is null too. The created object
// is an ordinary object of the active scene; mark it persistent yourself if it must survive scene
// switches. Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/framework/TypeName.h"

namespace GFramework {

template <class T>
class SingletonMono : public hm::Component {
 public:
  static T* instance() {
    hm::Ref<T>& slot = Slot();
    if (T* live = slot.Get()) return live;
    hm::World* world = hm::World::Current();
    if (!world) return nullptr;
    slot = world->template FindObjectOfType<T>();
    if (!slot && BareTypeName<T>() != "HSystem") {
      hm::SceneObject* object = world->CreateObject("[@" + BareTypeName<T>() + "]");
      slot = object->template AddComponent<T>();
    }
    return slot.Get();
  }

  // The live component, searched for once and then kept; never creates one (none outside its scene).
  static T* Existing() {
    hm::Ref<T>& slot = Slot();
    if (T* live = slot.Get()) return live;
    hm::World* world = hm::World::Current();
    if (world) slot = world->template FindObjectOfType<T>();
    return slot.Get();
  }

  // Whether a live component is stored; neither searches nor creates.
  static bool IsInstanceValid() { return static_cast<bool>(Slot()); }
  // The stored component while it lives, else null; neither searches nor creates.
  static T* Stored() { return Slot().Get(); }

  // Renames the object to the bare class name of T.
  void Reset() { sceneObject()->SetName(BareTypeName<T>()); }

 private:
  static hm::Ref<T>& Slot() {
    static hm::Ref<T> singleton;
    return singleton;
  }
};

}  // namespace GFramework
