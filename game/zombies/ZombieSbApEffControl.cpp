#include "game/zombies/ZombieSbApEffControl.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/abilities/SkillEffects.h"
#include "game/battle/player/PlayerServices.h"
#include "game/world/FastCollider.h"
#include "game/config/ConfigSkill.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieModelData.h"

namespace VIrizuzu {

namespace {

// The bone paths start at the skeleton's root, which sits somewhere below the zombie's object.
hm::Transform* FindBoneBelow(hm::Transform& tran, const std::string& path) {
  if (hm::Transform* bone = tran.Find(path)) return bone;
  for (hm::Transform* child : tran.children()) {
    if (hm::Transform* bone = FindBoneBelow(*child, path)) return bone;
  }
  return nullptr;
}

std::vector<EffectSkillOnPart*> Holders(const ZombieBase& owner) {
  return owner.sceneObject()->GetComponentsInChildren<EffectSkillOnPart>(true);
}

bool IsFireKind(Skill_Type type) {
  return type == Skill_Type::Fire || type == Skill_Type::FireEnvir || type == Skill_Type::FireMiniGrenade;
}

// A zombie frozen by a gun skin counts for the quests once per freeze.
void CountFreeze() {
  PlayerServices& quests = PlayerServices::Current();
  quests.CountQuest(PlayerCounts::QuestFreezeZombie, 1);
  quests.RaiseQuestProperty(PlayerCounts::PropertyFreezeZombieConc, 1);
  quests.CountDailyQuest(PlayerCounts::DailyFreezeZombie, 1);
}

}  // namespace

void ZombieSbApEffControl::Start() {
  if (!zombie) zombie = sceneObject()->GetComponent<ZombieBase>();
  ZombieBase* owner = zombie.Get();
  if (!owner) return;
  Bind(*owner);
  AddScriptEffectOnZombie(*owner);
}

void ZombieSbApEffControl::AddScriptEffectOnZombie(ZombieBase& owner) {
  if (!Holders(owner).empty()) return;
  hm::Transform& root = *owner.transform();
  for (const int32_t bone : {BonePartName::KneeLeft, BonePartName::KneeRight, BonePartName::ForeArmLeft,
                             BonePartName::ForeArmRight}) {
    AddScriptEffectTo(root, bone);
  }
  if (EffectSkillOnPart* abdomen = AddScriptEffectTo(root, BonePartName::AbdominalCenter)) abdomen->isCanEffIce = true;
  if (Holders(owner).empty()) owner.sceneObject()->AddComponent<EffectSkillOnPart>()->isCanEffIce = true;
}

EffectSkillOnPart* ZombieSbApEffControl::AddScriptEffectTo(hm::Transform& tran, int32_t partBone) {
  const std::string& path = ZombieBone::GetNameByBonePartName(partBone);
  hm::Transform* bone = path.empty() ? nullptr : FindBoneBelow(tran, path);
  return bone ? bone->sceneObject()->AddComponent<EffectSkillOnPart>() : nullptr;
}

void ZombieSbApEffControl::Bind(ZombieBase& owner) {
  zombie = &owner;
  owner.zombieSbApEffControl = this;
  owner.OnZombieInit.UnsubscribeAll(this);
  owner.OnZombieDestroyed.UnsubscribeAll(this);
  owner.OnZombieInit.Subscribe(this, [this] { OnZombieInit(); });
  owner.OnZombieDestroyed.Subscribe(this, [this] { OnZombieDestroyed(); });
  bound_ = &owner;
}

void ZombieSbApEffControl::OnDestroy() {
  if (bound_) {
    bound_->OnZombieInit.UnsubscribeAll(this);
    bound_->OnZombieDestroyed.UnsubscribeAll(this);
    bound_ = nullptr;
  }
}

void ZombieSbApEffControl::InitializeSpAb(const SkillSpAbConfig& record, const hm::Vector3& pointHit, Skill_Type type,
                                          bool isRagdoll, uint8_t freezeTime) {
  DeActiveEffect();
  totalDam = record.totalDam;
  damPerSecond = record.damPerSecond;
  timeAlive = freezeTime != 0 ? freezeTime : record.timeAlive;
  specialEff = record.specialEff;
  skilltype = type;
  const bool fire = type == Skill_Type::FireEnvir || type == Skill_Type::FireMiniGrenade ||
                    type == Skill_Type::FireSpecal;
  animSkill = fire ? AnimSkill::Fire : static_cast<AnimSkill>(static_cast<int32_t>(type));
  if (ZombieBase* owner = zombie.Get()) {
    if (type == Skill_Type::Lightning) owner->SetAnimationSpeed(specialEff / 100.0f);
    if (type == Skill_Type::Ice) owner->FreezeZombie();
    if (type == Skill_Type::Fire) {
      if (owner->IsBoss()) {
        totalDam = static_cast<int32_t>(std::trunc(record.percentdamageonboss / 100.0 * owner->totalHP));
      } else if (record.instancekill == 1) {
        totalDam = owner->totalHP;
      }
    }
    ActiveEffect(skilltype);
    const hm::Vector3 at = owner->transform()->position();
    owner->BeHitSkill(ZombiePart::None, animSkill, totalDam, pointHit, at - pointHit, type, isRagdoll, nullptr,
                      nullptr, false, false);
  }
  if (freezeTime != 0) CountFreeze();
  IsUpdateSpab = true;
}

void ZombieSbApEffControl::ActiveEffect(Skill_Type type) {
  shownKinds |= 1 << static_cast<int32_t>(type);
  ZombieBase* owner = zombie.Get();
  if (!owner) return;
  const float scale = owner->transform()->localScale().x;
  const float size = IsFireKind(type) ? scale * 2.0f : scale;
  for (EffectSkillOnPart* holder : owner->sceneObject()->GetComponentsInChildren<EffectSkillOnPart>()) {
    holder->PlayEffect(type, size);
  }
}

void ZombieSbApEffControl::DeActiveEffect() {
  ZombieBase* owner = zombie.Get();
  if (owner && owner->beingFrozen) owner->UnfreezeZombie();
  // A lightning slow replaced or ended early gives the speed back unless something else holds it.
  if (owner && IsUpdateSpab && skilltype == Skill_Type::Lightning && !owner->beingFrozen && !owner->beingSlow) {
    owner->SetAnimationSpeed(1.0f);
  }
  if (owner) {
    for (EffectSkillOnPart* holder : Holders(*owner)) holder->StopEffect();
  }
  shownKinds = 0;
}

void ZombieSbApEffControl::DeActiveEffect(Skill_Type type) {
  if (ZombieBase* owner = zombie.Get()) {
    owner->UnfreezeZombie();
    // Ending lightning gives the speed back unless something else holds it down.
    if (type == Skill_Type::Lightning && !owner->beingFrozen && !owner->beingSlow) owner->SetAnimationSpeed(1.0f);
    for (EffectSkillOnPart* holder : Holders(*owner)) holder->StopEffect(type);
  }
  shownKinds &= ~(1 << static_cast<int32_t>(type));
}

void ZombieSbApEffControl::Update() { Step(hm::Time::deltaTime()); }

void ZombieSbApEffControl::Step(float deltaTime) {
  if (!IsUpdateSpab) return;
  elapsedTime += deltaTime;
  if (elapsedTime <= kTickSeconds) return;
  elapsedTime = 0.0f;
  ZombieBase* owner = zombie.Get();
  if (owner && owner->IsInitialized() && !owner->isDead()) owner->ReduceHPBySkill(animSkill, damPerSecond);
  timeAlive -= 1.0f;
  if (timeAlive > 0.0f) return;
  if (owner) DeActiveEffect(skilltype);
  IsUpdateSpab = false;
}

void ZombieSbApEffControl::OnZombieInit() {
  IsUpdateSpab = false;
  DeActiveEffect();
}

void ZombieSbApEffControl::OnZombieDestroyed() {
  OnZombieInit();
  if (bound_) {
    bound_->OnZombieInit.UnsubscribeAll(this);
    bound_->OnZombieDestroyed.UnsubscribeAll(this);
    bound_ = nullptr;
  }
}

}  // namespace VIrizuzu
