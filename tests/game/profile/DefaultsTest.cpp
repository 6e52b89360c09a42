/*
 * Pins down the state a new player starts with and what the first load makes of it when nothing
 * has been saved. The fixture serves a small weapon table and skin table, and the tests then run
 * the profile's reset, its skin and boost initialisers and a local load against them. The tables
 * have to be in place first, because the starting guns and the skin records are derived from them.
 * Each test then reads the outcome from the shared profile in sys().
 */
#include <gtest/gtest.h>

#include "game/config/ConfigSkin.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/DataPlayerDefault.h"
#include "tests/game/config/WeaponTestTables.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

using D = DataPlayerDefault;

class DefaultsTest : public ProfileFixture {
 protected:
  DefaultsTest() {
    using hm::test::MakeTable;
    // Guns 2 and 5 are a new player's; 7 shares its picture name with 5.
    UseTable("configweapon_5.3", MakeTable<ConfigWeapon>({{{"idItem", "2"}, {"picName", "M4"}, {"isDefault", "1"}},
                                                          {{"idItem", "5"}, {"picName", "AK47"}, {"isDefault", "1"}},
                                                          {{"idItem", "7"}, {"picName", "AK47"}, {"isDefault", "0"}}}));
    // There is no row for M4, yet the skin test expects a record for it too: the records follow
    // the weapons' picture names, not the rows of this table.
    UseTable("configweaponskin", MakeTable<ConfigWeaponSkin>({{{"picName", "AK47"}, {"index", "1"}, {"numOfPart", "2"}}}));
  }
};

TEST_F(DefaultsTest, ANewPlayerStartsWithTheDefaultProfile) {
  // The profile is dirtied first, so the checks below prove that the reset overwrites old values
  // rather than finding a fresh object.
  sys().userData.gameMoney = 1;
  sys().userData.inventory.insert_or_assign(99, 4);
  sys().userData.fbid = "old";
  sys().userData.pvpPainPoint = 3;
  sys().isAskedLoadData = true;
  int moneyEvents = 0;
  sys().GamemoneyChange.Subscribe([&] { ++moneyEvents; });
  sys().InitDataPlayerDefault();
  const auto& u = sys().userData;

  EXPECT_FALSE(u.udid.empty());
  EXPECT_TRUE(u.fbid.empty());
  EXPECT_EQ(u.level, D::Default_Level);
  EXPECT_EQ(u.gameMoney, D::Default_GameMoney);
  EXPECT_EQ(u.payMoney, D::Default_PayMoney);
  EXPECT_EQ(u.grenadesCount, D::Default_Grenades_Count);
  EXPECT_EQ(moneyEvents, 1);
  EXPECT_EQ(u.countBattleInit, D::Default_CountBattleInit);
  // Gun 99 was put in above, so a size of 2 shows that the inventory is replaced, not merged.
  ASSERT_EQ(u.inventory.size(), 2u);
  for (std::int32_t gun : {2, 5}) {
    EXPECT_EQ(*u.inventory.find(gun), D::Default_LevelGun);
    EXPECT_EQ(*u.unlockinventory.find(gun), D::Default_Level);
    EXPECT_EQ(*u.ammoInventory.find(gun), D::Default_Ammo);
  }
  EXPECT_EQ(*u.equipedItems.find(D::Default_SlotEqui1), -1);
  EXPECT_EQ(*u.equipedItems.find(D::Default_SlotEqui2), -1);
  EXPECT_EQ(u.equipedItems.size(), 2u);

  std::vector<std::int32_t> boostOrder;
  for (const auto& [boost, count] : u.inventoryBoostItem) {
    boostOrder.push_back(boost);
    EXPECT_EQ(count, 0);
  }
  // The iteration order is part of the expectation. It is not sorted, so a container ordered by
  // key would fail here.
  EXPECT_EQ(boostOrder, (std::vector<std::int32_t>{6, 4, 5, 2, 3, 1, 0, 7}));

  EXPECT_EQ(u.numOfFreeSpin, (std::array<std::int32_t, 3>{1, 1, 1})) << "a full reel holds one free spin";
  EXPECT_EQ(u.remainFreeSpinTime, (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(u.DailyRecallRewardLevel, -1);
  EXPECT_EQ(u.pvpPainPoint, 100);
  EXPECT_FALSE(sys().isAskedLoadData);
}

TEST_F(DefaultsTest, TheSkinTableHasOneRecordPerPictureName) {
  const auto skins = HSystem::InitDefaultGunSkin();
  // Three weapons with two picture names give two records, since 5 and 7 share AK47.
  ASSERT_EQ(skins.size(), 2u);
  const SkinData& rifle = *skins.find("AK47");
  EXPECT_EQ(rifle.GunID, 7);  // the later weapon of that name
  EXPECT_EQ(rifle.CurrentIndex, 0);
}

TEST_F(DefaultsTest, RunningBoostLogsNoteTheReset) {
  sys().inventoryLoggers[BoostItems::DoubleGold] = "S:DoubleGold;Local;IS:False;";
  sys().InitDefaultBoost(sys().userData.inventoryBoostItem);
  // The reset appends its entry to a log that already exists. Boosts without a log get none, hence
  // the size of 1 below.
  EXPECT_EQ(sys().inventoryLoggers.at(BoostItems::DoubleGold), "S:DoubleGold;Local;IS:False;S:D0:0;");
  EXPECT_EQ(sys().inventoryLoggers.size(), 1u);
}

TEST_F(DefaultsTest, AnEmptyStoreLoadsTheNewPlayer) {
  sys().InitDataPlayerDefault();
  ASSERT_TRUE(sys().LoadGameLocal());
  const auto& u = sys().userData;
  // A key that was never saved counts as absent, not as unreadable.
  EXPECT_TRUE(sys().UnreadableKeys().empty());
  EXPECT_EQ(u.gameMoney, D::Default_GameMoney);
  EXPECT_EQ(u.inventory.size(), 2u);
  EXPECT_EQ(u.CurMissionSniper, 1);
  EXPECT_TRUE(u.isNewAdsWordMap);
  EXPECT_FALSE(u.isTriggerBannerAdsStart);
  EXPECT_TRUE(sys().isLoadedCountry);
  EXPECT_EQ(u.sessionId, 0);
  // Without this check the loop below would pass on an empty list.
  EXPECT_FALSE(u.AP.empty());  // one full pool per row of the table
  for (const auto& pool : u.AP) EXPECT_EQ(pool.curAP, pool.maxAP);
  EXPECT_TRUE(sys().inventoryLoggers.empty());
  // Gun 2's record, and one for every gun the new player owns, so each can be upgraded.
  EXPECT_TRUE(sys().userData.guns().contains(2));
  for (const auto& [gun, level] : u.inventory) EXPECT_TRUE(sys().userData.guns().contains(gun)) << gun;
}

}  // namespace
}  // namespace VIrizuzu::test
