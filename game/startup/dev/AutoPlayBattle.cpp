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
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/battle/Gameplay.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerConsumables.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerHudActions.h"
#include "game/battle/player/PlayerServices.h"
#include "game/zombies/FastCollider.h"
#include "game/zombies/ShotCasts.h"
#include "game/battle/trials/TargetObject.h"
#include "game/pvp/BattlePlayer.h"
#include "game/pvp/PvPMatchCheck.h"
#include "game/shell/HSystem.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/boss/ZombieRocky.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/world/ZombieTypes.h"

namespace VIrizuzu {

namespace {

// RotateTowards turns only above this angle, so exactly 1 degree off already fires there, while
// AutoShotWhenRage needs strictly less.
constexpr float kFireAngle = 1.0f;        // degrees
// Counted from the first fire press on a target, not from when it was chosen: a target the bot is
// still turning toward is not dropped for time.
constexpr float kHoldOnTarget = 1.0f;     // game seconds before the target is chosen again
constexpr float kSniperZoom = 0.4f;       // the slider: about 4X

void ReleaseFire() {
  if (MainUIEvent* ui = MainUIEvent::instance()) ui->SimulateFireButtonFressed(false);
}

bool Shown(const hm::Ref<hm::SceneObject>& button) { return button && button->activeInHierarchy(); }

// Beyond rage, what the HUD offers while there is something to shoot: a ready ability, and a
// grenade while its button glows and the hand is free (more than rage alone; kept for the road's
// battles, whose bosses the bot meets with them).
constexpr float kAidGap = 5.0f;  // game seconds between the bot's abilities and grenades

// Gives at most one aid per call, abilities before the grenade. Both share nextAidTime, so an
// ability used at second 10 also keeps the grenade back until second 15. Nothing is used while
// `pow` is set.
void UseWhatTheHudOffers(PlayerController& player, GunController& gun, float& nextAidTime) {
  MainUIEvent* ui = MainUIEvent::instance();
  Gameplay* battle = Gameplay::Existing();
  if (!ui || !battle) return;
  if (player.pow || hm::Time::time() < nextAidTime) return;
  // The lowest ready kind wins. The return leaves other ready kinds, and the grenade, for a call
  // after the gap has passed.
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

// The angle above the horizontal plane in radians, negative below it. For (3, 5, 4) the flat
// length is 5, which gives atan2(5, 5), about 0.785.
float Elevation(hm::Vector3 v) { return std::atan2(v.y, std::hypot(v.x, v.z)); }

// The bow's curve as it would fly now (empty without a crossbow or its aim line).
std::vector<hm::Vector3> ArrowCurve(const GunController& gun) {
  const hm::SceneObject* line = gun.directionLineForCrossbow.Get();
  const DirectionLine* preview = line ? line->GetComponent<DirectionLine>() : nullptr;
  return preview ? preview->WorldPoints() : std::vector<hm::Vector3>{};
}

// Only bit 14 is set, so the sight ray tests that one layer and zombies on other layers do not
// block it.
constexpr uint32_t kSceneryMask = 1u << 14;

// Seen from the player's camera, scenery stands between it and the zombie's head. The head is the
// aim point: ordinary zombies find their head capsule through their head part.
bool HiddenFromPlayer(const ZombieBase& zombie, const PlayerController& player) {
  const hm::Camera* camera = player.mainCamera.Get();
  // Without a camera the ray starts at the player's own position.
  const hm::Vector3 eye = camera ? camera->transform()->position() : player.transform()->position();
  const hm::Vector3 d = AutoPlay::AimPoint(zombie) - eye;
  const float length = d.Magnitude();
  // The eye is on the aim point: there is no direction to cast along and d / length would divide
  // by zero, so the zombie counts as visible.
  if (length <= 0.0f) return false;
  hm::RaycastHit hit;
  // The ray is limited to the distance of the head, so scenery behind the zombie does not hide it.
  return hm::Physics::Raycast(eye, d / length, hit, length, kSceneryMask) && hit.distance < length;
}

// The flying and the ceiling kinds are scored as if at the player's height.
bool ScoredAtPlayerHeight(const ZombieBase& zombie) {
  const ZombieModel kind = zombie.ZOMBIE_TYPE();
  return kind == ZombieModel::Desmodus || kind == ZombieModel::CrawlCeiling;
}

bool Standing(const TargetObject& target) {
  return target.status == TargetObject::ObjectState::Active && target.sceneObject()->activeInHierarchy();
}

}  // namespace

// Lower is better. One unit of distance costs 10 and one degree off the view 0.25, so 40 degrees
// weigh as much as one unit. A target 5 units away and 80 degrees aside scores 50 + 20 = 70 and
// loses to one 6.5 units straight ahead with 65. Distance is taken from `from`, but the angle from
// `origin`, which can differ with the trial crossbow.
float AutoPlay::TargetScore(hm::Vector3 from, hm::Vector3 origin, hm::Vector3 forward, hm::Vector3 position,
                            hm::Vector3 aimPoint) {
  return 10.0f * hm::Vector3::Distance(from, position) + 0.25f * hm::Vector3::Angle(forward, aimPoint - origin);
}

// Tries ever weaker answers: the collider on the head part itself, then a child collider whose
// detector is marked as the head, then the first usable child collider, and last the zombie's own
// position. It therefore gives a point even for a zombie without colliders.
hm::Vector3 AutoPlay::AimPoint(const ZombieBase& zombie) {
  if (const ZombiePartDetectOnHit* head = zombie.headPart.Get()) {
    const auto* collider = head->sceneObject()->GetComponent<FastCollider>();
    // An inactive or empty head collider is no dead end: control falls through to the search
    // below. The empty check also guards the front() call.
    if (collider && collider->isActive && !collider->colliderNodes.empty()) {
      return collider->colliderNodes.front().GetWorldCenter();
    }
  }
  const FastCollider* first = nullptr;
  for (const FastCollider* collider : zombie.sceneObject()->GetComponentsInChildren<FastCollider>(false)) {
    // A lowered head of the snake takes no shot.
    if (collider->colliderNodes.empty() || !collider->isActive) continue;
    // Remembered only as the fallback; the loop goes on, because a later collider may be the head.
    if (!first) first = collider;
    const auto* detector = collider->sceneObject()->GetComponent<ZombiePartDetectOnHit>();
    if (detector && detector->part == ZombiePart::Head) return collider->colliderNodes.front().GetWorldCenter();
  }
  return first ? first->colliderNodes.front().GetWorldCenter() : zombie.transform()->position();
}

hm::Vector3 AutoPlay::AimPoint(const hm::SceneObject& stone) {
  const auto* collider = stone.GetComponentInChildren<FastCollider>(false);
  return collider && !collider->colliderNodes.empty() ? collider->colliderNodes.front().GetWorldCenter()
                                                      : stone.transform()->position();
}

// The point the shooting angle is measured from. The trial crossbow measures from its aim line
// when it has one, other guns from the player's position. Scoring and turning both use it for
// zombies and stones, so that the target chosen is judged by the same angle that later allows the
// shot.
hm::Vector3 AutoPlay::AimOrigin(const PlayerController& player) {
  const GunController* gun = player.gun.Get();
  if (gun && gun->gunID == GunController::kCrossbowTrialGunId) {
    if (const hm::SceneObject* line = gun->directionLineForCrossbow.Get()) return line->transform()->position();
  }
  return player.transform()->position();
}

// Leads a moving target. With the target 20 units away, an arrow speed of 10 and a target speed of
// 2, the flight takes 2 s and the aim moves 4 units along the target's way. The flight time is
// measured to the present centre and not refined for the led point.
hm::Vector3 AutoPlay::AimPoint(const TargetObject& target, hm::Vector3 from, float arrowSpeed) {
  const hm::Transform* self = target.transform();
  hm::Vector3 centre = self->position();
  // The box centre is an offset in the target's local space and has to be brought to world space
  // before use.
  if (const auto* box = target.sceneObject()->GetComponent<hm::BoxCollider>()) centre = self->TransformPoint(box->center());
  // A still target needs no lead, and the arrow speed must be above zero for the division below.
  if (target.speed <= 0.0f || arrowSpeed <= 0.0f) return centre;
  const hm::Vector3 goal = target.movetotarget ? target.target : target.pos;
  const hm::Vector3 way = goal - self->position();
  const float left = way.Magnitude();
  const float flight = hm::Vector3::Distance(from, centre) / arrowSpeed;
  // The lead stops at the goal: with 3 units left, the 4 of the example above become 3. At the
  // goal itself `left` is 0 and there is no direction to divide out.
  return left > 0.0f ? centre + way / left * std::min(left, target.speed * flight) : centre;
}

// Corrects the aim by the drop the present curve shows at the target's horizontal distance. With a
// level view and a curve point 10 units out and 1 below its start, the fall is about 0.1 radians,
// so a target level with the eye and 10 units away is aimed at about 1 unit higher. The result is
// again a world point, which RotateTowards can turn to.
hm::Vector3 AutoPlay::ArrowAim(const std::vector<hm::Vector3>& curve, hm::Vector3 eye, hm::Vector3 forward,
                               hm::Vector3 aim) {
  if (curve.size() < 2) return aim;
  const hm::Vector3 start = curve.front();
  const hm::Vector3 toAim = aim - start;
  const float reach = std::hypot(toAim.x, toAim.z);
  const auto past = std::ranges::find_if(curve, [&](hm::Vector3 p) { return std::hypot(p.x - start.x, p.z - start.z) >= reach; });
  // The curve ends before it gets as far as the target, so the drop there is unknown and the plain
  // aim is kept.
  if (past == curve.end()) return aim;
  const float fall = Elevation(forward) - Elevation(*past - start);
  const hm::Vector3 toward = aim - eye;
  const float flat = std::hypot(toward.x, toward.z);
  // A target straight above or below the eye has no flat distance to raise the aim over.
  if (flat <= 0.0f) return aim;
  const float raised = Elevation(toward) + fall;
  // Only the height changes; x and z stay, so the correction never turns the view sideways.
  return eye + hm::Vector3{toward.x, std::tan(raised) * flat, toward.z};
}

// Takes the nearest standing target by distance alone, without the angle that TargetScore adds. If
// none stands, curtargetobject is left as it was.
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

// One step of the battle bot. Dead or overheld targets are dropped before the search, so that a
// replacement can be found and turned to in the same call. Standing targets are looked for only
// when there is neither zombie nor stone.
void AutoPlay::UpdateAutoInBattle() {
  HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  GunController* gun = player ? player->gun.Get() : nullptr;
  // Comes before the gun check because the PvP path works on the battle's local player and does
  // not need the system object's player or gun.
  if (Gameplay* battle = Gameplay::Existing(); isAutoPlayBattle && battle && battle->isPvP()) return FightPvP(*battle);
  if (!isAutoPlayBattle || !gun || !sys->isGameStarted || sys->isGameEnded) return;
  CheckForBuyBullet(*sys, *gun);
  CheckForRage();
  CheckRemoveIfTargetDie();
  CheckFindTarget();
  // A crossbow trial has no zombies: the bot shoots its standing targets.
  if (!curtargetzombie && !stone && !curtargetobject) FindTargetObject(*player);
  // Leaves before the zoom, reload and HUD aids below, which serve only zombies and stones.
  if (curtargetobject) {
    RotateTowardsTarget(*player);
    return;
  }
  const bool target = curtargetzombie || stone;
  // With the rifle the bot looks through the scope while it has something to shoot at.
  if (gun->IsSniperGun()) PlayerServices::Current().SetZoomValue(target ? kSniperZoom : 0.0f);
  if (!target) {
    // A pause without a target is used to fill a clip that is not full, by the HUD's button if
    // there is a HUD, else on the gun directly.
    if (gun->curBullet() < gun->clipSize) {
      if (MainUIEvent* ui = MainUIEvent::instance()) ui->ReloadBtnOnClick();
      else gun->DoReload();
    }
    return;
  }
  // A rifle battle is won by shots: the kill camera only follows a shot's bullet.
  if (!gun->IsSniperGun()) UseWhatTheHudOffers(*player, *gun, nextAidTime);
  RotateTowardsTarget(*player);
}

void AutoPlay::FightPvP(Gameplay& battle) {
  // Without a local player or after the battle's end no aiming is tried. HoldFire is still called
  // then, with false, so each call passes on the current state.
  BattlePlayer* you = battle.LocalPvPPlayer();
  const bool aimed = you && !battle.BattleOver() && PvPMatchCheck::AimAtNearestBot(battle, *you, false);
  PvPMatchCheck::HoldFire(aimed);
}

void AutoPlay::CheckForBuyBullet(const HSystem& sys, const GunController& gun) {
  // Buys below two clips: with a clip of 30 it presses the button at 59 bullets but not at 60. One
  // call makes at most one press.
  if (sys.GetCurBulletGun(gun.gunID) >= 2 * gun.clipSize || !sys.CheckCanBuySomeBullet(gun.gunID)) return;
  if (MainUIEvent* ui = MainUIEvent::instance()) ui->BtnBulletOnClick();
}

void AutoPlay::CheckForRage() {
  MainUIEvent* ui = MainUIEvent::instance();
  const Gameplay* battle = Gameplay::Existing();
  const HSystem* sys = HSystem::instance();
  const ZombiePoolManager* pool = sys ? sys->zombilePool.Get() : nullptr;
  // Rage waits for low health as well as for its charge, and the next check keeps it back while no
  // zombie is active.
  if (!ui || !battle || !battle->isPlayerLowHP || !ui->ReadyForRage()) return;
  if (!pool || pool->NumOfActiveZombie() <= 0) return;
  hm::LogInfo("autoplay: rage");
  ui->BtnPowOnClick();
}

// Drops what is dead, gone or held too long. Any drop releases the fire button and clears isShot,
// so the next target gets its own full hold time, counted from its own first shot.
void AutoPlay::CheckRemoveIfTargetDie() {
  const ZombieBase* zombie = curtargetzombie.Get();
  const TargetObject* object = curtargetobject.Get();
  const bool heldTooLong = isShot && hm::Time::time() > timestartshot + kHoldOnTarget;
  // Starts from the timeout alone, so that the button is released and isShot cleared even when no
  // target is held any more.
  bool dropped = heldTooLong;
  if (curtargetzombie && (heldTooLong || !zombie || zombie->livingState != ZombieLivingState::ZOMBIE_LIVING)) {
    curtargetzombie = nullptr;
    dropped = true;
  }
  if (stone && (heldTooLong || !stone->activeInHierarchy())) {
    stone = nullptr;
    dropped = true;
  }
  if (curtargetobject && (heldTooLong || !object || !Standing(*object))) {
    curtargetobject = nullptr;
    dropped = true;
  }
  if (!dropped) return;
  ReleaseFire();
  isShot = false;
}

// Zombie and stone are searched for separately, so both can be held at once; RotateTowardsTarget
// then prefers the stone.
void AutoPlay::CheckFindTarget() {
  HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  if (!player) return;
  if (!curtargetzombie) FindTargetZombie(*player);
  if (!stone) FindStone(*player);
}

void AutoPlay::FindTargetZombie(const PlayerController& player) {
  const hm::Transform* self = player.transform();
  const hm::Vector3 from = self->position();
  const hm::Vector3 origin = AimOrigin(player);
  const hm::Vector3 forward = self->forward();
  float best = INFINITY;
  for (ZombieBase* zombie : LivingZombies()) {
    if (zombie->isImmune() || HiddenFromPlayer(*zombie, player)) continue;
    hm::Vector3 position = zombie->transform()->position();
    hm::Vector3 aim = AimPoint(*zombie);
    // Levelling both heights makes the height free of charge: a zombie 3 units across and 4 up
    // scores 30 for distance instead of 50. Only the score uses this; turning aims at the true
    // point again.
    if (ScoredAtPlayerHeight(*zombie)) position.y = aim.y = from.y;
    const float score = TargetScore(from, origin, forward, position, aim);
    if (score < best) {
      best = score;
      curtargetzombie = zombie;
    }
  }
}

void AutoPlay::FindStone(const PlayerController& player) {
  const HSystem* sys = HSystem::instance();
  const auto* boss = sys ? dynamic_cast<const ZombieBoss1*>(sys->boss.Get()) : nullptr;
  // Stones are sought only for a living, vulnerable ZombieBoss1 that is not in its throw state.
  // The sight test is made on the boss, not on each stone.
  if (!boss || boss->livingState != ZombieLivingState::ZOMBIE_LIVING || boss->isImmune() ||
      boss->machineState() == ZombieState::Throw || HiddenFromPlayer(*boss, player)) {
    return;
  }
  const hm::Vector3 from = player.transform()->position();
  const hm::Vector3 origin = AimOrigin(player);
  const hm::Vector3 forward = player.transform()->forward();
  float best = INFINITY;
  for (const hm::Ref<hm::SceneObject>& ref : boss->stones) {
    hm::SceneObject* candidate = ref.Get();
    if (!candidate || !candidate->activeInHierarchy()) continue;
    const float score = TargetScore(from, origin, forward, candidate->transform()->position(), AimPoint(*candidate));
    if (score < best) {
      best = score;
      stone = candidate;
    }
  }
}

// Only fires, never turns: the button is pressed if the view already lies within kFireAngle of the
// given target. The `stone` parameter hides the member of the same name, and the hold timer is not
// touched.
void AutoPlay::AutoShotWhenRage(const ZombieBase* zombie, const hm::SceneObject* stone) {
  HSystem* sys = HSystem::instance();
  const PlayerController* player = sys ? sys->player.Get() : nullptr;
  if (!player) return;
  if (!stone && !zombie) return;
  const hm::Vector3 aim = stone ? AimPoint(*stone) : AimPoint(*zombie);
  if (hm::Vector3::Angle(player->transform()->forward(), aim - AimOrigin(*player)) < kFireAngle) {
    if (MainUIEvent* ui = MainUIEvent::instance()) ui->SimulateFireButtonFressed(true);
  }
}

void AutoPlay::RotateTowardsTarget(PlayerController& player) {
  if (const hm::SceneObject* thrown = stone.Get()) return RotateTowards(player, AimPoint(*thrown), AimOrigin(player));
  if (const ZombieBase* zombie = curtargetzombie.Get()) return RotateTowards(player, AimPoint(*zombie), AimOrigin(player));
  const TargetObject* object = curtargetobject.Get();
  const GunController* gun = player.gun.Get();
  if (!object || !gun) return;
  // An arrow falls on its way: the bot looks above the target by as much as the bow's curve drops.
  const hm::Transform* self = player.transform();
  const float arrowSpeed = DirectionLine::velocity * DirectionLine::speedRatio;
  const hm::Vector3 aim = AimPoint(*object, self->position(), arrowSpeed);
  RotateTowards(player, ArrowAim(ArrowCurve(*gun), self->position(), self->forward(), aim), self->position());
}

// Either turns or fires in one call. While the angle is too wide it takes one turning step and
// returns; once within kFireAngle it presses fire on each call and leaves the view as it is.
void AutoPlay::RotateTowards(PlayerController& player, hm::Vector3 aim, hm::Vector3 origin) {
  hm::Transform* self = player.transform();
  const hm::Vector3 forward = self->forward();
  const hm::Vector3 toward = aim - origin;
  if (hm::Vector3::Angle(forward, toward) > kFireAngle) {
    // The step grows with the frame time, so the turning speed does not depend on the frame rate.
    const hm::Vector3 turned = hm::Vector3::RotateTowards(forward, toward, RotateSpeed * hm::Time::deltaTime(), 0.0f);
    self->SetRotation(hm::Quaternion::LookRotation(turned));
    return;
  }
  if (MainUIEvent* ui = MainUIEvent::instance()) ui->SimulateFireButtonFressed(true);
  // Only the first press on a target stamps the time. Stamping each press would push the hold
  // limit ahead forever and the target would never be chosen again.
  if (!isShot) {
    isShot = true;
    timestartshot = hm::Time::time();
  }
}

}  // namespace VIrizuzu
