#pragma once
// The battle scene's layers that the zombies set and read by number: their equipment, their
// colliders and their ragdoll bones (the battle names them; its kLayer constants are the same).
namespace VIrizuzu::SceneLayer {

inline constexpr int Equipment = 11;
inline constexpr int Zombie = 12;
inline constexpr int Bip = 15;

}  // namespace VIrizuzu::SceneLayer
