/*
 * Start does the setup in one pass: it sees that a loot-box manager exists, writes the gold into
 * the user data, draws the chest strip, then opens a box, the shop or both, as openBox and
 * openShop ask. A box or shop that cannot be opened is logged as an error, while a strip that does
 * not load is passed over.
 */
#include "game/battle/lootbox/LootBoxYardStage.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/lootbox/LootBoxManager.h"
#include "game/battle/lootbox/LootBoxOpeningUI.h"
#include "game/battle/lootbox/LootBoxShopUI.h"
#include "game/config/GLootBoxConfig.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

// A key left out keeps the field's present value, so empty properties give 120 gold, the shop open
// and no box.
void LootBoxYardStage::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "uiRoot", ctx, uiRoot);
  gold = props.value("gold", gold);
  openShop = props.value("openShop", openShop);
  openBox = props.value("openBox", openBox);
}

void LootBoxYardStage::Start() {
  if (!LootBoxManager::instance) world()->CreateObject("LootBoxManager")->AddComponent<LootBoxManager>();
  // Replaces the balance instead of adding to it: 500 becomes 120 with the default.
  if (HSystem* sys = HSystem::instance()) sys->userData.payMoney = gold;
  hm::Transform* parent = uiRoot.Get();
  if (const auto strip = hm::Template::Load(BattleChestUI::kPath)) strip->Instantiate(*world(), parent);
  // Does not depend on openShop: with openBox 3 and openShop true both are opened, and a failed
  // box does not stop the shop.
  if (openBox > 0) OpenBox();
  if (!openShop) return;
  const auto source = hm::Template::Load(LootBoxShopUI::kPath);
  hm::SceneObject* drawn = source ? source->Instantiate(*world(), parent) : nullptr;
  auto* shop = drawn ? drawn->GetComponent<LootBoxShopUI>() : nullptr;
  if (!shop) {
    hm::LogError("LootBoxYardStage: no shop to open");
    return;
  }
  shop->Init();
  shop->Show();
  hm::LogInfo("chest yard: shop open with " + std::to_string(shop->Cards().size()) + " cards");
}

void LootBoxYardStage::OpenBox() {
  const auto box = ConfigManager::instance().configGLootBox()->GetLootBox(openBox);
  LootBoxOpeningUI* opening = LootBoxOpeningUI::Get();
  if (!box || !opening || !opening->Show(box.get(), nullptr, false, false)) {
    hm::LogError("LootBoxYardStage: box " + std::to_string(openBox) + " cannot be opened");
    return;
  }
  hm::LogInfo("chest yard: box " + std::to_string(openBox) + " opening with " +
              std::to_string(opening->listRewards.size()) + " rewards");
}

}  // namespace VIrizuzu
