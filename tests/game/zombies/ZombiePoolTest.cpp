// The zombie pool (templates, spawning, the chain-lightning search) and the effect pool.
#include "ZombieFixtures.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "game/config/ConfigZombie.h"
#include "game/config/registry/ConfigManager.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/ZombieServices.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu::test {
namespace {

// Stands in for a real zombie in the pool. The empty overrides remove the need for a state machine
// and meshes, and the counters show how often the pool asks for each kind of preparation.
class PoolTestZombie : public ZombieBase {
 public:
  int initCalls = 0;
  int meshCalls = 0;
  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Homeless; }
  void CacheStateManager() override {}
  void InitMeshes() override { ++meshCalls; }
  void Init(int32_t id, float bias) override {
    ++initCalls;
    // The base still runs, so a spawned copy is initialised as a zombie and not merely counted.
    ZombieBase::Init(id, bias);
  }
};

// Answers a battle that spawns only the kinds it is told.
class BattleDouble : public ZombieServices {
 public:
  std::vector<ZombieModel> kinds;
  // Zero is the answer that keeps a kind out when LoadZombiePrefabs(true) asks, and that lets
  // ClearZombiePrefabs drop it. Any kind in the list gets 5.
  int32_t MaxZombieSpawnInBattle(ZombieModel kind) const override {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end() ? 5 : 0;
  }
};

class ZombiePoolTest : public ZombieScene {
 protected:
  // Component names are registered before a template is instantiated, and the named pool, the
  // configuration and the battle are all in place before the manager is created and runs its first
  // frame.
  void SetUp() override {
    ZombieScene::SetUp();
    RegisterZombiePoolComponents();
    hm::ComponentRegistry::Register<PoolTestZombie>("PoolTestZombie");
    ConfigManager::instance().configZombie(std::make_shared<ConfigZombie>());
    // One row of data: zombie 1 of type 1. Spawn asks for this id, and the tests read the template
    // of the kind at index 1.
    ConfigManager::instance().configZombie()->LoadFromString(
        "zombieId\tzombieType\tname\ttotalHP\theadHP\tbodyHP\tlArmHP\trArmHP\tlLegHP\trLegHP\tdamage\tattackSpeed\t"
        "hatId\tshieldId\tstrLocalScale\tgiftPercent\tmoveSpeed\tarmor\tspeedRegenArmor\trightAimBoss\n"
        "1\t1\tShambler\t100\t40\t100\t30\t30\t40\t40\t8\t2\t0\t0\t1;1;1\t5\t1.2\t0\t0\t0\n");
    battle = std::make_shared<BattleDouble>();
    system->zombieServices = battle;
    hm::PoolRegistry::Create(ZombiePoolManager::kPoolName);
    manager = harness.Create("ZombiePoolManager")->AddComponent<ZombiePoolManager>();
    harness.Step();
  }

  PoolTestZombie* Spawn(const hm::Vector3& at, bool init = true) {
    // Null comes back when the kind has no template loaded, and Spawn passes it on so that a test
    // can check for it.
    hm::Transform* t = manager->SpawnZombieType(ZombieModel::Homeless, 1, at, init, 1.0f);
    return t ? t->sceneObject()->GetComponent<PoolTestZombie>() : nullptr;
  }

  std::shared_ptr<BattleDouble> battle;
  ZombiePoolManager* manager = nullptr;
};

TEST_F(ZombiePoolTest, LoadsOnlyTheKindsTheBattleSpawnsUnlessEndless) {
  // The battle's list is empty, so it answers 0 for Homeless and the template slot stays empty.
  manager->LoadZombiePrefabs(true);
  EXPECT_FALSE(manager->zombiePrefabs[1]) << "a battle without Homeless loads none";
  EXPECT_EQ(nullptr, Spawn({}));

  // The list is still empty here; an endless mission loads the kind without regard to the battle's
  // answer.
  system->missiontype = MissionType::Endless;
  manager->LoadZombiePrefabs(true);
  ASSERT_TRUE(manager->zombiePrefabs[1]);
  EXPECT_FALSE(manager->zombiePrefabs[1]->sceneObject()->activeSelf()) << "templates stay out of play";

  // Kept from battle to battle until a battle without the kind drops it.
  const hm::Transform* kept = manager->zombiePrefabs[1].Get();
  system->missiontype = MissionType::Normal;
  battle->kinds = {ZombieModel::Homeless};
  manager->LoadZombiePrefabs(true);
  // The same pointer shows that a second load keeps a template already there and does not build it
  // again.
  EXPECT_EQ(kept, manager->zombiePrefabs[1].Get());
  manager->ClearZombiePrefabs();
  EXPECT_TRUE(manager->zombiePrefabs[1]);
  battle->kinds.clear();
  // Clearing depends on the battle as well. The call above left the template because Homeless was
  // still listed; now that it is not, both the template and the asset behind it are released.
  manager->ClearZombiePrefabs();
  EXPECT_FALSE(manager->zombiePrefabs[1]);
  EXPECT_FALSE(manager->zombiePrefabsAsset[1]);
}

