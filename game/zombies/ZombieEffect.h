#pragma once
// Hit and death effects of zombies, played once per exact point per batch: a later effect at the
// same point replaces the earlier one; a flush plays them in the order their points came.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

class ZombieEffect {
 public:
  static constexpr const char* kBloodHitName = "EF_BeShoot_0001";
  static constexpr float kNearBloodMetres = 15.0f;

  static ZombieEffect& instance();

  // Pending effects: point and resource path, in first-recorded order.
  std::vector<std::pair<hm::Vector3, std::string>> dicPointPlay;
  hm::Ref<hm::SceneObject> eff;

  void PlayEffect(const hm::Vector3& posView, const std::string& nameEff);
  // Plays and clears the pending effects.
  void Update();

  static void PlayEffectZombiePartDead(const hm::Vector3& point);
  static void PlayEffectExplosionZombie(const hm::Vector3& point);
  static void PlayEffectIceExplosionZombie(const hm::Vector3& point);
  static void PlayBeHitEffect(const hm::Vector3& point);
  // The live event's pumpkin head burst (its richer form on high-level devices) and snow hat burst.
  static void PlayEffectZombiePumpkin(const hm::Vector3& point);
  static void PlayEffectSnowHeadShot(const hm::Vector3& point);
  // Blood closer than 15 m to the player takes the near emitter.
  static bool IsNearBlood(const hm::Vector3& point);

 private:
  void PlayEffDelay(const std::string& nameEff, const hm::Vector3& posView);
  static void PlayById(int32_t effectId, const hm::Vector3& point);
};

}  // namespace VIrizuzu
