/*
 * Exercises templates, JSON descriptions of an object tree that are parsed once and can be
 * instantiated many times. Loading checks the shape of the file and gives null on a fault;
 * instantiating builds the objects, reads component properties, resolves references by path and
 * only then wakes the components. Faults found while building are logged and skipped, so the rest
 * of the tree still stands. The tests follow this path for plain files, nested templates, clones
 * of live objects and bundle entries, with one probe component recording what it was given and
 * when.
 */
#include "BuildPaths.h"
#include "engine/assets/Template.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "support/LogCapture.h"
#include "TestFiles.h"

namespace hm {
namespace {

using test::LogCapture;

// Reads a number and three kinds of reference, and records what it saw when it woke.
class TplLinker : public Component {
 public:
  // "speed" is required, as at() also throws when the key is missing. A throw skips the three
  // references below it, which then stay empty.
  void ReadProperties(const nlohmann::json& p, PropertyContext& ctx) override {
    speed = p.at("speed").get<float>();  // throws on a bad value: the builder must survive it
    ReadRef(p, "target", ctx, target);
    ReadRef(p, "where", ctx, where);
    ReadRef(p, "peer", ctx, peer);
  }
  // Runs on a clone, whose references were copied and still point into the original. Map gives the
  // counterpart inside the copy and leaves a reference to anything outside the copied tree as it
  // is. A new Ref member needs a line here, or clones would keep pointing at the original.
  void RemapRefs(const RefRemap& remap) override {
    target = remap.Map(target);
    where = remap.Map(where);
    peer = remap.Map(peer);
  }
  // Keeps what the reference held at this very moment; looking at it after the build could not
  // tell whether it was bound before or after waking.
  void Awake() override {
    awoken = true;
    targetAtAwake = target.Get();
  }

  float speed = 0.0f;
  Ref<SceneObject> target;
  Ref<Transform> where;
  Ref<TplLinker> peer;
  bool awoken = false;
  SceneObject* targetAtAwake = nullptr;
};
// Lets templates name this class in a component's "type".
HM_REGISTER_COMPONENT(TplLinker)

class TemplateTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = test::FreshDir("templates") / "content";
    Resources::SetContentRoot(root_);
  }
  // The content root is static and would otherwise still point at this test's folder when the next
  // test runs.
  void TearDown() override { Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR); }
  void Write(const std::string& path, const std::string& json) { test::WriteFile(root_ / (path + ".json"), json); }

  std::filesystem::path root_;
  Harness harness_;
};

// The component on the root points at objects that are declared after it.
constexpr const char* kRig = R"({
  "tag": "Enemy", "layer": 9, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
  "components": [ { "type": "TplLinker", "speed": 2.5, "target": {"ref": "Arm/Hand"},
                    "where": {"ref": "Arm"}, "peer": {"ref": "Arm/Hand"} } ],
  "children": [
    { "name": "Arm", "children": [
        { "name": "Hand", "components": [ { "type": "TplLinker", "speed": 1, "target": {"ref": ""} } ] } ] },
    { "name": "Spare", "active": false, "components": [ { "type": "TplLinker", "speed": 0 } ] }
  ]
})";

TEST_F(TemplateTest, BuildsTheTreeWithPlacementFlagsAndProperties) {
  Write("Prefab/Rig", kRig);
  const auto rig = Template::Load("Prefab/Rig");
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(Template::Load("Prefab/Rig"), rig);  // parsed once

  SceneObject* o = rig->Instantiate(harness_.world());
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->name(), "Rig");  // the file's name when the root has none
  EXPECT_EQ(o->tag(), "Enemy");
  EXPECT_EQ(o->layer(), 9);
  EXPECT_EQ(o->transform()->localPosition(), (Vector3{1, 2, 3}));
  // Compared with a tolerance, as the angle may pick up rounding on its way from the file and
  // back.
  EXPECT_NEAR(o->transform()->localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(o->transform()->localScale(), (Vector3{2, 2, 2}));
  EXPECT_FLOAT_EQ(o->GetComponent<TplLinker>()->speed, 2.5f);

  SceneObject* spare = o->transform()->Find("Spare")->sceneObject();
  // Spare ships inactive: its component exists and has its properties, but Awake has not run.
  // Arm/Hand is active and has woken.
  EXPECT_FALSE(spare->activeSelf());
  EXPECT_FALSE(spare->GetComponent<TplLinker>()->awoken);
  EXPECT_TRUE(o->transform()->Find("Arm/Hand")->sceneObject()->GetComponent<TplLinker>()->awoken);
}

