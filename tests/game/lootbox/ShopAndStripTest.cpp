// The shop's cards (what a tap buys, the gold taken and given back) and the chest strip (the
// first-time gift, event boxes that ended, the free-chest timer and the open-now popup's prices).
#include <gtest/gtest.h>

#include <utility>

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Label.h"
#include "game/battle/lootbox/LootBoxOpeningUI.h"
#include "game/battle/lootbox/LootBoxShopUI.h"
#include "game/config/ConfigLootBox.h"
#include "game/framework/util/HUtilTime.h"
#include "game/pvp/LobbyScreens.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ManualScale.h"
#include "tests/game/lootbox/LootBoxFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

using Data = LootBoxManager::LootBoxData;

// A box row with its gold price, store product and free boxes a day.
std::string Priced(int id, int gold, int product, int freePerDay, int dropMin = 2) {
  // Minimum and maximum drops are the same number, so the box's reward count is fixed and the
  // tests can compare it exactly.
  std::string row = BoxRow(id, dropMin, dropMin, 10, 100, -1, -1, 0, freePerDay);
  // The searched text is six characters, both outer tabs included, so the new text puts those tabs
  // back. It relies on BoxRow writing 50 and 0 side by side; with no match, find returns npos and
  // replace throws std::out_of_range.
  row.replace(row.find("\t50\t0\t"), 6, "\t" + std::to_string(gold) + "\t" + std::to_string(product) + "\t");
  return row;
}

// Runs the shop screen against the fixture's box table and save data. Each test writes its own
// table with Boxes, then reaches a card through Card, which also fills in the shop pointer the
// assertions read.
class Shop : public LootBoxFixture {
 protected:
  Shop() {
    RegisterLootBoxComponents();
    // Starts with no free-box entries, so a test that wants a free box has to add its own; a box
    // with free openings but no entry counts as used up for the day.
    sys().userData.LootBoxSlots_NextFreeTime.clear();
  }
  // Runs Init on every call, so the cards follow the table, gold and free counts of that moment;
  // tests call it again after changing any of them. Returns null when there is no shop or no card
  // for the id.
  LootBoxItem* Card(int id) {
    shop = LootBoxShopUI::Get();
    if (!shop) return nullptr;
    shop->Init();
    for (LootBoxItem* card : shop->Cards()) {
      if (card->lootBoxRecord && card->lootBoxRecord->id == id) return card;
    }
    return nullptr;
  }
  static std::string Label(const hm::Ref<hm::UILabel>& l) { return l.Get() ? l.Get()->text() : "<none>"; }
  LootBoxShopUI* shop = nullptr;
};

TEST_F(Shop, CardsShowTheirOffersAndATapBuysWithTheFirstThatApplies) {
  // One box for each kind of offer: 1 has none, 2 costs 40 gold or product 27, 3 has two free
  // openings a day, and 4 costs 40 gold only and drops three.
  Boxes(Priced(1, 0, 0, 0) + Priced(2, 40, 27, 0) + Priced(3, 0, 0, 2) + Priced(4, 40, 0, 0, 3));
  ASSERT_NE(Card(1), nullptr);
  EXPECT_EQ(shop->Cards().size(), 4u);
  // The number in the name is the card's place counted from zero, as the index used here shows.
  EXPECT_EQ(shop->Cards()[1]->sceneObject()->name(), "1_LootBoxItem");

  LootBoxItem* none = Card(1);
  EXPECT_FALSE(none->Price_Ads.Get()->activeSelf() || none->Price_Gold.Get()->activeSelf() ||
               none->Price_Cash.Get()->activeSelf());
  EXPECT_EQ(Label(none->ModAmount), "2 MODS");

  LootBoxItem* free = Card(3);
  EXPECT_TRUE(free->Price_Ads.Get()->activeSelf());
  EXPECT_FALSE(free->btnWatchAdsEnabled) << "no free-time entry: 2 taken of 2";
  EXPECT_NE(Label(free->NumOfreePerDay).find("(2/2)"), std::string::npos);

  // Gold and money: gold when the player can pay, else the store.
  hm::test::LogCapture log;
  // 10 gold against a price of 40, so the tap goes straight to the store with product 27.
  sys().userData.payMoney = 10;
  Card(2)->Chest_Onclick();
  EXPECT_TRUE(log.Contains("PaymentController.purchaseItemClick: 27")) << "short of gold";
  // Emptied so that the purchase line of the first tap can't be taken for one from the second.
  log.Clear();
  // Exactly the price: 40 gold for a 40 gold box must count as enough.
  sys().userData.payMoney = 40;
  LootBoxItem* both = Card(2);
  // With enough gold the tap only asks. Nothing is bought until ConfirmBuyByGold runs, which the
  // test calls directly in place of the question's yes.
  both->Chest_Onclick();
  EXPECT_FALSE(log.Contains("purchaseItemClick"));
  both->ConfirmBuyByGold();  // the question answered yes
  EXPECT_EQ(sys().userData.payMoney, 0);
  EXPECT_EQ(mods.received.size(), 2u);
  EXPECT_EQ(LootBoxOpeningUI::Get()->listRewards.size(), 2u) << "opened on the opening screen";
}

