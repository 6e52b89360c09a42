/*
 * Flies the drone and works its gun with two state machines that Update steps one after the other,
 * flight first. They share `target`, `bullets` and `look_dir`: flight picks the target and the
 * point to hold, while the gun aims, spends rounds and drops the target when it dies or the clip
 * runs out. Losing the target sends flight back to hovering near the player. Start must run before
 * either machine exists, and it fills the clip from ClipSize, so a configuration set later changes
 * the rounds only at the next reload.
 */
#include "game/battle/abilities/Drone.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/Gameplay.h"
#include "game/world/effects/ControlEffectObject.h"
#include "game/world/effects/HitEffects.h"
#include "game/battle/gun/GunController.h"
#include "game/config/ConfigWeapon.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerController.h"
#include "game/zombies/FastCollider.h"
#include "game/config/ConfigGear.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"

namespace VIrizuzu {
namespace {

using Phase = StateMachine::Phase;
constexpr float kTiny = 1e-5f;

PlayerController* Player() {
  HSystem* sys = HSystem::instance();
  return sys ? sys->player.Get() : nullptr;
}

hm::Vector3 NormalizedOrZero(hm::Vector3 v) { return v.Magnitude() <= kTiny ? hm::Vector3::Zero() : v.Normalized(); }

bool Tiny(hm::Vector3 v) { return v.Magnitude() <= kTiny; }

void BattleShot(hm::Transform& muzzle, hm::Vector3 at, int32_t damage) {
  MainUIEvent* hud = BattleHud();
  if (!hud) return;
  // While the source names a shooter without a gun, the shot resolution draws the drone's trail.
  MainUIEvent::_source = muzzle.sceneObject();
  hud->FireDoneEventByOther(&muzzle, at, damage, GunType::Normal);
  // Cleared straight after the call, because the field is static and a later shot would otherwise
  // be credited to this drone.
  MainUIEvent::_source = nullptr;
}

// The search is centred on the player, not on the drone, so the drone defends the player's
// surroundings even when it has drifted off.
ZombieBase* NearestToPlayer(const Drone& drone) {
  PlayerController* player = Player();
  if (!player || !Gameplay::IsInstanceValid()) return nullptr;
  return Gameplay::instance()->findZombieNearPosition(player->transform()->position(), drone.LockRange,
                                                      drone.transform());
}

}  // namespace

Drone::Drone() : fire(BattleShot), pickTarget(NearestToPlayer) {}
Drone::~Drone() = default;

int32_t Drone::ShotDamage(int32_t percent, int32_t gunDamage) {
  // For example, 25 percent of a gun damage of 30 is 7.5 and gives 7.
  return static_cast<int32_t>(std::trunc(static_cast<double>(percent) / 100.0 * gunDamage));
}

bool Drone::CanFire(hm::Vector3 muzzle, hm::Vector3 forward, hm::Vector3 head, hm::Vector3 targetPos, float range) {
  if ((targetPos - muzzle).Magnitude() > range) return false;
  const hm::Vector3 toHead = head - muzzle;
  // A zero-length direction has no angle, so it counts as aligned instead of blocking the shot.
  return Tiny(forward) || Tiny(toHead) || hm::Vector3::Angle(forward, toHead) <= kFireCone;
}

// A null record clears `config` but leaves the numbers from before in force. Damage is worked out
// from the gun the player holds at this moment and does not follow a later change; without a gun
// it is 0.
void Drone::setConfig(std::shared_ptr<const ModDroneRecord> rec) {
  config = std::move(rec);
  if (!config) return;
  AttackNum = config->bulletsPerMove;
  ClipSize = config->clipSize;
  const PlayerController* player = Player();
  const GunController* g = player ? player->gun.Get() : nullptr;
  Damage = ShotDamage(config->damage, g ? g->damage : 0);
  MoveSpeed = config->moveSpeed;
  ReloadTime = config->reloadTime;
  IdleTime = config->idleTime;
  MoveTime = config->moveTime;
  LockRange = config->RadaRange;
  AttackRange = config->AttackRange;
}

void Drone::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "actor", ctx, actor);
  hm::ReadRef(props, "gunOb", ctx, gunOb);
  hm::ReadRef(props, "gun", ctx, gun);
  hm::ReadRef(props, "smoke", ctx, smoke);
  hm::ReadRef(props, "flash", ctx, flash);
  // A key absent from the properties keeps the value the member already has.
  FireSpeed = props.value("FireSpeed", FireSpeed);
  Accleration = props.value("Accleration", Accleration);
  DRONE_HEIGHT = props.value("DRONE_HEIGHT", DRONE_HEIGHT);
}

