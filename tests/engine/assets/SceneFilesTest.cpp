/*
 * Exercises the installation of a scene list from Scenes/scenes.json into a world and the loading
 * of the scene files it names. The fixture writes a small content folder with two good scenes, a
 * malformed one and an entry whose file does not exist. Tests install the list, request a scene by
 * index or name, and step the harness, since the switch takes effect during a step and not inside
 * the call. They then look at which roots were built, kept or destroyed.
 */
#include "BuildPaths.h"
#include "engine/assets/SceneFiles.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"
#include "TestFiles.h"

namespace hm {
namespace {

using test::LogCapture;

// Holds one reference, read from "eye", to show that references in a template still resolve when
// the template is placed by a scene file.
class SceneProbe : public Component {
 public:
  void ReadProperties(const nlohmann::json& p, PropertyContext& ctx) override { ReadRef(p, "eye", ctx, eye); }
  Ref<Transform> eye;
};
// Lets the files name this class in a component's "type".
HM_REGISTER_COMPONENT(SceneProbe)

std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
  std::vector<std::string> names;
  for (const SceneObject* o : objects) names.push_back(o->name());
  // Sorted so that the expectations do not depend on the order in which roots are kept.
  std::sort(names.begin(), names.end());
  return names;
}

class SceneFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = test::FreshDir("scenes") / "content";
    Resources::SetContentRoot(root_);
    // Arena, index 1, is listed before Boot, index 0, so installing has to order by index and not
    // by position in the file. Scenes/Gone is never written.
    Write("Scenes/scenes", R"({"scenes": [
        {"index": 1, "name": "Arena", "path": "Scenes/Arena"},
        {"index": 0, "name": "Boot", "path": "Scenes/Boot"},
        {"index": 2, "name": "Broken", "path": "Scenes/Broken"},
        {"index": 3, "name": "Gone", "path": "Scenes/Gone"}]})");
    Write("Scenes/Boot", R"({"roots": [{"name": "Ground"}, {"name": "Hud", "children": [{"name": "Bar"}]}]})");
    // Guard1 comes from a template and overrides its name and position; Light is written out in
    // place.
    Write("Scenes/Arena", R"({"roots": [
        {"name": "Light", "rotation": [50, 0, 0]},
        {"template": "Prefab/Guard", "name": "Guard1", "position": [4, 0, 2]}]})");
    // "roots" is an object where an array is expected: valid JSON, but no valid scene.
    Write("Scenes/Broken", R"({"roots": {"name": "x"}})");
    Write("Prefab/Guard", R"({"components": [{"type": "SceneProbe", "eye": {"ref": "Head"}}],
                             "children": [{"name": "Head"}]})");
  }
  void TearDown() override { Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR); }
  void Write(const std::string& path, const std::string& json) { test::WriteFile(root_ / (path + ".json"), json); }
  World& world() { return harness_.world(); }

  std::filesystem::path root_;
  Harness harness_;
};

TEST_F(SceneFilesTest, LoadByIndexOrNameSwitchesAtTheEndOfTheFrame) {
  ASSERT_TRUE(SceneFiles::Install(world()));
  EXPECT_EQ(world().sceneList(), (std::vector<std::string>{"Boot", "Arena", "Broken", "Gone"}));

  world().LoadScene(1);
  // Nothing has changed yet: the call only queues the switch, and -1 is the build index while no
  // listed scene is active.
  EXPECT_EQ(harness_.Find("Guard1"), nullptr);
  EXPECT_EQ(world().activeScene().buildIndex(), -1);
  harness_.Step();
  EXPECT_EQ(world().activeScene().buildIndex(), 1);
  EXPECT_EQ(world().activeScene().name(), "Arena");
  EXPECT_EQ(Names(world().activeScene().roots()), (std::vector<std::string>{"Guard1", "Light"}));
  SceneObject* guard = harness_.Find("Guard1");
  EXPECT_EQ(guard->transform()->localPosition(), (Vector3{4, 0, 2}));
  // "Head" is looked up from the guard's own root, although the guard is itself just one root of
  // the scene.
  EXPECT_EQ(guard->GetComponent<SceneProbe>()->eye.Get(), guard->transform()->Find("Head"));

  // A Ref does not keep its object alive; it turns false once the object is destroyed, which is
  // how the test sees the old scene go.
  const Ref<SceneObject> light = harness_.Find("Light");
  world().LoadScene("Boot");
  harness_.Step();
  EXPECT_FALSE(light);
  EXPECT_EQ(world().activeScene().buildIndex(), 0);
  EXPECT_EQ(Names(world().activeScene().roots()), (std::vector<std::string>{"Ground", "Hud"}));
}

