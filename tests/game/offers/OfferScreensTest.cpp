// The offer dialog and the piggy bank from their templates over a headless profile: the pack a
// dialog opens on, its buy down the purchase road, the gold-priced pack's price, the piggy bank's
// steps and coins, and the popup queue's road from the rotation to the dialog.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigPacks.h"
#include "game/config/ConfigRewards.h"
#include "game/map/MapScreens.h"
#include "game/offers/DialogFirstPurchase.h"
#include "game/offers/DialogPromoPack.h"
#include "game/offers/GuiRecommendPackEvent.h"
#include "game/offers/OfferDialogs.h"
#include "game/offers/OfferRotation.h"
#include "game/offers/OffersSetup.h"
#include "game/offers/PiggyBankUI.h"
#include "game/offers/PromoPackObject.h"
#include "game/store/PromoPackItem.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ManualScale.h"
#include "game/store/PaymentNeighbours.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/PopupController.h"
#include "tests/game/offers/OfferFixture.h"
#include "tests/game/shell/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// An unset label gives a readable text, so a missing reference fails the comparison and does not
// crash the test.
std::string Text(const hm::Ref<hm::UILabel>& label) { return label ? label.Get()->text() : "<none>"; }

// Runs the dialogs for real over the fixture's tables: a test opens one, steps frames where the
// card needs them, presses the buttons by calling their handlers, and reads labels, the profile or
// the log.
class OfferScreensTest : public OfferFixture {
 protected:
  OfferScreensTest() {
    RegisterShellComponents();
    InstallOfferSeams();
    AddScreenManager(harness);
    // Both values are static and shared by all tests in the process. They are reset here and again
    // in the destructor, so that neither an earlier test nor an ASSERT that ends this one decides
    // which pack the next dialog opens on.
    DialogPromoPack::isOpen = false;
    HSystem::forcePackIndex = -1;
    // Starter offer 0 (100 s) with three packs: store products 4 and 2 and the in-game item 11.
    Starter(50.0f);
  }
  // Can be called again to replace the whole family with another gold price. At the usual 50 the
  // cheapest pack is Small with 1.99, at position 1, between Big with 9.99 and Gold.
  void Starter(float goldPrice) {
    std::vector<Cells> packs = {Pack(0, 0, 4, 9.99f), Pack(1, 0, 2, 1.99f), Pack(2, 0, -11, goldPrice)};
    // ShownPack tells the packs apart by these names.
    packs[0]["name"] = "Big";
    packs[1]["name"] = "Small";
    packs[2]["name"] = "Gold";
    Family(Mng::STARTER, {Offer(0)}, packs, {Item(0, 0, "GOLD", ""), Item(1, 1, "CASH", "")});
  }
  ~OfferScreensTest() override {
    DialogPromoPack::isOpen = false;
    HSystem::forcePackIndex = -1;
  }
};

// The pack the dialog's card shows, once the card's delay has passed.
std::string ShownPack(hm::Harness& harness) {
  // Eight frames of 0.25 s let 2 s pass, enough for the card to appear. The countdown does not
  // move with them, because it follows the manual clock.
  harness.Step(8, 0.25f);
  const PromoPackObject* card = DialogPromoPack::instance()->Card();
  return card && card->cofPack_temp ? card->cofPack_temp->name : "<no card>";
}

