// The loaders of the live event's zombie looks and atlases: built-in assets or the event bundle in
// use, each id loaded once (a missing skin is remembered as none), "null" parts left empty; and the
// table droppers that send the next read to the bundles.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TestFiles.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlas.h"
#include "game/config/ConfigEvents.h"
#include "game/config/ConfigCrossbow.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/online/BundleUtil.h"
#include "support/TempDir.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

using BU = BundleUtil;

// The loaders under test read event tables held by the event controller and fill id-keyed maps of
// skins, meshes and materials on the game system. The fixture builds a small content folder in a
// temporary directory and points Resources at it; each looks test then sets its tables, calls a
// BundleUtil loader and inspects the maps. Setting abBundles together with requestLoadFromBundles
// moves the source from built-in content to the bundle. Those statics, the event settings and the
// content root outlive a test, so the fixture's destructor puts them back.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds a table from tab-separated text with the column names in the first row, through the
// table's own LoadFromString, so the tests also depend on the real column names.
template <class T>
std::shared_ptr<T> Table(const std::string& text) {
  auto table = std::make_shared<T>();
  table->LoadFromString(text);
  return table;
}

// One triangle: nine numbers give three vertices, and the only submesh joins them as 0, 1, 2.
constexpr const char* kMesh = R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "submeshes": [[0,1,2]]})";
constexpr const char* kMaterial = R"({"colors": {"_Color": [1, 0, 0, 1]}, "shader": "Lit/Diffuse"})";

class EventLooksLoaderTest : public ProfileFixture {
 protected:
  // The old content root is saved in the initializer list, before the body replaces it, so that
  // the destructor can restore it.
  EventLooksLoaderTest() : previousRoot_(hm::Resources::ContentRoot()) {
    hm::RegisterRenderModule();
    // A real image from the source content is reused, so the skins made from it can be decoded as
    // textures.
    png_ = ReadText(std::filesystem::path(HM_SOURCE_CONTENT_DIR) / "Guns/Quill/Images/Quill.png");
    hm::test::WriteFile(root_.Path() / "DataEvents/SkinA.png", png_);
    hm::test::WriteFile(root_.Path() / "DataEvents/Head.mesh.json", kMesh);
    hm::test::WriteFile(root_.Path() / "DataEvents/HeadMat.mat.json", kMaterial);
    hm::Resources::SetContentRoot(root_.Path());
    // Assets cached under the former root are dropped, so later loads look in the temporary
    // folder.
    hm::Resources::UnloadAll();
  }
  // The root is restored in the destructor body, before the members are destroyed, so Resources no
  // longer points at the temporary folder when that goes away.
  ~EventLooksLoaderTest() override {
    BU::UnloadAllCacheData();
    EventStatics::ResetToDefaults();
    LazyEventController::openGateForTests = false;
    hm::Resources::SetContentRoot(previousRoot_);
    hm::Resources::UnloadAll();
  }
  LazyEventController& events() { return sys().lazyEventController(); }

  hm::test::TempDir root_{"event-looks"};
  std::filesystem::path previousRoot_;
  std::string png_;
  hm::test::LogCapture log_;
};

// SkinA has a file and SkinB has none, yet both ids enter the map: 3 with its texture and 4 with
// null. That null entry is what stops a later search.
TEST_F(EventLooksLoaderTest, ZombieSkinsLoadOncePerZombieAndAMissingOneStaysNone) {
  EventStatics::EVENT_SKIN_FOR_ZOMBIE = true;
  events().zombieSkin_ = Table<ConfigLazyEventZombieSkin>("ZombieId\tSkinName\n3\tSkinA\n4\tSkinB\n");
  BU::LoadZombieSkinData();
  auto& skins = sys().zombieEventSkinTexture;
  ASSERT_EQ(skins.size(), 2u);
  EXPECT_EQ(skins.at(3), hm::Texture2D::Load("DataEvents/SkinA"));
  EXPECT_EQ(skins.at(4), nullptr);

  // The missing skin arrives later: the id is held, so it is not looked for again.
  hm::test::WriteFile(root_.Path() / "DataEvents/SkinB.png", png_);
  BU::LoadZombieSkinData();
  EXPECT_EQ(skins.at(4), nullptr);
}

TEST_F(EventLooksLoaderTest, WithTheEventBundleInUseSkinsComeFromItByNameOnly) {
  EventStatics::EVENT_SKIN_FOR_ZOMBIE = true;
  events().zombieSkin_ = Table<ConfigLazyEventZombieSkin>("ZombieId\tSkinName\n3\tSkinA\n5\tOwn\n");
  // The bundle names its image "Own.png" without the DataEvents folder, which is why the skin is
  // found by its bare name.
  BU::abBundles = hm::AssetBundle::OpenBytes(hm::test::MakeZip({{"Own.png", png_}}), "event");
  BU::requestLoadFromBundles = true;
  BU::LoadZombieSkinData();
  auto& skins = sys().zombieEventSkinTexture;
  // SkinA exists in the built-in folder, so the null for id 3 shows that there is no fallback for
  // a name the bundle lacks.
  EXPECT_EQ(skins.at(3), nullptr) << "the built-in skin is not used while the bundle is";
  ASSERT_NE(skins.at(5), nullptr);
  EXPECT_EQ(skins.at(5), BU::abBundles->Load<hm::Texture2D>("Own"));
}

