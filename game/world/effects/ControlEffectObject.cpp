/*
 * Shows what a bullet does to a piece of scenery: a particle effect turned to the struck face of
 * its box, a sound, and a call to the registered handlers. BeHit picks an effect id from surface,
 * gun and distance, turns it into a path, and uses either a shared effect from ParticleEffects or
 * a pooled one. PrepareEffect places that effect and DirectionEff rotates it. The boss and zombie
 * methods reuse the same placement with fixed shared effects.
 */
#include "game/world/effects/ControlEffectObject.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/world/effects/HitEffects.h"
#include "game/world/effects/SceneEffects.h"
#include "game/world/SoundManager.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/util/HUtilAssets.h"
#include "game/world/EffectPoolManager.h"
#include "game/world/WorldServices.h"

namespace VIrizuzu {
namespace {

// Filled by the first object to start; while it is set, later ones leave it alone, so instance()
// gives just one of possibly many surfaces.
hm::Ref<ControlEffectObject>& InstanceSlot() {
  static hm::Ref<ControlEffectObject> slot;
  return slot;
}

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

}  // namespace

ControlEffectObject* ControlEffectObject::instance() { return InstanceSlot().Get(); }

// Surfaces other than wall, ground and iron give none; BeHit then shows no particles but still
// asks for the sound and calls the handlers.
std::optional<EffectID> ControlEffectObject::ChooseEffect(EffectType surface, GunType gun, bool far) {
  const bool shotgun = gun == GunType::ShotGun;
  switch (surface) {
    case EffectType::Wall:
      if (shotgun) return far ? EffectID::SGBulletFreeHitWallFar : EffectID::ShotGunHitWall;
      return far ? EffectID::BulletFreeHitWallFar : EffectID::GunHitWall;
    case EffectType::Ground:
      if (shotgun) return far ? EffectID::SGBulletFreeHitGroundFar : EffectID::ShotGunHitGround;
      return far ? EffectID::BulletFreeHitGroundFar : EffectID::GunHitGround;
    case EffectType::Iron:
      if (shotgun) return far ? EffectID::SGBulletFreeHitMetalFar : EffectID::ShotGunHitIron;
      return far ? EffectID::BulletFreeHitMetalFar : EffectID::GunHitIron;
    default: return std::nullopt;
  }
}

void ControlEffectObject::Start() {
  if (!InstanceSlot()) InstanceSlot() = this;
  FetchBox();
}

// A missing key keeps the field's current value. `llong` is the limit a hit's `ll` must exceed to
// get the far effect, and `k` sets the precision of the face test in CompareFloat.
void ControlEffectObject::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  effectType = static_cast<EffectType>(props.value("effectType", static_cast<int32_t>(effectType)));
  llong = props.value("llong", llong);
  k = props.value("k", k);
}

bool ControlEffectObject::FetchBox() {
  boxCollider = sceneObject()->GetComponent<hm::BoxCollider>();
  return static_cast<bool>(boxCollider);
}

// Hits are counted per frame, starting again at the first hit of a new frame. Those past
// kHitsPerFrame are dropped whole, handlers included, and so are hits on an object without a box.
void ControlEffectObject::BeHit(hm::Vector3 pointHit, GunType type, float ll) {
  const int64_t frame = hm::Time::frameCount();
  if (curFrameCount != frame) {
    numTrail = 0;
    curFrameCount = frame;
  }
  if (++numTrail > kHitsPerFrame) return;
  if (!boxCollider && !FetchBox()) return;
  // A crossbow hit only tells the handlers, and passes them the point unmoved.
  if (type == GunType::Crossbow) {
    RaiseOnBehit(pointHit);
    return;
  }
  const auto id = ChooseEffect(effectType, type, ll > llong);
  const std::string path = id ? HUtil::GetPathEffByID(static_cast<int32_t>(*id)) : std::string();
  if (const auto player = WorldServices::Current().PlayerPosition()) {
    const hm::Vector3 toPoint = pointHit - *player;
    const float length = toPoint.Magnitude();
    // A hit practically at the player's position has no usable direction; zero leaves the point
    // where it is instead of dividing by a length near zero.
    const hm::Vector3 dir = length > 1e-5f ? toPoint / length : hm::Vector3::Zero();
    pointHit = pointHit - dir * kMoveTowardPlayer;
  }
  // A shared effect is moved and told to emit, so repeated hits reuse one object; a pooled one is
  // only placed here.
  if (EnvHitEff* shared = SharedByPathEnd(path, false)) {
    PrepareEffect(shared->transform(), pointHit);
    shared->Emit();
  } else if (!path.empty()) {
    if (hm::SceneObject* pooled = EffectPoolManager::instance()->SpawnEff(path)) {
      PrepareEffect(pooled->transform(), pointHit);
    }
  }
  if (SoundManager* sounds = SoundManager::Live()) sounds->BulletFreeHit(effectType);
  // These handlers get the point after its shift toward the player.
  RaiseOnBehit(pointHit);
}

