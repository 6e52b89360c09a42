/*
 * Moves the flame and shock-wave projectiles, applies their damage to zombies and tints the
 * muzzle-flash light. Init stores the shot's values and creates a fresh SkillHitSource, Update
 * moves the object until its time is up, and trigger contacts deal the damage in between. The
 * source doubles as the launched flag: while it is null, Update despawns the object and contacts
 * are ignored. At the end the kills are read from the source, reported, and only then is the
 * source dropped. DespawnEffect and ReportProjectileKills are shared with other projectiles.
 */
#include "game/battle/effects/ShotProjectiles.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Lighting.h"
#include "game/battle/Gameplay.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerServices.h"
#include "game/zombies/FastCollider.h"
#include "game/config/ConfigSkill.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/world/ZombieTypes.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {

using hm::Vector3;

void DespawnEffect(hm::SceneObject& object) {
  hm::ObjectPool* pool = hm::PoolRegistry::Find(EffectPoolManager::kPoolName);
  // An object the pool does not count as spawned, such as one already returned, is only switched
  // off.
  if (pool && pool->IsSpawned(&object)) {
    pool->Despawn(&object, false);
    return;
  }
  object.SetActive(false);
}

void ReportProjectileKills(int32_t kills) {
  MainUIEvent::CheckMultiKill(kills, PlayerServices::Current(), Gameplay::Existing());
}

namespace {

// The HUD's current chance wins over the built-in 0.1, which applies only when there is no HUD
// object.
float FlameHeadChance() {
  const MainUIEvent* ui = MainUIEvent::Existing();
  return ui ? ui->percentFlameHitHead : Flame::HITSHOT_PERCENT;
}

float CastRadius() {
  const MainUIEvent* ui = MainUIEvent::Existing();
  return ui && ui->gunConfigCur ? ui->gunConfigCur->radius_Cast() : 0.0f;
}

// Looks only on the collider's own object, not its parents. Null means the contact was not a
// zombie.
ZombieBase* ZombieOf(hm::Collider* other) {
  return other ? other->sceneObject()->GetComponent<ZombieBase>() : nullptr;
}

// Each launch gets its own source, so a reused projectile starts at zero kills and an earlier
// flight's kills are not counted again.
std::shared_ptr<SkillHitSource> FreshSource(int32_t damage, bool isCrit) {
  auto source = std::make_shared<SkillHitSource>();
  source->damage = damage;
  source->isCrit = isCrit;
  return source;
}

}  // namespace

// ---- flame ----

void Flame::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  lifeTime = props.value("lifeTime", lifeTime);
  speed = props.value("speed", speed);
}

// A roll of 33 gives 0, 34 gives 1 and 70 gives 2, so the three clips are about equally likely.
int32_t Flame::OnFireAnimIndex(int32_t k) {
  for (std::size_t i = 0; i < ONFIRE_ANIM_PERCENT.size(); ++i) {
    if (ONFIRE_ANIM_PERCENT[i] >= k) return static_cast<int32_t>(i);
  }
  return 0;
}

void Flame::Init(Vector3 des, int32_t dmg, bool crit, bool freezebyskin) {
  fromPoint = transform()->position();
  toPoint = des;
  // Not normalised, so speed multiplies the whole distance. With the default speed 2, a point 10
  // away means 20 units a second, or about 12 units in the default 0.6 seconds.
  direction = des - fromPoint;
  damage = dmg;
  isCrit = crit;
  freezeBySkin = freezebyskin;
  hitcounter = 0;
  currentTime = lifeTime;
  source = FreshSource(dmg, crit);
  if (direction.SqrMagnitude() > 0.0f) transform()->SetForward(direction);
  transform()->SetLocalScale(Vector3::One());
  counted_ = false;
}

void Flame::AddKill() {
  if (source) source->AddKill();
}

int32_t Flame::kills() const { return source ? source->kills : 0; }

