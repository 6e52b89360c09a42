// The event task list: the whole table by position, counting behind the event gate with the casino
// threshold and the two-tasks chain, and claims in tokens.
#include <gtest/gtest.h>

#include "game/config/QuestTables.h"
#include "game/events/EventQuestManager.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "game/config/util/HUtilText.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// Event tasks are followed here from table rows to progress and then to tokens. Serve loads the
// rows and calls Init, which fills the task list in the user data; Counter then advances the
// matching entries, and Claim pays for the finished ones. A task's status is 1 when it is done and
// 2 once it is claimed. Counting also depends on the test gate and the event form, two static
// settings that the fixture resets after each test.
constexpr const char* kHeader = "index\tquestType\tdescId\tobjId\tcounter\trate\tuseRank\tmoney\tgold\tmoneyBonus\tgoldBonus\n";

// Values follow the order of kHeader. The text id is 1401 plus the index, so row 1 uses text 1402,
// and money is the amount that a claim pays in tokens.
std::string Row(int index, EventQuestType type, int object, int counter, int money = 50) {
  return std::to_string(index) + "\t" + std::to_string(static_cast<int>(type)) + "\t" + std::to_string(1401 + index) +
         "\t" + std::to_string(object) +
         "\t" + std::to_string(counter) + "\t10\t0\t" + std::to_string(money) + "\t0\t0\t0\n";
}

class EventQuestManagerTest : public ProfileFixture {
 protected:
  EventQuestManagerTest() {
    AllowSaving();
    LazyEventController::openGateForTests = true;
  }
  ~EventQuestManagerTest() override {
    LazyEventController::openGateForTests = false;
    EventStatics::ResetToDefaults();
  }
  // The table must be filled before Init runs, because the tasks are built from its rows.
  void Serve(const std::string& rows) {
    M().table = std::make_shared<ConfigEventQuest>();
    M().table->LoadFromString(kHeader + rows);
    M().Init(true);
  }
  EventQuestManager& M() { return sys().eventQuestManager(); }
  std::vector<EventQuestData>& Tasks() { return sys().userData.eventQuestData; }
  hm::test::LogCapture log;
};

TEST_F(EventQuestManagerTest, EveryRowBecomesATaskWithItsDifficultyByPosition) {
  std::string rows;
  for (int i = 0; i < 12; ++i) rows += Row(i, EventQuestType::KillEventZombies, -1, 5);
  Serve(rows);
  ASSERT_EQ(Tasks().size(), 12u);
  int easy = 0, normal = 0, hard = 0;
  for (const EventQuestData& t : Tasks()) {
    // Each comparison adds 1 or 0. The twelve rows are identical in kind and goal, so the split
    // into 6, 3 and 3 can come only from their position.
    easy += t.difficulty == 1;
    normal += t.difficulty == 2;
    hard += t.difficulty == 3;
  }
  EXPECT_EQ(std::tuple(easy, normal, hard), std::tuple(6, 3, 3));

  // A refreshed table of the same length keeps progress; another length rebuilds.
  Tasks()[0].curCounter = 2;
  M().table->LoadFromString(kHeader + rows);
  M().UpdateQuestInfo(false);
  EXPECT_EQ(Tasks()[0].curCounter, 2);
  M().table->LoadFromString(kHeader + Row(0, EventQuestType::Destroy, 3, 1));
  M().UpdateQuestInfo(false);
  ASSERT_EQ(Tasks().size(), 1u);
  EXPECT_EQ(Tasks()[0].curCounter, 0);
}

// For casino tasks the object column holds the smallest prize that counts, and the last argument
// of Counter is the prize won. A prize of 9 counts for neither task, 10 only for the first and 25
// for both, which leaves them at 2 and 1.
TEST_F(EventQuestManagerTest, CasinoPrizesCountFromTheTasksThreshold) {
  Serve(Row(0, EventQuestType::GetGoldInCasino, 10, 3) + Row(1, EventQuestType::GetGoldInCasino, 20, 3));
  M().Counter(EventQuestType::GetGoldInCasino, 1, 9);
  EXPECT_EQ(Tasks()[0].curCounter, 0) << "9 is below 10";
  M().Counter(EventQuestType::GetGoldInCasino, 1, 10);
  M().Counter(EventQuestType::GetGoldInCasino, 1, 25);
  EXPECT_EQ(Tasks()[0].curCounter, 2);
  EXPECT_EQ(Tasks()[1].curCounter, 1) << "25 counts for the 20 task too";
}

