#pragma once
// Decorations of the shock-wave gun: a column of ring particles built step by step each shot while
// the energy part glows brighter, and a bolt fired in a loop between two points.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"

namespace hm {
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class LighttingEffect;

class EF_GunSoundRing_01 : public hm::Component {
 public:
  static constexpr float kParticleLifetime = 1000.0f;

  hm::Ref<hm::ParticleSystem> MainPar;
  std::vector<hm::Ref<hm::Transform>> Poss;
  hm::Ref<hm::Renderer> Enagy;  // its material's "_EmisColor" glows
  float speed = 0.1f;
  uint8_t ParCount = 20;
  float ParDistance = 0.01f;
  uint8_t delay = 5;
  float timeDelta = 0.0f;
  bool playing = false;
  int tempCount = 0;
  bool testPlay = false;
  hm::Color TempEnagyColor = hm::Color::Black();
  int skinIndex = 0;  // the current skin of the shock-wave gun, read when the ring starts
  bool announced_ = false;  // the first ring tells the log
  static constexpr const char* kGunName = "Sound Breaker";

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Play();
  // The ring colour of a skin of the gun.
  static hm::Color SkinColor(int skin);

 private:
  void SetGlow(hm::Color color);
};

class EF_GunSoundBreakerLighting_01 : public hm::Component {
 public:
  struct EfForSoundBreakerGun {
    hm::Ref<LighttingEffect> mainLightingObj;
    hm::Ref<hm::Transform> StartPos, EndPos;
  };
  float speed = 0.1f;
  std::vector<EfForSoundBreakerGun> efLigtingList;
  float tempTime = 0.0f;
  bool announced_ = false;  // the first bolt tells the log

  void Update() override;
  // "efLigtingList": [{"mainLightingObj": ref, "StartPos": ref, "EndPos": ref}, ...].
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

void RegisterSoundRingComponents();

}  // namespace VIrizuzu
