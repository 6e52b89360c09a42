// The mod inventory on its template from the source content: mods 1 and 2 are upgradeable (types 1
// and 2), 8 and 9 limited-time, 11 the drone; slot 0 is open, 1 sold for 50 gold, 2 opened by 120
// gear points, 3 to 5 sold in the store as products 30 to 32.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/lootbox/ChestShortcut.h"
#include "game/config/GLootBoxConfig.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/ControlMap2D.h"
#include "game/pvp/LobbyScreens.h"
#include "game/pvp/WorldOpsUI.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shop/mods/ModExchange.h"
#include "game/shop/mods/ModInventoryControl.h"
#include "game/shop/mods/ModItem.h"
#include "tests/game/shop/ShopFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// A null pointer counts as not shown, so a missing control fails an EXPECT_TRUE without a crash.
// Only the object's own active flag is read, not those of its parents.
bool Shown(const hm::Component* c) { return c && c->sceneObject()->activeSelf(); }
bool Shown(const hm::SceneObject* o) { return o && o->activeSelf(); }
// Lets the tests pass a screen's Ref fields directly. A Ref to a scene object is read on the spot;
// a Ref to any component type becomes a plain pointer and goes to the Component overload above.
template <class T>
bool Shown(const hm::Ref<T>& ref) {
  if constexpr (std::is_same_v<T, hm::SceneObject>) return ref.Get() && ref->activeSelf();
  else return Shown(ref.Get());
}

// Each test starts from freshly initialised slots and three single copies, and the singleton's
// real state comes back afterwards. The order of the mods matters: tests take entry 0 to be the
// limited-time mod 8 and, once that is gone, the front cell to be mod 1 at level 2.3.
class ModInventoryTest : public ShopTest {
 protected:
  ModInventoryTest() : savedInventory_(mods.modInventoryData), savedSlots_(mods.modSlots) {
    RegisterLobbyScreens();
    mods.InitSlot({});
    mods.modInventoryData = {ModInventory{8, 1.0f, true, 1}, ModInventory{1, 2.3f, false, 1},
                             ModInventory{2, 1.0f, false, 1}};
  }
  ~ModInventoryTest() override {
    mods.modInventoryData = savedInventory_;
    mods.modSlots = savedSlots_;
    // The pending store slot is not among the saved values, and the store test sets it, so it is
    // returned to -1 by hand.
    mods.slotAwaitingPayment = -1;
  }

  // Opened as the world-ops lobby's mods button does; the screen fills itself 0.1 s later.
  ModInventoryControl& Open() {
    WorldOpsUI* lobby = gui->worldOps();
    EXPECT_NE(lobby, nullptr);
    if (lobby) lobby->SetMods_OnClick();
    ModInventoryControl* screen = ModInventoryControl::Existing();
    EXPECT_TRUE(Shown(screen));
    // Ten frames outlast that delay, so the cells and slots are already filled when a test gets
    // the screen.
    harness.Step(10);
    AllowSaving();  // past the system's start, which sets the state back
    return *screen;
  }
  // Finds the first cell of a mod, or null when the list has none, which is how the tests see that
  // a mod has left the inventory. If a mod has two stacks, the second must be reached through
  // listModItem.
  static ModItem* CellOf(const ModInventoryControl& screen, int modid) {
    for (const auto& cell : screen.listModItem) {
      if (cell->modInventory.modID == modid) return cell.Get();
    }
    return nullptr;
  }
  HMessageBox& Box() { return *gui->dMessageBox(); }

  // Declared before the saved copies on purpose: members are initialised in declaration order, and
  // both copies are read through this reference.
  ModManager& mods = ModManager::Instance();
  std::vector<ModInventory> savedInventory_;
  std::vector<ModSlot> savedSlots_;
};

