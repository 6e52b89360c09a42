/*
 * Stores component types in two steps, registered name to typeid key and key to type, so the same
 * entry can be reached by name, as Create does, or from a live component. PropertyContext works
 * separately: it queues object paths and looks them up from the root in one go.
 */
#include "engine/core/ComponentRegistry.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace hm {
namespace {

struct Registry {
  std::unordered_map<std::string, ComponentType> byKey;   // typeid name -> type
  std::unordered_map<std::string, std::string> keyByName;  // registered name -> typeid name
};

Registry& TheRegistry() {
  // Built on first use, so registrations during static initialisation work in whatever order the
  // source files are initialised.
  static Registry registry;
  return registry;
}

}  // namespace

void ComponentRegistry::Add(const char* typeKey, ComponentType type) {
  Registry& r = TheRegistry();
  // Must precede the move below, which empties type.name. If one class is registered as "A" and
  // then "B", both names lead to the entry named "B".
  r.keyByName[type.name] = typeKey;
  r.byKey[typeKey] = std::move(type);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  const Registry& r = TheRegistry();
  auto key = r.keyByName.find(std::string(name));
  if (key == r.keyByName.end()) return nullptr;
  auto it = r.byKey.find(key->second);
  return it == r.byKey.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::FindFor(const Component& component) {
  const Registry& r = TheRegistry();
  // Matches the exact dynamic type: an unregistered subclass of a registered type gives null.
  auto it = r.byKey.find(typeid(component).name());
  return it == r.byKey.end() ? nullptr : &it->second;
}

Component* ComponentRegistry::Create(SceneObject& object, std::string_view name) {
  const ComponentType* type = Find(name);
  if (!type || !type->create) {
    LogError("unknown component type '" + std::string(name) + "' on '" + object.name() + "'");
    return nullptr;
  }
  return object.AddComponent(type->create());
}

void PropertyContext::ResolveAll() {
  std::vector<Pending> pending;
  // Emptying the queue first lets a setter queue further paths without disturbing this loop; those
  // wait for the next ResolveAll.
  pending.swap(pending_);
  for (Pending& p : pending) {
    SceneObject* target = root_;
    if (!p.path.empty()) {
      Transform* t = root_->transform()->Find(p.path);
      target = t ? t->sceneObject() : nullptr;
    }
    if (!target) {
      LogError(source_ + ": no object at path '" + p.path + "'");
      continue;
    }
    p.set(target);
  }
}

void PropertyContext::Missing(const std::string& what) const {
  LogError(source_ + ": object '" + what + "' lacks the referenced component");
}

}  // namespace hm
