#pragma once
// The world map's weather: clouds drifting across a band against the camera's movement, and snow
// that falls lightly, then blows sideways in gusts.
#include <cstdint>
#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

namespace hm {
class ParticleSystem;
class Template;
class Transform;
}  // namespace hm

namespace VIrizuzu {

// Whether the map shows its clouds and snow; nothing sets them yet, so both stay off.
struct MapEffects {
  static inline bool useMapEffect_Cloud = false;
  static inline bool useMapEffect_Snow = false;
};

class Enviroment_Cloud : public hm::Component {
 public:
  static constexpr int MAX_CLOUD = 3;
  static constexpr const char* kCloudPath = "Prefab/UI/BigMap/Cloud";

  hm::Ref<hm::Transform> Top, Bottom, Left, Right, Container, ViewCamera;
  std::shared_ptr<const hm::Template> CloudTemplate;
  hm::Vector3 CameraPos;

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void GenerateCloud();
  void DestroyAndReborn(hm::SceneObject* cloud);

 private:
  hm::Random random_;
};

class Enviroment_Snow : public hm::Component {
 public:
  hm::Ref<hm::ParticleSystem> SnowParticles;
  hm::Vector2 sleepTime{5, 10};
  bool IsRandom = false;
  hm::AnimationCurve CurverParAnim;
  float Duration = 3.0f;
  float StrengtWind = 5.0f;
  bool StartNow = false;
  float timeCount = 0.0f;
  float timeCountFrequence = 0.0f;
  bool TurnFrequence = true;
  int durationFrequence = 5;
  int directionPar = -1;

  void FixedUpdate() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // The gust direction for a draw from 0 to 99.
  static int DirectionFor(int draw) { return draw < 51 ? -1 : 1; }

 private:
  hm::Random random_;
};

void RegisterMapWeatherComponents();

}  // namespace VIrizuzu
