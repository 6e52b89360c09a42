// The world map's gifts (draws, amounts by level, grants) and the loss offer's cycle.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "game/ads/WatchVideoOffers.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

// Seeded generators make the random draws repeatable, and the gift is checked in its three steps:
// GetWorldMapGift draws a reward from the video count, Amount turns reward and level into a
// number, and GiveCurrentGift adds that number to a balance. The loss tests send chosen loss
// counts through one LossOfferCycle. Its listShowed remembers which counts were answered, while
// the count itself lives in the profile, so both carry over from one call to the next within a
// test.
TEST(WorldMapGiftTest, DrawsFollowTheBandsOfTheTable) {
  hm::Random random(7);
  constexpr int kDraws = 20000;
  std::map<Reward, int> seen;
  for (int i = 0; i < kDraws; ++i) ++seen[WatchVideoGifts::GetWorldMapGift(2, random)];
  const std::map<Reward, int> percent = {
      {Reward::Goldx1, 15}, {Reward::Goldx2, 15}, {Reward::Goldx3, 5}, {Reward::Goldx4, 5}, {Reward::Goldx5, 5},
      {Reward::Cash150, 10}, {Reward::Cash200, 10}, {Reward::Cash250, 10}, {Reward::Cash300, 10},
      {Reward::Cash350, 5}, {Reward::Grenade, 2}, {Reward::Aid, 2}, {Reward::Critical, 2}, {Reward::Damage, 2},
      {Reward::FireRate, 2}};
  // Checked before the loop, because seen[reward] would insert a missing reward with zero. It also
  // catches a drawn reward that the table does not list.
  EXPECT_EQ(seen.size(), percent.size());
  for (const auto& [reward, p] : percent) {
    // The margin is in percentage points. For a 15 percent band, 20000 draws have a standard
    // deviation of about 0.25, so 0.8 leaves more than three deviations.
    EXPECT_NEAR(100.0 * seen[reward] / kDraws, p, 0.8) << static_cast<int>(reward);
  }
}

TEST(WorldMapGiftTest, TheFirstTwoVideosGiveFiveGoldOrFiveThousandCash) {
  hm::Random random(11);
  std::map<Reward, int> seen;
  // Both counts add to the same map: 2 × 2000 draws split evenly give about 2000 of each gift.
  for (int count : {0, 1}) {
    for (int i = 0; i < 2000; ++i) ++seen[WatchVideoGifts::GetWorldMapGift(count, random)];
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[Reward::Goldx5], 2000, 150);
  EXPECT_NEAR(seen[Reward::Cash5000], 2000, 150);
}

TEST(WorldMapGiftTest, AmountsByLevel) {
  struct Case {
    Reward reward;
    std::int32_t level, amount;
  };
  // The Cash150 and Cash350 amounts grow with the square of the level: 150 × 3 × 3 = 1350 and 350
  // × 4 × 4 = 5600. The Gold, Goldx20 and Cash5000 rows keep their face value at level 9, and None
  // and Total give 0.
  const Case cases[] = {{Reward::Gold, 9, 5},          {Reward::Goldx20, 9, 20},   {Reward::Cash5000, 9, 5000},
                        {Reward::Cash150, 1, 150},     {Reward::Cash150, 3, 1350}, {Reward::Cash350, 4, 5600},
                        {Reward::Grenade, 7, 1},       {Reward::Critical, 7, 1},   {Reward::None, 7, 0},
                        {Reward::Total, 7, 0}};
  for (const Case& c : cases) EXPECT_EQ(WatchVideoGifts::Amount(c.reward, c.level), c.amount) << static_cast<int>(c.reward);
}

class GiftGrantTest : public ProfileFixture {};

