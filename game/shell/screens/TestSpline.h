#pragma once
// A particle run along a spline, once each time Play is set (the weapon shop's spark over an item's
// picture), with its trail, drawn on the given sorting layer.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class ParticleSystem;
class Spline;
class TrailRenderer;
}  // namespace hm

namespace VIrizuzu {

class TestSpline : public hm::Component {
 public:
  hm::Ref<hm::Spline> TestThuNe;
  hm::Ref<hm::ParticleSystem> ParTest;
  hm::Ref<hm::TrailRenderer> TrailUan;
  float Duration = 1.0f;
  bool Play = true;
  std::int32_t sortingLayer = 1;
  float TempRun = 0.0f;

  void PlayEF() {
    TempRun = 0.0f;
    Play = true;
  }
  void StopEF();
  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

}  // namespace VIrizuzu
