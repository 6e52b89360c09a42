/*
 * Picks the zombies an ability reaches and passes them to their ability effect controls with the
 * summed settings, the centre and a ragdoll flag. Initialize fetches the settings that match
 * skilltype and has to run before a hit, because without settings nothing is applied. A hit calls
 * FindZombies, which refills zombiesAffected, and then works through a copy of that list in order.
 * The kinds differ in that order: area attacks sort by distance, ice keeps the pool's order, and
 * lightning takes the nearest zombies up to the chain length.
 */
#include "game/battle/abilities/SpAb.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/abilities/SkillEffects.h"
#include "game/battle/player/PlayerController.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/framework/DeviceInfo.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieSbApEffControl.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieWalk.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu {
namespace {

constexpr float kBigDogRadius = 1.25f;
constexpr float kEffectLife = 3.0f;

ZombieBase* ZombieOf(hm::SceneObject* object) { return object ? object->GetComponent<ZombieBase>() : nullptr; }

bool Usable(const ZombieBase& zombie) { return !zombie.isDespawned && zombie.initZombieState == InitState::INIT_END; }

// Where an area ability measures a zombie: a walker at its feet.
hm::Vector3 AreaPosition(ZombieBase& zombie) {
  if (dynamic_cast<ZombieWalk*>(&zombie)) {
    if (const hm::Transform* feet = zombie.transform()->Find(ZombieWalk::kFeetBone)) return feet->position();
  }
  return zombie.transform()->position();
}

// A dog scaled above 1 on x is reached from a quarter farther away: a radius of 4 becomes 5. A
// scale of exactly 1 leaves the radius alone.
float AreaRadius(ZombieBase& zombie, float radius) {
  const bool bigDog = zombie.ZOMBIE_TYPE() == ZombieModel::Dog && zombie.transform()->localScale().x > 1.0f;
  return bigDog ? radius * kBigDogRadius : radius;
}

// Null means the kind has no total here; the Initialize methods then leave the settings already
// stored in place.
std::shared_ptr<SkillSpAbConfig> TotalFor(Skill_Type type) {
  HSystem* sys = HSystem::instance();
  if (!sys) return nullptr;
  switch (type) {
    case Skill_Type::Fire: return sys->GetTotalFireSkill();
    case Skill_Type::Ice: return sys->GetTotalIceSkill();
    case Skill_Type::Lightning: return sys->GetTotalLightningSkill();
    case Skill_Type::FireEnvir: return sys->GetTotalFireEnvirSkill();
    case Skill_Type::FireMiniGrenade: return sys->GetTotalFireMiniGrenadeSkill();
    case Skill_Type::FireSpecal: return sys->GetTotalFireSpecialSkill();
    default: return nullptr;
  }
}

void Apply(ZombieBase& zombie, const SkillSpAbConfig& config, hm::Vector3 point, Skill_Type type, bool ragdoll,
           uint8_t freezeTime) {
  if (ZombieSbApEffControl* effect = zombie.zombieSbApEffControl.Get()) {
    effect->InitializeSpAb(config, point, type, ragdoll, freezeTime);
  }
}

}  // namespace

const char* SkillTypeName(Skill_Type type) {
  // The enum's number is the index, so the order of the names must follow its values; a number
  // past the end gives "None".
  static constexpr const char* kNames[] = {"None", "Fire", "Ice", "Lightning", "FireEnvir", "FireMiniGrenade",
                                           "FireSpecal", "OnFire1", "OnFire2", "OnFire3"};
  const auto i = static_cast<std::size_t>(type);
  return i < std::size(kNames) ? kNames[i] : "None";
}

// --- base ---

void SpAb::OnUpdate(float deltaTime) {
  // Status turns Ready on the call after the counter reaches zero, not on the one that takes off
  // the last second.
  if (timeCooldown_ < 1) {
    status = SpAbStatus::Ready;
    return;
  }
  timeElapsed += deltaTime;
  if (timeElapsed >= 1.0f) {
    // Subtracting instead of resetting keeps the remainder: 0.9 plus a frame of 0.3 makes 1.2, so
    // one second is counted and 0.2 carried over.
    timeElapsed -= 1.0f;
    --timeCooldown_;
  }
}

void SpAb::FinishInitialize() {
  // Missing settings are only logged; the ability still becomes Ready, and its hit then applies
  // nothing.
  if (!config_) hm::LogError(std::string("Can not find ") + SkillTypeName(skilltype));
  status = SpAbStatus::Ready;
  timeElapsed = 0.0f;
  timeCooldown_ = 0;
}

std::vector<ZombieBase*> SpAb::SpawnedZombies() {
  std::vector<ZombieBase*> out;
  HSystem* sys = HSystem::instance();
  ZombiePoolManager* pool = sys ? sys->zombilePool.Get() : nullptr;
  if (!pool) return out;
  out.reserve(pool->zombiesSpawned.size());
  for (const hm::Ref<ZombieBase>& z : pool->zombiesSpawned) {
    if (ZombieBase* zombie = z.Get()) out.push_back(zombie);
  }
  return out;
}