// A card's money price is the store's text when the store knows the product, else "$ " and the
// table's default.
TEST_F(Shop, TheMoneyPriceIsTheStoresOrTheTablesDefault) {
  std::string row = Priced(2, 40, 27, 0);
  // The five characters are tab, 27, tab and the tab ending an empty field; the replacement fills
  // that field with the default price 0.99.
  row.replace(row.find("\t27\t\t"), 5, "\t27\t0.99\t");
  Boxes(row + Priced(3, 40, 28, 0));
  // The store knows product 28 only. Box 2's product 27 therefore falls back to the table, while
  // box 3 shows the store's text unchanged, comma and currency included.
  mods.prices[28] = "1,99 EUR";
  EXPECT_EQ(Label(Card(2)->CashPrice), "$ 0.99");
  EXPECT_EQ(Label(Card(3)->CashPrice), "1,99 EUR");
}

// The back button by the screen's layout: a notched screen moves it 50 right, a scaled one shrinks
// it to 0.8 in its corner, both do both, a plain one leaves it.
// Notched, the back button steps in from the corner; on a 4:3 screen the whole panel shrinks to the
// screen's width around it, the shade still covering everything.
TEST_F(Shop, TheBackButtonFollowsTheNotchedAndScaledLayouts) {
  struct Case {
    bool notched, scaled;
    float x, panelScale;
  };
  // The notch adds 50 to the button's x, 29 + 50 = 79. The scale is the ratio of the two screen
  // shapes: 4:3 divided by 16:9 is 0.75. The two effects are independent, so the fourth case has
  // both.
  for (const Case& c : {Case{false, false, 29, 1}, Case{true, false, 79, 1}, Case{false, true, 29, 0.75f},
                        Case{true, true, 79, 0.75f}}) {
    hm::Screen::SetSize(c.scaled ? 1024 : 1280, c.scaled ? 768 : 720);
    hm::SceneObject* guiRoot = harness.Create("GuiManager");
    auto* gui = guiRoot->AddComponent<GuiManager>();
    gui->manualScale = harness.Create("ManualScale", guiRoot->transform())->AddComponent<ManualScale>();
    harness.Step();
    // The flags are set after the step and before the shop is shown, so the layout of this case is
    // the one in force when Show runs.
    gui->manualScale->isIphoneX = c.notched;
    gui->manualScale->isScale = c.scaled;
    shop = LootBoxShopUI::Get();
    ASSERT_NE(shop, nullptr);
    shop->Show();
    harness.Step();
    const hm::Transform* back = shop->lbs_BtnBack.Get();
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->localPosition().x, c.x) << c.notched << c.scaled;
    EXPECT_FLOAT_EQ(back->localPosition().y, 281.0f);
    const hm::Transform* panel = shop->transform()->Find("Panel");
    const hm::Transform* shade = shop->transform()->Find("shade");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(shade, nullptr);
    EXPECT_FLOAT_EQ(panel->localScale().x, c.panelScale) << c.notched << c.scaled;
    EXPECT_FLOAT_EQ(shade->localScale().x, 1.0f);
    // The back button's outer edge stays on the screen: the corner's place plus half its 120 width.
    const float left = panel->localPosition().x + c.panelScale * (-569 + c.x - 60);
    // Unscaled and without a notch, the edge lies at -569 + 29 - 60 = -600 from the panel's
    // centre, inside the half width of 640. At 0.75 both sides shrink alike, to -450 and -480.
    EXPECT_GE(left, -640.0f * c.panelScale) << c.notched << c.scaled;
    // The shop and its GuiManager go at once, so the next case builds both anew instead of meeting
    // a shop already laid out for this one.
    harness.world().DestroyImmediate(shop->sceneObject());
    harness.world().DestroyImmediate(guiRoot);
  }
  // The screen size is shared by the whole test program, so the usual 1280 by 720 is put back for
  // the tests that follow.
  hm::Screen::SetSize(1280, 720);
}

