#include "game/framework/util/HUtilScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

namespace HUtil {

void SetLayerTree(hm::Transform& trans, int layer) {
  if (hm::SceneObject* object = trans.sceneObject()) object->SetLayer(layer);
  for (hm::Transform* child : trans.children()) SetLayerTree(*child, layer);
}

int32_t GetScreenHeightWithRatio(int32_t targetWidth) {
  const double ratio = static_cast<double>(hm::Screen::width()) / hm::Screen::height();
  return static_cast<int32_t>(targetWidth / ratio);
}

}  // namespace HUtil
