// The offer manager: the live starter offer against its life time, the order of the families in
// the offer list, the restore entry, the piggy-bank offer, purchases, pack contents and keys.
#include <cstdint>
#include <vector>

#include "game/config/ConfigRewards.h"
#include "tests/game/offers/OfferFixture.h"

namespace VIrizuzu::test {
namespace {

// The pairs are written type first, but RecommendPackID takes the id first and the type last, so
// the two are swapped here. The middle field is 0 in every expected entry.
std::vector<RecommendPackID> Ids(std::initializer_list<std::pair<int, int>> entries) {
  std::vector<RecommendPackID> out;
  for (const auto& [type, id] : entries) out.push_back({id, 0, type});
  return out;
}

class RecommendPackMngTest : public OfferFixture {
 protected:
  // Starter offers 0 and 1 (100 s), one pack each; permanent offers 0..3, pack n in offer n, the
  // pack numbered 3 being the restore entry.
  void Tables() {
    // The manager looks packs up by the offer in the second argument of Pack, so a declined or
    // bought pack here empties its whole offer.
    Family(Mng::STARTER, {Offer(0), Offer(1)}, {Pack(0, 0), Pack(1, 1)});
    Family(Mng::PERMANENT, {Offer(0), Offer(1), Offer(2), Offer(3)},
           {Pack(0, 0), Pack(1, 1), Pack(2, 2), Pack(3, 3, -100)});
  }
};

TEST_F(RecommendPackMngTest, TheStarterOfferIsLiveUpToExactlyItsLifeTime) {
  Tables();
  OpenStarter(1, 100);
  EXPECT_EQ(mng().GetStarterPackFromUserData(), Ids({{Mng::STARTER, 1}}));
  // At 100 s the offer still counts; one second more makes 101 and ends it, so the limit is
  // inclusive.
  clock.Advance(1);
  EXPECT_TRUE(mng().GetStarterPackFromUserData().empty());

  // Only 10 of the 100 s have passed, so the empty result comes from the declined pack and not
  // from the life time.
  OpenStarter(1, 10);
  sys().SetIgnoredPackInPromoType(1, 1, Mng::STARTER);  // its only pack declined
  EXPECT_TRUE(mng().GetStarterAndSpeicalOffer().empty());
  // An offer id from the profile with no row in the table gives an empty list, not an error.
  OpenStarter(7, 0);  // no such row
  EXPECT_TRUE(mng().GetStarterPackFromUserData().empty());
}

TEST_F(RecommendPackMngTest, TheListPutsPermanentOfferTwoRightAfterTheStarterAndTheRestLast) {
  Tables();
  OpenStarter(0, 5);
  EXPECT_EQ(mng().GetRecommendPack(),
            Ids({{Mng::STARTER, 0}, {Mng::PERMANENT, 2}, {Mng::PERMANENT, 0}, {Mng::PERMANENT, 1}}));

  // With -1 no starter offer is current, and buying the one pack of permanent offer 0 takes that
  // offer out too, leaving 2 and 1 in their usual order.
  sys().userData.setCurPromo(-1);
  sys().SetBoughtPackInPromoType(0, 0, Mng::PERMANENT);
  EXPECT_EQ(mng().GetRecommendPack(), Ids({{Mng::PERMANENT, 2}, {Mng::PERMANENT, 1}}));
}

TEST_F(RecommendPackMngTest, PermanentFiltersIncludeAndExcludeButNeverTheRestoreEntry) {
  Tables();
  const std::vector<std::int32_t> three{3}, some{1, 3}, none;
  // Asking for offer 3 by number still gives nothing, because its pack is the restore entry.
  EXPECT_TRUE(mng().GetPermanentPack(true, &three, nullptr).empty());
  EXPECT_EQ(mng().GetPermanentPack(false, &some, nullptr), Ids({{Mng::PERMANENT, 1}}));
  // An empty include list means no restriction, not an empty result. Excluding 1 and 3 then leaves
  // 0 and 2.
  EXPECT_EQ(mng().GetPermanentPack(false, &none, &some), Ids({{Mng::PERMANENT, 0}, {Mng::PERMANENT, 2}}));
}

TEST_F(RecommendPackMngTest, ThePiggyBankOfferComesBeforeTheLastPermanentOffersOnceItHasSteps) {
  Tables();
  Family(Mng::PIGGYBANK, {Offer(0), Offer(4)}, {Pack(0, 0, 11), Pack(1, 4, 12)});
  UseTable("configpiggybankinfo", MakeTable<ConfigPiggyBankInfo>({{{"PigLevel", "1"}, {"PurchaseID", "11"}},
                                                                  {{"PigLevel", "2"}, {"PurchaseID", "12"}}}));
  // Level 5 falls back to the row for level 2, whose PurchaseID 12 is matched to pack 1, and that
  // pack belongs to offer 4. This is how 4 gets into the list below.
  sys().userData.piggyBank_PigLevel = 5;  // past the table: its last row
  EXPECT_TRUE(mng().GetPiggyBankPack().empty());
  sys().userData.piggyBank_CurStep = 1;
  EXPECT_EQ(mng().GetRecommendPack(), Ids({{Mng::PERMANENT, 2}, {Mng::PIGGYBANK, 4}, {Mng::PERMANENT, 0},
                                           {Mng::PERMANENT, 1}}));
}

TEST_F(RecommendPackMngTest, APurchaseIsRecordedUnlessForAnEliteOfferAndTheProfileIsSaved) {
  Tables();
  // Both purchases save the profile, so the count ends at 2 even though the elite one leaves no
  // record.
  AllowSaving();
  mng().OnPurchased(2, 2, Mng::PERMANENT, true);
  EXPECT_FALSE(sys().IsBoughtPackInPromoType(2, 2, Mng::PERMANENT));
  mng().OnPurchased(2, 2, Mng::PERMANENT, false);
  EXPECT_TRUE(sys().IsBoughtPackInPromoType(2, 2, Mng::PERMANENT));
  EXPECT_EQ(prefs.SaveCount(), 2);
}

TEST_F(RecommendPackMngTest, PackContentsFollowThePacksRowPositions) {
  // Offer 3's packs sit at rows 1 and 2; items point at those positions, not at pack indexes.
  Family(Mng::PERMANENT, {Offer(3)}, {Pack(9, 1), Pack(7, 3), Pack(8, 3)},
         {Item(0, 1, "GUN", "AK47"), Item(1, 2, "GUN", "Missing"), Item(2, 2, "BOOST", "NEVERRELOAD"),
          Item(3, 2, "BOOST", "DOUBLEXP"), Item(4, 7, "GUN", "M4"), Item(5, 2, "GUN", "Shotgun")});
  // Row 1 is offer 1's pack 9 only in number order;
  EXPECT_EQ(mng().GetGunIDFromPack(3, Mng::PERMANENT), (std::vector<std::int32_t>{kAK47, kShotgun}));
  // Two boosts sit in the offer's row 2, NEVERRELOAD and DOUBLEXP, yet a single id comes back.
  EXPECT_EQ(mng().GetBoostIDFromPack(3, Mng::PERMANENT), (std::vector<std::int32_t>{1}));
  EXPECT_TRUE(mng().GetGunIDFromPack(3, Mng::CHALLENGE).empty());
  // A starter pack gives no guns even though its row holds an AK47.
  Family(Mng::STARTER, {Offer(0)}, {Pack(0, 0)}, {Item(0, 0, "GUN", "AK47")});
  EXPECT_TRUE(mng().GetGunIDFromPack(0, Mng::STARTER).empty());
}

TEST(RecommendPackMngKeys, UniqueIdsRunBothNumbersTogetherAndTheCheapestPackIsTheFirstOnATie) {
  // Each number is written as 1000 plus itself, so 12 and 3 become 1012 and 1003. The type's name
  // is part of the key, spelling included, and an unknown type such as 99 falls under OTHER.
  EXPECT_EQ(Mng::GetUniqueID(Mng::PERMANENT, 12, 3), "PERMANENT+10121003");
  EXPECT_EQ(Mng::GetUniqueID(Mng::STARTER, 5, 0), "STARTER+10051000");
  EXPECT_EQ(Mng::GetUniqueID(Mng::SPEICAL_CASH, 0, 0), "SPEICAL_CASH+10001000");
  EXPECT_EQ(Mng::GetUniqueID(99, 0, 0), "OTHER+10001000");

  const auto packs = [](std::vector<float> prices) {
    std::vector<std::shared_ptr<RecommendPackRecord>> out;
    for (const float p : prices) {
      out.push_back(std::make_shared<RecommendPackRecord>());
      out.back()->price = p;
    }
    return out;
  };
  EXPECT_EQ(Mng::GetPackIndexWithLowestPrice(packs({5, 3, 3})), 1);
  EXPECT_EQ(Mng::GetPackIndexWithLowestPrice(packs({1})), 0);
  // An empty list also gives 0, so the result is a usable index only when there are packs.
  EXPECT_EQ(Mng::GetPackIndexWithLowestPrice(packs({})), 0);
  EXPECT_EQ(Mng::GetPackIndexWithLowestPrice(packs({4, 9, 2})), 2);
}

TEST_F(RecommendPackMngTest, TheDeveloperListingLeavesOutFourPayingUserStarterRows) {
  std::vector<Cells> rows;
  // Eight rows are needed to show that 6 is left out on its own: rows 0, 1, 2 and 6 are missing
  // while 7 is still listed. Both players' tables are read in one call.
  for (int i = 0; i < 8; ++i) rows.push_back(Offer(i));
  UseTable("configpromov2fuser", MakeTable<ConfigRecommend>({Offer(0), Offer(1)}));
  UseTable("configpromov2puser", MakeTable<ConfigRecommend>(rows));
  const auto list = mng().GetStarterPackFullForCheat();
  EXPECT_EQ(list, Ids({{Mng::STARTER, 0}, {Mng::STARTER, 1}, {Mng::STARTER_PAYUSER, 3},
                       {Mng::STARTER_PAYUSER, 4}, {Mng::STARTER_PAYUSER, 5}, {Mng::STARTER_PAYUSER, 7}}));
}

}  // namespace
}  // namespace VIrizuzu::test
