/*
 * Owns the material that goes with an image effect's shader, rebuilt whenever the shader is set,
 * and switches the component off at Start if it cannot be drawn.
 */
#include "engine/render/ImageEffect.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"

namespace hm {

ImageEffect::ImageEffect() = default;
ImageEffect::~ImageEffect() = default;

bool ImageEffect::IsSupported() {
  RenderSystem* render = RenderSystem::Current();
  return render && render->backend().supportsImageEffects();
}

// Pointers from material() die here, even when the same shader is set again.
void ImageEffect::SetShader(const Shader* shader) {
  shader_ = shader;
  material_ = shader ? std::make_unique<Material>(shader) : nullptr;
}

void ImageEffect::Start() {
  if (!IsSupported() || !shader_ || !shader_->isSupported()) SetEnabled(false);
}

void ImageEffect::ReadProperties(const nlohmann::json& props, PropertyContext&) {
  const auto it = props.find("shader");
  if (it == props.end() || !it->is_string()) return;
  const std::string name = it->get<std::string>();
  // An unknown name clears the shader, so Start then disables the effect.
  const Shader* shader = Shader::Find(name);
  if (!shader) LogWarning("image effect: no shader named '" + name + "'");
  SetShader(shader);
}

}  // namespace hm
