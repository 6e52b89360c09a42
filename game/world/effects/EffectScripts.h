#pragma once
// Scripted effect sequences (boss deaths, decorations), a light that follows a curve, timed and
// repeating particle starters, a blinking label and the per-position hide switch of a battle scene.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace hm {
class ClipPlayer;
class UILabel;
class Template;
class Transform;
}  // namespace hm

namespace VIrizuzu {

// Up to four delayed steps started together: play a clip, place a copy of an effect (optionally
// at a random offset), switch an object off, place a second effect.
class EffectSequence : public hm::Component {
 public:
  bool batAanim = false;
  hm::Ref<hm::ClipPlayer> DoiTuongPlayAnimation;
  std::string TenAnimation;
  float DelayAnimation = 0.0f;
  std::shared_ptr<const hm::Template> Effect1;
  hm::Ref<hm::Transform> PosEffect1;
  hm::Vector3 RandomPosEf;
  float DelayEffect1 = 0.0f;
  hm::Ref<hm::SceneObject> DoiTuongDeactive;
  float DelayDeactive = 0.0f;
  std::shared_ptr<const hm::Template> Effect2;
  hm::Ref<hm::Transform> PosEffect2;
  float DelayEffect2 = 0.0f;
  float DemDen = 0.0f;

  void Start() override { batAanim = false; }
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 protected:
  // The boss's form: clip names under two characters play nothing, and the first effect first
  // shrinks this object away.
  bool bossForm_ = false;

 private:
  hm::Routine PlayClip();
  hm::Routine PlaceEffect1();
  hm::Routine Deactivate();
  hm::Routine PlaceEffect2();
  hm::Random random_;
};

// Started by its scene.
class SC_EF_LoadEF_01 : public EffectSequence {};

// Bosses set `batAanim` when they enter their dead state.
class BossDeathSequence : public EffectSequence {
 public:
  BossDeathSequence() { bossForm_ = true; }
};

class SC_EF_LightAnim_01 : public hm::Component {
 public:
  hm::AnimationCurve LightAnimCurve;
  float DelayLight = 0.0f;
  float currTime = 0.0f;
  bool batDau = false;
  float demAnim = 0.0f;

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  float getCurrTime() const { return currTime; }

 private:
  hm::Routine WaitDelay();
  hm::Routine Sample();
};

// Moves every particle renderer below it to the sorting layer "Par".
class SC_EF_DisWakeUp_01 : public hm::Component {
 public:
  void Start() override;
};

class playEF : public hm::Component {
 public:
  std::shared_ptr<const hm::Template> Effect;
  float DelayPlay = 0.0f;
  bool RandomPlay = false;
  float RandomFrom = 0.0f, RandlomTo = 0.0f;

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  hm::Routine PlayLater();
};

class PlayParticle : public hm::Component {
 public:
  float delayFrom = 2.5f, delayTo = 7.5f;

  void Start() override { PlayEffectRandom(); }
  void PlayEffectRandom();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  hm::Routine Cycle();
  hm::Random random_;
};

class RandomizeColor : public hm::Component {
 public:
  hm::Ref<hm::UILabel> me;
  float count = 0.0f;

  void Start() override;
  void Update() override;

 private:
  hm::Random random_;
};

// Hides its object for the listed player positions of the running battle, once per battle.
class CustomByPlayerPos : public hm::Component {
 public:
  std::vector<int32_t> DeactivePos;
  bool isApply = false;

  void Start() override { TryApply(); }
  void Update() override { TryApply(); }
  void Aplly();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void TryApply();
};

void RegisterEffectScriptComponents();

}  // namespace VIrizuzu
