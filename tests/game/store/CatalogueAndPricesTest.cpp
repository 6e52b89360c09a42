// The product list with its template and event entries, the grant map, and the price look-ups with
// the store linked and not.
#include <gtest/gtest.h>

#include "StoreFixture.h"

namespace VIrizuzu::test {
namespace {

using PC = PaymentController;

class CatalogueTest : public StoreFixture {};

// The linked catalogue holds 39 products. Without the link 17 templates follow them at indexes 39
// to 55, which makes 56.
TEST_F(CatalogueTest, TemplatesJoinOnlyWhileTheStoreIsNotLinked) {
  EXPECT_EQ(PC::items().size(), 39u);
  store->SetLinked(false);
  MakeController();
  EXPECT_FALSE(PC::IsInitialized());
  EXPECT_EQ(PC::items().size(), 56u);
  EXPECT_EQ(PC::items()[39], "template.1usd");
  EXPECT_EQ(PC::items()[55], "template.100usd");
  PC::InitializePurchasing();
  EXPECT_EQ(PC::items().size(), 56u) << "never twice";

  // The list belongs to the class and not to one controller, so the templates added above must be
  // cleared before the linked count is taken.
  PC::ResetCatalogue();
  store->SetLinked(true);
  MakeController();
  EXPECT_TRUE(PC::IsInitialized());
  EXPECT_EQ(PC::items().size(), 39u);
}

// Several names can lead to one grant index: the later name recommendpack2.starterpack.v2 gives
// 17. Matching is case-sensitive, and a template has no index of its own.
TEST_F(CatalogueTest, GrantMapAcceptsLaterNamesTheListDoesNotHold) {
  const struct {
    const char* id;
    std::optional<std::int32_t> index;
  } cases[] = {{"001item", 0}, {"002paymoney", 1}, {"pvpmedal.huge", 38}, {"recommendpack2.starterpack.v2", 17},
               {"recommendpack2.permanentsupporting.v3", 20}, {"modunlockslot_lg.v2", 32},
               {"template.5usd", std::nullopt}, {"002PAYMONEY", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(PC::GrantIndexOf(c.id), c.index) << c.id;
  EXPECT_TRUE(PC::IsVisibleInIAPList("002paymoney"));
  // Having a grant index does not make a name visible: this one is granted as 17 yet stays out of
  // the list.
  EXPECT_FALSE(PC::IsVisibleInIAPList("recommendpack2.starterpack.v2"));
}

TEST_F(CatalogueTest, EventProductsTakeOverEntriesUntilAnIndexPastTheEnd) {
  // Index 5 is replaced, 60 lies past the 39 entries and ends this list, so the row for 6 is not
  // reached.
  EventStoreProducts::iapInfos = {{5, "event.gold", 4.99f, "TOKEN", 10}, {60, "event.far", 1, "TOKEN", 1},
                                  {6, "event.after", 1, "TOKEN", 1}};
  EventStoreProducts::dynamicIapInfos = {{7, "event.dynamic"}};
  PC::InsertEventProducts();
  EXPECT_EQ(PC::items()[5], "event.gold");
  EXPECT_EQ(PC::items()[6], "002gamemoney") << "the row past the end stopped its list";
  EXPECT_EQ(PC::items()[7], "event.dynamic") << "the other lists still go on";
}

class PriceTest : public StoreFixture {
 protected:
  // The products are set before the controller is made, so it starts with them known. The rows
  // from yen to kwd serve the minor-unit test.
  void Linked() {
    store->SetProducts({{"002paymoney", "1,99 €", 1.99, "EUR"},
                        {"005paymoney", "", 4.99, "USD"},
                        {"template.5usd", "2,49 €", 2.49, "EUR"},
                        {"yen", "¥1200", 1200, "JPY"},
                        {"usd499", "$4.99", 4.99, "USD"},
                        {"usd029", "$0.29", 0.29, "USD"},
                        {"kwd", "1.250 KD", 1.25, "KWD"}});
    MakeController();
  }
};

TEST_F(PriceTest, WithoutTheStoreEveryPriceFallsBack) {
  store->SetLinked(false);
  MakeController();
  EXPECT_EQ(PC::GetLocalizedPrice(1, "1.99"), "$ 1.99");
  EXPECT_EQ(PC::GetLocalizedPrice(99, "1.99"), "$ 1.99");
  // The text is read as a number and written again, so the dollar sign, outer spaces and a
  // trailing zero are lost: "$2.50" becomes "$ 2.5".
  EXPECT_EQ(PC::GetLocalizedPriceBySearchingTemplate("$2.50"), "$ 2.5");
  EXPECT_EQ(PC::GetLocalizedPriceBySearchingTemplate(" $10 "), "$ 10");
  EXPECT_EQ(PC::GetLocalizedRealPrice("002paymoney", "x"), "x");
  EXPECT_EQ(PC::GetLocalizedCurrency("002paymoney", "USD"), "USD");
  EXPECT_EQ(PC::GetLocalPricingWithMinorUnit("002paymoney", 199), 199);
}

TEST_F(PriceTest, TheLinkedStoreGivesItsOwnTexts) {
  Linked();
  EXPECT_EQ(PC::GetLocalizedPrice(1, "1.99"), "1,99 €");
  EXPECT_EQ(PC::GetLocalizedPrice(2, "4.99"), "") << "an empty store text is kept";
  EXPECT_EQ(PC::GetLocalizedPrice(3, "9.99"), "$ 9.99") << "a product the store does not know";
  // This is the text Linked gives template.5usd, so 2.5 leads to that product.
  EXPECT_EQ(PC::GetLocalizedPriceBySearchingTemplate("$2.5"), "2,49 €");
  EXPECT_EQ(PC::GetLocalizedPriceBySearchingTemplate("$3"), "$ 3") << "no template for 3";
  // The longer id finds the price of 002paymoney, given as a plain number with a point instead of
  // the store's "1,99 €".
  EXPECT_EQ(PC::GetLocalizedRealPrice("002paymoney.appleappstore", "x"), "1.99");
  EXPECT_EQ(PC::GetLocalizedCurrency("002paymoney", "USD"), "EUR");
}

// The minor unit is the number of decimals a currency uses, and 2 is the answer for codes without
// a special case. The price is scaled by that power of ten: 1200 JPY stays 1200, 4.99 USD becomes
// 499 and 1.25 KWD becomes 1250.
TEST_F(PriceTest, MinorUnitsRoundToTheNearestUnit) {
  Linked();
  const struct {
    const char* code;
    int unit;
  } units[] = {{"USD", 2}, {"JPY", 0}, {"XAU", 0}, {"KWD", 3}, {"BHD", 3}, {"CLF", 4}, {"EUR", 2}, {"", 2}};
  for (const auto& u : units) EXPECT_EQ(PC::GetMinorUnit(u.code), u.unit) << u.code;
  EXPECT_EQ(PC::GetLocalPricingWithMinorUnit("yen", 0), 1200);
  EXPECT_EQ(PC::GetLocalPricingWithMinorUnit("usd499", 0), 499);
  // Cutting off the fraction instead of rounding would give 28.
  EXPECT_EQ(PC::GetLocalPricingWithMinorUnit("usd029", 0), 29) << "0.29 * 100 is just below 29";
  EXPECT_EQ(PC::GetLocalPricingWithMinorUnit("kwd", 0), 1250);
  // An unknown product gives back the caller's own value.
  EXPECT_EQ(PC::GetLocalPricingWithMinorUnit("none", 7), 7);
}

TEST_F(PriceTest, ListPricesInCents) {
  // These rows are priced without InsertEventProducts being called, so the look-up reads iapInfos
  // itself. As a float 4.99 is stored slightly low, and cutting off the fraction after multiplying
  // by 100 would give 498 instead of 499.
  EventStoreProducts::iapInfos = {{50, "event.a", 4.99f, "X2TOKEN", 0}, {51, "event.b", 9.99f, "TOKEN", 1}};
  const struct {
    const char* id;
    int cents;
  } cases[] = {{"piggybank2", 2999}, {"002paymoney", 199}, {"livinghell2017.p1", 0}, {"christmas2016skin.p2", 6999},
               {"recommendpack2.starterpack.v2", 0}, {"event.a", 499}, {"event.b", 999}, {"nothing", 0}};
  for (const auto& c : cases) EXPECT_EQ(PC::GetRealCurrencies(c.id), c.cents) << c.id;
  EXPECT_EQ(PC::GetRealCurrenciesPromoPack(17), 0);
}

}  // namespace
}  // namespace VIrizuzu::test