TEST_F(Shop, GoldIsTakenOnlyWhenPaidForAndGivenBackWhenTheBoxGivesNothing) {
  // Box 5 has zero drops: it can be paid for, but opening it yields nothing.
  Boxes(Priced(2, 40, 0, 0) + Priced(5, 30, 0, 0, 0));
  sys().userData.payMoney = 39;
  // ConfirmBuyByGold is called without a tap first, so this exercises the price check made at the
  // yes, not the one made by the tap.
  Card(2)->ConfirmBuyByGold();
  EXPECT_EQ(sys().userData.payMoney, 39) << "one short: nothing taken, nothing opened";
  EXPECT_TRUE(mods.received.empty());
  // Exactly box 5's price, so a lack of gold can't be the reason nothing is bought.
  sys().userData.payMoney = 30;
  hm::test::LogCapture log;
  Card(5)->ConfirmBuyByGold();
  EXPECT_EQ(sys().userData.payMoney, 30) << "a box of nothing gives its gold back";
  // An unchanged 30 would also be seen if the gold had never been taken; the log line shows that
  // it was taken and then returned.
  EXPECT_TRUE(log.Contains("gold given back"));
}

// The free video: box 1 comes out only once the ad service reports a view watched to the end.
TEST_F(Shop, AFreeBoxComesWhenTheVideoEndsWatchedAndOnlyThen) {
  Boxes(Priced(1, 0, 0, 2) + Priced(2, 0, 0, 0));
  // The pair holds the free boxes taken today and the time the next one is due. Zero for both
  // means one can be had now.
  sys().userData.LootBoxSlots_NextFreeTime[1] = {0, 0};
  sys().isNetworkAvailable_private = true;
  // The fake service accepts the video and keeps its end callback in videoEnd, so the test decides
  // when the video ends and whether it was watched.
  mods.videoShows = true;
  LootBoxItem* card = Card(1);
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->btnWatchAdsEnabled);
  card->Chest_Onclick();
  ASSERT_TRUE(mods.videoEnd) << "the video was asked for";
  EXPECT_EQ(mods.videoTags, std::vector<std::string>{"POST-LOOTBOX"});
  EXPECT_TRUE(mods.received.empty()) << "nothing before the video ends";

  // Taking the callback out leaves videoEnd empty, so the one used after the next tap must come
  // from that tap.
  auto skipped = std::exchange(mods.videoEnd, nullptr);
  skipped(false);
  EXPECT_TRUE(mods.received.empty()) << "a video closed early gives nothing";
  // The free opening isn't used up by a skipped video, which is why the second tap below can ask
  // again.
  EXPECT_EQ(sys().userData.LootBoxSlots_NextFreeTime[1].first, 0);

  Card(1)->Chest_Onclick();
  std::exchange(mods.videoEnd, nullptr)(true);
  EXPECT_EQ(mods.received.size(), 2u) << "box 1 rolled and credited once";
  EXPECT_EQ(sys().userData.LootBoxSlots_NextFreeTime[1].first, 1);
  LootBoxOpeningUI* opening = LootBoxOpeningUI::Get();
  ASSERT_NE(opening, nullptr);
  EXPECT_TRUE(opening->sceneObject()->activeSelf());
  EXPECT_EQ(opening->listRewards.size(), 2u) << "shown as given, not rolled again";
  // Counted again after the opening screen has been looked at: showing the rewards must not credit
  // them a second time.
  EXPECT_EQ(mods.received.size(), 2u);
}

// Draws the chest strip from its prefab with three slots. Box 101 has a conversion to box 3; any
// other event box id is without one.
class Strip : public LootBoxFixture {
 protected:
  Strip() {
    RegisterLootBoxComponents();
    UseTableText<ConfigConvertEventLootBox>("converteventlootbox", "EventBoxId\tTargetBoxId\n101\t3\n");
    const auto source = hm::Template::Load(BattleChestUI::kPath);
    hm::SceneObject* drawn = source ? source->Instantiate(harness.world()) : nullptr;
    strip = drawn ? drawn->GetComponent<BattleChestUI>() : nullptr;
    // EXPECT and not ASSERT, because ASSERT returns from the function, which googletest does not
    // allow in a constructor.
    EXPECT_NE(strip, nullptr);
    // The strip's first refresh happens in this step, so each test starts with the first-time gift
    // already handled.
    harness.Step(1);
  }
  BattleChestUnlock& Popup() { return *strip->battleChestUnlock.Get(); }
  BattleChestUI* strip = nullptr;
};

