// The asset look-ups with event bundles in use and not: textures (none or built-in under
// DataEvents), materials by flag and from the skin cache, templates where the multi-event bundle
// wins; the skin material names; what a restart forgets.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TestFiles.h"
#include "engine/assets/Template.h"
#include "engine/render/Material.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "game/config/util/HUtilAssets.h"
#include "game/online/BundleUtil.h"
#include "support/TempDir.h"

namespace VIrizuzu::test {
namespace {

using BU = BundleUtil;

// Opened in binary mode so that no line-ending translation alters the PNG bytes. A file that can't
// be opened gives an empty string.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BundleLookup : public ::testing::Test {
 protected:
  // The former content root is saved before anything replaces it, and the sample PNG is read by
  // its full source path, so it doesn't depend on the root in force.
  BundleLookup() : previous_(hm::Resources::ContentRoot()) {
    hm::RegisterRenderModule();
    const std::string png = ReadText(std::filesystem::path(HM_SOURCE_CONTENT_DIR) / "Guns/Quill/Images/Quill.png");
    const std::string mat = R"({"colors": {"_Color": [1, 0, 0, 1]}, "shader": "Lit/Diffuse"})";
    for (const char* file : {"DataEvents/Tex.png", "Plain/Tex.png"}) hm::test::WriteFile(root_.Path() / file, png);
    for (const char* file : {"DataEvents/Mat.mat.json", "DataEvents/Missing.mat.json", "Plain/Mat.mat.json"}) {
      hm::test::WriteFile(root_.Path() / file, mat);
    }
    // Thing exists built-in, in the main bundle and in the multi-event bundle, so the template
    // tests can tell which of the three answered.
    hm::test::WriteFile(root_.Path() / "DataEvents/Thing.json", R"({"name": "builtin"})");
    hm::Resources::SetContentRoot(root_.Path());
    // Drops what was loaded under the former root, so that the look-ups below read the temporary
    // folder.
    hm::Resources::UnloadAll();
    // Tex and Thing are in both bundles, to show which one wins; Mat is only in main and Only is
    // only in multi. The entries carry no DataEvents folder, because a bundle is searched by the
    // last part of the path.
    main_ = hm::AssetBundle::OpenBytes(
        hm::test::MakeZip({{"Tex.png", png}, {"Mat.mat.json", mat}, {"Thing.json", R"({"name": "main"})"}}), "main");
    multi_ = hm::AssetBundle::OpenBytes(
        hm::test::MakeZip({{"Tex.png", png}, {"Only.png", png}, {"Thing.json", R"({"name": "multi"})"}}), "multi");
  }
  // The look-up state is static and outlives the fixture. UnloadAllCacheData leaves stPvPBundle
  // alone, so it is reset by hand. The body runs before root_ is destroyed, so the content root no
  // longer points at the temporary folder when that goes.
  ~BundleLookup() override {
    BU::UnloadAllCacheData();
    BU::stPvPBundle = BU::DownloadStatus::NONE;
    hm::Resources::SetContentRoot(previous_);
    hm::Resources::UnloadAll();
  }
  // Both bundles are set whatever the arguments; the two request flags alone decide which is in
  // use.
  void Use(bool main, bool multi) {
    BU::abBundles = main_;
    BU::multiEventBundles = multi_;
    BU::requestLoadFromBundles = main;
    BU::requestLoadFromMultiEventBundles = multi;
  }
  static auto Builtin(const char* path) { return hm::Texture2D::Load(path); }

