/*
 * Carries out an object's construction and teardown, its layer and active changes, and the untyped
 * component searches that the header's templates wrap. A search gets a caster that answers a
 * component as the wanted type or null, and applies it to the object's own list, its descendants
 * or its ancestors, moving between objects through their Transforms. Two global counters tell
 * holders of kept answers that something changed: one for layers, one for the shape of the
 * hierarchy.
 */
#include "engine/core/SceneObject.h"

#include <string>

#include "engine/core/LayerChanges.h"
#include "engine/core/ViewChanges.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace hm {

namespace {
// The world runs on one thread; the count only rises.
std::uint64_t s_layerChanges = 0;
}  // namespace

std::uint64_t LayerChanges() { return s_layerChanges; }

SceneObject::SceneObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(std::make_unique<Transform>(*this)) {
  Reshaped();
}

SceneObject::~SceneObject() {
  // Emptied by hand below because a vector's own destructor promises no order.
  Reshaped();
  // Components go first, newest first, so none outlives the object it points at.
  while (!components_.empty()) components_.pop_back();
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    LogWarning("layer " + std::to_string(layer) + " for '" + name_ + "' refused: layers are 0 to 31");
    return;
  }
  // Setting the same layer again stops here, so it raises neither the counter nor a view change.
  if (layer == layer_) return;
  layer_ = layer;
  ++s_layerChanges;
  NoteViewChange();
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->PropagateActive(this);
}

bool SceneObject::isPersistent() const { return scene_ == &world_->persistentScene(); }

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  if (component->object_) {
    LogError("a component can belong to one object only");
    return nullptr;
  }
  Component* raw = component.get();
  // Both back pointers and the list entry must be in place before OnComponentAttached, so that
  // whatever runs from there can already reach the object and find the component on it.
  raw->object_ = this;
  raw->transform_ = transform_.get();
  components_.push_back(std::move(component));
  Reshaped();
  world_->OnComponentAttached(raw);
  return raw;
}

std::vector<Component*> SceneObject::components() const {
  std::vector<Component*> out;
  out.reserve(components_.size());
  for (const auto& c : components_) out.push_back(c.get());
  return out;
}

void* SceneObject::FindOwn(detail::ComponentCaster cast) const {
  for (const auto& c : components_) {
    if (void* p = cast(c.get())) return p;
  }
  return nullptr;
}

void SceneObject::CollectOwn(detail::ComponentCaster cast, std::vector<void*>& out) const {
  for (const auto& c : components_) {
    if (void* p = cast(c.get())) out.push_back(p);
  }
}

void* SceneObject::FindInChildren(detail::ComponentCaster cast, bool includeInactive) const {
  // An inactive object ends the search for its whole branch, not just for itself.
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (void* p = FindOwn(cast)) return p;
  for (Transform* child : transform_->children()) {
    if (void* p = child->sceneObject()->FindInChildren(cast, includeInactive)) return p;
  }
  return nullptr;
}

void SceneObject::CollectInChildren(detail::ComponentCaster cast, bool includeInactive,
                                    std::vector<void*>& out) const {
  if (!includeInactive && !activeInHierarchy_) return;
  CollectOwn(cast, out);
  for (Transform* child : transform_->children()) {
    child->sceneObject()->CollectInChildren(cast, includeInactive, out);
  }
}

std::size_t SceneObject::ChildCount() const { return transform_->childCount(); }
// The index must be below ChildCount(), as nothing checks it here.
const SceneObject& SceneObject::Child(std::size_t index) const { return *transform_->children()[index]->sceneObject(); }

void* SceneObject::FindInParents(detail::ComponentCaster cast, bool includeInactive) const {
  for (const Transform* t = transform_.get(); t; t = t->parent()) {
    const SceneObject* o = t->sceneObject();
    // An inactive object is only passed over: its parent may still be active, so the climb goes
    // on.
    if (!includeInactive && !o->activeInHierarchy_) continue;
    if (void* p = o->FindOwn(cast)) return p;
  }
  return nullptr;
}

void SceneObject::CollectInParents(detail::ComponentCaster cast, bool includeInactive,
                                   std::vector<void*>& out) const {
  for (const Transform* t = transform_.get(); t; t = t->parent()) {
    const SceneObject* o = t->sceneObject();
    if (!includeInactive && !o->activeInHierarchy_) continue;
    o->CollectOwn(cast, out);
  }
}

}  // namespace hm
