/*
 * Keeps a process-wide table from message name to handlers and calls the fitting handler on each
 * target component. RegisterMessage fills the table; the send functions look the name up once,
 * gather their targets and pass them to DeliverToObject, which calls Deliver for each component.
 * Handlers may destroy objects, so targets are held as weak Refs and tested again just before each
 * call.
 */
#include "engine/core/Messages.h"

#include "engine/core/internal/Guarded.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace hm {
namespace {

struct Handler {
  std::type_index type;
  detail::ComponentCaster cast;
  detail::MessageThunk thunk;
  std::string method;  // the member-function pointer's bytes
};

// The transparent hash lets a lookup take a string_view without building a std::string.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using HandlerTable = std::unordered_map<std::string, std::vector<Handler>, StringHash, std::equal_to<>>;

HandlerTable& Table() {
  static HandlerTable table;
  return table;
}

// Null means that nobody has registered the name; the senders then stop without a warning.
const std::vector<Handler>* HandlersFor(std::string_view name) {
  const HandlerTable& table = Table();
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

// The handler of the component's exact type, else the first registered base that fits.
const Handler* Pick(const std::vector<Handler>& handlers, Component* c, void*& self) {
  const std::type_index type(typeid(*c));
  // Two passes, so that an exact match wins even when a base was registered earlier. With handlers
  // for a base and then for its derived type, a derived component skips the first entry and takes
  // the second.
  for (const Handler& h : handlers) {
    if (h.type == type) { self = h.cast(c); return &h; }
  }
  for (const Handler& h : handlers) {
    if (void* p = h.cast(c)) { self = p; return &h; }
  }
  return nullptr;
}

// False when no handler fits the type or the argument does not convert; only the second case is
// logged.
bool Deliver(const std::vector<Handler>& handlers, Component* c, std::string_view name, const MessageArg& arg) {
  void* self = nullptr;
  const Handler* h = Pick(handlers, c, self);
  if (!h) return false;
  bool fits = true;
  detail::Guarded(*c, "message handler", [&] { fits = h->thunk(self, h->method.data(), arg); });
  if (!fits) {
    LogWarning("message '" + std::string(name) + "' to '" + c->name() +
               "': the argument does not fit the handler");
    return false;
  }
  return true;
}

bool DeliverToObject(const std::vector<Handler>& handlers, SceneObject* o, std::string_view name,
                     const MessageArg& arg) {
  std::vector<Ref<Component>> targets;
  // The list is copied because a handler may add or destroy components during the loop.
  for (Component* c : o->components()) targets.emplace_back(c);
  bool any = false;
  for (const Ref<Component>& c : targets) {
    // Deliver stands left of the || so that it runs for every live component, even after one has
    // already answered.
    if (c) any = Deliver(handlers, c.Get(), name, arg) || any;
  }
  return any;
}

}  // namespace

namespace detail {
void RegisterMessage(std::string name, std::type_index type, ComponentCaster cast, MessageThunk thunk,
                     const void* method, std::size_t methodSize) {
  std::vector<Handler>& list = Table()[std::move(name)];
  // The pointer refers to the caller's own parameter, which is gone after registration, so its
  // bytes are copied.
  std::string bytes(static_cast<const char*>(method), methodSize);
  for (Handler& h : list) {
    // Registering the same name and type again replaces the handler in place and keeps its
    // position, which decides between bases.
    if (h.type == type) { h = {type, cast, thunk, std::move(bytes)}; return; }
  }
  list.push_back({type, cast, thunk, std::move(bytes)});
}
}  // namespace detail

bool SendMessage(SceneObject* object, std::string_view name, const MessageArg& arg) {
  if (!object || !object->activeInHierarchy()) return false;
  const std::vector<Handler>* handlers = HandlersFor(name);
  return handlers && DeliverToObject(*handlers, object, name, arg);
}

void BroadcastMessage(SceneObject* object, std::string_view name, const MessageArg& arg) {
  if (!object || !object->activeInHierarchy()) return;
  const std::vector<Handler>* handlers = HandlersFor(name);
  if (!handlers) return;
  std::vector<Ref<SceneObject>> targets;
  auto collect = [&targets](auto& self, SceneObject* o) -> void {
    // An inactive object cuts off its whole subtree.
    if (!o->activeInHierarchy()) return;
    targets.emplace_back(o);
    for (Transform* child : o->transform()->children()) self(self, child->sceneObject());
  };
  collect(collect, object);
  for (const Ref<SceneObject>& o : targets) {
    // An earlier handler may have destroyed or deactivated this object since it was collected.
    if (o && o->activeInHierarchy()) DeliverToObject(*handlers, o.Get(), name, arg);
  }
}

void SendMessageUpwards(SceneObject* object, std::string_view name, const MessageArg& arg) {
  const std::vector<Handler>* handlers = HandlersFor(name);
  if (!object || !handlers) return;
  std::vector<Ref<SceneObject>> targets;
  // The chain is fixed before any handler runs, so reparenting during delivery does not change it.
  // Inactive objects are passed over, but the walk goes on above them.
  for (Transform* t = object->transform(); t; t = t->parent()) targets.emplace_back(t->sceneObject());
  for (const Ref<SceneObject>& o : targets) {
    if (o && o->activeInHierarchy()) DeliverToObject(*handlers, o.Get(), name, arg);
  }
}

bool SendMessageTo(Component* component, std::string_view name, const MessageArg& arg) {
  const std::vector<Handler>* handlers = HandlersFor(name);
  return component && handlers && Deliver(*handlers, component, name, arg);
}

bool HasMessageHandler(const Component* component, std::string_view name) {
  const std::vector<Handler>* handlers = HandlersFor(name);
  if (!component || !handlers) return false;
  void* self = nullptr;
  // The cast away from const only serves Pick's signature; no handler is called.
  return Pick(*handlers, const_cast<Component*>(component), self) != nullptr;
}

}  // namespace hm