// Shows the near effect alone, with no frame limit, shift, sound or handlers. The box is fetched
// anew each time, so this also works before Start has run.
void ControlEffectObject::SimulateBeHit(hm::Vector3 pointHit, GunType type) {
  if (!FetchBox()) return;
  const auto id = ChooseEffect(effectType, type, false);
  const std::string path = id ? HUtil::GetPathEffByID(static_cast<int32_t>(*id)) : std::string();
  if (EnvHitEff* shared = SharedByPathEnd(path, true)) {
    PrepareEffect(shared->transform(), pointHit);
    shared->Emit();
  } else if (!path.empty()) {
    if (hm::SceneObject* pooled = EffectPoolManager::instance()->SpawnEff(path)) {
      PrepareEffect(pooled->transform(), pointHit);
    }
  }
}

// Null, whether no ending fits or the slot is empty, makes both callers spawn a non-empty path
// from the pool. The endings exclude one another, so their order does not matter: a path ending in
// BulletHitWall_Far does not end in BulletHitWall. The simulated list has no far endings because
// SimulateBeHit never asks for a far effect.
EnvHitEff* ControlEffectObject::SharedByPathEnd(std::string_view path, bool simulated) const {
  const ParticleEffects* effects = path.empty() ? nullptr : ParticleEffects::instance();
  if (!effects) return nullptr;
  struct Ending {
    std::string_view end;
    const hm::Ref<EnvHitEff>* slot;
  };
  const Ending real[] = {{"BulletHitWall_02", &effects->effBulletHitWall_02},
                         {"BulletHitWall_01", &effects->effBulletHitWall_01},
                         {"BulletHitWall", &effects->effBulletHitWall},
                         {"BulletHitWall_Far", &effects->effBulletHitWall_Far},
                         {"Eff_BulletHitWall_Metal_Far", &effects->effBulletHitWall_Metal_Far},
                         {"BulletHitGround_02", &effects->effBulletHitGround_02},
                         {"BulletHitGround_01", &effects->effBulletHitGround_01}};
  const Ending simulatedEnds[] = {{"BulletHitWall_02", &effects->effBulletHitWall_02},
                                  {"BulletHitWall_01", &effects->effBulletHitWall_01},
                                  {"BulletHitWall", &effects->effBulletHitWall},
                                  {"BulletHitGround_02", &effects->effBulletHitGround_02},
                                  {"BulletHitGround_01", &effects->effBulletHitGround_01},
                                  {"BulletHitShield", &effects->effBulletHitShield}};
  const std::span<const Ending> ends = simulated ? std::span<const Ending>(simulatedEnds) : std::span<const Ending>(real);
  for (const Ending& e : ends) {
    // A matching ending decides even when its slot is empty: no effect then.
    if (EndsWith(path, e.end)) return e.slot->Get();
  }
  return nullptr;
}

void ControlEffectObject::Place(EnvHitEff* eff, hm::Vector3 pointHit) {
  if (!eff) return;
  PrepareEffect(eff->transform(), pointHit);
}

void ControlEffectObject::HitProtectedZombie(hm::Transform* par, hm::Vector3 pointHit) {
  const ParticleEffects* effects = ParticleEffects::instance();
  EnvHitEff* eff = effects ? effects->effBulletHitZombieProtected.Get() : nullptr;
  if (!eff) return;
  Place(eff, pointHit);
  // Unlike the boss effects, this one is left under `par` after it is placed.
  eff->transform()->SetParent(par, true);
  eff->Emit();
}

void ControlEffectObject::BossTrollAttack(hm::Vector3 pointHit) {
  const ParticleEffects* effects = ParticleEffects::instance();
  if (EnvHitEff* eff = effects ? effects->effBossTrollAttack.Get() : nullptr) {
    Place(eff, pointHit);
    eff->Emit();
  }
}

void ControlEffectObject::BossTrollPowAttack(hm::Vector3 pointHit) {
  const ParticleEffects* effects = ParticleEffects::instance();
  if (EnvHitEff* eff = effects ? effects->effBossTrollPowAttack.Get() : nullptr) {
    Place(eff, pointHit);
    eff->Emit();
  }
}

void ControlEffectObject::ZombieServantDead(hm::Vector3 pos) {
  const ParticleEffects* effects = ParticleEffects::instance();
  if (EnvHitEff* eff = effects ? effects->effZombieServantDead.Get() : nullptr) {
    Place(eff, pos);
    eff->Emit();
  }
}

void ControlEffectObject::TrollHowl(hm::Vector3 pos) {
  const ParticleEffects* effects = ParticleEffects::instance();
  if (EnvHitEff* eff = effects ? effects->effTrollHowl.Get() : nullptr) {
    Place(eff, pos);
    eff->Play();
  }
}