TEST_F(SceneFilesTest, AsyncLoadIsHeldAtNinetyPercentUntilActivationIsAllowed) {
  ASSERT_TRUE(SceneFiles::Install(world()));
  const auto op = world().LoadSceneAsync("Arena");
  ASSERT_NE(op, nullptr);
  op->SetAllowSceneActivation(false);
  // Arena was loaded in a single step above, so five leave ample time; what still holds the switch
  // back is the activation flag.
  harness_.Step(5);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(harness_.Find("Light"), nullptr);
  EXPECT_NE(world().activeScene().name(), "Arena");

  op->SetAllowSceneActivation(true);
  // Once allowed, one step is enough to finish the load and switch.
  harness_.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(world().activeScene().name(), "Arena");
  EXPECT_NE(harness_.Find("Light"), nullptr);
}

TEST_F(SceneFilesTest, PersistentObjectsSurviveTwoSceneLoads) {
  ASSERT_TRUE(SceneFiles::Install(world()));
  world().LoadScene(0);
  harness_.Step();
  const Ref<SceneObject> bar = harness_.Find("Hud/Bar");
  const Ref<SceneObject> ground = harness_.Find("Ground");
  ASSERT_TRUE(bar);
  // Bar is a child, and persistence applies to its root Hud, so the parent checked below must
  // still be there after both loads.
  world().MarkPersistent(bar.Get());  // its root goes, with the whole tree

  world().LoadScene(1);
  harness_.Step();
  // Going away and back makes Boot build its objects a second time beside the persistent ones.
  world().LoadScene(0);
  harness_.Step();
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->isPersistent());
  EXPECT_EQ(bar->transform()->parent()->name(), "Hud");
  EXPECT_FALSE(ground);
  EXPECT_NE(harness_.Find("Ground"), nullptr);  // the scene's own objects are built anew
  // Two Huds are right: the persistent one from the first load and the one Boot has just built.
  // The loader does not merge them by name.
  EXPECT_EQ(Names(RootObjects(world())), (std::vector<std::string>{"Ground", "Hud", "Hud"}));
}

TEST_F(SceneFilesTest, RestartKeepsOnlyTheNamedRoots) {
  ASSERT_TRUE(SceneFiles::Install(world()));
  world().LoadScene(1);
  harness_.Step();
  SceneObject* analytics = harness_.Create("Analytics");
  // Analytics and Keeper are both persistent, but only Analytics is on the keep list used below.
  world().MarkPersistent(analytics);
  world().MarkPersistent(harness_.Create("Keeper"));
  harness_.Create("Sleeper")->SetActive(false);
  EXPECT_EQ(Names(RootObjects(world())),
            (std::vector<std::string>{"Analytics", "Guard1", "Keeper", "Light", "Sleeper"}));

  // The list alone decides. Keeper goes although it is persistent, Sleeper although it is
  // inactive, and Light stays although it belongs to the scene.
  world().DestroyAllRootsExcept({"Analytics", "Light"});
  harness_.Step();
  EXPECT_EQ(Names(RootObjects(world())), (std::vector<std::string>{"Analytics", "Light"}));

  world().LoadScene(0);
  harness_.Step();
  // Being spared did not make Light persistent, so it leaves with Arena, while Analytics is
  // carried over as the same object.
  EXPECT_EQ(Names(RootObjects(world())), (std::vector<std::string>{"Analytics", "Ground", "Hud"}));
  EXPECT_EQ(harness_.Find("Analytics"), analytics);
}

