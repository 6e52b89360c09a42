/*
 * Flies a crossbow arrow along the points of the aiming preview. Init copies those points and arms
 * the arrow, then Update moves it one point further each frame. Hits reach Contact by one of two
 * routes: the trigger box in ordinary missions, a raycast in the two crossbow trial missions.
 * Contact either lets the arrow fly on or calls End, which reports the kills and gives the arrow
 * back to the effect pool. Arrows are reused, so Init must run before each flight. ArrowInEnv is
 * the copy left sticking in a surface, which times itself out.
 */
#include "game/battle/effects/Arrow.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/LineRenderer.h"
#include "game/world/effects/ControlEffectObject.h"
#include "game/battle/effects/ShotProjectiles.h"
#include "game/battle/gun/GunController.h"
#include "game/world/EffectID.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerConsumables.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/trials/TargetObject.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/framework/GameTypes.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {

using hm::Vector3;

namespace {

// Null when any link is missing, be it system, player or gun, so callers need a single check.
GunController* PlayerGun() {
  HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  return player ? player->gun.Get() : nullptr;
}

// The size comes from the gun in the first equip slot, whichever gun is in hand. Without a row the
// scale factor is 1.
float FirstSlotArrowSize() {
  HSystem* sys = HSystem::instance();
  const auto row = sys ? sys->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui1) : nullptr;
  return row ? row->arrowSize : 1.0f;
}

// Falls back to 0, not 1: without a weapon row the streak has no width.
float FirstSlotArrowTrailSize() {
  HSystem* sys = HSystem::instance();
  const auto row = sys ? sys->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui1) : nullptr;
  return row ? row->arrowTrailSize : 0.0f;
}

bool InMission(MissionType type) {
  const HSystem* sys = HSystem::instance();
  return sys && sys->missiontype == type;
}

// The preview's points in world space (its line may keep them in its own space).
std::vector<Vector3> PreviewPoints(const hm::LineRenderer& line) {
  std::vector<Vector3> out = line.positions();
  if (!line.useWorldSpace) {
    for (Vector3& p : out) p = line.transform()->TransformPoint(p);
  }
  return out;
}

}  // namespace

void Arrow::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  lifeTime = props.value("lifeTime", lifeTime);
  hm::ReadRef(props, "trail", ctx, trail);
  hm::ReadRef(props, "boxCollider", ctx, boxCollider);
}

bool Arrow::IsArrowEventMission() {
  return InMission(MissionType::CrossbowEventTrialTarget) || InMission(MissionType::CrossbowEventTrialBullseye);
}

// The front face stays put while the box grows backwards over the path just covered. For a step of
// 1, b is 300 against a resting depth of 135, so the centre moves from 60 to 60 - 82.5 = -22.5 and
// the box spans -172.5 to 127.5. At rest it ends at 127.5 too.
Vector3 Arrow::StretchedCenter(float stepLength) {
  const float b = stepLength * kStretchPerUnit;
  return {kBoxCenter.x, kBoxCenter.y, b <= kBoxSize.z ? kBoxCenter.z : kBoxCenter.z - (b - kBoxSize.z) / 2.0f};
}

// Has to switch at the same length as StretchedCenter, or the front face would jump. Steps up to
// 0.45 keep the resting depth of 135.
Vector3 Arrow::StretchedSize(float stepLength) {
  return {kBoxSize.x, kBoxSize.y, std::max(stepLength * kStretchPerUnit, kBoxSize.z)};
}

// Clears what a previous flight left and arms the arrow last. With no preview points the scale
// becomes zero and the first Update ends the flight.
void Arrow::Init(Vector3 /*des*/, int32_t dmg, bool crit, bool freezebyskin) {
  GunController* gun = PlayerGun();
  hm::SceneObject* lineObject = gun ? gun->directionLineForCrossbow.Get() : nullptr;
  // Both the cast in OnTriggerEnter and the hit-scan in Contact start from this point, not from
  // pos[0].
  fromPoint = lineObject ? lineObject->transform()->position() : transform()->position();
  damage = dmg;
  isCrit = crit;
  hitcounter = kills = 0;
  currentTime = lifeTime;
  c = 0;
  lineRenderer = nullptr;
  const DirectionLine* preview = lineObject ? lineObject->GetComponent<DirectionLine>() : nullptr;
  if (preview) lineRenderer = preview->lines;
  // The arrow flies the preview's curve; a line drawn without one is the path itself.
  if (preview) {
    pos = preview->WorldPoints();
  } else if (lineObject) {
    const auto lines = lineObject->GetComponentsInChildren<hm::LineRenderer>(true);
    if (!lines.empty()) lineRenderer = lines.front();
    pos = lineRenderer ? PreviewPoints(*lineRenderer.Get()) : std::vector<Vector3>{};
  } else {
    pos.clear();
  }
  HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  transform()->SetPosition(fromPoint);
  if (player) transform()->SetRotation(player->transform()->rotation());
  transform()->SetLocalScale((pos.empty() ? Vector3{} : Vector3::One()) * FirstSlotArrowSize());
  freezeBySkin = freezebyskin;
  if (hm::BoxCollider* box = boxCollider.Get()) {
    box->SetCenter(kBoxCenter);
    box->SetSize(kBoxSize);
    // The trial missions find their hits by raycast in Update, so the box is off there and a
    // target is not reported by both routes.
    box->SetEnabled(!IsArrowEventMission());
  }
  if (hm::TrailRenderer* streak = trail.Get()) {
    const float width = FirstSlotArrowTrailSize() * 0.2f;
    streak->startWidth = width;
    streak->endWidth = 0.0f;
    // Cleared after the move to fromPoint, or a reused arrow would draw a streak from where its
    // last flight ended.
    streak->Clear();
  }
  armed_ = true;
}

