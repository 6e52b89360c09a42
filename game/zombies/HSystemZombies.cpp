/*
 * Connects zombie code to services that can be swapped on the running HSystem. The Current()
 * lookups prefer the object held by the HSystem instance and otherwise hand out a function-local
 * default, so callers get a usable reference even before a system exists. Default answers are
 * passed on to the event, quest and tutorial services or read from OtherShot, while the skill
 * looks are driven through EffectSkillOnPart components below the zombie. HSystem's own mesh pool
 * and animation loader are made here on first use.
 */
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "game/shell/HSystem.h"
#include "game/world/OtherShot.h"
#include "game/zombies/AnimationLoader.h"
#include "game/zombies/EffectSkillOnPart.h"
#include "game/zombies/ZombieEventServices.h"
#include "game/zombies/ZombieProgressSeams.h"
#include "game/zombies/ZombieServices.h"

namespace VIrizuzu {

// The child's name is the only record of the pool: the first call creates the host under the
// system's transform and later calls find it again, so renaming that child would lead to a second
// pool.
hm::ObjectPool& HSystem::meshPool() {
  if (hm::Transform* host = transform()->Find(kMeshPoolName)) {
    if (auto* pool = host->sceneObject()->GetComponent<hm::ObjectPool>()) return *pool;
  }
  hm::SceneObject* host = world()->CreateObject(kMeshPoolName, transform());
  auto* pool = host->AddComponent<hm::ObjectPool>();
  pool->SetPoolName(kMeshPoolName);
  return *pool;
}

AnimationLoader& HSystem::AnimLoader() {
  if (!animLoader) animLoader = std::make_shared<AnimationLoader>();
  return *animLoader;
}

// Resolved on every call, so a service set on the system later takes over from the defaults; a
// reference kept from an earlier call would still mean the former object.
ZombieServices& ZombieServices::Current() {
  static ZombieServices defaults;
  HSystem* system = HSystem::instance();
  return system && system->zombieServices ? *system->zombieServices : defaults;
}

std::shared_ptr<const ConfigLazyEventFrankensteinSkin> ZombieServices::configFrankensteinSkin() const {
  return ZombieEventServices::Current().FrankensteinSkins();
}

void ZombieServices::CountKill(ZombieModel kind) { ZombieQuestReports::Current().CountKill(kind); }

bool ZombieServices::TutorialKeepsVictimAlive() const { return ZombieTutorialServices::Current().KeepsVictimAlive(); }

bool ZombieServices::IsAtDefault() {
  const HSystem* system = HSystem::instance();
  return !system || !system->zombieServices;
}

ZombieEventServices& ZombieEventServices::Current() {
  static ZombieEventServices defaults;
  HSystem* system = HSystem::instance();
  return system && system->zombieEventServices ? *system->zombieEventServices : defaults;
}

bool ZombieEventServices::IsAtDefault() {
  const HSystem* system = HSystem::instance();
  return !system || !system->zombieEventServices;
}

void ZombieEventServices::ReportIfAtDefault() {
  if (IsAtDefault()) hm::LogInfo("seam at its default: ZombieEventServices (no live event dresses zombies)");
}

// Answered wherever a zombie stands, with or without a running battle: another shooter's damage,
// and the ability looks on the zombies' bones.
std::optional<int32_t> ZombieServices::ShotSourceDamage() const {
  // No source gives nullopt, which a caller can tell apart from a real damage of 0.
  if (!OtherShot::source) return std::nullopt;
  return OtherShot::damage;
}

EffectSkillOnPart* ZombieServices::AddSkillLook(hm::SceneObject& part, bool showsIce) {
  auto* holder = part.AddComponent<EffectSkillOnPart>();
  // The flag is only ever raised here; with showsIce false the component keeps its own initial
  // value.
  if (showsIce) holder->isCanEffIce = true;
  return holder;
}

bool ZombieServices::HasSkillLooks(hm::SceneObject& zombie) const {
  return !zombie.GetComponentsInChildren<EffectSkillOnPart>(true).empty();
}

void ZombieServices::ShowSkillLooks(hm::SceneObject& zombie, Skill_Type kind, float size) {
  // Unlike the has and hide calls, this search does not pass true, so looks on inactive objects
  // are not started but can still be stopped.
  for (EffectSkillOnPart* holder : zombie.GetComponentsInChildren<EffectSkillOnPart>()) holder->PlayEffect(kind, size);
}

void ZombieServices::HideSkillLooks(hm::SceneObject& zombie, Skill_Type kind) {
  for (EffectSkillOnPart* holder : zombie.GetComponentsInChildren<EffectSkillOnPart>(true)) holder->StopEffect(kind);
}

void ZombieServices::HideAllSkillLooks(hm::SceneObject& zombie) {
  for (EffectSkillOnPart* holder : zombie.GetComponentsInChildren<EffectSkillOnPart>(true)) holder->StopEffect();
}

}  // namespace VIrizuzu
