// The bank packs (region-scaled cash, store amounts, the cheapest pack of a kind), the first
// purchase slots, the piggy bank's popup rule and levels, and the lucky-mission gift draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/config/ConfigPacks.h"
#include "game/config/ConfigRewards.h"
#include "game/framework/ProfileView.h"
#include "game/framework/tables/TableErrors.h"
#include "support/LogCapture.h"
#include "tests/game/config/OfferTestRows.h"

namespace VIrizuzu {
namespace {

using test::MakeTable;
using test::Row;

// The defaults change nothing: a scale of 100 percent leaves each amount as it is. Tests set the
// fields directly, and the packs see the new value at their next call.
struct ShopView : ProfileView {
  bool hasSystem = true;
  int32_t cashScale = 100;
  int32_t store = 0;
  bool HasSystem() const override { return hasSystem; }
  int32_t ActiveRegionCashScale() const override { return cashScale; }
  int32_t PaymentStore() const override { return store; }
};

class Shop : public testing::Test {
 protected:
  void SetUp() override { ProfileView::SetCurrent(&view); }
  void TearDown() override { ProfileView::SetCurrent(nullptr); }
  ShopView view;
};

TEST_F(Shop, CashPacksGrowWithTheActiveRegionOthersNever) {
  struct Case {
    int32_t amount, typeA, cashScale;
    bool hasSystem;
    int32_t expected;
  };
  // The amount is multiplied by the scale and divided by 100, dropping the fraction toward zero:
  // 999 x 150 / 100 = 1498.5 gives 1498, and -999 gives -1498. Kind 1, or no system, leaves it
  // unscaled. In the last case the product must be held in more than 32 bits; the quotient
  // 4000000000 then wraps to -294967296.
  const Case cases[] = {
      {1000, 2, 150, true, 1500}, {1000, 2, 33, true, 330},  {999, 2, 150, true, 1498},
      {1000, 1, 150, true, 1000}, {1000, 2, 150, false, 1000}, {-999, 2, 150, true, -1498},
      {2000000000, 2, 200, true, static_cast<int32_t>(4000000000LL - 4294967296LL)},
  };
  for (const Case& c : cases) {
    view.cashScale = c.cashScale;
    view.hasSystem = c.hasSystem;
    PackConfig pack;
    // Both stored amounts get the same number, so that one expected value covers both getters.
    pack._value = c.amount;
    pack._iOSValue = c.amount;
    pack.typeA = c.typeA;
    EXPECT_EQ(pack.value(), c.expected) << c.amount << " x " << c.cashScale;
    EXPECT_EQ(pack.iOSValue(), c.expected) << c.amount << " x " << c.cashScale;
  }
}

TEST_F(Shop, StoreAmountsAndEmptyCellsOfAPack) {
  view.cashScale = 150;
  const auto bank = MakeTable<ConfigBasicGamePack>({
      {{"index", "1"}, {"_value", "1000"}, {"typeA", "2"}, {"_iOSValue", "2000"}, {"wp8Value", "3000"},
       {"oldValue", ""}, {"paymentParam", ""}, {"idText", ""}, {"iOSPrice", ""}, {"nIAValue", ""}, {"nIAID", ""}},
  });
  const auto pack = bank->GetConfigByIndex(1);
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->getValueWithStore(static_cast<int32_t>(ePaymentStore::Winphone8Store)), 3000);  // never scaled
  // 2000 from the _iOSValue column x 150 / 100 = 3000. That equals the wp8Value cell above by the
  // choice of numbers, although that one is read unscaled.
  EXPECT_EQ(pack->getValueWithStore(static_cast<int32_t>(ePaymentStore::iOSStore)), 3000);
  // This store falls to the general amount: 1000 x 150 / 100 = 1500.
  EXPECT_EQ(pack->getValueWithStore(static_cast<int32_t>(ePaymentStore::NaverStore)), 1500);
  EXPECT_EQ(pack->oldValue, 0);
  EXPECT_EQ(pack->paymentParam, 0);
  EXPECT_EQ(pack->nIAValue, 0);
  EXPECT_EQ(pack->nIAID, "");  // an empty text cell stays empty

