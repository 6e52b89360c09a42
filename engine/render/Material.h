#pragma once
// Shaders are a fixed set of built-in programs chosen by name; a Material is a shader plus named
// properties ("_Color", "_MainTex", "_Amount", ...) and a render queue.
//
// Properties the built-in shaders read:
//   "_MainTex"  texture (white when unset; a particle system's: a soft round dot)
//   "_Color"  colour multiplied in (white)
//   "_EmissionColor" / "_EmisColor" / "_Emisstion_Color"  added glow, summed (black)
//   "_Amount"   dissolve: texels whose noise is below it are cut away (Dissolve shader only)
//   "_Dmged"    damage flash: 0..1 towards "_DmgColor" (red), over the lit colour
// Other names are kept and readable (effects and screens set their own), the shaders ignore them.
//
// Content materials are the asset kind "material" ("<path>.mat.json"):
//   { "shader": "Lit/Diffuse", "renderQueue": 2000, "colors": { "_Color": [r, g, b, a] },
//     "floats": { "_Amount": 0 }, "textures": { "_MainTex": "Textures/Ground" },
//     "vectors": { "_MainTex_ST": [scale x, scale y, offset x, offset y] } }
// A loaded material is shared by everyone who loads it: changing it changes them all (use
// Renderer::material() for a renderer's own copy).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace hm {

class Texture2D;

enum class BlendMode { Opaque, Alpha, Additive };

namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

struct Shader {
  enum class Program { Unlit, Lit, Dissolve, Particle, RadialBlur, FishEye, GrayScale, MotionBlur };
  std::string name;
  Program program = Program::Lit;
  BlendMode blend = BlendMode::Opaque;
  int renderQueue = RenderQueue::Geometry;
  bool cull = true;  // back faces culled

  bool isSupported() const { return true; }
  // A built-in shader by name: "Lit/Diffuse", "Lit/Transparent", "Unlit/Texture", "Unlit/Color",
  // "Unlit/Transparent", "Unlit/Additive", "Dissolve", "Particles/Alpha Blended",
  // "Particles/Additive", "UI/Default", "Sprites/Default", and the image effect
  // "IE/RadialBlurFilter" ("_SampleDist", "_SampleStrength"), "IE/FishEye" ("_StrengthX",
  // "_StrengthY"), "IE/GrayScale" and "IE/MotionBlur" ("_BlurAmount": how much of the previous
  // frames stays, 0 to 0.95). Null for any other name.
  static const Shader* Find(std::string_view name);
};

class Material final : public Asset {
 public:
  explicit Material(const Shader* shader = nullptr);  // null: "Lit/Diffuse"
  Material(const Material& other);  // a copy with its own properties

  // The material at a content path, shared; none when missing, an error line when malformed.
  static std::shared_ptr<Material> Load(std::string_view path);
  static std::shared_ptr<Material> Parse(std::string_view json);  // throws on a malformed one
  static void RegisterKind();
  // The default lit white material (shared).
  static std::shared_ptr<Material> Default();

  std::string name;
  const Shader& shader() const { return *shader_; }
  void SetShader(const Shader* shader);  // null keeps the current one

  // The shader's queue unless set (-1 returns to the shader's).
  int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  // --- named properties (an unset name reads as the default given) ---
  bool HasProperty(std::string_view name) const;
  void SetColor(std::string_view name, Color c) { colors_[std::string(name)] = c; }
  Color GetColor(std::string_view name, Color fallback = Color::White()) const;
  void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
  void SetVector(std::string_view name, Vector4 v) { vectors_[std::string(name)] = v; }
  Vector4 GetVector(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<const Texture2D> texture);
  std::shared_ptr<const Texture2D> GetTexture(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 offset);
  void SetTextureScale(std::string_view name, Vector2 scale);
  Vector2 GetTextureOffset(std::string_view name) const;
  Vector2 GetTextureScale(std::string_view name) const;

  // "_Color" and "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  std::shared_ptr<const Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<const Texture2D> t) { SetTexture("_MainTex", std::move(t)); }

  // Copies every property of `other` (not the shader).
  void CopyPropertiesFrom(const Material& other);

 private:
  const Shader* shader_;
  int renderQueue_ = -1;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>> textures_;
};

// Per-renderer overrides on top of its shared material, without copying the material.
class MaterialPropertyBlock {
 public:
  void Clear() { colors_.clear(); floats_.clear(); }
  bool isEmpty() const { return colors_.empty() && floats_.empty(); }
  void SetColor(std::string_view name, Color c) { colors_[std::string(name)] = c; }
  void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
  // The override, or the material's own value.
  Color GetColor(const Material& m, std::string_view name, Color fallback = Color::White()) const;
  float GetFloat(const Material& m, std::string_view name, float fallback = 0.0f) const;

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace hm
