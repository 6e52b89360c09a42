#pragma once
// The arithmetic of the live-event and gun-trial screens, apart from their widgets: week tabs,
// ticket states, rank draws and scrolls, the gacha boxes' counters, kills and free openings, the
// crate bars, the boss-challenge bar, the rank list's visible rows and the download button's layout.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct MiniEventStoreData;

namespace VIrizuzu {

struct ConfigForm3GachaBoxRecord;
struct MiniEventInfo;

namespace GunTrialRules {

enum class TicketInfo : std::int32_t { EMPTY_OUTOFTIME = 0, EMPTY_GET = 1, NORMAL = 2, FULL = 3 };

// The weeks of the four tabs from the current main week (0 counts as 4), wrapping after week 4.
std::array<std::int32_t, 4> TabWeeks(std::int32_t currentWeek);
TicketInfo TicketState(std::int32_t ticket, std::int32_t buytime, const MiniEventInfo& info);
// The index of the form-2 reward a roll of 0..99 picks, -1 when none does.
std::int32_t DrawByPercent(const std::vector<std::int32_t>& percents, std::int32_t roll);
bool PercentsComplete(const std::vector<std::int32_t>& percents);
// The automatic scroll's target: m is the largest reached unclaimed row index, rows the row count.
// None when the list does not move.
std::optional<float> ScrollTarget(std::int32_t m, std::int32_t rows);
// The day change of every week: form 1/2 tickets topped up (a larger count kept), form 4 tickets
// added when week 4 is active, form-3 counters' per-day digits cleared.
void ResetDaily(std::vector<MiniEventStoreData>& entries, const std::vector<MiniEventInfo>& infos, bool week4Active);
// A fresh profile entry of a week.
MiniEventStoreData NewEntry(const MiniEventInfo& info);

}  // namespace GunTrialRules

namespace GachaRules {

enum class OpenType : std::int32_t { FreeByTime = 0, FreeByKillZombie = 1, PriceGold = 2, PriceTicket = 3, None = 100 };

constexpr std::int64_t kTicksPerMinute = 60LL * 10'000'000LL;
constexpr std::int32_t kMaxCount = 99;

std::int32_t RequiredKills(const ConfigForm3GachaBoxRecord& box, std::int32_t openedToday);
// BoxType x 100000 + way x 10000 + times x 100 + today; both counts stop at 99.
std::int32_t EncodeCounter(std::int32_t box, OpenType way, std::int32_t times, std::int32_t today);
bool CounterOf(std::int32_t counter, std::int32_t box, OpenType way);
std::int32_t TimesOf(std::int32_t counter);
std::int32_t TodayOf(std::int32_t counter);
// Free openings by time held at `now` (file time): none before the stored next time, then one and
// one more each further interval, at most maxfree. A stored 0 (never opened) holds maxfree.
std::int32_t HeldFree(std::int64_t next, std::int64_t now, std::int32_t minutes, std::int32_t maxfree);
// The next time stored by a free opening made with `held` openings held: the last one makes the
// box wait a whole interval, earlier ones keep the rest held.
std::int64_t NextAfterFreeOpening(std::int32_t held, std::int64_t now, std::int32_t minutes);
// Seconds until the next free opening, 0 when one is held.
std::int64_t SecondsToNextFree(std::int64_t next, std::int64_t now);
// The first way that applies for the button.
OpenType ChooseWay(const ConfigForm3GachaBoxRecord& box, bool canTime, bool canKill);

}  // namespace GachaRules

namespace CrateRules {

// What a trunk's bar shows after n openings with a big win every m: the count over m and the fill.
// An interval below 1 has no big win and shows an empty bar.
struct Bar {
  std::int32_t count = 0;
  std::int32_t interval = 0;
  float fill = 0.0f;
};
Bar BarAt(std::int32_t opened, std::int32_t interval);
// The label during a purchase: a big-win opening reads m over m.
std::int32_t CountShownAfterPurchase(std::int32_t opened, std::int32_t interval);
bool IsBigWin(std::int32_t opened, std::int32_t interval);

}  // namespace CrateRules

namespace BossRules {

// The bar: even steps from tile to tile. `scores` in table order.
float Progress(const std::vector<std::int32_t>& scores, std::int32_t score);
float TileX(std::int32_t index, std::int32_t count);

}  // namespace BossRules

namespace RankRules {

constexpr std::int32_t kRowHeight = 96;
// The grid children visible at the list's scroll y.
std::vector<std::int32_t> VisibleRows(float y, bool unlocked, std::int32_t children);
float RollTarget(std::int32_t index);
// x of each reward laid out left to right with these widths; a cash reward adds 10.
std::vector<std::int32_t> RewardXs(const std::vector<std::int32_t>& widths, const std::vector<bool>& cash);

}  // namespace RankRules

namespace EventButtonRules {

// The download group: label x and icon x for a label w wide.
std::array<std::int32_t, 2> DownloadLayout(std::int32_t labelWidth);
// The live event's bundle name from the profile's suffix: letters, digits, "_" and "-" only.
std::string LiveEventBundleName(const std::string& suffix);

}  // namespace EventButtonRules

}  // namespace VIrizuzu
