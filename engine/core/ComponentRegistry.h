#pragma once
// Component types by name, so that templates can create them and Instantiate can copy them.
//   HM_REGISTER_COMPONENT(Zombie)          // in Zombie.cpp, inside its namespace: registers "Zombie"
//   ComponentRegistry::Register<Zombie>("Zombie")   // the same, from an explicit function
// The macro runs at static initialisation; a .cpp that nothing else references may be dropped by
// the linker from a static library, so a module with such types keeps one registration function
// that something calls.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace hm {

struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;              // null: not default-constructible
  std::function<std::unique_ptr<Component>(const Component&)> clone;  // null: not copyable
};

class ComponentRegistry {
 public:
  template <class T>
  static void Register(std::string name) {
    ComponentType type{std::move(name), nullptr, nullptr};
    if constexpr (std::is_default_constructible_v<T>) {
      type.create = [] { return std::unique_ptr<Component>(new T()); };
    }
    if constexpr (std::is_copy_constructible_v<T>) {
      type.clone = [](const Component& c) {
        return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
      };
    }
    Add(typeid(T).name(), std::move(type));
  }
  static const ComponentType* Find(std::string_view name);
  static const ComponentType* FindFor(const Component& component);  // by dynamic type
  // Creates and attaches a component by type name; null (logged) for an unknown name.
  static Component* Create(SceneObject& object, std::string_view name);

 private:
  static void Add(const char* typeKey, ComponentType type);
};

#define HM_REGISTER_COMPONENT(Type)                                         \
  namespace {                                                               \
  const bool hm_registered_##Type = (::hm::ComponentRegistry::Register<Type>(#Type), true); \
  }

// Maps original objects to their copies during Instantiate; anything outside the copied tree maps
// to itself.
class RefRemap {
 public:
  void Add(const RefTarget* original, RefTarget* copy) { map_[original] = copy; }
  template <class T>
  T* Map(T* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? original : static_cast<T*>(it->second);
  }
  template <class T>
  Ref<T> Map(const Ref<T>& original) const { return Ref<T>(Map(original.Get())); }

 private:
  std::unordered_map<const RefTarget*, RefTarget*> map_;
};

// Handed to Component::ReadProperties while a template's tree is built. Object references in a
// template are child paths from the template's root ("" is the root, "A/B" a descendant); they are
// resolved once the whole tree exists. A path that names nothing is logged and leaves the target
// untouched.
class PropertyContext {
 public:
  explicit PropertyContext(SceneObject* root, std::string source = {})
      : root_(root), source_(std::move(source)) {}

  SceneObject* root() const { return root_; }
  const std::string& source() const { return source_; }  // for log lines: the template's path

  void ResolveObject(std::string path, std::function<void(SceneObject*)> set) {
    pending_.push_back({std::move(path), std::move(set)});
  }
  template <class T>
  void ResolveRef(std::string path, Ref<T>& out) {
    ResolveObject(std::move(path), [target = &out, self = this](SceneObject* o) {
      (void)self;
      if constexpr (std::is_same_v<T, SceneObject>) {
        *target = o;
      } else if constexpr (std::is_same_v<T, Transform>) {
        *target = o->transform();
      } else if (T* c = o->GetComponent<T>()) {
        *target = c;
      } else {
        self->Missing(o->name());
      }
    });
  }
  // Runs every pending resolution (the template builder calls this once the tree is complete).
  void ResolveAll();

 private:
  void Missing(const std::string& what) const;
  struct Pending {
    std::string path;
    std::function<void(SceneObject*)> set;
  };
  SceneObject* root_;
  std::string source_;
  std::vector<Pending> pending_;
};

}  // namespace hm
