#pragma once
// The weapon shop's part of the start-up: its component types, and its answers to the battle
// entry's, the inventory's and the shell's seams (the shop itself is drawn on its first use).
namespace VIrizuzu {

class HSystem;

void RegisterShopComponents();
void StartShop(HSystem& sys);
void StopShop(HSystem* sys);

}  // namespace VIrizuzu
