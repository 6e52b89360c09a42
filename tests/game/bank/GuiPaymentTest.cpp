// The bank from its template over a headless profile and the shipped tables: the tabs and the panel
// it returns to, the boost the loadout asked for equipped on closing, card placement, the special
// cash offer in front, the delayed rebuilds, the counters, and the bank cells (limited, daily,
// amount 0, the timed no-reload sale).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/bank/BankSetup.h"
#include "game/bank/DialogNotEnough.h"
#include "game/bank/GuiPayment.h"
#include "game/bank/GuiPaymentItem.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigPacks.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "game/map/MapScreens.h"
#include "game/offers/OffersSetup.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/RecommendPackMng.h"
#include "game/store/PaymentNeighbours.h"
#include "game/startup/ShellComponents.h"
#include "tests/game/config/WeaponTestTables.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

using hm::test::Cells;
using hm::test::MakeTable;

std::string Text(const hm::Ref<hm::UILabel>& l) { return l ? l.Get()->text() : "<none>"; }

class GuiPaymentTest : public ProfileFixture {
 protected:
  GuiPaymentTest() {
    RegisterShellComponents();
    RegisterBankComponents();
    InstallOfferSeams();
    InstallBankSeams();
    AddScreenManager(harness);
    // Both flags are static, so a rebuild requested in one test would otherwise still be pending
    // in the next.
    GuiPayment::reinitRecommendPack = GuiPayment::reinitCashPack = false;
    // Fetched last, after components, seams and the screen manager are in place. It can be null,
    // so the bank tests assert it before use.
    bank = GuiPayment::instance();
  }
  GuiPayment* bank = nullptr;
};

TEST_F(GuiPaymentTest, OpeningRemembersThePanelBeforeTheFirstOpeningAndClosingGoesBackToIt) {
  ASSERT_NE(bank, nullptr);
  sys().SetSubMapState(SubMapState::MAP_STATE_EVENT);
  MapScreens::Current().OpenBank(MapScreens::kBankPayMoney);
  EXPECT_TRUE(bank->IsOpen());
  EXPECT_EQ(bank->curTagIndex, TabIndex::Gold);
  EXPECT_TRUE(bank->previousSubStateIsLazyEvent);
  // Switching tabs while the bank is open must not replace the remembered panel; the event state
  // checked after closing would be lost if it did.
  bank->ShowPayment(BankShopTab::GameMoney);
  EXPECT_EQ(bank->curTagIndex, TabIndex::Cash);
  // Strips are indexed by TabIndex, and Cash is index 2, so just that strip may be active.
  for (std::size_t i = 0; i < GuiPayment::kTabs; ++i) {
    EXPECT_EQ(bank->posShowItem[i].Get()->sceneObject()->activeSelf(), i == 2) << "only the current tab's strip";
  }
  bank->OnCloseClick();
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_EVENT);
  EXPECT_FALSE(bank->previousSubStateIsLazyEvent);
  EXPECT_FALSE(bank->IsOpen());
}

TEST_F(GuiPaymentTest, EveryTabDrawsItsShippedOffersAsCards) {
  ASSERT_NE(bank, nullptr);
  struct Case {
    BankShopTab ask;
    TabIndex tab;
  };
  // The tab a caller asks for and the tab the bank shows are separate enums, so each pair is
  // spelled out rather than cast.
  for (const Case& c : {Case{BankShopTab::PayMoney, TabIndex::Gold}, Case{BankShopTab::GameMoney, TabIndex::Cash},
                        Case{BankShopTab::PvPMedal, TabIndex::Medal}, Case{BankShopTab::Item, TabIndex::Item},
                        Case{BankShopTab::Extra, TabIndex::Extra}}) {
    bank->ShowPayment(c.ask);
    SCOPED_TRACE(static_cast<int>(c.tab));
    EXPECT_EQ(bank->curTagIndex, c.tab);
    const auto cards = bank->Cards(c.tab);
    EXPECT_FALSE(cards.empty());
    // The bank's own counter for the tab must agree with the cards found in the scene. This holds
    // while no special cash offer is showing, as that card is left out of the counter.
    EXPECT_EQ(static_cast<std::size_t>(bank->index[static_cast<std::size_t>(c.tab)]), cards.size());
  }
  bank->ShowPayment(BankShopTab::Pack);
  EXPECT_TRUE(bank->isInitialised);
  EXPECT_FALSE(bank->Tabs[0].Get()->isEnabled()) << "the current tab's button";
  EXPECT_TRUE(bank->Tabs[1].Get()->isEnabled());
}

