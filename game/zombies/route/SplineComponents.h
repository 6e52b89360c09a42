#pragma once
// Three small helpers on splines: an animated rectangular outline (the tutorial highlight), a chain
// of child objects laid along a curve, and an object flying along a curve while looking ahead.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

namespace hm {
class LineRenderer;
class Material;
class Spline;
}  // namespace hm

namespace VIrizuzu {

class SplineRenderer : public hm::Component {
 public:
  enum class AnimType : int32_t { Linear = 0, Pingpong = 1 };

  hm::Vector3 size{1.0f, 1.0f, 1.0f};
  int32_t step = 4;
  AnimType animType = AnimType::Linear;
  hm::AnimationCurve curve = hm::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float width = 0.3f;
  hm::Vector2 textureTiling{1.0f, 1.0f};
  float speed = 1.0f;
  bool Test = false;
  hm::Ref<hm::Spline> spline;
  hm::Ref<hm::LineRenderer> line;
  std::shared_ptr<hm::Material> material;
  hm::Vector2 texOffset{0.0f, 0.0f};
  std::array<hm::Vector3, 4> cachePos{};
  float animCount = 0.0f;
  int16_t changeAnim = 1;
  float duration = 0.0f;
  float _speed = 0.0f;

  void Start() override;
  void Update() override;
  void Reset();
  void Reset(const hm::Vector3& newSize);
  void Init();
  // One frame of the texture animation.
  void Animate(float deltaTime);
  // The spline parameters of the line's points for `step` (4: the corners themselves, none).
  static std::vector<float> LineParameters(int32_t step);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class SplineSkinner : public hm::Component {
 public:
  std::vector<hm::Ref<hm::Transform>> trans;
  hm::Ref<hm::Spline> spline;

  void Start() override;
  void Update() override;
  void Place();
};

class SplineAnimatorCamera : public hm::Component {
 public:
  hm::Ref<hm::Spline> spline;
  float speed = 1.0f;
  float targetOffSet = 0.0f;
  hm::WrapMode wrapMode = hm::WrapMode::Once;
  float passedTime = 0.0f;

  void Awake() override;
  void Update() override;
  void Step(float deltaTime);
  // `value` brought into 0..1 by the wrap mode (other modes leave it as it is).
  static float Wrap(float value, hm::WrapMode mode);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

void RegisterSplineComponents();

}  // namespace VIrizuzu
