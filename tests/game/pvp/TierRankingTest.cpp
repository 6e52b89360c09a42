// The personal tier ladder: reward texts, the climb from the last row to the top, the bar and the
// claim state, and a claim paid through the live-event rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/ConfigEvents.h"
#include "game/config/LevelTables.h"
#include "game/pvp/PersonalTierRanking.h"
#include "game/pvp/PvPManager.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

using E = LazyEventRewardEnum;

// Flattens a reward list into type and number pairs, keeping the order, so a parsed list and its
// expected pairs can be compared with a single EXPECT_EQ.
std::vector<std::pair<int32_t, int32_t>> Pairs(const std::vector<EventReward>& rewards) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (const EventReward& r : rewards) out.emplace_back(r.type, r.number);
  return out;
}

int32_t T(E e) { return static_cast<int32_t>(e); }

TEST(PersonalTier, RewardTextsKeepOnlyWellFormedPairs) {
  struct Case {
    const char* text;
    std::vector<std::pair<int32_t, int32_t>> rewards;
  };
  // The rows fix what the parser does with odd pieces. A name it doesn't know, such as tokens, is
  // paid as cash, and so is the empty name in ":4". In the fifth row "gold:1:2" has too many
  // parts, "gold:x" has no number and "gold:" has an empty one, so just the cash 4 is left. Empty
  // text and lone bars give an empty list.
  for (const Case& c : std::vector<Case>{
           {"gold:50|aid:3|gun:17", {{T(E::GOLD), 50}, {T(E::ITEM_AIDKIT), 3}, {T(E::GUN), 17}}},
           {"medal:2|grenade:1|cash:9", {{T(E::MEDAL), 2}, {T(E::ITEM_GRENADE), 1}, {T(E::CASH), 9}}},
           {"tokens:5", {{T(E::CASH), 5}}},
           {"gold|cash:7", {{T(E::CASH), 7}}},
           {"gold:1:2|gold:x|gold:|:4", {{T(E::CASH), 4}}},
           {"", {}},
           {"||", {}},
       }) {
    SCOPED_TRACE(c.text);
    PersonalTier tier;
    tier.Init(TierRankingRewardRecord{3, 100, c.text});
    EXPECT_EQ(Pairs(tier.rewards), c.rewards);
  }
}

class TierLadderTest : public testing::Test {
 protected:
  // Five tiers, the top first: #5 at 1000 down to #1 at 100, each paying its own number in medals.
  TierLadderTest() {
    // The counter c is a row position counted from 1 in this order, so it runs against the tier
    // number: c 5 is tier 1 at 100 and c 1 is tier 5 at 1000. Climbing therefore lowers c.
    table.LoadFromString("Tier\tDNA\tReward\n5\t1000\tmedal:5\n4\t700\tmedal:4\n3\t400\tmedal:3\n"
                         "2\t250\tmedal:2\n1\t100\tmedal:1\n");
    ladder.Init(&table);
  }
  ConfigTierRankingReward table;
  PersonalTierRanking ladder;
};

