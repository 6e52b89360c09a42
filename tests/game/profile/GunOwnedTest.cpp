// Owned and unlocked guns, guns given by events, the one-time sale, guns won again, the strongest
// gun in stock, overheat levels and the stored gun record.
#include <array>
#include <string>
#include <vector>

#include "game/framework/util/HUtilTime.h"
#include "game/online/FBEncode.h"
#include "game/online/HMKeys.h"
#include "tests/game/profile/GunTestTables.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// Ten guns: 1..9 then the crossbow 18, regions 1, 1, 2, 2, 3 ...; gun 3 is a shotgun.
class GunOwnedTest : public InventoryFixture {
 protected:
  GunOwnedTest() {
    std::vector<Cells> guns;
    const std::array<int, 10> ids{1, 2, 3, 4, 5, 6, 7, 8, 9, 18};
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const int id = ids[i];
      // Integer division puts two neighbouring positions in one region: positions 8 and 9, guns 9
      // and 18, both get 1 + 4 = 5.
      guns.push_back(WeaponRow(id, 1 + static_cast<int>(i) / 2, "G" + std::to_string(id), id == 3 ? 2 : 1));
    }
    weapons = ServeWeapons(guns);
    // Gun 4 has a zero cool-down and malformed damage steps on purpose, for the overheat test. The
    // other guns have no combat row at all.
    ServeCombat({CombatRow(3, {{"damage", "40"}, {"maxClip", "6"}, {"DamageDesOH", "0:90;50:70;100:40"},
                               {"ThoiGianNguoiOH100", "200"}}),
                 CombatRow(4, {{"damage", "50"}, {"maxClip", "30"}, {"ThoiGianNguoiOH100", "0"},
                               {"DamageDesOH", "x;20:80;oops:1"}})});
    // The barrel's 100 is far larger than the muzzle's gains, so a part counted at level 0 would
    // stand out in the damage.
    ServeParts({PartRow(3, GunPartType::Muzzle, 1, {{"damage", "2"}, {"mag_size", "1"}}),
                PartRow(3, GunPartType::Muzzle, 2, {{"damage", "3"}, {"mag_size", "1"}}),
                PartRow(3, GunPartType::Barrel, 1, {{"damage", "100"}})});
  }
  std::shared_ptr<ConfigWeapon> weapons;
};

TEST_F(GunOwnedTest, InventoryLevelNeverFallsButEveryUpdateIsAnnounced) {
  auto changes = Count(sys().InventoryChange);
  sys().InventoryUpdate(3, 2);
  // A lower level is ignored, but the update still raises the event and runs the monitor and promo
  // checks, hence the counts of 2.
  sys().InventoryUpdate(3, 1);
  EXPECT_EQ(sys().GetLevelItem(3), 2);
  EXPECT_EQ(sys().GetLevelItem(4), 0);  // not owned
  EXPECT_EQ(*changes, 2);
  EXPECT_TRUE(sys().isGameResourceChanged);
  EXPECT_NE(sys().userData.GetInfoGunById(3), nullptr);
  EXPECT_EQ(services.shotgunMonitor, (std::vector<int>{2, 2}));
  EXPECT_EQ(services.promoChecks, 2);
  EXPECT_TRUE(sys().CheckHaveGun(3));
  EXPECT_TRUE(sys().IsOwnedTheFirstShotgun(3));

  hm::test::LogCapture log;
  sys().InventoryUpdate(77, 1);  // no weapon row: owned, without the monitor
  EXPECT_TRUE(sys().CheckHaveGun(77));
  EXPECT_EQ(services.shotgunMonitor.size(), 2u);
}

TEST_F(GunOwnedTest, UnlockingRemembersTheFirstLevelAndChecksTheCollector) {
  sys().userData.level = 4;
  services.region = 2;
  // Guns 1 and 2 make up region 1, so that region is reported, and just once although gun 3 is
  // unlocked twice.
  sys().InventoryUpdate(1, 0);
  sys().InventoryUpdate(2, 0);
  sys().UnlockItemGun(3);
  sys().userData.level = 6;
  sys().UnlockItemGun(3);
  // The second unlock came at player level 6, but the level of the first one, 4, is kept.
  EXPECT_EQ(*sys().userData.unlockinventory.find(3), 4);
  EXPECT_EQ(services.collectorRegions, (std::vector<int>{1}));  // region 2 lacks gun 4

  sys().userData.level = 2;
  sys().userData.unlockinventory.clear();
  sys().userData.unlockinventory[1] = 1;
  // Cleared so that the list checked below holds the automatic unlocks alone.
  services.newlyUnlocked.clear();
  sys().AutoUnlockInventory();
  EXPECT_EQ(*sys().userData.unlockinventory.find(1), 1);
  // Gun 1 keeps its old entry, while 2, 3 and 4 get the present level, 2. Gun 5 lies in region 3
  // and stays locked.
  for (int id : {2, 3, 4}) EXPECT_EQ(*sys().userData.unlockinventory.find(id), 2) << id;
  EXPECT_FALSE(sys().userData.unlockinventory.contains(5));
  EXPECT_EQ(services.newlyUnlocked, (std::vector<int>{3, 4}));  // guns of region 2 and up
}