TEST_F(EventLooksLoaderTest, EquipmentAndBossLooksTakeTheirMeshesAndMaterialsAndLeaveNullParts) {
  EventStatics::EVENT_EQUIP_FOR_ZOMBIE = true;
  EventStatics::EVENT_BOSS_CHALLENGE = true;
  events().zombieEquip_ = Table<ConfigLazyEventZombieEquip>(
      "EquipId\tMeshName\tMaterialName\tColliderPosX\tColliderPosY\tColliderPosZ\tColliderSizeX\tColliderSizeY\t"
      "ColliderSizeZ\n9\tHead\tHeadMat\t0\t0\t0\t1\t1\t1\n");
  // The row gives the word "null" for the skin material and the skin mesh. Those two parts must
  // end as null pointers while the head mesh and head material of the same row still load.
  events().bossSkin_ = Table<ConfigLazyEventFrankensteinSkin>(
      "ZombieId\tHeadMesh\tHeadMaterial\tSkinMaterial\tSkinMesh\tSkinMeshNumOfMaterial\tSkinMeshBone\tPosX\tPosY\t"
      "PosZ\tRotX\tRotY\tRotZ\tScaleX\tScaleY\tScaleZ\n"
      "32609\tHead\tHeadMat\tnull\tnull\t1\tBone\t0\t0\t0\t0\t0\t0\t1\t1\t1\n");
  BU::LoadZombieEventEquipData();
  BU::LoadFrankensteinSkinData();

  EXPECT_EQ(sys().zombieEventEquipMesh.at(9), hm::Mesh::Load("DataEvents/Head"));
  EXPECT_NE(sys().zombieEventEquipMaterial.at(9), nullptr);
  const FrankensteinSkinData& look = sys().frankensteinskindata.at(32609);
  EXPECT_EQ(look.zombieid, 32609);
  EXPECT_NE(look.headmesh, nullptr);
  EXPECT_NE(look.headmaterial, nullptr);
  EXPECT_EQ(look.skinmaterial, nullptr);
  EXPECT_EQ(look.skinmesh, nullptr);

  // Held ids keep what they have.
  sys().zombieEventEquipMesh[9] = nullptr;
  // The mesh file is still on disk, so a second load would replace the null set by hand. It stays
  // null because the presence of the id, not its value, decides whether to load.
  BU::LoadZombieEventEquipData();
  EXPECT_EQ(sys().zombieEventEquipMesh.at(9), nullptr);
}

TEST_F(EventLooksLoaderTest, AtlasesComeFromTheBundleInUseElseBuiltIn) {
  // This test needs the real atlases, which the temporary folder does not hold, so it returns to
  // the saved root and clears the cache first.
  hm::Resources::SetContentRoot(previousRoot_);
  hm::Resources::UnloadAll();
  BU::LoadUIEventAtlas();
  EXPECT_EQ(BU::eventAtlas, hm::UIAtlas::Load("Atlas/LiveEvent"));

  BU::abBundles = hm::AssetBundle::OpenBytes(hm::test::MakeZip({{"Other.png", png_}}), "event");
  BU::requestLoadFromBundles = true;
  // The bundle has no UI_Event_CDN, so the atlas loaded a moment ago is replaced by null and a log
  // line; neither the old atlas nor the built-in one is kept.
  BU::LoadUIEventAtlas();
  EXPECT_EQ(BU::eventAtlas, nullptr);
  EXPECT_TRUE(log_.Contains("no atlas UI_Event_CDN"));

  auto& icons = HUtil::IconAtlases::instance();
  // IconAtlases is a shared instance, so its glove atlas is saved and put back at the end.
  // Clearing it in between proves that the loader filled it.
  const auto kept = icons.uiAtlasGloveDefault;
  icons.uiAtlasGloveDefault = nullptr;
  BU::LoadGloveDefault();
  EXPECT_NE(icons.uiAtlasGloveDefault, nullptr);
  icons.uiAtlasGloveDefault = kept;
}

TEST_F(EventLooksLoaderTest, TheMiniEventDropperEmptiesItsTablesOnlyWithTheMasterBundle) {
  auto& cm = ConfigManager::instance();
  const auto bullseye = std::make_shared<CrossbowBullseyeRewardInfo>();
  UseTable("crossbowbullseyerewardinfo", bullseye);
  BU::LoadConfigForMiniEvent();
  // Without a master bundle the very same table object must remain registered, so the call has
  // changed nothing.
  EXPECT_EQ(cm.gameConfigs.at("crossbowbullseyerewardinfo"), bullseye);

  // The bundle holds only an unrelated image: its presence is enough to drop the table, whatever
  // it contains.
  BU::masterConfigs = hm::AssetBundle::OpenBytes(hm::test::MakeZip({{"Other.png", png_}}), "master");
  BU::LoadConfigForMiniEvent();
  const auto it = cm.gameConfigs.find("crossbowbullseyerewardinfo");
  // A missing entry and a null entry are both accepted, since either leaves no table in memory.
  EXPECT_TRUE(it == cm.gameConfigs.end() || it->second == nullptr);
}

}  // namespace
}  // namespace VIrizuzu::test