TEST_F(TemplateTest, AnyComponentCanShipSwitchedOff) {
  // Covers false, true, no key, and a value that is not a boolean. The last is logged with the
  // object's name and leaves the component on, as if the key were absent.
  Write("Prefab/Switches", R"({"children": [
      {"name": "Off", "components": [{"type": "TplLinker", "speed": 1, "enabled": false}]},
      {"name": "On", "components": [{"type": "TplLinker", "speed": 1, "enabled": true}]},
      {"name": "Plain", "components": [{"type": "TplLinker", "speed": 1}]},
      {"name": "Odd", "components": [{"type": "TplLinker", "speed": 1, "enabled": "no"}]}]})");
  LogCapture log;
  SceneObject* o = Instantiate(*Template::Load("Prefab/Switches"));
  ASSERT_NE(o, nullptr);
  const auto enabled = [&](const char* name) {
    return o->transform()->Find(name)->sceneObject()->GetComponent<TplLinker>()->enabled();
  };
  EXPECT_FALSE(enabled("Off"));
  EXPECT_TRUE(enabled("On"));
  EXPECT_TRUE(enabled("Plain"));
  EXPECT_TRUE(enabled("Odd"));
  EXPECT_TRUE(log.Contains("'enabled' of a component on 'Odd'"));
}

// The root's component is declared before Arm and Hand exist, so its paths can not be resolved
// while it is read; they have to wait until the tree is complete.
TEST_F(TemplateTest, ReferencesResolveOnceTheTreeIsBuiltAndBeforeAnyAwake) {
  Write("Prefab/Rig", kRig);
  SceneObject* o = Instantiate(*Template::Load("Prefab/Rig"));
  SceneObject* hand = o->transform()->Find("Arm/Hand")->sceneObject();
  const auto* rootLinker = o->GetComponent<TplLinker>();
  const auto* handLinker = hand->GetComponent<TplLinker>();

  EXPECT_EQ(rootLinker->target.Get(), hand);
  EXPECT_EQ(rootLinker->where.Get(), o->transform()->Find("Arm"));
  EXPECT_EQ(rootLinker->peer.Get(), handLinker);
  // The hand points back up, to the root of its own instance.
  EXPECT_EQ(handLinker->target.Get(), o);
  // The two components refer to each other's objects, so whichever wakes first already needs its
  // reference; both had it.
  EXPECT_EQ(rootLinker->targetAtAwake, hand);
  EXPECT_EQ(handLinker->targetAtAwake, o);

  // A second instance points into itself, not into the first.
  SceneObject* other = Instantiate(*Template::Load("Prefab/Rig"));
  EXPECT_EQ(other->GetComponent<TplLinker>()->target.Get(), other->transform()->Find("Arm/Hand")->sceneObject());
}

TEST_F(TemplateTest, CloningALiveObjectRepointsReferencesInsideItsSubtree) {
  Write("Prefab/Rig", kRig);
  World& world = harness_.world();
  SceneObject* o = Template::Load("Prefab/Rig")->Instantiate(world);
  SceneObject* outside = world.CreateObject("Outside");
  // One reference out of the tree, set on the live object and not in the file, to show that
  // cloning leaves such references alone.
  o->transform()->Find("Spare")->sceneObject()->GetComponent<TplLinker>()->target = outside;

  SceneObject* copy = world.Instantiate(*o);
  ASSERT_NE(copy, o);
  // A clone of a live object gets the suffix, while an instance of a template keeps the plain
  // name.
  EXPECT_EQ(copy->name(), "Rig(Clone)");
  SceneObject* copyHand = copy->transform()->Find("Arm/Hand")->sceneObject();
  const auto* linker = copy->GetComponent<TplLinker>();
  EXPECT_EQ(linker->target.Get(), copyHand);
  EXPECT_EQ(linker->where.Get(), copy->transform()->Find("Arm"));
  // A component reference is repointed to the component on the copied hand, not just to the
  // object.
  EXPECT_EQ(linker->peer.Get(), copyHand->GetComponent<TplLinker>());
  EXPECT_EQ(copyHand->GetComponent<TplLinker>()->target.Get(), copy);
  EXPECT_EQ(copy->transform()->Find("Spare")->sceneObject()->GetComponent<TplLinker>()->target.Get(), outside);
  // The original is untouched.
  EXPECT_EQ(o->GetComponent<TplLinker>()->target.Get(), o->transform()->Find("Arm/Hand")->sceneObject());
}

