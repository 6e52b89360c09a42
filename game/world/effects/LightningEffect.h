#pragma once
// The lightning bolt: a jagged line between two points by recursive midpoint displacement, a glow
// particle at each point, faded out in 0.2 s. A pooled bolt goes back to its pool once faded.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace hm {
class LineRenderer;
class ParticleSystem;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class LighttingEffect : public hm::Component {
 public:
  static constexpr float kFadeTime = 0.2f;
  static constexpr float kGlowLifetime = 0.18f;

  hm::Ref<hm::LineRenderer> LightingMesh;
  hm::Ref<hm::ParticleSystem> SpaxParticles;
  hm::Vector2 RandomParSize{0.7f, 1.0f};
  hm::Ref<hm::ParticleSystem> Glow;
  hm::Color GlowColor = hm::Color::White();
  hm::Vector3 BeginPos, EndPos;
  int TotalDisplace = 16;
  hm::Vector2 RndX{-0.12f, 0.12f}, RndY{-0.12f, 0.12f}, RndZ{-0.12f, 0.12f};
  hm::Color BeginColor = hm::Color::White(), Endcolor = hm::Color::White();
  std::vector<hm::Vector3> TempVectorDic;
  std::vector<hm::Ref<hm::Transform>> PosChain;
  float alphaMesh = 0.0f;
  bool playing = false;
  hm::Random random;

  void StartAction(hm::Vector3 begin, hm::Vector3 end);
  void Play();
  void drawingLightning(hm::Vector3 startPoint, hm::Vector3 endPoint, int displace);
  void RefreshLighting(hm::LineRenderer* line, const std::vector<hm::Vector3>& nodes, hm::Vector3 lastNode);
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

};

// The bullet trail's colour text "r:g:b:a" (0 to 255 each); none unless exactly four numbers.
std::optional<hm::Color> ParseTrailColor(std::string_view colorData);

void RegisterLightningComponents();

}  // namespace VIrizuzu