  // A column without an empty-cell value refuses an empty cell, and the whole table with it.
  EXPECT_THROW(MakeTable<ConfigBasicGamePack>({{{"index", "1"}, {"bonus", ""}}}), GFramework::TableReadError);
}

TEST_F(Shop, LooksUpPacksByIndexKindProductAndStoreId) {
  // Kind 10, product 7 and the id gold_b each stand in two rows, and each look-up answers with the
  // row listed first.
  const auto bank = MakeTable<ConfigBasicGamePack>({
      {{"index", "1"}, {"typeA", "1"}, {"paymentIdx", "7"}, {"nIAID", "gold_a"}},
      {{"index", "2"}, {"typeA", "10"}, {"paymentIdx", "-3"}, {"nIAID", "gold_b"}},
      {{"index", "3"}, {"typeA", "10"}, {"paymentIdx", "7"}, {"nIAID", "gold_b"}},
  });
  EXPECT_EQ(bank->GetConfigByTypeA(10)->index, 2);
  EXPECT_EQ(bank->GetConfigByPaymentIdx(7)->index, 1);
  // Negative product numbers are ordinary keys, not a mark for "none".
  EXPECT_EQ(bank->GetConfigByPaymentIdx(-3)->index, 2);
  EXPECT_EQ(bank->GetConfigByNIAID("gold_b")->index, 2);
  EXPECT_FALSE(bank->GetConfigByIndex(9));
  EXPECT_FALSE(bank->GetConfigByTypeA(99));
  EXPECT_FALSE(bank->GetConfigByNIAID("none"));

  const ConfigBasicGamePack empty;  // a table that failed to load answers none, never throws
  EXPECT_FALSE(empty.GetConfigByIndex(1));
  EXPECT_FALSE(empty.GetConfigByPaymentIdx(7));
}

TEST_F(Shop, SmallestPackOfAKindComparesTheAmountOfTheStoreInUse) {
  // Row 3 has the lowest amounts of all but is of kind 2, so it must never win a search for kind
  // 1. Rows 2 and 4 tie on _value and on wp8Value, and rows 1 and 2 on _iOSValue.
  const auto bank = MakeTable<ConfigBasicGamePack>({
      {{"index", "1"}, {"typeA", "1"}, {"_value", "500"}, {"_iOSValue", "300"}, {"wp8Value", "900"}, {"nIAValue", "40"}},
      {{"index", "2"}, {"typeA", "1"}, {"_value", "100"}, {"_iOSValue", "300"}, {"wp8Value", "100"}, {"nIAValue", "50"}},
      {{"index", "3"}, {"typeA", "2"}, {"_value", "1"}, {"nIAValue", "1"}},
      {{"index", "4"}, {"typeA", "1"}, {"_value", "100"}, {"_iOSValue", "900"}, {"wp8Value", "100"}, {"nIAValue", "40"}},
  });
  struct Case {
    ePaymentStore store;
    int32_t expected;
  };
  // On a tie the earlier row wins: GoogleStore compares 500, 100 and 100 and takes row 2, and
  // iOSStore compares 300, 300 and 900 and takes row 1. NaverStore and TStore expect row 1, where
  // comparing _value would have given row 2.
  for (const Case c : {Case{ePaymentStore::GoogleStore, 2}, Case{ePaymentStore::iOSStore, 1},
                       Case{ePaymentStore::Winphone8Store, 2}, Case{ePaymentStore::NaverStore, 1},
                       Case{ePaymentStore::TStore, 1}}) {
    view.store = static_cast<int32_t>(c.store);
    // Despite its name the method takes the kind, typeA, and not a row's index.
    EXPECT_EQ(bank->GetMinConfigByID(1)->index, c.expected) << static_cast<int>(c.store);
  }
  // Starts before the miss, because an unknown kind both returns nothing and logs the number asked
  // for.
  hm::test::LogCapture log;
  EXPECT_FALSE(bank->GetMinConfigByID(7));
  EXPECT_TRUE(log.Contains("GetMinConfigByID: 7"));
}

TEST_F(Shop, FirstPurchaseSlotsKeepTheirPlacesEvenWhenHidden) {
  // The NONE row stays in the list, so a slot's place there still equals its index and GOLD
  // remains at 2.
  const auto items = MakeTable<ConfigFirstPurchaseItem>({
      {{"index", "0"}, {"type", "GUN"}, {"item", "Warden"}},
      {{"index", "1"}, {"type", "NONE"}},
      {{"index", "2"}, {"type", "GOLD"}, {"amount", "200"}},
  });
  ASSERT_EQ(items->GetListItem().size(), 3u);
  EXPECT_EQ(items->GetListItem()[1]->type, "NONE");
  EXPECT_EQ(items->GetConfigByIndex(2)->amount, 200);
  EXPECT_FALSE(items->GetConfigByIndex(3));
}

TEST(PiggyBank, PopupIsDueAtListedStepsThenAtMultiples) {
  ConfigPiggyBankRecord pig;
  // The empty piece between the two bars is passed over and neither ends the list nor counts as a
  // step.
  pig.ShowingSteps = "2|5||8";
  struct Case {
    int32_t step, distance;
    bool due;
  };
  const Case cases[] = {
      {2, 5, true},   {5, 5, true},   {8, 5, true},  {3, 5, false}, {0, 5, false}, {9, 0, false},
      {15, 5, true},  {12, 5, false}, {10, 0, false}, {10, 1, true}, {11, -1, true}, {20, -5, true},
  };
  // Steps up to 9 are due only if listed, so 0 is not due although it is a multiple of 5. From 10
  // on the step must divide evenly by the distance: 15 by 5 is due, 12 by 5 leaves 2 and is not. A
  // distance of 0 is never due, which avoids a division by zero, and a negative one works like its
  // positive: 20 by -5 is due.
  for (const Case& c : cases) {
    pig.ShowingStepDistance = c.distance;
    EXPECT_EQ(pig.CanShowPiggyBankPopup(c.step), c.due) << c.step << " / " << c.distance;
  }
  pig.ShowingSteps = "12";  // listed steps count only up to 9
  pig.ShowingStepDistance = 5;
  // 12 is in the list but too high for it to count, and 12 by 5 leaves 2, so neither rule applies.
  EXPECT_FALSE(pig.CanShowPiggyBankPopup(12));
}

TEST(PiggyBank, ALevelWithoutARowGetsTheLastRow) {
  const auto bank = test::MakeTable<ConfigPiggyBankInfo>({
      {{"PigLevel", "1"}, {"GoldMax", "300"}}, {{"PigLevel", "2"}, {"GoldMax", "600"}}, {{"PigLevel", "3"}, {"GoldMax", "900"}},
  });
  EXPECT_EQ(bank->GetPiggyBankInfoByLevel(2)->GoldMax, 600);
  EXPECT_EQ(bank->GetPiggyBankInfoByLevel(7)->GoldMax, 900);
  // The last row also stands in for levels below the first: level 0 gets 900, not the 300 of level
  // 1.
  EXPECT_EQ(bank->GetPiggyBankInfoByLevel(0)->GoldMax, 900);
  EXPECT_FALSE(ConfigPiggyBankInfo().GetPiggyBankInfoByLevel(1));
}

TEST(ExtraReward, OnlyTheFirstRowIsUsed) {
  const auto extra = test::MakeTable<ConfigExtraReward>({{{"Multiphy", "2.5"}}, {{"Multiphy", "9"}}});
  EXPECT_FLOAT_EQ(extra->GetConfig()->Multiphy, 2.5f);
  EXPECT_FALSE(ConfigExtraReward().GetConfig());
}

// The draws a generator of that seed makes, for comparing with what the table spent.
std::vector<int32_t> Draws(int32_t seed, int n) {
  // Starts a new generator on each call, so the result depends on the seed and the count alone and
  // does not disturb the one under test.
  hm::SystemRandom random(seed);
  std::vector<int32_t> draws;
  for (int i = 0; i < n; ++i) draws.push_back(random.Next());
  return draws;
}

TEST(LuckyMissionGift, DrawsAtMostFourGiftsOfDistinctKindsOneDrawPerVisitedRow) {
  const auto gifts = test::MakeTable<ConfigLuckyMissionGift>({
      {{"ID", "1"}, {"Type", "0"}, {"percent", "100"}},
      {{"ID", "2"}, {"Type", "0"}, {"percent", "100"}},  // kind taken already
      {{"ID", "3"}, {"Type", "3"}, {"percent", "0"}},    // never drawn
      {{"ID", "4"}, {"Type", "1"}, {"percent", "100"}},
      {{"ID", "5"}, {"Type", "2"}, {"percent", "100"}},
      {{"ID", "6"}, {"Type", "11"}, {"percent", "100"}},
      {{"ID", "7"}, {"Type", "10"}, {"percent", "100"}},  // not visited: four gifts already
  });
  EXPECT_EQ(gifts->GetConfigByID(6)->typeGift, eTypeLuckyGift::DNA);

  // The table draws from this generator by reference, so its position afterwards tells how many
  // draws were spent.
  hm::SystemRandom random(77);
  const auto drawn = gifts->GetRandomListLuckyMissionGift(random);
  std::vector<int> ids;
  for (const auto& gift : drawn) ids.push_back(gift->ID);
  // Row 1 is taken, row 2 repeats its kind, row 3 has no chance, and rows 4, 5 and 6 bring the
  // list to four, which ends the walk before row 7.
  EXPECT_EQ(ids, (std::vector<int>{1, 4, 5, 6}));
  EXPECT_EQ(drawn[0], gifts->GetConfigByID(1));  // the rows themselves
  // Index 6 is the seventh number of the sequence. Rows 2 and 3 must each use up a draw though
  // they can give nothing; skipping theirs would shift each later result for the same seed.
  EXPECT_EQ(random.Next(), Draws(77, 7)[6]) << "six rows visited, six draws spent";
}

TEST(LuckyMissionGift, AGiftIsTakenWhenItsChanceBeatsTheDraw) {
  // The first draw of seed 5, reduced to 0-99, decides between chances just above and at it.
  const int32_t roll = Draws(5, 1)[0] % 100;
  // The chance must be strictly above the roll: with a roll of 40, a percent of 40.5 takes the
  // gift and 40 does not.
  for (const auto& [percent, taken] : {std::pair{roll + 0.5f, true}, std::pair{static_cast<float>(roll), false}}) {
    const auto gifts = test::MakeTable<ConfigLuckyMissionGift>({{{"ID", "1"}, {"percent", std::to_string(percent)}}});
    // A new generator with the same seed, so that the first draw the table makes is the one roll
    // was worked out from.
    hm::SystemRandom random(5);
    EXPECT_EQ(gifts->GetRandomListLuckyMissionGift(random).size(), taken ? 1u : 0u) << percent;
  }
}

}  // namespace
}  // namespace VIrizuzu