// A row is seven cells. Up to 34 mods the minimum of five rows, 35 cells, is enough; 35 mods fill
// those exactly, so a sixth row makes 42, and 48 mods need seven rows, 49.
TEST(ModInventoryRulesTest, FillerCellsKeepFiveRowsAndOneRowPastTheLastMod) {
  for (const auto& [mods, fillers] : {std::pair{0, 35}, {34, 35}, {35, 42}, {41, 42}, {48, 49}}) {
    EXPECT_EQ(ModInventoryControl::FillerCount(mods), fillers) << mods << " mods";
  }
}

// The fraction of the level is the progress, shown with at most two decimals and no trailing
// zeros: 3.125 gives 12.5. It has to be rounded, not cut, because 2.3f is stored slightly below
// 2.3 and would otherwise read 29.99.
TEST(ModInventoryRulesTest, ProgressToTheNextLevelInPerCent) {
  for (const auto& [level, text] : {std::pair{2.3f, "30"}, {1.0f, "0"}, {1.5f, "50"}, {3.125f, "12.5"},
                                    {1.3333f, "33.33"}}) {
    EXPECT_EQ(ModInventoryPopup::ProgressText(level), text) << level;
  }
}

TEST_F(ModInventoryTest, TheLobbyOpensItWithTheModsTheSlotsAndTheFillers) {
  ModInventoryControl& screen = Open();
  ASSERT_EQ(screen.listModItem.size(), 3u);
  EXPECT_EQ(screen.FillerCells(), 35);
  ASSERT_EQ(screen.listModSlot.size(), mods.modSlots.size());
  EXPECT_FALSE(Shown(screen.listModSlot[0]->goLock)) << "the open slot";
  EXPECT_TRUE(Shown(screen.listModSlot[1]->goLock));
  EXPECT_FALSE(Shown(screen.btnCheatMod)) << "developer button without cheats";

  // Three mods and these 33 make 36, one past five full rows, so the fillers grow from 35 to 42.
  for (int i = 0; i < 33; ++i) mods.modInventoryData.push_back(ModInventory{9, static_cast<float>(i + 1), true, 1});
  screen.InitModInventory();
  EXPECT_EQ(screen.listModItem.size(), 36u);
  EXPECT_EQ(screen.FillerCells(), 42);
  // Cutting the list to 2 sends 36 - 2 = 34 cells to the pool. The fillers stay at 42, although
  // two mods alone would call for 35.
  mods.modInventoryData.resize(2);
  screen.InitModInventory();
  EXPECT_EQ(screen.listModItem.size(), 2u);
  EXPECT_EQ(screen.FillerCells(), 42) << "fillers are never taken away";
  EXPECT_EQ(screen.poolModItem.size(), 34u) << "unused cells wait, hidden, in the pool";
  EXPECT_FALSE(Shown(screen.poolModItem.front().Get()));
}

TEST_F(ModInventoryTest, EquippingFromACellFillsTheSlotAndSaves) {
  mods.modInventoryData[0].modStatus = ModInventory::ModStatus::newMod;
  ModInventoryControl& screen = Open();
  ModInventoryPopup& popup = *screen.popup;
  CellOf(screen, 8)->ModItemClick();
  EXPECT_EQ(mods.modInventoryData[0].modStatus, ModInventory::ModStatus::normal) << "the mark is cleared first";
  ASSERT_TRUE(Shown(popup.equip));
  EXPECT_TRUE(Shown(popup.btnEquip));
  EXPECT_FALSE(Shown(popup.btnUnEquip));
  EXPECT_TRUE(Shown(popup.limitedTimeDes)) << "a limited-time mod not yet counting down";

  // Taken just before equipping, so saves made while the screen opened do not count towards the
  // check.
  const int saves = prefs.SaveCount();
  // The stack holds a single copy, so equipping it removes the cell altogether and closes the
  // popup.
  popup.OnClickEquip();
  EXPECT_EQ(mods.modSlots[0].slotstatus, SlotStatus::Equip);
  EXPECT_EQ(mods.modSlots[0].modid, 8);
  EXPECT_TRUE(Shown(screen.listModSlot[0]->info));
  EXPECT_EQ(CellOf(screen, 8), nullptr) << "the last copy left the inventory";
  EXPECT_FALSE(Shown(popup.sceneObject()));
  EXPECT_GT(prefs.SaveCount(), saves);
  EXPECT_EQ(prefs.GetString("modEquip").substr(0, 6), "2:0:8:");
}

