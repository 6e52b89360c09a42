#pragma once
// The counts the world map's badges show: achievements to claim, quests to hand in, the weapon
// sale. Shared by the map's points and the badges on its buttons.
#include <cstdint>
#include <optional>
#include <string>

#include "game/framework/GameTypes.h"

namespace VIrizuzu {

class HSystem;

// Achievements reached and not claimed; none when the profile has no progress map.
std::optional<std::int32_t> AchievementsToClaim(const HSystem& sys);
// Main quests done and not rewarded, plus the daily quests finished and not claimed.
std::int32_t QuestsToHandIn(const HSystem& sys);
// A count as badge text: empty for 0.
std::string CountText(std::int32_t count);
// The badge of a map point by the handler it names; none when it is to stay as it is.
std::optional<std::string> PointBadge(const HSystem& sys, const std::string& funcName, MissionType type);

}  // namespace VIrizuzu
