// The quest screen: its rows' lines, the skip offer, claims that pay once (and add their skulls once),
// the rank-up offer, the daily list's order, scroll and claims that follow the manager, and the live
// event's task tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "game/map/MapScreens.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/quests/GuiSkipQuestEvent.h"
#include "game/quests/QuestScreenRules.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/UIWidgets.h"
#include "support/SourceContent.h"
#include "tests/game/quests/QuestFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

namespace R = QuestScreenRules;

// The record's type is 1 for each id, even for quest 4, whose table row has type 7. The offer
// argument is the number of battles counted towards the skip offer.
QuestData Active(int id, int done, int target, bool rewarded = false, int offer = 0) {
  QuestData q;
  q.questId = id;
  q.questType = 1;
  q.currCounter = done;
  q.counterObjective = target;
  q.rewardPaymentMoney = 50;
  q.rewarded = rewarded;
  q.oneTimeOffer = offer;
  return q;
}

// Status 0 is NEW, 1 is DONE and 2 is claimed. Reaching the target does not change the status by
// itself, so a task can stand at 3/3 and still be NEW; several tests below depend on that gap.
DailyQuestData Task(int status, int done, int target, int difficulty = 0, int type = 1) {
  DailyQuestData t;
  t.status = status;
  t.curCounter = done;
  t.counterObjective = target;
  t.difficulty = difficulty;
  t.questType = type;
  t.rewardMoney = 100;
  return t;
}

class QuestScreenTest : public QuestFixture {
 protected:
  QuestScreenTest() {
    // id, type, target, object, skull; rows 1 and 5 pay 2 grenades.
    const auto grenades = [](std::string row) { return row.replace(row.size() - 4, 3, "\t20\tItemGra\t2"); };
    // The grenade helper overwrites the three tabs before the final newline with idBoost 20,
    // iconBoost ItemGra and numBoost 2, so it works just on rows whose boost cells are still
    // empty.
    const std::string rows = grenades(QuestRow(1, 1, 10, -1, 3)) + QuestRow(2, 1, 5) + QuestRow(3, 1, 5) +
                             QuestRow(4, 7, 5) + grenades(QuestRow(5, 1, 10, -1, 2));
    Quests(rows);
    sys().userData.level = 1;
    sys().levelQuestMission(1);
    sys().currSkull(0);
    AllowSaving();
  }
  // Replaces the whole set of held quests; nothing from an earlier call remains.
  void Hold(std::initializer_list<QuestData> quests) {
    sys().userData.questMissionData.emplace();
    for (const QuestData& q : quests) (*sys().userData.questMissionData)[q.questId] = q;
    // The received marks must agree with the held set: quests left out are unmarked and stay free
    // to be drawn when a claim empties a row.
    for (const int id : {1, 2, 3, 4, 5}) sys().userData.questReceivedStatus[id] = sys().userData.questMissionData->contains(id);
  }
  // The screen is built on first use, so a test can arrange the profile beforehand. Later calls
  // return the same instance, even after it has been closed.
  GuiQuestEvent& Screen() {
    if (!screen_) {
      RegisterShellComponents();
      RegisterQuestScreenComponents();
      screen_ = hm::Template::Load(GuiQuestEvent::kTemplate)->Instantiate(harness.world())->GetComponent<GuiQuestEvent>();
    }
    return *screen_;
  }
  // The claim's skull run, slide out and back in.
  void RunClaim() { harness.Step(120, 0.05f); }

  hm::test::SourceContent content;
  GuiQuestEvent* screen_ = nullptr;
};

TEST_F(QuestScreenTest, TheSkipOfferTakesTheFirstUnfinishedQuestAtItsThreshold) {
  // Rows skip at 3 battles (the fixture's rows).
  struct Case {
    std::vector<QuestData> quests;
    int offered, next;
  };
  // In the first case quest 1 has 2 battles, short of 3, so quest 2 with exactly 3 is offered.
  // That sets its count back to 0, and the second call moves on to quest 3 with 4. A result of 0
  // means there is nothing to offer.
  const Case cases[] = {
      {{Active(1, 0, 10, false, 2), Active(2, 0, 5, false, 3), Active(3, 0, 5, false, 4)}, 2, 3},
      {{Active(1, 10, 10, false, 5), Active(2, 1, 5, false, 1)}, 0, 0},  // a finished quest is not offered
      {{Active(1, 0, 10, false, 0)}, 0, 0},
  };
  for (const Case& c : cases) {
    sys().userData.questMissionData.emplace();
    for (const QuestData& q : c.quests) (*sys().userData.questMissionData)[q.questId] = q;
    EXPECT_EQ(R::TakeSkipOffer(sys()), c.offered);
    if (c.offered) {
      EXPECT_EQ(sys().userData.questMissionData->find(c.offered)->oneTimeOffer, 0);
    }
    EXPECT_EQ(R::TakeSkipOffer(sys()), c.next) << "each offer is made once";
  }
}

