#pragma once
// The offer packs' answers to the seams around them: the purchase grant, the profile's offer and
// inventory hooks and the profile's table links.
namespace VIrizuzu {

class HSystem;

// At boot: the purchase grant's offer answers.
void InstallOfferSeams();
// On the game's system object: the profile's offer, inventory and table hooks.
void InstallOfferHooks(HSystem& sys);

}  // namespace VIrizuzu
