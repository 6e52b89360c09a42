#pragma once
// Owns every zombie of a battle: one template per kind, kept out of play under this object, and the
// pooled copies spawned from them; answers the questions that need all zombies at once.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/world/ZombieTypes.h"

namespace hm {
class ObjectPool;
class Template;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class ZombieBase;
class ZombiePartDetectOnHit;

class ZombiePoolManager : public hm::Component {
 public:
  static constexpr std::size_t kKinds = static_cast<std::size_t>(ZombieModel::Count);
  static constexpr const char* kPoolName = "Zombie";

  hm::Ref<hm::ObjectPool> pool;
  std::array<hm::Ref<hm::Transform>, kKinds> zombiePrefabs{};
  std::array<std::shared_ptr<const hm::Template>, kKinds> zombiePrefabsAsset{};
  std::vector<ZombiePartDetectOnHit*> hitLighting;
  std::vector<hm::Ref<ZombieBase>> zombiesSpawned;  // an entry reads as none once its object is gone
  std::vector<ZombieBase*> listZombies;

  void Start() override;

  void LoadZombiePrefabs(bool checkAvailable);
  void LoadZombiePrefab(ZombieModel zombieType, std::string_view resourcePath, bool checkAvailable, bool isEndless);
  void LoadZombiePrefabCDN(ZombieModel zombieType, std::string_view bundleName, std::string_view prefabName,
                           bool checkAvailable, bool isEndless);
  void ClearZombiePrefabs();

  hm::Transform* SpawnZombieType(ZombieModel zombieType, int32_t zombieId, const hm::Vector3& position, bool needInit,
                                 float biasHealth);
  void DeSpawnZombie(hm::Transform* zombie);
  void DeSpawnAllZombie();
  void DeSpawnAll();
  void ClearPool();
  void ClearOther();

  const std::vector<ZombieBase*>& Zombies();
  int32_t NumOfActiveZombie() const;
  bool IsZombieNearThisPos(const hm::Vector3& pos, float distance) const;
  const std::vector<ZombiePartDetectOnHit*>& GetListColliderLighting(ZombiePartDetectOnHit& firstHit, int32_t numberHit,
                                                                      float distance);
  void ZombieHearShot();
  void AllZombiesAngry();
  void KillAllActiveZombies();
  // Kept for callers; the colliders are collected on demand.
  void CacheActiveColliders() {}

  // The template row of a kind; null for the kinds without one.
  struct TemplateSource {
    ZombieModel kind;
    const char* bundle;  // null: the built-in resources
    const char* name;
    bool endlessLoads;
  };
  static const TemplateSource* SourceOf(ZombieModel kind);

 private:
  bool HasTemplate(ZombieModel kind) const;
  bool ShouldSkip(ZombieModel kind, bool checkAvailable, bool isEndless) const;
  void Keep(ZombieModel kind, std::shared_ptr<const hm::Template> asset, bool prepareMeshes);
  hm::ObjectPool* Pool();
};

// Registers the pool and hit-part components for templates. Idempotent.
void RegisterZombiePoolComponents();

}  // namespace VIrizuzu