TEST_F(GunOwnedTest, EventGunComesWithTenClipsAndItsSkinAndEndsItsSale) {
  // Puts gun 3 on sale first, so that the gift can be seen to end the sale; the call without an
  // argument reads the value back.
  sys().idGunSale(3);
  sys().UnlockGunByEvent(3, 2);
  EXPECT_TRUE(sys().CheckHaveGun(3));
  EXPECT_TRUE(sys().userData.unlockinventory.contains(3));
  // Ten clips of 6 rounds, from maxClip in the combat row.
  EXPECT_EQ(*sys().userData.ammoInventory.find(3), 60);
  const SkinData* skin = sys().userData.gunSkinData.find("G3");
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->GunID, 3);
  EXPECT_EQ(skin->CurrentIndex, 2);
  EXPECT_EQ(*skin->PartInfo.find(2), 1);
  EXPECT_EQ(sys().idGunSale(), 0);

  // This overload finds the gun by picture name. The ammo stays at 60, and the count for skin part
  // 2 goes from 1 to 2.
  sys().UnlockGunByEvent(std::string_view("G3"), 2);  // owned: only the skin part
  EXPECT_EQ(*sys().userData.ammoInventory.find(3), 60);
  EXPECT_EQ(*sys().userData.gunSkinData.find("G3")->PartInfo.find(2), 2);

  hm::test::LogCapture log;
  sys().UnlockGunByEvent(77, 1);
  sys().UnlockGunByEvent(std::string_view("nope"), 1);
  EXPECT_FALSE(sys().CheckHaveGun(77));
  // Neither the unknown id nor the unknown name may leave a skin record behind.
  EXPECT_EQ(sys().userData.gunSkinData.size(), 1u);
}

TEST_F(GunOwnedTest, OwnedGunStatsAddEveryPartLevelToTheBaseRow) {
  sys().InventoryUpdate(3, 0);
  InfoGun& gun = *sys().userData.GetInfoGunById(3);
  // The first entry is the muzzle. Level 2 adds the rows of levels 1 and 2 together, so damage is
  // 40 + 2 + 3 = 45 and the clip 6 + 1 + 1 = 8.
  const std::vector<std::int32_t> levels{2, 0, 0, 0, 0, 0};
  gun.set_part_levels(levels);
  const auto stats = sys().GetOwnedGunConfigById(3);
  ASSERT_NE(stats, nullptr);
  EXPECT_EQ(stats->damage, 45);  // 40 + 2 + 3; the barrel stays at 0
  EXPECT_EQ(stats->maxClip, 8);

  // Written straight into the map, because InventoryUpdate would also create the part record that
  // this case must lack.
  sys().userData.inventory[4] = 0;  // owned without a part record: its combat row, as a copy
  const auto row = sys().GetOwnedGunConfigById(4);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->damage, 50);
  // Different addresses mean that the caller gets its own object, and changing it leaves the
  // shared table as it was.
  EXPECT_NE(row, ConfigManager::instance().configUpgradeItem()->GetConfigById(4));
  EXPECT_EQ(sys().GetOwnedGunConfigById(5), nullptr);
}

