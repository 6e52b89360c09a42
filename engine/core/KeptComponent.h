#pragma once
// An object's first component of a type, found once and kept while the scene's shape stands: the
// answer draws on the object's component list alone, and every component that comes or goes (and
// every object made or freed) moves SceneObject::ShapeStamp, so the kept pointer is never one that
// was freed.
#include <cstdint>

#include "engine/core/SceneObject.h"

namespace hm {

template <class T>
class KeptComponent {
 public:
  // As owner.GetComponent<T>().
  T* Of(const SceneObject& owner) {
    const std::uint64_t shape = SceneObject::ShapeStamp();
    if (owner_ != &owner || shape_ != shape) {
      found_ = owner.GetComponent<T>();
      owner_ = &owner;
      shape_ = shape;
    }
    return found_;
  }

 private:
  const SceneObject* owner_ = nullptr;
  std::uint64_t shape_ = 0;
  T* found_ = nullptr;
};

}  // namespace hm
