/*
 * Follows bones from look-up to skinning on one small hierarchy. Bones are found by bare name or
 * by path, mapped into a mesh's numbered slots, and combined with bind poses into matrices that
 * move vertices. The same mesh is then copied with its object and filled from template JSON, where
 * references stay pending until the context resolves them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimModule.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"

namespace hm {
namespace {

// Zombie / Bip001 / Bip001 Pelvis / Bip001 Spine / Bip001 R Thigh, and a mesh child "Body".
class SkeletonTest : public ::testing::Test {
 protected:
  // The variable t walks down the chain, so each bone is the child of the one before and sits 1
  // above it. The thigh, fourth in line, therefore rests at (0, 4, 0), a height the matrix test
  // relies on.
  void SetUp() override {
    zombie = h.Create("Zombie");
    Transform* t = zombie->transform();
    for (const char* name : {"Bip001", "Bip001 Pelvis", "Bip001 Spine", "Bip001 R Thigh"}) {
      t = h.Create(name, t)->transform();
      t->SetLocalPosition({0, 1, 0});
    }
    thigh = t;
    body = h.Create("Body", zombie->transform());
    mesh = body->AddComponent<SkinnedMesh>();
  }
  Transform* Root() const { return zombie->transform(); }

  Harness h;
  SceneObject* zombie = nullptr;
  SceneObject* body = nullptr;
  Transform* thigh = nullptr;
  SkinnedMesh* mesh = nullptr;
};

// A bare name is searched at any depth and may match the root itself. A path starts below the
// root, so it leaves out "Zombie". BonePath is the reverse: empty for the root, and nullopt when
// the bone does not lie under the given root.
TEST_F(SkeletonTest, BonesAreFoundByNameOrPath) {
  EXPECT_EQ(FindBone(*Root(), "Bip001 R Thigh"), thigh);
  EXPECT_EQ(FindBone(*Root(), "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R Thigh"), thigh);
  EXPECT_EQ(FindBone(*Root(), "Zombie"), Root());
  EXPECT_EQ(FindBone(*Root(), "Bip001/Bip001 R Thigh"), nullptr);  // a path names every step
  EXPECT_EQ(FindBone(*Root(), "Bip001 Head"), nullptr);
  EXPECT_EQ(BonePath(*Root(), *thigh), "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R Thigh");
  EXPECT_EQ(BonePath(*Root(), *Root()), "");
  EXPECT_EQ(BonePath(*thigh, *Root()), std::nullopt);
}

TEST_F(SkeletonTest, BoneMatricesMoveVerticesWithTheirBones) {
  // Returns how many names were not found. The missing bone still takes slot 2 with a null entry,
  // so the slots after or before it keep the numbers of the list.
  const int missing = mesh->MapBones(*Root(), {"Bip001", "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R Thigh",
                                               "Bip001/Nothing"});
  EXPECT_EQ(missing, 1);
  ASSERT_EQ(mesh->bones().size(), 3u);
  EXPECT_EQ(mesh->bones()[1].Get(), thigh);
  EXPECT_EQ(mesh->bones()[2].Get(), nullptr);
  // Records the present pose as the rest pose, so it has to run after mapping and before the thigh
  // is moved; run later, it would make the moved pose the neutral one.
  mesh->ComputeBindPoses();

  std::vector<Matrix4x4> m;
  mesh->GetBoneMatrices(m);
  ASSERT_EQ(m.size(), 3u);
  const Vector3 vertex{0.2f, 4.0f, 0.0f};  // at the thigh in the mesh's space
  EXPECT_NEAR(Vector3::Distance(m[1].MultiplyPoint3x4(vertex), vertex), 0.0f, 1e-5f);  // bind pose: unchanged

  // The parent stays at height 3, so the thigh goes from (0, 4, 0) to (0, 4, 2). The turn carries
  // the offset (0.2, 0, 0) to (0, 0, -0.2), which puts the vertex at (0, 4, 1.8).
  thigh->SetLocalPosition({0, 1, 2});
  thigh->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  mesh->GetBoneMatrices(m);
  // The vertex keeps its offset from the bone: (0.2, 0, 0) turned by 90 degrees about y.
  const Vector3 moved = m[1].MultiplyPoint3x4(vertex);
  EXPECT_NEAR(moved.x, 0.0f, 1e-4f);
  EXPECT_NEAR(moved.y, 4.0f, 1e-4f);
  EXPECT_NEAR(moved.z, 2.0f - 0.2f, 1e-4f);
  EXPECT_TRUE(m[2] == Matrix4x4::Identity());  // a missing bone leaves vertices where they are
}

// Bone references that point inside the copied object must be redirected to the matching bones of
// the copy. If they kept pointing at the original, the copy's mesh would follow the wrong
// skeleton.
TEST_F(SkeletonTest, AnInstantiatedCopyUsesItsOwnBones) {
  RegisterAnimationModule();
  mesh->MapBones(*Root(), {"Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R Thigh"});
  mesh->SetRootBone(Root()->Find("Bip001"));
  SceneObject* copy = h.world().Instantiate(*zombie);
  const auto* copyMesh = copy->transform()->Find("Body")->sceneObject()->GetComponent<SkinnedMesh>();
  ASSERT_NE(copyMesh, nullptr);
  EXPECT_EQ(copyMesh->bones()[0].Get(), FindBone(*copy->transform(), "Bip001 R Thigh"));
  EXPECT_EQ(copyMesh->rootBone(), copy->transform()->Find("Bip001"));
}

TEST_F(SkeletonTest, TemplatePropertiesNameBonesAndBindPoses) {
  // Paths in references are relative to this object, hence "Bip001/..." without "Zombie".
  PropertyContext ctx(zombie, "Zombie.json");
  mesh->ReadProperties(nlohmann::json::parse(R"({
      "mesh": "Zombies/Mesh/Body", "rootBone": {"ref": "Bip001"},
      "bones": [{"ref": "Bip001/Bip001 Pelvis"}, {"ref": "Bip001/Missing"}],
      "bindPoses": [[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,-2,0,1], [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]]})"),
                       ctx);
  // Starts after ReadProperties, so the warning or error counted below comes from ResolveAll, the
  // step that looks the bones up.
  test::LogCapture logs;
  ctx.ResolveAll();
  EXPECT_EQ(mesh->meshPath, "Zombies/Mesh/Body");
  ASSERT_EQ(mesh->bones().size(), 2u);
  EXPECT_EQ(mesh->bones()[0].Get(), Root()->Find("Bip001/Bip001 Pelvis"));
  EXPECT_EQ(mesh->bones()[1].Get(), nullptr);
  EXPECT_EQ(mesh->rootBone(), Root()->Find("Bip001"));
  ASSERT_EQ(mesh->bindPoses().size(), 2u);
  // The 16 numbers run column by column: the last four are the translation, so -2 as the
  // fourteenth number is the y position.
  EXPECT_EQ(mesh->bindPoses()[0].GetPosition().y, -2.0f);
  EXPECT_GE(logs.Count(LogLevel::Warning) + logs.Errors(), 1);  // the missing bone is reported

  test::LogCapture bad;
  // A matrix of three numbers and a bone that is no reference give one error apiece, during the
  // read itself. The two bind poses from the first read do not survive.
  mesh->ReadProperties(nlohmann::json::parse(R"({"bindPoses": [[1, 2, 3]], "bones": [5]})"), ctx);
  EXPECT_TRUE(mesh->bindPoses().empty());
  EXPECT_EQ(bad.Errors(), 2);
}

}  // namespace
}  // namespace hm
