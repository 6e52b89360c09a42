#pragma once
// What the battle's loot boxes ask of the shop: a mod reward shown on the shop's mod item of its
// cell. The default has no mod item; the shop's side is installed at start-up
// (game/startup/WireBattle.cpp).
#include <cstdint>

#include "game/framework/ServiceLayer.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

class BattleShopServices : public SeamSlot<BattleShopServices> {
 public:
  virtual ~BattleShopServices() = default;

  // The mod item of `cell` shows the mod; false when the cell has none.
  virtual bool ShowModInCell(hm::SceneObject& cell, std::int32_t modId, std::int32_t level) {
    (void)cell, (void)modId, (void)level;
    return false;
  }
};

}  // namespace VIrizuzu
