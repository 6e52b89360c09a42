// Object pools: reuse, spawn and despawn callbacks, the foreign-object rule, timed despawns,
// preloading, clearing and the registry.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "support/LogCapture.h"

namespace hm {
namespace {

// Counts the callbacks a pooled object gets.
class PoolProbe : public Component {
 public:
  // Counted apart from the spawns, since a reused instance is spawned again but not woken again.
  void Awake() override { ++awakes; }
  void OnSpawned() override { ++spawns; }
  void OnDespawned() override { ++despawns; }
  int awakes = 0;
  int spawns = 0;
  int despawns = 0;
};
// Makes the type known by name, which is how the JSON templates below refer to it.
HM_REGISTER_COMPONENT(PoolProbe)

constexpr float kStep = 0.1f;

// Gives every test its own world, a pool named Effects and a two-level template. The pool is a
// component living in the harness's world, so the fixture holds a plain pointer and does not
// delete it.
class ObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPoolComponents();
    pool = PoolRegistry::Create("Effects");
    // A probe sits on the root and another on the child, so a test can tell whether a callback
    // reached the whole tree.
    effect = Template::FromJson(nlohmann::json::parse(R"({
      "name": "Spark", "components": [{"type": "PoolProbe"}],
      "children": [{"name": "Glow", "components": [{"type": "PoolProbe"}]}]
    })"), "test:Spark");
  }
  SceneObject* Spawn(Vector3 at = {}) { return pool->Spawn(effect, at, Quaternion::Identity()); }
  static PoolProbe* Probe(SceneObject* o) { return o->GetComponent<PoolProbe>(); }
  // Works for instances of the Spark template alone; the lookups are not checked, and an object
  // without a Glow child would break the chain.
  static PoolProbe* ChildProbe(SceneObject* o) { return o->transform()->Find("Glow")->sceneObject()->GetComponent<PoolProbe>(); }
  // Rounds to the nearest whole number of steps, since a division that lands just under 3 would
  // lose a step if it were cut off. Seconds(0.5f) runs 5 steps of 0.1 s.
  void Seconds(float s) { harness.Step(static_cast<int>(std::lround(s / kStep)), kStep); }

  Harness harness;
  ObjectPool* pool = nullptr;
  std::shared_ptr<const Template> effect;
};

TEST_F(ObjectPoolTest, ADespawnedInstanceIsReusedAndPlacedAnew) {
  SceneObject* first = Spawn({1, 2, 3});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform()->parent(), pool->root());
  EXPECT_TRUE(pool->IsSpawned(first));
  EXPECT_TRUE(pool->Despawn(first));
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(pool->IsSpawned(first));
  EXPECT_EQ(pool->despawnedCount(), 1u);

  SceneObject* holder = harness.Create("holder");
  // Counted after the holder is made, so that any growth could come from the Spawn call alone.
  const std::size_t objects = harness.world().objectCount();
  // Position, rotation and parent all differ from the first use, which shows that a reused
  // instance keeps nothing of its old placement.
  SceneObject* again = pool->Spawn(effect, {7, 0, 0}, Quaternion::Euler({0, 90, 0}), holder->transform());
  EXPECT_EQ(again, first);
  EXPECT_EQ(harness.world().objectCount(), objects);  // nothing new made
  EXPECT_TRUE(again->activeInHierarchy());
  EXPECT_EQ(again->transform()->parent(), holder->transform());
  EXPECT_NEAR(again->transform()->position().x, 7.0f, 1e-5f);
  EXPECT_NEAR(again->transform()->eulerAngles().y, 90.0f, 1e-3f);

  SceneObject* second = Spawn();  // the only instance is out: a new one
  EXPECT_NE(second, first);
  EXPECT_EQ(pool->spawned(), (std::vector<SceneObject*>{first, second}));
}

TEST_F(ObjectPoolTest, SpawnAndDespawnCallEveryActiveComponentOfTheTree) {
  SceneObject* o = Spawn();
  EXPECT_EQ(Probe(o)->spawns, 1);
  EXPECT_EQ(ChildProbe(o)->spawns, 1);
  pool->Despawn(o);
  EXPECT_EQ(Probe(o)->despawns, 1);
  EXPECT_EQ(ChildProbe(o)->despawns, 1);
  // The result can be ignored: o is the one resting instance, so it is o that comes out again.
  Spawn();
  EXPECT_EQ(Probe(o)->spawns, 2);
  EXPECT_EQ(Probe(o)->awakes, 1);  // woken once, however often it is reused
  // With false the object is still switched off and returned, but OnDespawned is not called, so
  // the count stays at 1.
  pool->Despawn(o, false);        // quietly
  EXPECT_EQ(Probe(o)->despawns, 1);
  EXPECT_FALSE(o->activeSelf());
}

