#pragma once
// The live event's dress on zombies: the event piece a new life draws, the boss challenge's look
// and the event skin of a kind. All of it stays off while the event does not run.
#include <cstdint>
#include <memory>

namespace hm {
class Texture2D;
}

namespace VIrizuzu {

class ZombieBase;

namespace ZombieEventDress {

// The row already gives the zombie the piece the event would replace (its hat when the event
// dresses hats, else its shield).
bool WearsReplacedPiece(const ZombieBase& zombie);
// The event piece for a new life, 0 for none; sets `isInitPumpkin` when it draws one.
std::uint16_t DrawEventEquip(ZombieBase& zombie);
// In boss-challenge battles, the event's head, skin material and skin mesh for the zombie's row.
void DressBossChallengeLook(ZombieBase& zombie);
// The event skin texture of a kind while the event skins zombies; none otherwise.
std::shared_ptr<const hm::Texture2D> SkinTexture(std::int32_t zombieType);

}  // namespace ZombieEventDress
}  // namespace VIrizuzu
