// One hit of a shot: on a zombie part (damage once per zombie per line, the hit sound, the part-hit
// effect at a capped rate, the trail) or on anything else (walls, shootable surfaces).
#include <algorithm>

#include "engine/core/Messages.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/config/util/HUtilAssets.h"
#include "game/battle/Gameplay.h"
#include "game/world/effects/ControlEffectObject.h"
#include "game/battle/gun/GunController.h"
#include "game/world/EffectID.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/world/SoundManager.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/scene/ControlDynamicObject.h"
#include "game/zombies/FastCollider.h"
#include "game/battle/shot/FireDone.h"
#include "game/zombies/ShotCasts.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/special/OBThrowByZombie.h"

namespace VIrizuzu {

using hm::Vector3;

namespace {

// Layers 10, 11 and 14.
constexpr uint32_t kFreeHitMask = 0x4C00;
// Compared with the gun record's idItem in BulletHitZombie. It suppresses the trail on zombie
// parts only; thrown objects, walls and surfaces still get theirs.
constexpr int32_t kGunWithoutZombieTrail = 15;

Gameplay* Battle() {
  return Gameplay::Existing();
}

// Messages carry no points: the receiver reads the hit from `BulletHitEvent::last`.
void SendBulletHit(hm::SceneObject* object, Vector3 point) {
  // There is a single slot shared by all hits, so it has to be filled right before each send; the
  // next hit overwrites it.
  BulletHitEvent::last = BulletHitEvent{point};
  hm::SendMessage(object, "OnBulletHit");
}

// A flask, stone or container a zombie threw takes the gun's damage on its own hit part.
bool HitThrownObject(const ZombiePartDetectOnHit& part, Vector3 point) {
  if (part.part != ZombiePart::Stone) return false;
  // The thrown object's component sits on the parent of the hit part, so a stone part without a
  // parent, or under some other object, is handled as an ordinary part.
  const hm::Transform* parent = part.transform()->parent();
  OBThrowByZombie* thrown = parent ? parent->sceneObject()->GetComponent<OBThrowByZombie>() : nullptr;
  if (!thrown) return false;
  bool isCrit = false;
  GunController* gun = HudLinks::Gun();
  int32_t damage = gun ? gun->GetDamage(isCrit) : 0;
  // A drone's or PvP player's line carries its own damage, as on a zombie's part.
  if (MainUIEvent::_source) {
    damage = MainUIEvent::other_damage;
    isCrit = false;
  }
  thrown->Behit(point, damage, isCrit);
  return true;
}

}  // namespace

// Returns true only when the zombie is dead after this hit, which FireDoneNormal counts for the
// kill camera. Thrown objects, repeated hits and refused hits give false. A null list turns off
// the once-per-zombie rule, as shotgun pellets and lightning links need.
bool MainUIEvent::BulletHitZombie(GunType gunType, ZombiePartDetectOnHit* part,
                                  std::vector<hm::Ref<hm::SceneObject>>* list, int32_t order, bool freezeBySkin,
                                  Vector3 pointHitFast, Vector3 toPoint, Vector3 fromPoint, float trailSize) {
  if (!part) return false;
  if (HitThrownObject(*part, pointHitFast)) {
    // A trailSize of 0 means no trail: the lightning chain passes 0 because it draws bolts
    // instead.
    if (trailSize != 0.0f) ShotEffects().DrawBullet(pointHitFast, trailSize, order);
    return false;
  }
  hm::SceneObject* root = part->Root();
  ZombieBase* zombie = root ? root->GetComponent<ZombieBase>() : nullptr;
  if (list && root) {
    // Parts are compared by their root, so a line through the head and then the chest of one
    // zombie damages it at the head only. The early return also skips the effect and the trail of
    // the second part.
    const bool already = std::ranges::any_of(*list, [&](const hm::Ref<hm::SceneObject>& r) { return r.Get() == root; });
    if (already) return false;
    list->emplace_back(root);
  }
  // A prop's or gift box's hit part counts the hit on its object.
  if (!zombie) HitSceneObject(part->sceneObject(), pointHitFast, gunType);
  bool result = false;
  bool effect = true;
  if (zombie && !zombie->isDeadAlready && zombie->livingState == ZombieLivingState::ZOMBIE_LIVING) {
    SoundManager* sounds = SoundManager::IsInstanceValid() ? SoundManager::instance() : nullptr;
    const bool troll = zombie->ZOMBIE_TYPE() == ZombieModel::Troll;
    // For mini grenades the line itself only makes the hit sound; FireDoneMiniGrenades throws the
    // grenade afterwards. A Troll is the exception and goes on to BeHit as with other guns.
    if (gunType == GunType::MiniGrenades && !troll) {
      if (sounds) sounds->ZombieBeHit(part->part, zombie->ZOMBIE_TYPE());
    } else if (part->BeHit(pointHitFast, toPoint - fromPoint, freezeBySkin)) {
      // The part rolls the damage (or takes another shooter's) and the zombie's death tallies the kill.
      result = zombie->isDead();
      if (sounds) sounds->ZombieBeHit(part->part, zombie->ZOMBIE_TYPE());
    } else {
      // BeHit refused the hit. The protected effect and sound replace the usual ones, and clearing
      // `effect` keeps the part-hit effect below from playing too.
      if (ControlEffectObject* effects = ControlEffectObject::instance()) effects->HitProtectedZombie(zombie->transform(), pointHitFast);
      if (sounds) sounds->PlayAudio2D(HUtil::GetPathEffByID(static_cast<int32_t>(EffectID::TrollProtected)));
      effect = false;
    }
  }
  // The cap counts per zombie root. The first hit goes through PlayHitEffectDelay, which enters
  // the root with 1; later hits play at 1 and 2 and raise the count to 3, after which no more
  // effects play until listPlayEff is cleared.
  if (effect && tatBullet && root) {
    const auto entry = std::ranges::find_if(listPlayEff, [&](const auto& e) { return e.first.Get() == root; });
    if (entry != listPlayEff.end()) {
      if (entry->second <= 2) {
        ShotEffects().PlayEffectByPart(pointHitFast, part);
        ++entry->second;
      }
    } else if (gunType != GunType::AutoAim && gunType != GunType::MiniGrenades) {
      // The entry is made only at the end of the frame, so further hits before then find none and
      // schedule an effect of their own.
      PlayHitEffectDelay(pointHitFast, part);
    }
  }
  const UpgradeWeaponRecord* row = gunConfigCur.get();
  if (trailSize != 0.0f && !(row && row->idItem == kGunWithoutZombieTrail)) {
    ShotEffects().DrawBullet(pointHitFast, trailSize, order);
  }
  return result;
}

void MainUIEvent::PlayHitEffectDelay(Vector3 pointhit, ZombiePartDetectOnHit* part) {
  // The lambda captures nothing on purpose: its arguments are copied into the routine's frame and
  // live until it ends, while captures would vanish with the temporary lambda at the first wait.
  StartRoutine([](hm::Ref<MainUIEvent> self, Vector3 at, hm::Ref<ZombiePartDetectOnHit> detector) -> hm::Routine {
    co_await hm::EndOfFrame{};
    // The wait lets other code run, so both the HUD and the part may be gone by now; each is
    // checked through its reference before use.
    if (!self) co_return;
    Gameplay* gameplay = Battle();
    // -1 is the step FireDoneNormal requires before it starts the sniper's kill camera. With any
    // other step the effect is dropped.
    if (gameplay && gameplay->playingLastShotSniperStep != -1) co_return;
    ShotEffects().PlayEffectByPart(at, detector.Get());
    ZombiePartDetectOnHit* live = detector.Get();
    hm::SceneObject* root = live ? live->Root() : nullptr;
    if (!root) co_return;
    auto& effects = self.Get()->listPlayEff;
    // Several routines for one zombie can end in the same frame; the check keeps its root from
    // being entered twice.
    if (std::ranges::none_of(effects, [&](const auto& e) { return e.first.Get() == root; })) {
      effects.emplace_back(root, 1);
    }
  }(hm::Ref<MainUIEvent>(this), pointhit, hm::Ref<ZombiePartDetectOnHit>(part)));
}

// Casts its own ray, for a shot that has no collected hits, such as auto-aim without a target.
// Only the direction of tranDir matters, not its length.
void MainUIEvent::BulletFreeHit(Vector3 fromPoint, Vector3 tranDir, GunType gunType, float trailSize, int32_t order) {
  if (Gameplay* gameplay = Battle()) gameplay->IsFullAccuracy = false;
  const float length = tranDir.Magnitude();
  // A direction this short cannot be normalised; dividing by its length would give a useless ray.
  if (length <= 0.00001f) return;
  hm::RaycastHit first;
  if (!hm::Physics::Raycast(fromPoint, tranDir / length, first, hm::Mathf::Infinity, kFreeHitMask)) return;
  hm::SceneObject* object = first.sceneObject();
  if (!object) return;
  HitSceneObject(object, first.point, gunType);
  ControlEffectObject* surface = object->GetComponent<ControlEffectObject>();
  if (!surface) {
    // An object without a surface component still gets the message, but no surface effect and no
    // trail.
    SendBulletHit(object, first.point);
    return;
  }
  surface->BeHit(first.point, gunType, Vector3::Distance(fromPoint, first.point));
  if (gunType == GunType::AutoAim) {
    const UpgradeWeaponRecord* row = gunConfigCur.get();
    // One missile per bullet of the gun record, flying at a point since there is no part to
    // follow. Without a record none is launched.
    for (int32_t i = 0; row && i < row->bulletCount; ++i) ShotEffects().AutoAimEffectMove(nullptr, first.point, false);
  } else if (gunType == GunType::Lightning) {
    ShotEffects().LightningBolt(fromPoint, first.point);
  } else {
    ShotEffects().DrawBullet(first.point, trailSize, order);
  }
  SendBulletHit(object, first.point);
}

// Handles a hit the line walk has already found, so no ray is cast and the distance comes from the
// caller.
void MainUIEvent::BulletFreeHit(const BulletHit& bulletHit, GunType gunType, float trailSize, float raycastLength,
                                int32_t order) {
  hm::Transform* transform = bulletHit.hitObject.Get();
  hm::SceneObject* object = transform ? transform->sceneObject() : nullptr;
  if (!object) return;
  const UpgradeWeaponRecord* row = gunConfigCur.get();
  // The callers test for a zombie part first, so a FastCollider arriving here has none and acts as
  // a wall. It is told the shooter and gets the gun record's own trail size; the surface and
  // message steps are skipped.
  if (auto* wall = object->GetComponent<FastCollider>()) {
    wall->BeHit(bulletHit.source.Get());
    ShotEffects().DrawBullet(bulletHit.hitPosition, row ? row->trailSize : 0.0f, 0);
    return;
  }
  HitSceneObject(object, bulletHit.hitPosition, gunType);
  ControlEffectObject* surface = object->GetComponent<ControlEffectObject>();
  if (!surface) {
    SendBulletHit(object, bulletHit.hitPosition);
    return;
  }
  surface->BeHit(bulletHit.hitPosition, gunType, raycastLength);
  if (gunType == GunType::AutoAim) {
    for (int32_t i = 0; row && i < row->bulletCount; ++i) {
      ShotEffects().AutoAimEffectMove(nullptr, bulletHit.hitPosition, false);
    }
  } else if (gunType == GunType::Lightning) {
    ShotEffects().LightningBolt(bulletHit.hitPosition, bulletHit.hitPosition);
  } else {
    ShotEffects().DrawBullet(bulletHit.hitPosition, trailSize, order);
  }
  SendBulletHit(object, bulletHit.hitPosition);
}

}  // namespace VIrizuzu
