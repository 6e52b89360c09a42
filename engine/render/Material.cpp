/*
 * Holds the built-in shader table and stores, looks up and parses the named properties that sit on
 * top of a shader. A material points into the table and does not own its shader. Colours, floats,
 * vectors and textures live in four separate maps, and a read that misses returns a fallback
 * instead of failing. Content goes from Load through Resources to the registered loader, which
 * calls Parse and names the result after its source. A property block is asked before the
 * material, and the material before the caller's fallback.
 */
#include "engine/render/Material.h"

#include <array>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace hm {
namespace {

using P = Shader::Program;
// Materials keep raw pointers into this table, so its entries must stay in place for the whole
// run. The first row is the fallback both for a null shader and for a description that names none;
// putting another row in front changes both.
const std::array<Shader, 16> kShaders = {{
    {"Lit/Diffuse", P::Lit, BlendMode::Opaque, RenderQueue::Geometry, true},
    {"Mobile/Diffuse", P::Lit, BlendMode::Opaque, RenderQueue::Geometry, true},  // the phones' plain lit shader
    {"Lit/Transparent", P::Lit, BlendMode::Alpha, RenderQueue::Transparent, true},
    {"Unlit/Texture", P::Unlit, BlendMode::Opaque, RenderQueue::Geometry, true},
    {"Unlit/Color", P::Unlit, BlendMode::Opaque, RenderQueue::Geometry, true},
    {"Unlit/Transparent", P::Unlit, BlendMode::Alpha, RenderQueue::Transparent, true},
    {"Unlit/Additive", P::Unlit, BlendMode::Additive, RenderQueue::Transparent, false},
    {"Dissolve", P::Dissolve, BlendMode::Opaque, RenderQueue::AlphaTest, true},
    {"Particles/Alpha Blended", P::Particle, BlendMode::Alpha, RenderQueue::Transparent, false},
    {"Particles/Additive", P::Particle, BlendMode::Additive, RenderQueue::Transparent, false},
    {"UI/Default", P::Unlit, BlendMode::Alpha, RenderQueue::Transparent, false},
    {"Sprites/Default", P::Unlit, BlendMode::Alpha, RenderQueue::Transparent, false},
    {"IE/RadialBlurFilter", P::RadialBlur, BlendMode::Opaque, RenderQueue::Overlay, false},
    {"IE/FishEye", P::FishEye, BlendMode::Opaque, RenderQueue::Overlay, false},
    {"IE/GrayScale", P::GrayScale, BlendMode::Opaque, RenderQueue::Overlay, false},
    {"IE/MotionBlur", P::MotionBlur, BlendMode::Opaque, RenderQueue::Overlay, false},
}};

// The maps compare with std::less<>, so a string_view is looked up without building a std::string.
// The result is a copy and does not depend on the map afterwards.
template <class Map, class T>
T Lookup(const Map& map, std::string_view name, T fallback) {
  const auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}

Color ReadColor(const nlohmann::json& v) {
  if (!v.is_array() || v.size() < 3 || v.size() > 4) throw std::runtime_error("a colour is not 3 or 4 numbers");
  // Three numbers mean an opaque colour: [1, 0.5, 0] reads with alpha 1, while [1, 0.5, 0, 0.2]
  // keeps 0.2.
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
}

}  // namespace

