#pragma once
// A developer check of the lobbies in a whole run (--pvp-lobby-check): once the world map is up it
// delivers a PvP and a world-ops season report through their entry points (nothing in the game
// sends one), opens the world-ops lobby through the map's door and steps its difficulties, then the
// PvP lobby, whose loadout, damage and tier ladder it reads and whose new-tier popup it claims, and writes
// "pvp lobby check: passed" or what failed to the log. With keepOpen the PvP lobby stays on screen
// on its ladder tab for a capture.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace VIrizuzu {

class PvPLobbyCheck : public hm::Component {
 public:
  static constexpr std::int64_t kSeasonMs = 3LL * 24 * 3600 * 1000;
  bool keepOpen = false;
  void Update() override;

 private:
  void Fail(const std::string& why);
  void Step();
  std::int32_t step_ = 0;
  std::int32_t wait_ = 0;
  bool settled_ = false;
  std::int32_t cashBefore_ = 0;
};

}  // namespace VIrizuzu
