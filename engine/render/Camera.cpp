#include "engine/render/Camera.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderJson.h"

namespace hm {

void Camera::SetRect(Rect r) {
  const float x0 = Mathf::Clamp01(r.x), y0 = Mathf::Clamp01(r.y);
  const float x1 = Mathf::Clamp01(r.x + r.width), y1 = Mathf::Clamp01(r.y + r.height);
  rect_ = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

Rect Camera::pixelRect() const {
  const auto w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::pixelWidth() const { return std::max(1, static_cast<int>(std::lround(pixelRect().width))); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(std::lround(pixelRect().height))); }

float Camera::aspect() const {
  if (aspect_ > 0.0f) return aspect_;
  const Rect r = pixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const { return WorldToCamera(); }

const Matrix4x4& Camera::WorldToCamera() const {
  // Our world is left-handed looking along +Z; GL view space looks down -Z.
  const Transform* t = transform();
  if (!t) {
    static const Matrix4x4 unplaced = Matrix4x4::Scale({1, 1, -1}) * Matrix4x4().Inverse();
    return unplaced;
  }
  // No stamp newer on the camera's chain: nothing of its placement moved, and the walk up its
  // parents for position and rotation is left out.
  const std::uint64_t chain = t->ChainStamp();
  if (view_.serial != 0 && view_.chain == chain) return view_.worldToCamera;
  const Vector3 position = t->position();
  const Quaternion rotation = t->rotation();
  // Bit for bit, so the answer is the one a fresh inverse gives.
  if (view_.serial != 0 && std::memcmp(&position, &view_.position, sizeof position) == 0 &&
      std::memcmp(&rotation, &view_.rotation, sizeof rotation) == 0) {
    view_.chain = chain;
    return view_.worldToCamera;
  }
  const Matrix4x4 placement = Matrix4x4::TRS(position, rotation, Vector3::One());
  view_ = {position, rotation, Matrix4x4::Scale({1, 1, -1}) * placement.Inverse(), chain, view_.serial + 1};
  return view_.worldToCamera;
}

Matrix4x4 Camera::projectionMatrix() const {
  const float a = aspect();
  if (orthographic) {
    const float h = orthographicSize;
    return Matrix4x4::Ortho(-h * a, h * a, -h, h, nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

namespace {
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
}  // namespace

// Field by field rather than one block: the lens is gathered from several places, and reading such
// a block back whole stalls on the stores that just filled it.
const Matrix4x4& Camera::ViewProjection(const Matrix4x4& worldToCamera) const {
  const Lens lens{fieldOfView, aspect(), nearClipPlane, farClipPlane, orthographicSize, orthographic};
  ViewProjectionCache& c = viewProjection_;
  const Lens& was = c.lens;
  // Only the placed camera's own inverse carries a serial; another matrix is multiplied afresh.
  const std::uint64_t serial = &worldToCamera == &view_.worldToCamera ? view_.serial : 0;
  if (serial != 0 && c.viewSerial == serial && SameBits(lens.fieldOfView, was.fieldOfView) &&
      SameBits(lens.aspect, was.aspect) && SameBits(lens.nearClip, was.nearClip) && SameBits(lens.farClip, was.farClip) &&
      SameBits(lens.orthographicSize, was.orthographicSize) && lens.orthographic == was.orthographic) {
    return c.viewProjection;
  }
  c.lens = lens;
  c.viewSerial = serial;
  c.viewProjection = projectionMatrix() * worldToCamera;
  return c.viewProjection;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  // viewProjectionMatrix() with the camera's placement read once.
  const Matrix4x4& worldToCamera = WorldToCamera();
  const Vector4 clip = ViewProjection(worldToCamera) * Vector4{world.x, world.y, world.z, 1.0f};
  const Vector3 view = worldToCamera.MultiplyPoint3x4(world);
  float w = orthographic ? 1.0f : clip.w;
  if (std::fabs(w) < 1e-7f) w = w < 0 ? -1e-7f : 1e-7f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  const Rect r = pixelRect();
  return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  const float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
  Vector3 local;
  if (orthographic) {
    local = {nx * orthographicSize * aspect(), ny * orthographicSize, v.z};
  } else {
    const float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    local = {nx * t * aspect() * v.z, ny * t * v.z, v.z};
  }
  const Transform* tr = transform();
  return tr ? tr->position() + tr->rotation() * local : local;
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
  const Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
  if (orthographic) {
    const Transform* tr = transform();
    return {nearPoint, tr ? tr->forward() : Vector3::Forward()};
  }
  const Vector3 farPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane + 1.0f});
  return {nearPoint, farPoint - nearPoint};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

std::array<Vector4, 6> FrustumPlanes(const Matrix4x4& m) {
  const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
  return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

bool BoundsInFrustum(const std::array<Vector4, 6>& planes, const Bounds& b) {
  for (const Vector4& p : planes) {
    // The box corner furthest along the plane's normal.
    const Vector3 c{p.x >= 0 ? b.max().x : b.min().x, p.y >= 0 ? b.max().y : b.min().y,
                    p.z >= 0 ? b.max().z : b.min().z};
    if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < 0.0f) return false;
  }
  return true;
}

bool Camera::IsVisible(const Bounds& worldBounds) const {
  return BoundsInFrustum(FrustumPlanes(viewProjectionMatrix()), worldBounds);
}

std::vector<Camera*> Camera::allCameras() {
  World* w = World::Current();
  return w ? allCameras(*w) : std::vector<Camera*>{};
}

namespace {

// Health bars and markers ask for the main camera every frame, each of them: the walk over the
// whole scene is done again only when a camera is enabled or disabled (or destroyed). Main thread
// only, like the rest of the scene.
struct CameraLookup {
  const World* world = nullptr;
  std::uint64_t version = 0;
  std::vector<Ref<Camera>> found;  // scene order, active and enabled
};
CameraLookup g_cameraLookup;
std::uint64_t g_cameraVersion = 1;

const std::vector<Ref<Camera>>& ActiveCamerasInSceneOrder(World& world) {
  CameraLookup& l = g_cameraLookup;
  const bool fresh = l.world == &world && l.version == g_cameraVersion &&
                     std::all_of(l.found.begin(), l.found.end(), [](const Ref<Camera>& c) { return c.Get() != nullptr; });
  if (fresh) return l.found;
  l.found.clear();
  for (Camera* c : world.FindObjectsOfType<Camera>()) {
    if (c->isActiveAndEnabled()) l.found.emplace_back(c);
  }
  l.world = &world;
  l.version = g_cameraVersion;
  return l.found;
}

}  // namespace

void Camera::OnEnable() { ++g_cameraVersion; }
void Camera::OnDisable() { ++g_cameraVersion; }

// The first tagged camera in allCameras' order (depth, then scene order), without its sorted
// copy: every bar and marker asks for it every frame.
Camera* Camera::main() {
  World* w = World::Current();
  if (!w) return nullptr;
  Camera* best = nullptr;
  for (const Ref<Camera>& ref : ActiveCamerasInSceneOrder(*w)) {
    Camera* c = ref.Get();
    if (c->sceneObject()->CompareTag("MainCamera") && (!best || c->depth < best->depth)) best = c;
  }
  return best;
}

std::vector<Camera*> Camera::allCameras(World& world) {
  std::vector<Camera*> cams;
  for (const Ref<Camera>& c : ActiveCamerasInSceneOrder(world)) cams.push_back(c.Get());
  // Sorted on every call: a depth may change between two look-ups of one frame.
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cams;
}

void Camera::ReadProperties(const nlohmann::json& p, PropertyContext& /*ctx*/) {
  fieldOfView = p.value("fieldOfView", fieldOfView);
  nearClipPlane = p.value("nearClipPlane", nearClipPlane);
  farClipPlane = p.value("farClipPlane", farClipPlane);
  orthographic = p.value("orthographic", orthographic);
  orthographicSize = p.value("orthographicSize", orthographicSize);
  depth = p.value("depth", depth);
  overCanvas = p.value("overCanvas", overCanvas);
  if (p.contains("backgroundColor")) backgroundColor = JsonColor(p.at("backgroundColor"), backgroundColor);
  if (p.contains("cullingMask")) cullingMask = JsonLayerMask(p.at("cullingMask"));
  if (p.contains("clearFlags")) {
    const std::string f = p.at("clearFlags").get<std::string>();
    clearFlags = f == "SolidColor" ? CameraClearFlags::SolidColor
               : f == "Depth"      ? CameraClearFlags::Depth
               : f == "Nothing"    ? CameraClearFlags::Nothing
                                   : CameraClearFlags::Skybox;
  }
  if (p.contains("rect")) {
    const auto r = p.at("rect").get<std::vector<float>>();
    if (r.size() == 4) SetRect({r[0], r[1], r[2], r[3]});
  }
}


}  // namespace hm
