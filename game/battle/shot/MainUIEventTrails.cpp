// Bullet trails are recorded per slot while a shot resolves and drawn on the next HUD frame, so the
// hits of one slot in one frame show one trail; and the hits of a flying arrow's segment.
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/battle/Gameplay.h"
#include "game/world/effects/BulletTrail.h"
#include "game/world/effects/HitEffects.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/gun/GunLoader.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerController.h"
#include "game/zombies/ShotCasts.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEffect.h"
#include "game/zombies/ZombiePartDetectOnHit.h"

namespace VIrizuzu {

using hm::Vector3;

namespace {

// Answers null when the system, the player or the gun is missing, so callers test one pointer
// instead of three.
GunController* PlayerGun() {
  HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  return player ? player->gun.Get() : nullptr;
}

// The skin's trail colours, "|"-separated with empty parts dropped; one at random when there are
// two or more, else none (the trail keeps its colour).
std::string PickSkinTrailColor(const UpgradeWeaponRecord* row) {
  if (!row) return {};
  const WeaponSkinRecord* skin = row->CurrentBonuses().skin;
  if (!skin) return {};
  std::vector<std::string> colors;
  std::size_t start = 0;
  const std::string& list = skin->bulletTrailColor;
  while (start <= list.size()) {
    // find gives npos after the last separator; the clamp to the list's size turns that into the
    // end of the last part. "a||b|" yields "a" and "b": the empty part between the bars and the
    // one after the last bar have end == start and are dropped.
    const std::size_t end = std::min(list.find('|', start), list.size());
    if (end > start) colors.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  if (colors.size() < 2) return {};
  return colors[static_cast<std::size_t>(hm::Random::Engine().Range(0, static_cast<int>(colors.size())))];
}

}  // namespace

// A hit whose order already has an entry replaces it, so the last hit recorded for a slot is the
// one drawn. With an empty list, order 0 appends; a second call with order 0 overwrites that
// entry. An order past the end also appends, at the next free index and not at its own number.
void MainUIEvent::DrawBullet(Vector3 pointB, float trailSize, int32_t order) {
  curSizeTrail = trailSize;
  BulletTrail trail{_source, pointB, trailSize};
  if (order >= 0 && static_cast<std::size_t>(order) < listPointTrail.size()) {
    listPointTrail[static_cast<std::size_t>(order)] = std::move(trail);
    // The entry replaced here was appended earlier, and that append already set the frame to draw
    // on.
    return;
  }
  listPointTrail.push_back(std::move(trail));
  frameDrawBullet = hm::Time::frameCount() + 1;
}

// Records with an empty source, so DrawBullwtDelay starts this trail at the player's muzzle. There
// is no slot to replace: repeated calls add up.
void MainUIEvent::SimulateDrawBullet(Vector3 pointB, float trailSize) {
  curSizeTrail = trailSize;
  listPointTrail.push_back(BulletTrail{{}, pointB, trailSize});
  frameDrawBullet = hm::Time::frameCount() + 1;
}

void MainUIEvent::DrawPendingTrails() {
  if (hm::Time::frameCount() < frameDrawBullet || listPointTrail.empty()) return;
  // Drawing may record again (the smoke gun spawns); draw what was pending when the pass began.
  const std::vector<BulletTrail> pending = std::move(listPointTrail);
  listPointTrail.clear();
  // Newest first, so the entry of slot 0 is emitted last. The whole pass uses curSizeTrail, the
  // size given by the latest recording.
  for (auto it = pending.rbegin(); it != pending.rend(); ++it) DrawBullwtDelay(*it, curSizeTrail);
  ZombieEffect::instance().Update();
}

void MainUIEvent::DrawBullwtDelay(const BulletTrail& trail, float trailSize) {
  GunController* gun = PlayerGun();
  const UpgradeWeaponRecord* row = gunConfigCur.get();
  const int32_t gunId = row ? row->idItem : 0;
  // The smoke gun has its own effect toward the hit point and takes no shared streak, so this
  // comes before the muzzle and route are worked out.
  if (gunId == kSmokeTrailGunId) {
    if (gun) gun->SmokeTrailEffectMove(trail.pointDest);
    return;
  }
  if (gunId == kNoTrailGunId) return;
  const Gameplay* gameplay = Gameplay::Existing();
  // A step other than -1 means the sniper's kill camera is running; no streak is drawn across it.
  if (gameplay && gameplay->playingLastShotSniperStep != -1) return;

  hm::SceneObject* muzzle = gun ? gun->obFire.Get() : nullptr;
  // A gun with two muzzles picks one at random for each trail; the second is taken when the draw
  // gives 1.
  if (gun && gun->gunID == kTwoMuzzleGunId && gun->obFire2 && hm::Random::Engine().Range(0, 2) == 1) {
    muzzle = gun->obFire2.Get();
  }
  hm::SceneObject* source = trail.source.Get();
  hm::SceneObject* from = source ? source : muzzle;
  const Vector3 start = from->transform()->position();
  // The streak has a length of its own, so its travel is the distance less lengthEff. With a
  // lengthEff of 2, a target 10 away leaves a route of 8. Point-blank shots, whose route falls
  // below minLengthEff or even below zero, show nothing.
  const float routeLength = Vector3::Distance(start, trail.pointDest) - lengthEff;
  if (routeLength < minLengthEff) return;

  if (!particleEffects) particleEffects = ParticleEffects::instance();
  const ParticleEffects* effects = particleEffects.Get();
  if (!effects) return;  // a scene without the shared streaks draws none
  // Other shooters than the player (the drone) draw with the drone's trail.
  hm::SceneObject* trailObject = source ? effects->effBulletTrailDrone.Get() : effects->effBulletTrail.Get();
  Eff_BulletTrail* effect = trailObject ? trailObject->GetComponent<Eff_BulletTrail>() : nullptr;
  if (!effect) return;
  // The shared streak sits wherever its scene placed it: it starts where the route is measured from.
  effect->transform()->SetPosition(start);

  // The colour comes from the config on the gun itself, while the gun id and type above come from
  // gunConfigCur. An empty answer leaves the effect's colour alone.
  if (const std::string color = PickSkinTrailColor(gun ? gun->gunConfig.get() : nullptr); !color.empty()) {
    effect->SetColor(color);
  }
  const HSystem* sys = HSystem::instance();
  const bool pvp = sys && sys->isInPvpBattle();
  // Falls back to 0 when the gun, its loader or its animation config is missing. PvP multiplies
  // the speed by ten below: 30 becomes 300.
  const float animSpeed = gun && gun->gunLoader && gun->gunLoader->configAnim ? gun->gunLoader->configAnim->bulletSpeed : 0.0f;
  const bool minigun = row && static_cast<GunType>(row->gunType) == GunType::MiniGun;
  effect->Emit(trail.pointDest, routeLength, animSpeed * (pvp ? 10.0f : 1.0f), trailSize, minigun, pvp);
  // For a gun with several barrels the streak hangs on the current barrel, at its origin. A shot
  // with its own source is left out, since its start is not on the player's gun. The next draw
  // sets a world position again, whatever parent was left here.
  if (!source && gun && gun->GetGunMulBarrel()) {
    if (hm::Transform* barrel = gun->GetPosGunBarrel()) {
      effect->transform()->SetParent(barrel, false);
      effect->transform()->SetLocalPosition({});
    }
  }
}

// Stops the player's streak; the drone's trail is a separate object and runs on.
void MainUIEvent::StopNormalBulletTrail() {
  const ParticleEffects* effects = ParticleEffects::instance();
  hm::SceneObject* object = effects ? effects->effBulletTrail.Get() : nullptr;
  if (Eff_BulletTrail* effect = object ? object->GetComponent<Eff_BulletTrail>() : nullptr) effect->StopBulletTrail();
}

void MainUIEvent::FireDoneArrow(Vector3 fromPoint, Vector3 toPoint, bool& isHitFastCollider, GunType gunType,
                                bool freezebyskin, hm::Transform* arrow) {
  HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  if (player) player->lastAct = LastAction::FireNormal;
  // Cleared before the early return below, so a segment without hits does not leave the caller's
  // old value standing.
  isHitFastCollider = false;
  const UpgradeWeaponRecord* row = gunConfigCur.get();
  const float radius = row ? row->radius_Cast() : 0.0f;
  std::vector<hm::RaycastHit> raycastHits;
  HUtil::GetZombieColForGun(fromPoint, toPoint, radius, raycastHits);
  // With pow active the arrow goes through without a limit. Otherwise the weapon's own limit
  // counts, and without a weapon row the arrow stops at one.
  const int32_t limit = player && player->pow ? std::numeric_limits<int32_t>::max() : (row ? row->penetrateLimit_() : 1);
  if (!HUtil::GetZombiePartColForGun(fromPoint, toPoint, raycastHits, radius, limit, row && row->armorPiercing,
                                     bulletHits, nullptr)) {
    return;
  }
  const float trailSize = row ? row->trailSize : 0.0f;
  // The loop walks a copy because BulletHitZombie is a method of the same object and bulletHits is
  // a member: a change to the member during the loop cannot invalidate the iteration.
  const std::vector<BulletHit> hits = bulletHits;
  for (const BulletHit& record : hits) {
    hm::Transform* object = record.hitObject.Get();
    auto* part = object ? object->sceneObject()->GetComponent<ZombiePartDetectOnHit>() : nullptr;
    if (!part) continue;
    isHitFastCollider = true;
    BulletHitZombie(gunType, part, &listZBOBHitted, 0, freezebyskin, record.hitPosition, toPoint, fromPoint, trailSize);
    hm::SceneObject* root = part->Root();
    ZombieBase* zombie = root ? root->GetComponent<ZombieBase>() : nullptr;
    if (arrow && zombie) {
      // Asked after BulletHitZombie, so the part is judged in the state this hit left it in.
      // Arrows are taken off a part for which isExplore holds; on another part a new arrow is
      // attached at the recorded hit.
      if (zombie->isExplore(part->part)) {
        zombie->RemoveAllArrowOnPart(part->part);
      } else {
        zombie->CreateArrow(*part, *arrow, record);
      }
    }
    frameDrawBullet = hm::Time::frameCount() + 1;
  }
}

}  // namespace VIrizuzu
