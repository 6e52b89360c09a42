// PvP gear over the profile's two gear maps: the start gear of a new PvP player, buying, upgrading
// and wearing pieces, and the gear points of the worn pieces (capped at the top level, nothing for a
// piece without upgrade rows).
#include "game/config/ConfigGear.h"
#include "game/pvp/GearManager.h"
#include "game/shop/gear/GearUI.h"
#include "game/shop/gear/Player3DUI.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

// Seven pieces: one per slot, then a second shirt (7); piece 6 has no upgrade rows.
constexpr std::string_view kGear =
    "gearId\tgearTypeId\tlevelUnlock\tpriceMedal\tpriceGold\tgearPoint\tnameId\ticonName\tmaterialName\n"
    "1\t1\t1\t20\t10\t5\t0\th\tm\n2\t2\t1\t0\t0\t5\t0\ts\tm\n3\t3\t1\t0\t0\t5\t0\tv\tm\n"
    "4\t4\t1\t0\t0\t5\t0\tc\tm\n5\t5\t1\t0\t0\t5\t0\tb\tm\n6\t6\t1\t0\t0\t5\t0\tf\tm\n7\t3\t4\t60\t30\t5\t0\tp\tm\n";
constexpr std::string_view kUpgrades =
    "gearId\tlevel\tpriceMedal\tpriceGold\tgearPoint\n"
    "1\t1\t15\t0\t6\n1\t2\t30\t0\t11\n1\t3\t45\t0\t16\n"
    "2\t1\t15\t0\t7\n3\t1\t15\t0\t5\n4\t1\t15\t0\t6\n5\t1\t15\t0\t7\n"
    "7\t1\t20\t0\t9\n7\t2\t40\t0\t14\n";

class GearTest : public ProfileFixture {
 protected:
  GearTest() {
    UseTableText<ConfigGear>("configgear", kGear);
    UseTableText<ConfigGearUpgrade>("configgearupgrade", kUpgrades);
  }
  DataNetworkTransfer::UserData& user() { return sys().userData; }
};

TEST_F(GearTest, ANewPvPPlayerWearsTheFirstSixPiecesAndAnyGearKeepsItsOwn) {
  GearManager::InitFirstGearForUser(user());
  ASSERT_EQ(user().gearInventory.size(), 6u);
  for (int id = 1; id <= 6; ++id) {
    EXPECT_EQ(*user().gearInventory.find(id), 1);
    EXPECT_EQ(*user().gearEquiped.find(id), id) << "worn in its own slot";
  }
  EXPECT_EQ(GearManager::GetTotalGearPoint(user()), 6 + 7 + 5 + 6 + 7 + 0) << "piece 6 has no rows";

  user().gearInventory.clear();
  user().gearEquiped.clear();
  user().gearInventory[7] = 2;
  GearManager::InitFirstGearForUser(user());
  EXPECT_EQ(user().gearInventory.size(), 1u);
  EXPECT_TRUE(user().gearEquiped.empty());
}

TEST_F(GearTest, PointsStopAtTheTopLevelAndFollowThePiecesWorn) {
  EXPECT_EQ(GearManager::GetGearPoint(1, 2), 11);
  EXPECT_EQ(GearManager::GetGearPoint(1, 9), 16) << "beyond the top level";
  EXPECT_EQ(GearManager::GetGearPoint(6, 1), 0);
  EXPECT_EQ(GearManager::GetPriceUpgrade(1, 2), 30);
  EXPECT_EQ(GearManager::GetPriceUpgrade(1, 4), 0);
  EXPECT_EQ(GearManager::GetMaxLevel(1), 3);

  GearManager::InitFirstGearForUser(user());
  const int before = GearManager::GetTotalGearPoint(user());
  EXPECT_FALSE(GearManager::UpgradeGear(user(), 7)) << "not owned";
  ASSERT_TRUE(GearManager::UserBuyGear(user(), 7));
  EXPECT_EQ(GearManager::GetTotalGearPoint(user()), before) << "a purchase is not worn";
  ASSERT_TRUE(GearManager::UpgradeGear(user(), 7));
  EXPECT_FALSE(GearManager::UserBuyGear(user(), 7));
  EXPECT_EQ(*user().gearInventory.find(7), 2) << "buying again keeps the level";

  GearManager::EquipGear(user(), 3, 7);
  EXPECT_EQ(GearManager::GetTotalGearPoint(user()), before - 5 + 14) << "the shirt is replaced";
  EXPECT_EQ(user().gearEquiped.size(), 6u);
}

// The screen's line: the gain of the next level in green only for a piece owned below its top level.
TEST_F(GearTest, GearPointLineAndTheFiguresMaterialSlots) {
  EXPECT_EQ(GearUI::GearPointText(1, 1, true), "Gear point: 6[00FF00] + 5");
  EXPECT_EQ(GearUI::GearPointText(1, 3, true), "Gear point: 16") << "the top level";
  EXPECT_EQ(GearUI::GearPointText(1, 1, false), "Gear point: 6") << "not owned";
  EXPECT_EQ(GearUI::GearPointText(6, 1, true), "Gear point: 0") << "no upgrade rows";

  using Slots = std::vector<std::size_t>;
  EXPECT_EQ(Player3DUI::SlotsOf(GearType::Head), Slots{7});
  EXPECT_EQ(Player3DUI::SlotsOf(GearType::Shouder), Slots{5});
  EXPECT_EQ(Player3DUI::SlotsOf(GearType::Shirt), Slots{6});
  EXPECT_EQ(Player3DUI::SlotsOf(GearType::Trousers), (Slots{0, 3}));
  EXPECT_EQ(Player3DUI::SlotsOf(GearType::Arms), Slots{4});
  EXPECT_EQ(Player3DUI::SlotsOf(GearType::Legs), Slots{2});
  EXPECT_TRUE(Player3DUI::SlotsOf(GearType::Total).empty());
}

}  // namespace
}  // namespace VIrizuzu::test
