#pragma once
// A count that rises whenever an object's layer really changes (SceneObject::SetLayer), in any world.
// What rests on layers can hold its answer while the count stands, without reading the objects.
#include <cstdint>

namespace hm {

std::uint64_t LayerChanges();

}  // namespace hm
