// What a campaign result reports: the win's streaks and measured values, the loss's reset, and the
// accuracy sent after either.
#include <gtest/gtest.h>

#include "game/battle/Gameplay.h"
#include "game/quests/ResultReports.h"
#include "tests/game/quests/QuestFixture.h"

namespace VIrizuzu::test {
namespace {

class ResultReportsTest : public QuestFixture {
 protected:
  // The last number of each quest row is its target: 2 wins, 80 per cent, 60 bullets. The tables
  // go in before Init, and the target of 99 leaves achievement 2 room to count.
  ResultReportsTest() {
    Quests(QuestRow(1, 30, 2) + QuestRow(2, 15, 80) + QuestRow(3, 46, 60));
    Achievements(AchievementRow(1, 12, 3) + AchievementRow(2, 18, 99));
    A().Init();
    Q().Init();
    gameplay = harness.Create("Battle")->AddComponent<Gameplay>();
  }
  int Current(int id) { return Q().GetQuestData(id)->currCounter; }

  Gameplay* gameplay = nullptr;
};

TEST_F(ResultReportsTest, AccuracyIsTruncatedAndZeroWithoutShots) {
  // The result is cut, not rounded: 2 hits of 3 shots is 66.67 per cent and reports 66. No shots
  // must give 0 instead of dividing by zero.
  for (const auto& [shots, hits, want] : {std::tuple{0, 0, 0}, std::tuple{3, 2, 66}, std::tuple{20, 17, 85}}) {
    EXPECT_EQ(ResultReports::Accuracy(shots, hits), want) << shots << "/" << hits;
  }
}

TEST_F(ResultReportsTest, WinsRaiseTheStreaksAndALossEndsThem) {
  // 34 of 40 is 85 per cent, above quest 2's target of 80, while 40 bullets stay within quest 3's
  // limit of 60.
  gameplay->numberOfShootedAmmo = 40;
  gameplay->numberOfShootedAmmoOnZombie = 34;
  ResultReports::WinFacts facts;
  facts.fullHealth = true;
  for (int win = 1; win <= 2; ++win) {
    ResultReports::Win(sys(), *gameplay, facts);
    ResultReports::Either(*gameplay, false);
  }
  EXPECT_EQ(sys().consWin, 2);
  EXPECT_EQ(Current(1), 2) << "consecutive wins";
  EXPECT_EQ(Current(2), 80) << "85 per cent caps at the target";
  // A met limit fills the counter to its target, so it reads 60 and not the 40 bullets fired.
  EXPECT_EQ(Current(3), 60) << "40 bullets meet the limit of 60";
  EXPECT_EQ(sys().consWinFullHP, 2);

  gameplay->CountPlayerBehit = 4;
  ResultReports::Loss(sys());
  ResultReports::Either(*gameplay, false);
  EXPECT_EQ(sys().consWin, 0);
  EXPECT_EQ(sys().consWinFullHP, 0);
  EXPECT_EQ(gameplay->CountPlayerBehit, 0) << "sent to the achievements, then zeroed";
  // Achievement 2 is the row with type 18.
  EXPECT_EQ(*sys().userData.currAchievementData->find(static_cast<AchievementType>(18)), 4);
}

}  // namespace
}  // namespace VIrizuzu::test