TEST_F(TemplateTest, NestedTemplateTakesOverridesAndKeepsItsOwnReferencePaths) {
  // The wheel brings its own position and a component whose path "Hub" is relative to the wheel.
  Write("Prefab/Wheel", R"({"components": [{"type": "TplLinker", "speed": 1, "target": {"ref": "Hub"}}],
                           "children": [{"name": "Hub"}], "position": [9, 9, 9]})");
  // Front overrides the position and adds a component; Back overrides only the name.
  Write("Prefab/Cart", R"({"name": "Cart", "children": [
      {"template": "Prefab/Wheel", "name": "Front", "position": [0, 0, 1],
       "components": [{"type": "TplLinker", "speed": 2, "target": {"ref": "Back"}}]},
      {"template": "Prefab/Wheel", "name": "Back"}]})");
  SceneObject* cart = Instantiate(*Template::Load("Prefab/Cart"));
  SceneObject* front = cart->transform()->Find("Front")->sceneObject();
  SceneObject* back = cart->transform()->Find("Back")->sceneObject();
  ASSERT_NE(front, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(front->transform()->localPosition(), (Vector3{0, 0, 1}));
  // Not overridden, so the position from the wheel's own file holds.
  EXPECT_EQ(back->transform()->localPosition(), (Vector3{9, 9, 9}));

  const auto linkers = front->GetComponents<TplLinker>();
  // Components written where a template is nested are added after the template's own; they neither
  // replace nor merge with one of the same type.
  ASSERT_EQ(linkers.size(), 2u);
  EXPECT_EQ(linkers[0]->target.Get(), front->transform()->Find("Hub")->sceneObject());  // the wheel's own path
  // Back is a sibling of Front and could not be found from the wheel's root.
  EXPECT_EQ(linkers[1]->target.Get(), back);  // a path from the cart, where it is written
}

TEST_F(TemplateTest, PositionAndRotationAreWorldPlacementUnderAParent) {
  Write("Prefab/Box", R"({"position": [5, 5, 5]})");
  SceneObject* parent = harness_.Create("Parent");
  // The parent is moved and turned, so world and local values differ. Taken as local, a yaw of 45
  // would come out as 90 + 45 = 135 in the world.
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetEulerAngles({0, 90, 0});
  const Quaternion turn = Quaternion::Euler(0, 45, 0);

  SceneObject* placed = Instantiate(*Template::Load("Prefab/Box"), Vector3{1, 2, 3}, turn, parent->transform());
  EXPECT_EQ(placed->transform()->parent(), parent->transform());
  const Vector3 p = placed->transform()->position();
  EXPECT_NEAR(p.x, 1, 1e-4f);
  EXPECT_NEAR(p.y, 2, 1e-4f);
  EXPECT_NEAR(p.z, 3, 1e-4f);
  EXPECT_NEAR(placed->transform()->eulerAngles().y, 45, 1e-3f);

  // With a parent and no placement, the template's own position is used, and it counts as local to
  // that parent.
  SceneObject* local = Instantiate(*Template::Load("Prefab/Box"), parent->transform());
  EXPECT_EQ(local->transform()->localPosition(), (Vector3{5, 5, 5}));
}

TEST_F(TemplateTest, MalformedTemplateIsNoneWithAnErrorNamingTheFileAndTheFault) {
  struct Case {
    std::string json;
    std::string fault;
  };
  // Faults carry the path to the value, with indices counted from 0: the second child's name is
  // children[1].name. 1e300 is a valid JSON number but far beyond the range of a float, so it is
  // refused like a missing element.
  const std::vector<Case> cases = {
      {R"({"name": "A",)", "parse_error"},
      {R"([1, 2])", "expected an object"},
      {R"({"position": [1, 2]})", "position: expected an array of 3 numbers"},
      {R"({"scale": [1, 2, 1e300]})", "scale: expected an array of 3 numbers"},
      {R"({"layer": 32})", "layer: expected an integer from 0 to 31"},
      {R"({"active": 1})", "active: expected true or false"},
      {R"({"children": [{"name": "A"}, {"name": 7}]})", "children[1].name: expected a string"},
      {R"({"components": [{"speed": 1}]})", "components[0].type: expected a component type name"},
      {R"({"children": {"name": "A"}})", "children: expected an array"},
  };
  for (const auto& c : cases) {
    // All cases share one path, so what the cache holds from the case before must go first.
    Resources::UnloadAll();
    Write("Prefab/Bad", c.json);
    LogCapture log;
    EXPECT_EQ(Template::Load("Prefab/Bad"), nullptr) << c.json;
    EXPECT_TRUE(log.Contains("Prefab/Bad.json")) << c.json;
    EXPECT_TRUE(log.Contains(c.fault)) << c.json;
  }

  // Deep nesting is refused before it can exhaust the stack.
  std::string deep = R"({"name": "x"})";
  // Wraps the object in 100 levels of "children". The JSON itself is valid; only the depth is at
  // fault.
  for (int i = 0; i < 100; ++i) deep = R"({"children": [)" + deep + "]}";
  Resources::UnloadAll();
  Write("Prefab/Deep", deep);
  LogCapture log;
  EXPECT_EQ(Template::Load("Prefab/Deep"), nullptr);
  EXPECT_TRUE(log.Contains("nested too deeply"));
}

