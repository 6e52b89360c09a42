// The endless reward period: unlocking, the weekly refresh by the client and the server clock, and
// the developer's hour-long period.
#include <cstdint>
#include <optional>

#include "engine/core/Clock.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

struct ServerClock : MissionServices {
  bool connecting = false;
  std::optional<int64_t> serverDate;
  double readAt = 0;
  int64_t sinceStart = 0;
  bool IsConnectingServer() const override { return connecting; }
  std::optional<int64_t> ServerDateTicks() const override { return serverDate; }
  double ServerTimeReadAtSeconds() const override { return readAt; }
  int64_t SecondsSinceStartup() const override { return sinceStart; }
};

class EndlessRewardTest : public ProfileFixture {
 protected:
  EndlessRewardTest() {
    sys().missionServices = &server;
    // Both counters start above 0 so that a reset to 0 is visible in the tests.
    sys().userData.CurrentBonusEndlessWave = 4;
    sys().userData.CurrentBoxBonusEndlessWave = 2;
  }
  // Expected times are in local ticks, here UTC plus three hours, so a period computed from plain
  // UTC would miss by that offset.
  int64_t LocalNow() const { return clock.UtcTicks() + clock.UtcOffsetTicks(0); }

  hm::ManualClock clock{hm::UnixSecondsToTicks(1'700'000'000), 3 * hm::kTicksPerHour};
  // Has to stay below clock: members are built in order and destroyed in reverse, so the clock
  // outlives its use here.
  hm::ScopedClock useClock{clock};
  ServerClock server;
};

TEST_F(EndlessRewardTest, UnlockingStartsAWeekLongPeriodWithOnePlay) {
  sys().userData.RemainTimeOfPlayEndless = 0;
  sys().UnlockEndlessMission();
  EXPECT_EQ(sys().userData.RemainTimeOfPlayEndless, 1);
  EXPECT_EQ(sys().userData.CurrentBonusEndlessWave, 0);
  EXPECT_EQ(sys().userData.CurrentBoxBonusEndlessWave, 0);
  EXPECT_EQ(sys().userData.TimeServerRefreshRewardEndless, LocalNow() + 7 * hm::kTicksPerDay)
      << "without a server reading the device clock stands in";
  EXPECT_TRUE(sys().isGameResourceChanged);
  harness.Step(2);  // the new-feature routine ends by itself
}

TEST_F(EndlessRewardTest, RefreshFollowsTheServerEstimateOrWaitsForTheConnection) {
  const int64_t serverDate = *hm::DateToTicks(2030, 5, 1, 12);
  server.serverDate = serverDate;
  // 160 - 100.4 is 59.6 seconds, but whole seconds are expected: the reading counts as 100, which
  // gives 60.
  server.readAt = 100.4;
  server.sinceStart = 160;
  sys().RefreshEndlessWaveReward();
  EXPECT_EQ(sys().userData.TimeServerRefreshRewardEndless,
            serverDate + 60 * hm::kTicksPerSecond + 7 * hm::kTicksPerDay);

  // The server date is still set, but while a connection is being made no estimate is used: the
  // time becomes 0.
  server.connecting = true;
  sys().RefreshEndlessWaveReward();
  EXPECT_EQ(sys().userData.TimeServerRefreshRewardEndless, 0);
}

TEST_F(EndlessRewardTest, DeveloperPeriodLastsAnHour) {
  sys().isUseCheat = true;
  sys().RefreshEndlessWaveReward();
  EXPECT_EQ(sys().userData.CurrentBonusEndlessWave, 0);
  EXPECT_EQ(sys().userData.TimeRefreshRewardEndless, LocalNow() + hm::kTicksPerHour);
  EXPECT_EQ(sys().userData.TimeServerRefreshRewardEndless, LocalNow() + hm::kTicksPerHour);

  // isUseCheat is still on, so the two calls differ in their last argument alone: false gives a
  // week, true an hour.
  sys().UpdateRealTimeToRefreshRewardsEndless(1000, false);  // the flag must also ask for it
  EXPECT_EQ(sys().userData.TimeServerRefreshRewardEndless, 1000 + 7 * hm::kTicksPerDay);
  sys().UpdateRealTimeToRefreshRewardsEndless(1000, true);
  EXPECT_EQ(sys().userData.TimeServerRefreshRewardEndless, 1000 + hm::kTicksPerHour);
  // Five ticks below the maximum, adding a week would overflow a signed 64-bit value, so the sum
  // has to be clamped.
  sys().UpdateRealTimeToRefreshRewardsEndless(INT64_MAX - 5, false);  // a corrupt date saturates
  EXPECT_EQ(sys().userData.TimeServerRefreshRewardEndless, INT64_MAX);
}

}  // namespace
}  // namespace VIrizuzu::test