TEST_F(QuestScreenTest, ARowShowsItsCountsAfterTheTextAndAClaimPaysCashGrenadesAndSkullsOnce) {
  Hold({Active(1, 10, 10), Active(2, 0, 5), Active(3, 0, 5)});
  const int cash = sys().gameMoney(), grenades = sys().grenadesCount();
  Screen().ShowQuest(0);
  GuiQuestItem* row = Screen().uiItems[0].Get();
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->questId, 1);
  const std::string line = row->lbDescription->text();
  // "(10/10)" is seven characters long, so the character checked next is the last one of the
  // description itself.
  EXPECT_EQ(line.substr(line.size() - 7), "(10/10)");
  EXPECT_NE(line[line.size() - 8], ' ') << "the counts follow the text directly";

  row->CheckMyQuest();
  // The 50 comes from the held record, while the 2 grenades come from the boost cells of the table
  // row. Both are paid by the click itself, before any frame has run.
  EXPECT_EQ(sys().gameMoney(), cash + 50);
  EXPECT_EQ(sys().grenadesCount(), grenades + 2);
  EXPECT_TRUE(Screen().RunningEffect());
  // 120 steps of 0.05 make 6 seconds of game time, enough for the whole effect to end; the skulls
  // and the replacement quest are checked after that.
  RunClaim();
  EXPECT_FALSE(Screen().RunningEffect());
  EXPECT_EQ(sys().currSkull(), 3);
  EXPECT_NE(row->questId, 1) << "the next quest took the row";
  // The claimed record is removed from the profile and not just hidden by the row.
  EXPECT_EQ(sys().userData.questMissionData->find(1), nullptr);
}

TEST_F(QuestScreenTest, AClaimOfAnAlreadyPaidQuestPaysNothingAndAddsNoSkulls) {
  Hold({Active(5, 10, 10, /*rewarded=*/true), Active(2, 0, 5), Active(3, 0, 5)});
  const int cash = sys().gameMoney(), grenades = sys().grenadesCount();
  Screen().ShowQuest(0);
  GuiQuestItem* row = Screen().uiItems[0].Get();
  // Quest 5 stands at 10/10 and its table row carries 2 skulls and 2 grenades, so the rewarded
  // flag alone is what holds the payment back.
  row->CheckMyQuest();
  RunClaim();
  EXPECT_EQ(sys().gameMoney(), cash);
  EXPECT_EQ(sys().grenadesCount(), grenades);
  EXPECT_EQ(sys().currSkull(), 0);

  // An unfinished quest's claim does nothing at all.
  GuiQuestItem* open = Screen().uiItems[1].Get();
  // Row 1 shows one of the quests at 0/5, and the click must not even start the effect.
  open->CheckMyQuest();
  EXPECT_FALSE(open->runningEffect);
}

TEST_F(QuestScreenTest, TheRankUpIsOfferedOnceTheBarIsFullAndSpendsIt) {
  Hold({Active(2, 0, 5), Active(3, 0, 5), Active(4, 0, 5)});
  Screen().ShowQuest(0);
  EXPECT_FALSE(Screen().btnRankUp->activeSelf());
  // Nothing refreshes the screen here: the button has to follow the skull setter by itself.
  sys().currSkull(10);  // rank 1 needs 10
  EXPECT_TRUE(Screen().btnRankUp->activeSelf());
  // Rank 1 takes all 10 skulls, and the 0 left are short of the 7 that rank 2 needs, so the button
  // goes away again.
  Screen().StartLevelUp();
  EXPECT_EQ(sys().levelQuestMission(), 2);
  EXPECT_EQ(sys().currSkull(), 0);
  EXPECT_FALSE(Screen().btnRankUp->activeSelf());
}