PlayerController* SpAb::Player() {
  HSystem* sys = HSystem::instance();
  return sys ? sys->player.Get() : nullptr;
}

void SpAb::SpawnStepEffect(StepSkill step, hm::Vector3 at) const {
  const auto table = ConfigManager::instance().configSkillSpAbEff();
  const std::string path =
      table ? table->GetSkillSpAbEff(static_cast<int>(skilltype), static_cast<int>(step)) : std::string();
  if (path.empty() || !EffectPoolManager::IsInstanceValid()) return;
  EffectPoolManager* pool = EffectPoolManager::instance();
  hm::SceneObject* effect = pool->SpawnEff(path);
  if (!effect) return;
  effect->transform()->SetPosition(at);
  pool->DeSpawnEffByTime(effect->transform(), kEffectLife);
}

// --- area (every fire kind) ---

void SpAbArea::Initialize() {
  if (auto total = TotalFor(skilltype); total && skilltype != Skill_Type::Lightning) {
    fireSpABConfig(std::move(total));
  }
  FinishInitialize();
}

void SpAbArea::Initialize(Skill_Type aniSkill) {
  // The kind is set first because Initialize looks the settings up by it.
  skilltype = aniSkill;
  Initialize();
}

int32_t SpAbArea::RagdollCount() {
  switch (DeviceInfo::instance().performanceLevel) {
    case DeviceInfo::PerformanceLevel::High: return 3;
    case DeviceInfo::PerformanceLevel::Medium: return 1;
    default: return 0;
  }
}

void SpAbArea::FindZombies(hm::SceneObject* behitObject, hm::Vector3 pointHit) {
  zombiesAffected.clear();
  const float radius = fireSpABConfig() ? static_cast<float>(fireSpABConfig()->areaOfEffect) : 0.0f;
  ZombieBase* hit = ZombieOf(behitObject);
  // The struck zombie skips the radius and initialisation tests. Its distance of 0 sorts it ahead
  // of zombies farther off, which puts it first in line for a ragdoll.
  if (hit && !hit->isDead()) zombiesAffected.emplace_back(0.0f, hit);
  for (ZombieBase* z : SpawnedZombies()) {
    if (z == hit || !Usable(*z)) continue;
    const hm::Vector3 at = AreaPosition(*z);
    const float r = AreaRadius(*z, radius);
    const float sq = (at - pointHit).SqrMagnitude();
    // Comparing squares leaves out the rim: at a radius of 4, a zombie exactly 4 away gives 16 >=
    // 16 and is skipped. Without settings the radius is 0, so no zombie passes.
    if (sq >= r * r || z->isDead() || z->isDeadAlready) continue;
    zombiesAffected.emplace_back((at - pointHit).Magnitude(), z);
  }
  std::sort(zombiesAffected.begin(), zombiesAffected.end(),
            [](const ZombieSkillAffect& a, const ZombieSkillAffect& b) { return a.distance < b.distance; });
}

void SpAbArea::OnFirstHit(hm::SceneObject* behitObject, hm::Vector3 pointHit) {
  FindZombies(behitObject, pointHit);
  const int32_t ragdolls = RagdollCount();
  if (const auto config = fireSpABConfig()) {
    int32_t i = 0;
    // Runs over a copy, so the loop stays valid if applying an effect changes zombiesAffected.
    for (const ZombieSkillAffect& a : std::vector<ZombieSkillAffect>(zombiesAffected)) {
      ++i;
      // The nearest zombie has i = 1: with a ragdoll count of 3, entries 1 to 3 fall as ragdolls
      // and the fourth does not.
      if (a.zombie) Apply(*a.zombie, *config, pointHit, skilltype, i <= ragdolls, 0);
    }
  }
  SpawnStepEffect(StepSkill::Step3, pointHit);
  // Listeners are told even when no zombie was reached.
  onfinishedUserSpAb.Invoke();
}

void SpAbArea::OnFirstHit() {
  PlayerController* player = Player();
  OnFirstHit(nullptr, player ? player->transform()->position() : hm::Vector3::Zero());
}

// --- ice ---

void SpAbIce::Initialize() {
  skilltype = Skill_Type::Ice;
  if (auto total = TotalFor(Skill_Type::Ice)) fireSpABConfig(std::move(total));
  FinishInitialize();
}

void SpAbIce::Initialize(Skill_Type aniSkill) {
  skilltype = aniSkill;
  Initialize();
}

