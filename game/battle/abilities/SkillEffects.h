#pragma once
// The abilities in the scene: the fire ability's projectile from the camera to its target, one
// link of the lightning chain (an ability's look on a zombie's body part is the zombies').
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/config/ConfigSkill.h"
#include "game/zombies/EffectSkillOnPart.h"

namespace VIrizuzu {

class FastCollider;
class PlayerController;
class SpAb;

class ControlSkillBullet : public hm::Component {
 public:
  // Path tests are this many marker updates apart.
  static constexpr int32_t kTestEvery = 10;
  static constexpr uint32_t kSceneryMask = 1u << 14;

  hm::Ref<hm::SceneObject> bulletSkill;
  hm::Ref<PlayerController> playerController;
  SpAb* spAb = nullptr;  // owned by the player, which outlives its throws
  hm::Tween tweener2, tweener3;
  // The aim marker, shared by every throw of the battle scene.
  static inline hm::Ref<hm::SceneObject> goTemp;
  hm::Vector3 lastPos;
  int32_t fame = 0;
  hm::Ref<FastCollider> fastTarget;

  void OnDestroy() override {
    tweener2.Kill();
    tweener3.Kill();
  }
  void FireSpAb(SpAb& ability, PlayerController& thrower);
  void FindTarget();
  void OnUpdateParam1();
  void OnComplete1();

 private:
  void DestroySelf();
};

class EffectSkillOnLine : public hm::Component {
 public:
  float distan = 1.0f;
  std::vector<hm::Ref<hm::SceneObject>> listEff;
  hm::Ref<hm::SceneObject> goNode1, goNode2;

  void PlayEffect(hm::SceneObject* goStart, hm::SceneObject* goEnd, float timeAlive);
  void UpdatePos();
  void StopEffect();
  void Update() override { UpdatePos(); }

 private:
  hm::Routine DesTroyMe(float timeAlive);
};


// Registers the ability components for templates. Idempotent.
void RegisterAbilityComponents();

}  // namespace VIrizuzu