TEST_F(ObjectPoolTest, DespawningAForeignObjectDestroysItButAnIdleInstanceIsLeftAlone) {
  test::LogCapture log;
  SceneObject* stranger = harness.Create("Stranger");
  // False means that nothing was taken back into the pool. For a foreign object it also means that
  // the object is about to be destroyed.
  EXPECT_FALSE(pool->Despawn(stranger));
  EXPECT_TRUE(log.Contains("'Stranger' was not spawned by this pool"));
  SceneObject* o = Spawn();
  pool->Despawn(o);
  EXPECT_FALSE(pool->Despawn(o));  // twice: it is the pool's own, resting
  EXPECT_EQ(Probe(o)->despawns, 1);
  // A Ref turns false when its object is gone, which a plain pointer cannot show. The stranger is
  // still there at this point; its destruction is complete after the step below.
  const Ref<SceneObject> strangerRef(stranger), instanceRef(o);
  harness.Step();
  EXPECT_FALSE(strangerRef);
  EXPECT_TRUE(instanceRef);
  EXPECT_EQ(Spawn(), o);
}

TEST_F(ObjectPoolTest, AnInstanceDestroyedBehindThePoolsBackIsForgotten) {
  SceneObject* a = Spawn();
  SceneObject* b = Spawn();
  // One instance is left out and one resting, so the direct destruction below hits both of the
  // pool's lists.
  pool->Despawn(b);
  DestroyImmediate(a);
  DestroyImmediate(b);
  EXPECT_TRUE(pool->spawned().empty());
  EXPECT_EQ(pool->despawnedCount(), 0u);
  // The pool must not hand out the dead resting instance, so it has to make a new one here.
  SceneObject* fresh = Spawn();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(pool->IsSpawned(fresh));
}

TEST_F(ObjectPoolTest, DespawnAfterRunsOnScaledTime) {
  SceneObject* o = Spawn();
  pool->DespawnAfter(o, 0.5f);
  // 0.3 s of the 0.5 s are used up. The 2 s at time scale 0 add nothing, and the last 0.3 s bring
  // the total to 0.6 s, past the limit.
  Seconds(0.3f);
  EXPECT_TRUE(pool->IsSpawned(o));
  Time::SetTimeScale(0.0f);
  Seconds(2.0f);
  EXPECT_TRUE(pool->IsSpawned(o));  // the game clock stands still
  Time::SetTimeScale(1.0f);
  Seconds(0.3f);
  EXPECT_FALSE(pool->IsSpawned(o));
  EXPECT_EQ(Probe(o)->despawns, 1);
}

TEST_F(ObjectPoolTest, ATimedDespawnDoesNotTakeBackALaterUseOfTheSameInstance) {
  SceneObject* o = Spawn();
  pool->DespawnAfter(o, 0.5f);
  // Ends the use that the timer was set for. The next Spawn starts a new use of the same object,
  // which the old timer must leave alone even though the pointer is equal.
  pool->Despawn(o);
  EXPECT_EQ(Spawn(), o);  // reused before the timer fires
  Seconds(1.0f);
  EXPECT_TRUE(pool->IsSpawned(o));

  SceneObject* stranger = harness.Create("Stranger");
  const Ref<SceneObject> ref(stranger);
  // The foreign-object rule holds for timed despawns too: when the time is up, the stranger is
  // destroyed.
  pool->DespawnAfter(stranger, 0.2f);
  Seconds(0.5f);
  EXPECT_FALSE(ref);
}

TEST_F(ObjectPoolTest, PreloadMakesRestingInstancesThatWakeWhenSpawned) {
  // The number is a target for the pool's stock, and the return value tells how many were made to
  // reach it: 3 from an empty pool, then 0 when asked for 2.
  EXPECT_EQ(pool->Preload(effect, 3), 3);
  EXPECT_EQ(pool->Preload(effect, 2), 0);  // already holds that many
  EXPECT_EQ(pool->despawnedCount(), 3u);
  EXPECT_TRUE(pool->spawned().empty());
  for (Transform* child : pool->root()->children()) {
    EXPECT_FALSE(child->sceneObject()->activeSelf());
    // Resting instances are made inactive and have not been woken; Awake runs at the first Spawn,
    // as the probe shows further down.
    EXPECT_EQ(Probe(child->sceneObject())->awakes, 0);
  }
  const std::size_t objects = harness.world().objectCount();
  SceneObject* o = Spawn();
  EXPECT_EQ(harness.world().objectCount(), objects);
  EXPECT_EQ(Probe(o)->awakes, 1);
  EXPECT_EQ(Probe(o)->spawns, 1);
  EXPECT_EQ(Probe(o)->despawns, 0);
}