TEST_F(GunOwnedTest, SaleRunsUntilItsEndAndIsNeverForAnOwnedGun) {
  const std::int64_t now = HUtil::GetNumberOfSecondsFromMilestone();
  auto saleChanges = Count(sys().idGunSaleChange);
  struct SaleCase {
    const char* name;
    int saleGun, asked;
    std::int64_t end;
    bool owned, onSale;
    int saleAfter;
  };
  // The end second still belongs to the sale. Asking about the gun on sale after that clears the
  // sale and raises the event once, but an owned gun is turned away before the time is looked at,
  // so its expired sale stays.
  const SaleCase cases[] = {
      {"running", 4, 4, now + 10, false, true, 4},
      {"last second", 4, 4, now, false, true, 4},
      {"over: ends the sale", 4, 4, now - 1, false, false, 0},
      {"other gun", 4, 5, now + 10, false, false, 4},
      {"owned: left alone", 4, 4, now - 1, true, false, 4},
      {"far beyond 32 bits", 4, 4, now + (std::int64_t{1} << 40), false, true, 4},
      {"no sale", 0, 0, now + 10, false, false, 0},
  };
  for (const SaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    sys().userData.idGunSale = c.saleGun;
    sys().userData.timeSaleEnd = c.end;
    sys().userData.inventory.clear();
    if (c.owned) sys().userData.inventory[c.asked] = 0;
    *saleChanges = 0;
    EXPECT_EQ(sys().IsGunSale(c.asked), c.onSale);
    EXPECT_EQ(sys().idGunSale(), c.saleAfter);
    EXPECT_EQ(*saleChanges, c.saleAfter != c.saleGun ? 1 : 0);
  }
}

TEST_F(GunOwnedTest, GunWonAgainPaysItsConversionRow) {
  struct ConvertCase {
    const char* rewards;
    const char* amounts;
    int gold, cash, grenades, aidKits;
  };
  // Empty entries are dropped before kinds and amounts are paired. "5|" therefore holds one amount
  // for two kinds and the whole row pays nothing, while "GOLD||CASH|GRENADE|AIDKIT" holds four
  // kinds for its four amounts. Spaces around a number are accepted; a negative or non-numeric
  // amount pays nothing for its own kind and leaves the others alone.
  const ConvertCase cases[] = {
      {"GRENADE|AIDKIT", "2|3", 0, 0, 5, 0},  // the table's aid kits pay grenades
      {"GOLD|CASH", "5|", 0, 0, 0, 0},  // two kinds, one amount: nothing
      {"GOLD||CASH|GRENADE|AIDKIT", "5|70|x|0", 5, 70, 0, 0},
      {"GOLD|CASH|MEDAL", "-1| 9 |4", 0, 9, 0, 0},
      {"", "", 0, 0, 0, 0},
  };
  for (const ConvertCase& c : cases) {
    SCOPED_TRACE(std::string(c.rewards) + " / " + c.amounts);
    UseTable("configconvertguntoreward",
             hm::test::MakeTable<ConfigConvertGunToReward>(
                 {{{"GunPic", "G3"}, {"RewardList", c.rewards}, {"AmountList", c.amounts}}}));
    sys().userData.payMoney = sys().userData.gameMoney = 0;
    sys().userData.grenadesCount = sys().userData.aidKitCount = 0;
    sys().ConvertGunToRewards(*weapons->GetConfigByID(3));
    EXPECT_EQ(sys().payMoney(), c.gold);
    EXPECT_EQ(sys().gameMoney(), c.cash);
    EXPECT_EQ(sys().grenadesCount(), c.grenades);
    EXPECT_EQ(sys().aidKitCount(), c.aidKits);
  }
  sys().ConvertGunToRewards(*weapons->GetConfigByID(4));  // no row
  EXPECT_EQ(sys().payMoney(), 0);
}

TEST_F(GunOwnedTest, StrongestGunInStockFollowsTheWeaponTableOrder) {
  const std::vector<std::int32_t> none;
  sys().userData.inventory[1] = 0;
  EXPECT_EQ(sys().GetStrongestGunIdInStock(none), 1);  // position 0 counts too
  sys().userData.inventory.erase(1);
  EXPECT_EQ(sys().GetStrongestGunIdInStock(none), 2);  // none owned: position 1
  sys().userData.inventory[1] = 0;
  EXPECT_EQ(sys().GetCashOfferTypeForStrongestGunInStock(), 0);

  sys().userData.inventory[18] = 0;
  sys().userData.inventory[9] = 0;
  sys().userData.inventory[4] = 0;
  // Strength is the position in the weapon table: 18 stands last, at position 9. With 18 and 9
  // excluded, gun 4 is the next one owned.
  EXPECT_EQ(sys().GetStrongestGunIdInStock(none), 18);
  const std::vector<std::int32_t> excluded{18, 9};
  EXPECT_EQ(sys().GetStrongestGunIdInStock(excluded), 4);
  // The crossbow 18 is owned too but does not count for the offer, which is why erasing gun 9
  // below brings the type back to 0.
  EXPECT_EQ(sys().GetCashOfferTypeForStrongestGunInStock(), 1);  // gun 9 at position 8
  sys().userData.inventory.erase(9);
  EXPECT_EQ(sys().GetCashOfferTypeForStrongestGunInStock(), 0);  // gun 4 at position 3
}

