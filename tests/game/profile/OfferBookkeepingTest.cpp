// Offer bookkeeping: bought and declined packs under the pack-table guard, whole promotions, the
// packs still to offer, owned-content skipping, pack contents, the user type and the special cash
// pack.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "game/config/ConfigOffers.h"
#include "tests/game/profile/SkinTestTables.h"

namespace VIrizuzu::test {
namespace {

using hm::test::Cells;
using hm::test::MakeTable;

// Family id under which Starter() files its tables and which most tests pass as the type. The id
// 99 is left unregistered on purpose, to stand for a family without tables.
constexpr std::int32_t kStarter = 1;

// Serves the offer tables of each family and records what the bookkeeping asks.
class FakeOffers : public OfferServices {
 public:
  // An unregistered family yields a default OfferTables instead of a failure, so a test reaches
  // the no-tables path just by passing an id such as 99. Using find keeps the lookup const and
  // adds no entry to the map.
  OfferTables GetConfigRecommendSet(std::int32_t type) const override {
    const auto it = families.find(type);
    return it == families.end() ? OfferTables{} : it->second;
  }
  void ClearSpecialCashSaleLabel() override { ++labelsCleared; }

  std::map<std::int32_t, OfferTables> families;
  int labelsCleared = 0;
};

// Item rows refer to a pack by this index through their packID. A buyTimes of 0 makes a row that
// sells nothing, which is how a test closes the pack-table guard.
Cells Pack(int index, int promo, int buyTimes = 1) {
  return {{"index", std::to_string(index)}, {"promoType", std::to_string(promo)}, {"buyTimes", std::to_string(buyTimes)}};
}

// What item and icon carry depends on the type: a gun or boost name goes into item, while a skin
// needs the gun name in item and its number at the end of icon, so "skin_ak47_3" stands for skin 3
// of the AK47.
Cells Item(int index, int pack, const char* type, const char* item = "", int amount = 0, const char* icon = "") {
  return {{"index", std::to_string(index)}, {"packID", std::to_string(pack)}, {"type", type},
          {"item", item},                   {"amount", std::to_string(amount)}, {"icon", icon}};
}

class OfferBookkeepingTest : public SkinTablesFixture {
 protected:
  OfferBookkeepingTest() { sys().offerServices = &offers; }
  // This body runs before the offers member is destroyed, so HSystem no longer holds a pointer to
  // the fake while the base fixtures take the system apart.
  ~OfferBookkeepingTest() override { sys().offerServices = nullptr; }

  // The starter family: packs by row, items by row (promotions: one row per id 0..promos-1).
  void Starter(const std::vector<Cells>& packs, const std::vector<Cells>& items = {}, int promos = 1) {
    std::vector<Cells> promoRows;
    for (int i = 0; i < promos; ++i) promoRows.push_back({{"id", std::to_string(i)}});
    // The assignment replaces the family's three tables together, so a test may call Starter()
    // again and find no rows left over from the previous call.
    offers.families[kStarter] = {MakeTable<ConfigRecommend>(promoRows), MakeTable<ConfigRecommendPack>(packs),
                                 MakeTable<ConfigRecommendPackItem>(items)};
  }

  bool SkipPack(int index) {
    // canSkipPromoPack takes raw pointers. This local copy shares ownership of the tables, and the
    // temporary row lives until the call returns, so both stay valid during the check.
    const OfferTables tables = offers.families[kStarter];
    return sys().canSkipPromoPack(tables.packs->GetConfigByIndex(static_cast<std::uint8_t>(index)).get(),
                                  tables.items.get());
  }