bool Drone::SeePlayer() const {
  const PlayerController* player = Player();
  if (!player) return false;
  const hm::Vector3 from = transform()->position();
  const hm::Vector3 d = player->transform()->position() - from;
  const float length = d.Magnitude();
  // At zero distance there is nothing in between, and the division below would have no direction
  // to give.
  if (length <= 0.0f) return true;
  return !hm::Physics::Raycast(from, d / length, length, kSceneryMask);
}

void Drone::Start() {
  sm = std::make_unique<StateMachine>(this);
  sm->RegisterState(STATE_IDLE, [this](StateMachine& m, Phase p) { StateIdle(m, p); }, false);
  sm->RegisterState(STATE_MOVE, [this](StateMachine& m, Phase p) { StateMove(m, p); }, false);
  sm->SwitchState(STATE_IDLE);
  smGun = std::make_unique<StateMachine>(this);
  smGun->RegisterState(STATE_IDLE, [this](StateMachine& m, Phase p) { StateGunIdle(m, p); }, false);
  smGun->RegisterState(STATE_ATTACK, [this](StateMachine& m, Phase p) { StateAttack(m, p); }, false);
  smGun->RegisterState(STATE_COOLDOWN, [this](StateMachine& m, Phase p) { StateCooldown(m, p); }, false);
  smGun->SwitchState(STATE_IDLE);
  bullets = ClipSize;
  // Its own position as the goal makes the drone hover in place until the first idle period ends.
  target_pos = transform()->position();
  if (hm::SceneObject* s = smoke.Get()) s->SetActive(false);
}

void Drone::Update() {
  if (HSystem* sys = HSystem::instance(); sys && sys->isGameEnded) return;
  const auto dt = static_cast<float>(hm::Time::deltaTime());
  if (sm) sm->Update(dt);
  if (smGun) smGun->Update(dt);
}

void Drone::OnTriggerStay(hm::Collider* other) {
  const auto* surface = other ? other->sceneObject()->GetComponent<ControlEffectObject>() : nullptr;
  if (surface && surface->effectType == EffectType::Ground) nearground = true;
}

hm::Transform* Drone::PlayerRig() {
  PlayerController* player = Player();
  return player ? player->transform() : nullptr;
}

// Without a head collider the zombie's own position serves as the aim point.
hm::Vector3 Drone::HeadOf(ZombieBase& zombie) const {
  const FastCollider* head = zombie.headCollider.Get();
  return head ? head->transform()->position() : zombie.transform()->position();
}

// --- target and stand-off point ---

void Drone::LockTarget() {
  ZombieBase* current = target.Get();
  // While rounds remain the choice is made afresh on each call; with an empty clip a living target
  // that is no boss is kept.
  if (!current || current->isDead() || current->IsBoss() || bullets >= 1) {
    target = pickTarget ? pickTarget(*this) : nullptr;
  }
  LockPos();
}

// Picks a point on the line from the target's head towards the drone, so the drone approaches from
// its own side. From 10 away with an AttackRange of 8 the distance is drawn from 3 to 8; from only
// 2 away it is drawn from 2 to 3.
void Drone::LockPos() {
  ZombieBase* z = target.Get();
  if (!z) return;
  const hm::Vector3 head = HeadOf(*z);
  const hm::Vector3 away = transform()->position() - head;
  const float d = away.Magnitude();
  const hm::Vector3 u = d <= kTiny ? hm::Vector3::Zero() : away / d;
  const float m = std::min(d, AttackRange);
  hm::Random& rng = hm::Random::Engine();
  const float r = m >= MIN_ATTACK_RANGE ? rng.Range(MIN_ATTACK_RANGE, m) : rng.Range(m, MIN_ATTACK_RANGE);
  attack_dir = u * r;
  // Replaces the vertical part, so the drone holds just above head height however high it was
  // before.
  attack_dir.y = rng.Range(0.0f, 0.2f);
  target_pos = head + attack_dir;
}

void Drone::CheckZombieOutOfSign() {
  const float now = hm::Time::time();
  if (now < lasttimecheck) return;
  lasttimecheck = now + kSightCheckEvery;
  // Clearing the target here makes StateMove, which reads it right afterwards, leave for idle in
  // the same update.
  if (ZombieBase* z = target.Get(); z && Gameplay::IsBehindWall(*z, transform()->position())) target = nullptr;
}

// --- movement ---

