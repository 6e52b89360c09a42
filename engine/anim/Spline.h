#pragma once
// A curve through control-node transforms (Hermite, Bezier, B-spline or straight pieces), read by
// arc length: t = 0 is the start, 1 the end and 0.5 half of the curve's length. The nodes are the
// listed transforms, or the object's direct children in order when none are listed. The length
// table is rebuilt by itself when a node has moved.
//
// - Hermite passes through every node (tension 0.5 is Catmull-Rom).
// - Bezier takes the nodes in fours sharing their ends: end, control, control, end, control, ...
// - BSpline is the uniform cubic B-spline, held at the first and last node.
//
// Template properties: {"type": "Spline", "interpolation": "Hermite", "closed": false,
//   "tension": 0.5, "accuracy": 16, "orientation": "Tangent"|"Nodes",
//   "nodes": [{"ref": "Path/To/Node"}, ...]}.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"

namespace hm {

enum class SplineInterpolation { Hermite, Bezier, BSpline, Linear };
// Orientation along the curve: facing along the tangent, or turning between the nodes' rotations.
enum class SplineOrientation { Tangent, Nodes };

class Spline : public Component {
 public:
  Spline() = default;
  Spline(const Spline& other);

  SplineInterpolation interpolation = SplineInterpolation::Hermite;
  SplineOrientation orientation = SplineOrientation::Tangent;
  bool closed = false;
  float tension = 0.5f;
  int accuracy = 16;  // length samples per piece

  // The control nodes in use (destroyed ones left out).
  std::vector<Transform*> SplineNodes() const;
  void SetNodes(const std::vector<Transform*>& nodes);
  void AddNode(Transform* node);

  // World position, unit tangent and orientation at arc-length fraction t (clamped to 0..1; a
  // closed curve wraps). With no nodes: this object's position; with one: that node's.
  Vector3 GetPositionOnSpline(float t) const;
  Vector3 GetTangentToSpline(float t) const;
  Quaternion GetOrientationOnSpline(float t) const;
  float Length() const;
  // Rebuilds the length table now (queries do it by themselves when a node moved).
  void UpdateSpline() const;

  void RemapRefs(const RefRemap& remap) override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  struct Cache {
    std::vector<Vector3> points;
    std::vector<Quaternion> rotations;
    std::vector<float> lengths;  // cumulative arc length at each sample
    int pieces = 0;
    bool valid = false;
  };
  void Refresh() const;
  bool NodesMoved() const;
  int PieceCount(std::size_t nodeCount) const;
  Vector3 PointAt(float u) const;  // u in 0..pieces over the cached points
  float ParamAt(float t) const;    // arc-length fraction -> u
  Vector3 TangentAtParam(float u) const;

  std::vector<Ref<Transform>> nodes_;
  mutable Cache cache_;
};

}  // namespace hm