void Arrow::Update() {
  // A copy that was never launched goes back to the pool.
  if (!armed_) {
    DespawnEffect(*sceneObject());
    return;
  }
  const int32_t last = static_cast<int32_t>(pos.size()) - 1;
  // With 4 points last is 3: three Updates move the arrow, and the third also ends the flight
  // below because c has then reached last.
  if (c < last) {
    // Only the difference is applied, so the arrow keeps the curve's shape from fromPoint even if
    // pos[0] lies elsewhere.
    const Vector3 step = pos[static_cast<std::size_t>(c) + 1] - pos[static_cast<std::size_t>(c)];
    transform()->Translate(step, hm::Space::World);
    // Two equal points give a step without direction, and the arrow then keeps its heading.
    if (step.SqrMagnitude() > 0.0f) transform()->SetForward(step);
    if (IsArrowEventMission()) {
      // The ray is the straight chord from the first point to the one just reached. It grows each
      // frame and tests the whole flight so far, not just the last step.
      const Vector3 reach = pos[static_cast<std::size_t>(c) + 1] - pos[0];
      const float length = reach.Magnitude();
      hm::RaycastHit hit;
      if (length > 0.0f && hm::Physics::Raycast(pos[0], reach / length, hit, length, hm::kAllLayers) && hit.collider) {
        Contact(hit.collider, hit.point);
      }
    } else if (hm::BoxCollider* box = boxCollider.Get()) {
      box->SetCenter(StretchedCenter(step.Magnitude()));
      box->SetSize(StretchedSize(step.Magnitude()));
    }
    ++c;
    // The contact above may already have ended the flight and despawned the arrow.
    if (!armed_) return;
  }
  // lifeTime caps long curves: the flight ends at the last point or when time runs out, whichever
  // comes first.
  if (currentTime > 0.0f && c < last) {
    currentTime -= hm::Time::deltaTime();
  } else {
    End();
  }
}

// The callback brings no contact point, so one is found by casting at this collider from the
// launch point through the arrow. The ray is twice the flown distance, 8 for an arrow 4 away, so
// it also finds a surface ahead of the arrow. A miss falls back on the arrow's own position.
void Arrow::OnTriggerEnter(hm::Collider* other) {
  if (!armed_ || !other) return;
  const Vector3 at = transform()->position();
  const Vector3 back = at - fromPoint;
  const float distance = back.Magnitude();
  Vector3 point = at;
  hm::RaycastHit hit;
  if (distance > 0.0f && other->Raycast(fromPoint, back / distance, hit, distance * 2.0f)) point = hit.point;
  Contact(other, point);
}

void Arrow::Contact(hm::Collider* other, Vector3 hitPoint) {
  if (!armed_ || !other) return;
  MainUIEvent* ui = MainUIEvent::Existing();
  const UpgradeWeaponRecord* row = ui ? ui->gunConfigCur.get() : nullptr;
  // Without a weapon row the arrow may hit one zombie.
  const int32_t limit = row ? row->penetrateLimit_() : 1;
  if (hitcounter >= limit) return;
  hm::SceneObject* object = other->sceneObject();
  const Vector3 p = transform()->position();
  if (object->GetComponent<ZombieBase>()) {
    if (!ui) return;
    bool hitPart = false;
    const bool lastAllowed = hitcounter >= limit - 1;
    // The scan runs to three times the flown distance: launched at 0 and now at 10, it ends at 30.
    // With a limit of 3, the first two hits pass null and the third passes the arrow's transform.
    ui->FireDoneArrow(fromPoint, p + (p - fromPoint) * 2.0f, hitPart, GunType::Crossbow, freezeBySkin,
                      lastAllowed ? transform() : nullptr);
    // A scan that struck no part leaves the count unchanged and the arrow flies on.
    if (!hitPart) return;
    ++kills;
    ++hitcounter;
    if (hitcounter >= limit) End();
    return;
  }
  // A trial target takes the hit and keeps the arrow until it goes.
  if (TargetObject* shootingTarget = object->GetComponentInParent<TargetObject>()) {
    shootingTarget->Behit(hitPoint);
    // Made before End, while this arrow still has the flight rotation that the stuck copy takes
    // over.
    CreateArrowInEnv(sceneObject(), nullptr, hitPoint, shootingTarget->transform(), true, Vector3::One(), false);
    End();
    return;
  }
  // Breakable and thrown objects end the flight here too; their own reactions come with them.
  if (ControlEffectObject* surface = object->GetComponent<ControlEffectObject>();
      surface && surface->effectType != EffectType::None && ui) {
    ui->BulletFreeHit(fromPoint, p - fromPoint, GunType::Crossbow, row ? row->trailSize : 0.0f, 0);
    CreateArrowInEnv(sceneObject(), nullptr, hitPoint, nullptr, true, Vector3::One(), false);
  }
  End();
}

