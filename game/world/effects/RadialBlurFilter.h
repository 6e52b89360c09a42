#pragma once
// The camera's radial blur (the rage and boss-blow screens). It runs only where image effects can
// run and a supported shader came with the object; elsewhere it switches itself off.
#include "engine/render/ImageEffect.h"

namespace VIrizuzu {

class GD_IE_RadialBlurFilter : public hm::ImageEffect {
 public:
  float SampleDist = 1.0f;
  float SampleStrength = 2.2f;

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void OnRenderImage(hm::Material& material) override;
};

void RegisterRadialBlurComponents();

}  // namespace VIrizuzu
