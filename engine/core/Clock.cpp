/*
 * Converts between ticks and calendar dates and answers the current time from whichever TimeSource
 * is installed. The Clock functions all start from Source(), so a manual clock or a running
 * ClockPass governs every one of them. Conversions clamp or saturate at the ends of the range,
 * which keeps extreme tick values from overflowing.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace hm {
namespace {

namespace chr = std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = kUnixEpochTicks / kTicksPerDay;

// Division rounding toward negative infinity.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  // C++ division truncates toward zero, which would put the last tick before 1970 in second 0. For
  // -1 / 10000000 the quotient is 0 with a remainder and differing signs, so the result is -1.
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t ClampTicks(std::int64_t t) { return std::clamp<std::int64_t>(t, 0, kMaxTicks); }

}  // namespace

DateParts TicksToDate(std::int64_t ticks) {
  // Clamping first keeps the divisions below on non-negative values and the year within 1 to 9999.
  ticks = ClampTicks(ticks);
  const std::int64_t days = ticks / kTicksPerDay;
  std::int64_t rest = ticks % kTicksPerDay;
  // sys_days counts from 1970, so the day number is shifted: tick 0 becomes day -719162, which is
  // 0001-01-01.
  const chr::sys_days sd{chr::days{days - kUnixEpochDays}};
  const chr::year_month_day ymd{sd};
  const chr::sys_days janFirst{ymd.year() / chr::January / 1};
  DateParts p;
  p.year = static_cast<int>(ymd.year());
  p.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  p.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  p.hour = static_cast<int>(rest / kTicksPerHour);
  rest %= kTicksPerHour;
  p.minute = static_cast<int>(rest / kTicksPerMinute);
  rest %= kTicksPerMinute;
  p.second = static_cast<int>(rest / kTicksPerSecond);
  rest %= kTicksPerSecond;
  p.millisecond = static_cast<int>(rest / kTicksPerMillisecond);
  p.dayOfWeek = static_cast<int>(chr::weekday{sd}.c_encoding());
  p.dayOfYear = static_cast<int>((sd - janFirst).count()) + 1;
  return p;
}

std::optional<std::int64_t> DateToTicks(int year, int month, int day, int hour, int minute, int second,
                                        int millisecond) {
  // These ranges are checked before the chrono types are built because month and day hold only
  // small unsigned values, and a large argument would not survive the conversion. Days past the
  // end of a shorter month, such as 29 February 2023, are left to ok() below.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999) {
    return std::nullopt;
  }
  const chr::year_month_day ymd{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                chr::day{static_cast<unsigned>(day)}};
  if (!ymd.ok()) return std::nullopt;
  const std::int64_t days = chr::sys_days{ymd}.time_since_epoch().count() + kUnixEpochDays;
  return days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
         second * kTicksPerSecond + millisecond * kTicksPerMillisecond;
}

std::int64_t TicksToUnixSeconds(std::int64_t ticks) {
  return FloorDiv(AddTicks(ticks, -kUnixEpochTicks), kTicksPerSecond);
}

std::int64_t TicksToUnixMilliseconds(std::int64_t ticks) {
  return FloorDiv(AddTicks(ticks, -kUnixEpochTicks), kTicksPerMillisecond);
}

void ManualClock::AdvanceSeconds(double seconds) {
  const double t = seconds * static_cast<double>(kTicksPerSecond);
  if (std::isnan(t)) return;
  // 2^63 as a double; anything at or beyond it saturates.
  constexpr double kLimit = 9223372036854775808.0;
  // Casting a double outside the int64 range is undefined, so both ends are handled before the
  // cast. The cast drops the fraction: 1/60 s moves the clock by 166666 ticks. Negative seconds
  // move it back, and NaN has already returned without a move.
  const std::int64_t step = t >= kLimit ? INT64_MAX : (t <= -kLimit ? INT64_MIN : static_cast<std::int64_t>(t));
  Set(AddTicks(ticks_, step));
}

std::int64_t SystemTimeSource::UtcTicks() const {
  const auto since = chr::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + chr::duration_cast<chr::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since).count();
}

std::int64_t SystemTimeSource::UtcOffsetTicks(std::int64_t utcTicks) const {
  const std::time_t t = static_cast<std::time_t>(TicksToUnixSeconds(utcTicks));
  // The HUD asks many times a frame; the time-zone lookup answers the same within one second.
  struct Last {
    std::time_t second;
    std::int64_t offset;
    bool valid;
  };
  // One cached answer per thread, so no lock is needed. The key is the whole second, and asking
  // about a different second replaces the entry.
  thread_local Last last{0, 0, false};
  if (last.valid && last.second == t) return last.offset;
  std::tm local{};
  // A failed lookup counts as UTC and is not cached, so the next call tries again.
  if (localtime_r(&t, &local) == nullptr) return 0;
  last = {t, static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond, true};
  return last.offset;
}

const TimeSource& Clock::System() {
  static const SystemTimeSource source;
  return source;
}

std::int64_t Clock::UtcTicks() { return Source().UtcTicks(); }

std::int64_t Clock::UtcOffsetTicks() {
  // The source is fetched once so that the instant and its offset come from the same one, even if
  // another is installed in between.
  const TimeSource& s = Source();
  return s.UtcOffsetTicks(s.UtcTicks());
}

std::int64_t Clock::LocalTicks() {
  const TimeSource& s = Source();
  const std::int64_t utc = s.UtcTicks();
  // The offset could push a time near either end of the calendar outside it, so the sum is clamped
  // back to valid ticks.
  return ClampTicks(AddTicks(utc, s.UtcOffsetTicks(utc)));
}

std::int64_t Clock::FileTimeUtc() { return TicksToFileTime(UtcTicks()); }
std::int64_t Clock::UnixSeconds() { return TicksToUnixSeconds(UtcTicks()); }
std::int64_t Clock::UnixMilliseconds() { return TicksToUnixMilliseconds(UtcTicks()); }
DateParts Clock::UtcNow() { return TicksToDate(UtcTicks()); }
DateParts Clock::LocalNow() { return TicksToDate(LocalTicks()); }

}  // namespace hm
