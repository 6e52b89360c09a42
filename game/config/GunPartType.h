#pragma once
// The part slots of a gun: the part tables' rows and the owned gun's levels are indexed by them.
#include <cstdint>

enum class GunPartType : std::int32_t { Muzzle = 0, Ammo = 1, Body = 2, Grip = 3, Magazine = 4, Barrel = 5, Total = 6 };
