#pragma once
// One camera's view as the frame builder hands it to renderers that shape their geometry per view
// (billboards, camera-facing lines and text).
#include <cstdint>

#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"

namespace hm {

class Camera;

struct CameraView {
  const Camera* camera = nullptr;  // null for views made in tests
  Matrix4x4 view;
  Matrix4x4 projection;
  Matrix4x4 viewProjection;
  Vector3 position;
  Vector3 forward{0, 0, 1};
  Vector3 up{0, 1, 0};
  Vector3 right{1, 0, 0};
  Rect pixelRect;
  float fieldOfView = 60.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;
  std::int64_t frame = 0;

  static CameraView Of(const Camera& camera, std::int64_t frame);
};

}  // namespace hm
