#pragma once
// What every boss does at the same moments: at its start the armour shield, the weak points cleared
// and shown on the marker, and the boss bar; at its death the camera, the death effects, the win
// and the despawn.
namespace VIrizuzu {

class ZombieBase;
class ZombieWalkingBase;

namespace BossFlow {

// An armour shield of `armor` points growing back after armor / speedRegenArmor seconds, by itself
// when `autoRegen`.
void StartShield(ZombieBase& boss, bool autoRegen = true);
// The boss role. A boss the battle readies ahead of its wave takes it only when it comes in: the
// battle counts no kill while a boss is on.
void TakeRole(ZombieBase& boss);
// The role, and the boss bar in place of the mission progress; no weak point yet, shown on
// `weak_indicator`.
void ShowAsBoss(ZombieBase& boss);
// Walks the boss `distance` metres straight away from the player, to the nearest walkable point
// within `search` of it (its start without one).
void StartKnockBack(ZombieWalkingBase& boss, float distance, float search);
// The camera's boss death, the death effects, the win after `boomDelay` seconds and the despawn
// after `despawnDelay`.
void Die(ZombieBase& boss, float boomDelay, float despawnDelay);

}  // namespace BossFlow
}  // namespace VIrizuzu
