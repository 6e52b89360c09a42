/*
 * Routes the world-ops lobby's gun and box offers into the one-time offer popup, and registers the
 * sale screens' components. InstallLobbyOffers hands the lobby one long-lived handler; when an
 * offer comes, the handler stores the offer's details where the popup side can reach them and then
 * opens the popup. Wherever something it needs is absent, or the popup does not open, the offer
 * goes to the base LobbyNeighbours instead.
 */
#include "game/offers/sales/SaleSetup.h"

#include "game/offers/sales/RecommendGunPopup.h"
#include "game/offers/sales/FreeGold.h"
#include "game/offers/sales/LobbySales.h"
#include "game/offers/sales/SaleScreens.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/battle/lootbox/LootBoxManager.h"
#include "game/config/GLootBoxConfig.h"
#include "game/framework/GameTypes.h"
#include "game/config/registry/ConfigManager.h"
#include "game/pvp/LobbyNeighbours.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu {

namespace {

class SalesLobbyNeighbours final : public LobbyNeighbours {
 public:
  void ShowGunOffer(const LobbyRules::GunOffer& offer) override {
    HSystem* sys = HSystem::instance();
    GuiManager* gui = GuiManager::Existing();
    RecommendGunController* controller = gui ? RecommendGunController::Of(*gui) : nullptr;
    if (!sys || !controller) return LobbyNeighbours::ShowGunOffer(offer);
    const auto& diffs = sys->worldOpsManager().difficultys;
    // An index outside the difficulty table gives an empty name instead of reading past its end;
    // with 3 rows, 0 to 2 are accepted and -1 or 3 are not.
    const std::string difficulty = offer.difficulty >= 0 && offer.difficulty < static_cast<int>(diffs.size())
                                       ? diffs[static_cast<std::size_t>(offer.difficulty)].name
                                       : std::string();
    // Set before Open, so that the rate and price are already in place when the popup comes up.
    controller->worldOpsOfferPrice = {offer.offerRate, offer.offerPrice};
    if (!RecommendGunController::Open({SaleOffGunType::GUN_RECOMMEND_WO, 0, MissionType::RegionMission, 0, difficulty}))
      LobbyNeighbours::ShowGunOffer(offer);
  }
  void ShowBoxOffer(const LobbyRules::BoxOffer& offer) override {
    const auto find = [&offer](const std::shared_ptr<GLootBoxConfig>& table) {
      return table ? table->GetLootBox(offer.boxId) : nullptr;
    };
    ConfigManager& config = ConfigManager::instance();
    // The event table is asked first, so its box wins when both tables hold the same id. A table
    // that is not loaded counts as holding no box.
    auto box = find(config.configGLootBox_Event());
    if (!box) box = find(config.configGLootBox());
    if (!box || !LootBoxManager::instance) return LobbyNeighbours::ShowBoxOffer(offer);
    LootBoxManager::instance->boxRecommandConfig = box;
    // Rounds to the nearest whole percent, halves away from zero: 29.5 becomes 30.
    const auto percent = static_cast<std::int32_t>(std::lround(offer.offerRate));
    if (!RecommendGunController::Open({SaleOffGunType::BOX_RECOMMEND_WO, percent})) LobbyNeighbours::ShowBoxOffer(offer);
  }
};

}  // namespace

void InstallLobbyOffers() {
  // Static because Install is given only its address: the object has to outlive this call.
  static SalesLobbyNeighbours offers;
  LobbyNeighbours::Install(&offers);
}

void RegisterSaleComponents() {
  RecommendGunPopup::Register();
  RegisterSaleScreens();
  LobbySales::Register();
  RegisterFreeGold();
}

}  // namespace VIrizuzu
