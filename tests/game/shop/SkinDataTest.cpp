// A gun's skin record: piece arithmetic, its text form, the ownership rule and what the worn skin
// answers through the skin manager.
#include <gtest/gtest.h>

#include <string>

#include "game/shop/GunSkinManager.h"
#include "tests/game/profile/SkinTestTables.h"

namespace VIrizuzu::test {
namespace {

class SkinDataTest : public SkinTablesFixture {};

TEST(SkinDataForm, PiecesAddUpAndTheTextFormRoundTrips) {
  SkinData skin;
  skin.GunID = 12;
  EXPECT_EQ(skin.ToString(), "12;0;");
  EXPECT_EQ(SkinData::Parse("12;0;").PartInfo.size(), 0u);

  skin.AddPart(4, -3);  // a missing entry takes the negative amount
  EXPECT_EQ(skin.GetPart(4), -3);
  skin.AddPart(4, 5);
  skin.SetPart(0, 30);
  EXPECT_EQ(skin.GetPart(4), 2);
  EXPECT_EQ(skin.GetPart(7), 0);
  EXPECT_EQ(skin.ToString(), "12;0;4:2:0:30:");

  const SkinData back = SkinData::Parse("12;2;0:30:2:5:0:7:;ignored");
  EXPECT_EQ(back.GunID, 12);
  EXPECT_EQ(back.CurrentIndex, 2);
  EXPECT_EQ(back.GetPart(0), 7);  // a repeated index keeps its last count
  EXPECT_EQ(back.GetPart(2), 5);
  EXPECT_EQ(SkinData::Parse(skin.ToString()), skin);
}

TEST_F(SkinDataTest, TheWornSkinsLookAndTheGunsOwnForAMissingRow) {
  SetAk47Parts(3, 50);
  sys().userData.gunSkinData["AK47"].CurrentIndex = 3;
  EXPECT_EQ(GunSkinManager::GetSpriteName(kAK47, -1), "AK47_3");
  EXPECT_EQ(GunSkinManager::GetSpriteName(kAK47, 3), "AK47_3");
  EXPECT_EQ(GunSkinManager::GetSpriteName(kAK47, 2), "AK47");
  EXPECT_EQ(GunSkinManager::GetSpriteName(77, -1), "");
  EXPECT_EQ(GunSkinManager::GetBuffStarLevel(kAK47), 0);
  EXPECT_EQ(GunSkinManager::GetFreezeTime(kAK47), 0);
  EXPECT_EQ(GunSkinManager::GetHeadShotCashBonus(kAK47), 0);
}

}  // namespace
}  // namespace VIrizuzu::test