TEST_F(Strip, TheFirstRefreshGivesBoxTwoReadyOnceAndEndedEventBoxesTurnIntoTheirTarget) {
  EXPECT_EQ(StateOf(0), Data::STATE_READY);
  EXPECT_EQ(Slots()[0]->boxId, 2);
  // The cleared flag is what keeps the gift from coming again; the second Refresh below leaves
  // slot 1 empty.
  EXPECT_FALSE(sys().userData.FirstTimeLootBox);
  EXPECT_EQ(strip->Cells().size(), 3u);
  EXPECT_TRUE(strip->Cells()[0]->Slot_Ready.Get()->activeSelf());
  EXPECT_TRUE(strip->Cells()[1]->Slot_Empty.Get()->activeSelf());
  strip->Refresh();
  EXPECT_EQ(StateOf(1), -1) << "given once";

  // 101 is in the conversion table and 102 is not, so one refresh shows both outcomes.
  Slots()[1] = Data{.state = Data::STATE_NONE, .boxId = 101};
  Slots()[2] = Data{.state = Data::STATE_NONE, .boxId = 102};
  strip->Refresh();
  EXPECT_EQ(Slots()[1]->boxId, 3);
  EXPECT_EQ(StateOf(2), -1) << "no conversion: emptied";
  // The converted box keeps its untouched state and is drawn as one waiting for the player to
  // start its unlock.
  EXPECT_TRUE(strip->Cells()[1]->Slot_Unlock.Get()->activeSelf());
}

// The world-ops lobby's chest tab is where a player meets the strip in play.
TEST_F(Strip, TheWorldOpsLobbysChestTabHoldsTheStrip) {
  RegisterLobbyScreens();
  const auto source = hm::Template::Load("Prefab/UI/PvP/WorldOpsUI");
  ASSERT_TRUE(source);
  hm::SceneObject* lobby = source->Instantiate(harness.world());
  ASSERT_NE(lobby, nullptr);
  hm::Transform* slots = lobby->transform()->Find("Tabs/Chest/Slots");
  ASSERT_NE(slots, nullptr);
  BattleChestUI* inLobby = slots->sceneObject()->GetComponent<BattleChestUI>();
  ASSERT_NE(inLobby, nullptr);
  // The strip inside the lobby fills its cells only once it is active and has been stepped.
  lobby->SetActive(true);
  harness.Step(1);
  EXPECT_EQ(inLobby->Cells().size(), 3u);
  EXPECT_TRUE(inLobby->battleChestUnlock.Get() != nullptr);
}

TEST_F(Strip, WithoutBoxTwoTheGiftWaits) {
  hm::test::LogCapture log;
  Boxes(BoxRow(1, 2, 2, 10));
  // The constructor's step has already given the gift, so the flag, the slots and isInitialized
  // are all set back to make Refresh go through its first run again.
  sys().userData.FirstTimeLootBox = true;
  Slots().assign(3, std::nullopt);
  strip->isInitialized = false;
  strip->Refresh();
  // The flag must survive a failed gift, or the player would never get it once box 2 is in the
  // table.
  EXPECT_TRUE(sys().userData.FirstTimeLootBox);
  EXPECT_EQ(StateOf(0), -1);
  EXPECT_TRUE(log.Contains("no box 2"));
}

