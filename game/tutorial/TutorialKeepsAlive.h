#pragma once
// Whether the story runner keeps the player (or a victim) alive at 1 health.
namespace VIrizuzu {

bool TutorialKeepsAlive(bool isPlayer);
// The zombies' question about a battle's victim, answered by the story runner.
void InstallTutorialZombieServices();

}  // namespace VIrizuzu
