/*
 * Turns counts, times and table rows into the figures the event screens show, keeping no state
 * between calls; ResetDaily is the one function here that changes what it is given. A gacha
 * counter packs box, way, total and daily count into one decimal number: EncodeCounter builds it,
 * CounterOf, TimesOf and TodayOf take it apart, and ResetDaily clears its last two digits, so
 * these must agree on the layout. HeldFree and NextAfterFreeOpening form a similar pair around one
 * stored time, in ticks of which 10,000,000 make a second.
 */
#include "game/events/EventScreenRules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Log.h"
#include "game/config/ConfigEvents.h"
#include "game/events/EventStatics.h"
#include "game/online/ProfileRecords.h"

namespace VIrizuzu {

// ---------------------------------------------------------------- gun trial

std::array<std::int32_t, 4> GunTrialRules::TabWeeks(std::int32_t currentWeek) {
  std::array<std::int32_t, 4> weeks{};
  const std::int32_t start = currentWeek == 0 ? 4 : currentWeek;
  for (std::int32_t i = 0; i < 4; ++i) {
    const std::int32_t b = start + i;
    // One subtraction is enough, as a start of 1 to 4 gives at most 7: week 3 yields 3, 4, 1, 2
    // and week 0 yields 4, 1, 2, 3.
    weeks[static_cast<std::size_t>(i)] = b >= 5 ? b - 4 : b;
  }
  return weeks;
}

GunTrialRules::TicketInfo GunTrialRules::TicketState(std::int32_t ticket, std::int32_t buytime,
                                                     const MiniEventInfo& info) {
  if (ticket < 1) return buytime < info.maxtimebuy ? TicketInfo::EMPTY_GET : TicketInfo::EMPTY_OUTOFTIME;
  // Only an exact match reads as FULL; a count above ticketperday is NORMAL.
  return ticket == info.ticketperday ? TicketInfo::FULL : TicketInfo::NORMAL;
}

std::int32_t GunTrialRules::DrawByPercent(const std::vector<std::int32_t>& percents, std::int32_t roll) {
  // Holds what is left of the roll after the entries already passed: with 30 and 70, a roll of 50
  // fails the first, becomes 20 and picks index 1.
  std::int32_t a = roll;
  for (std::size_t i = 0; i < percents.size(); ++i) {
    if (percents[i] >= a) return static_cast<std::int32_t>(i);
    a -= percents[i];
  }
  return -1;
}

bool GunTrialRules::PercentsComplete(const std::vector<std::int32_t>& percents) {
  // The 64-bit seed makes the whole sum 64-bit, so large table values cannot overflow it.
  return std::accumulate(percents.begin(), percents.end(), std::int64_t{0}) == 100;
}

std::optional<float> GunTrialRules::ScrollTarget(std::int32_t m, std::int32_t rows) {
  if (m < 1) return std::nullopt;
  const std::int32_t p = rows - m;
  // With fewer than six rows beyond m the list goes to its top.
  if (p < 6) return 0.0f;
  // For 20 rows and m = 2 this is 18 * 76 - 228 = 1140.
  return static_cast<float>(p * 76 - (m >= 2 ? 228 : 304));
}

void GunTrialRules::ResetDaily(std::vector<MiniEventStoreData>& entries, const std::vector<MiniEventInfo>& infos,
                               bool week4Active) {
  // Entries and infos are paired by index; whatever the longer list has beyond the shorter one
  // stays untouched.
  const std::size_t n = std::min(entries.size(), infos.size());
  for (std::size_t i = 0; i < n; ++i) {
    MiniEventStoreData& entry = entries[i];
    const MiniEventInfo& info = infos[i];
    switch (info.form) {
      case MiniEventForm::Form1:
      case MiniEventForm::Form2:
        entry.buytime = 0;
        entry.ticket = std::max(entry.ticket, info.ticketperday);
        break;
      case MiniEventForm::Form4:
        // The comparison is arranged so that the addition cannot overflow; near the limit the
        // grant is skipped, not capped.
        if (week4Active && entry.ticket < INT32_MAX - info.ticketperday) entry.ticket += info.ticketperday;
        break;
      case MiniEventForm::Form3:
        if (entry.rankclaimed) {
          // Integer division drops the part TodayOf reads and keeps the rest: 1320507 becomes
          // 1320500.
          for (std::int32_t& counter : *entry.rankclaimed) counter = counter / 100 * 100;
        }
        break;
    }
  }
}

MiniEventStoreData GunTrialRules::NewEntry(const MiniEventInfo& info) {
  MiniEventStoreData entry;
  entry.ticket = info.ticketperday;
  // Set to an empty list, not left unset, so the check in ResetDaily finds a list to walk.
  entry.rankclaimed = std::vector<std::int32_t>{};
  entry.timenextfree = OrderedMap<std::int32_t, std::int64_t>{};
  return entry;
}

// ---------------------------------------------------------------- gacha boxes

std::int32_t GachaRules::RequiredKills(const ConfigForm3GachaBoxRecord& box, std::int32_t openedToday) {
  // Worked out in 64 bits before the cap: a base of 50, a step of 20 and 3 openings need 110
  // kills, or 100 if maxzombie is 100.
  const std::int64_t need =
      static_cast<std::int64_t>(box.freebykillzombies) + static_cast<std::int64_t>(openedToday) * box.zombiestepbystep;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::min<std::int64_t>(box.maxzombie, need), INT32_MIN,
                                                            INT32_MAX));
}