TEST_F(ObjectPoolTest, DespawnAllAndClear) {
  SceneObject* a = Spawn();
  SceneObject* b = Spawn();
  pool->DespawnAll();
  EXPECT_TRUE(pool->spawned().empty());
  EXPECT_EQ(Probe(a)->despawns + Probe(b)->despawns, 2);

  // Both instances are resting, so c is one of them again, and the three references below stand
  // for two objects.
  SceneObject* c = Spawn();
  pool->DespawnAfter(c, 0.1f);
  const Ref<SceneObject> refs[] = {a, b, c};
  // Clear takes the instance still out as well as the resting one. The references are made
  // beforehand, while the objects exist.
  pool->Clear();
  EXPECT_FALSE(pool->IsSpawned(c));
  EXPECT_EQ(pool->despawnedCount(), 0u);
  // The destruction needs a step to take effect before the references are checked.
  harness.Step();
  for (const auto& r : refs) EXPECT_FALSE(r);
  Seconds(0.5f);  // the cancelled timer must not touch anything
  EXPECT_NE(Spawn(), nullptr);
}

TEST_F(ObjectPoolTest, LiveObjectsCanBeTheSource) {
  SceneObject* original = harness.Create("Original");
  original->AddComponent<PoolProbe>();
  // The copy is active even though its source is not, so an inactive object in the scene can serve
  // as a model.
  original->SetActive(false);  // kept out of play
  SceneObject* copy = pool->Spawn(*original, {0, 5, 0}, Quaternion::Identity());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, original);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(Probe(copy)->spawns, 1);
  pool->Despawn(copy);
  // The resting copy is found again through the object it was made from, just as template
  // instances are found through their template.
  EXPECT_EQ(pool->Spawn(*original, {}, Quaternion::Identity()), copy);
}

TEST_F(ObjectPoolTest, TemplatePathsLoadOnceAndMissingOnesAreErrors) {
  const std::filesystem::path root = std::filesystem::path(HM_TEST_TMP_DIR) / "pool-content";
  std::filesystem::create_directories(root / "Prefab");
  std::ofstream(root / "Prefab" / "Hole.json") << R"({"components": [{"type": "PoolProbe"}]})";
  Resources::SetContentRoot(root);
  // Drops what was loaded under the former root, so that paths are looked up in the temporary
  // folder.
  Resources::UnloadAll();
  test::LogCapture log;
  SceneObject* a = pool->Spawn("Prefab/Hole", {}, Quaternion::Identity());
  ASSERT_NE(a, nullptr);
  pool->Despawn(a);
  EXPECT_EQ(pool->Spawn("Prefab/Hole", {}, Quaternion::Identity()), a);
  EXPECT_EQ(pool->Spawn("Prefab/Nothing", {}, Quaternion::Identity()), nullptr);
  EXPECT_EQ(pool->Preload("Prefab/Nothing", 2), 0);
  // One error comes from the failed Spawn and one from the failed Preload; the path that loads
  // adds none.
  EXPECT_EQ(log.Errors(), 2);
  // The content root is shared by the whole process, so it is set back for the tests that run
  // later.
  Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR);
  Resources::UnloadAll();
}

TEST_F(ObjectPoolTest, RegistryFindsAwakePoolsByName) {
  EXPECT_EQ(PoolRegistry::Find("Effects"), pool);
  // Asking for a name that exists gives the existing pool, not a second one.
  EXPECT_EQ(PoolRegistry::Create("Effects"), pool);
  EXPECT_EQ(PoolRegistry::Find("Zombie"), nullptr);

  const auto tpl = Template::FromJson(nlohmann::json::parse(R"({
    "name": "ZombiePoolRoot", "components": [{"type": "ObjectPool", "poolName": "Zombie"}]
  })"), "test:ZombiePool");
  SceneObject* host = tpl->Instantiate(harness.world());
  ObjectPool* zombies = PoolRegistry::Find("Zombie");
  ASSERT_NE(zombies, nullptr);
  EXPECT_EQ(zombies->root(), host->transform());
  // The two are Effects from SetUp and the Zombie pool that came with the template.
  EXPECT_EQ(PoolRegistry::all().size(), 2u);

  // Renaming moves the pool to the new name at once; the old name finds nothing from then on.
  zombies->SetPoolName("Walkers");
  EXPECT_EQ(PoolRegistry::Find("Zombie"), nullptr);
  EXPECT_EQ(PoolRegistry::Find("Walkers"), zombies);

  DestroyImmediate(host);
  EXPECT_EQ(PoolRegistry::Find("Walkers"), nullptr);
}

TEST(ObjectPoolRegistry, PoolsOfAnEndedWorldAreGone) {
  RegisterPoolComponents();
  {
    // The inner scope ends this world before the next begins. The registry outlives both, so it
    // must not keep a pointer to a pool that went with the first.
    Harness harness;
    ASSERT_NE(PoolRegistry::Create("Trail"), nullptr);
  }
  Harness next;
  EXPECT_EQ(PoolRegistry::Find("Trail"), nullptr);
}

}  // namespace
}  // namespace hm
