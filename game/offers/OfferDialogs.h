#pragma once
// Opening the offer dialogs from the popup queue and the lobby.
#include <cstdint>

namespace VIrizuzu {

// The offer dialog of a family's offer: opens on pack position `forcePackIndex` (-1: the cheapest
// live pack).
void OpenOfferDialog(std::int32_t packType, std::int32_t packid, std::int32_t forcePackIndex);

}  // namespace VIrizuzu