TEST_F(OfferScreensTest, TheDialogOpensOnTheForcedPackElseTheCheapestAndBuysThroughTheStore) {
  OpenStarter(0, 10);
  OpenOfferDialog(Mng::STARTER, 0, -1);
  DialogPromoPack* dialog = DialogPromoPack::instance();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(DialogPromoPack::isOpen);
  // No position was forced, so the cheapest pack is chosen: 1.99 against 9.99 and 50.
  EXPECT_EQ(ShownPack(harness), "Small");
  // 100 s of lifetime less the 10 s since the opening leaves 90 s.
  EXPECT_EQ(Text(dialog->countDownTimeLbl), "01 : 30");
  EXPECT_EQ(dialog->currDisplayPackIndex, 1);
  ASSERT_EQ(dialog->packsPos.Get()->childCount(), 1u) << "one card";

  hm::test::LogCapture log;
  dialog->Card()->BtnBuyPack();
  // The store is reached only as far as its log line, which names the purchaseId of Small.
  EXPECT_TRUE(log.Contains("product 2")) << "the shown pack's product";
  EXPECT_TRUE(DialogPromoPack::isOpen) << "open until Later";

  dialog->BtnLater();
  EXPECT_FALSE(DialogPromoPack::isOpen);
  // Position 0 is forced and wins over the price: Big is dearer than Small.
  OpenOfferDialog(Mng::STARTER, 0, 0);
  EXPECT_EQ(ShownPack(harness), "Big");
  EXPECT_EQ(HSystem::forcePackIndex, -1) << "a forced position serves one opening";
  dialog->HideMe();
  // There are three packs, so position 7 names none and the choice falls back to the cheapest.
  OpenOfferDialog(Mng::STARTER, 0, 7);  // past the live packs
  EXPECT_EQ(ShownPack(harness), "Small");
  EXPECT_EQ(dialog->packsPos.Get()->childCount(), 1u) << "the old card went with the close";
}

TEST_F(OfferScreensTest, TheDialogShowsOnlyTheOffersFilledTitles) {
  Cells offer = Offer(0);
  offer["title1"] = "LIMITED";
  // The table's value becomes the label's local y, as checked below.
  offer["posY1"] = "250";
  offer["title3"] = "TODAY";
  offer["title2"] = offer["title4"] = "";
  Family(Mng::STARTER, {offer}, {Pack(0, 0, 4, 9.99f)});
  OpenStarter(0, 10);
  OpenOfferDialog(Mng::STARTER, 0, -1);
  const DialogPromoPack* dialog = DialogPromoPack::instance();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Text(dialog->lblTile1), "LIMITED");
  EXPECT_FLOAT_EQ(dialog->lblTile1.Get()->transform()->localPosition().y, 250);
  EXPECT_EQ(Text(dialog->lblTile3), "TODAY");
  EXPECT_FALSE(dialog->lblTile2.Get()->sceneObject()->activeSelf());
  EXPECT_FALSE(dialog->lblTile4.Get()->sceneObject()->activeSelf());
}

TEST_F(OfferScreensTest, AGoldPackWithANegativeTablePriceChargesNothing) {
  // The rows are read when the dialog opens, so the price has to be changed before that.
  Starter(-50.0f);
  OpenStarter(0, 10);
  // Position 2 is the gold pack, the one paid for inside the game and not through the store.
  OpenOfferDialog(Mng::STARTER, 0, 2);
  ASSERT_EQ(ShownPack(harness), "Gold");
  PromoPackObject* card = DialogPromoPack::instance()->Card();
  EXPECT_EQ(Text(card->promoPackPrice), "0");
  sys().userData.payMoney = 100;
  card->BtnBuyPack();
  // The press only asks; the charge would come with the Yes answer, so the amount is checked after
  // it.
  HMessageBox* box = HMessageBox::instance();
  ASSERT_TRUE(box && box->YesAction);
  box->YesAction();
  // Charging -50 as it stands would leave 100 + 50 = 150. An unchanged 100 shows that the price
  // counts as 0 in the purchase too, not just on the label.
  EXPECT_EQ(sys().payMoney(), 100);
}

TEST_F(OfferScreensTest, AnOfferWithNothingLeftOpensNoDialog) {
  OpenStarter(0, 10);
  // 90 s of lifetime remain, so it is the missing packs that keep the dialog closed, not the time.
  sys().SetBoughtAllPackInPromoType(0, Mng::STARTER);
  hm::test::LogCapture log;
  OpenOfferDialog(Mng::STARTER, 0, -1);
  EXPECT_FALSE(DialogPromoPack::isOpen);
  EXPECT_TRUE(log.Contains("no pack left"));
}