TEST_F(ZombiePoolTest, SpawnsInitialisesListsAndDespawns) {
  // With false the battle is not consulted: its list is empty, yet Homeless can be spawned.
  manager->LoadZombiePrefabs(false);
  // Without init the copy gets its meshes and its position, but Init is not run and it is not
  // entered in zombiesSpawned.
  PoolTestZombie* bare = Spawn({1, 0, 2}, false);
  ASSERT_NE(nullptr, bare);
  EXPECT_EQ(0, bare->initCalls);
  EXPECT_EQ(1, bare->meshCalls);
  EXPECT_TRUE(manager->zombiesSpawned.empty());
  EXPECT_EQ(hm::Vector3(1, 0, 2), bare->transform()->position());

  PoolTestZombie* zombie = Spawn({3, 0, 0});
  ASSERT_NE(nullptr, zombie);
  EXPECT_EQ(1, zombie->initCalls);
  ASSERT_EQ(1u, manager->zombiesSpawned.size());
  // The uninitialised copy makes the difference: Zombies() counts both, while zombiesSpawned holds
  // only the initialised one.
  EXPECT_EQ(2u, manager->Zombies().size()) << "Zombies lists every spawned copy";

  zombie->livingState = ZombieLivingState::ZOMBIE_LIVING;
  // Only the living state counts, so the same zombie drops out as soon as it is dying, although it
  // is still spawned.
  EXPECT_EQ(1, manager->NumOfActiveZombie());
  // The zombie is exactly 1 m from the point, so a radius of 1.5 finds it and a radius of 1.0 does
  // not.
  EXPECT_TRUE(manager->IsZombieNearThisPos({3, 0, 1}, 1.5f));
  EXPECT_FALSE(manager->IsZombieNearThisPos({3, 0, 1}, 1.0f)) << "strictly nearer";
  zombie->livingState = ZombieLivingState::ZOMBIE_DYING;
  EXPECT_EQ(0, manager->NumOfActiveZombie());

  hm::SceneObject* stranger = harness.Create("Stranger");
  // A transform that did not come from the pool must leave the list untouched.
  manager->DeSpawnZombie(stranger->transform());
  EXPECT_EQ(1u, manager->zombiesSpawned.size());
  manager->DeSpawnZombie(zombie->transform());
  EXPECT_TRUE(manager->zombiesSpawned.empty());

  // A reused copy is initialised again and listed once.
  PoolTestZombie* again = Spawn({});
  // The bare copy is still out, so the one just returned is the copy that gets used again. Its
  // counters carry on from the first life: Init reaches 2, while the meshes stay at 1.
  EXPECT_EQ(zombie, again);
  EXPECT_EQ(2, again->initCalls);
  EXPECT_EQ(1, again->meshCalls) << "meshes are prepared once per copy";
  manager->ClearPool();
  EXPECT_TRUE(manager->zombiesSpawned.empty());
}

// Each jump is measured from the zombie struck last, not from the first. With zombies at 0, 3 and
// 6 m and a reach of 4, the third is 6 m from the start but 3 m from the second, so it is struck.
TEST_F(ZombiePoolTest, ChainLightningStrikesNearestUnstruckZombiesInTurn) {
  manager->LoadZombiePrefabs(false);
  struct Case {
    float secondAt;
    int numberHit;
    std::size_t expected;
  };
  // The number of hits includes the starting one: 1 gives only the start, 2 adds one jump. In the
  // second row the nearest zombie is 5 m away, beyond the reach of 4, and the chain ends at once.
  for (const Case c : {Case{3, 3, 3}, Case{5, 3, 1}, Case{3, 1, 1}, Case{3, 2, 2}}) {
    // Zombies left from the previous row would be candidates for this one.
    manager->ClearPool();
    manager->LoadZombiePrefabs(false);
    PoolTestZombie* first = Spawn({0, 0, 0});
    PoolTestZombie* second = Spawn({c.secondAt, 0, 0});
    PoolTestZombie* third = Spawn({c.secondAt + 3, 0, 0});
    // The chain holds hit parts, and each zombie is represented by its bodyPart, which has to be
    // set by hand here.
    for (auto* z : {first, second, third}) z->bodyPart = z->sceneObject()->GetComponentInChildren<ZombiePartDetectOnHit>();
    // Root positions count: the hit part sits 1 m above its root.
    auto& hit = *first->bodyPart;
    const auto& chain = manager->GetListColliderLighting(hit, c.numberHit, 4.0f);
    ASSERT_EQ(c.expected, chain.size()) << "second at " << c.secondAt << ", " << c.numberHit << " hits";
    EXPECT_EQ(&hit, chain[0]);
    if (c.expected > 1) {
      EXPECT_EQ(second->bodyPart.Get(), chain[1]);
    }
    if (c.expected > 2) {
      EXPECT_EQ(third->bodyPart.Get(), chain[2]);
    }
  }
}

