#pragma once
// Look-ups of the player's profile and the battle parameters that screens and battles share.
#include <cstdint>

namespace HUtil {

// The owned level of an item; DataPlayerDefault::Default_LevelGun when it is not owned.
std::int32_t GetLevelItem(std::int32_t idItem);
// A zombie's move-time class (VelocityParam's FAST, NORMAL or SLOW) drawn with the game's generator
// by the chances of the difficulty: 1 Easy, 2 and 3 Normal, anything else none (so SLOW).
float GetMovingTimeZombie(std::int32_t difficulty);

}  // namespace HUtil
