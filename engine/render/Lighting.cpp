/*
 * Computes light fall-off and fog, and keeps the process-wide render and quality settings. The
 * static getters and setters of RenderSettings and QualitySettings work on two function-local
 * objects, S() and Q(), created on first use and put back to their member defaults by Reset.
 * FogFactor reads the current fog settings at each call, and SetQualityLevel also replaces the LOD
 * bias that LODGroup multiplies into its screen heights.
 */
#include "engine/render/Lighting.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/RenderJson.h"

namespace hm {

float Light::Attenuation(float distance) const {
  if (type == LightType::Directional) return 1.0f;
  if (range <= 0.0f || distance >= range) return 0.0f;
  // Half way to the range, t = 0.5 gives 0.5625 / 7.25, about 0.08. The check above also keeps a
  // zero range from being divided by.
  const float t = distance / range;
  // Smooth fall-off that reaches zero at the range.
  return (1.0f - t * t) * (1.0f - t * t) / (1.0f + 25.0f * t * t);
}

void Light::ReadProperties(const nlohmann::json& p, PropertyContext&) {
  // "type" names the component itself in a template.
  const std::string t = p.value("lightType", std::string("Directional"));
  // A missing or unknown lightType gives Directional, whereas the other fields keep their value
  // when absent.
  type = t == "Point" ? LightType::Point : t == "Spot" ? LightType::Spot : LightType::Directional;
  if (p.contains("color")) color = JsonColor(p.at("color"), color);
  intensity = p.value("intensity", intensity);
  range = p.value("range", range);
  spotAngle = p.value("spotAngle", spotAngle);
  if (p.contains("cullingMask")) cullingMask = JsonLayerMask(p.at("cullingMask"));
}

namespace {

struct Settings {
  Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
  bool fog = false;
  FogMode mode = FogMode::Linear;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float density = 0.01f;
  float start = 0.0f;
  float end = 300.0f;
};
Settings& S() {
  static Settings s;
  return s;
}

// These defaults agree with SetQualityLevel(5), the last of the six names.
struct Quality {
  int level = 5;
  int textureLimit = 0;
  float lodBias = 1.0f;
  int vsync = 1;
};
Quality& Q() {
  static Quality q;
  return q;
}

}  // namespace

Color RenderSettings::ambientLight() { return S().ambient; }
void RenderSettings::SetAmbientLight(Color c) { S().ambient = c; }
bool RenderSettings::fog() { return S().fog; }
void RenderSettings::SetFog(bool on) { S().fog = on; }
FogMode RenderSettings::fogMode() { return S().mode; }
void RenderSettings::SetFogMode(FogMode mode) { S().mode = mode; }
Color RenderSettings::fogColor() { return S().fogColor; }
void RenderSettings::SetFogColor(Color c) { S().fogColor = c; }
float RenderSettings::fogDensity() { return S().density; }
void RenderSettings::SetFogDensity(float d) { S().density = d; }
float RenderSettings::fogStartDistance() { return S().start; }
void RenderSettings::SetFogStartDistance(float d) { S().start = d; }
float RenderSettings::fogEndDistance() { return S().end; }
void RenderSettings::SetFogEndDistance(float d) { S().end = d; }
void RenderSettings::Reset() { S() = Settings{}; }

float RenderSettings::FogFactor(float d) {
  const Settings& s = S();
  if (!s.fog) return 1.0f;
  d = std::max(0.0f, d);
  switch (s.mode) {
    case FogMode::Linear:
      // A zero-length band is a wall: clear before it, all fog from it on.
      if (s.end <= s.start) return d < s.start ? 1.0f : 0.0f;
      // With the default band of 0 to 300, a distance of 75 gives 225 / 300 = 0.75.
      return Mathf::Clamp01((s.end - d) / (s.end - s.start));
    case FogMode::Exponential: return Mathf::Clamp01(std::exp(-s.density * d));
    case FogMode::ExponentialSquared: {
      // Density 0.01 at distance 100 gives k = 1 and a factor of about 0.37, the same as
      // Exponential; nearer than that this mode is clearer, farther out it is thicker.
      const float k = s.density * d;
      return Mathf::Clamp01(std::exp(-k * k));
    }
  }
  return 1.0f;
}

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> n = {"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"};
  return n;
}
int QualitySettings::GetQualityLevel() { return Q().level; }
void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
  const int clamped = std::clamp(level, 0, static_cast<int>(names().size()) - 1);
  Q().level = clamped;
  // Replaces a bias set through SetLodBias, so a custom bias has to be set after the level.
  Q().lodBias = clamped <= 1 ? 0.5f : 1.0f;
}
int QualitySettings::masterTextureLimit() { return Q().textureLimit; }
void QualitySettings::SetMasterTextureLimit(int limit) { Q().textureLimit = std::clamp(limit, 0, 3); }
float QualitySettings::lodBias() { return Q().lodBias; }
// Zero or less falls back to 1, since a bias of 0 would bring the heights LODGroup compares down
// to 0.
void QualitySettings::SetLodBias(float bias) { Q().lodBias = bias > 0.0f ? bias : 1.0f; }
int QualitySettings::vSyncCount() { return Q().vsync; }
void QualitySettings::SetVSyncCount(int count) { Q().vsync = std::clamp(count, 0, 4); }
void QualitySettings::Reset() { Q() = Quality{}; }

}  // namespace hm
