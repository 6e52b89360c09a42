/*
 * Hands out one shared object for the lobby's offers: the installed one, or else a built-in one
 * whose two methods write a log line and open nothing.
 */
#include "game/pvp/LobbyNeighbours.h"

#include <string>

#include "engine/core/Log.h"

namespace VIrizuzu {
namespace {
// Just the pointer is kept, so an installed object has to outlive its use here, or null must be
// installed before it is destroyed.
LobbyNeighbours* g_installed = nullptr;
}

LobbyNeighbours& LobbyNeighbours::Current() {
  static LobbyNeighbours defaults;
  return g_installed ? *g_installed : defaults;
}

void LobbyNeighbours::Install(LobbyNeighbours* neighbours) { g_installed = neighbours; }
bool LobbyNeighbours::IsDefault() { return g_installed == nullptr; }

void LobbyNeighbours::LogIfDefault() {
  if (IsDefault()) hm::LogInfo("seam at its default: LobbyNeighbours (no recommended-gun screen)");
}

void LobbyNeighbours::ShowGunOffer(const LobbyRules::GunOffer& offer) {
  // The cast drops the fraction, so a rate of 80.0 prints as 80.
  hm::LogInfo("world ops: gun " + std::to_string(offer.gunId) + " offered at " +
              std::to_string(static_cast<int>(offer.offerRate)) + "% off for " + std::to_string(offer.offerPrice) +
              "; the recommended-gun screen is not in the build");
}

void LobbyNeighbours::ShowBoxOffer(const LobbyRules::BoxOffer& offer) {
  hm::LogInfo("world ops: box " + std::to_string(offer.boxId) + " offered at " +
              std::to_string(static_cast<int>(offer.offerRate)) + "% off; the recommended-gun screen is not in the build");
}

}  // namespace VIrizuzu
