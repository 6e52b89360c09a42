#pragma once
// Consumables and boosts bought for gold or cash inside the game: a confirmation box with the item,
// then the payment and the grant. Only the in-game item ids are sold (10 to 17 the boosts, 20
// grenades, 21 aid kits) and the bank's cash cells priced in gold (2); anything else is refused
// before any money moves.
#include <cstdint>
#include <functional>
#include <string>

#include "game/framework/GameTypes.h"

namespace VIrizuzu {

class HSystem;

namespace InGamePurchase {

inline constexpr std::int32_t kCash = 2, kGrenades = 20, kAidKits = 21;

bool IsSoldInGame(std::int32_t itemID);
bool IsPermanentBoost(std::int32_t itemID);
// The box's description of the item, and whether its amount is shown.
std::string Description(std::int32_t itemID, bool& showAmount);

// Asks the player to confirm. `yesAction` runs only after a paid purchase; `boughtPermanent` (the
// bank's Extra tab rebuild) runs after a permanent boost was bought.
void BuyItemInGame(std::int32_t itemID, const std::string& iconName, std::int32_t amount, std::int32_t price,
                   PriceType priceType, std::function<void()> yesAction, const std::string& nameItem,
                   std::function<void()> boughtPermanent = nullptr);
// Pays and grants; true when paid. Short of money: the shortfall dialog opens for the full price
// (unless it shows already) and nothing changes.
bool BuyItemInGameOK(HSystem& sys, std::int32_t itemID, std::int32_t amount, std::int32_t price, PriceType priceType);

}  // namespace InGamePurchase
}  // namespace VIrizuzu
