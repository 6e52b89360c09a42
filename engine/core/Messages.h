#pragma once
// Messages by name. A component type registers the handlers it answers, once (e.g. from a static
// registration function or next to HM_REGISTER_COMPONENT):
//   Messages<Zombie>::On("OnBulletHit", &Zombie::OnBulletHit);   // void(), or void(one argument)
// SendMessage(obj, "OnBulletHit", arg) then calls it on every component of `obj` whose type (or a
// base of it) registered the name. A missing receiver is not an error. Handlers taking no argument
// accept any argument; int and float convert into each other; other mismatches are logged and
// skipped. A component whose exact type registered the name uses that handler, so a derived type
// can override a base's. Messages reach objects that are active in the hierarchy only, but disabled
// components still receive them.
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <variant>

#include "engine/core/SceneObject.h"
#include "engine/core/math/Vector.h"

namespace hm {

// Vector2 carries the UI toolkit's drag deltas ("OnDrag").
using MessageArg = std::variant<std::monostate, int, float, std::string, SceneObject*, Vector2>;

namespace detail {
// Calls the handler on `self` (already cast to the registered type). False: the argument did not fit.
using MessageThunk = bool (*)(void* self, const void* method, const MessageArg& arg);
void RegisterMessage(std::string name, std::type_index type, ComponentCaster cast, MessageThunk thunk,
                     const void* method, std::size_t methodSize);

template <class A>
bool ConvertArg(const MessageArg& arg, A& out) {
  if constexpr (std::is_same_v<A, int>) {
    if (auto* i = std::get_if<int>(&arg)) { out = *i; return true; }
    if (auto* f = std::get_if<float>(&arg)) { out = static_cast<int>(*f); return true; }
  } else if constexpr (std::is_same_v<A, float>) {
    if (auto* f = std::get_if<float>(&arg)) { out = *f; return true; }
    if (auto* i = std::get_if<int>(&arg)) { out = static_cast<float>(*i); return true; }
  } else if constexpr (std::is_same_v<A, bool>) {
    if (auto* i = std::get_if<int>(&arg)) { out = *i != 0; return true; }
  } else if constexpr (std::is_same_v<A, std::string>) {
    if (auto* s = std::get_if<std::string>(&arg)) { out = *s; return true; }
  } else if constexpr (std::is_same_v<A, SceneObject*>) {
    if (auto* o = std::get_if<SceneObject*>(&arg)) { out = *o; return true; }
  } else if constexpr (std::is_same_v<A, Vector2>) {
    if (auto* v = std::get_if<Vector2>(&arg)) { out = *v; return true; }
  } else {
    static_assert(sizeof(A) == 0, "message handlers take int, float, bool, std::string, SceneObject* or Vector2");
  }
  return false;
}
}  // namespace detail

template <class T>
struct Messages {
  static void On(std::string name, void (T::*method)()) {
    detail::RegisterMessage(std::move(name), typeid(T), &detail::CastTo<T>, &CallNoArg, &method,
                            sizeof(method));
  }
  template <class A>
  static void On(std::string name, void (T::*method)(A)) {
    detail::RegisterMessage(std::move(name), typeid(T), &detail::CastTo<T>, &CallOneArg<A>, &method,
                            sizeof(method));
  }

 private:
  static bool CallNoArg(void* self, const void* method, const MessageArg&) {
    auto m = *static_cast<void (T::* const*)()>(method);
    (static_cast<T*>(self)->*m)();
    return true;
  }
  template <class A>
  static bool CallOneArg(void* self, const void* method, const MessageArg& arg) {
    std::remove_cvref_t<A> value{};
    if (!detail::ConvertArg(arg, value)) return false;
    auto m = *static_cast<void (T::* const*)(A)>(method);
    (static_cast<T*>(self)->*m)(value);
    return true;
  }
};

// To every component of `object`. Returns whether some component received it.
bool SendMessage(SceneObject* object, std::string_view name, const MessageArg& arg = {});
// To `object` and all its active descendants, depth first.
void BroadcastMessage(SceneObject* object, std::string_view name, const MessageArg& arg = {});
// To `object` and then each of its ancestors.
void SendMessageUpwards(SceneObject* object, std::string_view name, const MessageArg& arg = {});
// To one component only (delayed calls by name use this).
bool SendMessageTo(Component* component, std::string_view name, const MessageArg& arg = {});
bool HasMessageHandler(const Component* component, std::string_view name);

}  // namespace hm
