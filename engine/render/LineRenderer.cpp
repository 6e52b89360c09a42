/*
 * Draws lines and trails as flat ribbons turned towards the camera. Both renderers gather
 * world-space points, from the set positions or from the path the object has travelled, and pass
 * them to BuildRibbon, which fills the mesh handed out by Geometry. The ribbon depends on the view
 * position, so a Geometry call with enough points rebuilds the mesh, and its contents hold until
 * the next such call. A trail's points come from Advance, which LateUpdate runs with the current
 * time.
 */
#include "engine/render/LineRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/CameraView.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderJson.h"

namespace hm {

void BuildRibbon(const std::vector<Vector3>& points, Vector3 viewPosition, float startWidth, float endWidth,
                 Color startColor, Color endColor, Mesh& out) {
  // Cleared first, so fewer than two points leave an empty mesh.
  out.Clear();
  if (points.size() < 2) return;
  std::vector<Vector3> v;
  std::vector<Vector2> uv;
  std::vector<Color> c;
  std::vector<std::uint32_t> tri;
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    // t runs by index, not by length along the line: with three points and widths 1 to 0, the
    // middle one has t = 0.5 and half width 0.25 wherever it lies.
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    // An inner point takes its direction from both neighbours, so adjoining segments share one
    // edge at the bend; the ends use their single segment.
    const Vector3 prev = points[i == 0 ? 0 : i - 1], next = points[i + 1 < n ? i + 1 : n - 1];
    Vector3 along = (next - prev).Normalized();
    if (along == Vector3::Zero()) along = Vector3::Right();
    Vector3 side = Vector3::Cross(along, points[i] - viewPosition).Normalized();
    // The cross product vanishes where the line points straight at the camera, so world up stands
    // in for the view direction.
    if (side == Vector3::Zero()) side = Vector3::Cross(along, Vector3::Up()).Normalized();
    const float half = Mathf::Lerp(startWidth, endWidth, t) * 0.5f;
    const Color col = Color::Lerp(startColor, endColor, t);
    v.push_back(points[i] - side * half);
    v.push_back(points[i] + side * half);
    uv.push_back({t, 0});
    uv.push_back({t, 1});
    c.push_back(col);
    c.push_back(col);
    if (i + 1 < n) {
      const auto a = static_cast<std::uint32_t>(i * 2);
      // Point i owns vertices 2i and 2i + 1, so the first segment is 0, 1, 3 and 0, 3, 2.
      tri.insert(tri.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
  }
  out.SetVertices(std::move(v));
  out.SetUV(std::move(uv));
  out.SetColors(std::move(c));
  out.SetTriangles(std::move(tri));
  out.RecalculateBounds();
}

namespace {
Bounds PointsBounds(const std::vector<Vector3>& pts, Vector3 fallback, float width) {
  Bounds b;
  b.center = fallback;
  if (pts.empty()) return b;
  Vector3 lo = pts[0], hi = pts[0];
  for (const Vector3& p : pts) { lo = Vector3::Min(lo, p); hi = Vector3::Max(hi, p); }
  b.SetMinMax(lo, hi);
  b.Expand(width);
  return b;
}
}  // namespace

// --- LineRenderer ---

LineRenderer::LineRenderer(const LineRenderer& o)
    : Renderer(o), useWorldSpace(o.useWorldSpace), loop(o.loop), startWidth(o.startWidth), endWidth(o.endWidth),
      startColor(o.startColor), endColor(o.endColor), points_(o.points_) {}

void LineRenderer::SetPositionCount(int count) { points_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 p) {
  if (index >= 0 && index < positionCount()) points_[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? points_[static_cast<std::size_t>(index)] : Vector3{};
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  std::vector<Vector3> out;
  out.reserve(points_.size() + 1);
  for (const Vector3& p : points_) out.push_back(useWorldSpace ? p : transform()->TransformPoint(p));
  // Repeating the first point closes the loop; two points would merely fold back on themselves.
  if (loop && out.size() >= 3) out.push_back(out.front());
  return out;
}

Bounds LineRenderer::bounds() const {
  return PointsBounds(WorldPositions(), transform()->position(), std::max(startWidth, endWidth));
}

bool LineRenderer::Geometry(const CameraView& view, RenderGeometry& out) {
  if (points_.size() < 2) return false;
  // The copy constructor leaves mesh_ out, so a copied renderer builds its own instead of
  // overwriting this one's.
  if (!mesh_) mesh_ = std::make_shared<Mesh>();
  BuildRibbon(WorldPositions(), view.position, startWidth, endWidth, startColor, endColor, *mesh_);
  out.mesh = mesh_.get();
  // The points are already in world space; the object's transform must not be applied again.
  out.model = Matrix4x4::Identity();
  return true;
}

void LineRenderer::ReadProperties(const nlohmann::json& p, PropertyContext& ctx) {
  Renderer::ReadProperties(p, ctx);
  useWorldSpace = p.value("useWorldSpace", useWorldSpace);
  loop = p.value("loop", loop);
  startWidth = p.value("startWidth", startWidth);
  endWidth = p.value("endWidth", endWidth);
  if (p.contains("startColor")) startColor = JsonColor(p.at("startColor"), startColor);
  if (p.contains("endColor")) endColor = JsonColor(p.at("endColor"), endColor);
  // An array replaces the whole list, even when empty; anything else leaves it as it was.
  if (p.contains("positions") && p.at("positions").is_array()) {
    points_.clear();
    for (const auto& e : p.at("positions")) points_.push_back(JsonVector3(e, {}));
  }
}

// --- TrailRenderer ---

TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : Renderer(o), time(o.time), minVertexDistance(o.minVertexDistance), startWidth(o.startWidth),
      endWidth(o.endWidth), startColor(o.startColor), endColor(o.endColor), emitting(o.emitting),
      autodestruct(o.autodestruct) {}

void TrailRenderer::Advance(float now) {
  // Expiry runs even when not emitting, so the tail still shrinks: with time 5, a point laid at 2
  // goes at 7. Because it runs first, an emitter standing still gets a fresh point once its last
  // one expires.
  std::erase_if(points_, [&](const Point& p) { return now - p.time >= time; });
  if (!emitting) return;
  const Vector3 here = transform()->position();
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance) {
    points_.push_back({here, now});
  }
}

void TrailRenderer::LateUpdate() {
  Advance(Time::time());
  if (autodestruct && points_.size() <= 1 && world()) world()->Destroy(sceneObject());
}

std::vector<Vector3> TrailRenderer::Points() const {
  std::vector<Vector3> out;
  out.reserve(points_.size() + 1);
  // The order is newest first, so startWidth and startColor belong to the object's end. The live
  // position leads because the last stored point can lag behind it.
  if (emitting && transform()) out.push_back(transform()->position());
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
    // Skips a point laid where the object still stands, which would give a zero-length segment.
    if (out.empty() || Vector3::Distance(out.back(), it->position) > 1e-6f) out.push_back(it->position);
  }
  return out;
}

Bounds TrailRenderer::bounds() const {
  return PointsBounds(Points(), transform()->position(), std::max(startWidth, endWidth));
}

bool TrailRenderer::Geometry(const CameraView& view, RenderGeometry& out) {
  const std::vector<Vector3> pts = Points();
  if (pts.size() < 2) return false;
  if (!mesh_) mesh_ = std::make_shared<Mesh>();
  BuildRibbon(pts, view.position, startWidth, endWidth, startColor, endColor, *mesh_);
  out.mesh = mesh_.get();
  out.model = Matrix4x4::Identity();
  return true;
}

void TrailRenderer::ReadProperties(const nlohmann::json& p, PropertyContext& ctx) {
  Renderer::ReadProperties(p, ctx);
  time = p.value("time", time);
  minVertexDistance = p.value("minVertexDistance", minVertexDistance);
  startWidth = p.value("startWidth", startWidth);
  endWidth = p.value("endWidth", endWidth);
  if (p.contains("startColor")) startColor = JsonColor(p.at("startColor"), startColor);
  if (p.contains("endColor")) endColor = JsonColor(p.at("endColor"), endColor);
  emitting = p.value("emitting", emitting);
}

}  // namespace hm