TEST_F(ZombiePoolTest, ChainFromASceneObjectContinuesToZombiesAndTiesGoToTheFirstListed) {
  manager->LoadZombiePrefabs(false);
  // Both stand 2 m from the wall, so the order of the list decides and the first one spawned is
  // struck first. From there the other is 4 m away, within the reach of 5.
  PoolTestZombie* a = Spawn({2, 1, 0});
  PoolTestZombie* b = Spawn({-2, 1, 0});
  for (auto* z : {a, b}) z->bodyPart = z->sceneObject()->GetComponentInChildren<ZombiePartDetectOnHit>();
  auto* wall = harness.Create("Wall")->AddComponent<ZombiePartDetectOnHit>();
  // A part of the surroundings belongs to no zombie. It still takes the first place in the chain
  // and uses up one of the three hits.
  wall->part = ZombiePart::Enviroment;
  wall->transform()->SetPosition({0, 1, 0});
  const auto& chain = manager->GetListColliderLighting(*wall, 3, 5.0f);
  ASSERT_EQ(3u, chain.size());
  EXPECT_EQ(wall, chain[0]);
  EXPECT_EQ(a->bodyPart.Get(), chain[1]);
  EXPECT_EQ(b->bodyPart.Get(), chain[2]);
}

class EffectPoolTest : public ZombieScene {
 protected:
  void SetUp() override {
    ZombieScene::SetUp();
    RegisterZombiePoolComponents();
    // The template below names its component as text, so the name has to be registered before a
    // bar is made from it.
    hm::ComponentRegistry::Register<HealthBar>("HealthBar");
    hm::PoolRegistry::Create(EffectPoolManager::kPoolName);
    effects = EffectPoolManager::instance();
    harness.Step();
    bar = hm::Template::FromJson(nlohmann::json::parse(R"({"name": "HPBarZB", "components": [{"type": "HealthBar"}]})"),
                                 "bar");
    // Entered by hand under the path that the health bar uses, so that no effect file is needed.
    effects->poolPathResource[EffectPoolManager::kHPBarPath] = bar;
  }
  EffectPoolManager* effects = nullptr;
  std::shared_ptr<const hm::Template> bar;
};

TEST_F(EffectPoolTest, HealthBarsAreReusedWhileActiveAndReplacedOnceGone) {
  hm::SceneObject* zombie = harness.Create("Zombie");
  effects->ShowHPBarZB(zombie, -0.1f, ShowHPType::Total);
  EXPECT_TRUE(effects->diczbGO.empty()) << "a negative value shows nothing";

  effects->ShowHPBarZB(zombie, 0.5f, ShowHPType::Shield);
  // One bar is kept for each zombie, keyed by its scene object; at() throws if none was recorded,
  // which fails the test.
  hm::SceneObject* first = effects->diczbGO.at(zombie).Get();
  ASSERT_NE(nullptr, first);
  const auto* health = first->GetComponent<HealthBar>();
  EXPECT_EQ(0.5f, health->value);
  EXPECT_EQ(ShowHPType::Shield, health->style);
  EXPECT_EQ(zombie, health->goStick.Get());
  effects->ShowHPBarZB(zombie, 0.25f, ShowHPType::Total);
  // While the bar is active, a second call updates it in place instead of taking another from the
  // pool.
  EXPECT_EQ(first, effects->diczbGO.at(zombie).Get());

  // The map still points at the bar after it has gone back, so the next call must notice that it
  // is inactive. Only an active result is required, not a different object.
  effects->DeSpawnEff(first->transform());
  effects->ShowHPBarZB(zombie, 0.2f, ShowHPType::Total);
  EXPECT_TRUE(effects->diczbGO.at(zombie)->activeInHierarchy());

  effects->LoadingSceneEnd(0);
  EXPECT_TRUE(effects->diczbGO.empty());
}

TEST_F(EffectPoolTest, TimedDespawnLeavesAnEffectThatWentBackAlone) {
  hm::SceneObject* a = effects->SpawnEff(EffectPoolManager::kHPBarPath);
  ASSERT_NE(nullptr, a);
  // The half second has to end between the 20th and the 40th frame, which the two groups of steps
  // enclose.
  effects->DeSpawnEffByTime(a->transform(), 0.5f);
  harness.Step(20);
  EXPECT_TRUE(a->activeInHierarchy());
  harness.Step(20);
  EXPECT_FALSE(a->activeInHierarchy());

  // An unknown path gives null and does not throw.
  EXPECT_EQ(nullptr, effects->SpawnEff("Effects/NoSuchEffect"));
}

TEST_F(EffectPoolTest, AutoDespawnWaitsForInitThenItsTime) {
  hm::SceneObject* a = effects->SpawnEff(EffectPoolManager::kHPBarPath);
  auto* timer = a->AddComponent<AutoDespawn>();
  timer->timeAlive = 0.09f;
  // Adding the component and setting its time does not start the countdown; only Init does.
  harness.Step(30);
  EXPECT_TRUE(a->activeInHierarchy()) << "never armed";
  timer->Init();
  harness.Step(6);
  // Running out and despawning are separate frames: the state turns Dead first and the object goes
  // back on the step after it.
  EXPECT_EQ(AutoDespawn::state::Dead, timer->currentState);
  EXPECT_TRUE(a->activeInHierarchy());
  harness.Step();
  EXPECT_FALSE(a->activeInHierarchy());
}

}  // namespace
}  // namespace VIrizuzu::test
