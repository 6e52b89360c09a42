// Statistics counters, entries per day, the entry trigger, recall rewards, free spins, the PvP
// pain point and the zombie quality.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "game/config/MetaTables.h"
#include "tests/game/config/WeaponTestTables.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

using hm::test::Cells;
using hm::test::MakeTable;

// Keeps copies of the recall popups and notes the start-up steps in the order they are called, so
// tests can check both content and sequence.
class RecordingOffers : public OfferServices {
 public:
  void QueueRecallRewardPopup(const NotificationRecord& record) override { popups.push_back(record); }
  void Sniperhandler(bool isForceActive) override { steps.push_back(isForceActive ? "sniper on" : "sniper"); }
  void InitAds() override { steps.push_back("ads"); }

  std::vector<NotificationRecord> popups;
  std::vector<std::string> steps;
};

// Runs on a clock the test controls. It is declared before scoped_, so it exists when the scope
// installs it and outlives the scope on destruction; that order has to stay.
class CounterRecallTest : public ProfileFixture {
 protected:
  CounterRecallTest() : scoped_(clock) {
    sys().offerServices = &offers;
    AllowSaving();
  }
  ~CounterRecallTest() override { sys().offerServices = nullptr; }

  // Recall rows (days, gold, cash) titled "T<days>".
  void RecallRows(const std::vector<std::array<int, 3>>& rows) {
    // A row uses the number of days as its index, its waiting time and its title, so a popup's
    // title tells which row it came from.
    std::vector<Cells> cells;
    for (const auto& [days, gold, cash] : rows) {
      cells.push_back({{"index", std::to_string(days)}, {"title", "T" + std::to_string(days)},
                       {"time", std::to_string(days)}, {"rewardGold", std::to_string(gold)},
                       {"rewardCash", std::to_string(cash)}});
    }
    UseTable("recallnotification", MakeTable<ConfigNotification>(cells));
  }

  // The player last played `days` (and `hours`) ago; runs the check and the routine it starts.
  void CheckAwayFor(int days, int hours = 0) {
    // The stamp is local time and is worked back from the test clock, so the time away is exact to
    // the tick.
    sys().userData.lastLocalTimePlaying =
        hm::Clock::LocalTicks() - days * hm::kTicksPerDay - hours * hm::kTicksPerHour;
    sys().CheckNotificatioRecallReward();
    // The check starts a routine that needs a few steps to run, so the popups are looked at after
    // these.
    harness.Step(3);
  }

  // Starting 400 days after the epoch leaves room to go back the 30 days a test asks for. Local
  // time is 7 hours ahead of UTC.
  hm::ManualClock clock{hm::kUnixEpochTicks + 400 * hm::kTicksPerDay, 7 * hm::kTicksPerHour};
  RecordingOffers offers;

 private:
  hm::ScopedClock scoped_;
};