TEST_F(OfferScreensTest, TheRotationsStarterRequestReachesTheDialogThroughTheRegionMapQueue) {
  auto* popups = harness.Create("Popups")->AddComponent<PopupController>();
  OpenStarter(0, 10);
  // queueDialog is left alone here, so the request travels the installed route into the popup
  // controller instead of a recorder.
  OfferRotation rotation(sys());
  ASSERT_TRUE(rotation.TryOpenPromoPackDialog(Mng::STARTER, 0, 1, 0.0f));
  ASSERT_EQ(popups->PopupList_RegionMap.size(), 1u);
  EXPECT_EQ(popups->PopupList_RegionMap[0].PopupName, PopupController::POPUP_NAME::STARTERPACK);
  // Opened by hand in place of the controller's own turn. The entry has to carry the forced
  // position, since nothing else passes the 1 on to the dialog.
  popups->PopupList_RegionMap[0].Open();
  ASSERT_TRUE(DialogPromoPack::isOpen);
  EXPECT_EQ(ShownPack(harness), "Small") << "position 1";
}

TEST_F(OfferScreensTest, TheFirstPurchaseDialogBuildsTheBonusOnceAndReadsAMissingFlagAsCleared) {
  // Five rows for four slots: one that shows nothing, gold, a boost, a gun whose name is unknown,
  // and cash that finds no slot.
  UseTable("configfirstpurchaseitems",
           MakeTable<ConfigFirstPurchaseItem>({{{"index", "0"}, {"type", "NONE"}, {"scale", "1"}},
                                               {{"index", "1"}, {"type", "GOLD"}, {"amount", "200"}, {"scale", "1"}},
                                               {{"index", "2"}, {"type", "BOOST"}, {"item", "NOLIMITBULLET"},
                                                {"amount", "1"}, {"scale", "1"}},
                                               {{"index", "3"}, {"type", "GUN"}, {"item", "NoSuchGun"}, {"scale", "1"}},
                                               {{"index", "4"}, {"type", "CASH"}, {"amount", "9"}, {"scale", "1"}}}));
  // Dropped first, so that the bonus checked below was built from this table.
  sys().firstPurchasePack.reset();
  DialogFirstPurchase* dialog = DialogFirstPurchase::instance();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->itemsSprite.size(), 4u) << "the fifth row has no slot";
  // Called without the flag, which must count as not yet purchased: the buy and cancel buttons
  // show and OK does not.
  dialog->ShowMe({});
  EXPECT_FALSE(dialog->btnOK.Get()->activeSelf());
  EXPECT_TRUE(dialog->btnBuyNow.Get()->activeSelf());
  EXPECT_TRUE(dialog->btnCancel.Get()->activeSelf());
  ASSERT_TRUE(sys().firstPurchasePack);
  // Only row 1 gives gold. The 9 cash of row 4 must not be granted, because the player is never
  // shown it.
  EXPECT_EQ(sys().firstPurchasePack->goldAmount, 200);
  EXPECT_EQ(sys().firstPurchasePack->cashAmount, 0) << "rows past the slots are left out";
  ASSERT_EQ(sys().firstPurchasePack->listBoost.size(), 1u);
  EXPECT_EQ(sys().firstPurchasePack->listBoost[0].type, BoostItems::NoLimitBullet);
  // An unknown gun name adds no entry, so the grant never meets an invalid id.
  EXPECT_TRUE(sys().firstPurchasePack->listGunID.empty());
  // The slot is hidden by the scale of its parent and not by deactivating it.
  EXPECT_EQ(dialog->itemsSprite[0].Get()->transform()->parent()->localScale().x, 0) << "NONE hides its slot";
  EXPECT_EQ(dialog->itemsAmount[2].Get()->text(), "INFINITE BULLETS");
  EXPECT_EQ(PaymentNeighbours::Current().FirstPurchasePack()->goldAmount, 200) << "the grant takes the built bonus";

  dialog->BtnOKClick();
  // With the flag set the same dialog changes to its confirming form, with OK in place of the buy
  // button.
  dialog->ShowMe({true});
  EXPECT_TRUE(dialog->btnOK.Get()->activeSelf());
  EXPECT_FALSE(dialog->btnBuyNow.Get()->activeSelf());
  sys().firstPurchasePack.reset();
}