// The name must match exactly, case included. The pointer leads into the static table, so the
// caller never frees it.
const Shader* Shader::Find(std::string_view name) {
  for (const Shader& s : kShaders) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

Material::Material(const Shader* shader) : shader_(shader ? shader : &kShaders[0]) {}

// The Asset base starts afresh instead of being copied. The maps are copied, so later property
// changes stay apart, but texture entries are shared pointers and both materials refer to the same
// texture objects.
Material::Material(const Material& other)
    : Asset(), name(other.name), shader_(other.shader_), renderQueue_(other.renderQueue_),
      colors_(other.colors_), floats_(other.floats_), vectors_(other.vectors_), textures_(other.textures_) {}

void Material::SetShader(const Shader* shader) {
  if (shader) shader_ = shader;
}

bool Material::HasProperty(std::string_view n) const {
  return colors_.contains(n) || floats_.contains(n) || vectors_.contains(n) || textures_.contains(n);
}

Color Material::GetColor(std::string_view n, Color fallback) const { return Lookup(colors_, n, fallback); }
float Material::GetFloat(std::string_view n, float fallback) const { return Lookup(floats_, n, fallback); }
Vector4 Material::GetVector(std::string_view n) const { return Lookup(vectors_, n, Vector4{}); }

void Material::SetTexture(std::string_view n, std::shared_ptr<const Texture2D> texture) {
  textures_[std::string(n)] = std::move(texture);
}

std::shared_ptr<const Texture2D> Material::GetTexture(std::string_view n) const {
  return Lookup(textures_, n, std::shared_ptr<const Texture2D>());
}

// Offsets and scales live beside the texture as vectors named "<texture>_ST" (scale xy, offset zw).
void Material::SetTextureOffset(std::string_view n, Vector2 offset) {
  // The vector is written whole, so the scale has to be read first or setting an offset would lose
  // it. An offset of (0.5, 0) on a texture without an entry stores (1, 1, 0.5, 0).
  const Vector2 s = GetTextureScale(n);
  SetVector(std::string(n) + "_ST", {s.x, s.y, offset.x, offset.y});
}
void Material::SetTextureScale(std::string_view n, Vector2 scale) {
  const Vector2 o = GetTextureOffset(n);
  SetVector(std::string(n) + "_ST", {scale.x, scale.y, o.x, o.y});
}
Vector2 Material::GetTextureOffset(std::string_view n) const {
  const auto it = vectors_.find(std::string(n) + "_ST");
  return it == vectors_.end() ? Vector2{} : Vector2{it->second.z, it->second.w};
}
// Searches the map itself because GetVector does not tell a missing entry from a stored one, and a
// missing entry must give a scale of one.
Vector2 Material::GetTextureScale(std::string_view n) const {
  const auto it = vectors_.find(std::string(n) + "_ST");
  return it == vectors_.end() ? Vector2::One() : Vector2{it->second.x, it->second.y};
}

// Replaces the maps rather than merging them, so a name that only this material had is gone
// afterwards. The material's name and render queue override stay as they are.
void Material::CopyPropertiesFrom(const Material& other) {
  colors_ = other.colors_;
  floats_ = other.floats_;
  vectors_ = other.vectors_;
  textures_ = other.textures_;
}

std::shared_ptr<Material> Material::Default() {
  static const std::shared_ptr<Material> m = [] {
    auto d = std::make_shared<Material>();
    d->name = "Default-Material";
    return d;
  }();
  return m;
}

// A value of the wrong type makes the JSON library throw its own exception, which is not a
// std::runtime_error, so callers should catch std::exception.
std::shared_ptr<Material> Material::Parse(std::string_view json) {
  const nlohmann::json doc = nlohmann::json::parse(json);
  if (!doc.is_object()) throw std::runtime_error("not an object");
  const Shader* shader = &kShaders[0];
  if (doc.contains("shader")) {
    const auto shaderName = doc.at("shader").get<std::string>();
    shader = Shader::Find(shaderName);
    if (!shader) throw std::runtime_error("unknown shader \"" + shaderName + "\"");
  }
  auto m = std::make_shared<Material>(shader);
  if (doc.contains("renderQueue")) m->SetRenderQueue(doc.at("renderQueue").get<int>());
  if (doc.contains("colors")) for (const auto& [k, v] : doc.at("colors").items()) m->SetColor(k, ReadColor(v));
  if (doc.contains("floats")) for (const auto& [k, v] : doc.at("floats").items()) m->SetFloat(k, v.get<float>());
  if (doc.contains("vectors")) {
    for (const auto& [k, v] : doc.at("vectors").items()) {
      if (!v.is_array() || v.size() != 4) throw std::runtime_error("vector " + k + " is not 4 numbers");
      m->SetVector(k, {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()});
    }
  }
  if (doc.contains("textures")) {
    for (const auto& [k, v] : doc.at("textures").items()) {
      const auto path = v.get<std::string>();
      auto tex = Texture2D::Load(path);
      // A null texture does not fail the material. The null is stored under its name, so
      // HasProperty is true while GetTexture returns null.
      if (!tex) LogWarning("material texture " + k + " \"" + path + "\" not found");
      m->SetTexture(k, std::move(tex));
    }
  }
  return m;
}

void Material::RegisterKind() {
  // A repeated call finds the kind and stops here, which lets Load call this every time.
  if (Resources::FindKind(typeid(Material))) return;
  Resources::RegisterKind<Material>(AssetKind{
      "material", {".mat.json"},
      [](std::span<const std::uint8_t> bytes, const std::string& source) -> std::shared_ptr<const Asset> {
        auto m = Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        // Parse takes no name from the JSON, so the source that Resources passes in becomes the
        // name.
        m->name = source;
        return m;
      }});
}

// The kind has to be registered before Resources is asked for it. Parse creates the object as
// non-const, so writing to it after the cast is allowed.
std::shared_ptr<Material> Material::Load(std::string_view path) {
  RegisterKind();
  // Shared on purpose: a loaded material is one object for all its users.
  return std::const_pointer_cast<Material>(Resources::Load<Material>(path));
}

Color MaterialPropertyBlock::GetColor(const Material& m, std::string_view n, Color fallback) const {
  const auto it = colors_.find(n);
  return it == colors_.end() ? m.GetColor(n, fallback) : it->second;
}
float MaterialPropertyBlock::GetFloat(const Material& m, std::string_view n, float fallback) const {
  const auto it = floats_.find(n);
  return it == floats_.end() ? m.GetFloat(n, fallback) : it->second;
}

}  // namespace hm
