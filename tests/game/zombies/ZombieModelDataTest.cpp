// Mesh names, levels of detail by folder, the variant's meshes under a level-of-detail group, bones.
#include "ZombieFixtures.h"
#include "support/TempDir.h"

#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/LODGroup.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieModelData.h"

namespace VIrizuzu::test {
namespace {

// A mesh name is put together from a prefix for the kind, a four-digit number for the status and a
// letter for the level. Homeless, Full and Hi give "ZM_Cutoff", 0000 and H, joined by underscores.
TEST(ZombieModelDataNames, MeshNamesFollowPrefixStatusAndQuality) {
  struct Case {
    ZombieModel kind;
    ModelLOD lod;
    ModelStatus status;
    const char* name;
  };
  // The Nurse row covers a kind with an empty prefix: the joining underscore stays, so the name is
  // "_0000_H" and not an empty string.
  for (const Case& c : {Case{ZombieModel::Homeless, ModelLOD::Hi, ModelStatus::Full, "ZM_Cutoff_0000_H"},
                        Case{ZombieModel::Dog, ModelLOD::Lo, ModelStatus::RightLeg_RightHand, "Z_Dog00_00_Idle_0005_L"},
                        Case{ZombieModel::Policeman, ModelLOD::Med, ModelStatus::Hands, "Z_M_04_Cutoff_0025_M"},
                        Case{ZombieModel::Nurse, ModelLOD::Hi, ModelStatus::Full, "_0000_H"}}) {
    EXPECT_EQ(c.name, ZombieModelData::GetMeshName(c.kind, c.lod, c.status));
  }
  // An empty name is the answer for a kind that has no folder at that level. CheckAvailableLODs
  // gives the same kind its default list further down.
  EXPECT_EQ("", ZombieModelData::FolderName(ZombieModel::Butcher, ModelLOD::Med));
  EXPECT_EQ("Machinist_L", ZombieModelData::FolderName(ZombieModel::Machinist, ModelLOD::Lo));
}

TEST(ZombieModelDataNames, BonePathsWalkTheSkeleton) {
  // Paths run from the root bone down, separated by slashes. The thigh hangs under Spine here, so
  // a path written from Pelvis straight to the thigh would not match.
  EXPECT_EQ("Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R Thigh", ZombieBone::GetNameByBonePartName(23));
  EXPECT_EQ("Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 R Clavicle/"
            "Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand/Bip001 R Finger1",
            ZombieBone::GetNameByBonePartName(15));
  // A number outside the table gives an empty path, so a caller has to test for that before
  // looking a bone up.
  EXPECT_EQ("", ZombieBone::GetNameByBonePartName(99));
}

// The folders on disk decide which levels a kind gets: Homeless has the base, M and L folders,
// Machinist only M, and the other kinds none.
class ZombieModelDataTest : public ZombieScene {
 protected:
  ZombieModelDataTest() : ZombieScene(Folders()) {}
  // Static because it runs while the base class is still being constructed, when no member
  // function of this object may be called yet.
  static std::filesystem::path Folders() {
    // Per test: the cases run side by side and would clear each other's folders.
    const auto root = hm::test::FreshDir("lods") / "content";
    for (const char* f : {"Homeless", "Homeless_M", "Homeless_L", "Machinist_M"}) {
      std::filesystem::create_directories(root / "Zombies" / "ZombieAsset" / f);
    }
    return root;
  }
  void TearDown() override {
    // The list is static and outlives the test, so without this the next test would start with the
    // levels of this one.
    HSystem::supportedLODs.clear();
    ZombieScene::TearDown();
  }
};

TEST_F(ZombieModelDataTest, LevelsNeedEveryFolderAndAreRecordedOnce) {
  ZombieModelData data;
  HSystem::supportedLODs = {ModelLOD::Med, ModelLOD::Lo};
  // Homeless has a folder for both supported levels and gets the full list. Machinist has M but
  // lacks L, and that one gap sends it back to the defaults.
  EXPECT_EQ(HSystem::supportedLODs, ZombieModelData::CheckAvailableLODs(ZombieModel::Homeless));
  EXPECT_EQ(ZombieModelData::defaultLODs, ZombieModelData::CheckAvailableLODs(ZombieModel::Machinist));
  EXPECT_EQ(ZombieModelData::defaultLODs, ZombieModelData::CheckAvailableLODs(ZombieModel::Butcher));
  data.InitDefaultOnly(ZombieModel::Rocky);
  data.InitZombieModel(ZombieModel::Rocky);
  EXPECT_TRUE(data.SupportLOD(ZombieModel::Rocky, ModelLOD::Hi));
  EXPECT_FALSE(data.SupportLOD(ZombieModel::Rocky, ModelLOD::Med)) << "recorded once";
  // A kind that was never initialised supports nothing, not even Hi, which Rocky got from the
  // defaults.
  EXPECT_FALSE(data.SupportLOD(ZombieModel::Dog, ModelLOD::Hi)) << "not recorded";
}

TEST_F(ZombieModelDataTest, ActivateShowsOneChildPerLevelUnderAGroup) {
  ZombieModelData data;
  HSystem::supportedLODs = {ModelLOD::Med, ModelLOD::Lo};
  data.InitZombieModel(ZombieModel::Homeless);
  auto* zombie = harness.Create("Zombie")->AddComponent<TestZombie>();
  // The numbers are statuses: 0000 is Full, present at two levels, and 0014 is Head, present at
  // Med only.
  for (const char* name : {"ZM_Cutoff_0000_M", "ZM_Cutoff_0000_L", "ZM_Cutoff_0014_M"}) {
    hm::SceneObject* child = harness.Create(name, zombie->transform());
    // The offset and the inactive state give ActivateModel something to undo; both are checked
    // below.
    child->transform()->SetLocalPosition({1, 0, 0});
    child->SetActive(false);
  }
  data.ActivateModel(ZombieModel::Homeless, ModelStatus::Full, zombie);
  ASSERT_EQ(2u, zombie->skinnedMesh.size());
  EXPECT_TRUE(zombie->skinnedMesh[0]->activeSelf());
  EXPECT_EQ(hm::Vector3(), zombie->skinnedMesh[0]->transform()->localPosition());
  auto* group = zombie->sceneObject()->GetComponent<hm::LODGroup>();
  ASSERT_NE(nullptr, group);
  const auto lods = group->GetLODs();
  ASSERT_EQ(2u, lods.size());
  // The first level gives way to the next at 0.18 of the screen height. The last one ends at 0, so
  // no size is left at which the zombie has no mesh.
  EXPECT_FLOAT_EQ(0.18f, lods[0].screenRelativeTransitionHeight);
  EXPECT_FLOAT_EQ(0.0f, lods[1].screenRelativeTransitionHeight);

  // Overwriting the recorded list leaves one level, so the same zombie goes from two meshes to one
  // and has to lose its group and its old mesh.
  data.availableLODs[ZombieModel::Homeless] = {ModelLOD::Med};
  data.ActivateModel(ZombieModel::Homeless, ModelStatus::Head, zombie);
  ASSERT_EQ(1u, zombie->skinnedMesh.size());
  EXPECT_EQ("ZM_Cutoff_0014_M", zombie->skinnedMesh[0]->name());
  EXPECT_FALSE(zombie->transform()->Find("ZM_Cutoff_0000_M")->sceneObject()->activeSelf());
  EXPECT_EQ(nullptr, zombie->sceneObject()->GetComponent<hm::LODGroup>()) << "one level: no group";
}

// Loading a look takes copies of the variant's children from the system's mesh pool (on the zombie's
// layer, under it) and puts what was shown back into the pool; a variant with no child changes nothing.
TEST_F(ZombieModelDataTest, LoadTakesCopiesFromTheSystemsMeshPoolAndPutsTheShownOnesBack) {
  ZombieModelData data;
  HSystem::supportedLODs = {ModelLOD::Med, ModelLOD::Lo};
  data.InitZombieModel(ZombieModel::Homeless);
  auto* zombie = harness.Create("Zombie")->AddComponent<TestZombie>();
  for (const char* name : {"ZM_Cutoff_0000_M", "ZM_Cutoff_0000_L", "ZM_Cutoff_0014_M"}) {
    harness.Create(name, zombie->transform())->SetActive(false);
  }
  data.ActivateModel(ZombieModel::Homeless, ModelStatus::Full, zombie);
  ASSERT_EQ(2u, zombie->skinnedMesh.size());
  // Copied first because LoadModel replaces the contents of skinnedMesh, and the old meshes are
  // still needed for the checks.
  const std::vector<hm::Ref<hm::SceneObject>> shown(zombie->skinnedMesh.begin(), zombie->skinnedMesh.end());

  data.LoadModel(ZombieModel::Homeless, ModelStatus::Head, zombie);
  hm::ObjectPool& pool = system->meshPool();
  EXPECT_EQ(pool.root()->parent(), system->transform()) << "on the system object";
  // Two levels are recorded, but Head has a child at Med only, so one copy is taken.
  ASSERT_EQ(1u, zombie->skinnedMesh.size());
  hm::SceneObject* copy = zombie->skinnedMesh[0].Get();
  EXPECT_TRUE(pool.IsSpawned(copy));
  EXPECT_EQ(copy->transform()->parent(), zombie->transform());
  EXPECT_EQ(copy->layer(), ZombieModelData::kZombieMeshLayer);
  EXPECT_TRUE(copy->activeSelf());
  for (const auto& old : shown) {
    EXPECT_EQ(old->transform()->parent(), pool.root()) << old->name();
    EXPECT_FALSE(old->activeSelf());
  }
  EXPECT_EQ(nullptr, zombie->sceneObject()->GetComponent<hm::LODGroup>()) << "one level: no group";

  data.LoadModel(ZombieModel::Homeless, ModelStatus::LeftLeg, zombie);
  ASSERT_EQ(1u, zombie->skinnedMesh.size());
  EXPECT_EQ(zombie->skinnedMesh[0].Get(), copy) << "no child of that variant: nothing changes";
  // Loading the same look again must hand out another object; if the pool gave the same one back,
  // it would still count as spawned.
  data.LoadModel(ZombieModel::Homeless, ModelStatus::Head, zombie);
  EXPECT_FALSE(pool.IsSpawned(copy)) << "the earlier copy went back";
}

}  // namespace
}  // namespace VIrizuzu::test