TEST_F(ModInventoryTest, EquipWarnsWithoutAFreeSlotOrForASecondModOfAType) {
  // A second stack of mod 1, so that a copy is still in the inventory after the first one is
  // equipped.
  mods.modInventoryData.push_back(ModInventory{1, 1.0f, false, 1});
  ModInventoryControl& screen = Open();
  ModInventoryPopup& popup = *screen.popup;
  CellOf(screen, 1)->ModItemClick();
  popup.OnClickEquip();
  ASSERT_EQ(mods.modSlots[0].modid, 1);

  // Opened by hand so that a free slot exists. The mod's type is then the only possible reason for
  // the refusal.
  mods.modSlots[1].slotstatus = SlotStatus::Empty;
  screen.listModItem.back()->ModItemClick();  // the other copy of mod 1
  // The box is shared and keeps its last action. Clearing it first means that an action found
  // afterwards was set by this click.
  Box().YesAction = nullptr;
  popup.OnClickEquip();
  ASSERT_TRUE(Box().YesAction) << "the same-type warning";
  EXPECT_EQ(mods.modSlots[1].slotstatus, SlotStatus::Empty) << "nothing changes";
  EXPECT_TRUE(Shown(popup.sceneObject())) << "the popup stays";
  Box().YesAction();

  // The reverse case: mod 2 is of another type than the equipped mod 1, but with this slot locked
  // again there is nowhere to put it.
  mods.modSlots[1].slotstatus = SlotStatus::Lock;
  CellOf(screen, 2)->ModItemClick();
  Box().YesAction = nullptr;
  popup.OnClickEquip();
  EXPECT_TRUE(Box().YesAction) << "the no-free-slot warning";
  EXPECT_NE(CellOf(screen, 2), nullptr) << "still in the inventory";
}

TEST_F(ModInventoryTest, UnequippingALimitedTimeModAsksFirstAndLosesIt) {
  // Equipped before the screen opens, so the slot is drawn filled from the start. A negative
  // result from EquipMod means that no slot took the mod.
  ASSERT_GE(mods.EquipMod(mods.modInventoryData[0]), 0);
  ModInventoryControl& screen = Open();
  ModInventoryPopup& popup = *screen.popup;
  mods.modSlots[0].isupgrade = true;
  // The upgraded mark was set in the slot data, so the slots are redrawn before the screen is
  // checked for it.
  screen.RefreshModSlots();
  EXPECT_TRUE(Shown(screen.listModSlot[0]->goStatus));
  screen.listModSlot[0]->ModItemSlotClick();
  EXPECT_FALSE(mods.modSlots[0].isupgrade) << "looking clears the upgraded mark";
  EXPECT_FALSE(Shown(screen.listModSlot[0]->goStatus));
  ASSERT_TRUE(Shown(popup.btnUnEquip));

  popup.OnClickUnEquip();
  ASSERT_TRUE(Box().NoAction) << "asked first";
  Box().NoAction();
  EXPECT_EQ(mods.modSlots[0].slotstatus, SlotStatus::Equip) << "No keeps it";
  // No ended the first question, so unequipping has to be asked for again. On Yes the slot empties
  // and the limited-time mod is not returned to the list.
  popup.OnClickUnEquip();
  Box().YesAction();
  EXPECT_EQ(mods.modSlots[0].slotstatus, SlotStatus::Empty);
  EXPECT_EQ(CellOf(screen, 8), nullptr) << "gone from the inventory too";
  EXPECT_FALSE(Shown(screen.listModSlot[0]->info));

  // An upgradeable mod goes back to the inventory at its level.
  screen.listModItem.front()->ModItemClick();
  popup.OnClickEquip();
  screen.listModSlot[0]->ModItemSlotClick();
  popup.OnClickUnEquip();
  // No box was answered this time: an upgradeable mod comes off at once. Its level keeps the
  // fraction, so the progress towards the next level is not lost.
  ASSERT_NE(CellOf(screen, 1), nullptr);
  EXPECT_FLOAT_EQ(CellOf(screen, 1)->modInventory.level, 2.3f);
}