TEST_F(GiftGrantTest, EachGiftReachesItsOwnBalance) {
  const std::int32_t cash = sys().gameMoney(), gold = sys().payMoney();
  // The amount passed in is what gets paid, not the figure in the reward's name: Cash200 here adds
  // 800.
  WatchVideoGifts::GiveCurrentGift(sys(), Reward::Cash200, 800);
  WatchVideoGifts::GiveCurrentGift(sys(), Reward::Goldx3, 3);
  WatchVideoGifts::GiveCurrentGift(sys(), Reward::Aid, 1);
  WatchVideoGifts::GiveCurrentGift(sys(), Reward::Damage, 1);
  // A None gift must be ignored even with an amount, or the 99 could end up in one of the balances
  // below.
  WatchVideoGifts::GiveCurrentGift(sys(), Reward::None, 99);
  EXPECT_EQ(sys().gameMoney(), cash + 800);
  EXPECT_EQ(sys().payMoney(), gold + 3);
  EXPECT_EQ(sys().aidKitCount(), 1);
  EXPECT_EQ(sys().userData.inventoryBoostItem[static_cast<std::int32_t>(BoostItems::IncreaseDamage50)], 1);
}

class LossOfferTest : public ProfileFixture {
 protected:
  // Sets the count outright instead of adding to it, so a test can jump from 6 to 10 losses.
  std::optional<LossOffer> After(std::int32_t losses) {
    sys().countLoseToAd = losses;
    return cycle.Next(sys(), random);
  }
  LossOfferCycle cycle;
  hm::Random random{3};
};

TEST_F(LossOfferTest, FourSixAndTenLossesEachAnswerOncePerCycle) {
  sys().idGunRecommand = 0;  // no gun to suggest: the fourth loss shows nothing
  EXPECT_FALSE(After(4));
  EXPECT_FALSE(After(5));
  const auto sixth = After(6);
  ASSERT_TRUE(sixth);
  EXPECT_EQ(sixth->typeAd, 2);
  EXPECT_EQ(sixth->idItemAd, 10);
  EXPECT_FALSE(After(6));  // answered in this cycle
  const auto tenth = After(10);
  ASSERT_TRUE(tenth);
  EXPECT_EQ(tenth->idItemAd, 11);
  EXPECT_EQ(sys().countLoseToAd, 0);  // a new cycle
  EXPECT_TRUE(cycle.listShowed.empty());
  EXPECT_TRUE(After(6));  // answered again in the new cycle
}

TEST_F(LossOfferTest, OwnedBoostsHideTheirOffersAndTheTenthCountStays) {
  sys().userData.inventoryBoostItem[static_cast<std::int32_t>(BoostItems::NoLimitBullet)] = 1;
  sys().userData.inventoryBoostItem[static_cast<std::int32_t>(BoostItems::NeverReload)] = 2;
  EXPECT_FALSE(After(6));
  // A count of 12 is already past ten, yet with both boosts owned there is no offer and the count
  // is not reset.
  EXPECT_FALSE(After(12));
  EXPECT_EQ(sys().countLoseToAd, 12);
}

TEST_F(LossOfferTest, TheFourthLossSuggestsTheBattlesGunItemsOrPacks) {
  sys().idGunRecommand = 77;  // not owned
  std::map<std::int32_t, int> kinds;
  for (int i = 0; i < 200; ++i) {
    // Without this the fourth loss would answer only once, and the loop could not gather all three
    // kinds of offer.
    cycle.listShowed.clear();
    const auto offer = After(4);
    ASSERT_TRUE(offer);
    ++kinds[offer->typeAd];
    if (offer->typeAd == 0) {
      EXPECT_EQ(offer->idItemAd, 77);
    } else if (offer->typeAd == 2) {
      EXPECT_TRUE(offer->idItemAd == 12 || offer->idItemAd == 13 || offer->idItemAd == 16) << offer->idItemAd;
    }
  }
  EXPECT_EQ(kinds.size(), 3u);
  // Owning the gun silences the fourth loss altogether, items and packs included, not just the gun
  // offer.
  sys().userData.inventory[77] = 1;  // owned now: nothing to suggest
  cycle.listShowed.clear();
  EXPECT_FALSE(After(4));
}

}  // namespace
}  // namespace VIrizuzu::test