TEST_F(Strip, TheFreeChestTimerReadsTheNearestEntry) {
  // Box 1 allows one free opening a day and box 2 none, so only box 1's entry can drive the text.
  Boxes(BoxRow(1, 2, 2, 10, 100, -1, -1, 0, 1) + BoxRow(2, 2, 2, 10));
  auto& free = sys().userData.LootBoxSlots_NextFreeTime;
  const auto text = [this] { return strip->battleChestFreeTimer.Get()->text(); };
  free.clear();
  strip->UpdateFreeBoxTime();
  EXPECT_EQ(text(), "");
  free[1] = {0, 0};
  strip->UpdateFreeBoxTime();
  EXPECT_EQ(text(), "FREE CHEST IS AVAILABLE!");
  // One taken of one allowed: the due time has passed, yet nothing is on offer.
  free[1] = {1, 0};
  strip->UpdateFreeBoxTime();
  EXPECT_EQ(text(), "");
  // None taken but not due yet; 3661 seconds is one hour, one minute and one second, so each part
  // of the time text is non-zero.
  free[1] = {0, LootBoxManager::CurrentTime() + 3661};
  strip->UpdateFreeBoxTime();
  EXPECT_EQ(text(), "FREE IN " + HUtil::SecondToStringFull(3661));
}

TEST_F(Strip, OpenNowTakesTheCurrentPriceExactlyAndNeverPaysThePlayer) {
  // The unlock lasts 600 seconds. After 270 there are 330 left, priced at 60 gold, so 60 buys and
  // 59 doesn't. After 5000 the remaining time is negative; the price must stop at 0, or 7 gold
  // would grow.
  const struct {
    const char* name;
    int64_t elapsed;  // seconds of the unlock gone
    int32_t gold;
    bool opens;
    int32_t goldAfter;
  } cases[] = {
      {"exact price", 270, 60, true, 0},
      {"one short", 270, 59, false, 59},
      {"past the wait", 5000, 7, true, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Slots().assign(3, std::nullopt);
    manager->AddLootBox(*Box(1), false);
    manager->ActiveBox(0);
    // Only the clock moves and no step follows, so the box is still waiting even when its time has
    // run out, and the popup can still be used on it.
    clock.AdvanceSeconds(static_cast<double>(c.elapsed));
    sys().userData.payMoney = c.gold;
    Popup().Show(0);
    EXPECT_TRUE(Popup().Button_OpenNow.Get()->activeSelf());
    EXPECT_TRUE(Popup().Button_ReduceTime.Get()->activeSelf());
    Popup().OpenNow_OnClick();
    EXPECT_EQ(StateOf(0), c.opens ? -1 : Data::STATE_WAITING);
    EXPECT_EQ(sys().userData.payMoney, c.goldAfter);
    EXPECT_EQ(Popup().sceneObject()->activeSelf(), !c.opens) << "the popup stays when short";
    // Winds the clock back so that the elapsed times of the cases don't add up.
    clock.AdvanceSeconds(-static_cast<double>(c.elapsed));
  }
  Slots().assign(3, std::nullopt);
  manager->AddLootBox(*Box(1), false);
  manager->ActiveBox(0);
  // The flag is cleared by hand, as a watched video leaves it, to check that the button
  // disappears.
  Slots()[0]->canReduceTime = false;
  Popup().Show(0);
  EXPECT_FALSE(Popup().Button_ReduceTime.Get()->activeSelf()) << "the reduce-time video once per box";
}

TEST_F(Strip, TheReduceTimeVideoShortensTheUnlockOnceWatchedAndClosesThePopup) {
  Slots().assign(3, std::nullopt);
  manager->AddLootBox(*Box(1), false);
  manager->ActiveBox(0);
  // The time at which the unlock ends; the video is expected to move it earlier.
  const int64_t before = Slots()[0]->time;
  sys().isNetworkAvailable_private = true;
  mods.videoShows = true;
  Popup().Show(0);
  Popup().ReduceTime_OnClick();
  ASSERT_TRUE(mods.videoEnd);
  EXPECT_EQ(Slots()[0]->time, before) << "nothing before the video ends";
  std::exchange(mods.videoEnd, nullptr)(true);
  // A quarter of 600 seconds is 150.
  EXPECT_EQ(Slots()[0]->time, before - 150) << "25 % of the 10-minute unlock";
  EXPECT_FALSE(Slots()[0]->canReduceTime);
  EXPECT_FALSE(Popup().sceneObject()->activeSelf());

  mods.videoShows = false;
  Popup().Show(0);
  Popup().ReduceTime_OnClick();
  // A report of a watched video is honoured only while one is pending. Here none was shown, so the
  // manager returns no value and the end time stays put.
  EXPECT_FALSE(manager->OnRewardedVideoFinished(true).has_value());
  EXPECT_EQ(Slots()[0]->time, before - 150) << "no video shown: no view is owed";
}

}  // namespace
}  // namespace VIrizuzu::test
