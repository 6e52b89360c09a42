// The event reward routines: five-digit ids, the grants of each routine, the gacha draw and the
// count of claimable ranks.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/core/Random.h"
#include "game/config/ConfigEvents.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// Reward ids and hand-built rows go through the event controller, and the tests compare the
// player's money, inventory, boosts and skins before and after. Row and Gacha make single records,
// so most cases do not depend on the shipped reward tables; the third-rank test reads those on
// purpose. Refused grants are recognised by the captured error count. The event form is a static
// setting that some tests change, so the destructor resets it along with the other event settings.
class EventRewardsTest : public ProfileFixture {
 protected:
  EventRewardsTest() { AllowSaving(); }
  ~EventRewardsTest() override { EventStatics::ResetToDefaults(); }
  LazyEventController& events() { return sys().lazyEventController(); }
  // The id is narrowed to 16 bits, so values above 65535 would wrap; the ids used here reach 39900
  // and fit.
  static std::shared_ptr<ConfigLazyEvent2RewardsRecord> Row(int reward, int number) {
    auto row = std::make_shared<ConfigLazyEvent2RewardsRecord>();
    row->RewardId = static_cast<std::uint16_t>(reward);
    row->Number = number;
    return row;
  }
  // The limits are stored as given, without sorting, which lets a test pass a reversed range.
  static std::shared_ptr<ConfigForm3GachaRewardRecord> Gacha(int reward, int min, int max, int rate) {
    auto row = std::make_shared<ConfigForm3GachaRewardRecord>();
    row->rewardid = reward;
    row->min = min;
    row->max = max;
    row->rate = rate;
    return row;
  }
  hm::test::LogCapture log;
};

TEST_F(EventRewardsTest, FiveDigitIdsNameTypeItemAndSkin) {
  // The digits split as one for the type, two for the item and two for the skin: 20305 gives 200,
  // 3 and 5. The short id 500 reads as 00500, so its type is 0 and its item 5.
  struct Case {
    int id, type, item, skin;
    bool known;
  };
  for (const Case& c : {Case{20305, 200, 3, 5, true}, Case{10512, 100, 5, 12, true}, Case{30700, 300, 7, 0, true},
                        Case{40300, 400, 3, 0, true}, Case{500, 0, 5, 0, false}, Case{50101, 500, 1, 1, false}}) {
    // Starting from -1 shows that all three outputs are written even when the id is unknown, as
    // with 50101, which still yields 500, 1 and 1.
    int type = -1, item = -1, skin = -1;
    EXPECT_EQ(LazyEventController::GetRewardDetail(c.id, type, item, skin), c.known) << c.id;
    EXPECT_EQ(std::tuple(type, item, skin), std::tuple(c.type, c.item, c.skin)) << c.id;
  }
  EventStatics::monkeyEventGunName = "Bramble";
  EXPECT_EQ(LazyEventController::GetSpriteNameByRewardId(400), "Bramble");
  EXPECT_EQ(LazyEventController::GetSpriteNameByRewardId(21), "");
  EXPECT_EQ(LazyEventController::GetSpriteNameByRewardId(1), "Icon_Gold1");
}

TEST_F(EventRewardsTest, RankRowsGrantCashGoldAndBoostsAndSkipWhatTheyCannot) {
  const int cash = sys().gameMoney(), gold = sys().payMoney();
  // Code 0 pays cash and code 1 pays gold. Codes 5 and 20 must leave both balances alone, and none
  // of the four may log an error.
  events().GiveRewardEvent({Row(0, 500), Row(1, 10), Row(5, 2), Row(20, 99)}, 1);
  EXPECT_EQ(sys().gameMoney(), cash + 500);
  EXPECT_EQ(sys().payMoney(), gold + 10);
  EXPECT_EQ(log.Errors(), 0);

  // A skin or glove id naming a gun or glove the tables lack grants nothing and says so.
  const auto before = sys().userData.inventory.size();
  // 19901 splits into type 100, item 99, skin 1, and 39900 into type 300, item 99. Both are
  // well-formed ids, so the failure comes from the lookup of item 99, with one error logged for
  // each.
  events().GiveRewardEvent({Row(19901, 1), Row(39900, 1)}, 1);
  EXPECT_EQ(sys().userData.inventory.size(), before);
  EXPECT_EQ(log.Errors(), 2);
  EXPECT_TRUE(log.Contains("nothing granted"));
}

