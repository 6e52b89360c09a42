#pragma once
// What the crossbow trials keep of the arrow shop while the gun fills the clip for them.
#include <cstdint>

namespace VIrizuzu {

struct BuyArrowUI {
  static inline int32_t tempCurBullet = 0;
  static inline int32_t tempUserBullet = 0;
  // The shop is open (or about to be): reloads wait for it. Outlives the battle.
  static inline bool isShowing = false;
};

}  // namespace VIrizuzu
