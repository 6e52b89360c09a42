// Gloves and gun skins: owning gloves once, skin parts with their counter effect, whole skins,
// and the look-ups by picture name and offer icon.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/game/profile/SkinTestTables.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

class SkinGloveTest : public SkinTablesFixture {};

// Unlocking goes by row name, but the profile stores the row's handID, so "Leather" becomes 4.
// Before the first unlock the current glove reads as -1.
TEST_F(SkinGloveTest, GlovesAreOwnedOnceByTheirRowName) {
  EXPECT_EQ(sys().GetHandGlove(), -1);
  sys().UnlockGlove("Leather");
  EXPECT_EQ(sys().userData.listHandSkin, (std::vector<std::int32_t>{4}));
  EXPECT_TRUE(sys().isGameResourceChanged);
  EXPECT_TRUE(sys().IsOwnGlove("Leather"));
  EXPECT_FALSE(sys().IsOwnGlove("Pumpkin"));

  // The flag is cleared by hand so that a repeated or unknown name can be seen to leave both the
  // list and the flag alone.
  sys().isGameResourceChanged = false;
  sys().UnlockGlove("Leather");
  sys().UnlockGlove("NoSuchGlove");
  EXPECT_EQ(sys().userData.listHandSkin, (std::vector<std::int32_t>{4}));
  EXPECT_FALSE(sys().isGameResourceChanged);
  EXPECT_FALSE(sys().IsOwnGlove("NoSuchGlove"));

  // The forced unlocks add ids 1 and 2 without a name, and 2 has no row in the fixture's table.
  // The repeated Halloween call adds nothing, and the current glove stays at 4.
  sys().ForceUnlockHalloween2017Gloves();
  sys().ForceUnlockHalloween2017Gloves();
  sys().ForceUnlockNoel2017Gloves();
  EXPECT_EQ(sys().userData.listHandSkin, (std::vector<std::int32_t>{4, 1, 2}));
  EXPECT_EQ(sys().GetHandGlove(), 4);
}

TEST_F(SkinGloveTest, SkinIndexIsTheNumberAfterTheIconsLastUnderscore) {
  struct Case {
    const char* gun;
    const char* icon;
    std::int32_t index;
  };
  // Without an underscore the whole text is the number, as in "12". Nothing after the underscore,
  // or a tail such as "3x", gives -1, and so does an unknown gun even when its icon ends in a
  // valid number.
  const Case cases[] = {
      {"AK47", "skin_ak47_3", 3}, {"AK47", "12", 12},          {"AK47", "skin_ak47_gold", -1},
      {"AK47", "skin_ak47_", -1}, {"AK47", "skin_3x", -1},     {"Missing", "skin_ak47_3", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(sys().GetSkinIndex(c.gun, c.icon), c.index) << c.gun << " " << c.icon;
  EXPECT_EQ(sys().GetGunID("Shotgun"), kShotgun);
  EXPECT_EQ(sys().GetGunID("Missing"), -1);
}

TEST_F(SkinGloveTest, SkinPartsAddUpAndFeedTheCounterEffectUnlessSilent) {
  int changes = 0;
  sys().SkinPartChange.Subscribe([&] { ++changes; });
  // The parts add up to 2 + 1 = 3 and both calls raise the event, but the silent one leaves the
  // counter effect at the 2 of the first call.
  sys().AddSkinPart(kAK47, 3, 2, false);
  sys().AddSkinPart(kAK47, 3, 1, true);
  EXPECT_EQ(sys().GetCurrentSkinPiece("AK47", 3), 3);
  EXPECT_EQ(sys().userData.gunSkinData.find("AK47")->GunID, kAK47);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(sys().textChangeItems.skinpartamount, 2);
  EXPECT_EQ(sys().textChangeItems.gunid, kAK47);
  EXPECT_EQ(sys().textChangeItems.skinid, 3);
  EXPECT_FALSE(sys().isGameResourceChanged);
  EXPECT_EQ(sys().GetCurrentSkinPiece("AK47", 1), 0);
  EXPECT_EQ(sys().GetCurrentSkinPiece("M4", 1), 0);
}

TEST_F(SkinGloveTest, PartsForAGunTheWeaponTableLacksAreDroppedWithALogLine) {
  hm::test::LogCapture log;
  sys().AddSkinPart(77, 1, 4, false);
  EXPECT_TRUE(sys().userData.gunSkinData.empty());
  EXPECT_TRUE(log.Contains("unknown gun 77"));
}

TEST_F(SkinGloveTest, AWholeSkinAddsItsPartsAndShowsIt) {
  // The skin's numOfPart of 5 is added to the 2 parts already held, which gives 7, rather than
  // topping them up to 5.
  SetAk47Parts(3, 2);
  sys().UnlockGunSkinOnly("AK47", 3);
  EXPECT_EQ(sys().GetCurrentSkinPiece("AK47", 3), 7);
  EXPECT_EQ(sys().userData.gunSkinData.find("AK47")->CurrentIndex, 3);
  EXPECT_TRUE(sys().IsSkinEnabled("AK47", 3)) << "granted whole, it is owned";

  sys().UnlockGunSkinOnly("AK47", 8);     // no such skin
  sys().UnlockGunSkinOnly("Missing", 3);  // no such gun
  EXPECT_EQ(sys().userData.gunSkinData.find("AK47")->CurrentIndex, 3);
  EXPECT_EQ(sys().userData.gunSkinData.size(), 1u);
}

TEST_F(SkinGloveTest, TheOwnLookAndCompleteSkinsCountAsOwnedAndTheShopAgrees) {
  SetAk47Parts(3, 50);  // skin 3 needs 5 parts; skin 1 has none; skin 9 has no row
  const SkinData& record = *sys().userData.gunSkinData.find("AK47");
  // The system's look-up and the record's own check must give the same answer for each skin,
  // including skin 9, which has no row.
  for (int skin : {0, 1, 3, 9}) {
    EXPECT_EQ(sys().IsSkinEnabled("AK47", skin), skin == 0 || skin == 3) << skin;
    EXPECT_EQ(record.IsEnable(skin), skin == 0 || skin == 3) << skin;
  }
  EXPECT_FALSE(sys().IsSkinEnabled("NoSuchGun", 1));
  // Skin 0 counts as owned even for a gun that has neither a table row nor a record.
  EXPECT_TRUE(sys().IsSkinEnabled("NoSuchGun", 0));
}

}  // namespace
}  // namespace VIrizuzu::test