void Drone::StateIdle(StateMachine& /*m*/, Phase phase) {
  if (phase == Phase::Enter) {
    timer = 0.0f;
    return;
  }
  if (phase != Phase::Update) return;
  const float dt = sm->deltaTime();
  update_movement(dt);
  timer += dt;
  if (timer <= MoveTime) return;
  timer = 0.0f;
  LockTarget();
  // During a reload the drone stays near the player even with a target; the hover point below then
  // replaces the one LockTarget just set.
  if (target.Get() && !smGun->IsCurrentState(STATE_COOLDOWN)) {
    sm->SwitchState(STATE_MOVE);
    return;
  }
  if (hm::Transform* rig = PlayerRig()) {
    hm::Vector3 f = rig->forward();
    // Flattened so that the player's looking up or down does not shift the hover point's height.
    f.y = 0.0f;
    f = NormalizedOrZero(f);
    hm::Random& rng = hm::Random::Engine();
    const float turn = static_cast<float>(rng.Range(-45, 45));
    look_dir = hm::Quaternion::Euler({0.0f, turn, 0.0f}) * f;
    target_pos = rig->position() + look_dir * rng.Range(2.0f, 3.0f) +
                 hm::Vector3::Up() * rng.Range(DRONE_HEIGHT - 0.2f, DRONE_HEIGHT + 0.2f);
  }
  // Each idle period without sight of the player lowers the hover height for the next point. From
  // 0.6 it falls in steps of 0.2 to about -0.8, where the test stops it.
  if (!SeePlayer() && DRONE_HEIGHT > -0.7f) DRONE_HEIGHT -= 0.2f;
}

void Drone::StateMove(StateMachine& /*m*/, Phase phase) {
  if (phase == Phase::Enter) {
    timer = 0.0f;
    return;
  }
  if (phase != Phase::Update) return;
  const float dt = sm->deltaTime();
  timer += dt;
  // A new stand-off point is drawn every MoveTime, so the drone keeps shifting around during a
  // long attack.
  if (timer > MoveTime) {
    LockPos();
    timer = 0.0f;
  }
  update_movement(dt);
  CheckZombieOutOfSign();
  ZombieBase* z = target.Get();
  if (!z || bullets == 0) {
    sm->SwitchState(STATE_IDLE);
    return;
  }
  // The offset stays fixed while the head moves, so the drone follows a walking target.
  target_pos = HeadOf(*z) + attack_dir;
}

void Drone::update_movement(float deltaTime) {
  hm::Transform* self = transform();
  const hm::Vector3 d = target_pos - self->position();
  // Far away the drone wants full speed; closer than MoveSpeed the wanted speed equals the
  // distance, which slows the arrival.
  const hm::Vector3 wanted = d.Magnitude() <= MoveSpeed ? d : d.Normalized() * MoveSpeed;
  // With the default values and a step of 1/60 second, full thrust adds 0.25 while damping takes 5
  // percent, which balances at a speed of 5.
  velocity = velocity * 0.95f + wanted * (Accleration * deltaTime);
  if (velocity.Magnitude() > MoveSpeed) velocity = velocity.Normalized() * MoveSpeed;
  // Added after the speed cap, so the push off the ground works even at full speed.
  if (nearground) velocity = velocity + hm::Vector3::Up() * (10.0f * deltaTime);
  hm::Vector3 k = velocity * 0.2f;
  // The lean into the flight direction reaches its limit at a speed of 1.5, which tilts the body
  // by about 17 degrees at most.
  if (k.SqrMagnitude() > 0.09f) k = k.Normalized() * 0.3f;
  const hm::Vector3 up = hm::Vector3::Up() + k;
  hm::Vector3 facing = hm::Vector3::Lerp(self->forward(), look_dir, std::clamp(deltaTime * 6.0f, 0.0f, 1.0f));
  if (!Tiny(up)) facing = hm::Vector3::ProjectOnPlane(facing, up.Normalized());
  self->SetPosition(self->position() + velocity * deltaTime);
  if (!Tiny(facing)) self->SetRotation(hm::Quaternion::LookRotation(facing, up));
  // The trigger has to report the ground again before the next lift.
  nearground = false;
}

// --- the gun ---

void Drone::StateGunIdle(StateMachine& /*m*/, Phase phase) {
  if (phase == Phase::Enter) timerGun = IdleTime;
  if (phase == Phase::Update && target.Get()) smGun->SwitchState(STATE_ATTACK);
}

