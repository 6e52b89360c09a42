#include "game/battle/gun/GunSounds.h"

namespace VIrizuzu {

void GunSounds::InitSoundGunAtLoad(const GunConfigRecord&) {}
void GunSounds::GunShoot(GunController*) {}
void GunSounds::GunShootStart(GunController*) {}
void GunSounds::GunShootEnd(GunController*) {}
hm::Ref<hm::AudioSource> GunSounds::GunReload(GunController*) { return {}; }
hm::Ref<hm::AudioSource> GunSounds::GunLoad(GunController*) { return {}; }
void GunSounds::GunEmptyReload(GunController*) {}
void GunSounds::PlayerBehit() {}
void GunSounds::PlayerDead() {}

}  // namespace VIrizuzu
