// The worn armour: given once, repaired and upgraded behind their boxes, paid before it changes,
// and its condition colour.
#include <string>
#include <utility>
#include <vector>

#include "game/config/ConfigArmor.h"
#include "game/config/util/HUtilText.h"
#include "tests/game/profile/GunTestTables.h"

namespace VIrizuzu::test {
namespace {

// Keeps the dialog requests for checking. The kinds here are 1 for gold and 2 for cash, whereas
// the priceType column of the tables uses 1 for gold and 0 for cash.
struct ShortfallDialogs : WalletServices {
  void ShowShortfallDialog(eTypeMoney kind, std::int32_t amount, std::int32_t) override {
    shown.emplace_back(static_cast<int>(kind), amount);
  }
  std::vector<std::pair<int, int>> shown;
};

// Armour 4 (30 points) comes before armour 2 in the table. Level 1 adds 10 points for 300 cash,
// level 2 adds 20 for 5 gold, level 3 adds 30 for 700 cash.
class ArmourTest : public InventoryFixture {
 protected:
  ArmourTest() {
    UseTableText<ConfigUpgradeArmor>("configupgradearmor",
                                     "level\ttreeUpgrade\tvalueArmor\tpercentReduce\tpriceType\tprice\n"
                                     "1\t1\t10\t5\t0\t300\n"
                                     "2\t1\t20\t6\t1\t5\n"
                                     "3\t1\t30\t7\t0\t700\n");
    UseTableText<ConfigPlayerArmor>("configplayerarmor",
                                    "ID\tname\tprice\tiTypePrice\tarmor\timage\ttreeUpgrade\n"
                                    "4\tVest\t0\t0\t30\tvest\t1\n"
                                    "2\tPlate\t900\t1\t90\tplate\t1\n");
    sys().walletServices = &dialogs;
  }
  ~ArmourTest() override { sys().walletServices = nullptr; }

  // Owns armour 4 and wears it. Both are needed, as curArmor is only an id into the armor map.
  void Wear(int level, int durability) {
    sys().userData.armor[4] = InfoArmor{level, durability};
    sys().userData.curArmor = 4;
  }
  // Armour 4 must already be in the map, because the result of find is dereferenced unchecked.
  const InfoArmor& Worn() { return *sys().userData.armor.find(4); }
  // Presses yes on the last box shown.
  void Yes() {
    // A failed ASSERT leaves only this helper, not the calling test, but it does keep back() from
    // being used on an empty list.
    ASSERT_FALSE(services.boxes.empty());
    ASSERT_TRUE(services.boxes.back().yes);
    services.boxes.back().yes();
  }

  ShortfallDialogs dialogs;
};

TEST_F(ArmourTest, FirstArmourIsGivenOnceFromTheArmourLevel) {
  // Counts how often the change event fires. Level 5 fires it once, and neither the direct
  // AddArmor call nor level 6 may do so again.
  auto changes = Count(sys().ArmorItemChange);
  sys().level(4);
  EXPECT_TRUE(sys().userData.armor.empty());
  sys().level(5);  // the level-up hands it out
  sys().AddArmor();
  sys().level(6);
  ASSERT_EQ(sys().userData.armor.size(), 1u);
  // Level 1 with full condition: 30 points of the armour plus 10 of upgrade level 1. Armour 4 is
  // chosen because it is the first row of the table, although 2 is the lower id.
  EXPECT_EQ(Worn(), (InfoArmor{1, 40}));
  EXPECT_EQ(sys().userData.curArmor, 4);
  EXPECT_EQ(*changes, 1);
}

TEST_F(ArmourTest, RepairOfABrokenArmourCostsFiftyCashAPoint) {
  Wear(1, 0);
  sys().userData.gameMoney = 2500;
  auto changes = Count(sys().ArmorItemChange);
  // All 40 points are missing, at 50 each.
  EXPECT_EQ(sys().GetCurArmorPriceRepair(), 2000);
  sys().RepairCurrentArmor();
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.boxes[0].type, HMessageType::Question);
  EXPECT_EQ(services.boxes[0].title, HUtil::GetString(3005));
  EXPECT_EQ(services.boxes[0].caption, HUtil::GetString(3013));
  EXPECT_EQ(Worn().durability, 0);  // nothing before the answer
  // Payment, repair, change event, quest reports and hiding the box all wait for this answer.
  Yes();
  EXPECT_EQ(Worn().durability, 40);
  EXPECT_EQ(sys().gameMoney(), 500);
  EXPECT_EQ(*changes, 1);
  EXPECT_EQ(services.hides, 1);
  EXPECT_EQ(services.quests, (std::vector<std::pair<int, int>>{{28, -1}}));
  EXPECT_EQ(services.dailyQuests, (std::vector<int>{11}));

