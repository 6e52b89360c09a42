// Achievement and quest tables: growing targets of repeating goals, the next achievement, quest
// stages beyond the table, running quest weights, and the achievement's display name.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TestFiles.h"
#include "game/config/QuestTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"

namespace {

using namespace VIrizuzu;

// The profile's loop counts and completed list, as a test sees them.
class LoopBook : public IQuestLoopBook {
 public:
  // An id that is missing from a map means that no loop was ever counted, which the look-ups
  // report as nullopt and not as 0.
  std::map<int32_t, int32_t> achievementLoops, questLoops;
  std::vector<int32_t> achieved;
  std::optional<int32_t> AchievementLoopCount(int32_t id) const override { return Find(achievementLoops, id); }
  std::optional<int32_t> QuestLoopCount(int32_t id) const override { return Find(questLoops, id); }
  void RestartAchievement(int32_t id) override {
    // operator[] starts a missing id at 0, so the first restart counts as loop 1. The id also
    // leaves the completed list, so that the goal can be achieved again.
    ++achievementLoops[id];
    std::erase(achieved, id);
  }

 private:
  static std::optional<int32_t> Find(const std::map<int32_t, int32_t>& m, int32_t id) {
    const auto it = m.find(id);
    return it == m.end() ? std::nullopt : std::optional(it->second);
  }
};

class QuestTables : public testing::Test {
 protected:
  // The loop counts are reached through a singleton that holds a plain pointer to this fixture's
  // book; TearDown clears it before the book is destroyed.
  void SetUp() override { QuestLoops::instance().book = &book; }
  void TearDown() override { QuestLoops::instance().book = nullptr; }
  LoopBook book;
};

const std::string kAchievementHeader =
    "achievementId\tnameId\tdescId\tobjectiveType\t_counter\t_counterIOS\tIdObject\tIdObjectName\t"
    "IdGoogleAchi\trewardGold\ticonName\tskull\tisFeedFB\tfeedFBPayMoney\tloop\n";
// id, type, counter, skull, loop
std::string Achievement(int id, int type, int counter, int skull, int loop) {
  // The name id is 900 plus the achievement id, which the name test relies on. A loop of 0 is
  // written as an empty cell, the form of a one-time goal.
  return std::to_string(id) + "\t" + std::to_string(900 + id) + "\t1\t" + std::to_string(type) + "\t" +
         std::to_string(counter) + "\t0\t\t\t\t5\ticon\t" + std::to_string(skull) + "\t\t\t" +
         (loop ? std::to_string(loop) : "") + "\n";
}

// The target is the counter plus loop times loops: 100 + 50 * 2 = 200. 10 - 20 would be -10 and is
// raised to 1. 2,000,000,000 + 4,000,000,000 does not fit 32 bits and stops at the largest value,
// 2,147,483,647.
TEST(LoopedCounter, GrowsPerLoopAndNeverFallsBelowOne) {
  struct Case {
    int32_t counter, loop;
    std::optional<int32_t> loops;
    int32_t expected;
  } cases[] = {
      {100, 50, std::nullopt, 100}, {100, 50, 1, 150}, {100, 50, 2, 200}, {0, 50, std::nullopt, 1},
      {10, -20, 1, 1},              {2'000'000'000, 2'000'000'000, 2, 2'147'483'647},
  };
  for (const Case& c : cases) EXPECT_EQ(LoopedCounter(c.counter, c.loop, c.loops), c.expected) << c.counter;
}

TEST_F(QuestTables, NextAchievementIsTheNextOfItsTypeOrTheSameOneAgain) {
  ConfigAchievement table;
  // Type 1 holds achievements 1 and 3, and only 3 repeats; types 2 and 3 have a single one-time
  // goal each.
  table.LoadFromString(kAchievementHeader + Achievement(1, 1, 50, 1, 0) + Achievement(2, 2, 5, 1, 0) +
                       Achievement(3, 1, 100, 2, 50) + Achievement(4, 3, 0, 1, 0));
  EXPECT_EQ(table.GetNextAchievementById(1)->achievementId, 3);
  EXPECT_EQ(table.GetNextAchievementById(2), nullptr);  // alone in its type and not repeating
  // Moving on to another achievement, or finding none, must not count a loop.
  EXPECT_TRUE(book.achievementLoops.empty());

  book.achieved = {1, 3};
  // Achievement 3 is the last of its type and repeats, so the call restarts it through the book:
  // loops become 1, the target 100 + 50 = 150, and 3 leaves the completed list while 1 stays. This
  // look-up changes state, so calling it once more raises the target again, to 200.
  const auto again = table.GetNextAchievementById(3);
  ASSERT_EQ(again, table.GetAchievement(3));
  EXPECT_EQ(again->counter(), 150);
  EXPECT_EQ(book.achieved, std::vector<int32_t>{1});
  table.GetNextAchievementById(3);
  EXPECT_EQ(again->counter(), 200);
  EXPECT_EQ(table.GetAchievement(4)->counter(), 0);  // a one-time goal reads its column as is
  // An unknown id throws, unlike a known achievement with no successor, which gives null.
  EXPECT_THROW(table.GetNextAchievementById(99), std::out_of_range);

  EXPECT_EQ(table.GetFirsttAchievementByType(1)->achievementId, 1);
  EXPECT_EQ(table.CountAchievementByType(1), 2);
  EXPECT_EQ(table.ListOfAchievementType(), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(QuestTables, QuestStagesBeyondTheTableGrowFromTheLastStage) {
  // Row 0 holds the growth per stage past the last one: 2 skulls and 100 reward. It is kept in
  // configLoop.
  std::string rows = "missionId\tnumberOfSkull\ttotalReward\n0\t2\t100\n";
  for (int stage = 1; stage <= 10; ++stage) rows += std::to_string(stage) + "\t" + std::to_string(stage) + "\t1000\n";
  ConfigQuestMission stages;
  stages.LoadFromString(rows);
  ASSERT_NE(stages.configLoop, nullptr);
  EXPECT_EQ(stages.count(), 10);  // the growth row is not a stage
  EXPECT_EQ(stages.GetMissionRecord(4)->numberOfSkull, 4);
  // Stage 12 lies two past the last stage, 10, so two steps of growth are added: 10 + 2 * 2 = 14
  // skulls and 1000 + 2 * 100 = 1200 reward.
  const auto twelve = stages.GetMissionRecord(12);
  EXPECT_EQ(twelve->missionId, 12);
  EXPECT_EQ(twelve->numberOfSkull, 10 + 4);
  EXPECT_EQ(twelve->totalReward, 1000 + 200);
  // A stage that has been grown once is handed out again as the same record, so a change to it
  // would be seen by later callers.
  EXPECT_EQ(stages.GetMissionRecord(12), twelve);
  EXPECT_EQ(stages.GetMissionRecord(10)->totalReward, 1000);  // the copy left the table alone

  // The skull count is kept in 8 bits: 10 + 123 * 2 = 256 becomes 0.
  EXPECT_EQ(stages.GetMissionRecord(10 + 123)->numberOfSkull, static_cast<uint8_t>(10 + 246));
  // 1000 + 199,999,990 * 100 is 20,000,000,000, whose low 32 bits read as a negative number; a
  // reward below 0 is replaced by the largest value.
  EXPECT_EQ(stages.GetMissionRecord(200'000'000)->totalReward, 2'147'483'647);  // wrapped below 0

  ConfigQuestMission gap;
  gap.LoadFromString("missionId\tnumberOfSkull\ttotalReward\n1\t1\t10\n3\t1\t10\n");
  EXPECT_THROW(gap.GetMissionRecord(5), std::out_of_range);  // no stage numbered 2 to grow from
}

TEST_F(QuestTables, TimedQuestWeightsBecomeRunningTotals) {
  const std::string header = "index\tquestType\tdescId\tobjId\tcounter\trate\tuseRank\tmoney\tgold\tmoneyBonus\tgoldBonus\n";
  auto row = [](int index, int type, int obj, int rate) {
    return std::to_string(index) + "\t" + std::to_string(type) + "\t1\t" + std::to_string(obj) + "\t5\t" +
           std::to_string(rate) + "\t0\t1\t1\t0\t0\n";
  };
  ConfigDailyQuest daily;
  // The weights 0, 0, 5, 0 become the running totals 0, 0, 5, 5, so the last quest shows 5
  // although its own weight adds nothing.
  daily.LoadFromString(header + row(7, 1, 0, 0) + row(8, 1, 0, 0) + row(9, 1, 0, 5) + row(10, 1, 0, 0));
  EXPECT_EQ(daily.CountAvailableQuest(), 2);
  EXPECT_EQ(daily.GetQuest(3)->rate, 5);
  EXPECT_EQ(daily.GetQuest(0)->index, 7);  // by list position, not by the index column
  EXPECT_EQ(daily.GetQuest(4), nullptr);

  ConfigEventQuest events;
  events.LoadFromString(header + row(0, 2, 11, 10) + row(1, 3, 12, 0) + row(2, 4, 0, 5) + row(3, 4, 0, 30000) +
                        row(4, 4, 0, 30000));
  // 10 + 0 + 5 = 15. Two more weights of 30000 bring the total to 60015, which reads as -5521 in
  // 16 signed bits.
  EXPECT_EQ(events.GetQuest(2)->rate, 15);
  EXPECT_EQ(events.GetQuest(4)->rate, static_cast<int16_t>(60015));  // kept in 16 bits
  // Type and object have to match in the same row: object 11 exists, but under type 2.
  EXPECT_TRUE(events.HaveQuestType(3, 12));
  EXPECT_FALSE(events.HaveQuestType(3, 11));
  EXPECT_NE(events.GetQuest(0)->PrintDebug().find("EventQuestRecord:\n--- index:0"), std::string::npos);
}

TEST_F(QuestTables, QuestTargetsAndEmptyCells) {
  ConfigQuest quests;
  quests.LoadFromString(
      "questId\tdescId\tquestType\t_counter\tidObject\tidObjectName\tskull\tloop\tbattleSkip\tcostSkip\t"
      "idBoost\ticonBoost\tnumBoost\n"
      "1\t\t1\t20\t\t\t\t\t3\t5\t\t\t\n"
      "2\t5\t1\t40\t2\t7\t3\t10\t3\t5\t20\tgrenade\t2\n");
  const auto plain = quests.GetQuest(1);
  // Empty cells do not all become 0: a missing object id is -1 and a missing skull is 1.
  EXPECT_EQ(plain->idObject, -1);
  EXPECT_EQ(plain->skull, 1);
  EXPECT_EQ(plain->counter(), 20);
  // Set after the load, so the target has to be worked out from the book when counter() is called:
  // 40 + 10 * 3 = 70.
  book.questLoops[2] = 3;
  EXPECT_EQ(quests.GetQuest(2)->counter(), 70);
  EXPECT_EQ(quests.GetQuest(3), nullptr);
}

TEST_F(QuestTables, AchievementNamesCountUpForRepeatingOrSharedTypes) {
  // The content root is process-wide, so the old one is kept here and put back at the end.
  const auto root = hm::Resources::ContentRoot();
  hm::Resources::SetContentRoot(hm::test::FreshDir("achievement-names"));
  hm::test::WriteFile(hm::Resources::ContentRoot() / "Config/ConfigAchievement.txt",
                      kAchievementHeader + Achievement(1, 1, 50, 1, 0) + Achievement(2, 1, 90, 2, 0) +
                          Achievement(3, 2, 5, 1, 0) + Achievement(4, 3, 5, 3, 10));
  hm::test::WriteFile(hm::Resources::ContentRoot() / "Config/ConfigResourceString.txt",
                      "id\tEnglish\n901\tHunter" + std::string(14, '\t') + "\n");
  // Drops loaded resources and the registry's cached tables, so that the names are read from the
  // files just written.
  hm::Resources::UnloadAll();
  ConfigManager& registry = ConfigManager::instance();
  registry.gameConfigs.clear();

  book.achievementLoops[4] = 2;
  EXPECT_EQ(HUtil::GetNameAchievement(901, 1, 1), "Hunter 1");  // shares its type
  EXPECT_EQ(HUtil::GetNameAchievement(903, 3, 1), "E:903");     // alone and one-time: the name alone
  EXPECT_EQ(HUtil::GetNameAchievement(904, 4, 3), "E:904 5");   // repeating: skull + loops
  // No achievement 77 exists, so the result is empty although text 901 does.
  EXPECT_EQ(HUtil::GetNameAchievement(901, 77, 1), "");

  // The shared registry would otherwise go on serving these small tables to later tests.
  registry.gameConfigs.clear();
  hm::Resources::SetContentRoot(root);
  hm::Resources::UnloadAll();
}

}  // namespace