// The shipped third rank pays the shock-wave gun in the skin whose bullets burst from the muzzle,
// and that skin is the one worn.
TEST_F(EventRewardsTest, TheThirdRankPaysTheSoundBreakerInItsBurstingSkin) {
  EventStatics::Form = 2;
  const auto rows = events().GetRewardRank(3);
  ASSERT_FALSE(rows.empty());
  events().GiveRewardEvent(rows, 3);
  const auto gun = ConfigManager::instance().configItem()->GetConfigByName("Sound Breaker");
  ASSERT_TRUE(gun);
  EXPECT_TRUE(sys().userData.inventory.contains(gun->idItem));
  const SkinData* skin = sys().userData.gunSkinData.find("Sound Breaker");
  ASSERT_TRUE(skin);
  // The worn skin's index, 2, is also the index checked in the burst list below, which ties the
  // granted skin to its muzzle effect.
  EXPECT_EQ(skin->CurrentIndex, 2);
  const auto& bursts = EventStatics::BulletEffectInfo.at("Sound Breaker");
  ASSERT_GT(bursts.size(), 2u);
  EXPECT_FALSE(bursts[2].empty());
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(EventRewardsTest, EachRoutineGrantsItsOwnCodes) {
  // The lookup yields a null pointer when the player holds no such boost, and the helper counts
  // that as zero.
  const auto noReload = [&] {
    const int* n = sys().userData.inventoryBoostItem.find(static_cast<int>(BoostItems::NeverReload));
    return n ? *n : 0;
  };
  const int boosts = noReload();
  events().GiveEventReward({{10, 3}, {0, 40}});  // lists give no limited boosts
  EXPECT_EQ(noReload(), boosts);
  ConfigLazyEventBossChallengeRewardRecord row;
  row.RewardId = 10;
  row.Number = 3;
  // The same code 10 with number 3 that the list routine ignored above adds three boosts here, so
  // a code's meaning depends on the routine that receives it.
  events().GiveRewardFrankenstein(row);
  EXPECT_EQ(noReload(), boosts + 3);
}

TEST_F(EventRewardsTest, GachaCashComesInWholeHundredsAndAReversedRangeDrawsBetween) {
  // A fixed seed makes the 200 rounds repeatable, and that many rounds let both ends of each small
  // range turn up.
  hm::Random rng(3);
  std::set<int> cash, pieces;
  for (int i = 0; i < 200; ++i) {
    for (const EventReward& r : LazyEventController::GetGachaRewardFrom3(
             {Gacha(0, 250, 480, 100), Gacha(400, 9, 4, 100), Gacha(1, 1, 1, 0)}, rng)) {
      (r.type == 0 ? cash : pieces).insert(r.number);
      EXPECT_NE(r.type, 1) << "rate 0 never pays";
    }
  }
  // Amounts between 250 and 480 are cut down to whole hundreds, so 250 gives 200 and 480 gives
  // 400. Rounding to the nearest hundred would let 500 appear.
  EXPECT_EQ(cash, (std::set<int>{200, 300, 400}));
  // The set is sorted, so its first and last entries are the smallest and largest draws: the range
  // given as 9 to 4 includes both ends.
  EXPECT_EQ(*pieces.begin(), 4);
  EXPECT_EQ(*pieces.rbegin(), 9);
}

TEST_F(EventRewardsTest, ClaimableRanksCountOnlyInTheRankForm) {
  events().rank_ = std::make_shared<ConfigLazyEvent2ItemRequired>();
  // With 500 tokens, ranks 1, 4 and 5 are within reach and rank 6 at 999 is not. Rank 1 stays
  // locked for a player who has not paid, which leaves two.
  events().rank_->LoadFromString("RandId\tRandName\tItemRequired\n1\tS1\t10\n4\tA\t10\n5\tB\t20\n6\tC\t999\n");
  sys().userData.lazyEventTokens = 500;
  EXPECT_EQ(events().NumOfRewardAvailable(), 0) << "crate form";
  EventStatics::Form = 2;
  EXPECT_EQ(events().NumOfRewardAvailable(), 2) << "ranks 4 and 5; the top ranks are locked";
  sys().userData.claimRankRewardEvent2 = {4};
  sys().userData.isLazyEventPaidUser = true;
  // The total is again 2 but made of other ranks: claiming removes rank 4 and paying adds rank 1,
  // so ranks 1 and 5 are counted.
  EXPECT_EQ(events().NumOfRewardAvailable(), 2) << "rank 1 opens, rank 4 is claimed";
}

}  // namespace
}  // namespace VIrizuzu::test
