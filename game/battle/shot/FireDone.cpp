/*
 * Carries one shot from the trigger to its hits. FireDoneEvent resets the per-shot state, draws
 * the spread, builds the line from fromPoint to toPoint and hands it to the method for the gun's
 * type. The line-walking methods gather colliders, narrow them to bulletHits and send the records
 * on to BulletHitZombie or BulletFreeHit, while projectile guns just launch an effect.
 * FireDoneEventByOther feeds another shooter's line into the same methods. The hit and effect
 * lists are members shared by all these paths, so they are emptied before a new line is walked.
 */
#include "game/battle/shot/FireDone.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/battle/Gameplay.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/zombies/FastCollider.h"
#include "game/zombies/ShotCasts.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/GameTypes.h"
#include "game/battle/BattlePvPServices.h"
#include "game/shell/HSystem.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombiePartDetectOnHit.h"

namespace VIrizuzu {

using hm::Vector3;

namespace {

// While this mod is active FireDoneEvent marks the shot as freezing, whatever the gun's own
// chance.
constexpr int32_t kFreezeZombieMod = 3;

std::unique_ptr<ShotEffectsSeam>& InstalledEffects() {
  static std::unique_ptr<ShotEffectsSeam> installed;
  return installed;
}

// Maps a draw between 0 and 1 linearly onto a to b: 0.25 between 2 and 6 gives 3. With b below a
// the result still lies between the two, which matters when the leftover spread exceeds the gun's
// current radius.
float Uniform(hm::SystemRandom& rng, float a, float b) {
  return a + (b - a) * static_cast<float>(rng.NextDouble());
}

Gameplay* Battle() {
  return Gameplay::Existing();
}

// Tries the player's own camera, then the main one, then the player itself, so the result is not
// null and a shot has a start even without a camera.
hm::Transform* CameraOf(PlayerController& player) {
  if (hm::Camera* camera = player.mainCamera.Get()) return camera->transform();
  if (hm::Camera* camera = hm::Camera::main()) return camera->transform();
  return player.transform();
}

}  // namespace

// The base class serves as the default, so callers can use the result without a null check.
ShotEffectsSeam& ShotEffects() {
  static ShotEffectsSeam defaults;
  return InstalledEffects() ? *InstalledEffects() : defaults;
}

// Null restores the defaults. The former set is destroyed here, so references to it must not
// outlive the call.
void InstallShotEffects(std::unique_ptr<ShotEffectsSeam> effects) { InstalledEffects() = std::move(effects); }

namespace ShotFire {

float DrawSpreadRadius(hm::SystemRandom& rng, float minRadius, float curRadius) {
  return Uniform(rng, minRadius, curRadius);
}

// The radius is a sideways offset at 100 units ahead, not an angle: radius 10 tilts the shot by
// about 5.7 degrees. theta turns that offset around the forward axis, and the result is a unit
// vector in the player's local space.
Vector3 SpreadDirection(float radius, float theta) {
  const Vector3 local(radius * std::sin(theta), radius * std::cos(theta), 100.0f);
  const float length = local.Magnitude();
  return length > 0.00001f ? local / length : Vector3{};
}

Vector3 RandomPoint(hm::SystemRandom& rng, Vector3 from, Vector3 to, float angleDeg) {
  // The largest offset grows with the distance: at 20 units an angle of 45 degrees allows up to 20
  // units.
  const float reach = (to - from).Magnitude() * std::tan(angleDeg * std::numbers::pi_v<float> / 180.0f);
  // The distance from the aim point is drawn evenly, not the area, so pellets gather towards the
  // middle.
  const float r = Uniform(rng, 0.0f, reach);
  const float theta = Uniform(rng, 0.0f, 2.0f * std::numbers::pi_v<float>);
  return to + Vector3(r * std::cos(theta), r * std::sin(theta), r * std::cos(theta));
}

// Rage outranks piercing, and piercing outranks the gun record: a gun with a limit of 3 gets 100
// while piercing and no practical limit in rage. Without a record the shot stops at its first
// target.
int32_t PenetrationLimit(const UpgradeWeaponRecord* row, bool rage, bool piercing) {
  if (rage) return std::numeric_limits<int32_t>::max();
  if (piercing) return 100;
  return row ? row->penetrateLimit_() : 1;
}

float ShotLength(int32_t gunId) {
  const HSystem* sys = HSystem::instance();
  if (!sys) return 65.0f;
  // The long-range test comes first, so it wins if both conditions hold. Guns 5 and 16 skip it and
  // can still get 250 from the scene test, otherwise 65.
  if (sys->IsPlayLongRangeMap() && gunId != 5 && gunId != 16) return 100.0f;
  if (sys->curSceneID == SceneID::ChinaTown || sys->curSceneID == SceneID::ChinaTownView_2) return 250.0f;
  return 65.0f;
}

// Picks the part a missile flies to: the head when asked for and present, else a random other
// part, else the head again if nothing else is left. The result is null for a zombie without any
// usable part, so the caller needs a fallback.
ZombiePartDetectOnHit* PickMissilePart(ZombieBase& zombie, bool head, hm::Random& rng) {
  ZombiePartDetectOnHit* headPart = zombie.headPart.Get();
  if (head && headPart) return headPart;
  if (zombie.fastColliders.empty()) {
    // Stores the colliders on the zombie itself, so later missiles reuse the list instead of
    // searching the children again.
    for (FastCollider* c : zombie.sceneObject()->GetComponentsInChildren<FastCollider>(true)) zombie.fastColliders.emplace_back(c);
  }
  std::vector<ZombiePartDetectOnHit*> pool;
  for (const hm::Ref<FastCollider>& ref : zombie.fastColliders) {
    if (FastCollider* c = ref.Get()) {
      if (auto* part = c->sceneObject()->GetComponent<ZombiePartDetectOnHit>()) pool.push_back(part);
    }
  }
  // Drawn again while the draw is the head part, without drawing the same one twice.
  while (!pool.empty()) {
    // Relies on Range leaving out its upper bound: three parts draw 0, 1 or 2.
    const std::size_t at = static_cast<std::size_t>(rng.Range(0, static_cast<int>(pool.size())));
    ZombiePartDetectOnHit* part = pool[at];
    if (part != headPart) return part;
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return headPart;
}

void FireDoneEvent() {
  if (MainUIEvent* ui = MainUIEvent::instance()) ui->FireDoneEvent();
}

}  // namespace ShotFire

// ---- the player's shot ----

int32_t MainUIEvent::ShotLimit() const {
  // Each missing link just leaves rage or piercing off, and the limit then comes from the gun
  // record, or is 1 without one.
  const HSystem* sys = HSystem::instance();
  const PlayerController* player = sys ? sys->player.Get() : nullptr;
  const GunController* gun = player ? player->gun.Get() : nullptr;
  return ShotFire::PenetrationLimit(gunConfigCur.get(), player && player->pow, gun && gun->activePiercing);
}

// The order matters: the record and counters are settled before the line is built, and the line
// before any hit method runs, since those methods read gunConfigCur and the shared lists. Without
// a gun nothing happens at all.
void MainUIEvent::FireDoneEvent() {
  HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  GunController* gun = player ? player->gun.Get() : nullptr;
  if (!gun) return;
  FindFireParts();
  if (!gunConfigCur) gunConfigCur = gun->gunConfig;
  const GunType type = gunConfigCur ? static_cast<GunType>(gunConfigCur->gunType) : GunType::Unknown;
  Gameplay* gameplay = Battle();
  // Kills and head shots of the new shot count from 0. A shock wave leaves these counters and the
  // check frame as they are.
  if (type != GunType::ShockWave) {
    countFrameCheckShot = hm::Time::frameCount() + 2;
    if (gameplay) gameplay->countZBDeadAtOneShot = gameplay->countZBHeadShotAtOneShot = 0;
  }
  gun->damageRecoup = 0.0f;
  if (gunConfigCur) dam += static_cast<float>(gunConfigCur->damage_());
  tt = hm::Time::time();
  // Keeps each gun ID once, however often the gun fires.
  if (gameplay && std::ranges::find(gameplay->listGunFireInBattle, gun->gunID) == gameplay->listGunFireInBattle.end()) {
    gameplay->listGunFireInBattle.push_back(gun->gunID);
  }
  // Falls back to the default gun. If there is none either, the shot ends here, before it is
  // counted as fired ammunition.
  gunConfigCur = gun->gunConfig ? gun->gunConfig : sys->GetDefaultGun();
  if (!gunConfigCur) return;
  if (gameplay) ++gameplay->numberOfShootedAmmo;

  // Spread: at least what is left of the previous shot's radius, falling back to 0 in 0.1 s.
  randomRadius = ShotFire::DrawSpreadRadius(sys->random, minRandRadius, gun->curRadius);
  const float theta = Uniform(sys->random, 0.0f, 2.0f * std::numbers::pi_v<float>);
  // This shot's radius becomes the floor for the next one. After a radius of 4, a shot 0.05 s
  // later draws from about 2 up to the gun's current radius; after 0.1 s the floor is 0 again.
  minRandRadius = randomRadius;
  // The earlier decay has to stop first, or two tweens would write minRandRadius at the same time.
  tweenerMin.Kill();
  // The tween can outlive the HUD, so its functions hold a reference they test rather than a bare
  // `this`.
  hm::Ref<MainUIEvent> self(this);
  tweenerMin = hm::Tweens::To([self] { return self ? self->minRandRadius : 0.0f; },
                              [self](float v) {
                                if (self) self.Get()->minRandRadius = v;
                              },
                              0.0f, kSpreadDecaySeconds)
                   .SetEase(hm::Ease::Linear);
  const Vector3 d = player->transform()->TransformDirection(ShotFire::SpreadDirection(randomRadius, theta));
  const Vector3 camera = CameraOf(*player)->position();
  const bool ar = gameplay && gameplay->missionType == MissionType::AR;
  // The line starts one unit ahead of the camera along the shot, but in AR one unit behind it. As
  // d has unit length, lenghtTest is the length of the line.
  const Vector3 fromPoint = ar ? camera - d : camera + d;
  const Vector3 toPoint = fromPoint + d * lenghtTest;
  gun->lastTargetPoint = toPoint;
  listZBOBHitted.clear();
  bool isHit = false;
  // Zombies hear the shot whether or not it hits anything.
  if (ZombiePoolManager* pool = sys->zombilePool.Get()) pool->ZombieHearShot();
  // k runs from 1 to 100, so a percent of 0.25 freezes for 1 to 25, a quarter of the shots, and 0
  // does not freeze. The draw is made once per shot: all pellets of a volley freeze or none does.
  const int k = hm::Random::Engine().Range(1, 101);
  const bool freezeBySkin = static_cast<float>(k) / 100.0f <= gun->iceBulletPercent ||
                            PlayerServices::Current().IsActiveMod(kFreezeZombieMod);

  // Auto-aim sends missiles at locked targets and walks no bulletHits, so it skips both the
  // accuracy loss and the clearing below.
  if (type == GunType::AutoAim) {
    FireDoneAutoAim(fromPoint, toPoint, freezeBySkin);
  } else {
    gun->DescreaseAccuracy();
    listPlayEff.clear();
    bulletHits.clear();
    switch (type) {
      case GunType::ShotGun: FireDoneShotgun(fromPoint, toPoint, freezeBySkin); break;
      case GunType::MiniGrenades: FireDoneMiniGrenades(fromPoint, toPoint, freezeBySkin); break;
      case GunType::Lightning: FireDoneLighting(fromPoint, toPoint, freezeBySkin); break;
      case GunType::ShockWave:
      case GunType::Flame:
      case GunType::Crossbow: ShotEffects().LaunchProjectile(type, toPoint, freezeBySkin); break;
      default: FireDoneNormal(fromPoint, toPoint, isHit, type, freezeBySkin); break;
    }
  }
  if (!sys->isInPvpBattle()) ShotEffects().BulletBurstEffect(toPoint);
  // Only FireDoneNormal sets isHit, so shots of the other types add nothing to this count here.
  if (isHit && gameplay) ++gameplay->numberOfShootedAmmoOnZombie;
  if (gameplay) gameplay->IsShoted = true;
}

// Walks one straight line in two steps: first the colliders near it, then the records of what it
// really strikes, up to ShotLimit. isHitFastCollider becomes true once a zombie part is struck,
// even if the part takes no damage.
void MainUIEvent::FireDoneNormal(Vector3 fromPoint, Vector3 toPoint, bool& isHitFastCollider, GunType gunType,
                                 bool freezebyskin) {
  const HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  if (player) player->lastAct = LastAction::FireNormal;
  const UpgradeWeaponRecord* row = gunConfigCur.get();
  const float radius = row ? row->radius_Cast() : 0.0f;
  std::vector<hm::RaycastHit> raycastHits;
  HUtil::GetZombieColForGun(fromPoint, toPoint, radius, raycastHits);
  isHitFastCollider = false;
  if (!HUtil::GetZombiePartColForGun(fromPoint, toPoint, raycastHits, radius, ShotLimit(), row && row->armorPiercing,
                                     bulletHits, _source.Get())) {
    return;
  }
  const float trailSize = row ? row->trailSize : 0.0f;
  const float length = (toPoint - fromPoint).Magnitude();
  // The walk may kill zombies and so change nothing of the list, but a copy keeps it safe.
  const std::vector<BulletHit> hits = bulletHits;
  // The kills of this line, for the sniper's kill camera: the nearest killing point and the last
  // zombie killed.
  int32_t killed = 0;
  std::vector<int32_t> killedTypes;
  std::optional<Vector3> cameraPoint;
  hm::Ref<ZombieBase> cameraZombie;
  const hm::SceneObject* self = sys ? sys->playerObject.Get() : nullptr;
  // Kill distances are measured from the player, not from the line's start at the camera.
  const Vector3 eye = self ? self->transform()->position() : fromPoint;
  for (const BulletHit& record : hits) {
    hm::Transform* object = record.hitObject.Get();
    if (!object) continue;
    if (auto* part = object->sceneObject()->GetComponent<ZombiePartDetectOnHit>()) {
      isHitFastCollider = true;
      hm::SceneObject* root = part->Root();
      ZombieBase* zombie = root ? root->GetComponent<ZombieBase>() : nullptr;
      if (BulletHitZombie(gunType, part, &listZBOBHitted, 0, freezebyskin, record.hitPosition, toPoint, fromPoint,
                          trailSize)) {
        ++killed;
        if (zombie) killedTypes.push_back(static_cast<int32_t>(zombie->ZOMBIE_TYPE()));
        cameraZombie = zombie;
        // The nearest killing point wins: with kills at 30 and 12 units the camera gets the one at
        // 12.
        if (!cameraPoint || Vector3::Distance(record.hitPosition, eye) < Vector3::Distance(*cameraPoint, eye)) {
          cameraPoint = record.hitPosition;
        }
      }
    } else if (!BattlePvPServices::Current().BulletOnPlayer(*object->sceneObject(), record.hitPosition)) {
      // Reached only when the PvP services did not take the hit as one on a player.
      BulletFreeHit(record, gunType, trailSize, length, 0);
    }
  }
  const Gameplay* gameplay = Battle();
  const GunController* gun = player ? player->gun.Get() : nullptr;
  // Starts the kill camera only if none is playing. The point and the number of kills are known
  // only after the whole line is walked, hence the check after the loop.
  if (killed > 0 && cameraPoint && gameplay && gun && gameplay->playingLastShotSniperStep == -1 &&
      gameplay->ShouldActionLastShotSniper(killed, killedTypes, Vector3::Distance(*cameraPoint, eye), gun->gunID)) {
    ShotEffects().SpawnSniperBullet(*cameraPoint, cameraZombie.Get());
  }
}

// Each pellet is a line of its own with its own penetration limit, so one volley can strike a
// zombie several times or spread over a group.
void MainUIEvent::FireDoneShotgun(Vector3 fromPoint, Vector3 toPoint, bool freezeBySkin) {
  HSystem* sys = HSystem::instance();
  if (PlayerController* player = sys ? sys->player.Get() : nullptr) player->lastAct = LastAction::FireShotGun;
  const UpgradeWeaponRecord* row = gunConfigCur.get();
  if (!row || row->bulletCount == 0 || !sys) return;
  const float length = (toPoint - fromPoint).Magnitude();
  // Kept across the pellets, so a volley allocates them once.
  std::vector<hm::RaycastHit> raycastHits;
  std::vector<BulletHit> hits;
  for (int32_t order = 0; order < row->bulletCount; ++order) {
    // Emptied for every pellet, so records of the previous pellet are not walked again.
    listPlayEff.clear();
    bulletHits.clear();
    // The aim point already carries the gun's spread; the pellets scatter around it by the
    // record's angle.
    const Vector3 lineEnd = ShotFire::RandomPoint(sys->random, fromPoint, toPoint, row->angle);
    HUtil::GetZombieColForGun(fromPoint, lineEnd, 0.0f, raycastHits);
    if (!HUtil::GetZombiePartColForGun(fromPoint, lineEnd, raycastHits, row->radius_Cast(), ShotLimit(),
                                       row->armorPiercing, bulletHits, _source.Get())) {
      continue;
    }
    hits.assign(bulletHits.begin(), bulletHits.end());
    for (const BulletHit& record : hits) {
      hm::Transform* object = record.hitObject.Get();
      if (!object) continue;
      // Pellets keep no list: every pellet damages.
      if (auto* part = object->sceneObject()->GetComponent<ZombiePartDetectOnHit>()) {
        BulletHitZombie(GunType::ShotGun, part, nullptr, order, freezeBySkin, record.hitPosition, lineEnd, fromPoint,
                        row->trailSize);
      } else if (!BattlePvPServices::Current().BulletOnPlayer(*object->sceneObject(), record.hitPosition)) {
        BulletFreeHit(record, GunType::ShotGun, row->trailSize, length, order);
      }
    }
  }
}

void MainUIEvent::FireDoneMiniGrenades(Vector3 fromPoint, Vector3 toPoint, bool freezeBySkin) {
  const HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  if (player) player->lastAct = LastAction::FireMGL;
  const UpgradeWeaponRecord* row = gunConfigCur.get();
  const float radius = row ? row->radius_Cast() : 0.0f;
  std::vector<hm::RaycastHit> raycastHits;
  HUtil::GetZombieColForGun(fromPoint, toPoint, radius, raycastHits);
  // Limited to one record and without armour piercing: the grenade stops at the first thing in its
  // way. Without a hit no grenade is thrown.
  if (!HUtil::GetZombiePartColForGun(fromPoint, toPoint, raycastHits, radius, 1, false, bulletHits, nullptr)) return;
  const BulletHit first = bulletHits.front();
  const float trailSize = row ? row->trailSize : 0.0f;
  ShotEffects().DrawBullet(first.hitPosition, trailSize, 0);
  hm::Transform* object = first.hitObject.Get();
  if (auto* part = object ? object->sceneObject()->GetComponent<ZombiePartDetectOnHit>() : nullptr) {
    BulletHitZombie(GunType::MiniGrenades, part, &listZBOBHitted, 0, freezeBySkin, first.hitPosition, toPoint,
                    fromPoint, trailSize);
  }
  const Vector3 back = player ? player->transform()->forward() : Vector3::Zero();
  // The grenade appears one forward length back from the hit point, on the player's side of what
  // was struck. Without a player it starts at the point itself.
  ShotEffects().ThrowMiniGrenade(first.hitPosition - back, freezeBySkin);
}

void MainUIEvent::FireDoneLighting(Vector3 fromPoint, Vector3 toPoint, bool freezebyskin) {
  HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  if (player) player->lastAct = LastAction::FireLighting;
  const UpgradeWeaponRecord* row = gunConfigCur.get();
  const float radius = row ? row->radius_Cast() : 0.0f;
  std::vector<hm::RaycastHit> raycastHits;
  HUtil::GetZombieColForGun(fromPoint, toPoint, radius, raycastHits);
  // The line only has to find the first target; the jumps to further ones come from the pool's
  // chain, not from penetration.
  if (!HUtil::GetZombiePartColForGun(fromPoint, toPoint, raycastHits, radius, 1, false, bulletHits, nullptr)) return;
  const GunController* gun = player ? player->gun.Get() : nullptr;
  Vector3 begin = gun && gun->obFire ? gun->obFire->transform()->position() : fromPoint;
  const BulletHit first = bulletHits.front();
  hm::Transform* object = first.hitObject.Get();
  auto* firstPart = object ? object->sceneObject()->GetComponent<ZombiePartDetectOnHit>() : nullptr;
  ZombiePoolManager* pool = sys->zombilePool.Get();
  // A hit on something other than a zombie part gives a single bolt to that point and no chain.
  if (!firstPart || !pool || !row) {
    ShotEffects().LightningBolt(begin, first.hitPosition);
    frameDrawBullet = hm::Time::frameCount() + 1;
    return;
  }
  const std::vector<ZombiePartDetectOnHit*> chain = pool->GetListColliderLighting(*firstPart, row->bulletCount, 4.0f);
  for (ZombiePartDetectOnHit* link : chain) {
    if (!link) continue;
    const Vector3 at = link->transform()->position();
    ShotEffects().LightningBolt(begin, at);
    ShotEffects().LightningBolt(begin, at);
    // Each bolt starts where the last one ended: gun to A, A to B, B to C.
    begin = at;
    const ZombiePart part = link->part;
    // These parts pass the bolt on, as `begin` has already moved, but take no hit.
    if (part == ZombiePart::Stone || part == ZombiePart::Enviroment || part == ZombiePart::Pumpkin) continue;
    // The null list lets every link of the chain be hit on its own, and the trail size of 0 leaves
    // the bolts as the only drawing.
    BulletHitZombie(GunType::Lightning, link, nullptr, 0, freezebyskin, at, at, begin, 0.0f);
  }
  frameDrawBullet = hm::Time::frameCount() + 1;
}

void MainUIEvent::FireDoneAutoAim(Vector3 fromPoint, Vector3 toPoint, bool freezebyskin) {
  HSystem* sys = HSystem::instance();
  if (PlayerController* player = sys ? sys->player.Get() : nullptr) player->lastAct = LastAction::FireAIM;
  const UpgradeWeaponRecord* row = gunConfigCur.get();
  if (!row) return;
  // Targets destroyed since the lock-on are dropped first, so a list of dead references counts as
  // empty and takes the untargeted path.
  std::erase_if(listTarget, [](const hm::Ref<FastCollider>& r) { return !r; });
  if (listTarget.empty()) {
    if (!sys) return;
    // Without a target the shot goes to a random point around the aim, and BulletFreeHit casts a
    // ray to see what it meets.
    const Vector3 p = ShotFire::RandomPoint(sys->random, fromPoint, toPoint, row->angle);
    BulletFreeHit(fromPoint, p - fromPoint, GunType::AutoAim, row->trailSize, 0);
    return;
  }
  // The count is tested only between rounds, and a round serves every target: 4 bullets on 3
  // targets make two rounds and 6 turns. The list is not empty here, so `i` grows and the loop
  // ends.
  for (int32_t i = 0; i < row->bulletCount;) {
    // Walks a copy, so a change of listTarget while missiles are launched cannot upset the loop.
    for (const hm::Ref<FastCollider>& entry : std::vector<hm::Ref<FastCollider>>(listTarget)) {
      ++i;
      FastCollider* collider = entry.Get();
      auto* part = collider ? collider->sceneObject()->GetComponent<ZombiePartDetectOnHit>() : nullptr;
      if (!part) continue;
      hm::SceneObject* root = part->Root();
      ZombieBase* zombie = root ? root->GetComponent<ZombieBase>() : nullptr;
      // Stones and targets without a zombie have no other parts to choose from, so the missile
      // flies at the locked part itself.
      if (part->part == ZombiePart::Stone || !zombie) {
        ShotEffects().AutoAimEffectMove(part, part->transform()->position(), freezebyskin);
        continue;
      }
      // The draw runs from 0 to 99, so a value of 30 picks the head in 30 of 100 cases, 0 never
      // asks for it and 100 always does.
      hit = ShotFire::PickMissilePart(*zombie, static_cast<float>(hm::Random::Engine().Range(0, 100)) < percentAutoAimHitHead,
                                      hm::Random::Engine());
      // PickMissilePart can return null; the locked part then serves as the target.
      ZombiePartDetectOnHit* picked = hit.Get() ? hit.Get() : part;
      ShotEffects().AutoAimEffectMove(picked, picked->transform()->position(), freezebyskin);
    }
  }
}

// ---- other shooters ----

void MainUIEvent::FireDoneEventByOther(hm::Transform* tOther, Vector3 pos, int32_t damage, GunType type) {
  // Set before the line is walked, because hits read other_damage in place of the gun's own damage
  // when _source is set.
  other_damage = damage;
  listZBOBHitted.clear();
  listPlayEff.clear();
  bulletHits.clear();
  if (!tOther) return;
  bool isHit = false;
  const Vector3 fromPoint = tOther->position();
  if (type == GunType::ShotGun) {
    FireDoneShotgun(fromPoint, pos, false);
  } else {
    // Types other than the shotgun are walked as a normal line, and another shooter's line does
    // not freeze.
    FireDoneNormal(fromPoint, pos, isHit, GunType::Normal, false);
  }
  Gameplay* gameplay = Battle();
  if (isHit && gameplay) ++gameplay->numberOfShootedAmmoOnZombie;
  if (gameplay) gameplay->IsShoted = true;
}

// The gun's hook resolves through the shot code unless the HUD installs its own.
void PlayerServices::FireDoneEvent() { ShotFire::FireDoneEvent(); }

}  // namespace VIrizuzu
