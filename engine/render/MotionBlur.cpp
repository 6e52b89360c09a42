/*
 * Sets the motion blur effect's shader and hands the current blur amount to the material in
 * OnRenderImage.
 */
#include "engine/render/MotionBlur.h"

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"

namespace hm {

MotionBlur::MotionBlur() { SetShader(Shader::Find("IE/MotionBlur")); }

void MotionBlur::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  // Without this key the constructor's shader stays.
  if (props.contains("shader")) ImageEffect::ReadProperties(props, ctx);
  blurAmount = props.value("blurAmount", blurAmount);
}

void MotionBlur::OnRenderImage(Material& material) { material.SetFloat("_BlurAmount", blurAmount); }

}  // namespace hm