// The bank may be drawn behind the loading screen: the badge follows the sale as the first opening finds it.
TEST_F(GuiPaymentTest, TheFirstOpeningMarksTheBoostSaleAsItStandsThenAndTheNotchedLayoutMovesTheExit) {
  ASSERT_NE(bank, nullptr);
  struct Case {
    std::int32_t saleAtDrawing, saleAtOpening;
    const char* badge;
  };
  // A value of -1 means no sale. The first two cases change the sale between drawing and opening,
  // so a badge fixed at drawing time would fail both; the third keeps it unchanged.
  for (const Case& c : {Case{-1, 1, "Sale"}, Case{1, -1, ""}, Case{1, 1, "Sale"}}) {
    SCOPED_TRACE(std::to_string(c.saleAtDrawing) + " then " + std::to_string(c.saleAtOpening));
    sys().idBoostSale(c.saleAtDrawing);
    // Init draws the bank afresh and leaves it hidden, which makes the OpenBank below count as a
    // first opening in every round.
    bank->Init();
    EXPECT_FALSE(bank->sceneObject()->activeSelf());
    sys().idBoostSale(c.saleAtOpening);
    MapScreens::Current().OpenBank(MapScreens::kBankPack);
    EXPECT_EQ(Text(bank->lbSaleOfBoost), c.badge);
    bank->OnCloseClick();
  }
  // The shift is measured against the present position, so the check holds wherever the template
  // puts the exit button.
  const float x = bank->BigBank_Exit->localPosition().x;
  bank->AutoScaleIphoneX();
  EXPECT_FLOAT_EQ(bank->BigBank_Exit->localPosition().x, x + 50);
}

TEST_F(GuiPaymentTest, TheLoadoutsBoostIsHighlightedAndEquippedWhenTheBankCloses) {
  ASSERT_NE(bank, nullptr);
  std::vector<std::int32_t> equipped;
  // Passes the boost's id along with a callback; the bank keeps the id in idItemBuy until it
  // closes and only then hands it to the callback.
  EntryRegionServices::Current().OpenBank(EntryRegionServices::BankTab::Extra, 12,
                                          [&equipped](std::int32_t id) { equipped.push_back(id); });
  EXPECT_EQ(bank->curTagIndex, TabIndex::Extra);
  EXPECT_EQ(bank->idItemBuy, 12);
  const hm::Transform* over = bank->goOverYellow.Get()->transform();
  // The highlight icons are matched by name, item 12 to "IconOver12", and every other child must
  // be off.
  for (std::size_t i = 0; i < over->childCount(); ++i) {
    const hm::SceneObject* icon = over->GetChild(i)->sceneObject();
    EXPECT_EQ(icon->activeSelf(), icon->name() == "IconOver12") << icon->name();
  }
  bank->OnCloseClick();
  EXPECT_EQ(equipped, std::vector<std::int32_t>{12});
  EXPECT_EQ(bank->idItemBuy, 0);
  // The second visit carries no request. Because closing reset idItemBuy to 0, the callback must
  // not run again with the old id.
  bank->ShowPayment(BankShopTab::Extra);
  bank->OnCloseClick();
  EXPECT_EQ(equipped.size(), 1u) << "nothing asked, nothing equipped";
}

