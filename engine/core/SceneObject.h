#pragma once
// A named object in a scene: tag, layer (0-31), active flag, one Transform and a list of components.
// Objects are owned by the World: create them with World::CreateObject (or hm::CreateObject) and end
// them with hm::Destroy. Keep raw pointers for immediate use only and a Ref<> for anything kept.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {

class Scene;

namespace detail {
// Typed look-ups go through one non-template walk; the caster answers the component as T (or null).
using ComponentCaster = void* (*)(Component*);
// A dynamic_cast that fails compares type names all along the hierarchy, and the world's searches
// ask it of every component they pass. For one dynamic type the answer (and where T sits in the
// object) never changes, so it is kept per type in a small table.
template <class T>
void* CastTo(Component* c) {
  if (c == nullptr) return nullptr;
  struct Known {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool is = false;
  };
  constexpr std::size_t kSlots = 64;
  thread_local std::array<Known, kSlots> known{};
  const std::type_info* type = &typeid(*c);
  Known& k = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots];
  if (k.type != type) {
    T* cast = dynamic_cast<T*>(c);
    k = {type, cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : 0, cast != nullptr};
  }
  return k.is ? static_cast<void*>(reinterpret_cast<char*>(c) + k.offset) : nullptr;
}
}  // namespace detail

class SceneObject : public RefTarget {
 public:
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);  // outside 0..31 is refused with a warning

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Wakes / enables or disables the components of every object whose active-in-hierarchy changes;
  // deactivation ends their routines.
  void SetActive(bool active);

  bool isPersistent() const;  // lives in the persistent scene (survives scene switches)
  Scene* scene() const { return scene_; }
  World* world() const { return world_; }
  Transform* transform() const { return transform_.get(); }

  // --- components ---
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // Takes ownership of an already-made component (the registry's factories use this).
  Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  template <class T> T* GetComponent() const {
    return static_cast<T*>(FindOwn(&detail::CastTo<T>));
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<void*> found;
    CollectOwn(&detail::CastTo<T>, found);
    return Typed<T>(found);
  }
  // This object first, then its descendants depth first; inactive objects only if asked.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    return static_cast<T*>(FindInChildren(&detail::CastTo<T>, includeInactive));
  }
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<void*> found;
    CollectInChildren(&detail::CastTo<T>, includeInactive, found);
    return Typed<T>(found);
  }
  // The same walk, each one handed to `fn` as found: what runs every frame builds no list. `fn` must
  // not add or remove components or children on the way.
  template <class T, class Fn> void EachInChildren(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (void* p = detail::CastTo<T>(c.get())) fn(*static_cast<T*>(p));
    }
    for (std::size_t i = 0, n = ChildCount(); i < n; ++i) Child(i).EachInChildren<T>(includeInactive, fn);
  }
  // This object first, then its ancestors.
  template <class T> T* GetComponentInParent(bool includeInactive = false) const {
    return static_cast<T*>(FindInParents(&detail::CastTo<T>, includeInactive));
  }
  template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<void*> found;
    CollectInParents(&detail::CastTo<T>, includeInactive, found);
    return Typed<T>(found);
  }
  // Every component in attach order (destroyed ones are gone at once from this list's point of view
  // only at the end of the frame, like the object itself).
  std::vector<Component*> components() const;
  std::size_t componentCount() const { return components_.size(); }

  // Untyped forms, for the walk helpers above and for code that brings its own caster.
  void* FindOwn(detail::ComponentCaster cast) const;
  void CollectOwn(detail::ComponentCaster cast, std::vector<void*>& out) const;
  void* FindInChildren(detail::ComponentCaster cast, bool includeInactive) const;
  void CollectInChildren(detail::ComponentCaster cast, bool includeInactive, std::vector<void*>& out) const;
  void* FindInParents(detail::ComponentCaster cast, bool includeInactive) const;
  void CollectInParents(detail::ComponentCaster cast, bool includeInactive, std::vector<void*>& out) const;

  // Rises whenever any object is made or freed, gains or loses a component, takes another parent
  // or moves to another scene: an answer drawn from the hierarchy and its component lists alone
  // (which object holds the nearest T above) can be kept while it stands.
  static std::uint64_t ShapeStamp() { return s_shapeStamp; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  SceneObject(World& world, std::string name);

  std::size_t ChildCount() const;
  const SceneObject& Child(std::size_t index) const;
  template <class T>
  static std::vector<T*> Typed(const std::vector<void*>& found) {
    std::vector<T*> out;
    out.reserve(found.size());
    for (void* p : found) out.push_back(static_cast<T*>(p));
    return out;
  }
  Component* Attach(std::unique_ptr<Component> component);
  // The world runs on one thread; the count is the engine's own and only rises.
  static void Reshaped() { ++s_shapeStamp; }
  inline static std::uint64_t s_shapeStamp = 0;

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  Scene* scene_ = nullptr;
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::size_t worldIndex_ = 0;  // slot in the World's object list
};

}  // namespace hm
