// In-game purchases for gold or cash: the refusal of unknown ids, the shortfall road, the grant and
// the confirmation box's yes action.
#include <gtest/gtest.h>

#include "game/bank/BankSetup.h"
#include "game/bank/BuyItemInGame.h"
#include "game/bank/DialogNotEnough.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/HMessageBox.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

using namespace InGamePurchase;

// The purchase is tested at two levels: BuyItemInGameOK charges and grants at once, while
// BuyItemInGame first shows a message box whose YesAction carries out the purchase. Tests set the
// balance, buy, then compare balances, inventory and received totals. A purchase the player cannot
// afford ends in DialogNotEnough, whose static isOpen flag outlives a test, so the fixture clears
// it before and after each one.
class BuyItemInGameTest : public ProfileFixture {
 protected:
  BuyItemInGameTest() {
    RegisterShellComponents();
    RegisterBankComponents();
    AddScreenManager(harness);
    InstallBankSeams();
    InstallBankHooks(sys());
    DialogNotEnough::isOpen = false;
  }
  ~BuyItemInGameTest() override { DialogNotEnough::isOpen = false; }
};

TEST_F(BuyItemInGameTest, GoldShortByOneOpensTheShortfallAndChangesNothing) {
  sys().userData.payMoney = 499;
  EXPECT_FALSE(BuyItemInGameOK(sys(), 12, 1, 500, PriceType::PriceTypePay));
  EXPECT_TRUE(DialogNotEnough::isOpen);
  EXPECT_EQ(DialogNotEnough::instance()->currentTypeMoney, eTypeMoney::PayMoney);
  // The dialog holds the missing part, not the price: 500 - 499 = 1.
  EXPECT_EQ(DialogNotEnough::instance()->currentMoney, 1);
  EXPECT_EQ(sys().payMoney(), 499);
  EXPECT_EQ(sys().userData.inventoryBoostItem[2], 0);

  sys().userData.payMoney = 500;
  EXPECT_TRUE(BuyItemInGameOK(sys(), 12, 1, 500, PriceType::PriceTypePay));
  EXPECT_EQ(sys().payMoney(), 0);
  // Item 12 lands in boost slot 2, as ids from 10 map to slot id - 10; item 11 below goes to slot
  // 1.
  EXPECT_EQ(sys().userData.inventoryBoostItem[2], 1);
}

TEST_F(BuyItemInGameTest, GrenadesForCashCountTheReceivedTotal) {
  sys().userData.gameMoney = 1000;
  const std::int32_t received = sys().trk_totalGrenades;
  // The price covers the whole purchase, not each grenade: 1000 - 150 = 850 for three.
  EXPECT_TRUE(BuyItemInGameOK(sys(), kGrenades, 3, 150, PriceType::PriceTypeGame));
  EXPECT_EQ(sys().gameMoney(), 850);
  EXPECT_EQ(sys().grenadesCount(), 3);
  EXPECT_EQ(sys().trk_totalGrenades, received + 3);
}

TEST_F(BuyItemInGameTest, ACashCellPricedInGoldPaysItsCash) {
  sys().userData.payMoney = 45;
  sys().userData.gameMoney = 0;
  const std::int32_t received = sys().trk_totalCashes;
  // Here the amount is itself money: 45 gold is taken and 5000 cash is added, so both balances
  // change in one purchase.
  EXPECT_TRUE(BuyItemInGameOK(sys(), kCash, 5000, 45, PriceType::PriceTypePay));
  EXPECT_EQ(sys().payMoney(), 0);
  EXPECT_EQ(sys().gameMoney(), 5000);
  EXPECT_EQ(sys().trk_totalCashes, received + 5000);
}

TEST_F(BuyItemInGameTest, AnIdThatIsNotSoldInGameIsRefusedBeforeAnyMoneyMoves) {
  sys().userData.payMoney = 1000;
  // The balance of 1000 would cover the price of 100, so the id alone causes each refusal.
  for (int id : {0, 9, 18, 19, 22, -5}) {
    EXPECT_FALSE(BuyItemInGameOK(sys(), id, 1, 100, PriceType::PriceTypePay)) << id;
  }
  EXPECT_EQ(sys().payMoney(), 1000);
  BuyItemInGame(-5, "icon", 1, 100, PriceType::PriceTypePay, nullptr, "pack");
  // The box may not exist at all, so a null instance also counts as not showing.
  EXPECT_FALSE(HMessageBox::instance() && HMessageBox::instance()->isMessageBoxShowing);
}

TEST_F(BuyItemInGameTest, TheYesActionRunsOnlyAfterAPaidPurchase) {
  int yes = 0, rebuilt = 0;
  sys().userData.payMoney = 10;
  BuyItemInGame(11, "icon", 1, 50, PriceType::PriceTypePay, [&] { ++yes; }, "No Reload", [&] { ++rebuilt; });
  HMessageBox* box = HMessageBox::instance();
  ASSERT_TRUE(box && box->isMessageBoxShowing);
  // Calling YesAction stands in for pressing the button, and it is where the balance is checked:
  // 10 gold against a price of 50.
  box->YesAction();
  EXPECT_EQ(yes, 0);  // short of gold: nothing bought, nothing confirmed
  EXPECT_TRUE(DialogNotEnough::isOpen);

  DialogNotEnough::instance()->BtnCancel();
  sys().userData.payMoney = 50;
  BuyItemInGame(11, "icon", 1, 50, PriceType::PriceTypePay, [&] { ++yes; }, "No Reload", [&] { ++rebuilt; });
  // The same box object serves both purchases, and its YesAction now belongs to the second one.
  box->YesAction();
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(rebuilt, 1);  // a permanent boost rebuilds the Extra tab
  EXPECT_EQ(sys().userData.inventoryBoostItem[1], 1);
}

TEST_F(BuyItemInGameTest, AnItemThatCannotBeBoughtOnlyInforms) {
  sys().userData.payMoney = 1000;
  BuyItemInGame(12, "icon", 1, 100, PriceType::PriceCanNotBuy, nullptr, "x");
  HMessageBox* box = HMessageBox::instance();
  ASSERT_TRUE(box && box->isMessageBoxShowing);
  // An informing box may carry no yes action, hence the test before the call. If it has one,
  // running it must still leave the gold alone.
  if (box->YesAction) box->YesAction();
  EXPECT_EQ(sys().payMoney(), 1000);
}

}  // namespace
}  // namespace VIrizuzu::test
