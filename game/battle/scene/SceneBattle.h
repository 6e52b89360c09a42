#pragma once
// What the battle driver asks of the scene's objects, one call per moment of the battle.
#include <string>

namespace VIrizuzu {
namespace SceneBattle {

// The battle starts: the scene's holes are collected and its opening props placed.
void BattleStarted(const std::string& numberEnvironment, bool endless, bool ar);
// An endless wave from the second on begins: a new prop once all have been shot.
void EndlessWaveStarts(int wave);
// A wave starts spawning: the elevator opens when the player stands in it.
void WaveSpawning();
// The wave's last zombie is gone: the elevator closes when the player stands in it.
void WaveCleared();
// The battle's props go back to their pool.
void DespawnProps();

}  // namespace SceneBattle

// Registers the scene objects' components and messages. Idempotent.
void RegisterSceneComponents();

}  // namespace VIrizuzu
