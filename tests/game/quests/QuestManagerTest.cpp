// Main quests: the first draw, duplicates, repeats, measured progress, rewards and the rank-up; and
// the profile's book of repeated goals behind the tables.
#include <gtest/gtest.h>

#include "tests/game/quests/QuestFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

class QuestManagerTest : public QuestFixture {
 protected:
  int Toasts() const { return toasts; }
  QuestManagerTest() {
    token = sys().QuestComplete.Subscribe([this] { ++toasts; });
  }
  // The handler captures this, so it has to go before the fixture does; an event raised later
  // would count into a destroyed object.
  ~QuestManagerTest() override { sys().QuestComplete.Unsubscribe(token); }
  // The quest must be one the profile holds, because the pointer from the lookup is dereferenced
  // as it comes.
  QuestData& Record(int id) { return *Q().GetQuestData(id); }
  std::vector<int> Active() {
    std::vector<int> ids;
    for (const auto& [id, record] : *sys().userData.questMissionData) ids.push_back(id);
    return ids;
  }

  int toasts = 0;
  hm::EventToken token = 0;
};

TEST_F(QuestManagerTest, ANewProfileDrawsThreeQuestsSkippingSharedObjectives) {
  // 2 shares type and object with 1; 5 shares the type only.
  Quests(QuestRow(1, 15, 80) + QuestRow(2, 15, 90) + QuestRow(3, 46, 50) + QuestRow(4, 30, 5) + QuestRow(5, 15, 70, 3));
  // Quest 1 is taken, 2 is passed over, and 3 and 4 fill the remaining places. Quest 5 would
  // qualify too, since its object 3 sets it apart from quest 1, but no place is left for it.
  Q().Init();
  EXPECT_EQ(Active(), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(sys().levelQuestMission(), 1);
  EXPECT_EQ(sys().currSkull(), 0);
  EXPECT_TRUE(*sys().userData.questReceivedStatus.find(4));
  EXPECT_FALSE(*sys().userData.questReceivedStatus.find(2));
  EXPECT_EQ(Record(1).rewardPaymentMoney, 31) << "310 / 10 skulls x 1";

  // A table that drops quest 3: replaced at the next start by the next drawable one.
  Quests(QuestRow(1, 15, 80) + QuestRow(2, 15, 90) + QuestRow(4, 30, 5) + QuestRow(5, 15, 70, 3));
  hm::test::LogCapture log;
  // Quests 1 and 4 stay. Quest 2 still clashes with 1, so the free place goes to 5.
  Q().Init();
  EXPECT_EQ(Active(), (std::vector<int>{1, 4, 5}));
  EXPECT_TRUE(log.Contains("stored quest 3"));
}

TEST_F(QuestManagerTest, MeasuredValuesRaiseProgressAndLimitsCompleteOnEveryQualifyingWin) {
  Quests(QuestRow(1, 15, 80) + QuestRow(2, 46, 50) + QuestRow(3, 38, 10));
  Q().Init();
  // Type 15 keeps the best value, capped at the target: 85 is stored as 80, and the 60 that
  // follows neither lowers it nor raises the event again.
  Q().CheckProperty(15, 85);
  EXPECT_EQ(Record(1).currCounter, 80);
  EXPECT_EQ(Toasts(), 1);
  Q().CheckProperty(15, 60);
  EXPECT_EQ(Record(1).currCounter, 80);
  EXPECT_EQ(Toasts(), 1);

  // Type 46 is a limit of 50: 30 stays within it and completes the quest, 60 does not, and another
  // 30 raises the event once more although the quest was complete already.
  for (const auto& [bullets, toastsAfter] : {std::pair{30, 2}, std::pair{60, 2}, std::pair{30, 3}}) {
    Q().CheckProperty2(46, bullets);
    EXPECT_EQ(Toasts(), toastsAfter) << bullets;
  }
  EXPECT_EQ(Record(2).currCounter, 50);

  Q().CheckProperty(38, 6);
  // An unfinished count of type 38, here 6 of 10, does not survive the battle reset.
  Q().ResetQuestBattle();
  EXPECT_EQ(Record(3).currCounter, 0);

  sys().isMaxRank = true;
  Q().CheckProperty(38, 9);
  EXPECT_EQ(Record(3).currCounter, 0) << "no progress at the top rank";
}

TEST_F(QuestManagerTest, ARepeatingQuestsTargetGrowsWithEachRepeatDraw) {
  Quests(QuestRow(1, 12, 10, -1, 1, 5));
  Q().Init();
  EXPECT_EQ(Record(1).counterObjective, 10) << "drawn by the first pass";
  // This is the table's single row, so the quest passed in as the old one is also the one drawn
  // next. The targets are 10 + 1 x 5 = 15 and then 10 + 2 x 5 = 20.
  QuestRecord old = *ConfigManager::instance().configQuest()->GetQuest(1);
  QuestManager::Row next;
  Q().ReceiveQuest(old, next);
  ASSERT_TRUE(next);
  EXPECT_EQ(Record(1).counterObjective, 15);
  Q().ReceiveQuest(old, next);
  EXPECT_EQ(Record(1).counterObjective, 20) << "the count is raised before the record is made";
  EXPECT_EQ(*sys().userData.questLoopCount.find(1), 2);
}

TEST_F(QuestManagerTest, RankUpCarriesSkullsOverAndPaysTheNewRank) {
  Quests(QuestRow(1, 15, 80, -1, 7));
  Missions("missionId\tnumberOfSkull\ttotalReward\n1\t10\t310\n2\t7\t31\n0\t1\t150\n");
  Q().Init();
  EXPECT_EQ(Record(1).rewardPaymentMoney, 217);
  // 9 skulls fall short of the 10 that rank 1 needs, so nothing changes. 12 reach it and leave 2
  // at rank 2, and the running quest's reward is worked out again from the new rank's row.
  for (const auto& [skulls, rank, left] : {std::tuple{9, 1, 9}, std::tuple{12, 2, 2}}) {
    sys().currSkull(skulls);
    Q().FinishQuest();
    EXPECT_EQ(sys().levelQuestMission(), rank) << skulls;
    EXPECT_EQ(sys().currSkull(), left) << skulls;
  }
  EXPECT_EQ(Record(1).rewardPaymentMoney, 30) << "31 / 7 x 7 in floats, truncated";
}

TEST_F(QuestManagerTest, ARankWithoutSkullsPaysNothingAndSaysSoOnce) {
  Missions("missionId\tnumberOfSkull\ttotalReward\n1\t0\t310\n0\t1\t150\n");
  Quests(QuestRow(1, 15, 80) + QuestRow(2, 46, 50));
  hm::test::LogCapture log;
  Q().Init();
  EXPECT_EQ(Record(1).rewardPaymentMoney, 0);
  EXPECT_EQ(Record(2).rewardPaymentMoney, 0);
  int told = 0;
  for (const auto& line : log.Lines()) told += line.text.find("needs 0 skulls") != std::string::npos;
  // At most one, not exactly one: an earlier test in the same process may already have used up the
  // message.
  EXPECT_LE(told, 1) << "once a run";
}

TEST_F(QuestManagerTest, TheTablesReadTheProfilesRepeatCounts) {
  Quests(QuestRow(1, 12, 10, -1, 1, 5));
  Achievements(AchievementRow(7, 1, 20, "", 25));
  A().Init();
  Q().Init();
  sys().userData.questLoopCount[1] = 3;
  // Base 10 plus 3 repeats of 5.
  EXPECT_EQ(ConfigManager::instance().configQuest()->GetQuest(1)->counter(), 25);
  sys().userData.listAchievedId->push_back(7);
  const auto table = ConfigManager::instance().configAchievement();
  // Achievement 7 is marked as achieved and repeats in steps of 25, so asking for it again gives
  // 20 + 25 = 45 and takes the mark off.
  const auto again = table->GetNextAchievementById(7);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->counter(), 45);
  EXPECT_TRUE(sys().userData.listAchievedId->empty());
}

}  // namespace
}  // namespace VIrizuzu::test
