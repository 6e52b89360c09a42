#pragma once
// The camera's motion blur: every frame keeps part of the picture of the frames before it, so that
// fast movement leaves a smear. Off where image effects cannot run.
#include "engine/render/ImageEffect.h"

namespace hm {

class MotionBlur : public ImageEffect {
 public:
  MotionBlur();
  // How much of the earlier frames stays in each new one (0 to 0.95).
  float blurAmount = 0.6f;

  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
  void OnRenderImage(Material& material) override;
};

}  // namespace hm
