// The singleton bases on the component runtime.
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "game/framework/ManualSingletonMono.h"
#include "game/framework/Singleton.h"
#include "game/framework/SingletonMono.h"
#include "game/shell/HSystem.h"

// Stand-ins named like the game's managers (their own namespace keeps them apart from the real ones).
namespace singleton_test {
// Exercises three kinds of singleton that differ in who creates the object and how long it stays
// registered. This one looks for a component in the scene and makes one on demand; the manual kind
// registers only what wakes by itself; the plain kind is an ordinary object outside the scene. The
// component tests each build a world of their own, and they compare object counts to tell finding
// from creating.
class GuiManager : public GFramework::SingletonMono<GuiManager> {};
class ParticleActivatonController : public GFramework::ManualSingletonMono<ParticleActivatonController> {};
class ConfigManager : public GFramework::Singleton<ConfigManager> {
 public:
  int value = 0;
};
}  // namespace singleton_test

namespace {

using singleton_test::GuiManager;
using VIrizuzu::HSystem;
using singleton_test::ParticleActivatonController;

TEST(SingletonMono, CreatesOneNamedObjectWhenNoSceneHoldsOne) {
  hm::Harness h;
  // Counted before the first access, so that exactly one new object can be proved after several
  // calls.
  const size_t before = h.world().objectCount();
  GuiManager* first = GuiManager::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->sceneObject()->name(), "[@GuiManager]");
  EXPECT_EQ(GuiManager::instance(), first);
  EXPECT_EQ(h.world().objectCount(), before + 1);
  EXPECT_TRUE(GuiManager::IsInstanceValid());

  // Reset gives the object the bare class name in place of the bracketed one used on creation.
  first->Reset();
  EXPECT_EQ(first->sceneObject()->name(), "GuiManager");
}

TEST(SingletonMono, FindsTheSceneOwnAndReplacesADestroyedOne) {
  hm::Harness h;
  // The scene's own component is found by its type; the object is called "Gui", not after the
  // class.
  GuiManager* placed = h.Create("Gui")->AddComponent<GuiManager>();
  const size_t objects = h.world().objectCount();
  EXPECT_EQ(GuiManager::instance(), placed);
  EXPECT_EQ(h.world().objectCount(), objects);

  // Once its object is destroyed, the old instance must no longer count as valid, or the next
  // access would return a dangling pointer. That access creates a new object instead.
  h.world().DestroyImmediate(placed->sceneObject());
  EXPECT_FALSE(GuiManager::IsInstanceValid());
  GuiManager* fresh = GuiManager::instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->sceneObject()->name(), "[@GuiManager]");
}

TEST(SingletonMono, TheRootSystemIsNeverCreatedOnDemand) {
  hm::Harness h;
  const size_t objects = h.world().objectCount();
  // With none in the scene the answer is null and nothing is added, so callers must be ready for
  // null until the root system has been placed.
  EXPECT_EQ(HSystem::instance(), nullptr);
  EXPECT_EQ(h.world().objectCount(), objects);

  HSystem* system = h.Create("HSystem")->AddComponent<HSystem>();
  EXPECT_EQ(HSystem::instance(), system);
}

TEST(ManualSingletonMono, TheFirstToWakeStaysRegisteredUntilDestroyed) {
  hm::Harness h;
  auto* first = h.Create("A")->AddComponent<ParticleActivatonController>();
  // A later component does not take over the registration.
  auto* second = h.Create("B")->AddComponent<ParticleActivatonController>();
  EXPECT_EQ(ParticleActivatonController::instance(), first);
  // Destroying the unregistered one must not clear the entry of the first; only the end of the
  // registered component empties it, and no other takes its place.
  h.world().DestroyImmediate(second->sceneObject());
  EXPECT_EQ(ParticleActivatonController::instance(), first);
  h.world().DestroyImmediate(first->sceneObject());
  EXPECT_EQ(ParticleActivatonController::instance(), nullptr);
}

TEST(Singleton, OneObjectForTheWholeRun) {
  // The value is written through one call and read through another, which works only if both reach
  // the same object.
  singleton_test::ConfigManager::instance().value = 7;
  EXPECT_EQ(singleton_test::ConfigManager::instance().value, 7);
  EXPECT_EQ(&singleton_test::ConfigManager::instance(), &singleton_test::ConfigManager::instance());
}

}  // namespace