void Drone::Aim(float deltaTime, hm::Vector3 toHead) {
  hm::Transform* turning = gun.Get();
  const hm::Vector3 body = transform()->forward();
  // The gun turns only once the body roughly faces the target; until then `look_dir`, set below,
  // swings the body round through update_movement.
  if (turning && (Tiny(body) || Tiny(toHead) || hm::Vector3::Angle(body, toHead) < kTurnLimit)) {
    const hm::Vector3 before = turning->forward();
    // Removing the part along the gun's right axis leaves pitch only; turning sideways is left to
    // the body.
    const hm::Vector3 want = NormalizedOrZero(hm::Vector3::ProjectOnPlane(toHead, turning->right()));
    const hm::Vector3 next = hm::Vector3::Lerp(before, want, std::clamp(deltaTime * 6.0f, 0.0f, 1.0f));
    const hm::Vector3 up = transform()->up();
    // The limit allows 6 degrees above the body's level. A step to 10 degrees up, 80 from the up
    // axis, is dropped and the gun holds its last pose.
    const bool tooHigh = !Tiny(next) && !Tiny(up) && hm::Vector3::Angle(next, up) < kUpLimit;
    // The gun never points upwards.
    if (!Tiny(next) && !tooHigh) turning->SetRotation(hm::Quaternion::LookRotation(next, up));
  }
  look_dir = toHead;
}

void Drone::StateAttack(StateMachine& /*m*/, Phase phase) {
  if (phase == Phase::Enter) {
    AttachTrail();
    shootingCount = 0;
    timerGun = 0.0f;
    return;
  }
  if (phase != Phase::Update) return;
  const float dt = smGun->deltaTime();
  timerGun += dt;
  ZombieBase* z = target.Get();
  if (z && z->isDead()) {
    target = nullptr;
    z = nullptr;
  }
  hm::Transform* muzzle = gunOb.Get() ? gunOb.Get() : transform();
  if (z) {
    const hm::Vector3 forward = muzzle->forward();
    const hm::Vector3 toHead = HeadOf(*z) - muzzle->position();
    Aim(dt, toHead);
    // The timer keeps running while the shot is blocked, so the first round leaves as soon as
    // range and angle allow.
    if (!CanFire(muzzle->position(), forward, HeadOf(*z), z->transform()->position(), AttackRange)) return;
  }
  // Without a target the burst still counts down its rounds, and Shoot fires nothing, until the
  // gun returns to idle or cooldown.
  if (timerGun < FireSpeed) return;
  Shoot();
}

// The shared drone streak starts from this drone's gun while it fires.
void Drone::AttachTrail() {
  hm::Transform* muzzle = gunOb.Get();
  ParticleEffects* effects = ParticleEffects::instance();
  hm::SceneObject* trail = effects ? effects->effBulletTrailDrone.Get() : nullptr;
  if (!muzzle || !trail) return;
  // There is one trail object for all drones, so the drone that last began a burst holds it.
  trail->transform()->SetParent(muzzle, false);
  trail->transform()->SetLocalPosition({});
  trail->transform()->SetLocalRotation(hm::Quaternion::Identity());
}

void Drone::Shoot() {
  timerGun = 0.0f;
  --bullets;
  ++shootingCount;
  if (ZombieBase* z = target.Get()) {
    hm::Transform* muzzle = gunOb.Get() ? gunOb.Get() : transform();
    if (fire) fire(*muzzle, HeadOf(*z), Damage);
    if (hm::ParticleSystem* f = flash.Get()) f->Play(true);
  }
  // The empty clip is tested first, so a burst ending on the last round leads to a reload. With
  // 1200 rounds and bursts of 20, that is the 60th burst.
  if (bullets < 1) smGun->SwitchState(STATE_COOLDOWN);
  else if (shootingCount >= AttackNum) smGun->SwitchState(STATE_IDLE);
}

void Drone::StateCooldown(StateMachine& /*m*/, Phase phase) {
  switch (phase) {
    case Phase::Enter:
      timerGun = 0.0f;
      if (hm::SceneObject* s = smoke.Get()) s->SetActive(true);
      target = nullptr;
      break;
    case Phase::Update:
      timerGun += smGun->deltaTime();
      if (timerGun >= ReloadTime) {
        // Refilled before the switch, so the gun never re-enters idle with the spent clip.
        bullets = ClipSize;
        smGun->SwitchState(STATE_IDLE);
      }
      break;
    case Phase::Exit:
      if (hm::SceneObject* s = smoke.Get()) s->SetActive(false);
      break;
  }
}

}  // namespace VIrizuzu
