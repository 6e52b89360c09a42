#pragma once
// The composition root's hooks on the system object: its wake runs every floor's wiring
// (Wiring.h) and its start each area's own installs through them, developer builds name the other
// rooms' seams still at their defaults, and the system object makes its bot (both switches off)
// when no road installed one.
namespace VIrizuzu {
// Sets the hooks (HSystem::composeWake, composeStart, composeSeams, makeBot). Safe to repeat; the
// shell's component registration runs it.
void InstallComposition();
}  // namespace VIrizuzu
