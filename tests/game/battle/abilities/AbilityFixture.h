#pragma once
// The player from its template beside a zombie pool of plain scripted zombies that record the
// ability hits they take.
#include <memory>
#include <vector>

#include "../GunFixture.h"
#include "engine/core/Transform.h"
#include "game/battle/abilities/SpAb.h"
#include "game/zombies/FastCollider.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/ZombieSbApEffControl.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu::test {

class SkillZombie : public ZombieBase {
 public:
  struct Hit {
    Skill_Type type;
    int32_t damage;
    bool ragdoll;
  };
  ZombieModel kind = ZombieModel::Homeless;
  std::vector<Hit> hits;

  SkillZombie() = default;
  ZombieModel ZOMBIE_TYPE() const override { return kind; }
  void CacheStateManager() override {}
  void FreezeZombie() override { beingFrozen = true; }
  void UnfreezeZombie() override { beingFrozen = false; }
  void BeHitSkill(ZombiePart, AnimSkill, int32_t damage, const hm::Vector3&, const hm::Vector3&, Skill_Type type,
                  bool ragdoll, const std::shared_ptr<SkillHitSource>&, const std::shared_ptr<SkillHitSource>&, bool,
                  bool) override {
    hits.push_back({type, damage, ragdoll});
  }
  void Start() override {}
  void Update() override {}

 protected:
  explicit SkillZombie(bool boss) : ZombieBase(boss) {}
};

// A boss by class.
class SkillBoss : public SkillZombie {
 public:
  SkillBoss() : SkillZombie(true) {}
};

class AbilityFixture : public GunFixture {
 protected:
  AbilityFixture() {
    Equip({1});
    player = &SpawnPlayer();
    player->Init();
    sys().curSceneID = SceneID::Hospital;
    player->maxHP(500);
    player->curHP(500);
    pool = harness.Create("ZombiePool")->AddComponent<ZombiePoolManager>();
    sys().zombilePool = pool;
    Step(1);  // the pool starts empty
  }

  // A living, started zombie standing at `at`, listed in the pool.
  template <class Z = SkillZombie>
  Z* AddZombie(hm::Vector3 at, ZombieModel kind = ZombieModel::Homeless) {
    hm::SceneObject* object = harness.Create("Zombie" + std::to_string(pool->zombiesSpawned.size()));
    object->transform()->SetPosition(at);
    auto* z = object->AddComponent<Z>();
    z->kind = kind;
    z->initZombieState = InitState::INIT_END;
    z->totalHP = z->curHeadHP = z->curBodyHP = z->curLArmHP = z->curRArmHP = z->curLLegHP = z->curRLegHP = 100;
    z->SetCurTotalHP(100);
    auto* effect = object->AddComponent<ZombieSbApEffControl>();
    effect->zombie = z;
    z->zombieSbApEffControl = effect;
    // A head capsule and detector, so the aim and the sight tests have something to look at.
    hm::SceneObject* head = harness.Create("Head");
    head->transform()->SetParent(object->transform(), false);
    head->transform()->SetLocalPosition({0.0f, 1.6f, 0.0f});
    auto* collider = head->AddComponent<FastCollider>();
    collider->colliderNodes.resize(1);
    collider->colliderNodes[0].Init("Head", head->transform());
    z->headCollider = collider;
    z->fastColliders.emplace_back(collider);
    auto* part = head->AddComponent<ZombiePartDetectOnHit>();
    part->zombieRoot = object;
    z->headPart = part;
    pool->zombiesSpawned.emplace_back(z);
    return z;
  }

  // The skill settings every ability of the player shares with HSystem.
  SkillSpAbConfig& Settings(SpAb& ability) { return *ability.fireSpABConfig(); }

  PlayerController* player = nullptr;
  ZombiePoolManager* pool = nullptr;
};

}  // namespace VIrizuzu::test
