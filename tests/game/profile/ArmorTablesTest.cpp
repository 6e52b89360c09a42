// Body armour tables: upgrade rows beyond the table from the loop row, saturated sums, the repair
// price, the affordability check that asks the wallet for the shortfall dialog, and the built-in
// tables through their accessors.
#include <cstdint>
#include <string>
#include <vector>

#include "game/config/ConfigArmor.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// Levels 1 to 10 (level n adds 10 n points, costs 100 n; level 10 is paid in gold), then the loop row.
std::string UpgradeRows(bool withLoop, std::int32_t loopPrice = 1000) {
  std::string text = "level\ttreeUpgrade\tvalueArmor\tpercentReduce\tpriceType\tprice\n";
  for (int n = 1; n <= 10; ++n) {
    // Each column follows its own formula, so a wrong answer shows which row or column was read.
    // Row 10, for instance, has 100 points, 30 percent and a price of 1000.
    text += std::to_string(n) + "\t1\t" + std::to_string(10 * n) + "\t" + std::to_string(20 + n) + "\t" +
            (n == 10 ? "1" : "0") + "\t" + std::to_string(100 * n) + "\n";
    // The loop row is marked by level 0. Its 99 percent matches no level row, so it would stand
    // out if it leaked into a computed level.
    if (n == 4 && withLoop) text += "0\t1\t5\t99\t0\t" + std::to_string(loopPrice) + "\n";  // anywhere in the file
  }
  return text;
}

constexpr std::string_view kArmors =
    "ID\tname\tprice\tiTypePrice\tarmor\timage\ttreeUpgrade\n"
    "1\tVest\t0\t0\t60\tvest\t1\n"
    "2\tPlate\t900\t1\t90\tplate\t1\n";

// Records each request for the shortfall dialog as a pair of money kind and amount. Kind 1 is gold
// and kind 2 is cash.
struct Dialogs : WalletServices {
  void ShowShortfallDialog(eTypeMoney kind, std::int32_t amount, std::int32_t) override {
    shown.push_back({static_cast<std::int32_t>(kind), amount});
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> shown;
};

class ArmorTablesTest : public ProfileFixture {
 protected:
  ArmorTablesTest() { sys().walletServices = &dialogs; }
  // The services pointer refers to a member of this fixture, so it is cleared before that member
  // goes away.
  ~ArmorTablesTest() override { sys().walletServices = nullptr; }

  std::shared_ptr<ConfigUpgradeArmor> Upgrades(bool withLoop, std::int32_t loopPrice = 1000) {
    // Installs the table for the system as well as returning it, which is why some tests call this
    // and ignore the result.
    return UseTableText<ConfigUpgradeArmor>("configupgradearmor", UpgradeRows(withLoop, loopPrice));
  }
  std::shared_ptr<ConfigPlayerArmor> Armors() { return UseTableText<ConfigPlayerArmor>("configplayerarmor", kArmors); }

