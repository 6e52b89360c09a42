#pragma once
// Helpers for Component::ReadProperties: object references written as {"ref": "A/B"} (a path from
// the root of the file, "" for the root itself), resolved once the whole tree is built.
//   void ReadProperties(const nlohmann::json& p, PropertyContext& ctx) override {
//     speed = p.value("speed", speed);
//     ReadRef(p, "head", ctx, head);   // Ref<SceneObject>, Ref<Transform> or Ref<SomeComponent>
//   }
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ComponentRegistry.h"

namespace hm {

// The path of a reference value; none, with an error naming `what` and the file, when the value
// is not {"ref": "<path>"}.
std::optional<std::string> RefPathOf(const nlohmann::json& value, const PropertyContext& ctx, std::string_view what);
// The path of the reference property `key`; none (quietly) when `props` has no such key.
std::optional<std::string> RefPathAt(const nlohmann::json& props, std::string_view key, const PropertyContext& ctx);

// Sets `out` to the referenced object (or its transform, or its component T) once the tree is
// complete. A missing key leaves `out` as it is.
template <class T>
void ReadRef(const nlohmann::json& props, std::string_view key, PropertyContext& ctx, Ref<T>& out) {
  if (auto path = RefPathAt(props, key, ctx)) ctx.ResolveRef(std::move(*path), out);
}

// The same for an array of references: `out` takes the array's length, each entry resolved once
// the tree is complete (an entry that is not a reference stays none). A missing key or a value
// that is not an array leaves `out` as it is.
// (Json is nlohmann::json, deduced, so this header needs only its forward declaration.)
template <class T, class Json>
void ReadRefs(const Json& props, std::string_view key, PropertyContext& ctx, std::vector<Ref<T>>& out) {
  const auto it = props.find(key);
  if (it == props.end() || !it->is_array()) return;
  out.assign(it->size(), nullptr);
  for (std::size_t i = 0; i < it->size(); ++i) {
    if (auto path = RefPathOf((*it)[i], ctx, key)) ctx.ResolveRef(std::move(*path), out[i]);
  }
}

}  // namespace hm
