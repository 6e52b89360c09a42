/*
 * Evaluates a curve through or near a list of node objects, at a fraction of its length. Each
 * query first calls Refresh, which rebuilds cache_ when the nodes have changed. ParamAt then turns
 * the fraction into a curve parameter u, running from 0 to the number of pieces, and PointAt or
 * TangentAtParam evaluates the curve there. The helpers read cache_ without checking that it is
 * current, so Refresh has to come before them.
 */
#include "engine/anim/Spline.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"

namespace hm {

// The cache is not copied, and the node references still name the original's nodes until RemapRefs
// runs.
Spline::Spline(const Spline& other)
    : Component(other),
      interpolation(other.interpolation),
      orientation(other.orientation),
      closed(other.closed),
      tension(other.tension),
      accuracy(other.accuracy),
      nodes_(other.nodes_) {}

std::vector<Transform*> Spline::SplineNodes() const {
  std::vector<Transform*> out;
  // Without an explicit list the child objects serve as nodes, in child order. A list whose nodes
  // were all destroyed is not empty, so it gives no nodes rather than falling back to the
  // children.
  if (nodes_.empty()) {
    if (Transform* t = transform()) out = t->children();
    return out;
  }
  out.reserve(nodes_.size());
  for (const auto& n : nodes_) if (Transform* t = n.Get()) out.push_back(t);
  return out;
}

void Spline::SetNodes(const std::vector<Transform*>& nodes) {
  nodes_.assign(nodes.begin(), nodes.end());
  cache_.valid = false;
}

void Spline::AddNode(Transform* node) {
  if (!node) return;
  nodes_.emplace_back(node);
  cache_.valid = false;
}

// Bezier pieces take three nodes each and share their ends: 7 open nodes make 2 pieces, and an
// eighth goes unused. A closed Bezier of 6 nodes also has 2, the last returning to node 0. An open
// BSpline has n + 1 pieces because its end nodes are repeated.
int Spline::PieceCount(std::size_t nodeCount) const {
  const int n = static_cast<int>(nodeCount);
  if (n < 2) return 0;
  switch (interpolation) {
    case SplineInterpolation::Linear:
    case SplineInterpolation::Hermite: return closed ? n : n - 1;
    case SplineInterpolation::Bezier: return closed ? n / 3 : (n - 1) / 3;
    case SplineInterpolation::BSpline: return closed ? n : n + 1;
  }
  return 0;
}

// Compares the number, positions and rotations of the nodes with those of the last update; the
// curve settings are not part of the comparison.
bool Spline::NodesMoved() const {
  if (!cache_.valid) return true;
  const auto nodes = SplineNodes();
  if (nodes.size() != cache_.points.size()) return true;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Vector3 d = nodes[i]->position() - cache_.points[i];
    if (d.SqrMagnitude() > 0.0f || !(nodes[i]->rotation() == cache_.rotations[i])) return true;
  }
  return false;
}

void Spline::Refresh() const {
  if (NodesMoved()) UpdateSpline();
}

void Spline::UpdateSpline() const {
  const auto nodes = SplineNodes();
  cache_.points.clear();
  cache_.rotations.clear();
  for (Transform* t : nodes) {
    cache_.points.push_back(t->position());
    cache_.rotations.push_back(t->rotation());
  }
  // Points and piece count must be in place before the sampling below, because PointAt reads both
  // from the cache.
  cache_.pieces = PieceCount(nodes.size());
  cache_.valid = true;
  cache_.lengths.clear();
  if (cache_.pieces == 0) return;
  const int steps = std::max(1, accuracy);
  const int samples = cache_.pieces * steps;
  cache_.lengths.reserve(samples + 1);
  // lengths[k] is the distance travelled up to u = k / steps, so 2 pieces at accuracy 10 give 21
  // entries. The values never decrease, which the binary search in ParamAt needs.
  cache_.lengths.push_back(0.0f);
  Vector3 prev = PointAt(0.0f);
  for (int k = 1; k <= samples; ++k) {
    const Vector3 p = PointAt(static_cast<float>(k) / steps);
    cache_.lengths.push_back(cache_.lengths.back() + Vector3::Distance(prev, p));
    prev = p;
  }
}

