// Offers, packs and pack items: repeat life times, the offer sequence, pack counts and look-ups,
// the older pack list's country rule; and the registry's offer accessors (user-type variants,
// special-offer fields, unloads, the start-up steps).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TestFiles.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigPacks.h"
#include "game/framework/ProfileView.h"
#include "game/config/registry/ConfigManager.h"
#include "game/online/BundleUtil.h"
#include "game/startup/WireLowerFloors.h"
#include "support/LogCapture.h"
#include "tests/game/config/OfferTestRows.h"

namespace VIrizuzu {
namespace {

using test::MakeTable;
using test::Row;

// Builds small offer, pack and pack-item tables from named cells and checks their look-ups, then
// runs a registry over the built-in content. The Offers tests install one ProfileView whose fields
// supply the promo repeat, the cheat flag and the country, so a test sets the field before the
// load or call that depends on it. The registry tests wire the start-up hooks first and then
// compare table pointers: an equal pointer means the cached table was kept, a different one means
// it was read again or is another variant. Both fixtures clear the process-wide state they set.
struct OfferView : ProfileView {
  int32_t promoRepeat = 0;
  bool cheat = false;
  std::string country;
  int32_t CurPromoRepeat() const override { return promoRepeat; }
  bool IsUseCheat() const override { return cheat; }
  std::string_view CountryAutoDetect() const override { return country; }
};

class Offers : public testing::Test {
 protected:
  // The current view is a process-wide pointer, so it is installed before each test body and the
  // tables find this fixture's fields through it.
  void SetUp() override { ProfileView::SetCurrent(&view); }
  // The view dies with the fixture; leaving the pointer set would give the next test a dangling
  // one.
  void TearDown() override { ProfileView::SetCurrent(nullptr); }
  OfferView view;
};

// Repeats count from 1 and pick from the semicolon list: 2 of 3 over "100;200;300" gives 200. With
// no promo repeat, or one above the offer's own count (5 of 3), the plain 50 stays. When the list
// is shorter than the repeat, its last value serves: 5 of 5 gives 300. Empty parts do not count,
// so ";;200;" holds one value and repeat 2 takes 200, while ";;" holds none and leaves 50.
TEST_F(Offers, LifeTimeTakesTheValueOfTheRepeatOnce) {
  struct Case {
    int32_t promoRepeat, repeat;
    std::string perRepeat;
    int64_t expected;
  };
  const Case cases[] = {
      {0, 3, "100;200;300", 50},  {2, 3, "100;200;300", 200}, {5, 5, "100;200;300", 300},
      {5, 3, "100;200;300", 50},  {2, 1, "100;200;300", 50},  {1, 1, "100", 100},
      {2, 3, ";;200;", 200},      {1, 3, "", 50},             {1, 3, ";;", 50},
  };
  for (const Case& c : cases) {
    view.promoRepeat = c.promoRepeat;
    // A fresh record for each case, because the first lifeTime() call switches the stored value
    // and a reused record would carry it into the next case.
    RecommendRecord offer;
    offer.lifeTime_ = 50;
    offer.repeat = c.repeat;
    offer.timePerRepeat = c.perRepeat;
    EXPECT_EQ(offer.lifeTime(), c.expected) << c.promoRepeat << " of " << c.repeat << " \"" << c.perRepeat << "\"";
  }
}

TEST_F(Offers, ASwitchedLifeTimeStaysUntilTheTableResetsIt) {
  const auto offers = MakeTable<ConfigRecommend>({{{"id", "0"}, {"lifeTime_", "50"}, {"repeat", "3"}, {"timePerRepeat", "100;200;300"}}});
  const auto offer = offers->GetConfigById(0);
  view.promoRepeat = 1;
  EXPECT_EQ(offer->lifeTime(), 100);
  // The first read switched the offer to 100, the first list value; a changed promo repeat alone
  // does not switch it again. Only after ResetLifeTime does the next read pick by repeat 3 and
  // give 300.
  view.promoRepeat = 3;
  EXPECT_EQ(offer->lifeTime(), 100);
  offers->ResetLifeTime();
  EXPECT_EQ(offer->lifeTime(), 300);
  // The setter's result is read from the field, so the check covers the store alone and not the
  // getter's switching.
  offer->lifeTime(7);
  EXPECT_EQ(offer->lifeTime_, 7);
}

// Repeat 1 selects "soon", which is not a number. The call must not throw: it logs one error,
// returns the plain 50 and leaves lifeTime_change false, so the offer does not count as switched.
TEST_F(Offers, ABadRepeatLifeTimeIsReportedAndThePlainOneKept) {
  view.promoRepeat = 1;
  RecommendRecord offer;
  offer.lifeTime_ = 50;
  offer.repeat = 2;
  offer.timePerRepeat = "soon;200";
  // The capture has to exist before lifeTime() runs, or the error would not be counted.
  hm::test::LogCapture log;
  EXPECT_EQ(offer.lifeTime(), 50);
  EXPECT_FALSE(offer.lifeTime_change);
  EXPECT_EQ(log.Errors(), 1);
}

// User type 1 owns rows 1 and 2, which point at each other, so its sequence loops; row 0 belongs
// to type 0 and leads into row 1. A next-offer request takes the current offer's nextPromo only if
// that offer is of the asked type, and otherwise falls back to the type's first offer, or -1 if it
// has none.
TEST_F(Offers, TheSequenceFollowsNextPromoWithinAUserType) {
  const auto offers = MakeTable<ConfigRecommend>({
      {{"id", "0"}, {"curUserType", "0"}, {"nextPromo", "1"}},
      {{"id", "1"}, {"curUserType", "1"}, {"nextPromo", "2"}},
      {{"id", "2"}, {"curUserType", "1"}, {"nextPromo", "1"}},
  });
  EXPECT_EQ(offers->GetName(), "ConfigRecommed");
  EXPECT_EQ(offers->GetFirstPromoID(), 0);
  EXPECT_EQ(offers->GetNumOfPromos(), 3);
  EXPECT_EQ(offers->GetFirstPromoIDByUserType(1), 1);
  EXPECT_EQ(offers->GetFirstPromoIDByUserType(4), -1);
  EXPECT_EQ(offers->GetNextPromoID(1, 1), 2);
  EXPECT_EQ(offers->GetNextPromoID(0, 1), 1);   // another user type's row: start of this type
  EXPECT_EQ(offers->GetNextPromoID(0, 4), -1);  // no offers for that type
  EXPECT_EQ(offers->GetNextPromoID(9, 1), 1);   // past the rows: as another type's row
  EXPECT_EQ(ConfigRecommend().GetFirstPromoID(), -1);
}

// Ids that are row positions are found by position; the answer must stay the index's (the first
// row of an id) for any other rows, and after the rows change in place.
TEST_F(Offers, AnOfferByIdIsTheFirstRowOfThatIdHoweverTheIdsRun) {
  // Writes each row's position into delayTime, so that a look-up shows which row it found even
  // when ids repeat.
  const auto ids = [](std::vector<int> list) {
    std::vector<Row> rows;
    for (std::size_t i = 0; i < list.size(); ++i) {
      rows.push_back({{"id", std::to_string(list[i])}, {"delayTime", std::to_string(i)}});
    }
    return rows;
  };
  struct Case {
    std::vector<int> ids;
    int32_t asked;
    int64_t row;  // its delayTime holds its position; -1: none
  };
  // The telling cases are those where position and id disagree. In {1, 1, 2} position 1 does hold
  // id 1, yet the first row of that id is row 0. In {0, 2, 1} position 1 holds id 2, so id 1 is
  // found in row 2. In {5, 6} position 0 exists but has another id, so asking for 0 finds nothing.
  const Case cases[] = {
      {{0, 1, 2}, 1, 1}, {{0, 1, 2}, 3, -1}, {{0, 1, 2}, -1, -1}, {{0, 2, 1}, 1, 2},
      {{0, 1, 1}, 1, 1}, {{1, 1, 2}, 1, 0},  {{5, 6}, 0, -1},     {{5, 6}, 6, 1},
  };
  for (const Case& c : cases) {
    const auto offers = MakeTable<ConfigRecommend>(ids(c.ids));
    const RecommendRecord* found = offers->FindById(c.asked);
    EXPECT_EQ(found ? found->delayTime : -1, c.row) << "id " << c.asked << " of " << ::testing::PrintToString(c.ids);
    // Both look-ups must agree on the very same record, and both must be null when the id is
    // absent.
    EXPECT_EQ(found, offers->GetConfigById(c.asked).get());
  }
  // Reloaded in place: the rows that held ids as positions now hold them out of order.
  const auto offers = MakeTable<ConfigRecommend>(ids({0, 1, 2}));
  // Looks up once before the reload, so that anything remembered from the first rows would show up
  // as a wrong answer afterwards.
  ASSERT_EQ(offers->FindById(2)->delayTime, 2);
  offers->LoadFromString(test::TableText<RecommendRecord>(ids({2, 1, 0})));
  EXPECT_EQ(offers->FindById(2)->delayTime, 0);
  EXPECT_EQ(offers->GetConfigById(0)->delayTime, 2);
  // Rows handed out to change are no longer taken by position.
  offers->LoadFromString(test::TableText<RecommendRecord>(ids({0, 1})));
  const RecommendRecord* first = offers->FindById(0);
  // Position 0 now holds the row of id 1, so a look-up that still trusted positions would return
  // the wrong record.
  std::swap(offers->records()[0], offers->records()[1]);
  EXPECT_EQ(offers->FindById(0), first);  // the index's row, as before the swap
}

TEST_F(Offers, InCheatModeEveryOfferWaitsOneSecond) {
  const std::vector<Row> rows = {{{"id", "0"}, {"delayTime", "3600"}}, {{"id", "1"}, {"delayTime", "60"}}};
  EXPECT_EQ(MakeTable<ConfigRecommend>(rows)->GetConfigById(1)->delayTime, 60);
  // Set before the second table is built. The first one, built and read with the flag off, keeps
  // its 60 seconds.
  view.cheat = true;
  const auto offers = MakeTable<ConfigRecommend>(rows);
  for (const auto& offer : offers->GetAllConfig()) EXPECT_EQ(offer->delayTime, 1);
  EXPECT_EQ(MakeTable<ConfigPromos>(rows)->GetConfigById(0)->delayTime, 3600);  // the older table keeps it
}

// Index 4 appears twice in type 1, so that type has two distinct packs (4 and 5) although its list
// returns all three rows, "abc". Where a key repeats, the first row wins: index 4 answers "a", and
// product 12, shared by "b" and "d", answers index 5.
TEST_F(Offers, PacksCountDistinctIndexesAndAnswerByProduct) {
  const auto packs = MakeTable<ConfigRecommendPack>({
      {{"index", "4"}, {"promoType", "1"}, {"purchaseId", "-2"}, {"name", "a"}},
      {{"index", "5"}, {"promoType", "1"}, {"purchaseId", "12"}, {"name", "b"}},
      {{"index", "4"}, {"promoType", "1"}, {"purchaseId", "13"}, {"name", "c"}},
      {{"index", "6"}, {"promoType", "2"}, {"purchaseId", "12"}, {"name", "d"}},
  });
  EXPECT_EQ(packs->GetNumOfPack(1), 2);
  EXPECT_EQ(packs->GetNumOfPack(3), 0);
  EXPECT_EQ(packs->GetPackIndexByPurchaseID(12), 5);
  // A negative purchase id is looked up like any other value; the -1 below is the answer for a
  // product that no row has.
  EXPECT_EQ(packs->GetPackIndexByPurchaseID(-2), 4);
  EXPECT_EQ(packs->GetPackIndexByPurchaseID(99), -1);
  std::string names;
  for (const auto& pack : packs->GetListConfigByType(1)) names += pack->name;
  EXPECT_EQ(names, "abc");
  EXPECT_EQ(packs->GetConfigByIndex(4)->name, "a");

  // The clone carries the values over but is a separate record: renaming it must leave the table's
  // row as "d".
  const auto copy = packs->GetConfigByIndex(6)->Clone();
  copy->name = "changed";
  EXPECT_EQ(copy->purchaseId, 12);
  EXPECT_EQ(packs->GetConfigByIndex(6)->name, "d");
}

TEST_F(Offers, PackItemsByPackAndEmptyDepthsTakeZero) {
  // The depth cells are given as empty text on purpose. TableText fills a column that a row leaves
  // out with a plain value, "0" for a number, so leaving them out would not test an empty cell.
  const auto items = MakeTable<ConfigRecommendPackItem>({
      {{"index", "0"}, {"packID", "3"}, {"type", "GOLD"}, {"depth1", ""}, {"depth2", ""}, {"exDepth", ""}},
      {{"index", "1"}, {"packID", "4"}, {"type", "CASH"}},
      {{"index", "2"}, {"packID", "3"}, {"type", "BOOST"}, {"item", "NEVERRELOAD"}},
  });
  const auto pack3 = items->GetListItemByPackID(3);
  ASSERT_EQ(pack3.size(), 2u);
  EXPECT_EQ(pack3[1]->item, "NEVERRELOAD");
  EXPECT_EQ(pack3[0]->depth1, 0);
  EXPECT_TRUE(items->GetListItemByPackID(9).empty());
  EXPECT_EQ(items->GetConfigByIndex(1)->type, "CASH");
}

TEST_F(Offers, OlderPackListOfOfferZeroDependsOnTheCountry) {
  // Two packs belong to offer 0, and the country decides which single one is listed: US or no
  // country gives index 0, JP and KR give index 1. Type 1 also has a pack of index 0, which shows
  // that the rule goes by offer type and not by index alone; its list stays whole and in file
  // order, {2, 0}.
  const auto packs = MakeTable<ConfigPromoPack>({
      {{"index", "0"}, {"promoType", "0"}}, {{"index", "1"}, {"promoType", "0"}},
      {{"index", "2"}, {"promoType", "1"}}, {{"index", "0"}, {"promoType", "1"}},
  });
  struct Case {
    const char* country;
    int32_t type;
    std::vector<int> indexes;
  };
  const Case cases[] = {{"US", 0, {0}}, {"", 0, {0}}, {"JP", 0, {1}}, {"KR", 0, {1}}, {"JP", 1, {2, 0}}};
  for (const Case& c : cases) {
    // The country changes while the same loaded table is reused, so the list has to follow the
    // view at each call and not a country remembered from the load.
    view.country = c.country;
    std::vector<int> indexes;
    for (const auto& pack : packs->GetListConfigByType(c.type)) indexes.push_back(pack->index);
    EXPECT_EQ(indexes, c.indexes) << c.country << " " << c.type;
  }
}

TEST_F(Offers, PromotionRulesByStarterOffer) {
  const auto rules = MakeTable<ConfigPromoRule>({{{"promoID", "3"}, {"nextID_Bought", "4"}}, {{"promoID", "4"}}});
  EXPECT_EQ(rules->GetConfigByPromoID(3)->nextID_Bought, 4);
  // A starter offer without a rule gives a null record, which callers have to check before reading
  // the next ids.
  EXPECT_FALSE(rules->GetConfigByPromoID(5));
}

// The registry's offer accessors over the built-in content.
class OfferRegistry : public testing::Test {
 protected:
  // With the start-up's hooks and seams, so Init's bundle step runs as in the game.
  OfferRegistry() {
    // Wired before the test body runs, so a hook that a test assigns itself, such as
    // context.userType, replaces the wired one.
    WireRegistry(registry);
    WireProfileAndOnline();
  }
  void TearDown() override {
    // These are static and outlive the fixture; a bundle or a request left behind would change
    // what Init does in the next test.
    BundleUtil::masterConfigs = BundleUtil::abBundles = nullptr;
    BundleUtil::requestLoadFromBundles = false;
  }
  // A bundle that opens but holds only a text file, no table. It serves the steps that depend on
  // whether a bundle is present.
  static std::shared_ptr<hm::AssetBundle> EmptyBundle() {
    return hm::AssetBundle::OpenBytes(hm::test::MakeZip({{"Readme.txt", "nothing here"}}), "empty");
  }
  ConfigManager registry;
};

TEST_F(OfferRegistry, StarterTablesFollowTheUserTypeExceptForDeveloperAccounts) {
  int userType = 0;
  bool developer = false;
  // Both hooks capture the locals by reference, so changing userType and developer in the loop
  // changes what the registry sees on its next accessor call.
  registry.context.userType = [&] { return userType; };
  registry.context.isAccountAllowCheat = [&] { return developer; };
  struct Case {
    int userType;
    bool developer, paid;
  };
  // The PUser tables are used only for user type 1 without a developer account; a developer
  // account gets the FUser tables whatever its user type.
  for (const Case c : {Case{0, false, false}, Case{1, false, true}, Case{1, true, false}, Case{0, true, false}}) {
    userType = c.userType;
    developer = c.developer;
    EXPECT_EQ(registry.configRecommend_Starter(),
              c.paid ? registry.configRecommend_Starter_PUser() : registry.configRecommend_Starter_FUser());
    EXPECT_EQ(registry.configRecommendPack_Starter(),
              c.paid ? registry.configRecommendPack_Starter_PUser() : registry.configRecommendPack_Starter_FUser());
    EXPECT_EQ(registry.configRecommendPackItem_Starter(), c.paid ? registry.configRecommendPackItem_Starter_PUser()
                                                                 : registry.configRecommendPackItem_Starter_FUser());
    EXPECT_EQ(registry.configPromoRule(), c.paid ? registry.configPromoRule_PUser() : registry.configPromoRule_FUser());
  }
  // Without this check the loop could pass for the rules even if both variants were one table.
  EXPECT_NE(registry.configPromoRule_PUser(), registry.configPromoRule_FUser());
}

TEST_F(OfferRegistry, InitFillsItsOwnSpecialOfferFieldsApartFromTheAccessors) {
  registry.Init();
  ASSERT_TRUE(registry.configRecommend_SpecialOffers);
  // Two separate tables with the same content: the field is filled by Init and the accessor has
  // its own entry, so changing or unloading one does not stand for the other.
  EXPECT_NE(registry.configRecommend_SpecialOffers, registry.configRecommend_SpecialOffers00());
  EXPECT_EQ(registry.configRecommend_SpecialOffers->GetConfigById(0)->name,
            registry.configRecommend_SpecialOffers00()->GetConfigById(0)->name);
  EXPECT_TRUE(registry.configRecommendPackItem_SpecialOffersForm2);
  ASSERT_TRUE(registry.configLootBox);
  EXPECT_EQ(registry.specialCashPackTimelife, registry.configSuggestionCash()->GetConfigById(0)->lifeTime());
  EXPECT_GT(registry.specialCashPackTimelife, 0);

  // Held across the unload. Because these pointers keep the old tables alive, a table that is read
  // again cannot get an old one's address, and the pointer comparisons below stay meaningful.
  const auto form2 = registry.configRecommend_SpecialOffersForm2;
  const auto lootBox = registry.configLootBox;
  const auto loop3 = registry.configRecommend_SpecialOffers03();
  const auto permanent = registry.configRecommend_Permanent();
  const auto bank = registry.configBasicGamePack();
  const auto gold = registry.configGold();
  registry.UnLoad();
  // Between UnLoad and the next Init these fields are null, so code that runs in that gap cannot
  // read them.
  EXPECT_FALSE(registry.configRecommend_SpecialOffers);
  EXPECT_FALSE(registry.configRecommendPack_SpecialOffers);
  registry.Init();
  EXPECT_TRUE(registry.configRecommend_SpecialOffers);
  EXPECT_EQ(registry.configRecommend_SpecialOffersForm2, form2);  // survive UnLoad and Init
  EXPECT_EQ(registry.configLootBox, lootBox);
  EXPECT_EQ(registry.configRecommend_SpecialOffers03(), loop3);
  EXPECT_NE(registry.configRecommend_Permanent(), permanent);  // read again
  EXPECT_NE(registry.configBasicGamePack(), bank);
  EXPECT_EQ(registry.configGold(), gold);

  // Init left the Form2 field alone, so this call is what replaces its table.
  registry.ReloadSpecialOfferConfigForm2();
  EXPECT_NE(registry.configRecommend_SpecialOffersForm2, form2);
}

TEST_F(OfferRegistry, GroupUnloadsEmptyTheirEntriesAndThePiggyBankItemsKeepTheirOwnKey) {
  const auto item = registry.configSupportItem();
  const auto permanentPacks = registry.configRecommendPack_Permanent();
  registry.UnloadSupportItemConfig();
  registry.UnloadPermanentPackConfig();
  // The unload empties the entry but keeps the key; at() would throw if the key had been erased.
  // The next accessor call then reads the table anew.
  EXPECT_FALSE(registry.gameConfigs.at("configitem"));
  EXPECT_NE(registry.configSupportItem(), item);
  EXPECT_NE(registry.configRecommendPack_Permanent(), permanentPacks);

  const auto piggyItems = registry.configPiggyBankPackItem();
  EXPECT_TRUE(registry.gameConfigs.contains("configpiggybankpacksitem"));
  // The key in the map ends in "item", while this list name ends in "Items". Lower case alone does
  // not make them match, so the cached table stays.
  registry.UnLoadConfigsInList({"ConfigPiggyBankPacksItems"});
  EXPECT_EQ(registry.configPiggyBankPackItem(), piggyItems);
  EXPECT_EQ(registry.GetConfigByName<ConfigRecommendPackItem>("configPiggyBankPackItem"), piggyItems);
}

TEST_F(OfferRegistry, StarterPackResetTakesTheSchemeFromTheFirstRule) {
  int resets = 0;
  // Counts the notifications, which are expected on each reset, whether or not the scheme changes.
  registry.onStarterPackReset = [&] { ++resets; };
  // Puts a one-row table in place of the built-in rules. Its first rule leads to offer 1 after a
  // purchase and to -1 after an ignored offer, which selects TYPE2.
  registry.configPromoRule_FUser(MakeTable<ConfigPromoRule>({{{"promoID", "0"}, {"nextID_Bought", "1"}, {"nextID_Ignored", "-1"}}}));
  registry.ResetStarterPackConst();
  EXPECT_EQ(registry.recommendSystemType, RecommendSytem::TYPE2);
  EXPECT_EQ(resets, 1);

  // The unload performs the reset itself: the scheme and the counter change here without a call to
  // ResetStarterPackConst.
  registry.UnloadStarterPackConfig();  // the built-in rules are read again: they never end early
  EXPECT_EQ(registry.recommendSystemType, RecommendSytem::TYPE1);
  EXPECT_EQ(resets, 2);

  registry.configPromoRule_FUser(std::make_shared<ConfigPromoRule>());  // no rows: the scheme stays
  // The step before left TYPE1, so TYPE2 is set by hand to tell a scheme that was left alone from
  // one that was set to TYPE1 again. The notification still comes, as the third reset.
  registry.recommendSystemType = RecommendSytem::TYPE2;
  registry.ResetStarterPackConst();
  EXPECT_EQ(registry.recommendSystemType, RecommendSytem::TYPE2);
  EXPECT_EQ(resets, 3);
}

TEST_F(OfferRegistry, BundleStepsOfInitEmptyTheEventOffersAndTheGunTrialTables) {
  // Fills the cache before any Init, so that each later comparison has a known table to hold
  // against.
  const auto eventOffers = registry.configRecommend_Event();
  const auto equipment = registry.configEventEquipmentPackItems();
  const auto trialReward = registry.configEventGunTrialReward();
  const auto gacha = registry.configForm3GachaBox();
  const auto gold = registry.configGold();

  registry.Init();  // no bundles: nothing is emptied
  EXPECT_EQ(registry.configRecommend_Event(), eventOffers);
  EXPECT_EQ(registry.configForm3GachaBox(), gacha);

  BundleUtil::abBundles = EmptyBundle();
  registry.Init();  // event bundles present but not asked for
  EXPECT_EQ(registry.configRecommend_Event(), eventOffers);

  // Now the event bundle is both present and asked for, and a master bundle is there too; this is
  // the Init that empties the entries.
  BundleUtil::requestLoadFromBundles = true;
  BundleUtil::masterConfigs = EmptyBundle();
  registry.Init();
  // The entries are looked at in the map first, since calling an accessor reads its table again
  // and fills the entry, which would hide that Init had emptied it.
  EXPECT_FALSE(registry.gameConfigs.at("configevent"));
  EXPECT_FALSE(registry.gameConfigs.at("configeventequipmentpacksitems"));
  EXPECT_FALSE(registry.gameConfigs.at("eventguntrialreward"));
  EXPECT_FALSE(registry.gameConfigs.at("configform3gachabox"));
  EXPECT_NE(registry.configRecommend_Event(), eventOffers);
  EXPECT_NE(registry.configEventEquipmentPackItems(), equipment);
  EXPECT_NE(registry.configEventGunTrialReward(), trialReward);
  // A table outside the emptied groups keeps its cached object through all three Init calls.
  EXPECT_EQ(registry.configGold(), gold);
}

}  // namespace
}  // namespace VIrizuzu