TEST_F(CounterRecallTest, CountersAddOnlyPositiveAmountsAndStopAtTheTop) {
  using Op = void (HSystem::*)(std::int32_t);
  // Pairs each counting method with the field it must change, so one loop can check them and a
  // method wired to the wrong field would fail.
  struct Counter {
    Op op;
    std::int32_t HSystem::*field;
  };
  const Counter counters[] = {
      {&HSystem::IncreaseTrackingTotalGoldsReceive, &HSystem::trk_totalGolds},
      {&HSystem::IncreaseTrackingTotalCashesReceive, &HSystem::trk_totalCashes},
      {&HSystem::IncreaseTrackingTotalGrenadesReceive, &HSystem::trk_totalGrenades},
      {&HSystem::IncreaseTrackingTotalAidKitReceive, &HSystem::trk_totalAidKits},
      {&HSystem::IncreaseTrackingTotalEndlessPlayedCounter, &HSystem::trk_totalEndlessPlayedCounter},
      {&HSystem::IncreaseTrackingTotalChallengePlayedCounter, &HSystem::trk_totalChallengePlayedCounter},
      {&HSystem::IncreaseTrackingTotalMainMissionPlayedCounter, &HSystem::trk_totalMainMissionPlayedCounter},
      {&HSystem::IncreaseTrackingTotalGrenadesUsed, &HSystem::trk_totalGrenadesUsed},
      {&HSystem::IncreaseTrackingTotalAidKitUsed, &HSystem::trk_totalAidKitUsed},
      {&HSystem::IncreaseTrackingTotalSkipQuest, &HSystem::trk_totalSkipQuest},
      {&HSystem::IncreaseTrackingTotalCompletedDailyQuest, &HSystem::trk_totalCompletedDailyQuest},
      {&HSystem::IncreaseTrackingTotalReviveCounter, &HSystem::trk_totalRebornCounter},
  };
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  for (std::size_t i = 0; i < std::size(counters); ++i) {
    const Counter& c = counters[i];
    (sys().*c.op)(5);
    (sys().*c.op)(0);
    (sys().*c.op)(-3);
    // Adding 0 and -3 must leave the 5 in place, as these totals do not go down. Adding the
    // largest value to 5 would then overflow, so the counter must stop at the top.
    EXPECT_EQ(sys().*c.field, 5) << "counter " << i;
    (sys().*c.op)(kMax);
    EXPECT_EQ(sys().*c.field, kMax) << "counter " << i;
  }
  // Counting alone does not mark the profile as changed.
  EXPECT_FALSE(sys().isGameResourceChanged);
}

TEST_F(CounterRecallTest, EntriesCountUntilADayAfterTheVeryFirstThenStartAgainEachTime) {
  EXPECT_EQ(sys().trk_timeSpanToEnterGame, -1);
  // An entry of 0 is no entry, so it must not set the time of the first one, which stays at -1.
  sys().IncreaseTrackingSessionPerDay(0);
  EXPECT_EQ(sys().trk_timeSpanToEnterGame, -1);

  const std::int64_t first = hm::Clock::LocalTicks();
  sys().IncreaseTrackingSessionPerDay(1);
  EXPECT_EQ(sys().trk_timeSpanToEnterGame, first);
  // At 23 hours after the first entry the day is not over, so the count goes 1, 2, 3.
  clock.Advance(23 * hm::kTicksPerHour);
  sys().IncreaseTrackingSessionPerDay(1);
  sys().IncreaseTrackingSessionPerDay(1);
  EXPECT_EQ(sys().trk_totalSessionPerDay, 3);

  clock.Advance(hm::kTicksPerHour);
  sys().IncreaseTrackingSessionPerDay(1);
  sys().IncreaseTrackingSessionPerDay(1);
  // A full 24 hours after the first entry the count starts again at 1. The stored time is not
  // moved forward, so the second call also finds the day over and gives 1 instead of 2.
  EXPECT_EQ(sys().trk_totalSessionPerDay, 1);
  EXPECT_EQ(sys().trk_timeSpanToEnterGame, first);
}

TEST_F(CounterRecallTest, TheEntryTriggerRunsOncePerSetting) {
  // With the flag down the call does nothing.
  sys().CallEnterGameTrigger();
  EXPECT_TRUE(offers.steps.empty());

  sys()._callEnterGameTrigger = true;
  sys().CallEnterGameTrigger();
  // The first call lowers the flag, so the second must add no further steps.
  sys().CallEnterGameTrigger();
  EXPECT_FALSE(sys()._callEnterGameTrigger);
  EXPECT_EQ(offers.steps, (std::vector<std::string>{"sniper", "ads"}));
  // The first-play tutorial is off: entering ends every story, which saves once of its own.
  EXPECT_EQ(sys().userData.curStepStories, (std::vector<std::int32_t>{-1, -1, -1, -1}));
  // One save comes from ending the stories and one from the entry itself.
  EXPECT_EQ(prefs.SaveCount(), 2);
  EXPECT_EQ(sys().trk_totalSessionPerDay, 1);
  EXPECT_TRUE(sys().userData.abTestingManager.isInit);

  // Entering puts the first owned armour on when a wrong one is equipped.
  sys().userData.armor[4] = InfoArmor{};
  sys().userData.armor[2] = InfoArmor{};
  // Armour 9 is not owned, so it gets replaced. Armour 4 was added before 2 and is the one chosen,
  // so first means the order of adding and not the lowest number.
  sys().userData.curArmor = 9;

  // An initialised A/B manager is not initialised again.
  sys()._callEnterGameTrigger = true;
  sys().CallEnterGameTrigger();
  EXPECT_EQ(offers.steps.size(), 4u);
  // The stories had already ended, so this entry adds a single save, from 2 to 3.
  EXPECT_EQ(prefs.SaveCount(), 3);
  EXPECT_EQ(sys().trk_totalSessionPerDay, 2);
  EXPECT_EQ(sys().userData.curArmor, 4);
}

