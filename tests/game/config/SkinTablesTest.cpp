/*
 * Checks how gun and glove skins describe their bonuses and how their tables are searched. The two
 * text tests fill a record by hand and need no table, while the others build tables from
 * column-and-value cells. Rows with the same index are put in on purpose, because the tables
 * settle them differently: gun skins keep the first row, whereas the glove map by index keeps the
 * last. The glove tests share one fixture, whose table is built anew for each test.
 */
#include <gtest/gtest.h>

#include "game/config/ConfigSkin.h"
#include "tests/game/config/WeaponTestTables.h"

namespace VIrizuzu {
namespace {

using hm::test::Cells;
using hm::test::MakeTable;

// Makes the looked-up id visible in the result, 5001 giving "T5001", so the expected lines need no
// text table.
std::string Text(int32_t id) { return "T" + std::to_string(id); }

TEST(SkinBonusText, LinesFromTheDetailSpecification) {
  HandSkinRecord glove;
  glove.damageBonus = 0.2f;
  struct Case { std::string detail; std::string expected; };
  // Pieces are split at semicolons and their fields at colons. The newline belongs between pieces:
  // "AA:1;BB" keeps it after the first line although "BB" adds nothing. A piece of four fields,
  // "AA:1:DB:4", is dropped whole.
  for (const Case& c : {
           Case{"FFD700:5001:DB;FFFFFF:5002", "[FFD700]T5001 +20%[-]\n[FFFFFF]T5002[-]"},
           Case{"", ""},
           Case{";;;", ""},
           Case{"AA:1;BB", "[AA]T1[-]\n"},  // a last piece of one field adds nothing
           Case{"AA:1:ZZ", "[AA]T1[-]"},    // an unknown code: the text without a value
           Case{"AA:1:DB:4;BB:2", "[BB]T2[-]"},
           Case{"AA::DB", "[AA]T0 +20%[-]"},  // a text id that is no number
       }) {
    glove.detailID = c.detail;
    EXPECT_EQ(glove.GetDetailString(Text), c.expected) << c.detail;
  }
}

TEST(SkinBonusText, ValueCodes) {
  WeaponSkinRecord skin;
  skin.buffStarLevel = 1;
  skin.penetrateBonus = 2;
  skin.damageBonus = 0.2f;
  skin.accuracyRateBonus = 0.15f;
  skin.iceBulletRate = 0.05f;
  skin.criticalRateBonus = 0.1f;
  // This rate is already in percent, so 5 shows as +5%, while a fraction such as criticalRateBonus
  // 0.1 is multiplied by 100 to show +10%.
  skin.headShotRate = 5;
  skin.fireRateBonus = 0.3f;
  skin.freezeTime = 3;
  skin.clipSizeExt = 6;
  skin.headshotCashBonus = 2;
  struct Case { const char* code; const char* text; };
  // Whole-number bonuses differ by code: BS, PB and HC count in hundreds of percent (2 gives
  // +200%), FT is in seconds and CE is a plain number. An unknown code gives an empty text.
  for (const Case& c : {Case{"BS", " +100%"}, Case{"PB", " +200%"}, Case{"DB", " +20%"},
                        Case{"AR", " +15%"}, Case{"IB", " +5%"}, Case{"CR", " +10%"},
                        Case{"HR", " +5%"}, Case{"FR", " +30%"}, Case{"FT", " +3s"},
                        Case{"CE", " +6"}, Case{"HC", " +200%"}, Case{"XX", ""}}) {
    EXPECT_EQ(skin.ValueText(c.code), c.text) << c.code;
  }
}

TEST(GunSkinTable, LooksUpOneSkinAndAGunsSkins) {
  // The first two rows share name and index and differ in numOfPart, 20 against 99, which shows
  // the row that was taken.
  const auto table = MakeTable<ConfigWeaponSkin>(
      {{{"picName", "Rifle"}, {"index", "1"}, {"numOfPart", "20"}},
       {{"picName", "Rifle"}, {"index", "1"}, {"numOfPart", "99"}},
       {{"picName", "Rifle"}, {"index", "2"}, {"numOfPart", "30"}}});
  EXPECT_EQ(table->GetSkinRecord("Rifle", 1)->numOfPart, 20);  // the first row
  EXPECT_EQ(table->GetSkinRecord("Rifle", 2)->numOfPart, 30);
  EXPECT_EQ(table->GetSkinRecord("Rifle", 3), nullptr);
  EXPECT_EQ(table->GetSkinRecord("Pistol", 1), nullptr);
  // The result is keyed by skin index, so three rows give two entries, and it must agree with
  // GetSkinRecord on the duplicate.
  const auto rifle = table->GetSkinRecords("Rifle");
  ASSERT_EQ(rifle.size(), 2u);
  EXPECT_EQ(rifle.at(1)->numOfPart, 20);  // the same first row
  EXPECT_EQ(rifle.at(2)->numOfPart, 30);
  EXPECT_TRUE(table->GetSkinRecords("Pistol").empty());
}

class GloveTable : public ::testing::Test {
 protected:
  // The bonuses not passed in are the same for every glove; the shop index serves to tell rows of
  // one skin index apart.
  static Cells Glove(int id, const char* pic, int index, const char* damage, int shop = 0) {
    return {{"handID", std::to_string(id)}, {"picName", pic}, {"index", std::to_string(index)},
            {"damageBonus", damage}, {"indexInShop", std::to_string(shop)}, {"clipSizeExt", "4"},
            {"fireRateBonus", "0.25"}, {"iceBulletRate", "0.05"}, {"criticalRateBonus", "0.5"}};
  }
  // Glove 1 has index 1 twice, with shop indexes 1 and 3, so the tests can see which of the two
  // rows a look-up returns.
  std::shared_ptr<ConfigHandSkin> table = MakeTable<ConfigHandSkin>(
      {Glove(1, "Ember", 1, "0.2", 1), Glove(1, "Ember", 2, "0.3", 2), Glove(1, "Ember", 1, "0.4", 3),
       Glove(2, "Frost", 1, "0.1")});
};

TEST_F(GloveTable, LookUpsByIdAndName) {
  // By id alone the first row answers: 0.2, not the 0.3 or 0.4 of the later rows.
  EXPECT_FLOAT_EQ(table->GetIDSkinRecords(1)->damageBonus, 0.2f);
  EXPECT_EQ(table->GetIDSkinRecords(5), nullptr);
  EXPECT_EQ(table->GetConfigByName("Frost")->handID, 2);
  EXPECT_EQ(table->GetConfigByName("frost"), nullptr);
  // Equal addresses mean that the table hands out its own list and not a copy.
  EXPECT_EQ(&table->GetHandSkinRecord(), &table->records());

  const auto byId = table->GetIDDicSkinRecords(1);
  ASSERT_EQ(byId.size(), 2u);
  EXPECT_EQ(byId.at(1)->indexInShop, 3);  // a later row of the same index wins
  EXPECT_TRUE(table->GetIDDicSkinRecords(9).empty());
  EXPECT_EQ(table->GetSkinRecords("Ember").size(), 2u);
  EXPECT_TRUE(table->GetSkinRecords("None").empty());
}

TEST_F(GloveTable, BonusOperations) {
  EXPECT_FLOAT_EQ(table->GetDamageBonus(2), 0.1f);
  EXPECT_EQ(table->GetClipSize(2), 4);
  EXPECT_FLOAT_EQ(table->GetFireRateBonus(2), 0.25f);
  EXPECT_FLOAT_EQ(table->GetIceBulletPercent(2), 0.05f);
  // The integer results drop the fraction: 0.5 * 15 is 7.5 and gives 7, and 0.25 * 130 is 32.5 and
  // gives 32.
  EXPECT_EQ(table->GetDamage(1, 155), 31);    // 0.2 * 155, truncated
  EXPECT_EQ(table->GetCriticalRate(1, 15), 7);  // 0.5 * 15
  EXPECT_EQ(table->GetFireRate(1, 130), 32);  // 0.25 * 130
  // A glove id without a row gives no bonus rather than failing.
  EXPECT_FLOAT_EQ(table->GetDamageBonus(9), 0);
  EXPECT_EQ(table->GetDamage(9, 100), 0);
  // A table that was never loaded answers null as well.
  EXPECT_EQ(ConfigHandSkin().GetIDSkinRecords(1), nullptr);
}

}  // namespace
}  // namespace VIrizuzu
