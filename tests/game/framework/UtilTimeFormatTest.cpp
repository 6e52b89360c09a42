#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/Clock.h"
#include "game/framework/util/HUtilTime.h"

namespace {

using namespace HUtil;

constexpr std::int64_t S = TICKS_PER_SECOND;
constexpr std::int64_t kDay = 86'400;

struct TickCase {
  std::string (*fn)(std::int64_t);
  std::int64_t ticks;
  const char* text;
};

std::string TicksToString(std::int64_t t) { return TimeToString(t); }

TEST(UtilTimeText, DurationTextsFromTicks) {
  const TickCase cases[] = {
      {TimeToDayString, 0, "00 : 00 : 00 : 00"},
      {TimeToDayString, (kDay + 2 * 3600 + 3 * 60 + 4) * S, "01 : 02 : 03 : 04"},
      {TimeToDayString, 123 * kDay * S, "123 : 00 : 00 : 00"},
      {TimeToStringFull, 0, "00 : 00 : 00"},
      {TimeToStringFull, (2 * 3600 + 3 * 60 + 4) * S, "02 : 03 : 04"},
      {TimeToStringFull, (kDay + 2 * 3600 + 3 * 60 + 4) * S, "1d 02:03:04"},
      {TimeToStringFull, kDay * S, "1d 00:00:00"},
      {TimeToStringFull, kDay * S - 1, "23 : 59 : 59"},
      {TicksToString, 0, "00 : 00 : 00"},
      {TicksToString, 1, "00 : 00"},
      {TicksToString, S - 1, "00 : 00"},
      {TicksToString, -5 * S, "00 : 00 : 00"},
      {TicksToString, 3725 * S, "01 : 02 : 05"},
      {TicksToString, 125 * S, "02 : 05"},
      {TicksToString, 25 * 3600 * S, "25 : 00 : 00"},
      {TicksToString, 3599 * S, "59 : 59"},
      {TicksToString, 3600 * S, "01 : 00 : 00"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.fn(c.ticks), c.text) << "ticks " << c.ticks;
}

TEST(UtilTimeText, DurationTextsFromSeconds) {
  EXPECT_EQ(SecondToStringFull(0), "00 : 00 : 00");
  EXPECT_EQ(SecondToStringFull(86'399), "23 : 59 : 59");
  EXPECT_EQ(SecondToStringFull(86'400), "1d 00:00:00");
  EXPECT_EQ(SecondToStringFull(100 * kDay + 61), "100d 00:01:01");

  const std::pair<std::int32_t, const char*> compact[] = {
      {3725, "1h 2m "}, {86'400, "1d 0h 0m "}, {59, "59s"}, {0, "0s"}, {60, "1m "}, {3600, "1h 0m "}};
  for (const auto& [s, text] : compact) EXPECT_EQ(SecondToTimeString(s), text) << s;

  EXPECT_EQ(TimeToString(std::int32_t{3725}), "01 : 02 : 05");
  EXPECT_EQ(TimeToString(std::int32_t{125}), "02 : 05");
  EXPECT_EQ(TimeToString(std::int32_t{0}), "00 : 00 : 00");

  EXPECT_EQ(SecondToShortString(65), "01 : 05");
  EXPECT_EQ(SecondToShortString(3600), "60 : 00");
  EXPECT_EQ(SecondToShortString(0), "00 : 00");
}

TEST(UtilTimeText, NumberTexts) {
  const std::pair<std::int32_t, const char*> grouped[] = {{1234567, "1,234,567"}, {-123456, "-123,456"},
                                                          {999, "999"},           {-1000, "-1,000"},
                                                          {0, "0"},               {INT_MIN, "-2,147,483,648"}};
  for (const auto& [v, text] : grouped) EXPECT_EQ(GetStringFormatNum(v), text);

  const std::pair<std::int32_t, const char*> damage[] = {{999, "999"},      {1000, "1.0 k"}, {1234, "1.2 k"},
                                                         {9999, "9.9 k"},   {10000, "10 k"}, {12345, "12 k"},
                                                         {1234567, "1,234 k"}};
  for (const auto& [v, text] : damage) EXPECT_EQ(GetStringDamage(v), text);

  // Rounded like the decimal text the number shows, halves away from zero.
  const std::pair<float, const char*> fixed[] = {{2.675f, "2.68"}, {1.005f, "1.01"}, {0.0f, "0.00"},
                                                 {-1.5f, "-1.50"}, {9.999f, "10.00"}, {-0.001f, "0.00"},
                                                 {1234.5f, "1234.50"}};
  for (const auto& [v, text] : fixed) EXPECT_EQ(ConvertFloatToString(v), text) << v;
}

TEST(UtilTimeText, MillisecondConversions) {
  EXPECT_EQ(HourToMilliseconds(2), 7'200'000);
  EXPECT_EQ(HourToMilliseconds(596), 2'145'600'000);
  EXPECT_EQ(HourToMilliseconds(597), -2'145'767'296);  // formed in 32 bits, wraps
  EXPECT_EQ(TickToMilliseconds(19'999), 1);
}

TEST(UtilMilestoneDays, CountsWholeCalendarDays) {
  EXPECT_EQ(DayNumberOf(2011, 1), 0);
  EXPECT_EQ(DayNumberOf(2026, 352), 5830);
  EXPECT_EQ(DayNumberOf(2024, 366), 5113);
  EXPECT_EQ(DayNumberOf(2025, 1), 5114);
  EXPECT_EQ(DayNumberOf(2027, 365), 6208);
  EXPECT_EQ(DayNumberOf(2028, 1), 6209);
}

// Once-a-day rewards compare day numbers: every year turn must advance the number by exactly one.
TEST(UtilMilestoneDays, EveryYearTurnAdvancesByOne) {
  for (int y = 2011; y < 2060; ++y) {
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    EXPECT_EQ(DayNumberOf(y + 1, 1), DayNumberOf(y, leap ? 366 : 365) + 1) << y;
  }
}

TEST(UtilMilestoneDays, ServerDateAgreesWithDeviceDayNumber) {
  EXPECT_EQ(GetNumberOfDayFromMilestoneFMaster(0), -1);
  const std::int64_t jan1st2025 = MilestoneTicks() + 5114 * TICKS_PER_DAY;
  EXPECT_EQ(GetNumberOfDayFromMilestoneFMaster(jan1st2025 + 13 * 3600 * S), DayNumberOf(2025, 1));
  EXPECT_EQ(GetNumberOfDayFromMilestoneFMaster(jan1st2025 - 1), DayNumberOf(2024, 366));
}

// Counts are local wall-clock time: a device at UTC+7 is 7 hours further from the milestone.
TEST(UtilMilestoneClock, ReadsTheLocalClock) {
  const std::int64_t utc = *hm::DateToTicks(2024, 12, 31, 20, 30, 15, 250);
  hm::ManualClock clock(utc, 7 * hm::kTicksPerHour);
  hm::ScopedClock scoped(clock);
  const std::int64_t localFromMilestone = utc + 7 * hm::kTicksPerHour - MilestoneTicks();
  EXPECT_EQ(GetNumberOfSecondsFromMilestone(), localFromMilestone / S);
  EXPECT_EQ(GetNumberOfMiliSecondsFromMilestone(), localFromMilestone / 10'000);
  EXPECT_EQ(GetNumberOfMinutesFromMilestone(), localFromMilestone / (60 * S));
  EXPECT_EQ(GetNumberOfDayFromMilestone(), DayNumberOf(2025, 1));  // already 1 January locally
  EXPECT_EQ(GetNumberOfDayFromMilestone(10), DayNumberOf(2025, 10));
  EXPECT_EQ(MilestoneTicks(), *hm::DateToTicks(2011, 1, 1));
}

}  // namespace