TEST_F(GuiPaymentTest, CardsSitSideBySideByWidthAndTheSpecialCashOfferComesFirstUncounted) {
  ASSERT_NE(bank, nullptr);
  // Builds one pack row. The cells that vary are the index, the promo type and the background,
  // which affects how much room the card takes.
  const auto pack = [](const char* index, const char* promo, const char* bg) {
    return Cells{{"index", index}, {"promoType", promo}, {"purchaseId", "5"}, {"bgExt", bg}, {"buyTimes", "1"}};
  };
  UseTable("configgamemoney", MakeTable<ConfigRecommend>({{{"id", "0"}, {"lifeTime_", "0"}}}));
  UseTable("configgamemoneypacks", MakeTable<ConfigRecommendPack>({pack("0", "0", "bg2_gold"), pack("1", "0", "bg2_gold"),
                                                                   pack("2", "0", "bg1_gold")}));
  // The special offer has its own pair of tables. They are in place from the start, but its card
  // appears only once the profile says the offer is running.
  UseTable("configsuggestioncash", MakeTable<ConfigRecommend>({{{"id", "0"}, {"lifeTime_", "600"}}}));
  UseTable("configsuggestioncashpacks", MakeTable<ConfigRecommendPack>({pack("0", "1", "bg1_gold")}));
  bank->ShowPayment(BankShopTab::GameMoney);
  auto cards = bank->Cards(TabIndex::Cash);
  ASSERT_EQ(cards.size(), 3u);
  std::vector<float> xs;
  for (const PromoPackObject* card : cards) xs.push_back(card->transform()->localPosition().x);
  // The steps depend on the backgrounds: 600 between the two bg2_gold cards (150 to 750), but 450
  // from the second of them to the bg1_gold card (750 to 1200).
  EXPECT_EQ(xs, (std::vector<float>{150, 750, 1200}));

  // The offer is visible while an id is set and its lifetime has not run out, so it is opened now
  // and given 600 to run.
  sys().userData.curIdSpecialCashPackByGun = 1;
  sys().userData.lastTimeOpenSpecialCashPack = hm::Clock::LocalTicks();
  auto& configs = ConfigManager::instance();
  // ConfigManager is a shared instance, so the old lifetime is kept and put back. That happens
  // only after InitCashPack, which needs the offer visible while it builds the cards.
  const auto life = configs.specialCashPackTimelife;
  configs.specialCashPackTimelife = 600;
  ASSERT_TRUE(sys().IsSpecialCashPackVisible());
  bank->InitCashPack();
  configs.specialCashPackTimelife = life;
  cards = bank->Cards(TabIndex::Cash);
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(cards[0]->crtType, RecommendPackMng::SPEICAL_CASH);
  EXPECT_EQ(bank->index[2], 3) << "the special offer's card is not counted";
}

TEST_F(GuiPaymentTest, ADelayedCashRebuildRunsOnceAndClearsItsFlag) {
  ASSERT_NE(bank, nullptr);
  // The tab must be drawn first, since the test takes the front card below and front() on an empty
  // list is undefined.
  bank->ShowPayment(BankShopTab::GameMoney);
  // This only raises the flag; the rebuild itself happens in later frames.
  PaymentNeighbours::Current().BankInitCashPackWithDelay();
  EXPECT_TRUE(GuiPayment::reinitCashPack);
  // Held weakly: a rebuilt card may take the old one's memory.
  const hm::Ref<PromoPackObject> before(bank->Cards(TabIndex::Cash).front());
  harness.Step(1, 0.25f);
  EXPECT_TRUE(before) << "not before half a second";
  // The time passed is 0.25 after the first step and 0.75 after these two, which is beyond the
  // half second delay.
  harness.Step(2, 0.25f);
  EXPECT_FALSE(GuiPayment::reinitCashPack);
  EXPECT_FALSE(before) << "the card was rebuilt";
  EXPECT_FALSE(bank->Cards(TabIndex::Cash).empty());
}

TEST_F(GuiPaymentTest, PermanentBoostCountersShowTheOwnedMarkElseTheTrialCount) {
  ASSERT_NE(bank, nullptr);
  // The three slots cover three displays: slot 0 is owned for good and shows the mark with no
  // number, slot 1 is not owned and shows 0 in the empty colour, and slot 2 shows its count of 4.
  sys().userData.inventoryBoostItem[static_cast<std::int32_t>(BoostItems::NoLimitBullet)] = 1;
  sys().userData.inventoryBoostItem[static_cast<std::int32_t>(BoostItems::IncreaseDamage50)] = 4;
  bank->ShowPayment(BankShopTab::Extra);
  EXPECT_TRUE(bank->spBoostInfi[0].Get()->sceneObject()->activeSelf());
  EXPECT_EQ(Text(bank->textBoost[0]), "");
  EXPECT_FALSE(bank->spBoostInfi[1].Get()->sceneObject()->activeSelf());
  EXPECT_TRUE(bank->goXBoost[1].Get()->activeSelf());
  EXPECT_EQ(Text(bank->textBoost[1]), "0");
  EXPECT_EQ(bank->textBoost[1].Get()->color(), bank->colorEmpty);
  EXPECT_EQ(Text(bank->textBoost[2]), "4");
  EXPECT_EQ(bank->textBoost[2].Get()->color(), bank->colorHaveBoost);
}