// The price is 50. A confirm at 40 reports the shortfall and leaves the popup in its confirm
// state, so after the balance rises to 70 the same button can be pressed again without reopening
// anything, leaving 20.
TEST_F(ModInventoryTest, ASlotOpensForGoldOnlyWhenThePlayerHasIt) {
  ModInventoryControl& screen = Open();
  ModInventoryPopup& popup = *screen.popup;
  sys().userData.payMoney = 40;
  screen.listModSlot[1]->ModItemSlotClick();
  ASSERT_TRUE(Shown(popup.unlock));
  EXPECT_TRUE(Shown(popup.btnUnlockGold));
  EXPECT_FALSE(Shown(popup.btnUnlockPay));
  // This first click only switches the popup to its confirm state and shows the price; the gold is
  // spent by OnClickConfirmUnlock.
  popup.OnClickUnlockGold();
  EXPECT_TRUE(Shown(popup.btnConfirm));
  EXPECT_EQ(popup.lbPriceGold->text(), "50");
  popup.OnClickConfirmUnlock();
  EXPECT_EQ(wallet.shortfalls.size(), 1u) << "the shortfall dialog";
  EXPECT_EQ(mods.modSlots[1].slotstatus, SlotStatus::Lock);
  EXPECT_EQ(popup.stUnlockConfirm, ModInventoryPopup::status::unlockGold) << "the popup waits in its confirm state";
  EXPECT_TRUE(Shown(popup.sceneObject()));

  sys().userData.payMoney = 70;
  popup.OnClickConfirmUnlock();
  EXPECT_EQ(mods.modSlots[1].slotstatus, SlotStatus::Empty);
  EXPECT_EQ(sys().userData.payMoney, 20);
  EXPECT_EQ(popup.stUnlockConfirm, ModInventoryPopup::status::none);
  EXPECT_FALSE(Shown(screen.listModSlot[1]->goLock));
  EXPECT_FALSE(Shown(popup.sceneObject()));
}

TEST_F(ModInventoryTest, GearAndStoreSlotsShowTheirRoads) {
  ModInventoryControl& screen = Open();
  ModInventoryPopup& popup = *screen.popup;
  screen.listModSlot[2]->ModItemSlotClick();
  EXPECT_EQ(popup.unlockInfo->text(), HUtil::GetString(ModInventoryPopup::kTextUnlockByGearOnly));
  EXPECT_FALSE(Shown(popup.btnUnlockGold));
  EXPECT_FALSE(Shown(popup.btnUnlockPay));

  screen.listModSlot[4]->ModItemSlotClick();
  EXPECT_TRUE(Shown(popup.btnUnlockPay));
  EXPECT_TRUE(Shown(popup.btnPVP));
  EXPECT_FALSE(Shown(popup.btnUnlockGold));
  EXPECT_NE(popup.lbPricePaying->text(), "");

  // The store's grant opens the slot the popup holds, not the first one sold for money.
  mods.slotAwaitingPayment = 4;
  // Products 30 to 32 belong to slots 3 to 5 in order, so 31 is slot 4. Slot 3 is also sold for
  // money and comes first, which is why it must be seen to stay locked.
  popup.OnFinishUnlockSlotByPaying(31);
  EXPECT_EQ(mods.modSlots[4].slotstatus, SlotStatus::Empty);
  EXPECT_EQ(mods.modSlots[3].slotstatus, SlotStatus::Lock);
  EXPECT_FALSE(Shown(screen.listModSlot[4]->goLock));

  hm::test::LogCapture log;
  // One below the first slot product: the call logs an error and opens nothing.
  popup.OnFinishUnlockSlotByPaying(29);
  EXPECT_TRUE(log.Contains("ERROR::OnFinishUnlockSlotByPaying"));
  EXPECT_EQ(mods.modSlots[3].slotstatus, SlotStatus::Lock);
}