std::int32_t GachaRules::EncodeCounter(std::int32_t box, OpenType way, std::int32_t times, std::int32_t today) {
  // Clamping both counts to two digits keeps them out of their neighbours' places. The way must be
  // a single digit, so None (100) does not fit. Box 13, PriceGold, 5 times, 7 today gives 1320507.
  const std::int64_t code = static_cast<std::int64_t>(box) * 100000 + static_cast<std::int64_t>(way) * 10000 +
                            std::clamp(times, 0, kMaxCount) * 100 + std::clamp(today, 0, kMaxCount);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(code, INT32_MIN, INT32_MAX));
}

bool GachaRules::CounterOf(std::int32_t counter, std::int32_t box, OpenType way) {
  // For 1320507 the box is 13, and 20507 / 10000 leaves way 2.
  return counter / 100000 == box && counter % 100000 / 10000 == static_cast<std::int32_t>(way);
}

std::int32_t GachaRules::TimesOf(std::int32_t counter) { return counter % 10000 / 100; }
std::int32_t GachaRules::TodayOf(std::int32_t counter) { return counter % 100; }

std::int32_t GachaRules::HeldFree(std::int64_t next, std::int64_t now, std::int32_t minutes, std::int32_t maxfree) {
  // Also keeps the division below from having a zero interval.
  if (maxfree < 1 || minutes < 1) return 0;
  if (now < next) return 0;
  const std::int64_t interval = minutes * kTicksPerMinute;
  const std::int64_t extra = (now - next) / interval;
  // The smaller value is taken in 64 bits before narrowing, since a stored 0 makes extra huge.
  // With 30 minutes and a next time 65 minutes past, extra is 2 and three openings are held, if
  // maxfree allows.
  return static_cast<std::int32_t>(std::min<std::int64_t>(maxfree, 1 + extra));
}

std::int64_t GachaRules::NextAfterFreeOpening(std::int32_t held, std::int64_t now, std::int32_t minutes) {
  // With 3 held and 30 minutes the result is now - 30 minutes, for which HeldFree then reports 2.
  const std::int64_t interval = std::max(1, minutes) * kTicksPerMinute;
  // held - 1 stay held: the stored time lies that many intervals before the one that is due now.
  return now + interval - static_cast<std::int64_t>(std::max(1, held) - 1) * interval;
}

std::int64_t GachaRules::SecondsToNextFree(std::int64_t next, std::int64_t now) {
  // Rounds up, so a single remaining tick still shows one second and 0 appears only when the
  // opening is due.
  return next > now ? (next - now + 9'999'999) / 10'000'000 : 0;
}

GachaRules::OpenType GachaRules::ChooseWay(const ConfigForm3GachaBoxRecord& box, bool canTime, bool canKill) {
  // Order is priority: free ways before paid ones, gold before tokens. A free way needs both the
  // box to offer it and the caller's flag.
  if (box.freebytime > 0 && canTime) return OpenType::FreeByTime;
  if (box.freebykillzombies > 0 && canKill) return OpenType::FreeByKillZombie;
  if (box.pricegold >= 1) return OpenType::PriceGold;
  if (box.pricetoken >= 1) return OpenType::PriceTicket;
  return OpenType::None;
}

// ---------------------------------------------------------------- crates

CrateRules::Bar CrateRules::BarAt(std::int32_t opened, std::int32_t interval) {
  if (interval < 1) return {0, std::max(0, interval), 0.0f};
  // The second modulo brings a negative count into range: -1 with an interval of 5 gives 4.
  const std::int32_t count = ((opened % interval) + interval) % interval;
  return {count, interval, static_cast<float>(count) / static_cast<float>(interval)};
}

