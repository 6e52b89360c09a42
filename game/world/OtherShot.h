#pragma once
// Another shooter's shot (a drone's, a PvP player's) while it is resolved: who fired it and its
// damage. The battle sets them around such a shot; a struck zombie part reads them.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace VIrizuzu {

struct OtherShot {
  static inline hm::Ref<hm::SceneObject> source;
  static inline int32_t damage = 0;
};

}  // namespace VIrizuzu