TEST_F(ModInventoryTest, TheFreeChestTimerAndTheExchangeDoor) {
  ModInventoryControl& screen = Open();
  sys().userData.LootBoxSlots_NextFreeTime = {};
  // A next free time of 0 is already past, so the chest counts as available. An hour ahead gives a
  // countdown, and no entry at all leaves the text empty.
  sys().userData.LootBoxSlots_NextFreeTime.insert_or_assign(1, std::pair{0, std::int64_t{0}});
  // The timer text is refreshed by the screen's frame update, so every change to the data needs a
  // step before it is read.
  harness.Step();
  EXPECT_EQ(screen.battleChestFreeTimer->text(), "FREE CHEST IS AVAILABLE!");
  const std::int64_t later = hm::Clock::UnixSeconds() + 3600;
  sys().userData.LootBoxSlots_NextFreeTime.insert_or_assign(1, std::pair{0, later});
  harness.Step();
  EXPECT_NE(screen.battleChestFreeTimer->text().find(HUtil::SecondToStringFull(3600)), std::string::npos);
  sys().userData.LootBoxSlots_NextFreeTime = {};
  harness.Step();
  EXPECT_EQ(screen.battleChestFreeTimer->text(), "");
  EXPECT_EQ(screen.battleChestIcon->spriteName(), ShortcutChest()->iconSpriteName);

  // Trading copies away in the exchange redraws the list under it.
  screen.GetDrone();
  ModExchange& exchange = *ModExchangeController::Get()->screen;
  EXPECT_TRUE(Shown(&exchange));
  // The exchange's cells are the inventory's spares, and go back there.
  ASSERT_EQ(exchange.listModItem.size(), 1u);
  // Kept only to recognise the same cell object later among the inventory's spares; it is compared
  // by address.
  const ModItem* lent = exchange.listModItem.front().Get();
  // Mod 8 is the only limited-time mod here, so removing it must empty the exchange's list. The
  // data is edited directly, hence the explicit change call.
  mods.modInventoryData.erase(mods.modInventoryData.begin());
  exchange.ModInventoryChange();
  EXPECT_TRUE(exchange.listModItem.empty());
  EXPECT_TRUE(exchange.pool.empty());
  const auto& spares = screen.poolModItem;
  EXPECT_NE(std::find_if(spares.begin(), spares.end(), [&](const auto& c) { return c.Get() == lent; }), spares.end());
  exchange.Hide();
  EXPECT_EQ(CellOf(screen, 8), nullptr);
}

TEST_F(ModInventoryTest, TheMapsEventBannerStaysDownAndItsEntryMessagesShow) {
  ModInventoryControl& screen = Open();
  hm::SceneObject* root = harness.Create("Map");
  ControlMap2D* map = root->AddComponent<ControlMap2D>();
  map->EventBanner = harness.world().CreateObject("EventBanner", root->transform());
  map->CheckShowEventBanner();
  EXPECT_FALSE(map->EventBanner->activeSelf()) << "live events are off";

  // Shown by any means, the banner is down again the next frame and the chest icon redrawn.
  map->EventBanner->SetActive(true);
  // A marker name that the redraw must replace; without it, an icon that was never redrawn would
  // pass the check below.
  screen.battleChestIcon->SetSpriteName("stale");
  harness.Step();
  EXPECT_FALSE(map->EventBanner->activeSelf());
  EXPECT_EQ(screen.battleChestIcon->spriteName(), ShortcutChest()->iconSpriteName);

  Box().YesAction = nullptr;
  // A positive time means the event has yet to start, and opening it shows no box. At -1 the same
  // call puts up the notice, which again is seen by the box's action having been cleared first.
  map->timeToMonkeyEventStart = 5;
  map->OpenCrossBowEvent();
  EXPECT_FALSE(Box().YesAction) << "the mini event is still to start";
  map->timeToMonkeyEventStart = -1;
  map->OpenCrossBowEvent();
  EXPECT_TRUE(Box().YesAction) << "the restart notice";
}

}  // namespace
}  // namespace VIrizuzu::test
