/*
 * Drives a radial blur on the image effect base: Start looks up the shader by name and
 * ReadProperties loads the two settings.
 */
#include "game/world/effects/RadialBlurFilter.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Material.h"

namespace VIrizuzu {

void GD_IE_RadialBlurFilter::Start() {
  hm::ImageEffect::Start();
  SetShader(hm::Shader::Find("IE/RadialBlurFilter"));
}

void GD_IE_RadialBlurFilter::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ImageEffect::ReadProperties(props, ctx);
  SampleDist = props.value("SampleDist", SampleDist);
  SampleStrength = props.value("SampleStrength", SampleStrength);
}

// Both values are written again on each call, so a change to the fields while running shows at the
// next render.
void GD_IE_RadialBlurFilter::OnRenderImage(hm::Material& material) {
  material.SetFloat("_SampleDist", SampleDist);
  material.SetFloat("_SampleStrength", SampleStrength);
}

void RegisterRadialBlurComponents() {
  hm::ComponentRegistry::Register<GD_IE_RadialBlurFilter>("GD_IE_RadialBlurFilter");
}

}  // namespace VIrizuzu