  EXPECT_EQ(sys().GetCurArmorPriceRepair(), 0);
  sys().RepairCurrentArmor();
  ASSERT_EQ(services.boxes.size(), 2u);
  EXPECT_EQ(services.boxes[1].type, HMessageType::Information);
  EXPECT_EQ(services.boxes[1].caption, HUtil::GetString(3011));
  // The confirm step is called directly to show that it checks the condition itself. Without that
  // check a full armour could be reported as changed again.
  sys().RepairCurrentArmorOK();  // already full: nothing
  EXPECT_EQ(sys().gameMoney(), 500);
  EXPECT_EQ(*changes, 1);
}

TEST_F(ArmourTest, RepairWithTooLittleCashAsksTheWalletAndChangesNothing) {
  // 30 of 40 points are missing, so the repair costs 1500. The two calls below bring up one dialog
  // between them.
  Wear(1, 10);
  sys().userData.gameMoney = 100;
  sys().RepairCurrentArmor();
  sys().RepairCurrentArmorOK();
  EXPECT_TRUE(services.boxes.empty());
  EXPECT_EQ(dialogs.shown, (std::vector<std::pair<int, int>>{{2, 1500}}));
  EXPECT_EQ(Worn().durability, 10);
  EXPECT_EQ(sys().gameMoney(), 100);
}

TEST_F(ArmourTest, UpgradeAddsALevelAndRepairsButOnlyOncePaid) {
  Wear(1, 5);
  sys().userData.gameMoney = 1000;
  sys().userData.payMoney = 3;
  std::int32_t type = 0;
  // The price comes from the row of the present level, not of the level to be reached: level 1
  // asks 300 cash, and level 2 then asks 5 gold.
  EXPECT_EQ(sys().GetCurArmorPriceUpgrade(type), 300);
  EXPECT_EQ(type, 2);  // cash
  sys().UpgradeCurrentArmor();
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.boxes[0].caption, HUtil::GetString(3007));
  Yes();
  // The new total is 30 + 20 = 50, and the upgrade fills the armour up to it whatever its wear
  // was.
  EXPECT_EQ(Worn(), (InfoArmor{2, 50}));  // worn down before, full at the new level
  EXPECT_EQ(sys().gameMoney(), 700);
  EXPECT_EQ(services.quests, (std::vector<std::pair<int, int>>{{27, -1}}));

  EXPECT_EQ(sys().GetCurArmorPriceUpgrade(type), 5);
  EXPECT_EQ(type, 1);  // gold, of which there are 3
  sys().UpgradeCurrentArmor();
  EXPECT_EQ(services.boxes.size(), 1u);  // the shortfall dialog instead
  EXPECT_EQ(dialogs.shown, (std::vector<std::pair<int, int>>{{1, 5}}));
  sys().UpgradeCurrentArmorOK();  // called anyway: the payment is refused, the armour stays
  EXPECT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(Worn(), (InfoArmor{2, 50}));
  EXPECT_EQ(sys().payMoney(), 3);
  // The quest report follows the payment, so the refused upgrade adds none.
  EXPECT_EQ(services.quests.size(), 1u);
}

TEST_F(ArmourTest, ConditionColourGoesFromRedToWhite) {
  struct ColourCase {
    int durability;
    std::uint32_t rgba;
    const char* text;
  };
  // Red stays at 255 while green and blue follow the remaining share. At 20 of 40 that is 127.5,
  // cut to 127 or 0x7F. Alpha is the lowest byte and stays full.
  for (const ColourCase& c : {ColourCase{20, 0xFF7F7FFFu, "20/40"}, ColourCase{0, 0xFF0000FFu, "0/40"},
                              ColourCase{40, 0xFFFFFFFFu, "40/40"}}) {
    Wear(1, c.durability);
    std::string text = "old";
    EXPECT_EQ(static_cast<std::uint32_t>(sys().GetColorArmor(text)), c.rgba) << c.durability;
    EXPECT_EQ(text, c.text);
  }
}

TEST_F(ArmourTest, WithoutAWornArmourEverythingIsNeutral) {
  sys().userData.armor[9] = InfoArmor{1, 1};  // no table row for armour 9
  // Two ways of having no usable armour: id 0 is not owned, and id 9 is owned but has no table
  // row.
  for (int worn : {0, 9}) {
    sys().userData.curArmor = worn;
    std::int32_t type = 0;
    std::string text = "old";
    EXPECT_EQ(sys().GetCurArmorPriceUpgrade(type), 0);
    // Output arguments are overwritten even when there is no armour, so no old value is left for
    // the caller to show.
    EXPECT_EQ(type, -1);
    EXPECT_EQ(sys().GetCurArmorPriceRepair(), 0);
    // As a signed number, -1 has the same bits as 0xFFFFFFFF, the white of an undamaged armour.
    EXPECT_EQ(sys().GetColorArmor(text), -1);
    EXPECT_EQ(text, "");
    sys().UpgradeCurrentArmor();
    sys().RepairCurrentArmor();
    sys().UpgradeCurrentArmorOK();
    sys().RepairCurrentArmorOK();
  }
  EXPECT_TRUE(services.boxes.empty());
  EXPECT_EQ(*sys().userData.armor.find(9), (InfoArmor{1, 1}));
}

}  // namespace
}  // namespace VIrizuzu::test
