#pragma once
// The streak of a bullet: one particle flying from the muzzle that dies where the route ends, or,
// in PvP, an instant line per queued shot drawn for one frame (as many per frame as the trail has
// line renderers).
#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace hm {
class LineRenderer;
class ParticleSystem;
class ParticleSystemRenderer;
}  // namespace hm

namespace VIrizuzu {

class Eff_BulletTrail : public hm::Component {
 public:
  static constexpr hm::Color DEFAULT_COLOR{1.0f, 224.0f / 255, 175.0f / 255, 1.0f};

  hm::Ref<hm::ParticleSystem> trail, minigunTrail;
  std::vector<hm::Ref<hm::LineRenderer>> lineRenderers;
  std::deque<hm::Vector3> lines;
  hm::Ref<hm::ParticleSystemRenderer> trailRenderer;
  float trailSize = 0.0f;

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  void Emit(hm::Vector3 target, float routeLength, float bulletSpeed, float size, bool isMinigun, bool isPvP);
  void EmitLine(hm::Vector3 target, float routeLength, float bulletSpeed, float size, bool isMinigun);
  // "r:g:b:a" (0 to 255 each); anything else gives the default colour.
  void SetColor(std::string_view colorData);
  void SetDefaultColor();
  void StopBulletTrail();

 private:
  void SetStartColor(hm::Color color);
};

class Eff_BulletBurst_Skin : public hm::Component {
 public:
  float LiveTime = 2.0f;
  bool Active = true;
  void Init(hm::Vector3 des);
  void Update() override;

 private:
  bool announced_ = false;  // each pooled burst tells the log once that it fired
};

void RegisterBulletTrailComponents();

}  // namespace VIrizuzu