// Borrows the effect as a child of this object so that its local position can be compared with the
// box's faces, then gives it back to its former parent. Without a box the size counts as zero.
void ControlEffectObject::PrepareEffect(hm::Transform* eff, hm::Vector3 pointHit) {
  if (!eff) return;
  hm::Transform* parent = eff->parent();
  eff->SetParent(transform(), true);
  eff->SetPosition(pointHit);
  const hm::Vector3 local = eff->localPosition();
  const hm::Vector3 size = boxCollider ? boxCollider->size() : hm::Vector3::Zero();
  DirectionEff(eff, local, size.x, size.y, size.z, "z");
  eff->SetParent(parent, true);
}

void ControlEffectObject::DirectionEff(hm::Transform* tr, hm::Vector3 myPos, float xSize, float ySize, float zSize,
                                       std::string_view dirEff) const {
  DirectionEff(tr, myPos, xSize, ySize, zSize, dirEff, k);
}

// Finds the face the point lies on and turns the effect from `dirEff` to it. Faces are taken at
// half a size either side of the local origin. Later tests overwrite earlier ones, so on an edge
// shared by x and z, z wins; a point on no face keeps zero rotation. With a box of 2 by 2 by 2, k
// 10 and the point (1, 0.3, 0.2), only x matches and the angles become (0, 90, 0).
void ControlEffectObject::DirectionEff(hm::Transform* tr, hm::Vector3 myPos, float xSize, float ySize, float zSize,
                                       std::string_view dirEff, int k) {
  const auto onFace = [k](float a, float b) { return CompareFloat(a, b, k); };
  tr->SetLocalRotation(hm::Quaternion::Identity());
  std::string_view face;
  if (onFace(myPos.x, xSize / 2)) face = "x";
  if (onFace(myPos.x, -xSize / 2)) face = "-x";
  if (onFace(myPos.y, ySize / 2)) face = "y";
  if (onFace(myPos.y, -ySize / 2)) face = "-y";
  if (onFace(myPos.z, zSize / 2)) face = "z";
  if (onFace(myPos.z, -zSize / 2)) face = "-z";
  int x = 0, y = 0, z = 0;
  GetTran(x, y, z, dirEff, face);
  tr->SetLocalEulerAngles(hm::Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
}

// The products reduce to k * (a - b), so two values match when they differ by less than 1/k. With
// k 10, 0.52 and 0.5 give 0.2 and match, while 0.65 and 0.5 give 1.5 and do not. A k of zero gives
// NaN, which matches nothing.
bool ControlEffectObject::CompareFloat(float a, float b, int k) {
  const float c = static_cast<float>(k);
  const float d = (c * a * c - c * b * c) / c;
  return std::trunc(d) == 0.0f && d != std::numeric_limits<float>::infinity();
}

// The axis missing from both names gets the quarter turn, negative about x, and a minus sign adds
// 180 degrees the same way. From z to x only y is missing, giving (0, 90, 0); z to -x gives (0,
// 270, 0) and z to y gives (-90, 0, 0).
void ControlEffectObject::GetTran(int& x, int& y, int& z, std::string_view dirFrom, std::string_view dirTo) {
  x = y = z = 0;
  if (dirTo.empty()) return;
  const std::string s = std::string(dirFrom) + std::string(dirTo);
  if (dirFrom.find(dirTo) != std::string_view::npos || dirTo.find(dirFrom) != std::string_view::npos) return;
  const auto has = [&s](char c) { return s.find(c) != std::string::npos; };
  const int fx = has('x') ? 0 : -1;
  const int fy = has('y') ? 0 : 1;
  const int fz = has('z') ? 0 : 1;
  const bool negative = has('-');
  x = 90 * fx + (negative ? 180 * fx : 0);
  y = 90 * fy + (negative ? 180 * fy : 0);
  z = 90 * fz + (negative ? 180 * fz : 0);
}

// The list is replaced by a changed copy and never edited in place, so a raise in progress keeps
// walking its own. The returned id is what RemoveOnBehit takes.
int ControlEffectObject::AddOnBehit(HitHandler handler) {
  auto next = std::make_shared<std::vector<Handler>>(*onBehit_);
  next->push_back({nextHandler_, std::move(handler)});
  onBehit_ = std::move(next);
  return nextHandler_++;
}

// An unknown id removes nothing. A handler removed during a raise can still be called by that
// raise, so what it captures must outlive it.
void ControlEffectObject::RemoveOnBehit(int id) {
  auto next = std::make_shared<std::vector<Handler>>(*onBehit_);
  std::erase_if(*next, [id](const Handler& h) { return h.id == id; });
  onBehit_ = std::move(next);
}

void ControlEffectObject::RaiseOnBehit(hm::Vector3 point) const {
  const auto handlers = onBehit_;  // a handler may replace the list meanwhile
  for (const Handler& h : *handlers) h.fn(point);
}

}  // namespace VIrizuzu