TEST_F(SceneFilesTest, ABadSceneListIsRefusedAndLeavesTheWorldAsItWas) {
  struct Case {
    std::string json;
    std::string fault;
  };
  // Indices must cover 0 to n-1 exactly once: 0 and 2 leave a gap, 0 and 0 repeat. Names must be
  // unique, since scenes can be loaded by name, and a fault inside an entry is reported with its
  // place, such as scenes[0].path.
  const std::vector<Case> cases = {
      {"", "missing or unreadable"},
      {R"({"scenes": 3})", "expected {\"scenes\": [...]}"},
      {R"({"scenes": [{"index": 0, "name": "A", "path": "S/A"}, {"index": 2, "name": "B", "path": "S/B"}]})",
       "without gaps or repeats"},
      {R"({"scenes": [{"index": 0, "name": "A", "path": "S/A"}, {"index": 0, "name": "B", "path": "S/B"}]})",
       "without gaps or repeats"},
      {R"({"scenes": [{"index": 0, "name": "A", "path": "S/A"}, {"index": 1, "name": "A", "path": "S/B"}]})",
       "listed twice"},
      {R"({"scenes": [{"index": 0, "name": "A"}]})", "scenes[0].path"},
      {R"({"scenes": [{"index": "0", "name": "A", "path": "S/A"}]})", "scenes[0].index"},
      {R"({"scenes": [{"index": -1, "name": "A", "path": "S/A"}]})", "scenes[0].index: out of range"},
  };
  // A known list set beforehand, so that a refused install which had cleared or partly replaced it
  // would show.
  world().SetSceneList({"Before"});
  for (const auto& c : cases) {
    // Both the cached asset and the file must go, or a case could be answered by the JSON of the
    // one before. A case with no text writes nothing and so tests the missing file.
    Resources::UnloadAll();
    std::filesystem::remove(root_ / "Scenes/scenes.json");
    if (!c.json.empty()) Write("Scenes/scenes", c.json);
    LogCapture log;
    EXPECT_FALSE(SceneFiles::Install(world())) << c.json;
    EXPECT_TRUE(log.Contains("Scenes/scenes")) << c.json;
    EXPECT_TRUE(log.Contains(c.fault)) << c.json;
    EXPECT_EQ(world().sceneList(), (std::vector<std::string>{"Before"}));
  }
}

TEST_F(SceneFilesTest, AMissingOrMalformedSceneFileIsLoggedAndTheSceneIsEmpty) {
  ASSERT_TRUE(SceneFiles::Install(world()));
  // Index 2 has a file of the wrong shape, index 3 has none; each gets its own message.
  for (const auto& [index, expected] : {std::pair{2, "Scenes/Broken.json: malformed scene: expected {\"roots\": [...]}"},
                                        std::pair{3, "scene 'Gone': scene file Scenes/Gone is missing or malformed"}}) {
    LogCapture log;
    world().LoadScene(index);
    harness_.Step();
    EXPECT_TRUE(log.Contains(expected)) << index;
    // The switch happens all the same: the scene becomes active under its own index, with no
    // roots.
    EXPECT_EQ(world().activeScene().buildIndex(), index);
    EXPECT_EQ(world().activeScene().rootCount(), 0u);
  }
}

TEST_F(SceneFilesTest, BuiltInContentListsTheBootAndSystemScenes) {
  // Replaces the fixture's root with the content folder of the source tree, so this test checks
  // the real files.
  Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR);
  ASSERT_TRUE(SceneFiles::Install(world()));
  EXPECT_EQ(world().sceneList(), (std::vector<std::string>{"Map", "Splash", "Hospital", "ZombieYard", "RailRoad", "ChestYard", "ARMap01", "ChestOpening", "Harbour", "Prison", "EVR_ChinaTown", "EVR_ChinaTown_Cam02"}));
  // Capturing starts after the install, so only messages from loading and stepping the scenes are
  // judged.
  LogCapture log;
  for (const char* name : {"Map", "Splash", "Hospital", "ZombieYard", "ChestYard", "ARMap01", "ChestOpening", "Harbour"}) {
    world().LoadScene(name);
    harness_.Step();
    EXPECT_EQ(world().activeScene().name(), name);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // The engine alone does not know the game's components (the game's tests build these scenes with
  // them); every other warning is a fault of the files.
  for (const auto& line : log.Lines()) {
    if (line.level == LogLevel::Warning) {
      EXPECT_NE(line.text.find("unknown component type"), std::string::npos) << line.text;
    }
  }
}

}  // namespace
}  // namespace hm
