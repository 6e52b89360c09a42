#pragma once
// What a world-ops battle's end records besides its score and chest: the run's win and loss
// streaks, the achievements it feeds, the mission's end in its region and the rounds left in
// the guns, which go back to the ammunition stock.
#include <cstdint>

namespace VIrizuzu {

class HSystem;
class LootBoxServices;

namespace WorldOpsOutcome {

// Achievement ids this end feeds.
inline constexpr int32_t kWinSeriesFullHP = 12;     // a property: the wins in a row at full health
inline constexpr int32_t kWinBattle0amTo1am = 17;   // a counter: a win between midnight and one

// `fullHealth`: the player ended at its maximum health; `localHour`: the device's hour, 0..23.
void RecordStreaks(HSystem& sys, bool win, bool fullHealth, int32_t localHour, LootBoxServices& services);

// The battle's end for the world-ops layout: the streaks (read from the battle's player and the
// device clock), the rounds back to the stock and the battle's achievement reports.
void Settle(HSystem& sys, LootBoxServices& services, int32_t headShots, int32_t kills);

}  // namespace WorldOpsOutcome
}  // namespace VIrizuzu
