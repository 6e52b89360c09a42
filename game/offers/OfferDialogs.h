#pragma once
// Opening the offer dialogs from the popup queue and the lobby.
#include <cstdint>
#include <string>

namespace VIrizuzu {

// The offer dialog of a family's offer: opens on pack position `forcePackIndex` (-1: the cheapest
// live pack).
void OpenOfferDialog(std::int32_t packType, std::int32_t packid, std::int32_t forcePackIndex);

struct RecommendPackRecord;
// Store products (and the restore entry) go down the purchase road; other negative ids are in-game
// items bought for gold (a negative table price charges nothing).
void BuyOfferPack(const RecommendPackRecord& pack);
// The pack's price as its card shows it.
std::string OfferPackPrice(const RecommendPackRecord& pack);

}  // namespace VIrizuzu
