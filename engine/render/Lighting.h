#pragma once
// Lights, the scene's ambient light and fog, and the quality levels.
//
// The built-in lit shader takes the ambient colour, up to kMaxDirectional directional lights and the
// kMaxPoint strongest point lights that reach an object (by intensity over distance), lambert
// diffuse each. Fog blends towards its colour by distance from the camera:
//   Linear                   (end - d) / (end - start)
//   Exponential              exp(-density * d)
//   ExponentialSquared       exp(-(density * d)^2)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace hm {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
 public:
  Light() = default;
  Light(const Light&) = default;

  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1.0f;
  float range = 10.0f;       // point lights: no light at and past this distance
  float spotAngle = 30.0f;   // drawn as a point light
  std::uint32_t cullingMask = 0xFFFFFFFFu;

  // The light's contribution factor at `distance` for point lights (1 for directional ones).
  float Attenuation(float distance) const;

  static constexpr int kMaxDirectional = 2;
  static constexpr int kMaxPoint = 4;

  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
};

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Scene-wide drawing settings (one set for the process, like the screen).
class RenderSettings {
 public:
  static Color ambientLight();
  static void SetAmbientLight(Color c);
  static bool fog();
  static void SetFog(bool on);
  static FogMode fogMode();
  static void SetFogMode(FogMode mode);
  static Color fogColor();
  static void SetFogColor(Color c);
  static float fogDensity();
  static void SetFogDensity(float d);
  static float fogStartDistance();
  static void SetFogStartDistance(float d);
  static float fogEndDistance();
  static void SetFogEndDistance(float d);
  // 1 = no fog, 0 = all fog colour, at distance `d` with the current settings (1 when fog is off).
  static float FogFactor(float d);
  // Back to the defaults (ambient 0.2 grey, fog off, linear 0..300, density 0.01, grey).
  static void Reset();
};

// Quality levels: index 0 is the lowest. A level sets the LOD bias (0.5 at the two lowest levels);
// the texture mip drop is set apart (small screens halve textures whatever the level).
class QualitySettings {
 public:
  static const std::vector<std::string>& names();  // "Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"
  static int GetQualityLevel();
  // Out-of-range levels are clamped.
  static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
  // Mip levels dropped from every texture on upload: 0 full size, 1 half size, ...
  static int masterTextureLimit();
  static void SetMasterTextureLimit(int limit);  // 0..3
  // Multiplies the screen heights of LOD transitions (2 keeps fine levels twice as far).
  static float lodBias();
  static void SetLodBias(float bias);
  // 0: no sync (the loop caps frames at 60 instead), 1: every vertical blank.
  static int vSyncCount();
  static void SetVSyncCount(int count);
  static void Reset();
};

}  // namespace hm