TEST_F(TemplateTest, FaultsWhileBuildingAreLoggedAndTheRestBuilds) {
  // Loop contains itself one level down, through Inner, so the recursion is not visible at its
  // root.
  Write("Prefab/Loop", R"({"children": [{"name": "Inner", "children": [{"template": "Prefab/Loop"}]}]})");
  // One fault of each sort, side by side: an unknown type, a value of the wrong type, two paths
  // that lead nowhere, a reference that is no reference, a missing template and a recursive one.
  Write("Prefab/Mixed", R"({"children": [
      {"name": "A", "components": [{"type": "NoSuchType"}, {"type": "TplLinker", "speed": 3}]},
      {"name": "B", "components": [{"type": "TplLinker", "speed": "fast"}]},
      {"name": "C", "components": [{"type": "TplLinker", "speed": 1, "target": {"ref": "Nowhere"},
                                    "peer": {"ref": "A/Missing"}, "where": 5}]},
      {"template": "Prefab/Absent"},
      {"template": "Prefab/Loop", "name": "L"}]})");
  LogCapture log;
  SceneObject* o = Instantiate(*Template::Load("Prefab/Mixed"));
  ASSERT_NE(o, nullptr);

  EXPECT_TRUE(log.Contains("unknown component type 'NoSuchType'"));
  // The faults in this tree differ in level: just one of them is a warning.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  SceneObject* a = o->transform()->Find("A")->sceneObject();
  // The unknown type adds nothing and does not stop the component after it. The count of 1 also
  // shows that the transform is not included.
  EXPECT_EQ(a->componentCount(), 1u);
  EXPECT_FLOAT_EQ(a->GetComponent<TplLinker>()->speed, 3.0f);

  EXPECT_TRUE(log.Contains("bad properties of 'TplLinker' on 'B'"));
  // The component stays attached even though reading its properties threw.
  EXPECT_NE(o->transform()->Find("B")->sceneObject()->GetComponent<TplLinker>(), nullptr);

  const auto* c = o->transform()->Find("C")->sceneObject()->GetComponent<TplLinker>();
  // Each bad reference is left empty with a message of its own, and one failing does not keep the
  // others from being checked.
  EXPECT_EQ(c->target.Get(), nullptr);
  EXPECT_EQ(c->where.Get(), nullptr);
  EXPECT_TRUE(log.Contains("'Nowhere'"));
  EXPECT_TRUE(log.Contains("'A/Missing'"));
  EXPECT_TRUE(log.Contains("'where' is not an object reference"));

  EXPECT_TRUE(log.Contains("no template 'Prefab/Absent'"));
  EXPECT_TRUE(log.Contains("'Prefab/Loop' nests itself"));
  // The loop is cut where it recurs: the first level stands.
  EXPECT_NE(o->transform()->Find("L/Inner"), nullptr);
  // Inner is built, but the second Loop that belongs under it is not.
  EXPECT_EQ(o->transform()->Find("L/Inner")->childCount(), 0u);
  // Five children are written and four built: A, B, C and L. The absent template leaves no
  // placeholder.
  EXPECT_EQ(o->transform()->childCount(), 4u);
}

TEST_F(TemplateTest, BundleEntriesLoadAsTemplates) {
  // Packed in memory, so no content folder is involved; "props" is the name that the bundle's
  // messages start with.
  const auto bundle = AssetBundle::OpenBytes(
      test::MakeZip({{"Prefab/Crate.json", R"({"components": [{"type": "TplLinker", "speed": 4}]})"},
                     {"Prefab/Broken.json", R"({"layer": -1})"}}),
      "props");
  ASSERT_NE(bundle, nullptr);
  // Found by its short name, without the folder or .json.
  const auto crate = Template::Load(*bundle, "Crate");
  ASSERT_NE(crate, nullptr);
  // Case does not matter, and both spellings give the same parsed template.
  EXPECT_EQ(crate, Template::Load(*bundle, "crate"));
  SceneObject* o = Instantiate(*crate);
  // The root has no name in the JSON, so it takes the entry's file name, as with a loose file.
  EXPECT_EQ(o->name(), "Crate");
  EXPECT_FLOAT_EQ(o->GetComponent<TplLinker>()->speed, 4.0f);

  LogCapture log;
  // A bundle entry goes through the same checks as a loose file, and the message names both the
  // bundle and the entry.
  EXPECT_EQ(Template::Load(*bundle, "Broken"), nullptr);
  EXPECT_TRUE(log.Contains("props: Prefab/Broken.json"));
  EXPECT_TRUE(log.Contains("layer: expected an integer from 0 to 31"));
}

}  // namespace
}  // namespace hm
