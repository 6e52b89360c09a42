/*
 * Matches a purchase id against the two ids in EventStatics; any other gives false.
 */
#include "game/offers/SaleOffSkinPacks.h"

#include "game/events/EventStatics.h"

namespace VIrizuzu {

bool IsSaleOffSkinPack(std::int32_t purchaseId) {
  return purchaseId == EventStatics::purchaseIdSaleOffSkinPack1 || purchaseId == EventStatics::purchaseIdSaleOffSkinPack2;
}

}  // namespace VIrizuzu
