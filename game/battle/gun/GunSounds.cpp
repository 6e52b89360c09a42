/*
 * Plays the gun's and the player's sounds through the sound manager, which is looked up on each
 * call; without one the calls do nothing. The gun's playing sounds go by the animation row of the
 * loaded weapon, read at the moment of the call, so a weapon change needs no set-up here.
 */
#include "game/battle/gun/GunSounds.h"

#include "engine/audio/AudioSource.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/gun/GunLoader.h"
#include "game/world/SoundManager.h"

namespace VIrizuzu {
namespace {

// The weapon's animation row names its sounds; none without a loaded weapon.
const GunConfigRecord* RowOf(const GunController* gun) {
  // The pointer is borrowed from the loader, so it should not be kept beyond the call. Without a
  // row the manager is still called, with null.
  return gun && gun->gunLoader ? gun->gunLoader->configAnim.get() : nullptr;
}

SoundManager* Sounds() { return SoundManager::instance(); }

}  // namespace

void GunSounds::InitSoundGunAtLoad(const GunConfigRecord& row) {
  if (SoundManager* s = Sounds()) s->InitSoundGunAtLoad(&row);
}
void GunSounds::GunShoot(GunController* gun) {
  if (SoundManager* s = Sounds()) s->GunShoot(RowOf(gun));
}
void GunSounds::GunShootStart(GunController* gun) {
  if (SoundManager* s = Sounds()) s->GunShootStart(RowOf(gun));
}
void GunSounds::GunShootEnd(GunController* gun) {
  if (SoundManager* s = Sounds()) s->GunShootEnd(RowOf(gun));
}
hm::Ref<hm::AudioSource> GunSounds::GunReload(GunController* gun) {
  SoundManager* s = Sounds();
  // The caller gets an empty reference when there is no manager and must test it before use.
  return s ? hm::Ref<hm::AudioSource>(s->GunReload(RowOf(gun))) : hm::Ref<hm::AudioSource>();
}
hm::Ref<hm::AudioSource> GunSounds::GunLoad(GunController* gun) {
  SoundManager* s = Sounds();
  return s ? hm::Ref<hm::AudioSource>(s->GunLoad(RowOf(gun))) : hm::Ref<hm::AudioSource>();
}
void GunSounds::GunEmptyReload(GunController* gun) {
  if (SoundManager* s = Sounds()) s->GunEmptyReload(RowOf(gun));
}
void GunSounds::GunBulletEmpty(GunController* gun) {
  if (SoundManager* s = Sounds()) s->GunBulletEmpty(RowOf(gun));
}
void GunSounds::PlayerBehit() {
  if (SoundManager* s = Sounds()) s->PlayerBehit();
}
void GunSounds::PlayerDead() {
  if (SoundManager* s = Sounds()) s->PlayerDead();
}

}  // namespace VIrizuzu
