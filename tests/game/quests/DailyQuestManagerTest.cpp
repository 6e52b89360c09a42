// Daily tasks: the weighted draw over running sums, rewards, claims and the all-tasks bonus, the go
// button, and reports advancing the tasks of their kind.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "tests/game/quests/QuestFixture.h"

namespace VIrizuzu::test {
namespace {

// Draws from four small tables served by the test, so the kinds and weights that can come up are
// known.
class DailyQuestManagerTest : public QuestFixture {
 protected:
  DailyQuestManagerTest() {
    // Level 10 is above the limit of 4 under which no tasks are drawn, and version 8 keeps the
    // raised bonus of old players out of the rewards.
    sys().userData.level = 10;
    sys().userData.newUserVersion = 8;
    AllowSaving();
  }
  // The order matters: the default table comes first and the easy one second, and the number of
  // tasks drawn depends on the position.
  void Serve(const std::string& d0, const std::string& d1, const std::string& d2, const std::string& d3) {
    D().tables = {Daily(d0), Daily(d1), Daily(d2), Daily(d3)};
  }
  // Gives each row a weight of 25, so four rows add up to 100. Shorter tables leave part of the
  // range uncovered, and the draw has to cope with that too.
  static std::string Rows(std::initializer_list<int> types) {
    std::string rows;
    int i = 0;
    for (const int type : types) rows += DailyRow(i++, type, 25);
    return rows;
  }
  std::vector<DailyQuestData>& Tasks() { return sys().userData.dailyQuestData; }
};

TEST_F(DailyQuestManagerTest, ASeededDrawTakesThreeTwoTwoAndOneSortedByKind) {
  Serve(Rows({47, 1, 14, 48}), Rows({24, 23}), Rows({22, 37, 35}), Rows({21, 43}));
  // A fixed seed makes the draw repeatable. The checks below concern counts and order, not which
  // rows came up.
  hm::Random::Engine().InitState(7);
  D().Init(false);
  ASSERT_EQ(Tasks().size(), 8u);
  for (std::size_t i = 1; i < Tasks().size(); ++i) EXPECT_LE(Tasks()[i - 1].questType, Tasks()[i].questType);
  int easy = 0;
  // Counts five easy tasks: three from the default table and two from the easy one.
  for (const DailyQuestData& t : Tasks()) easy += t.difficulty == 1;
  EXPECT_EQ(easy, 5) << "the default table's three show as easy";
  EXPECT_EQ(DailyQuestManager::NUM_QUEST_TO_CLAIM_GOLD(), 6);

  const auto before = Tasks();
  D().Init(false);
  EXPECT_EQ(Tasks(), before) << "a set is kept until forced";
  // Even a forced draw is refused at level 3, and the old set is kept rather than cleared.
  sys().userData.level = 3;
  D().Init(true);
  EXPECT_EQ(Tasks(), before) << "below level 4 nothing is drawn";
}

TEST_F(DailyQuestManagerTest, ADrawnNumberPicksTheFirstRowWhoseRunningWeightReachesIt) {
  // The running sums are 30 and 100, so 30 still picks row 0 and 31 is the first number that picks
  // row 1. The second table stops at 60, so a draw of 61 matches no row.
  const auto hard = Daily(DailyRow(0, 37, 30) + DailyRow(1, 48, 70));
  const auto short60 = Daily(DailyRow(0, 37, 30) + DailyRow(1, 48, 30));
  for (const auto& [c, row] : {std::pair{1, 0}, std::pair{30, 0}, std::pair{31, 1}, std::pair{100, 1}}) {
    EXPECT_EQ(DailyQuestManager::DrawPosition(*hard, c, 0), row) << c;
  }
  EXPECT_EQ(DailyQuestManager::DrawPosition(*short60, 61, 1), 1) << "beyond the sum: the previous position";

  // A counted row no draw reaches (own weight 0 after a positive one): the reachable ones are drawn.
  Serve(DailyRow(0, 47, 40) + DailyRow(1, 1, 0), Rows({}), Rows({}), Rows({}));
  // The running sum is 40 at both rows and row 0 reaches it first, so row 1 can't be picked. The
  // draw must end with one task instead of trying on for more.
  D().Init(true);
  ASSERT_EQ(Tasks().size(), 1u);
  EXPECT_EQ(Tasks()[0].questType, 47);
}

TEST_F(DailyQuestManagerTest, RewardsFollowRankAndTheOldPlayersBonusRaise) {
  struct Case {
    int version, bonus, useRank, money, gold, goldBonus, wantMoney, wantGold;
  };
  // Version 7 raises a bonus of 1000 to 5000 but leaves 0 and 6000 alone; version 8 keeps 1000.
  // With useRank the rates are multiplied by 10, which matches the level set in the fixture: 5000
  // + 100 * 10 = 6000 money and 1 + 2 * 10 = 21 gold.
  for (const Case& c : {Case{7, 1000, 0, 0, 0, 0, 5000, 0}, Case{7, 0, 0, 0, 0, 0, 0, 0},
                        Case{7, 6000, 0, 0, 0, 0, 6000, 0}, Case{8, 1000, 0, 0, 0, 0, 1000, 0},
                        Case{7, 5000, 1, 100, 2, 1, 6000, 21}}) {
    sys().userData.newUserVersion = c.version;
    const auto table = Daily(DailyRow(0, 47, 100, c.useRank, c.money, c.gold, c.bonus, c.goldBonus));
    DailyQuestData task;
    ASSERT_TRUE(DailyQuestRecords::createDailyQuestData(*table, 3, 0, task));
    EXPECT_EQ(task.rewardMoney, c.wantMoney) << c.version << " " << c.bonus;
    EXPECT_EQ(task.rewardGold, c.wantGold) << c.version << " " << c.bonus;
  }
}

TEST_F(DailyQuestManagerTest, ReportsFinishTasksAndTheBonusIsPaidOncePerDraw) {
  Serve(DailyRow(0, 14, 100, 0, 100, 1, 0, 0, 5), Rows({}), Rows({}), Rows({}));
  D().Init(true);
  ASSERT_EQ(Tasks().size(), 1u);
  D().Counter(DailyQuestType::PlayGame, 3);
  // Reporting 3 again leaves the counter at 3, because the reported number replaces the count.
  // Adding it up would give 6 and finish the task too early.
  D().Counter(DailyQuestType::PlayGame, 3);
  EXPECT_EQ(Tasks()[0].curCounter, 3) << "a running total, not steps";
  D().Counter(DailyQuestType::PlayGame, 5);
  EXPECT_EQ(Tasks()[0].curCounter, 5);
  EXPECT_EQ(Tasks()[0].status, static_cast<int>(DailyQuestStatus::DONE));
  EXPECT_EQ(D().CountFinishedQuestButNotClaimed(), 1);

  const int gold = sys().payMoney();
  // The number of tasks needed for the bonus shrinks with the set: a full set of eight asks for 6,
  // this set of one asks for 1.
  EXPECT_EQ(DailyQuestManager::NUM_QUEST_TO_CLAIM_GOLD(), 1);
  D().Claim(0);
  EXPECT_EQ(Tasks()[0].status, static_cast<int>(DailyQuestStatus::CLAIMED));
  // The second claim finds the task already CLAIMED, and the second bonus claim is refused too.
  // The gold therefore grows by 1 for the task and 15 for the bonus, once each.
  D().Claim(0);
  D().ClaimBigReward();
  D().ClaimBigReward();
  EXPECT_EQ(sys().payMoney(), gold + 1 + 15);
}

TEST_F(DailyQuestManagerTest, TheProfilesGoldReachesTheMakeGoldTask) {
  Serve(DailyRow(0, 1, 100, 0, 100, 0, 0, 0, 10), Rows({}), Rows({}), Rows({}));
  D().Init(true);
  // Nothing is reported to the manager here by hand. Adding gold to the profile has to advance the
  // task of kind 1 on its own.
  sys().AddPayMoney(4);
  EXPECT_EQ(Tasks()[0].curCounter, 4);
}

TEST_F(DailyQuestManagerTest, TheGoButtonLeadsWhereATaskCanBeDone) {
  using A = DailyQuestAction;
  // With no missions on the map, the kinds that need one have nowhere to lead and answer NONE. The
  // casino task doesn't depend on the map, so it still gets its target.
  sys().userData.dicMission.clear();
  EXPECT_EQ(D().GetQuestAction(24).first, A::NONE) << "no easy mission on the map";
  EXPECT_EQ(D().GetQuestAction(47).first, A::NONE);
  EXPECT_EQ(D().GetQuestAction(18).first, A::OPEN_CASINO);
  EXPECT_EQ(D().GetQuestAction(1).first, A::NONE) << "MakeGold has no target";
  EXPECT_TRUE(D().GetQuestAction(31).second) << "a boost task skips the accept step";
}

}  // namespace
}  // namespace VIrizuzu::test