void Arrow::End() {
  if (!armed_) return;
  // Disarming first makes a second call return at once, so kills are reported once per flight.
  armed_ = false;
  ReportProjectileKills(kills);
  DespawnEffect(*sceneObject());
}

void Arrow::CreateArrowInEnv(hm::SceneObject* arrow, hm::Collider* /*collider*/, Vector3 hitPoint,
                             hm::Transform* parent, bool showEffect, Vector3 scale, bool isZombie) {
  GunController* gun = PlayerGun();
  EffectPoolManager* effects = EffectPoolManager::instance();
  if (!gun || !effects || gun->strEffectArrowInEnv.empty()) return;
  hm::SceneObject* stuck = effects->SpawnEff(gun->strEffectArrowInEnv);
  if (!stuck) return;
  if (parent) stuck->transform()->SetParent(parent, true);
  stuck->transform()->SetPosition(hitPoint);
  hm::Quaternion rotation = arrow ? arrow->transform()->rotation() : hm::Quaternion::Identity();
  if (!isZombie) {
    // A little askew, each arrow its own way.
    hm::Random& rng = hm::Random::Engine();
    rotation.x += rng.Range(-0.05f, 0.05f);
    rotation.y += rng.Range(-0.05f, 0.05f);
    rotation.z += rng.Range(-0.05f, 0.05f);
    rotation.w += rng.Range(-0.05f, 0.05f);
  }
  stuck->transform()->SetRotation(rotation);
  if (ArrowInEnv* env = stuck->GetComponent<ArrowInEnv>()) env->Init(showEffect, scale);
}

void Arrow::RemoveAllArrowInEnv(hm::Transform* root, hm::Transform* parentPool) {
  std::vector<ArrowInEnv*> found;
  if (root) {
    found = root->sceneObject()->GetComponentsInChildren<ArrowInEnv>(true);
  } else if (hm::World* world = hm::World::Current()) {
    found = world->FindObjectsOfType<ArrowInEnv>(true);
  }
  hm::ObjectPool* pool = hm::PoolRegistry::Find(EffectPoolManager::kPoolName);
  for (ArrowInEnv* env : found) {
    hm::SceneObject* object = env->sceneObject();
    // Other objects that carry the component are left alone, so the template's name has to keep
    // this prefix.
    if (!object->name().starts_with("Arrow")) continue;
    if (parentPool && object->transform()->parent() != parentPool) object->transform()->SetParent(parentPool, true);
    // Arrows that already went back are skipped, so none is returned twice.
    if (pool && pool->IsSpawned(object)) pool->Despawn(object, false);
  }
}

void ArrowInEnv::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  lifeTime = props.value("lifeTime", lifeTime);
  tempLifeTime = lifeTime;
  hm::ReadRef(props, "effects", ctx, effects);
}

void ArrowInEnv::OnEnable() {
  // The body runs once per object. Init overwrites lifeTime, and copying that into tempLifeTime on
  // a later reuse would make the bullseye trial's huge value permanent.
  if (activated_) return;
  activated_ = true;
  currentTime = 0.0f;
  tempLifeTime = lifeTime;
  if (hm::SceneObject* shown = effects.Get()) shown->SetActive(false);
}

void ArrowInEnv::Init(bool showEffects, Vector3 scale) {
  // In the bullseye trial the timer is the largest float. Taking a frame's time from it rounds
  // back to the same value, so the arrow stays until something removes it.
  lifeTime = currentTime =
      InMission(MissionType::CrossbowEventTrialBullseye) ? std::numeric_limits<float>::max() : tempLifeTime;
  if (hm::SceneObject* shown = effects.Get()) shown->SetActive(showEffects);
  transform()->SetLocalScale(scale * FirstSlotArrowSize());
}

void ArrowInEnv::Update() {
  if (currentTime > 0.0f) {
    currentTime -= hm::Time::deltaTime();
    return;
  }
  hm::ObjectPool* pool = hm::PoolRegistry::Find(EffectPoolManager::kPoolName);
  if (pool && pool->IsSpawned(sceneObject())) {
    pool->Despawn(sceneObject(), false);
  } else {
    sceneObject()->SetActive(false);
  }
  // Without this the returned arrow would remain a child of the target it stuck in.
  if (pool && transform()->parent() != pool->root()) transform()->SetParent(pool->root(), true);
}

void RegisterArrowComponents() {
  hm::ComponentRegistry::Register<Arrow>("Arrow");
  hm::ComponentRegistry::Register<ArrowInEnv>("ArrowInEnv");
}

}  // namespace VIrizuzu
