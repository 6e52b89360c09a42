// The auto-play bot's battle half: it picks the best target, turns the player toward it and fires.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "game/battle/Gameplay.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerConsumables.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerHudActions.h"
#include "game/battle/player/PlayerServices.h"
#include "game/battle/shot/FastCollider.h"
#include "game/battle/shot/ShotCasts.h"
#include "game/battle/trials/TargetObject.h"
#include "game/shell/HSystem.h"
#include "game/shell/dev/AutoPlay.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/ZombieTypes.h"

namespace VIrizuzu {

namespace {

constexpr float kFireAngle = 1.0f;        // degrees
constexpr float kHoldOnTarget = 1.0f;     // game seconds before the target is chosen again
constexpr float kSniperZoom = 0.4f;       // the slider: about 4X

void ReleaseFire() {
  if (MainUIEvent* ui = MainUIEvent::instance()) ui->SimulateFireButtonFressed(false);
}

bool Shown(const hm::Ref<hm::SceneObject>& button) { return button && button->activeInHierarchy(); }

// What the HUD offers while there is something to shoot: rage once its button shows, a ready
// ability, and a grenade while its button glows and the hand is free.
constexpr float kAidGap = 5.0f;  // game seconds between the bot's abilities and grenades

// At most one action per call. Rage comes first and ignores the gap; while it runs, nothing else
// is used. Abilities and grenades share nextAidTime, which the caller keeps between frames: one
// used at 12 s blocks the next until 17 s.
void UseWhatTheHudOffers(PlayerController& player, GunController& gun, float& nextAidTime) {
  MainUIEvent* ui = MainUIEvent::instance();
  Gameplay* battle = Gameplay::Existing();
  if (!ui || !battle) return;
  if (Shown(ui->goPow) && !player.pow && battle->zombiesState == Gameplay::eZombiesState::None) {
    hm::LogInfo("autoplay: rage");
    ui->BtnPowOnClick();
    return;
  }
  if (player.pow || hm::Time::time() < nextAidTime) return;
  // Lower kinds win: a ready ability 0 is used before 1 or 2, and a ready ability comes before a
  // grenade.
  for (int32_t kind = 0; kind < 3; ++kind) {
    if (!PlayerHudActions::IsSpAbReady(kind)) continue;
    hm::LogInfo("autoplay: ability " + std::to_string(kind));
    nextAidTime = static_cast<float>(hm::Time::time()) + kAidGap;
    PlayerHudActions::UseSpAb(kind);
    return;
  }
  const HSystem* sys = HSystem::instance();
  if (Shown(ui->btnGrenadeEffect) && sys && sys->grenadesCount() > 0 && gun.handStatus == TwoHandStatus::Idle) {
    hm::LogInfo("autoplay: grenade");
    nextAidTime = static_cast<float>(hm::Time::time()) + kAidGap;
    PlayerHudActions::ThrowGrenades(nullptr);
  }
}

// Angle above the horizontal in radians, negative when pointing down.
float Elevation(hm::Vector3 v) { return std::atan2(v.y, std::hypot(v.x, v.z)); }

// The bow's curve as it would fly now (empty without a crossbow or its aim line).
std::vector<hm::Vector3> ArrowCurve(const GunController& gun) {
  const hm::SceneObject* line = gun.directionLineForCrossbow.Get();
  const DirectionLine* preview = line ? line->GetComponent<DirectionLine>() : nullptr;
  return preview ? preview->WorldPoints() : std::vector<hm::Vector3>{};
}

bool Standing(const TargetObject& target) {
  return target.status == TargetObject::ObjectState::Active && target.sceneObject()->activeInHierarchy();
}

}  // namespace

// Lower is better. A unit of distance costs 10 and a degree of turning 0.25, so a zombie straight
// behind adds 45, as much as 4.5 units: one 5 units behind scores 95 and loses to one 9 units
// ahead at 90.
float AutoPlay::TargetScore(hm::Vector3 origin, hm::Vector3 forward, hm::Vector3 position, hm::Vector3 aimPoint) {
  return 10.0f * hm::Vector3::Distance(origin, position) + 0.25f * hm::Vector3::Angle(forward, aimPoint - origin);
}

// Tries in turn the linked head part, a child collider marked as head, the first child collider
// with nodes, and last the zombie's own position. Empty node lists are passed over, since front()
// on one is undefined.
hm::Vector3 AutoPlay::AimPoint(const ZombieBase& zombie) {
  if (const ZombiePartDetectOnHit* head = zombie.headPart.Get()) {
    const auto* collider = head->sceneObject()->GetComponent<FastCollider>();
    if (collider && !collider->colliderNodes.empty()) return collider->colliderNodes.front().GetWorldCenter();
  }
  const FastCollider* first = nullptr;
  for (const FastCollider* collider : zombie.sceneObject()->GetComponentsInChildren<FastCollider>(false)) {
    if (collider->colliderNodes.empty()) continue;
    if (!first) first = collider;
    const auto* detector = collider->sceneObject()->GetComponent<ZombiePartDetectOnHit>();
    if (detector && detector->part == ZombiePart::Head) return collider->colliderNodes.front().GetWorldCenter();
  }
  return first ? first->colliderNodes.front().GetWorldCenter() : zombie.transform()->position();
}

// Leads a moving target by the arrow's flight time, measured to where the target is now. At 30
// units, arrow speed 60 and target speed 2, the flight takes 0.5 s and the aim moves 1 unit ahead,
// but never by more than the way left to the goal.
hm::Vector3 AutoPlay::AimPoint(const TargetObject& target, hm::Vector3 from, float arrowSpeed) {
  const hm::Transform* self = target.transform();
  hm::Vector3 centre = self->position();
  if (const auto* box = target.sceneObject()->GetComponent<hm::BoxCollider>()) centre = self->TransformPoint(box->center());
  if (target.speed <= 0.0f || arrowSpeed <= 0.0f) return centre;
  const hm::Vector3 goal = target.movetotarget ? target.target : target.pos;
  const hm::Vector3 way = goal - self->position();
  const float left = way.Magnitude();
  const float flight = hm::Vector3::Distance(from, centre) / arrowSpeed;
  // way / left is the unit direction of travel; at zero the target is already at its goal and the
  // division must not happen.
  return left > 0.0f ? centre + way / left * std::min(left, target.speed * flight) : centre;
}

// Raises the aim by the angle the curve has lost at the target's distance. Looking level, with the
// curve there 3 degrees below and the target 2 degrees up, the bot aims 5 degrees up. A curve that
// is missing or does not reach that far leaves the aim unchanged.
hm::Vector3 AutoPlay::ArrowAim(const std::vector<hm::Vector3>& curve, hm::Vector3 eye, hm::Vector3 forward,
                               hm::Vector3 aim) {
  if (curve.size() < 2) return aim;
  const hm::Vector3 start = curve.front();
  const hm::Vector3 toAim = aim - start;
  const float reach = std::hypot(toAim.x, toAim.z);
  const auto past = std::ranges::find_if(curve, [&](hm::Vector3 p) { return std::hypot(p.x - start.x, p.z - start.z) >= reach; });
  if (past == curve.end()) return aim;
  const float fall = Elevation(forward) - Elevation(*past - start);
  const hm::Vector3 toward = aim - eye;
  const float flat = std::hypot(toward.x, toward.z);
  if (flat <= 0.0f) return aim;
  const float raised = Elevation(toward) + fall;
  return eye + hm::Vector3{toward.x, std::tan(raised) * flat, toward.z};
}

// Takes the nearest standing target by distance alone; with none standing, curtargetobject keeps
// its value.
void AutoPlay::FindTargetObject(const PlayerController& player) {
  const Gameplay* battle = Gameplay::Existing();
  if (!battle) return;
  const hm::Vector3 origin = player.transform()->position();
  float best = INFINITY;
  for (const auto& ref : battle->targetObjects) {
    TargetObject* target = ref.Get();
    if (!target || !Standing(*target)) continue;
    const float distance = hm::Vector3::Distance(origin, target->transform()->position());
    if (distance < best) {
      best = distance;
      curtargetobject = target;
    }
  }
}

// Each update first drops a stale target, then looks for a zombie, and looks for a target object
// only when no zombie is found. The zombie search also runs while an object is held, and
// RotateTowardsTarget prefers the zombie if one turns up. A held object returns early, before the
// zoom, reload and HUD steps.
void AutoPlay::UpdateAutoInBattle() {
  HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  GunController* gun = player ? player->gun.Get() : nullptr;
  // gun is non-null only when sys and player are, so the tests after it may read sys directly.
  if (!isAutoPlayBattle || !gun || !sys->isGameStarted || sys->isGameEnded) return;
  CheckRemoveIfTargetDie();
  if (!curtargetzombie) FindTargetZombie(*player);
  if (!curtargetzombie && !curtargetobject) FindTargetObject(*player);
  if (curtargetobject) {
    RotateTowardsTarget(*player);
    return;
  }
  // With the rifle the bot looks through the scope while it has something to shoot at.
  if (gun->IsSniperGun()) PlayerServices::Current().SetZoomValue(curtargetzombie ? kSniperZoom : 0.0f);
  if (!curtargetzombie) {
    if (gun->curBullet() < gun->clipSize) gun->DoReload();
    return;
  }
  // A rifle battle is won by shots: the kill camera only follows a shot's bullet.
  if (!gun->IsSniperGun()) UseWhatTheHudOffers(*player, *gun, nextAidTime);
  RotateTowardsTarget(*player);
}

// Drops the target when it is gone, or once firing has lasted over a second: a first shot at 20 s
// ends the hold after 21 s. Fire is released with it, and the searches that follow in the same
// update may pick the same target again.
void AutoPlay::CheckRemoveIfTargetDie() {
  const ZombieBase* zombie = curtargetzombie.Get();
  const TargetObject* object = curtargetobject.Get();
  const bool gone = (curtargetzombie && (!zombie || zombie->livingState != ZombieLivingState::ZOMBIE_LIVING)) ||
                    (curtargetobject && (!object || !Standing(*object)));
  const bool heldTooLong = isShot && hm::Time::time() > timestartshot + kHoldOnTarget;
  if (gone || heldTooLong) {
    curtargetzombie = nullptr;
    curtargetobject = nullptr;
  }
  if (gone || heldTooLong) {
    ReleaseFire();
    isShot = false;
  }
}

void AutoPlay::CheckFindTarget() {
  HSystem* sys = HSystem::instance();
  if (PlayerController* player = sys ? sys->player.Get() : nullptr; player && !curtargetzombie) FindTargetZombie(*player);
}

// Takes the lowest score among living zombies that are not immune; curtargetzombie is left alone
// when there are none.
void AutoPlay::FindTargetZombie(const PlayerController& player) {
  const hm::Transform* self = player.transform();
  const hm::Vector3 origin = self->position();
  const hm::Vector3 forward = self->forward();
  float best = INFINITY;
  for (ZombieBase* zombie : LivingZombies()) {
    if (zombie->isImmune()) continue;
    hm::Vector3 position = zombie->transform()->position();
    hm::Vector3 aim = AimPoint(*zombie);
    // The flying and the ceiling kinds are scored as if at the player's height.
    const ZombieModel kind = zombie->ZOMBIE_TYPE();
    // Only these copies are flattened, for the score; RotateTowardsTarget works out a fresh aim
    // point at the real height.
    if (kind == ZombieModel::Desmodus || kind == ZombieModel::CrawlCeiling) position.y = aim.y = origin.y;
    const float score = TargetScore(origin, forward, position, aim);
    if (score < best) {
      best = score;
      curtargetzombie = zombie;
    }
  }
}

// Fires only when the player already faces the aim within a degree; it does not turn the player or
// start the hold timer. A stone takes precedence over a zombie, and its position serves when it
// has no collider nodes.
void AutoPlay::AutoShotWhenRage(const ZombieBase* zombie, const hm::SceneObject* stone) {
  HSystem* sys = HSystem::instance();
  const PlayerController* player = sys ? sys->player.Get() : nullptr;
  if (!player) return;
  hm::Vector3 aim;
  if (stone) {
    const auto* collider = stone->GetComponentInChildren<FastCollider>(false);
    aim = collider && !collider->colliderNodes.empty() ? collider->colliderNodes.front().GetWorldCenter()
                                                        : stone->transform()->position();
  } else if (zombie) {
    aim = AimPoint(*zombie);
  } else {
    return;
  }
  const hm::Transform* self = player->transform();
  if (hm::Vector3::Angle(self->forward(), aim - self->position()) < kFireAngle) {
    if (MainUIEvent* ui = MainUIEvent::instance()) ui->SimulateFireButtonFressed(true);
  }
}

// Zombies are aimed at directly. For a target object the lead is worked out first, because
// ArrowAim needs the distance to where the target will be.
void AutoPlay::RotateTowardsTarget(PlayerController& player) {
  if (const ZombieBase* zombie = curtargetzombie.Get()) return RotateTowards(player, AimPoint(*zombie));
  const TargetObject* object = curtargetobject.Get();
  const GunController* gun = player.gun.Get();
  if (!object || !gun) return;
  // An arrow falls on its way: the bot looks above the target by as much as the bow's curve drops.
  const hm::Transform* self = player.transform();
  const float arrowSpeed = DirectionLine::velocity * DirectionLine::speedRatio;
  const hm::Vector3 aim = AimPoint(*object, self->position(), arrowSpeed);
  RotateTowards(player, ArrowAim(ArrowCurve(*gun), self->position(), self->forward(), aim));
}

// Either turns or fires in one call: beyond one degree the turn is limited by RotateSpeed times
// the frame time, and firing waits for a later call that starts aligned.
void AutoPlay::RotateTowards(PlayerController& player, hm::Vector3 aim) {
  hm::Transform* self = player.transform();
  const hm::Vector3 forward = self->forward();
  const hm::Vector3 toward = aim - self->position();
  if (hm::Vector3::Angle(forward, toward) > kFireAngle) {
    const hm::Vector3 turned = hm::Vector3::RotateTowards(forward, toward, RotateSpeed * hm::Time::deltaTime(), 0.0f);
    self->SetRotation(hm::Quaternion::LookRotation(turned));
    return;
  }
  if (MainUIEvent* ui = MainUIEvent::instance()) ui->SimulateFireButtonFressed(true);
  // Only the first aligned frame sets the time. Renewing it on each one would keep
  // CheckRemoveIfTargetDie from reaching its one-second limit while the aim holds.
  if (!isShot) {
    isShot = true;
    timestartshot = hm::Time::time();
  }
}

}  // namespace VIrizuzu
