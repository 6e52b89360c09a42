/*
 * Reads an item's level from the current profile and draws a zombie's move-time class at random by
 * difficulty.
 */
#include "game/config/util/HUtilGame.h"

#include "engine/core/Random.h"
#include "game/config/VelocityParam.h"
#include "game/framework/ProfileView.h"
#include "game/framework/DataPlayerDefault.h"

namespace HUtil {

std::int32_t GetLevelItem(std::int32_t idItem) {
  return VIrizuzu::ProfileView::Current().InventoryLevel(idItem).value_or(
      VIrizuzu::DataPlayerDefault::Default_LevelGun);
}

float GetMovingTimeZombie(std::int32_t difficulty) {
  using VIrizuzu::VelocityParam;
  float fast = 0;
  float normal = 0;
  if (difficulty == 1) {
    fast = VelocityParam::RATE_EASY_FAST;
    normal = VelocityParam::RATE_EASY_NORMAL;
  } else if (difficulty == 2 || difficulty == 3) {
    fast = VelocityParam::RATE_NORMAL_FAST;
    normal = VelocityParam::RATE_NORMAL_NORMAL;
  }
  const auto x = static_cast<float>(VIrizuzu::ProfileView::Current().GameRandom().NextDouble());
  // One draw is compared with running sums: if the chances were 0.2 fast and 0.3 normal, 0.15
  // would give FAST, 0.4 NORMAL (up to 0.5) and 0.7 SLOW.
  if (x <= fast) return VelocityParam::FAST;
  if (x <= fast + normal) return VelocityParam::NORMAL;
  return VelocityParam::SLOW;
}

}  // namespace HUtil