// The mission table's growth row makes up the ranks past its last row, so the last row is no top
// rank and the quests keep counting.
TEST_F(QuestScreenTest, TheRanksGoOnPastTheTablesLastRow) {
  Hold({Active(2, 0, 5), Active(3, 0, 5), Active(4, 0, 5)});
  sys().levelQuestMission(3);
  Screen().ShowQuest(0);
  EXPECT_FALSE(sys().isMaxRank);
  EXPECT_FALSE(Screen().maxRankMark->activeSelf());
  // Rank 3 needs 0 skulls, so the rank-up goes through with an empty bar and reaches rank 4, which
  // has no row of its own.
  Screen().StartLevelUp();
  EXPECT_EQ(sys().levelQuestMission(), 4);
  EXPECT_EQ(Screen().lbSkullNeed->text(), "/1") << "row 3's skulls and one step";
  EXPECT_FALSE(sys().isMaxRank);
  // Progress stops at the top rank, so a count that still lands on quest 2 shows that rank 4 is
  // not taken for it.
  Q().Counter(1, 0);
  EXPECT_EQ(Q().GetQuestData(2)->currCounter, 1);
}

TEST_F(QuestScreenTest, TasksSortDoneFirstThenNewByShareThenClaimed) {
  // The three NEW tasks at 3/4 have the same share on purpose, so that difficulty and then type
  // must settle their order.
  std::vector<DailyQuestData> tasks = {Task(2, 4, 4), Task(0, 1, 4), Task(0, 3, 4, 2), Task(1, 4, 4),
                                       Task(0, 3, 4, 1, 9), Task(0, 3, 4, 1, 5)};
  R::SortTasks(tasks);
  const std::vector<std::pair<int, int>> order = {{1, 4}, {0, 3}, {0, 3}, {0, 3}, {0, 1}, {2, 4}};
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(tasks[i].status, order[i].first) << i;
    EXPECT_EQ(tasks[i].curCounter, order[i].second) << i;
  }
  EXPECT_EQ(tasks[1].difficulty, 1);
  EXPECT_EQ(tasks[1].questType, 5) << "ties go by difficulty, then kind";
  EXPECT_EQ(tasks[3].difficulty, 2);
}

TEST_F(QuestScreenTest, TheListScrollsToTheFirstDoneTaskInAWindowOfFour) {
  // Eight rows in a window of four can scroll no further than row 4, so index 6 is cut back to 4
  // while index 2 is used as it is. Two rows fit without scrolling, which gives 0.
  for (const auto& [index, count, row] : {std::tuple{6, 8, 4}, {2, 8, 2}, {3, 2, 0}}) {
    EXPECT_EQ(R::ScrollRow(index, count), row) << index << " of " << count;
  }
}

TEST_F(QuestScreenTest, DailyClaimsFollowTheManagersAnswers) {
  sys().userData.level = 10;
  // A reference to the profile's own list: assignments below change what the manager sees, and a
  // sort made by the panel changes what an index here means.
  auto& tasks = sys().userData.dailyQuestData;
  // Reached its target but not yet DONE: the row offers the claim, the manager refuses it.
  tasks = {Task(0, 3, 3), Task(0, 0, 3), Task(0, 0, 3)};
  Hold({Active(2, 0, 5)});
  Screen().ShowQuest(1);
  GuiDailyTaskEvent* panel = Screen().dailytask.Get();
  ASSERT_NE(panel, nullptr);
  auto rows = harness.FindAll<GuiDailyTaskItem>();
  GuiDailyTaskItem* first = nullptr;
  for (GuiDailyTaskItem* r : rows) {
    // Rows are found by object name, and DailyTask1 is the row for the first task in the list.
    if (r->sceneObject()->name() == "DailyTask1") first = r;
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->lbClaim->text(), "CLAIM");
  const int cash = sys().gameMoney();
  // The task is at 3/3 but its status is still 0, so nothing is paid and the label must not move
  // ahead of the manager's answer.
  first->ClaimRewardClick();
  EXPECT_EQ(first->lbClaim->text(), "CLAIM");
  EXPECT_EQ(sys().gameMoney(), cash);

  const int tracked = sys().trk_totalCompletedDailyQuest;
  panel->ClaimAllClick();
  EXPECT_EQ(sys().trk_totalCompletedDailyQuest, tracked) << "a refused bonus is not counted";
  EXPECT_FALSE(sys().userData.dailyQuestClaimedBigReward);

  tasks[0].status = 1;
  // The status was changed behind the row's back, so the row is shown again for index 0 before the
  // click.
  first->Show(0);
  // The copied row's own button reaches the copy.
  ASSERT_NE(first->btnClaim.Get(), nullptr);
  // The click goes through the button's own message component and not straight to
  // ClaimRewardClick, so the wiring is tested along with the claim.
  first->btnClaim->GetComponent<ButtonMessage>()->OnClick();
  EXPECT_EQ(sys().gameMoney(), cash + 100);
  // The claim has sorted the list again, so the paid task is counted by its status and not looked
  // up at its old index.
  EXPECT_EQ(std::count_if(tasks.begin(), tasks.end(), [](const DailyQuestData& t) { return t.status == 2; }), 1);
  EXPECT_EQ(tasks.back().status, 2) << "claimed tasks sort last";
}

