#include "game/zombies/dev/ZombieYardStage.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"
#include "engine/pool/ObjectPool.h"
#include "game/shell/HSystem.h"
#include "game/zombies/AnimationLoader.h"
#include "game/config/ConfigZombie.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEffect.h"
#include "game/zombies/ZombieModelData.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/kinds/ZombiePlacement.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu {

// The battle as the stage plays it: the walkers go for the stand-in named "Player".
class ZombieYardStage::YardBattle : public ZombieServices {
 public:
  hm::Ref<hm::SceneObject> player;
  int32_t hits = 0;
  int32_t shotDamage = 0;  // what the scripted shooter's next hit deals
  hm::SceneObject* PlayerObject() const override { return player.Get(); }
  int32_t GunDamage(bool& isCrit) override {
    isCrit = false;
    return shotDamage;
  }
  TargetPoint TargetPositionZombie() const override {
    return {player ? player->transform()->position() : hm::Vector3{}, kTargetRadius};
  }
  void PlayerBeHit(int32_t damage) override {
    if (hits++ == 0) hm::LogInfo("zombie stage: a walker struck the player for " + std::to_string(damage));
  }
  int32_t MaxZombieSpawnInBattle(ZombieModel kind) const override {
    return kind == ZombieModel::Homeless || kind == ZombieModel::Machinist || kind == ZombieModel::Policeman ? 1 : 0;
  }
};

namespace {

struct Walker {
  ZombieModel kind;
  int32_t row;  // of the zombie table
};
constexpr Walker kWalkers[] = {{ZombieModel::Homeless, 1}, {ZombieModel::Machinist, 7}, {ZombieModel::Policeman, 8}};

}  // namespace

int32_t ZombieYardStage::playerHits() const { return battle_ ? battle_->hits : 0; }

void ZombieYardStage::Update() {
  if (!staged_) {
    staged_ = Stage();
    stagedAt_ = hm::Time::time();
    return;
  }
  if (!shotFired_ && shootRightArmAfter >= 0.0f && hm::Time::time() - stagedAt_ >= shootRightArmAfter) {
    shotFired_ = true;
    ShootRightArm();
  }
  ZombieEffect::instance().Update();
}

// The scripted shooter: the first walker loses its right arm, and nothing else.
void ZombieYardStage::ShootRightArm() {
  ZombieBase* zombie = walkers.empty() ? nullptr : walkers.front().Get();
  if (!zombie || !battle_) return;
  for (ZombiePartDetectOnHit* detector : zombie->sceneObject()->GetComponentsInChildren<ZombiePartDetectOnHit>(true)) {
    if (detector->part != ZombiePart::RightArmUpper) continue;
    battle_->shotDamage = zombie->curRArmHP;
    detector->CallMyPartHit(detector->transform()->position(), {0, 0, 1}, false);
    detector->DoSomethingWithMyPart({0, 0, 1});
    hm::LogInfo("zombie stage: the scripted shooter took the first walker's right arm");
    return;
  }
}

ZombiePoolManager* ZombieYardStage::Pool() {
  hm::World& world = *hm::World::Current();
  if (!hm::PoolRegistry::Find(ZombiePoolManager::kPoolName)) hm::PoolRegistry::Create(ZombiePoolManager::kPoolName);
  if (auto* found = world.FindObjectOfType<ZombiePoolManager>()) return found;
  return world.CreateObject("ZombiePoolManager")->AddComponent<ZombiePoolManager>();
}

bool ZombieYardStage::Stage() {
  hm::World& world = *hm::World::Current();
  HSystem* system = HSystem::instance();
  if (!system) {
    if (!warned_) hm::LogError("zombie stage: no system object, nothing staged");
    warned_ = true;
    return false;
  }
  auto boxes = world.FindObjectsOfType<ZombiePlacement>();
  // Not before the scene is in and its ground is walkable.
  if (boxes.empty() || !hm::NavHost::For(world).mesh(hm::kGroundAgentType)) return false;
  if (system->zombieServices) return true;  // a battle runs: it spawns
  battle_ = std::make_shared<YardBattle>();
  battle_->player = world.FindObject("Player");
  system->zombieServices = battle_;
  system->AnimLoader().LoadAll();
  ZombieModelData::instance().Init();
  for (const Walker& w : kWalkers) ZombieModelData::instance().InitZombieModel(w.kind);
  ZombiePoolManager* pool = Pool();
  pool->LoadZombiePrefabs(true);
  std::sort(boxes.begin(), boxes.end(),
            [](const ZombiePlacement* a, const ZombiePlacement* b) { return a->sceneObject()->name() < b->sceneObject()->name(); });
  std::size_t next = 0;
  for (ZombiePlacement* box : boxes) {
    for (int32_t i = 0; i < walkersPerBox && (walkerLimit < 0 || static_cast<int32_t>(next) < walkerLimit); ++i, ++next) {
      const Walker& w = kWalkers[next % std::size(kWalkers)];
      // Side by side across the box, so that many walkers do not start inside each other.
      const hm::Vector3 at = box->transform()->position() + hm::Vector3{0.7f * static_cast<float>(i % 8), 0.0f,
                                                                         0.7f * static_cast<float>(i / 8)};
      hm::Transform* spawned = pool->SpawnZombieType(w.kind, w.row, at, true, 1.0f);
      auto* zombie = spawned ? spawned->sceneObject()->GetComponent<ZombieBase>() : nullptr;
      if (!zombie) continue;
      // The battle's spawner gives each zombie its pace; here it is the table's.
      zombie->originalSpeed = zombie->zombieConfig ? zombie->zombieConfig->moveSpeed : 1.0f;
      zombie->StartAction(box->appearanceType, at, box->zombieRotate);
      if (walkers.empty() && !firstHighlight.empty()) zombie->SetHighlightColor(firstHighlight);
      walkers.emplace_back(zombie);
    }
  }
  hm::LogInfo("zombie stage: " + std::to_string(walkers.size()) + " walkers let in at " +
              std::to_string(boxes.size()) + " spawn boxes");
  return true;
}

}  // namespace VIrizuzu
