// What a bought product grants, through the road and the fake store: the index classes with their
// scores, the event reward types, and the products that cannot be granted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "StoreFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/config/ConfigGear.h"
#include "game/config/ConfigOffers.h"
#include "game/profile/mods/ModManager.h"
#include "game/store/PaymentNeighbours.h"
#include "support/LogCapture.h"
#include "tests/game/config/WeaponTestTables.h"

namespace VIrizuzu::test {
namespace {

// Drives purchases through the payment controller and the fake store, then reads the results back
// from the profile in sys(): gold, cash, score, counters, the caption shown and the transactions
// left pending. Every test starts with a controller, a loaded profile and the network on. Tests
// that need other goods swap in table text or a local set of offer tables before buying.
// sys().offerServices and PaymentNeighbours hold plain pointers to those locals, so a test must
// set them back to null before it returns.
class GrantTest : public StoreFixture {
 protected:
  GrantTest() {
    MakeController();
    LoadedProfile();
    sys().SetNetworkAvailable(true);
  }
  DataNetworkTransfer::UserData& u() { return sys().userData; }
};

TEST_F(GrantTest, BasicPacksByIndexClass) {
  // The expected gain of one buy. The score does not follow the goods: TinyGoldPack pays 1300 gold
  // for a score of 1, while PayMoneySmall pays 100 gold for 5.
  const struct {
    PurchaseItems index;
    int gold, cash;
    float score;
    int cents;
  } cases[] = {
      {PurchaseItems::StarterPack001USD, 0, 0, 0, 99},  {PurchaseItems::PayMoneySmall, 100, 0, 5, 199},
      {PurchaseItems::PayMoneyHuge, 500, 0, 100, 9999}, {PurchaseItems::GameMoneyMedium, 0, 700, 10, 499},
      {PurchaseItems::PayMoneyLarge, 1100, 0, 20, 999}, {PurchaseItems::GameMoneyLarge, 0, 1200, 20, 999},
      {PurchaseItems::TinyGoldPack, 1300, 0, 1, 99},    {PurchaseItems::DailyCashPack, 0, 1600, 1, 99},
      {PurchaseItems::PocketOfGold, 300, 0, 5, 499},
  };
  for (const auto& c : cases) {
    // One profile takes all the buys in turn, so each row compares differences from these values
    // and not totals.
    const int gold = sys().payMoney(), cash = sys().gameMoney(), life = u().lifeIAPCounter;
    const float score = u().purchasedmoney;
    const std::size_t counted = u().boughtMoneyCount.size();
    Buy(c.index);
    const int i = static_cast<int>(c.index);
    EXPECT_EQ(sys().payMoney() - gold, c.gold) << i;
    EXPECT_EQ(sys().gameMoney() - cash, c.cash) << i;
    EXPECT_FLOAT_EQ(u().purchasedmoney - score, c.score) << i;
    EXPECT_EQ(u().lifeIAPCounter, life + 1) << i;
    // An ASSERT, because back() on an empty list is undefined, and without a new entry the next
    // check would read the previous row's cents.
    ASSERT_EQ(u().boughtMoneyCount.size(), counted + 1) << i;
    EXPECT_EQ(u().boughtMoneyCount.back(), c.cents) << i;
    EXPECT_EQ(Caption(), "Thank you! Your purchase was successful.") << i;
    EXPECT_TRUE(store->PendingTransactions().empty()) << i << " acknowledged";
  }
  EXPECT_TRUE(sys().isPurchasedGold);
  EXPECT_TRUE(u().boughtPocketOfGold);
  // One for each row of the table, the starter pack included, although it pays no gold or cash.
  EXPECT_EQ(sys().purchasedCount, 9);
  EXPECT_EQ(u().boughtLimitedPacks[13], 1);
  EXPECT_FALSE(prefs.HasUnsavedChanges()) << "the goods are committed";
}

TEST_F(GrantTest, DailyPackStartsItsDatesEachTime) {
  Buy(PurchaseItems::DailyGoldPack);
  Buy(PurchaseItems::DailyGoldPack);
  // Counted per key, so the second buy adds to the first.
  EXPECT_EQ(u().boughtLimitedPacks[15], 2);
  ASSERT_NE(u().localTimeStartDailyPacks.find(15), nullptr);
  EXPECT_EQ(*u().localTimeStartDailyPacks.find(15), 7) << "the row's parameter";
  EXPECT_NE(u().serverTimeStartDailyPacks.find(15), nullptr) << "the in-use state reads it";
  const std::int64_t last = *u().localTimeLastDailyPacks.find(15);
  // The stored time is UTC. With an offset of +2 hours, local midnight is stored as 22:00 of the
  // day before; adding the offset gives 00:00, which leaves no remainder when divided by a day.
  EXPECT_EQ((hm::FileTimeToTicks(last) + hm::Clock::UtcOffsetTicks()) % hm::kTicksPerDay, 0) << "local midnight";
}

TEST_F(GrantTest, ALateCompletionGrantsItsOwnProduct) {
  // Holds back the answer to the first buy, so that its order is still open when the second one
  // starts.
  store->QueueAnswer(hm::FakeStore::Answer::Defer);
  Buy(PurchaseItems::PayMoneySmall);
  Buy(PurchaseItems::GameMoneySmall);  // the second tap replaces the current index
  // Read after the second buy, so that cash it may have paid is not counted. A late grant that
  // followed the current index would then show up as cash and not as 100 gold.
  const int gold = sys().payMoney(), cash = sys().gameMoney();
  store->ApproveDeferred();            // the first purchase completes late, outside the button
  controller->DeliverPending();
  EXPECT_EQ(sys().payMoney() - gold, 100);
  EXPECT_EQ(sys().gameMoney() - cash, 0) << "not the product of the current index";
}

TEST_F(GrantTest, EventRewardTypes) {
  EventStoreProducts::iapInfos = {{40, "ev.x2", 4.99f, "X2TOKEN", 0},  {41, "ev.token", 1.99f, "TOKEN", 25},
                                  {42, "ev.pieces", 0.99f, "GUN_PIECES", 3}, {43, "ev.odd", 0.99f, "HATS", 1}};
  EventStoreProducts::monkeyEventGunName = "AK47";
  EventStoreProducts::monkeyEventSkinId = 2;
  // The pieces are added to this gun's entry and read back from it at the end, so it has to exist
  // before the buy.
  u().gunSkinData["AK47"] = SkinData{};
  // The event ids must join the product list before the store is initialized from
  // StoreProductIds(), and before buyId looks them up.
  PaymentController::AddNewProducts(std::vector<std::string_view>{"ev.x2", "ev.token", "ev.pieces", "ev.odd"});
  store->Initialize(PaymentController::StoreProductIds());
  // An event product has no named enum value; its position in the product list serves as its
  // PurchaseItems index. The id must be in the list, or the position is one past the end.
  const auto buyId = [&](const char* id) {
    const auto& list = PaymentController::items();
    Buy(static_cast<PurchaseItems>(std::find(list.begin(), list.end(), id) - list.begin()));
  };
  buyId("ev.x2");
  EXPECT_TRUE(u().havex2Token);
  EXPECT_TRUE(u().isLazyEventPaidUser);
  // The score for a price of 4.99 is 5, while the money list keeps the exact 499 cents.
  EXPECT_FLOAT_EQ(u().purchasedmoney, 5.0f);
  EXPECT_EQ(u().boughtMoneyCount.back(), 499);
  buyId("ev.token");
  EXPECT_EQ(sys().lazyEventTokens(), 25);
  buyId("ev.pieces");
  // The key 2 is monkeyEventSkinId set above, and the 3 is the amount in the row of ev.pieces.
  EXPECT_EQ(*u().gunSkinData.find("AK47")->PartInfo.find(2), 3);
  EXPECT_EQ(u().lifeIAPCounter, 3);

  // Opened only now, so that the errors counted come from the odd reward and not from the three
  // good buys.
  hm::test::LogCapture log;
  buyId("ev.odd");
  EXPECT_EQ(u().lifeIAPCounter, 3) << "an unknown reward type grants nothing";
  EXPECT_NE(Caption().find("contact support"), std::string::npos);
  EXPECT_EQ(store->PendingTransactions().size(), 1u) << "and is not acknowledged";
  EXPECT_GT(log.Errors(), 0);
}

// Rows follow this column order. In "2 0 0 30 $1" the slot has Id 2, costs no gold or gear, and
// has 30 under unlockbypaying with a price of $1; a 0 there means the slot is not sold for money.
constexpr std::string_view kSlotHeader = "Id\tunlockbygold\tunlockbygear\tunlockbypaying\tdefaultPayPrice\n";

TEST_F(GrantTest, ProductsThatCannotBeGrantedAskToContactSupport) {
  UseTableText<ConfigBasicGamePack>("configbasicgamepack", kBankHeader);  // no rows
  UseTableText<ConfigModSlot>("configmodslot", std::string(kSlotHeader) + "1\t0\t0\t0\t\n");  // none for money
  // Called after the table is swapped, so that the slots match the new rows.
  ModManager::Instance().InitSlot({});
  hm::test::LogCapture log;
  for (PurchaseItems i : {PurchaseItems::PayMoneySmall, PurchaseItems::LootBoxGold, PurchaseItems::ModUnlockSlotRare,
                          PurchaseItems::PvPMedalHuge}) {
    const int gold = sys().payMoney();
    Buy(i);
    EXPECT_EQ(sys().payMoney(), gold) << static_cast<int>(i);
    EXPECT_EQ(Caption(), "Your purchase could not be delivered yet. Please contact support.") << static_cast<int>(i);
  }
  // All four stay unacknowledged, one for each product tried, and each logs one error.
  EXPECT_EQ(store->PendingTransactions().size(), 4u);
  EXPECT_EQ(sys().purchasedCount, 0);
  EXPECT_EQ(log.Errors(), 4);
}

// A slot sold in the store opens when the store grants it: the mod popup's slot, else the first
// locked one sold as that product.
TEST_F(GrantTest, ASlotProductOpensALockedModSlot) {
  UseTableText<ConfigModSlot>("configmodslot", std::string(kSlotHeader) + "1\t0\t0\t0\t\n2\t0\t0\t30\t$1\n3\t0\t0\t30\t$1\n");
  ModManager& mods = ModManager::Instance();
  mods.InitSlot({});
  // Two rows are sold as the same product, so the product alone cannot tell which slot was paid
  // for. This choice has to win over the first locked slot: 2 opens and 1 stays locked.
  mods.slotAwaitingPayment = 2;
  Buy(PurchaseItems::ModUnlockSlotRare);
  EXPECT_EQ(mods.modSlots[2].slotstatus, SlotStatus::Empty);
  EXPECT_EQ(mods.modSlots[1].slotstatus, SlotStatus::Lock);
  EXPECT_EQ(store->PendingTransactions().size(), 0u);
  mods.InitSlot({});
}

TEST_F(GrantTest, TheFirstPurchasePaysTheBonusOnlyWhenTheDialogBuiltIt) {
  UseTableText<ConfigFirstPurchaseItem>("configfirstpurchaseitems",
                                         "index\titem\ttype\ticon\tamount\tscale\n0\t\tGOLD\tg\t50\t1\n");
  // This product pays no gold of its own, so any gold seen in this test comes from the bonus.
  Buy(PurchaseItems::StarterPack001USD);
  EXPECT_EQ(sys().payMoney(), 0) << "the table alone pays nothing";
  // The flag turns true when the bonus is paid, not when something is first bought, so a buy
  // without a built pack does not use the bonus up.
  EXPECT_FALSE(u().isFirstPurchase);

  PromoPack bonus;
  bonus.goldAmount = 50;
  bonus.grenadeAmount = 2;
  sys().firstPurchasePack = bonus;
  const int grenades = sys().userData.grenadesCount;
  Buy(PurchaseItems::StarterPack001USD);
  EXPECT_EQ(sys().payMoney(), 50);
  EXPECT_EQ(sys().userData.grenadesCount, grenades + 2);
  EXPECT_TRUE(u().isFirstPurchase);
  Buy(PurchaseItems::StarterPack001USD);
  EXPECT_EQ(sys().payMoney(), 50) << "once";
  sys().firstPurchasePack.reset();
}

// Offer tables answered for the families named: pack i (offer i) sells product[i] for gold[i].
struct OneFamilyTables final : OfferServices {
  // The same number n links the three tables. For {"38", "260"} in first place, offer 0 has pack
  // 0, which sells product 38 and holds one item row of 260 gold.
  OneFamilyTables(std::vector<std::int32_t> families, const std::vector<std::pair<std::string, std::string>>& packs)
      : types(std::move(families)) {
    std::vector<hm::test::Cells> offers, rows, golds;
    for (std::size_t i = 0; i < packs.size(); ++i) {
      const std::string n = std::to_string(i);
      offers.push_back({{"id", n}});
      rows.push_back({{"index", n}, {"promoType", n}, {"purchaseId", packs[i].first}});
      golds.push_back({{"index", n}, {"packID", n}, {"type", "GOLD"}, {"amount", packs[i].second}});
    }
    promos = hm::test::MakeTable<ConfigRecommend>(offers);
    // The constructor's parameter hides the member of the same name, hence the this->.
    this->packs = hm::test::MakeTable<ConfigRecommendPack>(rows);
    items = hm::test::MakeTable<ConfigRecommendPackItem>(golds);
  }
  OfferTables GetConfigRecommendSet(std::int32_t type) const override {
    // A family not named gets empty tables, as if it had no offers.
    return std::ranges::find(types, type) != types.end() ? OfferTables{promos, packs, items} : OfferTables{};
  }
  std::vector<std::int32_t> types;
  std::shared_ptr<ConfigRecommend> promos;
  std::shared_ptr<ConfigRecommendPack> packs;
  std::shared_ptr<ConfigRecommendPackItem> items;
};

// A special-offer card sells through a product that also sells something else (38: the biggest
// medal pack): bought from the card it gives the card's pack, bought plainly the product's own.
constexpr std::int32_t kSpecial = 6, kForm2 = 8;

TEST_F(GrantTest, ASpecialOfferCardsBuyGivesItsPackAndAPlainBuyOfTheSameProductDoesNot) {
  OneFamilyTables families({kForm2, kSpecial}, {{"38", "260"}, {"37", "40"}});
  sys().offerServices = &families;
  controller->BuySpecialOffer(38, kForm2);
  EXPECT_EQ(sys().payMoney(), 260);
  EXPECT_FALSE(u().isBoughtCurrentSpeicalOfferPack1) << "form 2 has no small and normal offers";

  hm::test::LogCapture log;
  // The same product 38, now bought without a card: the 260 gold must not be paid again.
  Buy(PurchaseItems::PvPMedalHuge);
  EXPECT_EQ(sys().payMoney(), 260) << "no medal pack row: nothing";
  EXPECT_EQ(log.Errors(), 1);

  // The special-offer family: its first offer is the small one, the next the normal one.
  controller->BuySpecialOffer(38, kSpecial);
  EXPECT_TRUE(u().isBoughtCurrentSpeicalOfferPack1);
  EXPECT_FALSE(u().isBoughtCurrentSpeicalOfferPack2);
  controller->BuySpecialOffer(37, kSpecial);
  EXPECT_TRUE(u().isBoughtCurrentSpeicalOfferPack2);
  EXPECT_EQ(PaymentController::specialOfferCurrentId, -1);
  // 260 from the form 2 card, then 260 and 40 from the two special-offer cards.
  EXPECT_EQ(sys().payMoney(), 560);
  sys().offerServices = nullptr;
}

// Buying the current starter offer's pack puts its dialog away, so the bought card cannot be bought
// again from it, whether packs of the offer are left or not.
TEST_F(GrantTest, BuyingTheCurrentStartersPackPutsItsDialogAway) {
  struct Spy final : PaymentNeighbours {
    void HidePromoPackDialog() override { ++hidden; }
    int hidden = 0;
  } spy;
  PaymentNeighbours::Install(&spy);
  constexpr std::int32_t kStarter = 1;
  // The second pack is left unsold, so the dialog must go away even though the offer still has
  // something to sell.
  OneFamilyTables families({kStarter}, {{"17", "100"}, {"2", "7"}});
  sys().offerServices = &families;
  u().setCurPromo(0);
  controller->BuySpecialOffer(17, kStarter, 0);
  EXPECT_EQ(sys().payMoney(), 100);
  EXPECT_EQ(spy.hidden, 1);
  sys().offerServices = nullptr;
  PaymentNeighbours::Install(nullptr);
}

// Two starter cards sell through one product: each buy gives the card bought, also when the store's
// answer comes only after a restart of the controller.
TEST_F(GrantTest, EachOfTwoCardsOfOneProductGivesItsOwnPackAcrossARestart) {
  constexpr std::int32_t kStarter = 1;
  // Product 17 alone would find the first pack and pay 100, so a gain of 7 proves that the card's
  // pack index, the last argument below, was used.
  OneFamilyTables families({kStarter}, {{"17", "100"}, {"17", "7"}});
  sys().offerServices = &families;
  controller->BuySpecialOffer(17, kStarter, 1);
  EXPECT_EQ(sys().payMoney(), 7);
  EXPECT_FALSE(hm::Prefs::Current().HasKey(PaymentController::kPendingOfferKey)) << "forgotten once granted";

  store->QueueAnswer(hm::FakeStore::Answer::Defer);
  controller->BuySpecialOffer(17, kStarter, 1);
  EXPECT_EQ(sys().payMoney(), 7) << "not paid yet";
  // With the controller gone, only what was saved under kPendingOfferKey can tell the next one
  // which card was bought.
  hm::DestroyImmediate(controller->sceneObject());
  store->ApproveDeferred();  // paid while the game was away
  MakeController();
  harness.Step();
  // 7 from the first buy and 7 from the deferred one; falling back to the product's first pack
  // would give 107.
  EXPECT_EQ(sys().payMoney(), 14) << "the card bought before the restart";
  Buy(PurchaseItems::StarterPack);
  EXPECT_EQ(sys().payMoney(), 114) << "bought plainly, the product's first pack";
  sys().offerServices = nullptr;
}

}  // namespace
}  // namespace VIrizuzu::test