  FakeOffers offers;
};

TEST_F(OfferBookkeepingTest, APurchaseIsRecordedOnceAndOnlyUnderThePackRowAtThePromotionsPosition) {
  // Six pack rows: the guard of promotion 5 reads the sixth.
  Starter({Pack(0, 0), Pack(1, 0), Pack(2, 5), Pack(3, 1, 0), Pack(4, 1), Pack(5, 5)});
  sys().SetBoughtPackInPromoType(5, 2, kStarter);
  // The repeat must not append: the list for promotion 5 stays {2} instead of growing to {2, 2}.
  sys().SetBoughtPackInPromoType(5, 2, kStarter);
  EXPECT_EQ(*sys().userData.boughtRecommendPack[kStarter].find(5), (std::vector<std::int32_t>{2}));
  EXPECT_TRUE(sys().IsBoughtPackInPromoType(5, 2, kStarter));
  // One bought pack is enough here: pack 5 also belongs to promotion 5 and has not been bought.
  EXPECT_TRUE(sys().IsBoughtRecommendPack(5, kStarter));
  EXPECT_FALSE(sys().IsIgnoredAnyPackInPromoType(5, kStarter));

  // The promotion id doubles as the position of the guarding pack row, so these calls are refused
  // because of their first argument, whatever pack they name. Pack 4 itself would be on sale.
  sys().SetIgnoredPackInPromoType(3, 4, kStarter);  // row 3 sells 0 times
  sys().SetIgnoredPackInPromoType(6, 4, kStarter);  // no row 6
  sys().SetIgnoredPackInPromoType(-1, 4, kStarter);
  sys().SetIgnoredPackInPromoType(1, 4, 99);        // a family without tables
  // The outer map must be empty, so a refused call may not even leave an empty entry for its
  // family or promotion behind.
  EXPECT_TRUE(sys().userData.ignoredRecommendPack.empty());
  // Neither the accepted purchases above nor the refused declines raise the mark that SaveGame
  // looks at, so recording a pack does not by itself request a save.
  EXPECT_FALSE(sys().isGameResourceChanged);
}

TEST_F(OfferBookkeepingTest, AWholePromotionNeedsEveryOneOfItsPacks) {
  // Promotion 1 owns packs 0 and 1, promotion 2 owns pack 7, and promotion 0 owns none. The guard
  // goes by position, so promotion 2 meets the third row although that row's index is 7.
  Starter({Pack(0, 1), Pack(1, 1), Pack(7, 2)}, {}, 3);
  // With no packs there is nothing left to buy, so an empty promotion counts as wholly bought.
  EXPECT_TRUE(sys().IsBoughtAllPackInPromoType(0, kStarter));  // no packs
  EXPECT_FALSE(sys().IsBoughtAllPackInPromoType(1, kStarter));
  sys().SetBoughtPackInPromoType(1, 0, kStarter);
  EXPECT_FALSE(sys().IsBoughtAllPackInPromoType(1, kStarter));
  sys().SetBoughtPackInPromoType(1, 1, kStarter);
  EXPECT_TRUE(sys().IsBoughtAllPackInPromoType(1, kStarter));

  // Declining a whole promotion records its packs one by one, which is why the query for pack 7
  // alone answers true as well.
  sys().SetIgnoredAllPackInPromoType(2, kStarter);
  EXPECT_TRUE(sys().IsIgnoredAllPackInPromoType(2, kStarter));
  EXPECT_TRUE(sys().IsIgnoredPackInPromoType(2, 7, kStarter));
  EXPECT_FALSE(sys().IsIgnoredAllPackInPromoType(1, kStarter));
}

TEST_F(OfferBookkeepingTest, OwnedContentCountsOnlyGunsSkinsAndPermanentBoosts) {
  struct Case {
    const char* name;
    std::vector<Cells> items;
    bool skip;
  };
  // Currencies do not count either way: gold beside an owned gun still lets the pack be skipped,
  // but a pack of currencies alone, or one without items, stays on offer because nothing in it can
  // be owned for good.
  const std::vector<Case> cases = {
      {"owned gun and gold", {Item(0, 0, "GUN", "AK47"), Item(1, 0, "GOLD", "", 100)}, true},
      {"gun not owned", {Item(0, 0, "GUN", "M4"), Item(1, 0, "GOLD", "", 100)}, false},
      {"unknown gun", {Item(0, 0, "GUN", "Missing")}, false},
      {"currencies only", {Item(0, 0, "GOLD", "", 100), Item(1, 0, "CASH", "", 5)}, false},
      {"no items", {}, false},
      {"held but not a lasting boost", {Item(0, 0, "BOOST", "DOUBLEXP", 1)}, false},
      {"owned lasting boost", {Item(0, 0, "BOOST", "NEVERRELOAD", 1)}, true},
      {"lasting boost not held", {Item(0, 0, "BOOST", "NEVERREPAIR", 1)}, false},
      {"lasting boost on trial", {Item(0, 0, "BOOST", "NOLIMITBULLET", 1)}, false},
      {"complete skin", {Item(0, 0, "SKIN", "AK47", 1, "skin_ak47_3")}, true},
      {"incomplete skin", {Item(0, 0, "SKIN", "AK47", 1, "skin_ak47_1")}, false},
      {"skin only is not counted", {Item(0, 0, "SKIN_ONLY", "AK47", 1, "skin_ak47_1")}, false},
  };
  sys().userData.inventory[kAK47] = 1;
  // Three of these are held, yet the pack is still offered: DoubleXP is used up, so holding some
  // is no reason to hide more.
  sys().userData.inventoryBoostItem[static_cast<int>(BoostItems::DoubleXP)] = 3;
  sys().userData.inventoryBoostItem[static_cast<int>(BoostItems::NeverReload)] = 1;
  sys().userData.inventoryBoostItem[static_cast<int>(BoostItems::NoLimitBullet)] = 1;
  // A remaining time of play turns the held NoLimitBullet into a trial, so it does not count as
  // owned even though its inventory count is 1.
  sys().userData.inventoryBoostItemTimeOfPlay[static_cast<int>(BoostItems::NoLimitBullet)] = 2;
  SetAk47Parts(3, 5);
  for (const Case& c : cases) {
    // The inventory set above stays the same for the whole loop and only the tables change, so the
    // outcome of a case depends on its items alone.
    Starter({Pack(0, 0)}, c.items);
    EXPECT_EQ(SkipPack(0), c.skip) << c.name;
  }
  // Null arguments answer false, meaning the pack is not skipped.
  EXPECT_FALSE(sys().canSkipPromoPack(nullptr, nullptr));
}

TEST_F(OfferBookkeepingTest, StillToOfferLeavesOutBoughtDeclinedAndOwnedPacks) {
  sys().userData.inventory[kAK47] = 1;
  // Of promotion 0, pack 0 gets bought, pack 1 declined and pack 2 holds the owned AK47, which
  // leaves pack 3 with the M4. Pack 4 belongs to promotion 1 and must not leak into the list.
  Starter({Pack(0, 0), Pack(1, 0), Pack(2, 0), Pack(3, 0), Pack(4, 1)},
          {Item(0, 2, "GUN", "AK47"), Item(1, 3, "GUN", "M4")});
  sys().SetBoughtPackInPromoType(0, 0, kStarter);
  sys().SetIgnoredPackInPromoType(0, 1, kStarter);
  std::vector<int> offered;
  for (const auto& pack : sys().GetPromoRecommend(0, kStarter)) offered.push_back(pack->index);
  EXPECT_EQ(offered, (std::vector<int>{3}));
  EXPECT_TRUE(sys().GetPromoRecommend(0, 99).empty());

  // The lobby's per-frame test agrees with the list, before and after the last pack goes.
  const auto agrees = [&](const char* when) {
    // HasPromoRecommend gets its tables from the caller, while GetPromoRecommend looks them up by
    // type. The two can agree only if the caller passes the tables of that same type.
    const OfferTables tables = offers.families[kStarter];
    for (const int promo : {0, 1, 2}) {
      EXPECT_EQ(sys().HasPromoRecommend(promo, kStarter, tables), !sys().GetPromoRecommend(promo, kStarter).empty())
          << when << ", promotion " << promo;
    }
    EXPECT_FALSE(sys().HasPromoRecommend(0, kStarter, {}));
  };
  agrees("one pack left");
  // Agreement alone would also hold if both answers were wrong in the same way, so the expected
  // value is pinned before and after the last decline.
  EXPECT_TRUE(sys().HasPromoRecommend(0, kStarter, offers.families[kStarter]));
  sys().SetIgnoredPackInPromoType(0, 3, kStarter);
  agrees("none left");
  EXPECT_FALSE(sys().HasPromoRecommend(0, kStarter, offers.families[kStarter]));
}

TEST_F(OfferBookkeepingTest, ContentsSumByKindAndSkipWhatTheTablesCannotName) {
  Starter({Pack(4, 0)}, {Item(0, 4, "GOLD", "", 100), Item(1, 4, "GOLD", "", 50), Item(2, 4, "CASH", "", 7),
                         Item(3, 4, "MEDAL", "", 3), Item(4, 4, "GRENADE", "", 2), Item(5, 4, "AIDKID", "", 1),
                         Item(6, 4, "GUN", "AK47"), Item(7, 4, "GUN", "Missing"),
                         Item(8, 4, "SKIN", "AK47", 1, "skin_ak47_3"), Item(9, 4, "SKIN", "AK47", 1, "skin_ak47_x"),
                         Item(10, 4, "SKIN", "AK47", 1, "skin_ak47_1"), Item(11, 4, "SKIN_ONLY", "M4", 1, "m4_2"),
                         Item(12, 4, "BOOST", "50DAMAGE", 2), Item(13, 4, "BOOST", "TURBO", 1),
                         Item(14, 4, "NONE"), Item(15, 4, "HAT", "", 9), Item(16, 3, "GOLD", "", 1000)});
  const PromoPack pack = sys().GetPromoPackItemsByPackID(4, kStarter);
  // Rows 0 and 1 add up to 100 + 50 = 150. The 1000 in row 16 belongs to pack 3 and stays out.
  EXPECT_EQ(pack.goldAmount, 150);
  EXPECT_EQ(pack.cashAmount, 7);
  EXPECT_EQ(pack.medalAmount, 3);
  EXPECT_EQ(pack.grenadeAmount, 2);
  EXPECT_EQ(pack.aidKidAmount, 1);
  EXPECT_EQ(pack.listGunID, (std::vector<std::int32_t>{kAK47}));
  // The skin number is read from the end of the icon name, so "skin_ak47_x" is dropped, and the
  // others keep the row order, 3 before 1.
  EXPECT_EQ(*pack.listSkin.find("AK47"), (std::vector<std::int32_t>{3, 1}));
  EXPECT_EQ(*pack.listSkinOnly.find("M4"), (std::vector<std::int32_t>{2}));
  // An unknown boost name is kept as None with its amount, unlike an unknown gun, which is
  // dropped. Code that walks listBoost has to expect None entries.
  EXPECT_EQ(pack.listBoost, (std::vector<PromoBoost>{{BoostItems::IncreaseDamage50, 2}, {BoostItems::None, 1}}));
  EXPECT_EQ(sys().GetPromoPackItemsByPackID(300, kStarter).goldAmount, 0);
}

TEST_F(OfferBookkeepingTest, PiggyBankPacksHoldThePiggyBanksCurrentGold) {
  sys().userData.links.piggyBankRow = [](std::int32_t) {
    return std::optional<DataNetworkTransfer::UserDataLinks::PiggyBankRow>({.GoldPerStep = 30, .GoldMax = 100});
  };
  // Two steps of 30 gold make 60, below the maximum of 100. That sum replaces the 999 in the item
  // row.
  sys().userData.piggyBank_CurStep = 2;
  auto items = MakeTable<ConfigRecommendPackItem>({Item(0, 1, "GOLD", "", 999)});
  // This family has no promotion table, and looking up a pack's contents must work without one.
  offers.families[OfferFamily::PIGGYBANK] = {nullptr, MakeTable<ConfigRecommendPack>({Pack(1, 0)}), items};
  EXPECT_EQ(sys().GetPromoPackItemsByPackID(1, OfferFamily::PIGGYBANK).goldAmount, 60);
  // Asking for the contents writes the computed amount into the shared table row, so any other
  // holder of the table now sees 60 as well.
  EXPECT_EQ(items->GetConfigByIndex(0)->amount, 60);
}

TEST_F(OfferBookkeepingTest, UserTypeChangesOnlyFromTheExpectedType) {
  // The first argument is the type the caller expects to find, the second the new one. The user is
  // of type 0, so a change from type 1 is ignored.
  sys().ChangeUserType(1, 0);
  EXPECT_EQ(sys().userData.userType, 0);
  sys().ChangeUserType(0, 1);
  EXPECT_EQ(sys().userData.userType, 1);

  EXPECT_FALSE(sys().isPaidUser());
  sys().userData.purchasedmoney = 0.99f;
  EXPECT_TRUE(sys().isPaidUser());
  // The money is cleared again so that the purchase count alone has to make the user a paying one.
  sys().userData.purchasedmoney = 0;
  sys().purchasedCount = 1;
  EXPECT_TRUE(sys().isPaidUser());
}

TEST_F(OfferBookkeepingTest, TheSpecialCashPackIsOfferedForItsLifeTime) {
  hm::ManualClock clock(hm::kUnixEpochTicks, 2 * hm::kTicksPerHour);
  hm::ScopedClock scoped(clock);
  std::int64_t& life = ConfigManager::instance().specialCashPackTimelife;
  // The life time sits in the registry singleton, which outlives the test, so the old value is
  // kept here and put back on the last line. The checks in between are EXPECTs, which let the test
  // run on to that line.
  const std::int64_t registryLife = std::exchange(life, 3600);
  EXPECT_FALSE(sys().IsSpecialCashPackVisible());

  sys().userData.lastTimeOpenSpecialCashPack = hm::Clock::LocalTicks();
  sys().userData.curIdSpecialCashPackByGun = 4;
  // The offer has a closed end: one tick short of 3600 seconds it is still shown, and at exactly
  // 3600 seconds it is gone.
  clock.Advance(3600 * hm::kTicksPerSecond - 1);
  EXPECT_EQ(sys().GetSpecialCashPackFromUserData(),
            (std::vector<RecommendPackID>{{.packID = 4, .type = OfferFamily::SPEICAL_CASH}}));
  clock.Advance(1);
  EXPECT_FALSE(sys().IsSpecialCashPackVisible());
  EXPECT_TRUE(sys().GetSpecialCashPackFromUserData().empty());

  // Going back ten seconds puts the clock at 3590 seconds after the opening, inside the life time
  // again.
  clock.Advance(-10 * hm::kTicksPerSecond);
  // Visibility depends on the time alone, while the list also needs a pack id. With id 0 the offer
  // is visible but the list is empty.
  sys().userData.curIdSpecialCashPackByGun = 0;  // never offered
  EXPECT_TRUE(sys().IsSpecialCashPackVisible());
  EXPECT_TRUE(sys().GetSpecialCashPackFromUserData().empty());

  sys().ResetHistorySpecialCashPack();
  EXPECT_EQ(sys().userData.lastTimeOpenSpecialCashPack, 0);
  EXPECT_EQ(sys().userData.curIdSpecialCashPackByGun, -1);
  EXPECT_EQ(offers.labelsCleared, 1);
  life = registryLife;
}

TEST_F(OfferBookkeepingTest, DevelopersSeeEveryRowOfTheSpecialCashFamily) {
  // The cheat list is built from the promotion rows, one entry per row, and needs neither pack nor
  // item tables nor an opened offer.
  offers.families[OfferFamily::SPEICAL_CASH] = {MakeTable<ConfigRecommend>({{{"id", "0"}}, {{"id", "1"}}, {{"id", "2"}}}),
                                                nullptr, nullptr};
  const auto packs = sys().GetSpecialCashPackFullForCheat();
  ASSERT_EQ(packs.size(), 3u);
  EXPECT_EQ(packs[2], (RecommendPackID{.packID = 2, .type = OfferFamily::SPEICAL_CASH}));
}

TEST_F(OfferBookkeepingTest, AnOfferSkinIsInStockWhenItsFirstPackIsOwned) {
  sys().userData.inventory[kAK47] = 1;
  // Promotion 1 starts with pack 0, whose AK47 is owned. Pack 1 with the missing M4 does not
  // change the answer, because the first pack decides.
  Starter({Pack(0, 1), Pack(1, 1)}, {Item(0, 0, "GUN", "AK47"), Item(1, 1, "GUN", "M4")}, 2);
  const OfferTables t = offers.families[kStarter];
  EXPECT_TRUE(sys().IsOfferSkinExistFromUserStock(1, t.promos.get(), t.packs.get(), t.items.get()));
  EXPECT_FALSE(sys().IsOfferSkinExistFromUserStock(0, t.promos.get(), t.packs.get(), t.items.get()));  // no packs
  EXPECT_FALSE(sys().IsOfferSkinExistFromUserStock(9, t.promos.get(), t.packs.get(), t.items.get()));  // no offer
}

}  // namespace
}  // namespace VIrizuzu::test
