/*
 * Lets the battle fill a reward cell with a shop mod item through the BattleShopServices
 * interface.
 */
#include "game/shop/mods/ShopBattleServices.h"

#include "engine/core/SceneObject.h"
#include "game/battle/BattleShopServices.h"
#include "game/shop/mods/ModItem.h"

namespace VIrizuzu {
namespace {

class ShopBattleServices final : public BattleShopServices {
 public:
  bool ShowModInCell(hm::SceneObject& cell, std::int32_t modId, std::int32_t level) override {
    ModItem* item = cell.GetComponent<ModItem>();
    if (!item) return false;
    item->ShowInLootBox(modId, level);
    return true;
  }
};

}  // namespace

void InstallBattleShopServices() {
  // The static is built once and lives until exit, so the installed pointer stays valid.
  static ShopBattleServices services;
  BattleShopServices::Install(&services);
}

}  // namespace VIrizuzu
