#pragma once
// The gun's and the player's sounds, played through the game's sound manager.
#include "engine/core/Ref.h"

namespace hm {
class AudioSource;
}

namespace VIrizuzu {

class GunController;
struct GunConfigRecord;

struct GunSounds {
  static void InitSoundGunAtLoad(const GunConfigRecord& row);
  static void GunShoot(GunController* gun);
  static void GunShootStart(GunController* gun);
  static void GunShootEnd(GunController* gun);
  static hm::Ref<hm::AudioSource> GunReload(GunController* gun);
  static hm::Ref<hm::AudioSource> GunLoad(GunController* gun);
  static void GunEmptyReload(GunController* gun);
  static void GunBulletEmpty(GunController* gun);
  static void PlayerBehit();
  static void PlayerDead();
};

}  // namespace VIrizuzu
