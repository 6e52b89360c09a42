#pragma once
// The milestone clock (local wall-clock time since 1 January 2011) and the duration and number texts
// of timers, prices and damage labels. "Now" is read through hm::Clock, so tests can set it.
#include <cstdint>
#include <string>

namespace HUtil {

inline constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
inline constexpr std::int64_t TICKS_PER_DAY = 864'000'000'000;
// Platform ticks of 2011-01-01 00:00 (100 ns since 0001-01-01).
std::int64_t MilestoneTicks();

// Whole units from the milestone to the local clock's now, truncated.
std::int64_t GetNumberOfSecondsFromMilestone();
std::int64_t GetNumberOfMiliSecondsFromMilestone();
std::int64_t GetNumberOfMinutesFromMilestone();
// Calendar days from the milestone to today (today is day 0 + days elapsed, 1 Jan 2011 gives 0).
std::int32_t GetNumberOfDayFromMilestone();
// The same for the given day of the current year (1 = 1 January).
std::int32_t GetNumberOfDayFromMilestone(std::int32_t curDayOfYear);
// The day number of `year` and `dayOfYear`, whole days from the milestone.
std::int32_t DayNumberOf(std::int32_t year, std::int32_t dayOfYear);
// Whole days from the milestone to a server date given in platform ticks; -1 for ticks 0 (no date).
std::int32_t GetNumberOfDayFromMilestoneFMaster(std::int64_t dateTicks);

// Duration texts; fields below 10 get a leading "0".
std::string TimeToDayString(std::int64_t ticks);       // "01 : 02 : 03 : 04" (days : h : m : s)
std::string TimeToStringFull(std::int64_t ticks);      // "02 : 03 : 04", or "1d 02:03:04" from a day
std::string SecondToStringFull(std::int64_t seconds);  // as TimeToStringFull, from seconds
std::string SecondToTimeString(std::int32_t seconds);  // "1d 0h 0m ", "1h 2m ", "59s"
std::string TimeToString(std::int64_t ticks);          // "01 : 02 : 05", "02 : 05" (hours left out at 0)
std::string TimeToString(std::int32_t seconds);        // as above, from seconds
std::string SecondToShortString(std::int32_t seconds); // total minutes : seconds, "60 : 00"

// Number texts.
std::string GetStringFormatNum(std::int32_t value);    // "1,234,567"
std::string GetStringDamage(std::int32_t damage);      // "999", "1.2 k", "1,234 k"
std::string ConvertFloatToString(float number);        // two decimals, "0.00"
// hours x 3,600,000 formed in 32 bits (wraps past 596 hours, as stored timers expect).
std::int64_t HourToMilliseconds(std::int32_t hours);
std::int64_t TickToMilliseconds(std::int64_t ticks);

}  // namespace HUtil