// The width is scaled by the screen's aspect over 1.6. At 1600 x 900 that is 1.778 / 1.6 = 1.111,
// at 1024 x 768 it is 1.333 / 1.6 = 0.833, and at 1600 x 1000 the width stays as it is.
TEST(OfferListClip, TheStripFollowsTheScreensAspectAgainstSixteenByTen) {
  EXPECT_NEAR(GuiRecommendPackEvent::ClipWidth(900, 1600, 900) / 900, 1.111f, 0.001f);
  EXPECT_NEAR(GuiRecommendPackEvent::ClipWidth(900, 1024, 768) / 900, 0.833f, 0.001f);
  EXPECT_FLOAT_EQ(GuiRecommendPackEvent::ClipWidth(900, 1600, 1000), 900);
  // A height of zero would divide by zero, so the width comes back unchanged.
  EXPECT_FLOAT_EQ(GuiRecommendPackEvent::ClipWidth(900, 1600, 0), 900);
}

TEST_F(OfferScreensTest, TheOffersButtonListsEveryPackOfTheLiveOffersWithTheStartersCountdown) {
  // Only pack 2 belongs to offer 2. Packs 0 and 1 name offers that this family does not have, so
  // they must not get a card.
  Family(Mng::PERMANENT, {Offer(2)}, {Pack(0, 0), Pack(1, 1), Pack(2, 2, 5, 4.99f)});
  OpenStarter(0, 10);
  sys().SetBoughtPackInPromoType(0, 0, Mng::STARTER);  // still carded
  MapScreens::Current().OpenRecommendPack();
  GuiRecommendPackEvent* list = GuiRecommendPackEvent::instance();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_RECOMMENDPACK);
  const auto cards = list->Cards();
  // Three starter packs, the bought one among them, and one permanent pack. A single bought pack
  // keeps its card as long as its offer has something left.
  ASSERT_EQ(cards.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cards[i]->crtType, Mng::STARTER);
    EXPECT_EQ(Text(cards[i]->lifeTimeText), "01 : 30") << i;
  }
  EXPECT_EQ(cards[3]->crtType, Mng::PERMANENT);
  EXPECT_FALSE(cards[3]->lifeTimeText.Get()->sceneObject()->activeSelf()) << "no countdown";
  EXPECT_GT(cards[1]->transform()->localPosition().x, cards[0]->transform()->localPosition().x);
  // The card's box sits just over the item pictures and under the buy button, 280 x 500 whatever the layout.
  const hm::Widget* pic = list->PromoPackItemTemplate->transform()->Find("Images/Pic")->sceneObject()->GetComponent<hm::Widget>();
  for (const PromoPackObject* card : cards) {
    const hm::Widget* depth = card->sceneObject()->GetComponent<hm::Widget>();
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->depth(), pic->depth() + 1);
    EXPECT_LT(depth->depth(), card->btnBuy->GetComponent<hm::Widget>()->depth());
    const auto* box = card->sceneObject()->GetComponent<hm::UIBoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->size.x, 280);
    EXPECT_FLOAT_EQ(box->size.y, 500);
  }

  hm::test::LogCapture log;
  // 5 is the purchaseId of the permanent pack, so the card buys its own pack and not one of the
  // starter's.
  cards[3]->BtnBuyPack();
  EXPECT_TRUE(log.Contains("product 5"));

  // A holder with a grid places the rebuilt cards at once.
  auto* grid = list->Container->sceneObject()->AddComponent<hm::UIGrid>();
  // Cells of 300 put the second card 300 and the fourth 3 x 300 = 900 from the first.
  grid->cellWidth = 300;
  // No frame is stepped between this call and the reads below, so Init itself must both drop the
  // old cards and lay out the new ones.
  list->Init();
  const auto laid = list->Cards();
  ASSERT_EQ(laid.size(), 4u);
  EXPECT_FLOAT_EQ(laid[1]->transform()->localPosition().x - laid[0]->transform()->localPosition().x, 300.0f);
  EXPECT_FLOAT_EQ(laid[3]->transform()->localPosition().x - laid[0]->transform()->localPosition().x, 900.0f);
  // The grid was added for this check alone and goes before the holder is used again.
  harness.world().DestroyImmediate(grid);

  // Nothing live: the list closes itself.
  sys().SetBoughtAllPackInPromoType(0, Mng::STARTER);
  // The first argument is the offer's id, 2 for the permanent family and 0 for the starter.
  sys().SetBoughtAllPackInPromoType(2, Mng::PERMANENT);
  // With both offers sold out there is no card to build, and the map's sub-state is given back
  // along with the hidden list.
  list->Init();
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_NONE);
  EXPECT_FALSE(list->sceneObject()->activeSelf());
}

