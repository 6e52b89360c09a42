#pragma once
// A dead zombie fading out with the dissolve material, and the animation settings of effect objects.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class ClipPlayer;
class Material;
class SceneObject;
}  // namespace hm

namespace VIrizuzu {

class ZombieBase;

class ZombieDissolve : public hm::Component {
 public:
  static constexpr const char* kMaterialPath = "Materials/Dissolve_TexturCoords";
  static constexpr float kEndAmount = 0.7f;

  hm::Ref<ZombieBase> zombieRoot;
  float m_fDestruktionSpeed = 0.4f;
  std::vector<std::shared_ptr<hm::Material>> m_Mat;
  float m_fTime = 0.0f;
  bool isNeedUpdate = false;

  // Gives each level's mesh the dissolve material and starts the fade; levels the zombie has no
  // mesh for are left out.
  void Dissolve();
  void Update() override;
  // One fade step of `dt` seconds; the zombie goes back to the pool once the amount passes 0.7.
  void Step(float dt);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// The speed, looping, start and scale of an effect's clip, and an optional companion object that
// shows while the clip plays and hides for `timeDelay` seconds between plays.
class speedController : public hm::Component {
 public:
  float AnimSpeed = 0.5f;
  bool IsLoop = false;
  float percentStart = 0.0f;
  bool IsRandomStart = false;
  bool IsScale = false;
  float ScaleX = 1.0f, ScaleY = 1.0f, ScaleZ = 1.0f;
  bool isDelay = false;
  float timeDelay = 0.0f;
  hm::Ref<hm::SceneObject> objReference;

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  // Restarts the clip; its play length, or a negative value without a playable clip.
  float PlayClip(hm::ClipPlayer& player);
  void StartCycle(float playLength, float clipLength);
  float Speed() const { return AnimSpeed > 0.0f ? AnimSpeed : 1.0f; }
};

void RegisterZombieDissolveComponents();

}  // namespace VIrizuzu
