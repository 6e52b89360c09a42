#pragma once
// The shop's motion: the animation after a part upgrade, the label that turns over when its text
// changes, the turntable of the 3D gun and the 3D gun camera that registers with the system object.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace hm {
class AudioSource;
class ParticleSystem;
class SceneObject;
class Spline;
class Transform;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class ControlInfoItemShop;

enum class StepGunUpgradeEffect : std::int32_t { None = 0, PreProcessing = 1, Processing = 2, StarEffect = 3,
                                                 PreFinish = 4, Finish = 5 };

class ControlItemShopUpgradeEffect : public hm::Component {
 public:
  hm::Ref<ControlInfoItemShop> controlInfoItemShop;
  hm::Ref<hm::SceneObject> Freeze, Black, Star, Splines;
  hm::Ref<hm::ParticleSystem> Smoke, UpgradeFinish, UpgradeProcess1, UpgradeProcess2;
  hm::Ref<hm::AudioSource> SoundUpgrade;
  float TimeProcessUpgrade = 2.0f;
  float StarEffectTime = 0.175f;
  StepGunUpgradeEffect upgradeEffectStep = StepGunUpgradeEffect::None;
  float t = 0.0f;
  hm::Ref<hm::Spline> spline1, spline2;
  std::function<void()> finishAction;
  hm::Ref<hm::Transform> levelText;

  // Row 0 of the effect table lays it out; the gun id does not choose the row. Nothing starts
  // without that row or its two paths.
  void StartEffectUpgradeGun(std::int32_t itemid, std::function<void()> action, hm::Transform* level);
  bool Running() const { return upgradeEffectStep != StepGunUpgradeEffect::None; }
  void UpdateEffectProcessing();
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  hm::Routine PlayStarEffect();
  void Finish();
};

// A label that turns edge-on, takes its new text and turns back.
class TextChangeEffect : public hm::Component {
 public:
  enum class TextChangeEffectType : std::int32_t { DirX = 0, DirY = 1, DirZ = 2, NONE = 3 };
  TextChangeEffectType myType = TextChangeEffectType::DirX;
  float timeChange = 0.2f;
  hm::Ref<hm::SceneObject> targetOB;

  const std::string& text() const { return text_; }
  void text(const std::string& value);
  hm::UILabel* GetLabel();
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  hm::Vector3 Axis() const;
  void Turn(float degrees);
  hm::Ref<hm::UILabel> lb_;
  std::string text_;
  std::int32_t ver_ = 0, checkVer_ = 0;
  // 0: still, 1: turning away, 2: turning back
  std::int32_t phase_ = 0;
  float phaseTime_ = 0.0f;
};

// The turntable of the 3D gun; a drag flicks it, and it settles back to its own speed.
class UIRotateObject : public hm::Component {
 public:
  std::vector<hm::Ref<hm::Transform>> Target;
  std::int32_t RotateSpeed = 20;
  float Brave = 20.0f;
  float Factor = 1.0f;
  float curRotY = 0.0f;
  std::int32_t curDirRotate = 1;
  float curSpeed = 0.0f;

  void ResetRotate();
  void OnDrag(hm::Vector2 delta);
  // One frame of `dt` seconds (the per-frame update passes the frame time).
  void Step(float dt);
  void Start() override { curSpeed = static_cast<float>(RotateSpeed); }
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// A 3D gun view's camera: joins the system object's list so the shell switches them together.
class CameraGun3D : public hm::Component {
 public:
  void Start() override;
  static void Register(hm::SceneObject& cameraObject);
};

void RegisterShopEffects();

}  // namespace VIrizuzu