// Drives the piggy bank by its step counter. Showing the view advances the step by one, and the
// gold is the step times 10, capped at 95. Then either the popup opens, or ten coins fly to the
// icon and count it up from the old amount.
class PiggyBankTest : public OfferFixture {
 protected:
  PiggyBankTest() {
    RegisterShellComponents();
    InstallOfferSeams();
    AddScreenManager(harness);
    // Level 2 never shows its popup past step 1, so every later step flies its coins.
    UseTable("configpiggybankinfo",
             MakeTable<ConfigPiggyBankInfo>({{{"PigLevel", "1"}, {"GoldPerStep", "10"}, {"GoldMax", "95"},
                                              {"ShowingSteps", "1|3|5"}, {"ShowingStepDistance", "5"},
                                              {"ShowingDayDistance", "2"}, {"PurchaseID", "13"}},
                                             {{"PigLevel", "2"}, {"GoldPerStep", "10"}, {"GoldMax", "95"},
                                              {"ShowingSteps", "1"}, {"ShowingStepDistance", "0"},
                                              {"ShowingDayDistance", "2"}, {"PurchaseID", "14"}}}));
    InstallOfferHooks(sys());  // the profile's piggy-bank row
    // Level 1 uses the first row: popups at steps 1, 3 and 5, then at each multiple of 5, and
    // product 13.
    sys().userData.piggyBank_PigLevel = 1;
    // May be null, which is why each test that uses the view asserts it first.
    view = PiggyBankUI::instance();
  }
  // The icon's gold after each frame until no coin flies (at most `seconds`), repeats left out.
  std::vector<std::string> CountUp(float seconds) {
    // Starts with the text already on the icon, so the first entry is the amount before the next
    // coin lands.
    std::vector<std::string> seen{Text(view->PiggyIcon_GoldNum)};
    // The time limit ends the loop even if a coin never lands, so a stuck flight fails the test
    // and does not hang it.
    for (float t = 0; t < seconds && view->CoinsInFlight() > 0; t += hm::Harness::kDefaultDelta) {
      harness.Step();
      if (Text(view->PiggyIcon_GoldNum) != seen.back()) seen.push_back(Text(view->PiggyIcon_GoldNum));
    }
    return seen;
  }
  bool Backdrop() const { return view->PiggyIcon_TransBG && view->PiggyIcon_TransBG->activeSelf(); }
  PiggyBankUI* view = nullptr;
};

TEST_F(PiggyBankTest, TheCoinsLandOneGoldEachAndTheLastSetsTheCappedAmount) {
  ASSERT_NE(view, nullptr);
  // Showing moves the step from 9 to 10: before it 9 x 10 = 90, after it 100, cut to the cap of
  // 95.
  sys().userData.piggyBank_CurStep = 9;
  view->Show();
  EXPECT_EQ(sys().userData.piggyBank_CurStep, 10);
  EXPECT_EQ(view->PreGoldNum, 90);
  EXPECT_EQ(view->CurGoldNum, 95);
  EXPECT_TRUE(view->PopupShown()) << "step 10: a multiple of 5";
  EXPECT_EQ(Text(view->PiggyPopup_Text), "PIGGY BANK IS FULL");
  EXPECT_EQ(view->CoinsInFlight(), 0) << "the popup shows instead of the icon";

  view->PopupPiggy_CloseButton_OnClick();
  // The next step is 8, neither listed nor a multiple of 5, so coins fly from 70 to 80.
  sys().userData.piggyBank_CurStep = 7;
  view->Show_();  // step 8: the icon, ten coins
  EXPECT_FALSE(view->PopupShown());
  ASSERT_EQ(view->CoinsInFlight(), 10);
  EXPECT_TRUE(Backdrop());
  // 0.7 s is just under the flight time, so the icon must still show the old amount.
  harness.Step(static_cast<int>(0.7f / hm::Harness::kDefaultDelta));
  EXPECT_EQ(Text(view->PiggyIcon_GoldNum), "70") << "the first coin lands after its 0.75 s flight";
  EXPECT_EQ(CountUp(3.0f), (std::vector<std::string>{"70", "71", "72", "73", "74", "75", "76", "77", "78", "79", "80"}));
  EXPECT_EQ(view->CoinsInFlight(), 0);
  EXPECT_FALSE(Backdrop());
  EXPECT_EQ(Text(view->PiggyPopup_Text), "PIGGY BANK");

  // Step 12 follows step 11, and both are over the cap: 95 before and after leaves nothing to
  // count.
  sys().userData.piggyBank_CurStep = 11;
  view->Show_();  // full: no coin flies
  EXPECT_EQ(view->CoinsInFlight(), 0);
  EXPECT_EQ(Text(view->PiggyIcon_GoldNum), "95");
}