  hm::test::TempDir root_{"bundle-lookup"};
  std::filesystem::path previous_;
  std::shared_ptr<hm::AssetBundle> main_, multi_;
};

TEST_F(BundleLookup, TexturesUnderDataEventsComeOnlyFromABundleInUse) {
  Use(false, false);
  EXPECT_EQ(BU::LoadTexture("DataEvents/Tex"), nullptr) << "no built-in fallback";
  // The two texture calls differ here: LoadTexture2D falls back to the built-in file where
  // LoadTexture gives null.
  EXPECT_EQ(BU::LoadTexture2D("DataEvents/Tex"), Builtin("DataEvents/Tex"));
  EXPECT_EQ(BU::LoadTexture("Plain/Tex"), Builtin("Plain/Tex"));

  BU::requestLoadFromBundles = true;
  BU::abBundles = nullptr;
  EXPECT_EQ(BU::LoadTexture("DataEvents/Tex"), nullptr) << "asked for but not loaded: not in use";

  Use(true, true);
  const auto fromMain = BU::LoadTexture("DataEvents/Tex");
  ASSERT_NE(fromMain, nullptr);
  EXPECT_NE(fromMain, Builtin("DataEvents/Tex"));
  // Comparing pointers works because a bundle hands out the same object for repeated loads of one
  // name. Tex is in both bundles, so this also shows that main is asked first for textures.
  EXPECT_EQ(fromMain, main_->Load<hm::Texture2D>("Tex")) << "the main bundle's is kept";
  EXPECT_EQ(BU::LoadTexture2D("DataEvents/Tex"), fromMain);
  // The main bundle has no Only, so the search goes on to the multi-event bundle.
  EXPECT_EQ(BU::LoadTexture("DataEvents/Only"), multi_->Load<hm::Texture2D>("Only"));
  EXPECT_EQ(BU::LoadTexture("DataEvents/Missing"), nullptr);
  EXPECT_EQ(BU::LoadTexture("Plain/Tex"), Builtin("Plain/Tex")) << "outside DataEvents always built-in";
  EXPECT_EQ(BU::LoadTexture("DataEvents/Mat"), nullptr) << "an asset of another kind is none";
}

TEST_F(BundleLookup, TemplatesLetTheMultiEventBundleWin) {
  Use(false, false);
  EXPECT_EQ(BU::LoadGameObject("DataEvents/Thing"), hm::Template::Load("DataEvents/Thing"));
  Use(true, false);
  EXPECT_EQ(BU::LoadGameObject("DataEvents/Thing"), hm::Template::Load(*main_, "Thing"));
  Use(true, true);
  // The folders in the path play no part, and multi wins although main has a Thing too. This is
  // the reverse of the order for textures.
  EXPECT_EQ(BU::LoadGameObject("Any/Path/Thing"), hm::Template::Load(*multi_, "Thing"));
}

TEST_F(BundleLookup, MaterialsByFlagAndFromTheSkinCache) {
  Use(false, false);
  EXPECT_NE(BU::LoadMaterial("Plain/Mat"), nullptr) << "built-in without flags outside DataEvents";
  // The second argument asks for the main bundle and the third for the multi-event bundle.
  EXPECT_NE(BU::LoadMaterial("DataEvents/Mat", true), nullptr) << "main bundle not in use: built-in";
  Use(true, false);
  // A built-in DataEvents/Missing material was written by the fixture, so null here proves that
  // there is no fallback once the bundle is in use.
  EXPECT_EQ(BU::LoadMaterial("DataEvents/Missing", true), nullptr) << "in use but absent: none, not built-in";
  EXPECT_NE(BU::LoadMaterial("DataEvents/Mat", false, true), nullptr) << "multi-event bundle not in use: built-in";

  EXPECT_EQ(BU::LoadMaterial("DataEvents/Mat"), nullptr) << "no flags: only the skin cache";
  auto skin = std::make_shared<hm::Material>();
  BU::allMaterialSkins["AK47_Diff_2"] = skin;
  BU::allMaterialSkins["AK47_Gold_2"] = std::make_shared<hm::Material>();
  // The folders are dropped and the two-part name AK47_2 gets "_Diff" in the middle, which gives
  // the cache key AK47_Diff_2.
  EXPECT_EQ(BU::LoadMaterial("DataEvents/Skins/AK47_2"), skin);
  EXPECT_EQ(BU::LoadMaterial("DataEvents/AK47_Gold_2"), BU::allMaterialSkins["AK47_Gold_2"]) << "three parts: as named";
  EXPECT_EQ(BU::LoadMaterial("DataEvents/M4_2"), nullptr);
}

TEST_F(BundleLookup, SkinMaterialNamesAndWhatARestartForgets) {
  EXPECT_EQ(BU::gunMaterialDefine.size(), 15u);
  EXPECT_EQ(HUtil::ConvertSkinNameToMaterialName("AK47_3"), (std::vector<std::string>{"AK47_Diff_3"}));
  // One skin name can stand for several materials, and the gun part may be replaced as well, so
  // callers must take the whole list.
  EXPECT_EQ(HUtil::ConvertSkinNameToMaterialName("AC12_2"), (std::vector<std::string>{"AS50_Diff_2", "Mat_EF_AC13_2"}));

  Use(true, true);
  // Set to something other than NONE, so that the check after the unload shows the status was kept
  // and not merely reset to its default.
  BU::stPvPBundle = BU::DownloadStatus::ONDOWNLOADING;
  BU::pvpBundles = main_;
  BU::abRegionZombie["Harbour_zombies"] = multi_;
  BU::allMaterialSkins["x"] = std::make_shared<hm::Material>();
  BU::gunImageCache["x"] = nullptr;
  BU::UnloadAllCacheData();
  EXPECT_TRUE(BU::gunImageCache.empty()) << "a restart reads the gun pictures again";
  EXPECT_FALSE(BU::IsLoadFromBundle());
  EXPECT_FALSE(BU::IsLoadFromMonkeyEventBundle());
  EXPECT_TRUE(BU::allMaterialSkins.empty());
  EXPECT_EQ(BU::stPvPBundle, BU::DownloadStatus::ONDOWNLOADING);
  EXPECT_TRUE(BU::IsLoadPVPBundle());
  EXPECT_EQ(BU::LoadRegionZombie("Harbour_zombies", "Zombies/Thing"), hm::Template::Load(*multi_, "Thing"));
  EXPECT_EQ(BU::LoadRegionZombie("Railroad_zombies", "Thing"), nullptr) << "not loaded: none";
  // The PvP and region bundles survive UnloadAllCacheData, as the checks above show, so the test
  // lets go of them itself; the fixture's destructor wouldn't.
  BU::pvpBundles = nullptr;
  BU::abRegionZombie.clear();
}

}  // namespace
}  // namespace VIrizuzu::test
