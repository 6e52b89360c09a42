/*
 * Open moves the two day numbers on, Position turns them into a day of the run, and PageOf maps
 * that day to a table week.
 */
#include "game/daily/DailyCalendar.h"

#include <cstdlib>

namespace VIrizuzu::DailyCalendar {

Opening Open(Counters c, std::int32_t today, Clock clock) {
  if (clock == Clock::Device && c.last != 0 && today <= c.last) return {c, false};
  if (c.first == 0 || c.first > today) c.first = today;
  bool startsToday = false;
  if (c.last == 0 || c.last > today) {
    c.last = today;
    startsToday = c.last == c.first;
  }
  Opening result{c, false};
  if (startsToday) {
    result.give = true;
  } else if (c.last + 1 == today) {
    result.give = true;
    result.counters.last = today;
  } else if (c.last + 1 < today) {
    // Missed days do not move the calendar on.
    result.give = true;
    // The start moves with the gap: first 10, last 12, today 15 gives first 12, so Position goes
    // from 3 to 4.
    result.counters.first += today - c.last - 1;
    result.counters.last = today;
  }
  return result;
}

std::int32_t Position(const Counters& counters) { return std::abs(counters.last - counters.first + 1); }

std::optional<Page> PageOf(std::int32_t position, std::int32_t mainRows, std::int32_t loopRows) {
  Page page;
  if (position < 1) position = 1;
  if (position <= mainRows) {
    page.day = position;
  } else if (loopRows > 0) {
    page.mainTable = false;
    // With 28 main and 7 loop rows, position 36 wraps to loop day 1.
    page.day = (position - mainRows - 1) % loopRows + 1;
  } else {
    return std::nullopt;
  }
  // Day 10 sits in cell 2 of the week starting at day 8.
  page.todayCell = (page.day - 1) % kCellsOnPage;
  page.firstDay = page.day - page.todayCell;
  return page;
}

}  // namespace VIrizuzu::DailyCalendar
