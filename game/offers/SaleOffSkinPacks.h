#pragma once
// The two sale-off skin packs' store products, apart from the purchase controller's header (the
// event statics declare the same bundle records).
#include <cstdint>

namespace VIrizuzu {

bool IsSaleOffSkinPack(std::int32_t purchaseId);

}  // namespace VIrizuzu