// The counter is shared by all flames. It follows enabling and disabling, not launching, so the
// two calls must stay paired.
void Flame::OnEnable() { ++GunController::flameCounter; }
void Flame::OnDisable() { --GunController::flameCounter; }

void Flame::Update() {
  // A preloaded copy that nobody launched goes straight back.
  if (!source) {
    DespawnEffect(*sceneObject());
    return;
  }
  const float dt = hm::Time::deltaTime();
  transform()->Translate(direction * (speed * dt), hm::Space::World);
  if (currentTime > 0.0f) {
    currentTime -= dt;
    return;
  }
  if (!counted_) {
    counted_ = true;
    // Must come before the reset below, because kills() returns 0 once the source is gone.
    ReportProjectileKills(kills());
  }
  source.reset();
  DespawnEffect(*sceneObject());
}

void Flame::OnTriggerEnter(hm::Collider* other) {
  if (!source || hitcounter >= kMaxContacts) return;
  // Counted before the zombie check, so walls and other colliders use up the two contacts as well.
  ++hitcounter;
  if (ZombieBase* zombie = ZombieOf(other)) HitZombie(*zombie);
}

// The order decides who takes the hit: a shield always does, then a hat on a head hit, then the
// bare head if the roll succeeds. Everything else, including a body hit on a zombie with a hat,
// sets the zombie on fire.
void Flame::HitZombie(ZombieBase& zombie) {
  bool headHit = false;
  if (FastCollider* head = zombie.headCollider.Get()) {
    Vector3 point, onCollider;
    // Tests the aim line from muzzle to target point, widened by the cast radius, and not the
    // flame's present position.
    headHit = head->IsCylindricalIntersect(fromPoint, toPoint, CastRadius(), point, onCollider);
  }
  const Vector3 at = transform()->position();
  const ZombieEquipment* equipment = zombie.zombieEquipment.Get();
  const bool shield = equipment && equipment->ShieldEquip;
  const bool hat = equipment && equipment->HatEquip;
  if (shield) {
    zombie.BeHit(damage, ZombiePart::Shield, at, direction, isCrit, false, false, freezeBySkin);
  } else if (hat && headHit) {
    zombie.BeHit(damage, ZombiePart::Hat, at, direction, isCrit, false, true, freezeBySkin);
  } else if (!hat && headHit && hm::Random::Engine().Value() < FlameHeadChance()) {
    zombie.BeHit(damage, ZombiePart::Head, at, direction, isCrit, false, true, freezeBySkin);
  } else {
    const int32_t i = OnFireAnimIndex(hm::Random::Engine().Range(1, 101));
    // The roll's index is added to OnFire1, so the burning clips must stay consecutive in
    // AnimSkill. A roll of 50 gives index 1, the clip after OnFire1.
    const AnimSkill skill =
        zombie.CanEffectByFlame() ? static_cast<AnimSkill>(static_cast<int32_t>(AnimSkill::OnFire1) + i) : AnimSkill::Fire;
    zombie.BeHitSkill(ZombiePart::None, skill, damage, at, zombie.transform()->position(), Skill_Type::FireEnvir, false,
                      nullptr, source, false, freezeBySkin);
  }
}

// ---- shock wave ----

void ShockWave::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  lifeTime = props.value("lifeTime", lifeTime);
  speed = props.value("speed", speed);
}

void ShockWave::Init(Vector3 des, int32_t dmg, bool crit, bool freezebyskin) {
  currentState = eShockWave::Init;
  damage = dmg;
  isCrit = crit;
  freezeBySkin = freezebyskin;
  source = FreshSource(dmg, crit);
  // Also unnormalised: at the default speed 2 and lifetime 0.5 the wave covers just under the full
  // distance to des, since the frame that reaches lifeTime no longer moves it.
  move = des - transform()->position();
}

void ShockWave::AddKill() {
  if (source) source->AddKill();
}

int32_t ShockWave::kills() const { return source ? source->kills : 0; }

