#pragma once
// A full-screen image effect on a camera's object: after the camera has drawn, its frame is drawn
// again through the effect's material (the frame is the material's "_MainTex"). Effects run only
// where the back end can draw them; elsewhere (headless, no such shader) the effect switches
// itself off when it starts.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace hm {

class Material;
class Shader;

class ImageEffect : public Component {
 public:
  ImageEffect();
  ~ImageEffect() override;

  // The shader the effect draws with; null when none is set. Setting one remakes the material.
  const Shader* shader() const { return shader_; }
  void SetShader(const Shader* shader);
  Material* material() const { return material_.get(); }

  // Off when the back end cannot draw image effects or the shader is missing or unsupported.
  void Start() override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

  // Before each frame's drawing: the material's properties for this frame.
  virtual void OnRenderImage(Material& material) { (void)material; }

  static bool IsSupported();

 private:
  const Shader* shader_ = nullptr;
  std::unique_ptr<Material> material_;
};

}  // namespace hm
