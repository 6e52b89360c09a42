/*
 * Samples a spline into two parallel lists and answers look-ups from them. CalculateSegments fills
 * the lists; both getters use Locate to turn a progress into a sample index and a fraction, and
 * fall back to the object's own transform while the lists are empty. CalculateSegments has to run
 * again after numSegments or the spline changes, because Locate works from the current count, not
 * from the number of samples.
 */
#include "game/world/HRoute.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/Spline.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace VIrizuzu {
namespace {

// The sample pair and fraction at progress t; `last` when t has reached the end.
struct Where {
  std::size_t i = 0;
  float f = 0.0f;
  bool last = false;
};

Where Locate(float t, int32_t segments) {
  if (t >= 1.0f) return {0, 0.0f, true};
  // Written as a negation so that NaN also reads as the start and never reaches the integer cast.
  if (!(t > 0.0f)) return {0, 0.0f, false};
  // With 32 segments, t = 0.26 gives s = 8.32: sample 8, and 0.32 of the way to sample 9.
  const float s = static_cast<float>(segments) * t;
  const auto i = static_cast<std::size_t>(std::max(0.0f, s));
  return {i, std::clamp(s - static_cast<float>(i), 0.0f, 1.0f), false};
}

}  // namespace

void HRoute::Awake() {
  if (!spline) spline = sceneObject()->GetComponent<hm::Spline>();
}

void HRoute::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "spline", ctx, spline);
  numSegments = std::max(1, props.value("numSegments", numSegments));
}

void HRoute::CalculateSegments() {
  if (!spline) spline = sceneObject()->GetComponent<hm::Spline>();
  const hm::Spline* curve = spline.Get();
  if (!curve) return;
  const int32_t segments = SegmentCount();
  // One more point than segments: 32 segments give 33 samples, and the last falls on u = 1, the
  // end of the curve.
  positions.assign(static_cast<std::size_t>(segments) + 1, {});
  orientations.assign(positions.size(), hm::Quaternion::Identity());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    positions[i] = curve->GetPositionOnSpline(u);
    orientations[i] = curve->GetOrientationOnSpline(u);
  }
}

hm::Vector3 HRoute::GetPositionOnRoute(float t) const {
  if (positions.empty()) return transform()->position();
  const Where w = Locate(t, SegmentCount());
  if (w.last || w.i + 1 >= positions.size()) return positions.back();
  return hm::Vector3::LerpUnclamped(positions[w.i], positions[w.i + 1], w.f);
}

hm::Quaternion HRoute::GetOrientationOnRoute(float t) const {
  if (orientations.empty()) return transform()->rotation();
  const Where w = Locate(t, SegmentCount());
  if (w.last || w.i + 1 >= orientations.size()) return orientations.back();
  return hm::Quaternion::Lerp(orientations[w.i], orientations[w.i + 1], w.f);
}

float HRoute::GetLength() const { return spline ? spline->Length() : 0.0f; }

}  // namespace VIrizuzu
