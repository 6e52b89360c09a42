#pragma once
// Scene helpers shared by screens: layers of a whole object tree, heights in the screen's shape.
#include <cstdint>

namespace hm {
class Transform;
}

namespace HUtil {

// Sets `layer` on the object of `trans` and, depth first in child order, on every object below it.
void SetLayerTree(hm::Transform& trans, int layer);
// targetWidth / (screen width / screen height), truncated.
int32_t GetScreenHeightWithRatio(int32_t targetWidth);

}  // namespace HUtil
