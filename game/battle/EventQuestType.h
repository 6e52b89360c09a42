#pragma once
// The live event's task kinds, which the battle counts too.
#include <cstdint>

namespace VIrizuzu {

enum class EventQuestType : std::int32_t {
  HeadshotEventZombies = 0,
  KillEventZombies = 1,
  Complete2EventQuest = 2,
  Destroy = 3,
  GetGoldInCasino = 4,
  Multikill = 5,
  RemoveHat = 6,
};

}  // namespace VIrizuzu
