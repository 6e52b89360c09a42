// The mod exchange on its template from the source content: mods 8 and 9 are limited-time, mod 1
// upgradeable, mod 11 the drone traded for 300 points; a level-2 copy is worth 25 points.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/shop/mods/ModExchange.h"
#include "game/shop/mods/ModItem.h"
#include "game/shop/mods/PopupEquipDrone.h"
#include "tests/game/shop/ShopFixture.h"

namespace VIrizuzu::test {
namespace {

// ModManager is a singleton shared with other tests, so the fixture swaps in its own inventory and
// puts the old one back at the end. Mod 1 sits between the two limited-time mods, which makes the
// listing skip an entry in the middle and not just at the end.
class ModExchangeTest : public ShopTest {
 protected:
  ModExchangeTest() : saved_(ModManager::Instance().modInventoryData) {
    ModManager::Instance().modInventoryData = {ModInventory{8, 2.0f, true, 3}, ModInventory{1, 1.0f, false, 1},
                                               ModInventory{9, 1.0f, true, 1}};
  }
  ~ModExchangeTest() override { ModManager::Instance().modInventoryData = saved_; }

  ModExchange& Open() {
    EXPECT_TRUE(ModExchangeController::Open());
    return *ModExchangeController::Get()->screen;
  }
  static std::vector<int> Listed(const ModExchange& screen) {
    std::vector<int> ids;
    for (const auto& cell : screen.listModItem) ids.push_back(cell->modInventory.modID);
    return ids;
  }

  std::vector<ModInventory> saved_;
};

// The claim is called directly at 299 although its button is disabled, so the refusal must come
// from the method itself. At 300 the points drop to 0, the drone is appended to the inventory and
// the button is disabled again.
TEST_F(ModExchangeTest, ListsOnlyLimitedTimeModsAndClaimsTheDroneAt300) {
  sys().userData.modTradePoint = 299;
  ModExchange& screen = Open();
  EXPECT_EQ(Listed(screen), (std::vector<int>{8, 9}));
  EXPECT_EQ(screen.lbprogress->text(), "299/300");
  EXPECT_FALSE(screen.btnClaim->isEnabled());
  screen.OnClaimClick();
  EXPECT_EQ(sys().userData.modTradePoint, 299);
  EXPECT_EQ(ModManager::Instance().modInventoryData.size(), 3u);

  sys().userData.modTradePoint = 300;
  // The points were written straight into the user data, so the screen has to be told to redraw
  // the button.
  screen.UpdateProgress();
  EXPECT_TRUE(screen.btnClaim->isEnabled());
  screen.OnClaimClick();
  EXPECT_EQ(sys().userData.modTradePoint, 0);
  EXPECT_EQ(ModManager::Instance().modInventoryData.back().modID, ModManager::DRONE_ID_FOR_TRADE);
  EXPECT_TRUE(screen.dronereceivepopup->sceneObject()->activeSelf());
  EXPECT_FALSE(screen.btnClaim->isEnabled());
}

// The popup opens at zero copies with trading disabled. Half of three is 1.5, cut to one copy
// worth 25 points; the remaining two add 50 for a total of 75, and the emptied stack leaves the
// list while mod 9 stays.
TEST_F(ModExchangeTest, TheSliderChoosesCopiesAndTradingAStackRemovesIt) {
  ModExchange& screen = Open();
  screen.listModItem.front()->ModItemClick();
  ModExchangePopup& popup = *screen.exchangeconfirm;
  ASSERT_TRUE(popup.sceneObject()->activeSelf());
  EXPECT_EQ(popup.numtrade, 0);
  EXPECT_FALSE(popup.btnTrade->isEnabled());

  popup.amoutselect->SetValue(0.5f);  // half of three copies
  EXPECT_EQ(popup.numtrade, 1);
  EXPECT_EQ(popup.point->text(), "Trade points: 25");
  popup.OnTradeClick();
  EXPECT_EQ(sys().userData.modTradePoint, 25);
  EXPECT_EQ(ModManager::Instance().modInventoryData.front().amount, 2);
  EXPECT_TRUE(screen.haveexchange);

  screen.listModItem.front()->ModItemClick();
  popup.OnClickSelectAll();
  EXPECT_EQ(popup.numtrade, 2);
  popup.OnTradeClick();
  EXPECT_EQ(sys().userData.modTradePoint, 75);
  EXPECT_EQ(Listed(screen), (std::vector<int>{9}));
  EXPECT_EQ(screen.lbprogress->text(), "75/300");
}

// With no drone owned, the picker shows its empty side. A drone that is already chosen still
// counts as owned and gets a cell, but the cell is hidden.
TEST_F(ModExchangeTest, TheDronePickerOffersOwnedDronesButTheChosenOne) {
  // The region map's drone slot opens it.
  RegionMapNeighbours::Current().ShowPopupEquipDrone();
  ASSERT_TRUE(PopupEquipDroneController::Get() && PopupEquipDroneController::Get()->screen);
  PopupEquipDrone& picker = *PopupEquipDroneController::Get()->screen;
  EXPECT_TRUE(picker.sceneObject()->activeSelf());
  EXPECT_TRUE(picker.goNoDrone->activeSelf());
  EXPECT_FALSE(picker.goDrone->activeSelf());

  ModManager::Instance().modInventoryData.push_back(ModInventory{11, 1.0f, false, 1});
  sys().userData.droneinbattle = 11;
  picker.Show();
  EXPECT_TRUE(picker.goDrone->activeSelf());
  ASSERT_EQ(picker.listmods.size(), 1u);
  EXPECT_FALSE(picker.listmods[0]->sceneObject()->activeSelf()) << "the drone already chosen";

  // With no drone chosen, the next Show must bring the cell back. Clicking it stores the mod's id
  // as the battle drone and closes the picker.
  sys().userData.droneinbattle = 0;
  picker.Show();
  ASSERT_TRUE(picker.listmods[0]->sceneObject()->activeSelf());
  EXPECT_EQ(picker.listmods[0]->modInventory.modID, 11);
  picker.listmods[0]->ModItemClick();
  EXPECT_EQ(sys().userData.droneinbattle, 11);
  EXPECT_FALSE(picker.sceneObject()->activeSelf());
}

// The product is cut down, not rounded: 0.99 of 2 is 1.98 and gives 1. A slider value above 1 is
// capped at the stack, so 1.5 of 2 gives 2 and not 3.
TEST(ModExchangeRulesTest, CopiesAtASliderValue) {
  struct Case {
    float value;
    int amount, copies;
  };
  for (const Case c : {Case{0.5f, 3, 1}, Case{1.0f, 3, 3}, Case{0.0f, 3, 0}, Case{0.99f, 2, 1}, Case{1.5f, 2, 2}}) {
    EXPECT_EQ(ModExchangePopup::CopiesAt(c.value, c.amount), c.copies) << c.value << " of " << c.amount;
  }
}

}  // namespace
}  // namespace VIrizuzu::test
