#pragma once
// One step of Transform::InverseTransformPoint, for a caller with many points under shared parents
// that keeps the steps above (the UI camera's hit test).
#include "engine/core/math/Vector.h"

namespace hm {

class Transform;

// A point in the parent's space (the world's for a root) to `t`'s own, exactly as the full walk does.
Vector3 ParentPointToLocal(const Transform& t, Vector3 inParent);

}  // namespace hm
