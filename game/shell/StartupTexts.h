#pragma once
// Readers of the start-up's outside texts: the server date, the stored update signal, the tracking
// switch object, the common configuration record, and the loading tip shown at a time. Each answers
// none (or its defaults) for anything malformed; none of them logs or touches the game.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VIrizuzu::StartupTexts {

// "2026-12-30 08:15:00", the ISO form with "T" (a fraction and "Z" allowed), or "12/30/2026 8:15:00 AM",
// as platform ticks.
std::optional<std::int64_t> ParseServerDate(std::string_view text);

// "requpdate": the newest build and its action ("<build>;<action>").
struct UpdateSignal {
  std::int64_t newest = 0;
  std::int32_t action = 0;
};
std::optional<UpdateSignal> ParseUpdateSignal(std::string_view text);

// The tracking switch: "<country>,<country>...;enable". Countries are replaced only when the first
// part gives at least one entry; `enable` only ever switches on.
struct TrackingSwitch {
  std::optional<std::vector<std::string>> countries;
  bool enable = false;
};
std::optional<TrackingSwitch> ParseTrackingSwitch(std::string_view text);

// The common configuration record's entries of one platform (0 for this game's builds).
struct CommonConfig {
  std::int32_t serverVersion = 0;
  bool isHasPopup = false;
  std::string imageURL;
  std::string destURL;
};
std::optional<CommonConfig> ParseCommonConfig(std::string_view text, std::size_t platform = 0);

// The loading tip at `seconds` since the download view started: a new one every 3 seconds, in turn.
std::size_t LoadingTipIndex(float seconds, std::size_t count);

}  // namespace VIrizuzu::StartupTexts
