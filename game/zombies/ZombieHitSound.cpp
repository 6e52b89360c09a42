// SoundManager's sound of a struck zombie part. It reads the part off the zombie's hit detector,
// so it is defined here with the zombies rather than with the sounds.
#include "game/world/SoundManager.h"
#include "game/world/ZombieTypes.h"
#include "game/zombies/ZombiePartDetectOnHit.h"

namespace VIrizuzu {

void SoundManager::ZombieBeHit(const ZombiePartDetectOnHit* hit, ZombieModel model) {
  const bool body = hit && (hit->part == ZombiePart::BodyUpper || hit->part == ZombiePart::BodyBelow);
  const int32_t r = model != ZombieModel::Desmodus && body ? Draw(5) : 0;
  if (const auto id = SoundChoice::ZombieBeHit(hit != nullptr, hit ? hit->part : ZombiePart::None, model, r)) {
    PlayEffect(*id);
  }
}

}  // namespace VIrizuzu