EventQuestData EventTask(int status, int done, int target, int type, int object = 0) {
  EventQuestData t;
  // Assigns just the DailyQuestData part of the event task; the event's own fields are filled in
  // below, and the reward of 100 set by Task is lowered to 10.
  static_cast<DailyQuestData&>(t) = Task(status, done, target, 0, type);
  t.descriptionId = 1101;  // "Kill {0} zombies"
  t.objectId = object;
  t.rewardMoney = 10;
  return t;
}

TEST_F(QuestScreenTest, TheEventTabListsTheEventsTasksAndPaysTheirTokensOnce) {
  struct Gate {
    // A destructor does the reset so that the static gate is closed again even when an ASSERT
    // leaves the test early.
    ~Gate() { LazyEventController::openGateForTests = false; }
  } gate;
  auto& tasks = sys().userData.eventQuestData;
  // A casino task (kind 4) names its gold threshold; the reached task waits for its DONE.
  tasks = {EventTask(0, 1, 3, 1), EventTask(1, 3, 3, 1), EventTask(0, 2, 5, 4, 500), EventTask(0, 4, 4, 1)};
  sys().userData.havex2Token = true;
  Screen().ShowQuest(0);
  // The tab depends on a live event and not on the task list, which is already filled at this
  // point.
  EXPECT_FALSE(Screen().tabEvent->activeSelf()) << "no live event runs";
  LazyEventController::openGateForTests = true;
  EventStatics::Form = 1;
  Screen().ShowQuest(2);
  EXPECT_TRUE(Screen().tabEvent->activeSelf());
  EXPECT_TRUE(Screen().panelEvent->activeSelf());
  EXPECT_FALSE(Screen().panelMain->activeSelf());
  EXPECT_FALSE(sys().userData.eventQuestNewFeature);
  // Sorted: DONE, then NEW by share (4/4, 2/5, 1/3).
  EXPECT_EQ(tasks[0].status, 1);
  // The shares are 4/4, 2/5 = 0.4 and 1/3 = 0.33, which puts the casino task third, in row
  // EventTask3.
  EXPECT_EQ(tasks[2].questType, 4);
  std::map<std::string, GuiEventTaskItem*> rows;
  for (GuiEventTaskItem* r : harness.FindAll<GuiEventTaskItem>()) rows[r->sceneObject()->name()] = r;
  ASSERT_TRUE(rows.contains("EventTask1") && rows.contains("EventTask3"));
  // The object id 500 takes the place of {0} in the text, while the counts still come from the
  // task's progress.
  EXPECT_EQ(rows["EventTask3"]->lbDescription->text(), "Kill 500 zombies (2/5)");
  // The doubled reward is written as 10x2 and pays 20 tokens below.
  EXPECT_EQ(rows["EventTask1"]->lbReward->text(), "10x2");
  // The badge counts the one DONE task; the task at 4/4 that is still NEW is left out.
  EXPECT_EQ(Screen().badgeEvent->text(), "1");

  const int tokens = sys().lazyEventTokens();
  rows["EventTask2"]->ClaimRewardClick();
  EXPECT_EQ(sys().lazyEventTokens(), tokens) << "a reached task that is not DONE pays nothing";
  EXPECT_EQ(rows["EventTask2"]->lbClaim->text(), "CLAIM");
  rows["EventTask1"]->ClaimRewardClick();
  EXPECT_EQ(sys().lazyEventTokens(), tokens + 20);
  EXPECT_EQ(tasks.back().status, 2) << "claimed tasks sort last";
  EXPECT_EQ(Screen().badgeEvent->text(), "");
  // Paying moved the claimed task to the end of the list, so it is row 4 that now shows it and
  // must refuse a second payment.
  rows["EventTask4"]->ClaimRewardClick();
  EXPECT_EQ(sys().lazyEventTokens(), tokens + 20) << "claimed once";

  // Leaving for the event closes the quest screen as well as switching the map's state.
  Screen().eventtask->GOClick();
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_EVENT);
  EXPECT_FALSE(Screen().sceneObject()->activeSelf());
}

