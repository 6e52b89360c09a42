/*
 * Spawns pooled effects at a point, loads effect templates ahead of use and plays sounds by effect
 * id, doing nothing when the pool or the sound manager is absent.
 */
#include "game/world/SceneFx.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/world/SoundManager.h"
#include "game/config/util/HUtilAssets.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu::SceneFx {

hm::SceneObject* SpawnAt(const std::string& path, hm::Vector3 at) {
  if (path.empty()) return nullptr;
  EffectPoolManager* pool = EffectPoolManager::Existing();
  hm::SceneObject* effect = pool ? pool->SpawnEff(path) : nullptr;
  if (!effect) return nullptr;
  effect->transform()->SetPosition(at);
  // Only an effect that carries an AutoDespawn gets its timer started here.
  if (auto* timer = effect->GetComponent<AutoDespawn>()) timer->Init();
  return effect;
}

void Preload(const std::string& path) {
  // The template only: a preloaded instance would stay out, playing, until the pool's next sweep.
  EffectPoolManager* pool = EffectPoolManager::Existing();
  if (path.empty() || !pool || pool->poolPathResource.contains(path)) return;
  // A failed load is not stored, so a later Preload tries the path again.
  if (auto loaded = EffectPoolManager::LoadGameObject(path)) pool->poolPathResource.emplace(path, std::move(loaded));
}

void PlaySound(EffectID id) {
  if (SoundManager::IsInstanceValid()) {
    SoundManager::instance()->PlayAudio2D(HUtil::GetPathEffByID(static_cast<int32_t>(id)));
  }
}

}  // namespace VIrizuzu::SceneFx
