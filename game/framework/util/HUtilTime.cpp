/*
 * Converts between the local clock, ticks and day numbers counted from the milestone, and formats
 * durations and numbers as text. The clock functions subtract MilestoneTicks from the local ticks
 * and divide by the unit, while day numbers come from calendar dates through DayNumberOf. The
 * duration texts reduce ticks to whole seconds, and several share FullFromSeconds or
 * HoursMinutesSeconds. Nothing is stored between calls.
 */
#include "game/framework/util/HUtilTime.h"

#include <chrono>

#include "engine/core/Clock.h"
#include "game/framework/util/FloatText.h"

namespace HUtil {
namespace {

using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr sys_days kTickEpoch = sys_days{year{1} / 1 / 1};

constexpr std::int64_t DaysSinceTickEpoch(year_month_day date) {
  return (sys_days{date} - kTickEpoch).count();
}

// This is day 734,137, worked out at compile time from the calendar, leap years included.
constexpr std::int64_t kMilestoneDay = DaysSinceTickEpoch(year{2011} / 1 / 1);

std::int64_t LocalNowTicks() { return hm::Clock::LocalTicks(); }

std::int64_t TicksFromMilestone() { return LocalNowTicks() - MilestoneTicks(); }

// Pads to at least two digits: 7 gives "07", while 123 stays "123".
std::string Pad2(std::int64_t v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

// Hours, minutes and seconds of the day; the separator depends on whether a day part precedes.
std::string FullFromSeconds(std::int64_t seconds) {
  if (seconds < 1) return "00 : 00 : 00";
  const std::int64_t d = seconds / 86'400;
  const std::int64_t h = seconds % 86'400 / 3'600;
  const std::int64_t m = seconds % 3'600 / 60;
  const std::int64_t s = seconds % 60;
  if (d >= 1) return std::to_string(d) + "d " + Pad2(h) + ":" + Pad2(m) + ":" + Pad2(s);
  return Pad2(h) + " : " + Pad2(m) + " : " + Pad2(s);
}

// Only a duration below one tick reads as all zeros; under a second it is "00 : 00".
std::string HoursMinutesSeconds(std::int64_t seconds) {
  // Hours are not split into days here, so 90,000 seconds read "25 : 00 : 00".
  const std::string hours = Pad2(seconds / 3'600);
  const std::string rest = Pad2(seconds % 3'600 / 60) + " : " + Pad2(seconds % 60);
  return hours == "00" ? rest : hours + " : " + rest;
}

}  // namespace

std::int64_t MilestoneTicks() { return kMilestoneDay * TICKS_PER_DAY; }

std::int64_t GetNumberOfSecondsFromMilestone() { return TicksFromMilestone() / TICKS_PER_SECOND; }
std::int64_t GetNumberOfMiliSecondsFromMilestone() { return TicksFromMilestone() / 10'000; }
std::int64_t GetNumberOfMinutesFromMilestone() { return TicksFromMilestone() / (60 * TICKS_PER_SECOND); }

std::int32_t DayNumberOf(std::int32_t y, std::int32_t dayOfYear) {
  const std::int64_t yearStart = DaysSinceTickEpoch(year{y} / 1 / 1);
  // The day of the year starts at 1, hence the - 1: for 1 January 2012 the sum is 365 + 1 - 1 =
  // 365.
  return static_cast<std::int32_t>(yearStart - kMilestoneDay + dayOfYear - 1);
}

std::int32_t GetNumberOfDayFromMilestone() {
  const hm::DateParts today = hm::Clock::LocalNow();
  return DayNumberOf(today.year, today.dayOfYear);
}

// The day must belong to the clock's present year, because the year is taken from now and not from
// the caller.
std::int32_t GetNumberOfDayFromMilestone(std::int32_t curDayOfYear) {
  return DayNumberOf(hm::Clock::LocalNow().year, curDayOfYear);
}

std::int32_t GetNumberOfDayFromMilestoneFMaster(std::int64_t dateTicks) {
  if (dateTicks == 0) return -1;
  // The time of day is dropped: 18:00 on 2 January 2011 gives 1.
  return static_cast<std::int32_t>((dateTicks - MilestoneTicks()) / TICKS_PER_DAY);
}

std::string TimeToDayString(std::int64_t ticks) {
  if (ticks < 1) return "00 : 00 : 00 : 00";
  const std::int64_t seconds = ticks / TICKS_PER_SECOND;
  return Pad2(seconds / 86'400) + " : " + Pad2(seconds % 86'400 / 3'600) + " : " + Pad2(seconds % 3'600 / 60) +
         " : " + Pad2(seconds % 60);
}

std::string TimeToStringFull(std::int64_t ticks) {
  return ticks < 1 ? "00 : 00 : 00" : FullFromSeconds(ticks / TICKS_PER_SECOND);
}

std::string SecondToStringFull(std::int64_t seconds) { return FullFromSeconds(seconds); }

std::string SecondToTimeString(std::int32_t seconds) {
  const std::int32_t d = seconds / 86'400;
  const std::int32_t h = seconds % 86'400 / 3'600;
  const std::int32_t m = seconds % 3'600 / 60;
  std::string out;
  if (d > 0) out += std::to_string(d) + "d ";
  // Once a larger unit is shown the smaller ones follow even at 0, but seconds appear only when
  // nothing larger does: 3,725 gives "1h 2m " with its trailing space, and 42 gives "42s".
  if (h > 0 || d > 0) out += std::to_string(h) + "h ";
  if (m > 0 || d > 0 || h > 0) out += std::to_string(m) + "m ";
  return out.empty() ? std::to_string(seconds % 60) + "s" : out;
}

std::string TimeToString(std::int64_t ticks) {
  return ticks < 1 ? "00 : 00 : 00" : HoursMinutesSeconds(ticks / TICKS_PER_SECOND);
}

// The argument's type picks the unit: a 32-bit value counts seconds and a 64-bit value counts
// ticks, so seconds held in 64 bits must be narrowed before the call.
std::string TimeToString(std::int32_t seconds) { return seconds < 1 ? "00 : 00 : 00" : HoursMinutesSeconds(seconds); }

std::string SecondToShortString(std::int32_t seconds) { return Pad2(seconds / 60) + " : " + Pad2(seconds % 60); }

std::string GetStringFormatNum(std::int32_t value) {
  // Widening first lets the lowest 32-bit value be negated without overflow.
  const std::int64_t v = value;
  const std::string digits = std::to_string(v < 0 ? -v : v);
  std::string out = v < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: in "1234567" before the 2
    // (six left) and before the 5 (three left).
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string GetStringDamage(std::int32_t damage) {
  if (damage < 1'000) return std::to_string(damage);
  // The tenth is cut, not rounded: 1,299 gives "1.2 k". From 10,000 on it is left out, so 12,345
  // gives "12 k".
  if (damage < 10'000) return std::to_string(damage / 1'000) + "." + std::to_string(damage % 1'000 / 100) + " k";
  return GetStringFormatNum(damage / 1'000) + " k";
}

std::string ConvertFloatToString(float number) { return GFramework::FloatToFixedText(number, 2); }

std::int64_t HourToMilliseconds(std::int32_t hours) {
  // Unsigned arithmetic makes the wrap well defined; the signed cast then gives 597 hours as
  // -2,145,767,296.
  const auto product = static_cast<std::uint32_t>(hours) * 3'600'000u;
  return static_cast<std::int32_t>(product);
}

// A tick is 100 ns, so 10,000 of them make a millisecond.
std::int64_t TickToMilliseconds(std::int64_t ticks) { return ticks / 10'000; }

}  // namespace HUtil