  Dialogs dialogs;
};

TEST_F(ArmorTablesTest, LevelsBeyondTheTableGrowByTheLoopRowAndAreKept) {
  const auto table = Upgrades(true);
  ASSERT_TRUE(table->configLoop);
  EXPECT_EQ(table->count(), 10);  // the loop row is no level row
  EXPECT_EQ(table->GetConfig(4)->valueArmor, 40);

  // Level 12 lies two steps past row 10. Each step adds the loop row's 5 points and 1000 to the
  // price, giving 110 and 3000, while the other columns come from row 10.
  const auto level12 = table->GetConfig(12);
  EXPECT_EQ(level12->level, 12);
  EXPECT_EQ(level12->valueArmor, 100 + 10);
  EXPECT_EQ(level12->price, 1000 + 2000);
  EXPECT_EQ(level12->percentReduce, 30);  // row 10's, not the loop row's
  EXPECT_EQ(level12->priceType, 1);
  // Compares pointers: a second request returns the same row object, not an equal copy.
  EXPECT_EQ(table->GetConfig(12), level12);
  EXPECT_TRUE(table->ContainsLevel(5000));
}

TEST_F(ArmorTablesTest, WithoutALoopRowLevelsBeyondCopyTheLastRow) {
  // The copy carries the level asked for, not the 10 of the row it was made from.
  const auto level12 = Upgrades(false)->GetConfig(12);
  EXPECT_EQ(level12->level, 12);
  EXPECT_EQ(level12->valueArmor, 100);
  EXPECT_EQ(level12->price, 1000);
}

TEST_F(ArmorTablesTest, SumsBeyondTheTableSaturate) {
  const auto table = Upgrades(true, 1'000'000);
  EXPECT_EQ(table->GetConfig(2157)->price, 2'147'001'000);  // 1000 + 2147 steps: just below the limit
  EXPECT_EQ(table->GetConfig(2158)->price, 2147483647);     // one step more passes it
  EXPECT_EQ(table->GetConfig(2147483646)->price, 2147483647);
  // The armour sum saturates too: over two billion steps of 5 points each are far beyond 32 bits.
  EXPECT_EQ(table->GetConfig(2147483646)->valueArmor, 2147483647);
}

TEST_F(ArmorTablesTest, LevelsBelowOneAndEmptyTablesAnswerNone) {
  hm::test::LogCapture log;
  EXPECT_EQ(Upgrades(true)->GetConfig(-3), nullptr);
  // An empty table has no last row to grow from, so even level 1 gives null. Callers must check
  // the result.
  EXPECT_EQ(std::make_shared<ConfigUpgradeArmor>()->GetConfig(1), nullptr);
  EXPECT_EQ(std::make_shared<ConfigPlayerArmor>()->GetConfigPlayerRecordByID(1), nullptr);
}

TEST_F(ArmorTablesTest, TotalArmorAndRepairPrice) {
  Upgrades(true);
  const auto plate = Armors()->GetConfigPlayerRecordByID(2);
  ASSERT_TRUE(plate);
  // The total is the armour's own 90 points plus the 30 of upgrade level 3.
  EXPECT_EQ(plate->GetTotalArmor(3), 120);
  EXPECT_EQ(plate->GoldRepair(120, 3), 0);
  // 12 of 120 points are missing, at 50 each.
  EXPECT_EQ(plate->GoldRepair(108, 3), 600);
  EXPECT_EQ(plate->GoldRepair(500, 3), 0);  // above its total: no refund
  // Here the missing points alone, 120 + 2147483647, exceed 32 bits before they are multiplied by
  // the price, so the sum needs a wider type.
  EXPECT_EQ(plate->GoldRepair(-2147483647, 3), 2147483647);
}

TEST_F(ArmorTablesTest, CanUpgradeAsksForTheShortfallEveryTimeAndNeverTakesMoney) {
  Upgrades(true);
  const auto vest = Armors()->GetConfigPlayerRecordByID(1);
  // One short of the 300 that level 3 costs, while level 2 at 200 is affordable.
  sys().userData.gameMoney = 299;
  sys().userData.payMoney = 1000;
  EXPECT_FALSE(vest->CanUpgrade(3));  // 300 cash
  EXPECT_FALSE(vest->CanUpgrade(3));
  EXPECT_TRUE(vest->CanUpgrade(2));
  EXPECT_TRUE(vest->CanUpgrade(10));  // 1000 gold: exactly enough
  EXPECT_FALSE(vest->CanUpgrade(11));  // 2000 gold
  EXPECT_FALSE(vest->CanUpgrade(2147483647));  // the top is never upgraded
  // The amount handed to the dialog is the full price, not the missing part: with 299 of 300 in
  // hand it is still 300. The refusal at the highest level adds no entry.
  EXPECT_EQ(dialogs.shown, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 300}, {2, 300}, {1, 2000}}));
  EXPECT_EQ(sys().gameMoney(), 299);
  EXPECT_EQ(sys().payMoney(), 1000);
}

TEST_F(ArmorTablesTest, UnknownPriceKindIsNeverAffordable) {
  // Price kind 7 matches neither purse. The price of 0 and the 10,000 cash below rule out a lack
  // of money as the reason for the refusal.
  UseTableText<ConfigUpgradeArmor>("configupgradearmor",
                                   "level\ttreeUpgrade\tvalueArmor\tpercentReduce\tpriceType\tprice\n1\t1\t0\t20\t7\t0\n");
  const auto vest = Armors()->GetConfigPlayerRecordByID(1);
  sys().userData.gameMoney = 10'000;
  EXPECT_FALSE(vest->CanUpgrade(1));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ArmorTablesTest, BuiltInTablesLoadThroughTheirAccessors) {
  UseTable("configplayerarmor", nullptr);  // read afresh from content/, put back afterwards
  UseTable("configupgradearmor", nullptr);
  // Capturing starts before the accessors run, because the tables are read on that first access
  // and any load error is logged then.
  hm::test::LogCapture log;
  ConfigManager& registry = ConfigManager::instance();
  const auto armors = registry.configPlayerArmor();
  const auto upgrades = registry.configUpgradeArmor();
  EXPECT_EQ(log.Errors(), 0);
  ASSERT_FALSE(armors->isEmpty());
  ASSERT_FALSE(upgrades->isEmpty());
  EXPECT_TRUE(upgrades->configLoop);
  // Compares the tables with each other instead of with fixed numbers, so a change of the game's
  // content does not break the test.
  for (const auto& armor : armors->GetAllConfigRecord()) {
    EXPECT_EQ(armor->GetTotalArmor(1), armor->armor + upgrades->GetConfig(1)->valueArmor);
  }
  EXPECT_EQ(registry.GetConfigByName<ConfigUpgradeArmor>("configUpgradeArmor"), upgrades);
}

}  // namespace
}  // namespace VIrizuzu::test