void ShockWave::Update() {
  if (!source) {
    DespawnEffect(*sceneObject());
    return;
  }
  switch (currentState) {
    // The first Update only resets the timer, so the wave spends one frame at the muzzle. Init
    // leaves currentTime alone and relies on this.
    case eShockWave::Init:
      currentState = eShockWave::Move;
      currentTime = 0.0f;
      break;
    case eShockWave::Move: {
      const float dt = hm::Time::deltaTime();
      currentTime += dt;
      if (currentTime >= lifeTime) {
        currentState = eShockWave::Destroy;
      } else {
        transform()->Translate(move * (speed * dt), hm::Space::World);
      }
      break;
    }
    case eShockWave::Destroy:
      ReportProjectileKills(kills());
      source.reset();
      DespawnEffect(*sceneObject());
      break;
  }
}

void ShockWave::OnTriggerEnter(hm::Collider* other) {
  if (!source) return;
  if (ZombieBase* zombie = ZombieOf(other)) {
    const Vector3 at = transform()->position();
    // Aims one unit above the zombie's origin and doubles the offset. A wave at (0, 1, 0) and a
    // zombie at (0, 0, 3) give a push of (0, 0, 6). Unlike the flame, the wave has no contact
    // limit.
    const Vector3 push = (zombie->transform()->position() + Vector3(0.0f, 1.0f, 0.0f) - at) * 2.0f;
    zombie->BeHitSkill(ZombiePart::None, AnimSkill::Fire, damage, at, push, Skill_Type::None, true, source, nullptr,
                       false, freezeBySkin);
  }
}

// Solid collisions are only logged. Damage comes from trigger contacts alone.
void ShockWave::OnCollisionEnter(const hm::Collision& collision) {
  if (hm::SceneObject* other = collision.sceneObject()) hm::LogWarning(other->name());
}

// ---- muzzle-flash light ----

void FlashLightColor::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "FlashLight", ctx, FlashLight);
  if (const auto it = props.find("FlashColor"); it != props.end() && it->is_array()) {
    FlashColor.clear();
    for (const auto& c : *it) {
      // Entries without exactly four parts are skipped, which moves the later colours down one
      // index.
      if (c.is_array() && c.size() == 4) FlashColor.emplace_back(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>());
    }
  }
}

void FlashLightColor::SetColor(uint8_t indexColor) {
  hm::Light* light = FlashLight.Get();
  // An index past the end leaves the light's colour as it is.
  if (light && indexColor < FlashColor.size()) light->color = FlashColor[indexColor];
}

// Parts are parsed into a local array, so the light is untouched until all four have been read.
// "255:51:0:255" becomes (1, 0.2, 0, 1).
void FlashLightColor::SetColor(std::string_view colorData, uint8_t indexColor) {
  std::array<float, 4> parts{};
  std::size_t count = 0;
  bool ok = !colorData.empty();
  std::size_t start = 0;
  while (ok) {
    const std::size_t end = colorData.find(':', start);
    const std::string_view piece = colorData.substr(start, end == std::string_view::npos ? end : end - start);
    if (count >= parts.size()) {
      ok = false;
      break;
    }
    const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), parts[count]);
    // The number must fill its whole piece, so "12a", a leading space or the empty piece after a
    // trailing colon fails.
    ok = ec == std::errc() && ptr == piece.data() + piece.size() && !piece.empty();
    ++count;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (!ok || count != parts.size()) {
    SetColor(indexColor);
    return;
  }
  if (hm::Light* light = FlashLight.Get()) light->color = {parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts[3] / 255.0f};
}

void RegisterShotProjectileComponents() {
  hm::ComponentRegistry::Register<Flame>("Flame");
  hm::ComponentRegistry::Register<ShockWave>("ShockWave");
  hm::ComponentRegistry::Register<FlashLightColor>("FlashLightColor");
}

}  // namespace VIrizuzu
