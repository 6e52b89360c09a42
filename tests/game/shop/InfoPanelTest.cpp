// The gun info panel's roads: buying at the buy price, unlocking (at the sale price during a sale),
// crafting from pieces, the gun level, ammunition, equipping, and the texts they leave.
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/events/LazyEventController.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/shop/ShopEffects.h"
#include "tests/game/shop/ShopFixture.h"

namespace VIrizuzu::test {
namespace {

// The cases share one fixture, so each pass first puts the gun, both balances and the boxes back
// to a known state. The list of shortfalls is deliberately left out of that reset: its size of 1
// after the loop shows that one case in three, the short one, reported a shortfall.
TEST_F(ShopTest, BuyingPaysBeforeItGrantsAndAShortBalanceOnlyAsksForMore) {
  struct Case {
    const char* what;
    int gun, cash, gold;
    bool asked, owned;
    int cashAfter, goldAfter;
  };
  // Gun 2 costs 900 gold, so 1000 leaves 100 and 899 is one coin short. Gun 3 costs 60 cash, so
  // 1000 leaves 940. The other currency must stay as it was in each case.
  const Case cases[] = {
      {"gold price paid", 2, 1000, 1000, true, true, 1000, 100},
      {"cash price paid", 3, 1000, 1000, true, true, 940, 1000},
      {"short: the shortfall, no question", 2, 1000, 899, false, false, 1000, 899},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sys().userData.inventory.erase(c.gun);
    sys().userData.gameMoney = c.cash;
    sys().userData.payMoney = c.gold;
    services.boxes.clear();
    Select(c.gun);
    Info().OnClickNamed("A_ButtonBuyWithCash");
    EXPECT_EQ(!services.boxes.empty(), c.asked);
    if (c.asked) Answer(true);
    EXPECT_EQ(Owns(c.gun), c.owned);
    EXPECT_EQ(sys().gameMoney(), c.cashAfter);
    EXPECT_EQ(sys().payMoney(), c.goldAfter);
    if (c.owned) {
      EXPECT_EQ(*sys().userData.ammoInventory.find(c.gun), 120) << "ten clips";
    }
  }
  EXPECT_EQ(wallet.shortfalls.size(), 1u);
}

// The balance is checked twice, when the question opens and again on Yes. The starting 1000 gold
// passes the first check against the price of 900; lowering it to 10 before the answer makes the
// second one fail, which reports the shortfall and takes nothing.
TEST_F(ShopTest, ABalanceSpentWhileTheQuestionWasOpenGrantsNothing) {
  Select(2);
  Info().BuyThisItem();
  sys().userData.payMoney = 10;
  Answer(true);
  EXPECT_FALSE(Owns(2));
  EXPECT_EQ(sys().payMoney(), 10);
  EXPECT_EQ(wallet.shortfalls.size(), 1u);
}

// The sale price is 225 against an unlock price of 1800, a cut of 87.5 per cent that the label
// shows as 87%, with the fraction dropped. A purchase at that price also sets the sale's gun back
// to 0, so the offer can be used once.
TEST_F(ShopTest, UnlockingChargesTheSalePriceAndEndsTheSale) {
  sys().userData.idGunSale = 2;
  sys().userData.timeSaleEnd = HUtil::GetNumberOfSecondsFromMilestone() + 600;
  Select(2);
  EXPECT_EQ(ControlInfoItemShop::SaleText(*Info().itemConfig), "87%");
  Info().OnClickNamed("D_ButtonUpgrade");
  Answer(true);
  EXPECT_TRUE(Owns(2));
  EXPECT_EQ(sys().payMoney(), 1000 - 225);
  EXPECT_EQ(sys().idGunSale(), 0);

  // The sale ran out while the question was open: the unlock price of that moment.
  sys().userData.inventory.erase(2);
  // The full unlock price of 1800 is above the 1000 the other tests start from, so the balance is
  // raised for the second half.
  sys().userData.payMoney = 2000;
  sys().userData.idGunSale = 2;
  Info().UnlockClick();
  // The end time moves into the past between the question and the answer. The price is worked out
  // on Yes, so 2000 drops to 200 and not to 1775.
  sys().userData.timeSaleEnd = 0;
  Answer(true);
  EXPECT_TRUE(Owns(2));
  EXPECT_EQ(sys().payMoney(), 2000 - 1800);
}

// The gun takes 30 pieces: 29 is refused untouched, 30 is spent to nothing and 45 leaves 15. With
// enough pieces the gun is granted on the click itself, with no question to answer.
TEST_F(ShopTest, CraftingSpendsPiecesOnlyWhenThereAreEnough) {
  AllowSaving();
  struct Case {
    int pieces;
    bool owned;
    int left;
  };
  for (const Case& c : {Case{29, false, 29}, Case{30, true, 0}, Case{45, true, 15}}) {
    SCOPED_TRACE(c.pieces);
    sys().userData.inventory.erase(9);
    SkinData& skin = sys().userData.gunSkinData["Forge"];
    skin.GunID = 9;
    skin.SetPart(0, c.pieces);
    services.boxes.clear();
    Select(9);
    Info().OnClickNamed("D_ButtonUpgrade");
    EXPECT_EQ(Owns(9), c.owned);
    EXPECT_EQ(skin.GetPart(0), c.left);
    EXPECT_EQ(services.boxes.size(), c.owned ? 0u : 1u) << "a notice only when short";
    EXPECT_EQ(sys().payMoney(), 1000) << "no currency";
    if (!c.owned) {
      // Its unlock price is never charged: the redrawn button counts the pieces instead.
      EXPECT_EQ(Info().priceUnlocklb->text(), "29/30");
      EXPECT_EQ(Info().textUnlocklb->text(), "CRAFT");
      EXPECT_TRUE(Info().iconPieceGunUnlock->activeSelf());
      EXPECT_FALSE(Info().iconPayMoneyUnlock->activeSelf());
      // No level unlocks it: neither level line reads "Unlocks at level -1".
      EXPECT_EQ(Info().region->text(), "");
      EXPECT_EQ(Info().tipLockWithCash->text(), "");
    }
  }
}

// While the gun-piece event runs, the short player is offered the event instead of a bare notice.
TEST_F(ShopTest, ShortOfPiecesDuringTheGunEventAsksToGoThere) {
  // The gate is a static flag that outlives the test. It is closed again before the first ASSERT,
  // because a failing ASSERT returns at once and would leave the event open for the tests after
  // it.
  LazyEventController::openGateForTests = true;
  SkinData& skin = sys().userData.gunSkinData["Forge"];
  skin.GunID = 9;
  skin.SetPart(0, 29);
  shop->ShowShop();
  // Cleared after the shop has opened, so the single box counted below comes from the craft click.
  services.boxes.clear();
  Select(9);
  Info().CraftClick();
  LazyEventController::openGateForTests = false;
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.boxes.back().type, HMessageType::Question);
  EXPECT_EQ(services.boxes.back().caption, HUtil::GetString(5606));
  // The same recorded question is answered both ways: No first, which must leave the shop up, then
  // Yes. Neither answer grants the gun or touches the 29 pieces.
  Answer(false);
  EXPECT_TRUE(shop->IsShown()) << "No keeps the shop";
  Answer(true);
  EXPECT_FALSE(shop->IsShown()) << "Yes leaves the shop for the event";
  EXPECT_FALSE(Owns(9));
  EXPECT_EQ(skin.GetPart(0), 29);
}

// UpgradeThisItemOK is called directly, so no question stands between the call and the charge. It
// has to check the balance itself: one unit short changes neither the balance nor the level, the
// exact price spends all of it and lifts the level from 0 to 1.
TEST_F(ShopTest, ACraftedGunsLevelIsRefusedWhenItsPiecesAreShort) {
  sys().InventoryUpdate(9, 0);
  SkinData& skin = sys().userData.gunSkinData["Forge"];
  skin.GunID = 9;
  skin.SetPart(0, 49);
  Select(9);
  Info().UpgradeThisItemOK();  // the upgrade row's price: 50
  EXPECT_EQ(skin.GetPart(0), 49);
  EXPECT_EQ(*sys().userData.inventory.find(9), 0);
  skin.SetPart(0, 50);
  Info().UpgradeThisItemOK();
  EXPECT_EQ(skin.GetPart(0), 0);
  EXPECT_EQ(*sys().userData.inventory.find(9), 1);

  // Gun 1 pays for its level with cash where gun 9 pays with pieces. The price is 50 again, so 49
  // and 50 test the same edge on the other road.
  Select(1);
  sys().userData.gameMoney = 49;
  Info().UpgradeThisItemOK();
  EXPECT_EQ(*sys().userData.inventory.find(1), 0) << "a short balance raises nothing";
  sys().userData.gameMoney = 50;
  Info().UpgradeThisItemOK();
  EXPECT_EQ(*sys().userData.inventory.find(1), 1);
  EXPECT_EQ(sys().gameMoney(), 0);
}

TEST_F(ShopTest, EquippingFillsThePvPSlotOfTheGunsKind) {
  struct Case {
    int gun;
    int pvpSlot;  // -1: none
  };
  for (const Case& c : {Case{3, 0}, Case{2, 1}, Case{1, -1}}) {
    SCOPED_TRACE(c.gun);
    // Without this, a slot filled by an earlier gun would still be there when gun 1, which has no
    // PvP slot, expects the map to be empty.
    sys().userData.equipedPVPItems.clear();
    sys().InventoryUpdate(c.gun, 0);
    Select(c.gun);
    Info().OnClickNamed("C_ButtonEquip");
    EXPECT_EQ(*sys().userData.equipedItems.find(0), c.gun);
    if (c.pvpSlot < 0) {
      EXPECT_EQ(sys().userData.equipedPVPItems.size(), 0u);
    } else {
      ASSERT_TRUE(sys().userData.equipedPVPItems.find(c.pvpSlot));
      EXPECT_EQ(*sys().userData.equipedPVPItems.find(c.pvpSlot), c.gun);
    }
  }
}

// The same config row gives different prices by ownership: 900 to buy gun 2, then 50 to upgrade it
// once it is in the inventory. Unknown column names differ too, giving -1 from GetCur but 0 from
// GetNext.
TEST_F(ShopTest, LookUpsAndLabelsOfAGunNotOwned) {
  Select(2);
  const ItemConfig& row = *Info().itemConfig;
  EXPECT_EQ(ControlInfoItemShop::GetCurPrice(row), 900) << "not owned: the buy price";
  EXPECT_EQ(ControlInfoItemShop::GetCurAmmoPrice(row), -1);
  EXPECT_EQ(ControlInfoItemShop::GetCur(row, "PRICEAMMO"), 7);
  EXPECT_EQ(ControlInfoItemShop::GetCur(row, "NOPE"), -1);
  EXPECT_EQ(ControlInfoItemShop::GetNext(row, "NOPE"), 0);
  EXPECT_EQ(ControlInfoItemShop::AmmoText(row), "12/0");
  EXPECT_FALSE(Info().IsCanBuyMoreAmmo());
  // No ammunition is sold for it: no "-1" and no coin; its buy price shows its gold coin.
  EXPECT_EQ(Info().priceAmmo->sceneObject()->GetComponent<hm::UILabel>()->text(), "");
  EXPECT_FALSE(Info().iconGoldOBAmmo->activeSelf());
  EXPECT_FALSE(Info().iconCashOBAmmo->activeSelf());
  EXPECT_TRUE(Info().iconGoldOB->activeSelf());
  EXPECT_FALSE(Info().iconCashOB->activeSelf());
  // A copy is changed, so the zero price does not reach the config row that the panel and the
  // later checks read.
  ItemConfig free = row;
  free.priceUnlock = 0;
  EXPECT_EQ(ControlInfoItemShop::SaleText(free), "0%") << "no division by a zero unlock price";
  ASSERT_NE(Info().btnSkin.Get(), nullptr) << "the template binds the SKINS button";
  EXPECT_FALSE(Info().btnSkin->activeSelf()) << "no skins offered for a gun not owned";
  sys().InventoryUpdate(2, 0);
  EXPECT_EQ(ControlInfoItemShop::GetCurPrice(row), 50) << "owned: the upgrade price";
  // Ownership was changed directly in the data, so the gun is selected again before the button is
  // read.
  Select(2);
  EXPECT_TRUE(Info().btnSkin->activeSelf());
  // Exactly one purchase at the ammunition price of 7, so the balance ends at 0.
  sys().userData.payMoney = 7;
  Info().OnClickNamed("ButtonAmmo");
  EXPECT_EQ(sys().payMoney(), 0);
}

}  // namespace
}  // namespace VIrizuzu::test
