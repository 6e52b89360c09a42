#pragma once
// What the crossbow trials keep of the arrow shop while the gun fills the clip for them; the arrow
// shop screen (BuyArrowUI) shares these through its base, so there is one copy of each.
#include <cstdint>

namespace VIrizuzu {

struct ArrowShopState {
  // The magazine and the profile's arrows when the trial began; -1 until one begins.
  static inline int32_t tempCurBullet = -1;
  static inline int32_t tempUserBullet = -1;
  // The shop is open (or about to be): reloads wait for it. Outlives the battle.
  static inline bool isShowing = false;
};

}  // namespace VIrizuzu