std::int32_t CrateRules::CountShownAfterPurchase(std::int32_t opened, std::int32_t interval) {
  if (interval < 1) return 0;
  const std::int32_t count = BarAt(opened, interval).count;
  // Where BarAt wraps 10 openings of 5 to 0, this gives 5. No openings would also read as full, so
  // the count passed must include the purchase.
  return count == 0 ? interval : count;
}

bool CrateRules::IsBigWin(std::int32_t opened, std::int32_t interval) {
  // The interval test comes first to avoid a modulo by zero; 0 openings would otherwise pass as a
  // multiple.
  return interval >= 1 && opened >= 1 && opened % interval == 0;
}

// ---------------------------------------------------------------- boss challenge

float BossRules::Progress(const std::vector<std::int32_t>& scores, std::int32_t score) {
  const auto n = static_cast<std::int32_t>(scores.size());
  if (n == 0) return 0.0f;
  std::int32_t r = 0;
  // Stops at the first score not reached, so the table must ascend; r ends as the number of tiles
  // reached.
  for (std::int32_t i = 0; i < n && scores[static_cast<std::size_t>(i)] <= score; ++i) r = i + 1;
  // Must precede the read of scores[r], which would be out of range here.
  if (r == n) return 1.0f;
  const float c = r == 0 ? 0.0f : static_cast<float>(scores[static_cast<std::size_t>(r - 1)]);
  const float t = static_cast<float>(scores[static_cast<std::size_t>(r)]);
  // With scores 100, 200, 400 and a score of 300, r is 2 and step 0.5, so the bar stands at 2.5 /
  // 3. Equal neighbours would divide by zero without the test.
  const float step = t > c ? (static_cast<float>(score) - c) / (t - c) : 0.0f;
  return std::clamp(static_cast<float>(r) / static_cast<float>(n) + step / static_cast<float>(n), 0.0f, 1.0f);
}

float BossRules::TileX(std::int32_t index, std::int32_t count) {
  // Five tiles stand 191 apart, the last one at 955.
  return count > 0 ? 955.0f / static_cast<float>(count) * static_cast<float>(index + 1) : 0.0f;
}

// ---------------------------------------------------------------- rank list

std::vector<std::int32_t> RankRules::VisibleRows(float y, bool unlocked, std::int32_t children) {
  const auto whole = static_cast<std::int32_t>(std::trunc(y));
  const std::int32_t q = whole / kRowHeight;
  const std::int32_t r = whole - kRowHeight * q;
  // A locked list starts three children further on.
  const std::int32_t base = unlocked ? q : q + 3;
  std::vector<std::int32_t> rows;
  // The row at the top counts while at most 29 units of it are scrolled away, and a fifth
  // candidate joins from 66. Unlocked, y = 200 gives rows 2 to 5 and y = 280 gives 3 to 6.
  if (r <= 29) rows.push_back(base);
  for (std::int32_t k = 1; k <= 3; ++k) rows.push_back(base + k);
  if (r >= 66) rows.push_back(base + 4);
  // Scrolling past either end yields indexes without a child, which are dropped here.
  std::erase_if(rows, [&](std::int32_t i) { return i < 0 || i >= children; });
  return rows;
}

// Rows 0 to 3 leave the list at the top; row 5 scrolls to 192.
float RankRules::RollTarget(std::int32_t index) { return static_cast<float>(std::max(index - 3, 0) * kRowHeight); }

std::vector<std::int32_t> RankRules::RewardXs(const std::vector<std::int32_t>& widths, const std::vector<bool>& cash) {
  std::vector<std::int32_t> xs;
  std::int32_t offset = 0;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    // Each x is the middle of its reward: widths 40 and 60 with the first one cash give 20 and 80.
    xs.push_back(widths[i] / 2 + offset);
    offset += widths[i];
    if (i < cash.size() && cash[i]) offset += 10;
  }
  return xs;
}

// ---------------------------------------------------------------- the event button

std::array<std::int32_t, 2> EventButtonRules::DownloadLayout(std::int32_t labelWidth) {
  // Only the width beyond 94 shifts the group: 94 gives 9 and -47, 120 gives -17 and -86.
  const std::int32_t e = std::max(0, labelWidth - 94);
  return {9 - e, -(labelWidth / 2 + e)};
}

std::string EventButtonRules::LiveEventBundleName(const std::string& suffix) {
  // An allowed list keeps dots and path separators out of the file name. An empty suffix passes
  // and gives the plain name.
  const bool plain = std::all_of(suffix.begin(), suffix.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
  if (!plain) {
    hm::LogError("events: the event bundle suffix holds characters other than letters, digits, '_' and '-'; "
                 "the plain bundle name is used");
    return "EventBundles.hmobj";
  }
  return "EventBundles" + suffix + ".hmobj";
}

}  // namespace VIrizuzu