Vector3 Spline::PointAt(float u) const {
  const auto& pts = cache_.points;
  const int n = static_cast<int>(pts.size());
  if (n == 0) return transform() ? transform()->position() : Vector3{};
  if (cache_.pieces == 0) return pts.front();
  // The last piece also takes its own end point: with 3 pieces, u = 3 gives piece 2 and s = 1.
  const int piece = std::clamp(static_cast<int>(std::floor(u)), 0, cache_.pieces - 1);
  const float s = std::clamp(u - static_cast<float>(piece), 0.0f, 1.0f);
  auto P = [&](int k) {
    // The remainder of a negative index is negative in C++, hence the second step: k = -1 with 4
    // nodes gives 3.
    if (closed) return pts[((k % n) + n) % n];
    // Neighbours beyond an open end repeat the end node.
    return pts[std::clamp(k, 0, n - 1)];
  };
  const float s2 = s * s;
  const float s3 = s2 * s;
  switch (interpolation) {
    case SplineInterpolation::Linear:
      return Vector3::LerpUnclamped(P(piece), P(piece + 1), s);
    case SplineInterpolation::Hermite: {
      const Vector3 p0 = P(piece);
      const Vector3 p1 = P(piece + 1);
      // Each tangent follows the line between the node's two neighbours; a tension of 0.5 gives
      // the Catmull-Rom curve. At an open start P(piece - 1) is the node itself, so the tangent
      // points to the next node.
      const Vector3 m0 = (P(piece + 1) - P(piece - 1)) * tension;
      const Vector3 m1 = (P(piece + 2) - P(piece)) * tension;
      return p0 * (2 * s3 - 3 * s2 + 1) + m0 * (s3 - 2 * s2 + s) + p1 * (-2 * s3 + 3 * s2) + m1 * (s3 - s2);
    }
    case SplineInterpolation::Bezier: {
      // P(b + 3) is the first node of the next piece, which is what joins the pieces.
      const int b = piece * 3;
      const float r = 1.0f - s;
      return P(b) * (r * r * r) + P(b + 1) * (3 * r * r * s) + P(b + 2) * (3 * r * s2) + P(b + 3) * s3;
    }
    case SplineInterpolation::BSpline: {
      // Open curves repeat the end nodes three times so that they start and end on them.
      const int first = closed ? piece - 1 : piece - 2;
      const float r = 1.0f - s;
      // The four weights add up to 6. At s = 0 they are 1, 4, 1 and 0, so an open curve's first
      // piece, with its start node three times, begins exactly on that node.
      return (P(first) * (r * r * r) + P(first + 1) * (3 * s3 - 6 * s2 + 4) +
              P(first + 2) * (-3 * s3 + 3 * s2 + 3 * s + 1) + P(first + 3) * s3) /
             6.0f;
    }
  }
  return pts.front();
}

// Maps a fraction of the length to u, so equal steps of t cover roughly equal distances however
// unevenly the nodes are spaced. With lengths {0, 1, 3}, one step per piece and t = 0.5, the
// target 1.5 lies a quarter of the way into the second span, giving u = 1.25.
float Spline::ParamAt(float t) const {
  if (cache_.pieces == 0 || cache_.lengths.empty()) return 0.0f;
  // The test leaves t = 1 alone, so it means the end of the loop and is not wrapped.
  if (closed && (t < 0.0f || t > 1.0f)) t = Mathf::Repeat(t, 1.0f);
  t = std::clamp(t, 0.0f, 1.0f);
  const float total = cache_.lengths.back();
  const float steps = static_cast<float>(std::max(1, accuracy));
  // When all samples coincide there is no length to measure by, so t is spread evenly over the
  // pieces. Node orientations can still turn along such a curve.
  if (total <= 0.0f) return t * static_cast<float>(cache_.pieces);
  const float target = t * total;
  auto it = std::lower_bound(cache_.lengths.begin(), cache_.lengths.end(), target);
  // This return keeps the it - 1 below inside the table.
  if (it == cache_.lengths.begin()) return 0.0f;
  if (it == cache_.lengths.end()) return static_cast<float>(cache_.pieces);
  const auto k = static_cast<float>(it - cache_.lengths.begin());
  const float a = *(it - 1);
  const float span = *it - a;
  const float frac = span > 0.0f ? (target - a) / span : 0.0f;
  return (k - 1.0f + frac) / steps;
}