TEST_F(CounterRecallTest, APlayerAwayTwoWeeksGetsEveryRecallRewardOnceUnderTheThreeDayTitle) {
  RecallRows({{3, 10, 0}, {7, 20, 500}, {14, 50, 1000}});
  CheckAwayFor(15);
  ASSERT_EQ(offers.popups.size(), 1u);
  // Fifteen days away reaches all three rows, and they are added up into one popup: 10 + 20 + 50 =
  // 80 gold and 0 + 500 + 1000 = 1500 cash.
  EXPECT_EQ(offers.popups[0].rewardGold, 80);
  EXPECT_EQ(offers.popups[0].rewardCash, 1500);
  EXPECT_EQ(offers.popups[0].title, "T3");
  EXPECT_TRUE(sys().userData.isGet3DayOffReward);
  EXPECT_TRUE(sys().userData.isGet7DayOffReward);
  EXPECT_TRUE(sys().userData.isGet14DayOffReward);

  // A longer absence brings nothing more, since the three flags are already set.
  CheckAwayFor(30);
  EXPECT_EQ(offers.popups.size(), 1u);
}

TEST_F(CounterRecallTest, RecallRewardsByTimeAway) {
  // threeTaken is the state of the three-day flag before the check; got7 and got14 are the other
  // two flags expected after it.
  struct Case {
    const char* name;
    int days, hours;
    bool threeTaken;
    std::vector<std::array<int, 3>> rows;
    int gold;  // -1: no popup
    bool got7, got14;
  };
  // With the three-day reward taken, eight days pay just the 20 of the seven-day row. Two days and
  // 23 hours fall short of three days. Without a fourteen-day row, 20 days pay 10 + 20 = 30 and
  // leave that flag down. Rows worth nothing show no popup but still set their flag.
  const std::vector<Case> cases = {
      {"eight days, three-day reward taken", 8, 0, true, {{3, 10, 0}, {7, 20, 500}, {14, 50, 1000}}, 20, true, false},
      {"two days", 2, 23, false, {{3, 10, 0}, {7, 20, 500}}, -1, false, false},
      {"no fourteen-day row", 20, 0, false, {{3, 10, 0}, {7, 20, 500}}, 30, true, false},
      {"rows without rewards", 9, 0, false, {{3, 0, 0}, {7, 0, 0}}, -1, true, false},
  };
  for (const Case& c : cases) {
    offers.popups.clear();
    // The flags last from one row to the next, so they are set anew before each check.
    sys().userData.isGet3DayOffReward = c.threeTaken;
    sys().userData.isGet7DayOffReward = false;
    sys().userData.isGet14DayOffReward = false;
    RecallRows(c.rows);
    CheckAwayFor(c.days, c.hours);
    if (c.gold < 0) {
      EXPECT_TRUE(offers.popups.empty()) << c.name;
    } else {
      ASSERT_EQ(offers.popups.size(), 1u) << c.name;
      EXPECT_EQ(offers.popups[0].rewardGold, c.gold) << c.name;
    }
    EXPECT_EQ(sys().userData.isGet7DayOffReward, c.got7) << c.name;
    EXPECT_EQ(sys().userData.isGet14DayOffReward, c.got14) << c.name;
  }
}

