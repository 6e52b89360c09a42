#pragma once
// Small reusable scene components: the radial fill of the power bar, the splash colour of the gun's
// environment effect, a spinning object, a follower and a transform recorder.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace hm {
class Mesh;
class ParticleSystem;
}  // namespace hm

namespace VIrizuzu {

// A square that empties like a clock hand sweeping over it; 361 fill steps computed once.
class QuadRadianAnim : public hm::Component {
 public:
  static constexpr int kSteps = 361;
  struct circleData {
    std::vector<hm::Vector3> tempVertices;
    std::vector<hm::Vector2> tempUV;
    std::vector<uint32_t> circleTrianges;
  };

  float length = 1.0f;
  float height = 1.0f;
  float value = 0.0f;
  std::shared_ptr<hm::Mesh> newQuadMesh;
  std::vector<circleData> cacheCircle;

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // 1 full, 0 empty; a value outside 0 to 1 changes nothing.
  void setCircleAngle(float fill);
  // One step of the sweep (0 full to 360 empty).
  static circleData Step(int step, float length, float height);

 private:
  void Show(const circleData& data);
};

class EnviromenSplashSetColor : public hm::Component {
 public:
  struct Entry {
    hm::Ref<hm::ParticleSystem> SplashParticle;
    std::vector<hm::Color> Color1;
  };
  std::vector<Entry> ParticlesColor;

  void SetColor(int colorIndex);
  // "r:g:b:a" (0 to 255) colours every entry; anything else falls back to the index.
  void SetColor(std::string_view colorData, int colorIndex);
  // "ParticlesColor": [{"SplashParticle": ref, "Color1": [[r, g, b, a], ...]}, ...] (0 to 1).
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class MyRotation : public hm::Component {
 public:
  hm::Vector3 rot;  // degrees per second about each own axis
  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class FollowTarget : public hm::Component {
 public:
  hm::Ref<hm::Transform> Target;
  void FixedUpdate() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// Records the local placement as nine tab-ended numbers (a tool for laying out scenes).
class CopyTransform : public hm::Component {
 public:
  std::string ThongSoTransform;
  void Start() override;
};

void RegisterSceneEffectComponents();

}  // namespace VIrizuzu
