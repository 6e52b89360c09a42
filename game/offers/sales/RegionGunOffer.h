#pragma once
// The gun a won region mission puts on offer, from the recommend-gun table.
#include <cstdint>
#include <string>

#include "game/framework/GameTypes.h"

namespace VIrizuzu {

class HSystem;

namespace RegionGunOffer {
// The offer's key: region, kind and mission, each + 1000, written one after another.
std::string OfferId(std::int32_t region, RegionMissionType kind, std::int32_t mission);
// Drops the profile's offer, then makes one from every matching row the player lacks the gun of
// (the last one wins), saved; region 1's special mission 2 asks for a rating.
void OnRegionWin(HSystem& sys, std::int32_t region, RegionMissionType kind, std::int32_t mission);
}  // namespace RegionGunOffer

}  // namespace VIrizuzu