TEST_F(GuiPaymentTest, TheShortfallDialogsMoreButtonOpensTheBankOnItsKind) {
  ASSERT_NE(bank, nullptr);
  DialogNotEnough* dialog = DialogNotEnough::instance();
  ASSERT_NE(dialog, nullptr);
  dialog->BtnPayMoneyBuyMore();
  EXPECT_TRUE(bank->IsOpen());
  EXPECT_EQ(bank->curTagIndex, TabIndex::Gold);
  // The flag is static, so it is cleared here to keep it from reaching a later test.
  DialogNotEnough::isOpen = false;
}

// ---- the bank cells ----

class BankCellTest : public GuiPaymentTest {
 protected:
  // Builds a fresh cell in the harness world and sets it up with its own copy of the row. A
  // template that fails to load or lacks the component gives null, so callers assert the result
  // first.
  GuiPaymentItem* Cell(const PackConfig& row) {
    const auto source = hm::Template::Load(GuiPayment::kCellPath);
    hm::SceneObject* o = source ? source->Instantiate(harness.world()) : nullptr;
    GuiPaymentItem* cell = o ? o->GetComponent<GuiPaymentItem>() : nullptr;
    if (cell) cell->SetUp(std::make_shared<PackConfig>(row), nullptr);
    return cell;
  }
  // A priced gold row of 100 units. Payment type 0 is a plain sale, 1 is limited with param as the
  // limit, and 2 is daily with param as the number of days; idx is the key under which the profile
  // records purchases.
  static PackConfig Row(std::int16_t paymentType, std::int32_t param, std::int16_t idx = 4) {
    PackConfig r;
    r._value = 100;
    r.typeA = 1;
    r.Price = 0.99f;
    r.paymentType = paymentType;
    r.paymentParam = param;
    r.paymentIdx = idx;
    r.icon = "Icon_Gold0";
    return r;
  }
};

TEST_F(BankCellTest, ALimitedRowCountsDownToSoldOutAndADailyRowNotesItsTotal) {
  GuiPaymentItem* limited = Cell(Row(1, 3));
  ASSERT_NE(limited, nullptr);
  // Two of three bought leaves "1 LEFT". The cell does not follow the profile by itself, so
  // CheckSoldOut is called after each change.
  sys().userData.boughtLimitedPacks[4] = 2;
  limited->CheckSoldOut();
  EXPECT_EQ(Text(limited->lbSpecNote), "1 LEFT");
  EXPECT_EQ(limited->boughtStatus, PaymentBoughtStatus::None);
  sys().userData.boughtLimitedPacks[4] = 3;
  limited->CheckSoldOut();
  EXPECT_EQ(limited->boughtStatus, PaymentBoughtStatus::SoldOut);
  EXPECT_EQ(Text(limited->lbPrice), "SOLD OUT");
  hm::test::LogCapture log;
  limited->OnClick();
  EXPECT_FALSE(log.Contains("product 4")) << "sold out: no purchase";

  GuiPaymentItem* daily = Cell(Row(2, 30, 5));
  ASSERT_NE(daily, nullptr);
  // The note gives the total over the whole period: 100 a day × 30 days = 3,000.
  EXPECT_EQ(Text(daily->lbSpecNote), "3,000 over 30 days");
  // A recorded start time under the row's key, 5, is what marks the daily pack as running.
  sys().userData.serverTimeStartDailyPacks[5] = 1;
  daily->CheckInUse();
  EXPECT_EQ(daily->boughtStatus, PaymentBoughtStatus::InUse);
}

TEST_F(BankCellTest, AnAmountZeroRowIsInert) {
  PackConfig row = Row(0, 0);
  row._value = 0;
  GuiPaymentItem* cell = Cell(row);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->inert);
  hm::test::LogCapture log;
  cell->OnClick();
  EXPECT_FALSE(log.Contains("product 4"));

  // The counterpart to the inert cell: the same row with its amount of 100 does log the product.
  // This shows that the missing entry above comes from the zero amount.
  GuiPaymentItem* sold = Cell(Row(0, 0));
  ASSERT_NE(sold, nullptr);
  sold->OnClick();
  EXPECT_TRUE(log.Contains("product 4")) << "a plain store row buys";
}