TEST_F(PiggyBankTest, BelowTheCapTheCountPassesItAndTheLastCoinSetsTheCap) {
  ASSERT_NE(view, nullptr);
  // At level 1, step 10 would open the popup and no coin would fly.
  sys().userData.piggyBank_PigLevel = 2;
  sys().userData.piggyBank_CurStep = 9;
  view->Show();
  ASSERT_EQ(view->CoinsInFlight(), 10);
  // Ten coins fly although only 5 gold are missing. Nine of them add one each, from 91 to 99, and
  // the last writes the true amount, 95, in place of 100.
  EXPECT_EQ(CountUp(3.0f),
            (std::vector<std::string>{"90", "91", "92", "93", "94", "95", "96", "97", "98", "99", "95"}));
}

TEST_F(PiggyBankTest, TappingTheIconOrHidingEndsTheFlight) {
  ASSERT_NE(view, nullptr);
  sys().userData.piggyBank_PigLevel = 2;
  // The step becomes 4, so the icon counts from 30 to 40.
  sys().userData.piggyBank_CurStep = 3;
  view->Show();
  // Stops in the middle of the flight, since the tap has to end coins that are still in the air.
  harness.Step(60);
  ASSERT_GT(view->CoinsInFlight(), 0);
  view->IconPiggy_OnClick();
  EXPECT_EQ(view->CoinsInFlight(), 0);
  // The tap skips the rest of the count and puts the final amount on the icon at once.
  EXPECT_EQ(Text(view->PiggyIcon_GoldNum), "40");
  EXPECT_TRUE(view->PopupShown());
  // Frames enough for a leftover coin to land. If one did, the text would move away from 40.
  harness.Step(120);
  EXPECT_EQ(Text(view->PiggyIcon_GoldNum), "40") << "no coin of the ended flight lands";

  view->PopupPiggy_CloseButton_OnClick();
  // Step 5 is not due a popup at level 2, so a second flight starts, this time to be ended by
  // Hide.
  view->Show_();
  ASSERT_EQ(view->CoinsInFlight(), 10);
  view->Hide();
  EXPECT_EQ(view->CoinsInFlight(), 0);
}

TEST_F(PiggyBankTest, ThePopupIsDueAtTheListedStepsThenAtTheDistance) {
  ASSERT_NE(view, nullptr);
  std::vector<int> popupAt;
  for (int step = 1; step <= 20; ++step) {
    // The popup is not closed between the rounds, so a step without one must also hide the popup
    // of the step before, or 2 would follow 1 in the list.
    view->Show_();
    if (view->PopupShown()) popupAt.push_back(step);
  }
  // 1, 3 and 5 come from the list; after it the distance of 5 takes over with 10, 15 and 20.
  EXPECT_EQ(popupAt, (std::vector<int>{1, 3, 5, 10, 15, 20}));
}

TEST_F(PiggyBankTest, OpeningStartsTheStorePurchaseOfTheLevelsProduct) {
  ASSERT_NE(view, nullptr);
  hm::test::LogCapture log;
  // The id comes from the PurchaseID of the row for the current level, here level 1.
  view->PopupPiggy_OpenButton_OnClick();
  EXPECT_TRUE(log.Contains("product 13"));
}

