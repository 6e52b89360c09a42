#pragma once
// The crediting half of the battle's drop service: a dropped reward of a kind and amount goes to
// the battle's totals and, as a copy, to its drops, which the result screen pays.
#include <cstdint>

namespace VIrizuzu {

class Gameplay;
enum class eTypeGiftReward : uint8_t;

// False for kinds that credit nothing (crossbow arrows refill the bow themselves; boosts and medals
// have no battle total).
bool CreditGift(Gameplay& battle, eTypeGiftReward kind, std::int32_t amount);

}  // namespace VIrizuzu