Vector3 Spline::TangentAtParam(float u) const {
  constexpr float h = 1e-3f;
  const float top = static_cast<float>(cache_.pieces);
  // A difference across u, clamped at both ends, where it becomes one-sided. Where the points
  // coincide there is no direction, and the tangent falls back to Forward.
  const Vector3 d = PointAt(std::min(u + h, top)) - PointAt(std::max(u - h, 0.0f));
  const Vector3 dir = d.Normalized();
  return dir.SqrMagnitude() > 0.0f ? dir : Vector3::Forward();
}

Vector3 Spline::GetPositionOnSpline(float t) const {
  Refresh();
  return PointAt(ParamAt(t));
}

Vector3 Spline::GetTangentToSpline(float t) const {
  Refresh();
  return TangentAtParam(ParamAt(t));
}

Quaternion Spline::GetOrientationOnSpline(float t) const {
  Refresh();
  const float u = ParamAt(t);
  if (orientation == SplineOrientation::Tangent) return Quaternion::LookRotation(TangentAtParam(u));
  const auto& rots = cache_.rotations;
  const int n = static_cast<int>(rots.size());
  if (n == 0) return transform() ? transform()->rotation() : Quaternion::Identity();
  if (n == 1 || cache_.pieces == 0) return rots.front();
  // Turn between neighbouring nodes in proportion to the way along the curve.
  const float f = u / static_cast<float>(cache_.pieces) * static_cast<float>(closed ? n : n - 1);
  // Counted in nodes, not pieces: an open Bezier of 4 nodes is one piece, and u = 0.5 gives f =
  // 1.5, halfway from node 1 to node 2. At the open end i stops at n - 2 with a full turn to the
  // last node; when closed, the last node turns towards node 0.
  const int i = std::clamp(static_cast<int>(std::floor(f)), 0, closed ? n - 1 : n - 2);
  return Quaternion::Slerp(rots[i], rots[(i + 1) % n], std::clamp(f - static_cast<float>(i), 0.0f, 1.0f));
}

float Spline::Length() const {
  Refresh();
  // The sum of straight steps between samples, so a curved spline measures slightly short and a
  // higher accuracy brings it closer.
  return cache_.lengths.empty() ? 0.0f : cache_.lengths.back();
}

void Spline::RemapRefs(const RefRemap& remap) {
  for (auto& n : nodes_) n = remap.Map(n);
  cache_.valid = false;
}

void Spline::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  if (!props.is_object()) return;
  if (const auto i = props.find("interpolation"); i != props.end()) {
    // A value that is not a string matches no name, so it is reported like an unknown one and the
    // current setting stays.
    const std::string v = i->is_string() ? i->get<std::string>() : std::string();
    if (v == "Hermite") interpolation = SplineInterpolation::Hermite;
    else if (v == "Bezier") interpolation = SplineInterpolation::Bezier;
    else if (v == "BSpline") interpolation = SplineInterpolation::BSpline;
    else if (v == "Linear") interpolation = SplineInterpolation::Linear;
    else LogError(ctx.source() + ": Spline has an unknown interpolation");
  }
  if (const auto o = props.find("orientation"); o != props.end() && o->is_string()) {
    // Any string other than "Nodes" selects Tangent, without an error.
    orientation = o->get<std::string>() == "Nodes" ? SplineOrientation::Nodes : SplineOrientation::Tangent;
  }
  if (const auto c = props.find("closed"); c != props.end() && c->is_boolean()) closed = c->get<bool>();
  if (const auto t = props.find("tension"); t != props.end() && t->is_number()) tension = t->get<float>();
  if (const auto a = props.find("accuracy"); a != props.end() && a->is_number_integer()) {
    // The lower bound keeps at least one step per piece, and the upper one limits the length
    // table, which holds pieces times accuracy entries plus one.
    accuracy = std::clamp(a->get<int>(), 1, 1024);
  }
  const auto list = props.find("nodes");
  if (list == props.end() || !list->is_array()) return;
  // Sized first so each callback can fill its own index. Entries that fail stay empty, and
  // SplineNodes leaves them out, so the curve runs on through the remaining nodes.
  nodes_.assign(list->size(), Ref<Transform>());
  for (std::size_t i = 0; i < list->size(); ++i) {
    const auto& v = (*list)[i];
    if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string()) {
      LogError(ctx.source() + ": Spline nodes must be {\"ref\": path}");
      continue;
    }
    ctx.ResolveObject(v["ref"].get<std::string>(), [this, i](SceneObject* o) { nodes_[i] = o->transform(); });
  }
}

}  // namespace hm
