#pragma once
// A camera renders the objects whose layer is in its culling mask into its viewport, after the
// cameras of lower depth. Several run each frame: the 3D world, the gun camera over it (clearing
// depth only), the UI camera on top.
//
// Coordinate spaces (all pure maths, valid headless; screen size from Screen.h):
//   screen    pixels, origin bottom-left, z = world units in front of the camera
//   viewport  0..1 over the camera's rect, same z
// Points behind the camera come out with a negative z.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Ray.h"

namespace hm {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  Camera() = default;
  Camera(const Camera&) = default;

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;  // Skybox clears to the colour too
  float depth = 0.0f;                 // lower draws first
  // Drawn after the 2D canvas, over the interface: a 3D view inside a screen ("overCanvas").
  bool overCanvas = false;
  std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n = layer n

  // The viewport as fractions of the screen (x, y from the bottom-left).
  Rect rect() const { return rect_; }
  void SetRect(Rect r);  // clamped to the screen
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  // Width / height of the pixel rect unless set; ResetAspect returns to that.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0.0f; }

  // --- matrices (OpenGL clip space) ---
  Matrix4x4 worldToCameraMatrix() const;  // view space looks down -Z
  Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().Inverse(); }
  Matrix4x4 projectionMatrix() const;
  Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  // --- conversions ---
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

  // Whether any part of the world box is inside the view frustum.
  bool IsVisible(const Bounds& worldBounds) const;

  // --- the cameras of the current World ---
  // The first enabled camera on an active object tagged "MainCamera"; null when none.
  static Camera* main();
  // Enabled cameras on active objects, by depth (stable for equal depths).
  static std::vector<Camera*> allCameras();
  // The same for a given World.
  static std::vector<Camera*> allCameras(World& world);

  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Rect rect_{0, 0, 1, 1};
  float aspect_ = 0.0f;
  // Bars and markers project through the camera many times a frame while it stays put: the
  // inverse of its placement is worked out again only when the placement changes.
  struct ViewCache {
    Vector3 position;
    Quaternion rotation;
    Matrix4x4 worldToCamera;
    std::uint64_t chain = 0;   // the transform's ChainStamp() it was last found standing at
    std::uint64_t serial = 0;  // rises with each inverse worked out; 0 before the first
  };
  mutable ViewCache view_;
  // The same for the product of the projection and that inverse, while the lens keeps its settings.
  struct Lens {
    float fieldOfView = 0.0f, aspect = 0.0f, nearClip = 0.0f, farClip = 0.0f, orthographicSize = 0.0f;
    bool orthographic = false;
  };
  struct ViewProjectionCache {
    Lens lens;
    std::uint64_t viewSerial = 0;  // the view_ it was multiplied from
    Matrix4x4 viewProjection;
  };
  mutable ViewProjectionCache viewProjection_;
  // Both answers stay in the caches: a copy of each for every point asked costs more than the sums.
  const Matrix4x4& WorldToCamera() const;
  const Matrix4x4& ViewProjection(const Matrix4x4& worldToCamera) const;
};

// The frustum of a view-projection matrix as six planes (a, b, c, d; inside where ax+by+cz+d >= 0).
std::array<Vector4, 6> FrustumPlanes(const Matrix4x4& viewProjection);
bool BoundsInFrustum(const std::array<Vector4, 6>& planes, const Bounds& bounds);

}  // namespace hm