// The finished kill task moves the two-tasks task to 1 of 2, and the finished hat task moves it to
// 2 of 2. The chained task completes while the hat task is still being handled, so its toast comes
// before the hat's own.
TEST_F(EventQuestManagerTest, CompletingATaskAdvancesTheTwoTasksTaskWhichAnnouncesFirst) {
  Serve(Row(0, EventQuestType::KillEventZombies, -1, 1) + Row(1, EventQuestType::Complete2EventQuest, -1, 2, 0) +
        Row(2, EventQuestType::RemoveHat, -1, 1));
  // sorted by kind: kill (1), two-tasks (2), hat (6)
  M().Counter(EventQuestType::KillEventZombies, 1, -1);
  EXPECT_EQ(Tasks()[0].status, 1);
  EXPECT_EQ(Tasks()[1].curCounter, 1);
  // The kill task has already announced itself; clearing the log leaves only the toasts caused by
  // the hat task.
  log.Clear();
  M().Counter(EventQuestType::RemoveHat, 1, -1);
  EXPECT_EQ(Tasks()[1].status, 2) << "a task paying nothing goes straight to claimed";
  EXPECT_EQ(Tasks()[2].status, 1);
  std::vector<std::string> toasts;
  for (const auto& line : log.Lines())
    if (line.text.find("toast (event task)") != std::string::npos) toasts.push_back(line.text);
  ASSERT_EQ(toasts.size(), 2u);
  // Each toast ends with its task's text, its objective filled in.
  const auto text = [](int id, int objective) { return HUtil::FormatComposite(HUtil::GetString(id), {std::int64_t{objective}}); };
  // Row 1 has text id 1402 and a goal of 2, while row 2 has 1403 and a goal of 1, so the endings
  // tell the two toasts apart and prove their order.
  EXPECT_TRUE(toasts[0].ends_with(text(1402, 2))) << "the two-tasks task first: " << toasts[0];
  EXPECT_TRUE(toasts[1].ends_with(text(1403, 1))) << toasts[1];
}

TEST_F(EventQuestManagerTest, NothingCountsOutsideAnOpenCrateFormEvent) {
  Serve(Row(0, EventQuestType::Destroy, 3, 2));
  LazyEventController::openGateForTests = false;
  M().Counter(EventQuestType::Destroy, 1, 3);
  // The goal is 2 and one call adds 1, so a wrongly counted call would show as 1 here and not be
  // hidden by completion.
  EXPECT_EQ(Tasks()[0].curCounter, 0);
  LazyEventController::openGateForTests = true;
  EventStatics::Form = 2;
  M().Counter(EventQuestType::Destroy, 1, 3);
  EXPECT_EQ(Tasks()[0].curCounter, 0);
  EventStatics::Form = 1;
  // The gate is open and the form is right again, so only the object differs: 2 is reported and
  // the task wants 3.
  M().Counter(EventQuestType::Destroy, 1, 2);
  EXPECT_EQ(Tasks()[0].curCounter, 0) << "another object";
}

TEST_F(EventQuestManagerTest, ClaimsPayTokensDoubledWithTheDoubleTokenItem) {
  Serve(Row(0, EventQuestType::Multikill, -1, 1, 50) + Row(1, EventQuestType::RemoveHat, -1, 1, 50));
  M().Claim(Tasks()[0]);
  EXPECT_EQ(sys().lazyEventTokens(), 0) << "a task not done pays nothing";
  M().Counter(EventQuestType::Multikill, 1, -1);
  M().Counter(EventQuestType::RemoveHat, 1, -1);
  M().Claim(Tasks()[0]);
  EXPECT_EQ(sys().lazyEventTokens(), 50);
  // The item is switched on between the two claims, so the first pays 50 and the second 50 times
  // 2, for 150 in total.
  sys().userData.havex2Token = true;
  M().Claim(Tasks()[1]);
  EXPECT_EQ(sys().lazyEventTokens(), 150);
  // The second task was claimed just above, so claiming it again leaves the balance at 150, even
  // with doubling still on.
  M().Claim(Tasks()[1]);
  EXPECT_EQ(sys().lazyEventTokens(), 150) << "never twice";
}

}  // namespace
}  // namespace VIrizuzu::test