// Beside the energy bar at 16:9, the icon would reach past a 4:3 screen's left edge.
TEST_F(PiggyBankTest, TheIconStaysOnA43Screen) {
  ASSERT_NE(view, nullptr);
  const float wide = view->PiggyIcon->transform()->localPosition().x;
  GuiManager* gui = GuiManager::Existing();
  ASSERT_NE(gui, nullptr);
  // The test places the scale component itself, so that it can switch between the two screen
  // shapes without a real screen.
  gui->manualScale = harness.Create("Scale")->AddComponent<ManualScale>();
  view->Show();
  EXPECT_FLOAT_EQ(view->PiggyIcon->transform()->localPosition().x, wide) << "16:9 keeps its place";
  // This flag alone marks the narrower screen, and the place is worked out again at the next Show.
  gui->manualScale->isScale = true;
  view->Show();
  // The width is needed because the position is the icon's centre: its left edge lies half a width
  // further left, and the screen's edge is at -960 / 2 = -480.
  const auto* icon = view->PiggyIcon->GetComponent<hm::UISprite>();
  ASSERT_NE(icon, nullptr);
  // 4:3 at 720 lines is 960 wide.
  EXPECT_GE(view->PiggyIcon->transform()->localPosition().x - icon->width() / 2.0f, -480.0f);
}

TEST_F(PiggyBankTest, OnlyWonCampaignBattlesAfterTheQuietDaysStep) {
  using K = RegionMissionType;
  auto& regions = sys().userData.regionStoreDatas;
  // The third value is the region's main mission. At 7 the piggy bank is still locked, at 8 it is
  // open.
  regions = {RegionStoreData(1, false, 7, 0, 0)};
  EXPECT_FALSE(PiggyBankUI::ShouldStep(sys(), K::Main, true)) << "locked up to main mission 7";
  regions = {RegionStoreData(1, false, 8, 0, 0)};
  // Three days since the last purchase is past the row's ShowingDayDistance of 2, so from here on
  // only the battle decides.
  sys().userData.piggyBank_BuyingTime = clock.UtcTicks() - 3 * hm::kTicksPerDay;
  for (const K kind : {K::Main, K::Special, K::Farm}) EXPECT_TRUE(PiggyBankUI::ShouldStep(sys(), kind, true));
  for (const K kind : {K::Trial, K::WorldOps, K::PvP}) EXPECT_FALSE(PiggyBankUI::ShouldStep(sys(), kind, true));
  // The same battle lost: the last argument tells whether it was won.
  EXPECT_FALSE(PiggyBankUI::ShouldStep(sys(), K::Main, false));
  // Exactly two days is not enough, so the comparison is strict.
  sys().userData.piggyBank_BuyingTime = clock.UtcTicks() - 2 * hm::kTicksPerDay;
  EXPECT_FALSE(PiggyBankUI::ShouldStep(sys(), K::Main, true)) << "two quiet days are not over at two";
}

// The step after a won battle goes through the screen manager, and the opened piggy bank leaves it.
TEST_F(PiggyBankTest, ACheckedStepShowsTheKeptViewAndAPurchaseHidesIt) {
  ASSERT_NE(view, nullptr);
  sys().userData.regionStoreDatas = {RegionStoreData(1, false, 8, 0, 0)};
  // Together with mission 8 this meets the conditions of ShouldStep, so Check goes on to show the
  // view.
  sys().userData.piggyBank_BuyingTime = clock.UtcTicks() - 3 * hm::kTicksPerDay;
  PiggyBankUI::Check(RegionMissionType::Main, true);
  GuiManager* gui = GuiManager::Existing();
  ASSERT_NE(gui, nullptr);
  PiggyBankUIController* controller = PiggyBankUIController::Of(*gui);
  EXPECT_TRUE(gui->IsRegistered(*controller));
  // The controller must hold the same object that instance() returned; a second view would leave
  // this one on screen after a purchase.
  EXPECT_EQ(controller->piggyBank.Get(), view) << "one view, kept";
  EXPECT_TRUE(view->sceneObject()->activeSelf());
  EXPECT_EQ(sys().userData.piggyBank_CurStep, 1);
  // The purchase side hides the view through this link, without calling the piggy bank directly.
  PaymentNeighbours::Current().HidePiggyBank();
  EXPECT_FALSE(view->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace VIrizuzu::test