// Unlike the area search, this one measures at the zombie's root, gives large dogs no extra reach
// and does not sort, since an ice hit treats the whole list alike.
void SpAbIce::FindZombies(hm::SceneObject* behitObject, hm::Vector3 pointHit) {
  zombiesAffected.clear();
  const float radius = fireSpABConfig() ? static_cast<float>(fireSpABConfig()->areaOfEffect) : 0.0f;
  ZombieBase* hit = ZombieOf(behitObject);
  if (hit) zombiesAffected.emplace_back(0.0f, hit);
  for (ZombieBase* z : SpawnedZombies()) {
    if (z == hit || !Usable(*z)) continue;
    const hm::Vector3 at = z->transform()->position();
    if ((at - pointHit).SqrMagnitude() >= radius * radius || z->isDead()) continue;
    zombiesAffected.emplace_back((at - pointHit).Magnitude(), z);
  }
}

void SpAbIce::OnFirstHit(hm::SceneObject* /*behitObject*/, hm::Vector3 pointHit) {
  FindZombies(nullptr, pointHit);
  // Read once per hit, so the zombies of one hit share the same freeze time.
  const uint8_t freeze = ZombieServices::Current().GunSkinFreezeTime();
  if (const auto config = fireSpABConfig()) {
    for (const ZombieSkillAffect& a : std::vector<ZombieSkillAffect>(zombiesAffected)) {
      if (a.zombie) Apply(*a.zombie, *config, pointHit, skilltype, true, freeze);
    }
  }
  onfinishedUserSpAb.Invoke();
}

void SpAbIce::OnFirstHit() { OnFirstHit(nullptr, hm::Vector3::Zero()); }

// --- lightning ---

void SpAbLightning::Initialize() {
  skilltype = Skill_Type::Lightning;
  if (auto total = TotalFor(Skill_Type::Lightning)) fireSpABConfig(std::move(total));
  FinishInitialize();
}

void SpAbLightning::FindZombies(hm::SceneObject* /*behitObject*/, hm::Vector3 pointHit) {
  // Despawned and unstarted zombies sit in the pool; a chain through them would light up nothing.
  std::vector<std::pair<ZombieBase*, hm::Vector3>> candidates;
  for (ZombieBase* z : SpawnedZombies()) {
    if (Usable(*z) && z->sceneObject()->activeInHierarchy()) candidates.emplace_back(z, z->transform()->position());
  }
  zombiesAffected.clear();
  const auto config = fireSpABConfig();
  const int32_t chain = config ? config->numChain : 0;
  const float radius = config ? static_cast<float>(config->areaOfEffect) : 0.0f;
  // Each round takes the nearest remaining zombie, measured from the centre and not from the
  // previous link. With a radius of 10, a chain of 4 and distances of 4, 12, 7 and 2, the rounds
  // pick 2, 4 and 7; the fourth finds nothing in range and stops.
  for (int32_t n = 0; n < chain; ++n) {
    auto best = candidates.end();
    float bestSq = radius * radius;
    for (auto it = candidates.begin(); it != candidates.end(); ++it) {
      const float sq = (it->second - pointHit).SqrMagnitude();
      if (sq < bestSq) {
        bestSq = sq;
        best = it;
      }
    }
    if (best == candidates.end()) break;
    zombiesAffected.emplace_back(0.0f, best->first);
    // Taking the pick out keeps a zombie from joining the chain twice. The erase invalidates
    // iterators, so the next round searches afresh.
    candidates.erase(best);
  }
}

// Both arguments are ignored: the chain is centred on the player, or on the origin when there is
// none.
void SpAbLightning::OnFirstHit(hm::SceneObject* /*behitObject*/, hm::Vector3 /*pointHit*/) {
  PlayerController* player = Player();
  const hm::Vector3 centre = player ? player->transform()->position() : hm::Vector3::Zero();
  FindZombies(nullptr, centre);
  const auto config = fireSpABConfig();
  if (!config) return;
  hm::SceneObject* previous = nullptr;
  for (const ZombieSkillAffect& a : std::vector<ZombieSkillAffect>(zombiesAffected)) {
    if (!a.zombie) continue;
    Apply(*a.zombie, *config, centre, Skill_Type::Lightning, true, 0);
    hm::Transform* bone = a.zombie->transform()->Find("Bip001");
    hm::SceneObject* anchor = bone ? bone->sceneObject() : a.zombie->sceneObject();
    // The first zombie only sets previous, so 3 zombies are joined by 2 links.
    if (previous) {
      hm::World* world = hm::World::Current();
      if (!world) break;
      hm::SceneObject* link = world->CreateObject("LightningLink");
      link->AddComponent<EffectSkillOnLine>()->PlayEffect(previous, anchor, config->timeAlive);
    }
    previous = anchor;
  }
}

void SpAbLightning::OnFirstHit() {
  OnFirstHit(nullptr, hm::Vector3::Zero());
  // The player's show plays even when the chain found no zombie.
  if (PlayerController* player = Player()) player->PlayLightingShow();
}

}  // namespace VIrizuzu
