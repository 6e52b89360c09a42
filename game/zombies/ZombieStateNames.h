#pragma once
// The animation state names the managers recognise: a kind's prefix followed by one of a list of
// suffixes (the fourteen part and skill ones, the three burning ones, or a kind's own), and the
// lock masks they test.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "game/zombies/ZombieStateTypes.h"

namespace VIrizuzu::StateNames {

inline constexpr std::array<std::string_view, 14> kPartSuffixes{
    "Head",         "BodyUpper",     "BodyBelow",     "LeftArmUpper", "LeftArmBelow", "RightArmUpper", "RightArmBelow",
    "LeftLegUpper", "LeftLegBelow", "RightLegUpper", "RightLegBelow", "Fire",         "Ice",           "Lightning"};
inline constexpr std::array<std::string_view, 3> kBurningSuffixes{"OnFire1", "OnFire2", "OnFire3"};

// Whether `name` is `prefix` followed by one of `suffixes`.
constexpr bool IsPrefixed(std::string_view name, std::string_view prefix, std::span<const std::string_view> suffixes) {
  if (!name.starts_with(prefix)) return false;
  const std::string_view rest = name.substr(prefix.size());
  for (const std::string_view s : suffixes) {
    if (rest == s) return true;
  }
  return false;
}

// `prefix` + one of the fourteen part and skill suffixes, or (with `burning`) the three burning ones.
constexpr bool IsPartState(std::string_view name, std::string_view prefix, bool burning) {
  return IsPrefixed(name, prefix, kPartSuffixes) || (burning && IsPrefixed(name, prefix, kBurningSuffixes));
}

constexpr int32_t Mask(std::initializer_list<AnimLock> locks) {
  int32_t m = 0;
  for (const AnimLock l : locks) m |= static_cast<int32_t>(l);
  return m;
}

// A hit is refused under any of these.
inline constexpr int32_t kHitLocks =
    Mask({AnimLock::BeHitting, AnimLock::ChangingState, AnimLock::BeingDead, AnimLock::Disappear, AnimLock::Appear});
inline constexpr int32_t kForcedDeathLocks = Mask({AnimLock::ChangingState, AnimLock::Disappear, AnimLock::Appear});

}  // namespace VIrizuzu::StateNames
