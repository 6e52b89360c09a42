/*
 * Checks the weapon table's look-ups and unlock queries, its displayed stats, the animation and
 * side tables, and the marker components. Most tests parse rows built in memory, so they do not
 * depend on the shipped content. The exception to this isolation is the displayed stat by gun id,
 * which goes through the shared registry and has to be cleared afterwards. The unlock queries
 * return a picture name and write the gun id to an output argument, and both are checked on hits
 * and misses.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Harness.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/WeaponMarkers.h"
#include "game/config/registry/ConfigManager.h"
#include "tests/game/config/WeaponTestTables.h"

namespace VIrizuzu {
namespace {

using hm::test::Cells;
using hm::test::MakeTable;

// Columns not named here are filled with "0" by the table builder. The region goes into
// levelUnlock, and the five different stat values let a test see which one was read.
Cells Gun(int id, int region, const std::string& pic, int gunType = 1, int isDefault = 0) {
  return {{"idItem", std::to_string(id)}, {"levelUnlock", std::to_string(region)}, {"picName", pic},
          {"gunType", std::to_string(gunType)}, {"isDefault", std::to_string(isDefault)},
          {"fakeAttributes", "1|2|3|4|5"}, {"prefabName", "Gun" + std::to_string(id)}};
}

// Guns in regions 1, 2 and 4 only: region 3 has none.
std::shared_ptr<ConfigWeapon> GapTable() {
  return MakeTable<ConfigWeapon>({Gun(1, 1, "P1", 0, 1), Gun(2, 2, "R2", 1, 1), Gun(3, 2, "S2", 2),
                                  Gun(4, 4, "R4a", 1), Gun(5, 4, "R4b", 1)});
}

// Looks only at the region directly after the given level. Level 2 finds nothing because region 3
// is empty, and level 0 finds nothing although region 1 has a gun. The largest int is included
// because adding one to it would overflow.
TEST(WeaponTable, NextGunToUnlockIsTheFirstGunOfTheNextRegion) {
  const auto table = GapTable();
  struct Case { int level; std::string pic; int id; };
  for (const Case& c : {Case{1, "R2", 2}, Case{3, "R4a", 4}, Case{2, "", 0}, Case{4, "", 0},
                        Case{0, "", 0}, Case{-3, "", 0}, Case{2147483647, "", 0}}) {
    // The id starts at 77 so that a miss has to overwrite it with 0 to pass; an untouched argument
    // would fail.
    int id = 77;
    EXPECT_EQ(table->GetNextNameGunpicGunUnlock(c.level, id), c.pic) << c.level;
    EXPECT_EQ(id, c.id) << c.level;
  }
  int id = 77;
  EXPECT_EQ(ConfigWeapon().GetNextNameGunpicGunUnlock(1, id), "");
  EXPECT_EQ(id, 0);
}

// Unlike the query above, this one keeps searching upward past empty regions. When nothing lies
// higher, it starts again from one below the highest region: level 40 becomes 3, which leads to
// region 4 and gun 4.
TEST(WeaponTable, RecommendedGunSkipsEmptyRegionsAndFallsBackToTheLastRegion) {
  const auto table = GapTable();
  struct Case { int level; std::string pic; int id; };
  // 2: region 3 is empty, so region 4's first gun; 4 and beyond: retried from 3, region 4 again.
  for (const Case& c : {Case{1, "R2", 2}, Case{2, "R4a", 4}, Case{3, "R4a", 4}, Case{4, "R4a", 4},
                        Case{40, "R4a", 4}, Case{0, "", 0}}) {
    int id = 77;
    EXPECT_EQ(table->GetNextNameGunpicGunRecommend(c.level, id), c.pic) << c.level;
    EXPECT_EQ(id, c.id) << c.level;
  }
  // Every gun in region 1: the fallback level is 0, which finds nothing.
  const auto flat = MakeTable<ConfigWeapon>({Gun(1, 1, "P1"), Gun(2, 1, "R1")});
  int id = 77;
  EXPECT_EQ(flat->GetNextNameGunpicGunRecommend(1, id), "");
  EXPECT_EQ(id, 0);
}

TEST(WeaponTable, LookUpsAndRegionQueries) {
  const auto table = GapTable();
  EXPECT_EQ(table->GetConfigByID(3)->picName, "S2");
  EXPECT_EQ(table->GetConfigByName("R4b")->idItem, 5);
  EXPECT_EQ(table->GetConfigByName("r4b"), nullptr);  // names match exactly
  EXPECT_EQ(table->GetConfigByID(99), nullptr);
  // Comparing addresses shows that the call hands out the table's own list and not a copy.
  EXPECT_EQ(&table->GetAllConfig(), &table->records());

  EXPECT_EQ(table->GetMaxLevelUnlock(), 4);
  EXPECT_EQ(table->GetAllConfigDefault().size(), 2u);
  EXPECT_EQ(table->GetAllGunIdByRegion(4), (std::vector<int32_t>{4, 5}));
  EXPECT_TRUE(table->GetAllGunIdByRegion(3).empty());
  // Gun 3 is the only one that has both region 2 and gun type 2; gun 2 shares the region but has
  // type 1.
  EXPECT_EQ(table->GetSpecGunNameByRegion(2, 2), (std::vector<std::string>{"S2"}));

  // The two misses answer differently on purpose: no region is region 1, no id is -1.
  EXPECT_EQ(table->GetRegionIdBySpecGunName("nothing"), 1);
  EXPECT_EQ(table->GetRegionIdBySpecGunName("R4a"), 4);
  EXPECT_EQ(table->GetLevelUnlockByID(99), -1);
  EXPECT_EQ(table->GetLevelUnlockByID(2), 2);
}

TEST(WeaponTable, AnEmptyTableAnswersNoRowInsteadOfFailing) {
  // No text was ever loaded here, so the look-ups must cope with a table that has no rows or
  // indexes yet.
  const ConfigWeapon empty;
  EXPECT_EQ(empty.GetConfigByID(1), nullptr);
  EXPECT_EQ(empty.GetConfigByName("P1"), nullptr);
  EXPECT_EQ(empty.GetMaxLevelUnlock(), 0);
  EXPECT_EQ(ConfigWeaponSniper().GetConfigByID(1), nullptr);
}

TEST(WeaponTable, PreviewModelNameFollowsThePrefab) {
  Cells noPrefab = Gun(2, 1, "R1");
  // The cell is set to empty explicitly, because leaving it out would put "0" there and give the
  // name "0_UI".
  noPrefab["prefabName"] = "";
  const auto table = MakeTable<ConfigWeapon>({Gun(1, 1, "P1"), noPrefab});
  EXPECT_EQ(table->GetConfigByID(1)->prefab3DUIName, "Gun1_UI");
  EXPECT_EQ(table->GetConfigByID(2)->prefab3DUIName, "_UI");
}

// Empty pieces are dropped before counting, so "10||20|30|40|50" has five and index 1 is 20. Four
// or six pieces, an index of 5 or a piece that is not a number all give 0.
TEST(WeaponTable, DisplayedStatNeedsExactlyFivePieces) {
  struct Case { std::string value; int attribute; float expected; };
  for (const Case& c : {Case{"10|20|30|40|50", 0, 10}, Case{"10|20|30|40|50", 4, 50},
                        Case{"0.45|0.2|0|1|2", 0, 0.45f},  // the content's fractions
                        Case{"10||20|30|40|50", 1, 20},  // the empty piece is dropped
                        Case{"10|20|30|40", 0, 0}, Case{"10|20|30|40|50|60", 0, 0},
                        Case{"10|x|30|40|50", 1, 0}, Case{"10|20|30|40|50", 5, 0},
                        Case{"", 0, 0}}) {
    EXPECT_FLOAT_EQ(ConfigWeapon::ParseFakeAttribute(c.value, c.attribute), c.expected) << c.value;
  }
}

TEST(WeaponTable, DisplayedStatReadsTheRegistrysWeaponTable) {
  Cells inRegistry = Gun(7, 1, "G7");
  inRegistry["fakeAttributes"] = "9|8|7|6|5";
  ConfigManager& registry = ConfigManager::instance();
  registry.configItem(MakeTable<ConfigWeapon>({inRegistry}));
  const auto other = MakeTable<ConfigWeapon>({Gun(7, 1, "G7")});
  // The table asked holds 1|2|3|4|5 and would give 2 at index 1. Getting 8 shows that the value
  // came from the registry's table.
  EXPECT_FLOAT_EQ(other->GetFakeAttribute(7, 1), 8.0f);
  EXPECT_FLOAT_EQ(other->GetFakeAttribute(8, 1), 0.0f);
  // The registry is shared by the whole process, so the one-row table is taken out again before
  // other tests run.
  registry.configItem(nullptr);
}

TEST(WeaponAnimTable, CommentsAreSkippedAndPosesComputed) {
  using hm::test::TableText;
  std::string text = TableText<GunConfigRecord>(
      {{{"animName", "Rifle"}, {"hpX", "1"}, {"hpY", "2"}, {"hpZ", "3"}, {"hrY", "90"},
        {"hsX", "1"}, {"hsY", "1"}, {"hsZ", "2"}, {"grX", "90"}}});
  // Puts the comment right after the header line, ahead of the first row. Its leading spaces check
  // that indentation does not hide the marker.
  text.insert(text.find('\n') + 1, "  // a comment line\n");
  ConfigWeaponAnim table;
  table.LoadFromString(text);
  ASSERT_EQ(table.Count(), 1);
  const auto row = table.GetConfigByAnimName("Rifle");
  ASSERT_NE(row, nullptr);
  EXPECT_FLOAT_EQ(row->hlocalPosition.z, 3);
  EXPECT_FLOAT_EQ(row->hlocalScale.z, 2);
  // A turn of 90 degrees about Y carries forward onto +X, and 90 about X carries it onto -Y.
  // Comparing turned vectors checks the angle's sign and axis without depending on how the
  // rotation is stored.
  const hm::Vector3 right = row->hlocalRotation * hm::Vector3::Forward();
  EXPECT_NEAR(right.x, 1, 1e-5);
  const hm::Vector3 down = row->glocalRotation * hm::Vector3::Forward();
  EXPECT_NEAR(down.y, -1, 1e-5);
  EXPECT_EQ(table.GetConfigByAnimName("Pistol"), nullptr);
  EXPECT_EQ(table.GetListRecord().size(), 1u);
}

TEST(WeaponSideTables, KeyedLookUps) {
  const auto effects = MakeTable<ConfigWeaponUpgradeEffect>({{{"idItem", "4"}, {"timeprocess", "1500"}}});
  EXPECT_EQ(effects->GetConfigByID(4)->timeprocess, 1500);
  EXPECT_EQ(effects->GetConfigByID(5), nullptr);

  const auto convert = MakeTable<ConfigConvertGunToReward>(
      {{{"GunPic", "R2"}, {"RewardList", "GOLD|CASH"}, {"AmountList", "200|3"}}});
  // The amounts come back as the joined text from the cell; the look-up does not split them.
  EXPECT_EQ(convert->GetConfigByGunPic("R2")->AmountList, "200|3");
  EXPECT_EQ(convert->GetConfigByGunPic("R3"), nullptr);
  EXPECT_EQ(ConfigConvertGunToReward().GetConfigByGunPic("R2"), nullptr);
}

TEST(WeaponMarkers, TemplatesCreateThemByNameWithTheirValue) {
  // Must run before the creations below, which find the component types by name.
  RegisterWeaponMarkers();
  hm::Harness h;
  hm::SceneObject* bot = h.Create("bot");
  struct Case { const char* json; bool head; };
  for (const Case& c : {Case{R"({"part": 0})", true}, Case{R"({"part": 1})", false},
                        Case{R"({"part": 7})", false}, Case{R"({"part": "Body"})", true}}) {
    auto* part = static_cast<PlayerPart*>(hm::ComponentRegistry::Create(*bot, "PlayerPart"));
    ASSERT_NE(part, nullptr);
    hm::PropertyContext ctx(bot, "Prefab/Test");
    // Only part 0 counts as the head. An unknown number such as 7 does not, while text in place of
    // a number gives the same answer as 0.
    part->ReadProperties(nlohmann::json::parse(c.json), ctx);
    EXPECT_EQ(part->IsHeadShot(), c.head) << c.json;
  }
  for (const char* name : {"PosEffOnGun", "BoostItemID", "ItemPartType"}) {
    EXPECT_NE(hm::ComponentRegistry::Create(*bot, name), nullptr) << name;
  }
}

}  // namespace
}  // namespace VIrizuzu
