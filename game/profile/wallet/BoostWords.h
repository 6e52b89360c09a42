#pragma once
// The boost words of pack items (NOLIMITBULLET, NEVERRELOAD, 50DAMAGE, ...).
#include <string_view>

#include "game/framework/GameTypes.h"

namespace VIrizuzu {

// The boost a pack item's word names; None for another word.
BoostItems BoostFromWord(std::string_view word);

}  // namespace VIrizuzu
