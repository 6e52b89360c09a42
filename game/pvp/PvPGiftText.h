#pragma once
// The floating texts of a PvP battle box's gain: shown only, nothing credited.
#include <cstdint>

#include "engine/core/math/Vector.h"

namespace VIrizuzu::Gift {

void ShowTextGrenadesBonus(hm::Vector3 at, int32_t amount);
void ShowTextAidKitBonus(hm::Vector3 at, int32_t amount);
void ShowTextPvPMedalBonus(hm::Vector3 at, int32_t amount);

}  // namespace VIrizuzu::Gift