TEST_F(GunOwnedTest, OverheatLevelFromTheStampAndTheDamageSteps) {
  sys().userData.inventory[3] = 0;
  int damage = 0;
  // No stamp: the heat is far below 0, so the first step (threshold 0) matches.
  EXPECT_EQ(sys().GetOverHeatLevel(3, damage), 0);
  EXPECT_EQ(damage, 90);

  struct HeatCase {
    int percent, level, damage;
  };
  // The first step whose threshold is not below the heat decides: 1 is over 0 but within 50,
  // giving level 1 and damage 70. Above the last threshold, as with 101, the level is 3 and the
  // damage 10.
  for (const HeatCase& c : {HeatCase{-5, 0, 90}, HeatCase{0, 0, 90}, HeatCase{1, 1, 70}, HeatCase{100, 2, 40},
                            HeatCase{101, 3, 10}}) {
    EXPECT_EQ(sys().GetOverHeatLevel(3, damage, c.percent), c.level) << c.percent;
    EXPECT_EQ(damage, c.damage) << c.percent;
  }

  // Cool in 100 s of a 200 s cool-down: 50 per cent.
  const std::int64_t now = HUtil::GetNumberOfSecondsFromMilestone();
  sys().userData.inventoryOverHeat[3] = std::to_string(now + 100);
  EXPECT_EQ(sys().GetOverHeatLevel(3, damage), 1);
  EXPECT_EQ(damage, 70);
  // A stamp that is not a number is treated like no stamp.
  sys().userData.inventoryOverHeat[3] = "garbage";
  EXPECT_EQ(sys().GetOverHeatLevel(3, damage), 0);

  // A cool-down of 0 and broken steps: no crash; the well-formed step still counts by position.
  sys().userData.inventoryOverHeat[4] = std::to_string(now + 5);
  // With heat left and a cool-down of 0 there is nothing to divide by, so the gun counts as hotter
  // than its last step.
  EXPECT_EQ(sys().GetOverHeatLevel(4, damage), 3);
  EXPECT_EQ(damage, 10);
  // The unreadable first step keeps its place, so 20:80 is still level 1, not 0.
  EXPECT_EQ(sys().GetOverHeatLevel(4, damage, 20), 1);
  EXPECT_EQ(damage, 80);

  EXPECT_EQ(sys().GetOverHeatLevel(5, damage), 3);  // no combat row
  // Without a combat row the level is 3 as well, but the damage stays at 100 instead of falling to
  // 10.
  EXPECT_EQ(damage, 100);
}

TEST(InfoGunRecord, StoredLevelCountDecidesTheLevels) {
  InfoGun gun(4);
  const std::vector<std::int32_t> levels{1, 2, 3, 4, 5, 6};
  gun.set_part_levels(levels);
  InfoGun back;
  back.LoadFromBinary(gun.ToBinary());
  EXPECT_EQ(back, gun);

  // A record without a level count gives six levels of 0. They replace the levels 1 to 6 that back
  // still holds from the round trip.
  FBEncode noCount(16);
  noCount.addInt(HMKeys::HM_KEY_GUNINFO_GUNID, 7);
  back.LoadFromBinary(noCount.toByteArray());
  EXPECT_EQ(back.gun_id, 7);
  EXPECT_EQ(back.part_levels(), std::vector<std::int32_t>(6, 0));

  // Three levels are announced but the middle one is not written, so it reads as -1. The gun id is
  // absent too and becomes -1 instead of keeping the earlier 7.
  FBEncode three(32);
  three.addInt(HMKeys::HM_KEY_GUNINFO_GUNPART_LENGTH, 3);
  three.addInt(HMKeys::HM_KEY_GUNINFO_GUNPART_ROOT, 4);
  three.addInt(HMKeys::HM_KEY_GUNINFO_GUNPART_ROOT + 2, 5);
  back.LoadFromBinary(three.toByteArray());
  EXPECT_EQ(back.gun_id, -1);
  EXPECT_EQ(back.part_levels(), (std::vector<std::int32_t>{4, -1, 5}));
  EXPECT_FALSE(back.IsFullUpgrade());
  back.FullUpgrade();
  EXPECT_TRUE(back.IsFullUpgrade());

  hm::test::LogCapture log;
  // Bytes that do not form a record must not leave a half-loaded gun, so the three levels from
  // before remain.
  const std::vector<std::uint8_t> junk{0xFF, 0x01};
  back.LoadFromBinary(junk);
  EXPECT_EQ(back.part_levels().size(), 3u);  // left as it was
}

}  // namespace
}  // namespace VIrizuzu::test