TEST_F(TierLadderTest, FiveClaimsClimbFromTheLastRowToTheTopThenStop) {
  int32_t c = 0;
  bool finished = false;
  // A counter of 0 means the ladder has not been started; Start turns it into the row count.
  ladder.Start(c);
  EXPECT_EQ(c, 5) << "a new ladder starts at its last row";
  std::vector<int32_t> paid;
  const auto pay = [&paid](const std::vector<EventReward>& r) { paid.push_back(r.at(0).number); };
  // A score of 1000 reaches all five thresholds, so five claims in a row succeed and c goes 5, 4,
  // 3, 2, 1. The fifth claim has no higher row to move to: it leaves c at 1 and sets finished.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(ladder.Claim(c, finished, 1000, pay)) << i;
  EXPECT_EQ(paid, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(c, 1);
  EXPECT_TRUE(finished);
  EXPECT_EQ(ladder.ClaimState(c, finished, 1000), TierClaimState::Finish);
  // 5000 is past the top threshold, so the finished flag is what refuses this claim, not the
  // score.
  EXPECT_FALSE(ladder.Claim(c, finished, 5000, pay)) << "the top tier pays once";
  EXPECT_EQ(paid.size(), 5u);
}

TEST_F(TierLadderTest, TheBarRunsFromThePassedThresholdToTheNext) {
  struct Case {
    int32_t c, score;
    float bar;
    TierClaimState state;
  };
  // The bar starts at the threshold below the current row, or at 0 for the last row. For c 4 it
  // runs from 100 to 250, so 175 gives 75 / 150 = 0.5. For c 1 it runs from 700 to 1000, so 850
  // gives 150 / 300 = 0.5, and 9000 is held at 1.
  for (const Case& k : {Case{5, 50, 0.5f, TierClaimState::Ongoing}, Case{5, 100, 1.0f, TierClaimState::Claim},
                        Case{4, 175, 0.5f, TierClaimState::Ongoing}, Case{1, 850, 0.5f, TierClaimState::Ongoing},
                        Case{1, 9000, 1.0f, TierClaimState::Claim}}) {
    // Packs both inputs into one readable number: c 4 with score 175 is traced as 400175.
    SCOPED_TRACE(k.c * 100000 + k.score);
    EXPECT_FLOAT_EQ(ladder.Progress(k.c, k.score), k.bar);
    EXPECT_EQ(ladder.ClaimState(k.c, false, k.score), k.state);
  }
  int32_t c = 4;
  bool finished = false;
  // One point short of the 250 that row 4 asks for. The callback fails the test if it runs, so a
  // refused claim must neither pay nor move c.
  EXPECT_FALSE(ladder.Claim(c, finished, 249, [](const auto&) { FAIL(); }));
  EXPECT_EQ(c, 4);
}

TEST(TierLadderEdges, EqualThresholdsAndEmptyLaddersNeverDivideOrIndex) {
  ConfigTierRankingReward table;
  // Both rows ask for 300, so the bar of the first row has no width: 300 - 300 = 0. Progress must
  // answer 1 at the threshold and 0 below it without dividing by that width.
  table.LoadFromString("Tier\tDNA\tReward\n2\t300\tgold:1\n1\t300\tgold:1\n");
  PersonalTierRanking flat;
  flat.Init(&table);
  EXPECT_FLOAT_EQ(flat.Progress(1, 300), 1.0f);
  EXPECT_FLOAT_EQ(flat.Progress(1, 299), 0.0f);

  PersonalTierRanking empty;
  // A null table is a valid input and gives a ladder with no rows. Whatever Start leaves in c, the
  // calls below must cope with it.
  empty.Init(nullptr);
  int32_t c = 0;
  bool finished = false;
  empty.Start(c);
  EXPECT_EQ(empty.TierAt(c), nullptr);
  EXPECT_FLOAT_EQ(empty.Progress(c, 10), 0.0f);
  EXPECT_EQ(empty.ClaimState(c, finished, 10), TierClaimState::Ongoing);
  EXPECT_FALSE(empty.Claim(c, finished, 10, [](const auto&) { FAIL(); }));
}

// The PvP season's ladder from its own tier table, claimed through the live-event rewards.
class SeasonLadderTest : public ProfileFixture {
 protected:
  // The season lives in static members that outlast the fixture; without the reset the next test
  // would begin with this season's report.
  ~SeasonLadderTest() override { PvPManager::ResetAllStaticMembers(); }
};

TEST_F(SeasonLadderTest, APvPClaimPaysTheMedalsOnceAndMovesTheProfile) {
  UseTableText<ConfigPvP>("configpvp", "Id\tDiff\tTierRewardConfig\tGlobalRankingConfig\n"
                                       "3\t1\tConfigTierRankingReward_S1\tConfigGlobalRankingReward_S1\n");
  // The season row names this table by its _S1 name, and it is served here under that name in
  // lower case. Both tables are in place before the report, because the ladder is read straight
  // after it.
  UseTableText<ConfigTierRankingReward>("configtierrankingreward_s1",
                                        "Tier\tDNA\tReward\n2\t500\tmedal:20\n1\t100\tmedal:7\n");
  PvPManager::GetInfoFromServer("pvp_3", 60000);
  PvPManager& pvp = sys().pvpManager();
  ASSERT_EQ(pvp.tierRanking.Count(), 2);
  // No ranking panel has been built at this point, so the claim below has to work without one.
  EXPECT_FALSE(PersonalTierRanking::panelBuilt.at(RegionMissionType::PvP));
  // Row 2 is the last row and asks for 100. The score of 120 reaches it, which pays 7 medals and
  // moves the profile to row 1, where 500 is needed.
  sys().userData.curTierRanking_PvP = 2;
  pvp.SetCurPvPScore(120);
  const int32_t medals = sys().pvpMedal();
  EXPECT_TRUE(ClaimCurrentTier(sys(), RegionMissionType::PvP));
  EXPECT_EQ(sys().pvpMedal(), medals + 7);
  EXPECT_EQ(sys().userData.curTierRanking_PvP, 1);
  EXPECT_FALSE(ClaimCurrentTier(sys(), RegionMissionType::PvP)) << "120 is short of 500";
  // The Main mission type has no tier to claim, so the call is refused and the medal count checked
  // below stays as it was.
  EXPECT_FALSE(ClaimCurrentTier(sys(), RegionMissionType::Main));
  EXPECT_EQ(sys().pvpMedal(), medals + 7);
}

}  // namespace
}  // namespace VIrizuzu::test
