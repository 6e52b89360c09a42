#pragma once
// Resolves a fired round on the frame after the trigger: the shot line from the camera, the hits on
// the zombies' fast colliders up to the gun's penetration limit, and the damage of each.
#include <cstdint>

namespace VIrizuzu {

class GunController;
struct UpgradeWeaponRecord;

namespace ShotFire {

// How many zombies one line may pass: every one in rage, 100 with the piercing mod, else the row's.
int32_t PenetrationLimit(const UpgradeWeaponRecord* row, bool rage, bool piercing);
// The running battle's shot; nothing without a player, a gun or a camera.
void FireDoneEvent();

}  // namespace ShotFire
}  // namespace VIrizuzu