// Counts the requests to open a screen without opening one.
class CountingScreens : public MapScreens {
 public:
  void OpenAchievements() override { ++achievements; }
  void OpenLuckySpin() override { ++luckySpins; }
  int achievements = 0, luckySpins = 0;
};

TEST_F(QuestScreenTest, GoButtonsLeadToTheirScreens) {
  struct Restore {
    // Runs on an early ASSERT return too, so neither the locally built screens nor the open gate
    // is left behind for the next test.
    ~Restore() {
      MapScreens::Install(nullptr);
      LazyEventController::openGateForTests = false;
    }
  } restore;
  AddScreenManager(harness);
  CountingScreens screens;
  MapScreens::Install(&screens);
  sys().userData.level = 10;
  // A daily "share an achievement" task leads to the achievements, closing the quest screen.
  sys().userData.dailyQuestData = {Task(0, 0, 1, 0, 42)};
  Screen().ShowQuest(1);
  GuiDailyTaskItem* daily = nullptr;
  for (GuiDailyTaskItem* r : harness.FindAll<GuiDailyTaskItem>()) daily = r->sceneObject()->name() == "DailyTask1" ? r : daily;
  ASSERT_NE(daily, nullptr);
  // At 0/1 the task is unfinished, so the row shows its go button.
  EXPECT_TRUE(daily->btnGo->activeSelf());
  daily->GoClick();
  EXPECT_EQ(screens.achievements, 1);
  EXPECT_FALSE(Screen().sceneObject()->activeSelf());

  // An event casino task opens the lucky spin over the quest screen.
  LazyEventController::openGateForTests = true;
  EventStatics::Form = 1;
  sys().userData.eventQuestData = {EventTask(0, 0, 1, 4, 100)};
  // The daily task has just closed this same screen; showing the event tab opens it again.
  Screen().ShowQuest(2);
  GuiEventTaskItem* event = nullptr;
  for (GuiEventTaskItem* r : harness.FindAll<GuiEventTaskItem>()) event = r->sceneObject()->name() == "EventTask1" ? r : event;
  ASSERT_NE(event, nullptr);
  // Unlike the achievements above, the spin opens on top, so the quest screen has to stay active.
  event->GoClick();
  EXPECT_EQ(screens.luckySpins, 1);
  EXPECT_TRUE(Screen().sceneObject()->activeSelf());
}

TEST_F(QuestScreenTest, TheSkipDialogPaysItsPriceOnceCompletesTheQuestAndClosesOnALevelChange) {
  Hold({Active(2, 1, 5)});
  RegisterQuestScreenComponents();
  auto* dialog = hm::Template::Load(GuiSkipQuestEvent::kTemplate)->Instantiate(harness.world())->GetComponent<GuiSkipQuestEvent>();
  ASSERT_NE(dialog, nullptr);
  std::vector<int> closed;
  dialog->OnClosed = [&](int id) { closed.push_back(id); };
  // One short of the price of 5, which comes from the costSkip cell that QuestRow writes.
  sys().userData.payMoney = 4;
  dialog->Show(2, false);
  harness.Step(1, 0.02f);  // its first frame subscribes to level changes
  EXPECT_EQ(dialog->cost->text(), "5");
  dialog->OnBtnYes();
  EXPECT_EQ(sys().payMoney(), 4) << "short of gold: nothing paid";
  EXPECT_TRUE(closed.empty()) << "the dialog stays for the shortfall";
  sys().userData.payMoney = 5;
  dialog->OnBtnYes();
  EXPECT_EQ(sys().payMoney(), 0);
  // Skipping raises the count from 1 to the target of 5; the quest stays held, and its reward is
  // still to be claimed.
  EXPECT_EQ(sys().userData.questMissionData->find(2)->currCounter, 5);
  EXPECT_EQ(closed, std::vector<int>{2});

  dialog->Show(2, false);
  // Goes through the setter and not through userData.level, because the dialog reacts to the
  // change being announced. It then closes with -1 in place of a quest id, as no quest was
  // skipped.
  sys().level(2);
  EXPECT_EQ(closed, (std::vector<int>{2, -1}));
  sys().level(3);
  EXPECT_EQ(closed.size(), 2u) << "a closed dialog ignores level changes";
}

}  // namespace
}  // namespace VIrizuzu::test
