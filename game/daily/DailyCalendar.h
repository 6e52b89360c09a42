#pragma once
// The login calendar's arithmetic: which day of the run an opening counts, and which week of the
// main or the loop table the page shows. No screen, no profile: the screen applies the answers.
#include <cstdint>
#include <optional>

namespace VIrizuzu::DailyCalendar {

inline constexpr std::int32_t kCellsOnPage = 7;

// The profile's two day numbers: the run's first day and the last day counted (0 = never).
struct Counters {
  std::int32_t first = 0;
  std::int32_t last = 0;
  bool operator==(const Counters&) const = default;
};

// What opening the calendar on day `today` gives: the counters as they stand after the day is
// counted, and whether today's reward is due.
struct Opening {
  Counters counters;
  bool give = false;
};
// Which clock says what day it is. The server's date is trusted, earlier days included (the run
// starts over); the device's clock can be moved back, so a day at or before the last one counted
// gives nothing and changes nothing.
enum class Clock { Server, Device };
Opening Open(Counters stored, std::int32_t today, Clock clock = Clock::Server);

// Days counted in the run, 1 on its first day.
std::int32_t Position(const Counters& counters);

// The page of a position: the table, the first day of the shown week and today's cell (0 to 6).
struct Page {
  bool mainTable = true;
  std::int32_t day = 1;        // today's day within its table
  std::int32_t firstDay = 1;   // the week shown holds firstDay .. firstDay + 6
  std::int32_t todayCell = 0;
  bool operator==(const Page&) const = default;
};
// None when the position lies past the main table and the loop table is empty.
std::optional<Page> PageOf(std::int32_t position, std::int32_t mainRows, std::int32_t loopRows);

}  // namespace VIrizuzu::DailyCalendar
