// What the offer packs install on the system object: the family tables from the registry, the
// profile's links (the starter row cap, the life-time reset, the piggy-bank row) and the inventory
// hook, each over the ones installed before.
#include "game/config/ConfigRewards.h"
#include "game/offers/OffersSetup.h"
#include "game/shell/screens/PopupController.h"
#include "tests/game/offers/OfferFixture.h"

namespace VIrizuzu::test {
namespace {

class OfferSeamsTest : public OfferFixture {};

TEST_F(OfferSeamsTest, TheHooksServeTheRegistryTablesAndLinkTheProfile) {
  const auto starters = MakeTable<ConfigRecommend>({Offer(0), Offer(1), Offer(2)});
  UseTable("configpromov2fuser", starters);
  UseTable("configpiggybankinfo",
           MakeTable<ConfigPiggyBankInfo>({{{"PigLevel", "1"}, {"GoldPerStep", "30"}, {"GoldMax", "100"}}}));
  auto& u = sys().userData;
  u.piggyBank_CurStep = 2;
  EXPECT_EQ(u.piggyBank_CurGoldAmount(), 0) << "unlinked, the bank holds nothing";

  InventoryServices* before = sys().inventoryServices;
  InstallOfferHooks(sys());
  EXPECT_EQ(sys().offerServices->GetConfigRecommendSet(Mng::STARTER).promos, starters);
  EXPECT_FALSE(sys().offerServices->GetConfigRecommendSet(Mng::OTHER).promos);
  EXPECT_NE(sys().inventoryServices, nullptr);
  EXPECT_NE(sys().inventoryServices, before);
  EXPECT_NE(PopupController::Instance(), nullptr);

  u.setCurPromo(9);
  EXPECT_EQ(u.curPromo(), 2) << "capped at the last starter row";
  u.piggyBank_CurStep = 2;
  EXPECT_EQ(u.piggyBank_CurGoldAmount(), 60);
  u.piggyBank_CurStep = 5;
  EXPECT_EQ(u.piggyBank_CurGoldAmount(), 100);

  starters->records()[0]->lifeTime_change = true;
  u.setCurPromoRepeat(1);
  EXPECT_FALSE(starters->records()[0]->lifeTime_change) << "a new repeat works the life times out again";

  InstallOfferHooks(sys());  // again: no loop in the chains
  EXPECT_EQ(sys().offerServices->GetConfigRecommendSet(Mng::STARTER).promos, starters);
}

// The lobby reads the starter tables where the hooks keep them: a replaced table, or a player who
// becomes a paying one, must not leave it looking at the old ones.
TEST_F(OfferSeamsTest, TheKeptStarterTablesFollowTheRegistryAndThePlayersKind) {
  const auto first = MakeTable<ConfigRecommend>({Offer(0)});
  const auto paid = MakeTable<ConfigRecommend>({Offer(0), Offer(1)});
  UseTable("configpromov2fuser", first);
  UseTable("configpromov2puser", paid);
  InstallOfferHooks(sys());
  const OfferServices& hooks = *sys().offerServices;
  EXPECT_EQ(hooks.KeptTables(Mng::PERMANENT), nullptr) << "only the starter family is kept";

  const OfferTables* kept = hooks.KeptTables(Mng::STARTER);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->promos, first);
  EXPECT_EQ(hooks.KeptTables(Mng::STARTER), kept);

  const auto second = MakeTable<ConfigRecommend>({Offer(0), Offer(1), Offer(2)});
  UseTable("configpromov2fuser", second);
  EXPECT_EQ(hooks.KeptTables(Mng::STARTER)->promos, second) << "a replaced table";

  sys().userData.userType = 1;
  EXPECT_EQ(hooks.KeptTables(Mng::STARTER)->promos, paid) << "a paying player's tables";
  EXPECT_EQ(hooks.KeptTables(Mng::STARTER)->promos, hooks.GetConfigRecommendSet(Mng::STARTER).promos);
  sys().userData.userType = 0;
  EXPECT_EQ(hooks.KeptTables(Mng::STARTER)->promos, second);
}

TEST_F(OfferSeamsTest, TheLobbysStarterTestReadsTheKeptTables) {
  UseTable("configpromov2fuser", MakeTable<ConfigRecommend>({Offer(0, 100)}));
  UseTable("configpromov2fuserpacks", MakeTable<ConfigRecommendPack>({Pack(0, 0)}));
  UseTable("configpromov2fuserpacksitems", MakeTable<ConfigRecommendPackItem>({Item(0, 0, "GOLD")}));
  InstallOfferHooks(sys());
  ASSERT_NE(sys().offerServices->KeptTables(Mng::STARTER), nullptr);
  OpenStarter(0, 10);
  EXPECT_TRUE(mng().IsStarterLive(0));
  OpenStarter(0, 101);
  EXPECT_FALSE(mng().IsStarterLive(0)) << "its life time is over";

  OpenStarter(0, 10);
  UseTable("configpromov2fuserpacks", MakeTable<ConfigRecommendPack>({Pack(0, 1)}));
  EXPECT_FALSE(mng().IsStarterLive(0)) << "the new packs table sells nothing in offer 0";
}

}  // namespace
}  // namespace VIrizuzu::test
