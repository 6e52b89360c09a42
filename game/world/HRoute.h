#pragma once
// A route over a spline, sampled once into evenly spaced points and orientations so that the
// per-frame look-ups are linear interpolations.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"

namespace hm {
class Spline;
}

namespace VIrizuzu {

class HRoute : public hm::Component {
 public:
  hm::Ref<hm::Spline> spline;
  int32_t numSegments = 32;
  std::vector<hm::Vector3> positions;
  std::vector<hm::Quaternion> orientations;

  bool isValid() const { return !positions.empty(); }
  // Fewer than one segment samples as one.
  int32_t SegmentCount() const { return numSegments < 1 ? 1 : numSegments; }

  void Awake() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void CalculateSegments();
  // At progress t (0 start, 1 end; below 0 reads as 0); the object's own placement before sampling.
  hm::Vector3 GetPositionOnRoute(float t) const;
  hm::Quaternion GetOrientationOnRoute(float t) const;
  // The curve's length in metres; 0 without a curve.
  float GetLength() const;
};

}  // namespace VIrizuzu
