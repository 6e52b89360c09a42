#pragma once
// One reward of a loot box roll: a gun mod or a gun, by id, with its amount.
#include <cstdint>

namespace VIrizuzu {

struct GameReward {
  enum class GameRewardType : int32_t { MOD = 0, GUN = 1 };

  GameRewardType type = GameRewardType::MOD;
  int32_t rewardId = 0;
  int32_t amount = 0;

  GameReward() = default;
  GameReward(GameRewardType rewardType, int32_t id, int32_t count) : type(rewardType), rewardId(id), amount(count) {}
};

}  // namespace VIrizuzu