TEST_F(BankCellTest, TheNoReloadSaleCountsDownAndEndsTheSale) {
  // A clock that stands still, so the countdown reads exactly what was set.
  hm::ManualClock clock(hm::UnixSecondsToTicks(1'700'000'000));
  hm::ScopedClock useClock(clock);
  PackConfig row = Row(0, 0, -1);
  // Type 11 is 10 plus boost 1, the same boost that idBoostSale names below, so this cell is the
  // one on sale.
  row.typeA = 11;
  row.priceType = 1;
  row.newPrice = 2000;
  sys().idBoostSale(1);
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as 01 : 02 : 05.
  sys().userData.timeSaleBoostEnd = HUtil::GetNumberOfSecondsFromMilestone() + 3725;
  GuiPaymentItem* cell = Cell(row);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->isSaleOffNoreload);
  EXPECT_EQ(Text(cell->TimeSaleOff), "[00FF00]01 : 02 : 05");
  // The sale takes 30 percent off: 2000 becomes 1400.
  EXPECT_EQ(Text(cell->lbPriceEx), "1400");
  sys().userData.timeSaleBoostEnd = HUtil::GetNumberOfSecondsFromMilestone() - 1;
  // With the end one second in the past, this check does more than hide the countdown: it resets
  // the profile's sale to -1 and restores the full price.
  cell->CheckRemainTimeSaleOff();
  EXPECT_FALSE(cell->isSaleOffNoreload);
  EXPECT_EQ(sys().idBoostSale(), -1);
  EXPECT_EQ(Text(cell->lbPriceEx), "2000");
}

// The shipped cells of the four permanent boosts are known as such: the mark for good in place of a
// count, and an owned one is not sold again.
TEST_F(BankCellTest, TheShippedPermanentBoostCellsShowTheMarkAndAreNotSoldTwice) {
  const auto table = ConfigManager::instance().configBasicGamePack();
  ASSERT_TRUE(table);
  for (const BoostItems boost :
       {BoostItems::NoLimitBullet, BoostItems::NeverReload, BoostItems::DoubleGold, BoostItems::NeverRepair}) {
    const auto row = table->GetConfigByTypeA(10 + static_cast<std::int32_t>(boost));
    ASSERT_TRUE(row);
    sys().userData.inventoryBoostItem[static_cast<std::int32_t>(boost)] = 1;
    // More than enough gold, so a refusal can only come from the boost being owned already.
    sys().userData.payMoney = 5000;
    GuiPaymentItem* cell = Cell(*row);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->spBoostInfi.Get()->sceneObject()->activeSelf()) << row->icon;
    EXPECT_EQ(Text(cell->lbAmount), "") << row->icon;
    cell->OnClick();
    HMessageBox* box = HMessageBox::instance();
    ASSERT_TRUE(box && box->isMessageBoxShowing) << row->icon;
    EXPECT_EQ(Text(box->txtCaption), HUtil::GetString(GuiPaymentItem::kTextOwned)) << row->icon;
    EXPECT_EQ(sys().payMoney(), 5000) << row->icon;
    // Closed before the next round, so that the check for a showing box cannot pass on this one.
    box->Hide();
  }
}

// The Extra tab's permanent boost, bought from its card, leaves the tab rebuilt without that offer.
TEST_F(GuiPaymentTest, ABoughtPermanentBoostLeavesTheExtraTab) {
  ASSERT_NE(bank, nullptr);
  bank->ShowPayment(BankShopTab::Extra);
  // Searches the current cards by pack name on each call. A purchase rebuilds the tab and can
  // destroy the old cards, so a pointer found earlier must not be used afterwards.
  const auto named = [&](const std::string& name) -> PromoPackObject* {
    for (PromoPackObject* card : bank->Cards(TabIndex::Extra)) {
      if (card->cofPack_temp && card->cofPack_temp->name == name) return card;
    }
    return nullptr;
  };
  PromoPackObject* noReload = named("No reload");
  ASSERT_NE(noReload, nullptr);
  sys().userData.payMoney = 5000;
  // The card's button only opens the confirmation; the gold is taken when YesAction runs.
  noReload->BtnBuyPack();
  HMessageBox* box = HMessageBox::instance();
  ASSERT_TRUE(box && box->isMessageBoxShowing && box->YesAction);
  box->YesAction();
  EXPECT_EQ(sys().payMoney(), 3000) << "the card's 2000 gold";
  EXPECT_EQ(named("No reload"), nullptr) << "owned for good, no longer offered";
  // Another offer must still be there, or an empty tab would also satisfy the check before it.
  EXPECT_NE(named("Damage Boost"), nullptr);
}

}  // namespace
}  // namespace VIrizuzu::test
