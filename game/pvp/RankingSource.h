#pragma once
// The seasons' global rankings as the game server reports them: one command per mode (PvP 216,
// world ops 207), asked when the mode's lobby opens. A reply is read strictly; one that is not a
// sound ranking is logged and leaves the lists as they were. A sound one fills the mode's lists and
// builds the mode's ranking panels again.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/pvp/GRankingData.h"
#include "game/pvp/SeasonSource.h"

namespace VIrizuzu {

class RankingSource {
 public:
  // Entries a list may hold: the reply keys leave room for 500.
  static constexpr std::int32_t kMaxEntries = 500;
  static constexpr std::size_t kMaxNameBytes = 64, kMaxLoadoutBytes = 512;

  // The mode's command to the game server; false (nothing sent) without one.
  static bool Ask(SeasonKind kind);
  // The lists a reply carries, or nothing with `error` saying why.
  static std::optional<GlobalRankingLists> Read(std::int32_t code, const std::vector<std::uint8_t>& reply,
                                                std::string& error);
  static void Deliver(SeasonKind kind, GlobalRankingLists lists);
};

}  // namespace VIrizuzu
