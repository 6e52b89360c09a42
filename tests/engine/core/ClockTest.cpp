#include <gtest/gtest.h>

#include <climits>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Harness.h"

namespace hm {
namespace {

TEST(Clock, KnownDatesAsTicksFileTimeAndUnixTime) {
  struct Case { int y, mo, d, h, mi, s, ms; std::int64_t ticks; };
  const Case cases[] = {
      {1970, 1, 1, 0, 0, 0, 0, 621355968000000000},
      {1601, 1, 1, 0, 0, 0, 0, 504911232000000000},
      {2000, 1, 1, 0, 0, 0, 0, 630822816000000000},
      {2011, 1, 1, 0, 0, 0, 0, 634294368000000000},
      {2014, 1, 1, 0, 0, 0, 0, 635241312000000000},
      {2012, 2, 29, 13, 45, 30, 250, 634661199302500000},
      {9999, 12, 31, 23, 59, 59, 999, 3155378975999990000},
      {1, 1, 1, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateToTicks(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms), c.ticks) << c.y << "-" << c.mo << "-" << c.d;
  }
  EXPECT_EQ(TicksToFileTime(kUnixEpochTicks), 116444736000000000);
  EXPECT_EQ(FileTimeToTicks(0), kFileTimeEpochTicks);
  EXPECT_EQ(TicksToUnixSeconds(630822816000000000), 946684800);
  EXPECT_EQ(UnixSecondsToTicks(946684800), 630822816000000000);
  EXPECT_EQ(TicksToUnixMilliseconds(kUnixEpochTicks + 12'345'678), 1234);
  // Before 1970 whole seconds round down, not toward zero.
  EXPECT_EQ(TicksToUnixSeconds(kUnixEpochTicks - 1), -1);
  EXPECT_EQ(TicksToUnixMilliseconds(kUnixEpochTicks - 1), -1);
}

TEST(Clock, TicksToDatePartsWithWeekdayAndDayOfYear) {
  const DateParts p = TicksToDate(634661199302500000);
  EXPECT_EQ(p.year, 2012);
  EXPECT_EQ(p.month, 2);
  EXPECT_EQ(p.day, 29);
  EXPECT_EQ(p.hour, 13);
  EXPECT_EQ(p.minute, 45);
  EXPECT_EQ(p.second, 30);
  EXPECT_EQ(p.millisecond, 250);
  EXPECT_EQ(p.dayOfWeek, 3);  // Wednesday
  EXPECT_EQ(p.dayOfYear, 60);
  const DateParts last = TicksToDate(*DateToTicks(2024, 12, 31, 23, 59, 59, 999));
  EXPECT_EQ(last.dayOfYear, 366);
  EXPECT_EQ(last.dayOfWeek, 2);  // Tuesday
  EXPECT_EQ(TicksToDate(0).dayOfWeek, 1);  // 0001-01-01 was a Monday
  // Out-of-calendar ticks clamp instead of producing nonsense.
  EXPECT_EQ(TicksToDate(-5).year, 1);
  EXPECT_EQ(TicksToDate(INT64_MAX).year, 9999);
}

TEST(Clock, InvalidDatesAreRejected) {
  struct Case { int y, mo, d, h, mi, s, ms; };
  const Case cases[] = {{2013, 2, 29, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0}, {2000, 13, 1, 0, 0, 0, 0},
                        {2000, 4, 31, 0, 0, 0, 0}, {2000, 1, 0, 0, 0, 0, 0},  {0, 1, 1, 0, 0, 0, 0},
                        {10000, 1, 1, 0, 0, 0, 0}, {2000, 1, 1, 24, 0, 0, 0}, {2000, 1, 1, 0, 60, 0, 0},
                        {2000, 1, 1, 0, 0, -1, 0}, {2000, 1, 1, 0, 0, 0, 1000}};
  for (const Case& c : cases) {
    EXPECT_FALSE(DateToTicks(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms).has_value())
        << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s << "." << c.ms;
  }
  EXPECT_TRUE(DateToTicks(2000, 2, 29).has_value());
}

TEST(Clock, ManualSourceDrivesEveryReading) {
  ManualClock manual(*DateToTicks(2020, 6, 30, 22, 30));
  manual.SetUtcOffsetMinutes(150);  // +02:30
  const ScopedClock scope(manual);
  EXPECT_EQ(Clock::UtcTicks(), *DateToTicks(2020, 6, 30, 22, 30));
  EXPECT_EQ(Clock::LocalTicks(), *DateToTicks(2020, 7, 1, 1, 0));
  EXPECT_EQ(Clock::UtcOffsetTicks(), 150 * kTicksPerMinute);
  EXPECT_EQ(Clock::LocalNow().month, 7);
  EXPECT_EQ(Clock::UtcNow().month, 6);
  EXPECT_EQ(Clock::FileTimeUtc(), TicksToFileTime(Clock::UtcTicks()));
  EXPECT_EQ(Clock::UnixSeconds(), 1593556200);
  manual.AdvanceSeconds(1.5);
  EXPECT_EQ(Clock::UnixMilliseconds(), 1593556201500);
  manual.Advance(kTicksPerDay);
  EXPECT_EQ(Clock::UtcNow().day, 1);
  manual.SetUnixSeconds(0);
  EXPECT_EQ(Clock::UtcTicks(), kUnixEpochTicks);
}

TEST(Clock, ScopedSourceRestoresThePreviousOne) {
  ManualClock outer(kUnixEpochTicks);
  ManualClock inner(kFileTimeEpochTicks);
  {
    const ScopedClock a(outer);
    {
      const ScopedClock b(inner);
      EXPECT_EQ(Clock::FileTimeUtc(), 0);
    }
    EXPECT_EQ(Clock::UnixSeconds(), 0);
  }
  // Back on the system clock: close to the C library's idea of now.
  EXPECT_NEAR(static_cast<double>(Clock::UnixSeconds()), static_cast<double>(std::time(nullptr)), 5.0);
  EXPECT_GT(Clock::UtcNow().year, 2020);
}

// A pass reads its source once: the reads inside all give that instant (local time keeps its
// offset), and the source's own time is back once it ends, nested passes included.
TEST(Clock, APassReadsOnceAndHandsBackTheSource) {
  ManualClock manual(*DateToTicks(2020, 6, 30, 23, 59, 59));
  manual.SetUtcOffsetMinutes(60);
  const ScopedClock scope(manual);
  {
    const ClockPass pass;
    manual.AdvanceSeconds(2.0);  // the day turns over inside the pass
    EXPECT_EQ(Clock::UtcTicks(), *DateToTicks(2020, 6, 30, 23, 59, 59));
    EXPECT_EQ(Clock::LocalTicks(), *DateToTicks(2020, 7, 1, 0, 59, 59));
    EXPECT_EQ(Clock::UtcNow().day, 30);
    {
      const ClockPass inner;
      EXPECT_EQ(Clock::UnixSeconds(), TicksToUnixSeconds(*DateToTicks(2020, 6, 30, 23, 59, 59)));
    }
    EXPECT_EQ(&Clock::Source(), &pass);
  }
  EXPECT_EQ(&Clock::Source(), &manual);
  EXPECT_EQ(Clock::UtcNow().day, 1);
}

// A clock whose every read is a moment later, as the system clock's are, counting its reads.
class TickingClock final : public TimeSource {
 public:
  std::int64_t UtcTicks() const override { return kUnixEpochTicks + ++reads; }
  std::int64_t UtcOffsetTicks(std::int64_t) const override { return 0; }
  mutable int reads = 0;
};

// The frame's reading: a later pass of the same frame takes the first one's instant, a new frame,
// another source or a clock set by hand reads again, and so does a call with no world.
TEST(Clock, AFrameReadsTheClockOnceForItsPasses) {
  const TickingClock ticking;
  const ScopedClock scope(ticking);
  EXPECT_NE(ClockPass::FrameUtcTicks(), ClockPass::FrameUtcTicks());  // no world, no frames
  Harness h;
  h.Step();
  const std::int64_t first = ClockPass::FrameUtcTicks();
  {
    const ClockPass pass = ClockPass::OfFrame();
    EXPECT_EQ(Clock::UtcTicks(), first);
  }
  EXPECT_EQ(ClockPass::FrameUtcTicks(), first);
  h.Step();
  const std::int64_t second = ClockPass::FrameUtcTicks();
  EXPECT_GT(second, first);

  ManualClock manual(*DateToTicks(2030, 1, 1));
  {
    const ScopedClock byHand(manual);
    EXPECT_EQ(ClockPass::FrameUtcTicks(), *DateToTicks(2030, 1, 1));
    manual.AdvanceSeconds(5.0);
    EXPECT_EQ(ClockPass::FrameUtcTicks(), *DateToTicks(2030, 1, 1, 0, 0, 5));
    const ClockPass inner;  // inside a pass, its instant
    manual.AdvanceSeconds(5.0);
    EXPECT_EQ(ClockPass::FrameUtcTicks(), *DateToTicks(2030, 1, 1, 0, 0, 5));
  }
  EXPECT_GT(ClockPass::FrameUtcTicks(), second);  // the ticking clock again: read anew

  // A new clock where the last one stood is read, not taken for it.
  for (const int year : {2031, 2032}) {
    ManualClock again(*DateToTicks(year, 1, 1));
    const ScopedClock byHand(again);
    EXPECT_EQ(ClockPass::FrameUtcTicks(), *DateToTicks(year, 1, 1));
  }
}

TEST(Clock, ExtremeValuesSaturateInsteadOfOverflowing) {
  ManualClock manual(kMaxTicks, kTicksPerDay);
  const ScopedClock scope(manual);
  EXPECT_EQ(Clock::LocalTicks(), kMaxTicks);
  manual.Advance(INT64_MAX);
  manual.AdvanceSeconds(1e300);
  EXPECT_EQ(Clock::UtcTicks(), INT64_MAX);
  EXPECT_EQ(Clock::UtcNow().year, 9999);
  manual.Set(INT64_MIN);
  EXPECT_EQ(Clock::FileTimeUtc(), INT64_MIN);
  EXPECT_EQ(UnixSecondsToTicks(INT64_MAX), INT64_MAX);
  EXPECT_EQ(Clock::LocalTicks(), 0);
}

}  // namespace
}  // namespace hm
