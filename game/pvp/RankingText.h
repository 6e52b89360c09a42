#pragma once
// The texts of the ranking rows that come from outside: a ranked player's PvP loadout.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace VIrizuzu {

// "aid;grenades;gun:level;gun:level;gear:level x6" (gears Head, Shouder, Shirt, Trousers, Arms, Legs).
struct PvPLoadout {
  int32_t aidKits = 0;
  int32_t grenades = 0;
  std::array<std::pair<std::string, int32_t>, 2> guns;
  std::array<std::pair<int32_t, int32_t>, 6> gears{};  // (gear id, level)
};

// Exactly ten fields of the right kinds, else none.
std::optional<PvPLoadout> ParsePvPLoadout(std::string_view text);

}  // namespace VIrizuzu
