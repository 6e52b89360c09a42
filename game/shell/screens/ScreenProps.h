#pragma once
// Template reading shared by the screens: a list of object references, {"ref": path} each.
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"

namespace VIrizuzu {

template <class T>
void ReadRefList(const nlohmann::json& props, std::string_view key, hm::PropertyContext& ctx,
                 std::vector<hm::Ref<T>>& out) {
  auto it = props.find(key);
  if (it == props.end() || !it->is_array()) return;
  out.assign(it->size(), {});
  for (std::size_t i = 0; i < it->size(); ++i) {
    if (auto path = hm::RefPathOf((*it)[i], ctx, key)) ctx.ResolveRef(std::move(*path), out[i]);
  }
}

}  // namespace VIrizuzu
