#pragma once
// Camera-facing ribbons through a list of points: LineRenderer draws the points it is given,
// TrailRenderer the path its object moved along during the last `time` seconds. Width and colour
// run from the start values at the first point to the end values at the last one.
#include <memory>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/render/MeshRenderer.h"

namespace hm {

class Mesh;

// The ribbon through `points` (world space) facing `viewPosition`, into `out`. Fewer than two
// points give an empty mesh.
void BuildRibbon(const std::vector<Vector3>& points, Vector3 viewPosition, float startWidth, float endWidth,
                 Color startColor, Color endColor, Mesh& out);

class LineRenderer : public Renderer {
 public:
  LineRenderer() = default;
  LineRenderer(const LineRenderer& other);

  bool useWorldSpace = true;  // false: points are in the object's local space
  bool loop = false;          // the last point joins the first again (three points or more)
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  int positionCount() const { return static_cast<int>(points_.size()); }
  void SetPositionCount(int count);  // new points are zero
  void SetPosition(int index, Vector3 p);  // out of range: ignored
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> points) { points_ = std::move(points); }
  const std::vector<Vector3>& positions() const { return points_; }
  void SetWidth(float start, float end) { startWidth = start; endWidth = end; }
  void SetColors(Color start, Color end) { startColor = start; endColor = end; }

  std::vector<Vector3> WorldPositions() const;
  Bounds bounds() const override;
  bool Geometry(const CameraView& view, RenderGeometry& out) override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  std::vector<Vector3> points_;
  std::shared_ptr<Mesh> mesh_;
};

class TrailRenderer : public Renderer {
 public:
  TrailRenderer() = default;
  TrailRenderer(const TrailRenderer& other);

  float time = 5.0f;              // seconds a point lasts
  float minVertexDistance = 0.1f;  // the object must move this far before a new point
  float startWidth = 1.0f;
  float endWidth = 0.0f;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  bool emitting = true;
  bool autodestruct = false;  // destroys the object once the trail is empty and it stopped moving

  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  // Points from the newest (the object's position) to the oldest.
  std::vector<Vector3> Points() const;
  // Records the object's position and drops points older than `time` (LateUpdate does it).
  void Advance(float now);

  void LateUpdate() override;
  void OnEnable() override { Clear(); }
  Bounds bounds() const override;
  bool Geometry(const CameraView& view, RenderGeometry& out) override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  struct Point { Vector3 position; float time; };
  std::vector<Point> points_;  // oldest first
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace hm
