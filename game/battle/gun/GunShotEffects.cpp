/*
 * Passes what shot resolution asks for on to the object that can show it: the player's gun for
 * missiles, projectiles, skin bursts and sniper bullets, the battle HUD for drawn bullets, the
 * player for bolts and mini grenades. Those receivers are looked up afresh on each call, and the
 * request is dropped when one is missing, so a change of gun or player between two shots needs no
 * notice here. Part hits go another way: the part gives an effect id, the id gives a path, and
 * ZombieEffect plays it.
 */
#include "game/battle/gun/GunShotEffects.h"

#include <array>
#include <algorithm>
#include <memory>

#include "game/battle/gun/GunController.h"
#include "game/world/EffectID.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerController.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/util/HUtilAssets.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEffect.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/zombies/ZombiePartDetectOnHit.h"

namespace VIrizuzu {

namespace {

PlayerController* Player() {
  HSystem* sys = HSystem::instance();
  return sys ? sys->player.Get() : nullptr;
}

GunController* PlayerGun() {
  PlayerController* player = Player();
  return player ? player->gun.Get() : nullptr;
}

// Shields made of wood; every other shield rings as iron.
constexpr std::array<uint16_t, 4> kWoodShields{401, 1020, 1140, 1260};

}  // namespace

void GunShotEffects::SpawnSniperBullet(hm::Vector3 point, ZombieBase* zombie) {
  if (GunController* gun = PlayerGun()) gun->SpawnSniperBullet(point, zombie);
}

void GunShotEffects::DrawBullet(hm::Vector3 point, float trailSize, int32_t order) {
  if (MainUIEvent* ui = MainUIEvent::Existing()) ui->DrawBullet(point, trailSize, order);
}

void GunShotEffects::AutoAimEffectMove(ZombiePartDetectOnHit* part, hm::Vector3 point, bool freeze) {
  if (GunController* gun = PlayerGun()) gun->AutoAimEffectMove(part, point, freeze);
}

void GunShotEffects::LaunchProjectile(GunType type, hm::Vector3 toPoint, bool freeze) {
  GunController* gun = PlayerGun();
  if (!gun) return;
  // These three types send out an object that carries its own damage, worked out by the gun's
  // method at launch. Other types launch nothing.
  switch (type) {
    case GunType::ShockWave: gun->ShockWaveEffectMove(toPoint, freeze); break;
    case GunType::Flame: gun->FlameEffectMove(toPoint, freeze); break;
    case GunType::Crossbow: gun->ArrowEffectMove(toPoint, freeze); break;
    default: break;
  }
}

void GunShotEffects::BulletBurstEffect(hm::Vector3 point) {
  if (GunController* gun = PlayerGun()) gun->BulletBurstEffect(point);
}

int32_t PartHitEffectId(ZombiePartDetectOnHit& part) {
  if (part.part != ZombiePart::Shield) return static_cast<int32_t>(EffectID::BeShoot);
  const ZombieBase* zombie = part.Zombie();
  const ZombieEquipment* equipment = zombie ? zombie->zombieEquipment.Get() : nullptr;
  // A shield with ShieldId 1020 is in the list and gets the wood effect, 1021 is not and gets the
  // iron one. A shield whose zombie or equipment is not found also counts as iron.
  const bool wood = equipment && std::ranges::find(kWoodShields, equipment->ShieldId) != kWoodShields.end();
  return static_cast<int32_t>(wood ? EffectID::GunHitWoodShield : EffectID::GunHitIronShield);
}

void GunShotEffects::PlayEffectByPart(hm::Vector3 point, ZombiePartDetectOnHit* part) {
  // A hit without a part shows the same effect as a body hit.
  const int32_t id = part ? PartHitEffectId(*part) : static_cast<int32_t>(EffectID::BeShoot);
  const std::string path = HUtil::GetPathEffByID(id);
  if (!path.empty()) ZombieEffect::instance().PlayEffect(point, path);
}

// The bolt and the mini grenade are the player's abilities.
void GunShotEffects::LightningBolt(hm::Vector3 from, hm::Vector3 to) {
  if (PlayerController* player = Player()) player->LightningBolt(from, to);
}

void GunShotEffects::ThrowMiniGrenade(hm::Vector3 point, bool freeze) {
  if (PlayerController* player = Player()) player->UseMiniGrenades(point, freeze);
}

void InstallGunShotEffects() {
  // Only the default effects are replaced. GunShotEffects answers false to isDefault(), so a
  // second call changes nothing.
  if (ShotEffects().isDefault()) InstallShotEffects(std::make_unique<GunShotEffects>());
}

}  // namespace VIrizuzu