TEST_F(CounterRecallTest, NoRecallRewardWithoutAPastPlayingTime) {
  RecallRows({{3, 10, 0}});
  sys().CheckNotificatioRecallReward();
  // First the check runs with the time a new profile starts with, then with a last played time one
  // day in the future. Neither counts as having been away.
  sys().userData.lastLocalTimePlaying = hm::Clock::LocalTicks() + hm::kTicksPerDay;
  sys().CheckNotificatioRecallReward();
  // Gives a routine time to run if one was wrongly started, so that finding no popup means
  // something.
  harness.Step(3);
  EXPECT_TRUE(offers.popups.empty());
  EXPECT_FALSE(sys().userData.isGet3DayOffReward);
}

TEST_F(CounterRecallTest, FreeSpins) {
  // Each reel holds one free spin when full.
  sys().userData.numOfFreeSpin = {1, 1, 1};
  EXPECT_FALSE(sys().IsNeedCheckFreeSpin());
  sys().userData.numOfFreeSpin = {1, 0, 1};
  // One empty reel is enough to need the check, even with the others full.
  EXPECT_TRUE(sys().IsNeedCheckFreeSpin());

  sys().SetFreeSpinInNewDay(true);  // no waits kept yet: nothing to clear
  EXPECT_FALSE(sys().userData.remainFreeSpinTime.has_value());
  sys().ResetFreeSpin();
  EXPECT_EQ(sys().userData.numOfFreeSpin, (std::array<std::int32_t, 3>{1, 1, 1}));
  // Resetting fills the reels and creates the list of waits, one zero per reel, where there was
  // none.
  EXPECT_EQ(sys().userData.remainFreeSpinTime, (std::vector<float>{0, 0, 0}));

  // A list longer than the three reels keeps its length: the waits are set to 0 but not cut.
  sys().userData.remainFreeSpinTime = std::vector<float>{5, 6, 7, 8};
  sys().SetFreeSpinInNewDay(false);
  EXPECT_EQ(sys().userData.remainFreeSpinTime, (std::vector<float>{0, 0, 0, 0}));
  sys().userData.numOfFreeSpin = {0, 0, 0};
  sys().ResetFreeSpin();  // a fourth wait has no spin count of its own
  EXPECT_EQ(sys().userData.numOfFreeSpin, (std::array<std::int32_t, 3>{1, 1, 1}));

  sys().SetFreeVideoWatched(4);
  EXPECT_EQ(sys().userData.watchedVideoCount, 4);
}

TEST_F(CounterRecallTest, ThePainPointStaysWithinAHundredEitherWay) {
  struct Case {
    std::int32_t start, delta, result;
  };
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // Results outside -100 to 100 stop at the bound: 90 + 30 = 120 becomes 100 and 100 - 250 = -150
  // becomes -100. The last two rows would overflow 32 bits if simply added, and must still end at
  // the bound on their side.
  const Case cases[] = {{90, 30, 100}, {100, -250, -100}, {0, -7, -7}, {-100, kMin, -100}, {100, 2147483647, 100}};
  for (const Case& c : cases) {
    sys().userData.pvpPainPoint = c.start;
    sys().UpdatePvPPainPoint(c.delta);
    EXPECT_EQ(sys().userData.pvpPainPoint, c.result) << c.start << " + " << c.delta;
  }
}

TEST_F(CounterRecallTest, WritingTheZombieQualityAlwaysReloadsTheMap) {
  int changes = 0;
  sys().OnZombieQualityChanged.Subscribe([&] { ++changes; });
  EXPECT_EQ(sys().zombieQuality(), ZombieQuality::High);
  // The quality is already High, but writing it again still raises the event and sends the game to
  // loading the map.
  sys().zombieQuality(ZombieQuality::High);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_MAP);
  // The next state is set back to the map, so the check below shows what the second write does.
  sys().gameNextState = GameState::GAME_STATE_MAP;
  sys().zombieQuality(ZombieQuality::Low);
  EXPECT_EQ(sys().zombieQuality(), ZombieQuality::Low);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_MAP);
}

}  // namespace
}  // namespace VIrizuzu::test
