// The login calendar: counting the days of a run, the page of the main and loop tables, the claim
// that counts and pays together, the rewards by code, and the server date that wakes it.
#include <cstdint>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/net/Reachability.h"
#include "game/framework/HDefine.h"
#include "engine/ui/Label.h"
#include "game/config/MetaTables.h"
#include "game/daily/DailyBonusGui.h"
#include "game/daily/DailyCalendar.h"
#include "game/framework/util/HUtilTime.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/tutorial/HTutorialManager.h"
#include "support/SourceContent.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

using DailyCalendar::Counters;

struct OpeningCase {
  const char* name;
  Counters stored;
  std::int32_t today;
  Counters after;
  bool give;
  std::int32_t position;
};

TEST(DailyCalendarOpen, CountsTheDaysOfARun) {
  const OpeningCase cases[] = {
      {"first ever", {0, 0}, 5000, {5000, 5000}, true, 1},
      {"same day", {5000, 5000}, 5000, {5000, 5000}, false, 1},
      {"next day", {5000, 5000}, 5001, {5000, 5001}, true, 2},
      {"three days later", {5000, 5000}, 5003, {5002, 5003}, true, 2},
      {"day 10 of a run, next day", {5000, 5009}, 5010, {5000, 5010}, true, 11},
      {"clock back before the first day", {5000, 5004}, 4990, {4990, 4990}, true, 1},
      {"clock back inside the run", {5000, 5004}, 5002, {5000, 5002}, false, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto opening = DailyCalendar::Open(c.stored, c.today);
    EXPECT_EQ(opening.counters, c.after);
    EXPECT_EQ(opening.give, c.give);
    EXPECT_EQ(DailyCalendar::Position(opening.counters), c.position);
  }
}

// The device's clock can be moved back: nothing before or on the last day counted gives a gift or
// moves the counters; the next day after it does.
TEST(DailyCalendarOpen, TheDeviceClockNeverCountsADayTwice) {
  const OpeningCase cases[] = {
      {"first ever", {0, 0}, 5000, {5000, 5000}, true, 1},
      {"same day", {5000, 5004}, 5004, {5000, 5004}, false, 5},
      {"clock back inside the run", {5000, 5004}, 5002, {5000, 5004}, false, 5},
      {"clock back before the first day", {5000, 5004}, 4990, {5000, 5004}, false, 5},
      {"next day", {5000, 5004}, 5005, {5000, 5005}, true, 6},
      {"three days later", {5000, 5004}, 5007, {5002, 5007}, true, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto opening = DailyCalendar::Open(c.stored, c.today, DailyCalendar::Clock::Device);
    EXPECT_EQ(opening.counters, c.after);
    EXPECT_EQ(opening.give, c.give);
    EXPECT_EQ(DailyCalendar::Position(opening.counters), c.position);
  }
}

TEST(DailyCalendarPage, MainThenLoopForEver) {
  struct Case {
    std::int32_t position;
    DailyCalendar::Page page;
  };
  // 28 main rows, 14 loop rows.
  const Case cases[] = {
      {1, {true, 1, 1, 0}},    {28, {true, 28, 22, 6}}, {29, {false, 1, 1, 0}},
      {42, {false, 14, 8, 6}}, {43, {false, 1, 1, 0}},  {56, {false, 14, 8, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(DailyCalendar::PageOf(c.position, 28, 14), c.page);
  }
  EXPECT_FALSE(DailyCalendar::PageOf(29, 28, 0).has_value());
}

// A date at noon of a day number.
std::int64_t DateOf(std::int32_t day) {
  return HUtil::MilestoneTicks() + day * HUtil::TICKS_PER_DAY + 12 * 3600 * HUtil::TICKS_PER_SECOND;
}

constexpr std::int32_t kDay = 5800;

class DailyBonusScreenTest : public ProfileFixture {
 protected:
  DailyBonusScreenTest() {
    RegisterShellComponents();
    gui = AddScreenManager(harness);
    queue = harness.Create("PopupController")->AddComponent<PopupController>();
    AllowSaving();
    // Main: gold 5 on every day but day 3 (cash 300); loop: aid kits.
    std::string main = "day\ttype\ticon\tnum\n";
    for (int d = 1; d <= 7; ++d) main += std::to_string(d) + (d == 3 ? "\t2\tIcon_Money1\t300\n" : "\t1\tIcon_Gold1\t5\n");
    UseTableText<ConfigDailyBonus>("configdailybonus", main);
    std::string loop = "day\ttype\ticon\tnum\n";
    for (int d = 1; d <= 7; ++d) loop += std::to_string(d) + "\t21\tItemAID\t2\n";
    UseTableText<ConfigDailyBonus>("configdailybonusloop", loop);
  }

  DailyBonusGuiController& Controller() { return *DailyBonusGuiController::Kept(); }
  DailyBonusGui& Screen() { return *Controller().GetDailyBonusGui(); }

  // Opens the calendar as the queue does, on the server day `day`.
  void OpenOn(std::int32_t day) {
    ASSERT_TRUE(DailyBonusGuiController::InitWithServerTime(DateOf(day)));
    gui->Show(Controller(), {false});
    ASSERT_NE(Controller().GetDailyBonusGui(), nullptr);
  }

  // As a new run of the game: the profile read back from the store, the calendar's screen made anew.
  void Restart() {
    Controller().DestroyThisUI();
    sys().userData = DataNetworkTransfer::UserData{};
    ASSERT_TRUE(sys().LoadGameLocal());
  }

  std::string ButtonText() { return Screen().lbBtnClam.Get()->text(); }

  hm::test::SourceContent content;
  GuiManager* gui = nullptr;
  PopupController* queue = nullptr;
};

TEST_F(DailyBonusScreenTest, TheClaimCountsAndPaysTogether) {
  sys().userData.payMoney = 10;
  OpenOn(kDay);
  EXPECT_TRUE(Screen().sceneObject()->activeSelf());
  EXPECT_EQ(ButtonText(), "CLAIM");
  // Nothing counted before the claim.
  EXPECT_EQ(sys().userData.countLastDayGift, 0);
  Screen().GiveGiftDailyReward();
  EXPECT_EQ(sys().userData.payMoney, 15);
  EXPECT_FALSE(Screen().sceneObject()->activeSelf());
  Restart();
  EXPECT_EQ(sys().userData.payMoney, 15);
  EXPECT_EQ(sys().userData.dayFirstGetGift, kDay);
  EXPECT_EQ(sys().userData.countLastDayGift, kDay);
  // The same day again gives nothing and leaves the screen closed.
  OpenOn(kDay);
  EXPECT_FALSE(Screen().isGiveGift);
  EXPECT_FALSE(Screen().sceneObject()->activeSelf());
}

TEST_F(DailyBonusScreenTest, ARestartBeforeTheClaimKeepsTheDayClaimable) {
  sys().userData.dayFirstGetGift = sys().userData.countLastDayGift = kDay;
  sys().userData.payMoney = 0;
  sys().userData.gameMoney = 0;
  sys().isGameResourceChanged = true;
  sys().SaveGame();
  sys().userData.RemainTimeOfPlayEndless = 0;
  OpenOn(kDay + 2);  // day 3 of the run: cash 300
  EXPECT_EQ(sys().userData.RemainTimeOfPlayEndless, 0) << "the day renews nothing before its claim";
  // Something else saves the profile while the calendar is up, then the game dies.
  sys().isGameResourceChanged = true;
  sys().SaveGame();
  Restart();
  EXPECT_EQ(sys().userData.countLastDayGift, kDay);
  OpenOn(kDay + 2);
  ASSERT_TRUE(Screen().isGiveGift);
  EXPECT_EQ(Screen().dailyBonusConfig.day, 2);  // a missed day does not move the calendar on
  Screen().GiveGiftDailyReward();
  EXPECT_EQ(sys().userData.payMoney, 5);
  EXPECT_EQ(sys().userData.RemainTimeOfPlayEndless, 1);
  Restart();
  EXPECT_EQ(sys().userData.countLastDayGift, kDay + 2);
  EXPECT_EQ(sys().userData.dayFirstGetGift, kDay + 1);
}

TEST_F(DailyBonusScreenTest, ViewOnlyGrantsNothing) {
  OpenOn(kDay);
  Screen().GiveGiftDailyReward();
  const std::int32_t gold = sys().userData.payMoney;
  gui->Show(Controller(), {true});
  EXPECT_EQ(ButtonText(), "OK");
  Screen().GiveGiftDailyReward();
  EXPECT_EQ(sys().userData.payMoney, gold);
  EXPECT_EQ(sys().userData.countLastDayGift, kDay);
}

TEST_F(DailyBonusScreenTest, ThePageMarksTheDaysTaken) {
  sys().userData.dayFirstGetGift = kDay;
  sys().userData.countLastDayGift = kDay + 1;
  OpenOn(kDay + 2);
  ASSERT_EQ(Screen().listItemDaily.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    ItemDailyBonus& cell = *Screen().listItemDaily[static_cast<std::size_t>(i)].Get();
    EXPECT_EQ(cell.config.day, i + 1);
    EXPECT_EQ(cell.iconGot.Get()->activeSelf(), i < 2);  // today's tick waits for the claim
    EXPECT_EQ(cell.goGot.Get()->activeSelf(), i == 2);
  }
  EXPECT_EQ(Screen().dailyBonusConfig.type, 2);
}

TEST_F(DailyBonusScreenTest, RewardsByCode) {
  struct Case {
    DailyBonusConfig row;
    std::int32_t gold, cash, grenades, aidKits;
  };
  sys().userData.payMoney = sys().userData.gameMoney = 0;
  const auto grenades = [this] { return sys().grenadesCount(); };
  const auto aid = [this] { return sys().aidKitCount(); };
  const Case cases[] = {
      {{1, 1, "", 7}, 7, 0, 0, 0},
      {{1, 2, "", 300}, 0, 300, 0, 0},
      {{1, 20, "", 3}, 0, 0, 3, 0},
      {{1, 21, "", 2}, 0, 0, 0, 2},
      {{1, 99, "", 50}, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row.type);
    const std::int32_t g0 = sys().userData.payMoney, c0 = sys().userData.gameMoney, n0 = grenades(), a0 = aid();
    DailyBonusGui::GiveGift(sys(), c.row);
    EXPECT_EQ(sys().userData.payMoney - g0, c.gold);
    EXPECT_EQ(sys().userData.gameMoney - c0, c.cash);
    EXPECT_EQ(grenades() - n0, c.grenades);
    EXPECT_EQ(aid() - a0, c.aidKits);
  }
  DailyBonusGui::GiveGift(sys(), {1, 300, "Bramble", 2});
  EXPECT_TRUE(sys().userData.unlockinventory.contains(2));
  EXPECT_NE(sys().userData.inventory.find(2), nullptr);
  EXPECT_EQ(DailyBonusGui::GetBoostItemsName(12), "IncreaseDamage50");
  EXPECT_EQ(DailyBonusGui::GetBoostItemsName(18), "unknown");
}

// Records the screen manager's way into the region map.
class RegionEntry : public ScreenNeighbours {
 public:
  int entered = 0;
  void MapEnterRegion() override { ++entered; }
};

TEST_F(DailyBonusScreenTest, OpenedOnTheWayBackFromABattleTheClaimGoesOnIntoTheRegionMap) {
  RegionEntry entry;
  ScreenNeighbours::Install(&entry);
  OpenOn(kDay);
  Controller().firstTimeDailyRewardRegion = true;
  Screen().GiveGiftDailyReward();
  EXPECT_EQ(entry.entered, 1);
  EXPECT_FALSE(Controller().firstTimeDailyRewardRegion);
  // Opened from the map's button it stays on the map.
  gui->Show(Controller(), {true});
  Screen().GiveGiftDailyReward();
  EXPECT_EQ(entry.entered, 1);
  ScreenNeighbours::Install(nullptr);
}

// Without a server date the device's day turns the calendar, and the day's renewals come with its
// gift; a clock moved back gives nothing twice.
TEST_F(DailyBonusScreenTest, WithoutAServerDateTheDeviceDayTurnsTheCalendar) {
  hm::ManualClock clock{DateOf(kDay)};
  hm::Clock::Install(&clock);
  const auto openToday = [&] {
    sys().userData.RemainTimeOfPlayEndless = 0;  // the new-day work sets it back to 1
    ASSERT_TRUE(DailyBonusGuiController::Queue(false));
    queue->PopupList_WorldMap.clear();
    gui->Show(Controller(), {false});
  };
  hm::Reachability::SetOverride(hm::NetworkReachability::NotReachable);  // no server, no network either
  openToday();
  ASSERT_TRUE(Screen().isGiveGift);
  Screen().GiveGiftDailyReward();
  EXPECT_EQ(sys().userData.RemainTimeOfPlayEndless, 1);
  EXPECT_EQ(sys().userData.countLastDayGift, kDay);

  openToday();
  EXPECT_FALSE(Screen().isGiveGift) << "the same day";
  clock.Set(DateOf(kDay - 3));
  openToday();
  EXPECT_FALSE(Screen().isGiveGift) << "the clock moved back";
  EXPECT_EQ(sys().userData.RemainTimeOfPlayEndless, 0);
  EXPECT_EQ(sys().userData.dayFirstGetGift, kDay);
  EXPECT_EQ(sys().userData.countLastDayGift, kDay);

  clock.Set(DateOf(kDay + 1));
  openToday();
  ASSERT_TRUE(Screen().isGiveGift);
  EXPECT_EQ(Screen().dailyBonusConfig.day, 2);
  Screen().GiveGiftDailyReward();
  EXPECT_EQ(sys().userData.countLastDayGift, kDay + 1);

  // The automatic opening: once a day of the device's clock.
  EXPECT_TRUE(DailyBonusGuiController::QueueAuto());
  queue->PopupList_WorldMap.clear();
  EXPECT_FALSE(DailyBonusGuiController::QueueAuto());
  clock.Set(DateOf(kDay + 2));
  EXPECT_TRUE(DailyBonusGuiController::QueueAuto());
  queue->PopupList_WorldMap.clear();

  // Once a server date has come, the calendar waits for the network.
  ASSERT_TRUE(DailyBonusGuiController::InitWithServerTime(DateOf(kDay + 2)));
  EXPECT_FALSE(DailyBonusGuiController::Queue(true));
  hm::Reachability::SetOverride(std::nullopt);
  hm::Clock::Install(nullptr);
}

TEST_F(DailyBonusScreenTest, AServerDateStartsThePlayingDaysAndTheEndlessRewards) {
  EXPECT_FALSE(DailyBonusGuiController::InitWithServerTime(0));
  sys().userData.level = HDefine::MIN_LEVEL_UNLOCK_ENLESS_MISSION;
  sys().userData.TimeServerRefreshRewardEndless = 0;
  ASSERT_TRUE(DailyBonusGuiController::InitWithServerTime(DateOf(kDay)));
  EXPECT_EQ(sys().serverTimeStartPlayingGame, DateOf(kDay));
  EXPECT_EQ(sys().playingTimeInDay, 0);
  const std::int64_t refresh = sys().userData.TimeServerRefreshRewardEndless;
  EXPECT_GT(refresh, DateOf(kDay));
  ASSERT_TRUE(DailyBonusGuiController::InitWithServerTime(DateOf(kDay + 3)));
  EXPECT_EQ(sys().serverTimeStartPlayingGame, DateOf(kDay)) << "the run's first server date stays";
  EXPECT_EQ(sys().playingTimeInDay, 3);
  EXPECT_EQ(sys().userData.TimeServerRefreshRewardEndless, refresh) << "set once";
}

TEST_F(DailyBonusScreenTest, ATutorialEndedForARestartForgetsTheServerDay) {
  OpenOn(kDay);
  Controller().dayGetRealTime = 12;
  Controller().isConnectingSV = true;
  HTutorialManager::isTutorialPlay = true;
  HTutorialManager::CompleteTutorialToRestartGame();
  EXPECT_FALSE(HTutorialManager::isTutorialPlay);
  EXPECT_EQ(Controller().dayGetRealTime, 0);
  EXPECT_FALSE(Controller().isConnectingSV);
}

}  // namespace
}  // namespace VIrizuzu::test
