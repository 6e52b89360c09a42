#pragma once
// The sale screens' components (the one-time gun offer, the timed gun and boost sales, the sale-off
// event, the free-gold dialog) by name.
namespace VIrizuzu {
void RegisterSaleComponents();
// The world-ops lobby's gun and box offers open the one-time offer popup.
void InstallLobbyOffers();
}  // namespace VIrizuzu
