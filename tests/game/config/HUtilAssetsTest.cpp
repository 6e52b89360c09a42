// Asset names from ids and skin names: equipment templates, effect paths, skin materials.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TestFiles.h"
#include "game/framework/HDefine.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAssets.h"
#include "game/online/BundleUtil.h"

namespace {

using VIrizuzu::BundleUtil;
using VIrizuzu::ConfigManager;
using VIrizuzu::HDefine;
using Names = std::optional<std::vector<std::string>>;

// Each test writes small tab-separated tables as text files under a fresh content directory, then
// asks HUtil for a name and compares the whole answer. The content root, the registry's loaded
// tables and the gun material definitions are shared by the whole process. SetUp therefore saves
// the root and empties the registry, and TearDown puts the root back and clears what the tests
// filled in.
class AssetNames : public testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = hm::Resources::ContentRoot();
    // The old root has to be read before this call replaces it, or TearDown would have nothing to
    // restore.
    hm::Resources::SetContentRoot(hm::test::FreshDir("assetnames"));
    hm::Resources::UnloadAll();
    ConfigManager::instance().gameConfigs.clear();
  }
  void TearDown() override {
    ConfigManager::instance().gameConfigs.clear();
    // This map is filled by assignment in the gun test, not loaded from the content root, so
    // switching the root back would not empty it.
    BundleUtil::gunMaterialDefine.clear();
    hm::Resources::SetContentRoot(previousRoot_);
    hm::Resources::UnloadAll();
  }
  static void Write(const std::string& path, const std::string& text) {
    hm::test::WriteFile(hm::Resources::ContentRoot() / (path + ".txt"), text);
  }

 private:
  std::filesystem::path previousRoot_;
};

TEST_F(AssetNames, EquipmentPathByTypeWithThePumpkinIdsFixed) {
  // Row 3 has type 14 and a source name that must not show up in the answer. Row 4 has type 2,
  // which gives an empty path even though its source name is filled.
  Write("Config/ConfigEquipment",
        "EquipmentId\tEquipmentType\tSourceName\tHp\tDamage\n"
        "1\t1\tHat_Pot\t60\t0\n"
        "2\t4\tShield_Door\t90\t0\n"
        "3\t14\tIgnored\t10\t0\n"
        "4\t2\tHat_Odd\t10\t0\n"
        "14\t1\tHat_NotUsed\t10\t0\n");
  const std::string hat(HDefine::Hat_Equip_Path), shield(HDefine::Shield_Equip_Path);
  const std::string pumpkin(HDefine::Pumpkin_Equip_Path);
  // The last id is 65537, whose low 16 bits are 1. Cut down to 16 bits it would find row 1 and
  // answer the hat path, so the empty answer shows that the full id is compared.
  const std::pair<int, std::string> cases[] = {
      {1, hat + "Hat_Pot"}, {2, shield + "Shield_Door"}, {3, pumpkin}, {4, ""},
      {9, pumpkin},  // no row 9
      {14, pumpkin}, // the row says hat
      {5, ""},       {-1, ""}, {65536 + 1, ""},
  };
  for (const auto& [id, path] : cases) EXPECT_EQ(HUtil::GetEquipmentSourcePath(id), path) << id;
}

TEST_F(AssetNames, EquipmentPathWithoutATable) {
  EXPECT_EQ(HUtil::GetEquipmentSourcePath(1), "");
  EXPECT_EQ(HUtil::GetEquipmentSourcePath(9), HDefine::Pumpkin_Equip_Path);
}

TEST_F(AssetNames, EffectPathById) {
  Write("Config/Effect/ConfigEff", "id\ttype\tpath\tdes\tnum\n7\teff\tEffects/Spark\tspark\t3\n");
  EXPECT_EQ(HUtil::GetPathEffByID(7), "Effects/Spark");
  EXPECT_EQ(HUtil::GetPathEffByID(8), "");
}

TEST_F(AssetNames, GunSkinMaterialsFromTheDownloadedDefinitions) {
  BundleUtil::gunMaterialDefine = {{"m4", "Mat_M4_Body;Mat_M4_Scope"}, {"ak", "Mat_AK;"}};
  // The name splits at the underscore into the key m4 and the suffix 3. Each semicolon piece of
  // the definition then gets "_3" appended, in the definition's order.
  EXPECT_EQ(HUtil::ConvertSkinNameToMaterialName("m4_3"), (Names{{"Mat_M4_Body_3", "Mat_M4_Scope_3"}}));
  EXPECT_EQ(HUtil::ConvertSkinNameToMaterialName("ak_2"), (Names{{"Mat_AK_2", "_2"}}));  // empty piece kept
  EXPECT_EQ(HUtil::ConvertSkinNameToMaterialName("m4_"), (Names{{"Mat_M4_Body_", "Mat_M4_Scope_"}}));
  // These fail in turn for having no underscore, having two of them, naming a gun without a
  // definition, and being empty.
  for (const char* none : {"m4", "m4_3_1", "famas_1", ""}) {
    EXPECT_EQ(HUtil::ConvertSkinNameToMaterialName(none), std::nullopt) << none;
  }
}

TEST_F(AssetNames, GloveSkinMaterialByPictureName) {
  Write("DataEvents/ConfigHandSkin",
        "handID\tpicName\tmatName\tindex\tindexInShop\tnameID\thintID\tdetailID\tnumOfPart\tinChallengeMode\t"
        "clipSizeExt\tcriticalRateBonus\theadShotRate\tflashEffectColor\tbulletTrailColor\tfireRateBonus\t"
        "accuracyRateBonus\ticeBulletRate\tfreezeTime\theadshotCashBonus\tbuffStarLevel\tpenetrateBonus\tdamageBonus\n"
        "1\tGlove_Ember\tMat_Glove_Ember\t1\t1\t5401\t5451\t\t0\t0\t0\t0\t0\t\t\t0\t0\t0\t0\t0\t0\t0\t0\n");
  // A glove has one material, so the list holds the single matName cell unchanged. An unknown
  // picture gives no list at all, not an empty one.
  EXPECT_EQ(HUtil::ConvertHandSkinNameToMaterialName("Glove_Ember"), (Names{{"Mat_Glove_Ember"}}));
  EXPECT_EQ(HUtil::ConvertHandSkinNameToMaterialName("Glove_Frost"), std::nullopt);
}

}  // namespace
