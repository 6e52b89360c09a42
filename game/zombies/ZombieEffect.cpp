/*
 * Collects zombie hit and death effects and plays them in a batch. The static calls look up a path
 * by effect id and record it with its point on the one shared instance. Update then takes the
 * whole queue and plays each entry, either by moving one of two shared blood emitters or by
 * spawning a pooled object, so nothing shows before Update runs.
 */
#include "game/zombies/ZombieEffect.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/world/effects/HitEffects.h"
#include "game/config/util/HUtilAssets.h"
#include "game/framework/DeviceInfo.h"
#include "game/zombies/ZombieServices.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {
namespace {
constexpr int32_t kZombiePartDead = 3, kBodyExplosion = 4, kBeShoot = 5, kZombieIceExplosionDead = 209;
constexpr int32_t kPumpkinHeadShot = 231, kPumpkinHeadShotHigh = 232, kSnowHeadShot = 246;
}

ZombieEffect& ZombieEffect::instance() {
  static ZombieEffect effects;
  return effects;
}

void ZombieEffect::PlayEffect(const hm::Vector3& posView, const std::string& nameEff) {
  const auto same = std::find_if(dicPointPlay.begin(), dicPointPlay.end(), [&](const auto& entry) {
    // Exact float equality: points that differ by the smallest amount stay separate entries.
    return entry.first.x == posView.x && entry.first.y == posView.y && entry.first.z == posView.z;
  });
  if (same != dicPointPlay.end()) {
    // The entry keeps its place. Recording A at P, B at Q and C at P plays C at P first, then B at
    // Q.
    same->second = nameEff;
    return;
  }
  dicPointPlay.emplace_back(posView, nameEff);
}

void ZombieEffect::Update() {
  // The queue is moved out before anything plays, so an effect recorded meanwhile waits for the
  // next Update and cannot disturb this loop.
  const auto pending = std::move(dicPointPlay);
  dicPointPlay.clear();
  for (const auto& [point, path] : pending) PlayEffDelay(path, point);
}

bool ZombieEffect::IsNearBlood(const hm::Vector3& point) {
  const hm::SceneObject* player = ZombieServices::Current().PlayerObject();
  // Without a player the answer is false, which selects the far emitter. Exactly 15 m also counts
  // as far.
  return player && hm::Vector3::Distance(player->transform()->position(), point) < kNearBloodMetres;
}

void ZombieEffect::PlayEffDelay(const std::string& nameEff, const hm::Vector3& posView) {
  // The ordinary blood hit reuses the scene's two prepared emitters instead of a pooled copy.
  if (nameEff.ends_with(kBloodHitName)) {
    const ParticleEffects* shared = ParticleEffects::instance();
    EnvHitEff* emitter = !shared ? nullptr : IsNearBlood(posView) ? shared->effBeShot_01.Get() : shared->effBeShot_02.Get();
    // A missing emitter drops the blood hit; it does not fall back to the pool, and eff keeps its
    // earlier value.
    if (!emitter) return;
    emitter->transform()->SetPosition(posView);
    emitter->transform()->SetLocalRotation(hm::Quaternion::Identity());
    // All hits in a batch share these emitters, so each must be moved before it emits, or the
    // burst would appear at the previous hit's point.
    emitter->Emit();
    eff = emitter->sceneObject();
    return;
  }
  EffectPoolManager* pool = EffectPoolManager::instance();
  hm::SceneObject* object = pool ? pool->SpawnEff(nameEff) : nullptr;
  // No pool or no object drops the effect and leaves eff as it was.
  if (!object) return;
  object->transform()->SetPosition(posView);
  object->transform()->SetLocalRotation(hm::Quaternion::Identity());
  // A burst goes back to the pool by itself once it has played.
  if (auto* timer = object->GetComponent<AutoDespawn>()) timer->Init();
  eff = object;
}

void ZombieEffect::PlayById(int32_t effectId, const hm::Vector3& point) {
  const std::string path = HUtil::GetPathEffByID(effectId);
  // An id with an empty path is ignored, so it never replaces an effect already waiting at that
  // point.
  if (!path.empty()) instance().PlayEffect(point, path);
}

void ZombieEffect::PlayEffectZombiePartDead(const hm::Vector3& point) { PlayById(kZombiePartDead, point); }
void ZombieEffect::PlayEffectExplosionZombie(const hm::Vector3& point) { PlayById(kBodyExplosion, point); }
void ZombieEffect::PlayEffectIceExplosionZombie(const hm::Vector3& point) { PlayById(kZombieIceExplosionDead, point); }
void ZombieEffect::PlayBeHitEffect(const hm::Vector3& point) { PlayById(kBeShoot, point); }
void ZombieEffect::PlayEffectZombiePumpkin(const hm::Vector3& point) {
  // The device level is read when the effect is recorded, not when Update plays it.
  const bool high = DeviceInfo::instance().performanceLevel == DeviceInfo::PerformanceLevel::High;
  PlayById(high ? kPumpkinHeadShotHigh : kPumpkinHeadShot, point);
}
void ZombieEffect::PlayEffectSnowHeadShot(const hm::Vector3& point) { PlayById(kSnowHeadShot, point); }

}  // namespace VIrizuzu
