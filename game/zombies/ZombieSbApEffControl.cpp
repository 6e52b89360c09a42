/*
 * Runs one timed ability effect at a time on a zombie. InitializeSpAb ends the previous effect,
 * takes over the new numbers, deals the opening hit and raises IsUpdateSpab; Update then feeds
 * Step, which takes health about once a second until timeAlive runs out. The looks belong to
 * holders on the bones, reached through ZombieServices, while this class keeps the timers. Bind
 * ties it to the zombie's init and destroyed events, which both cancel a running effect.
 */
#include "game/zombies/ZombieSbApEffControl.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/zombies/FastCollider.h"
#include "game/config/ConfigSkill.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieModelData.h"
#include "game/zombies/ZombieServices.h"

namespace VIrizuzu {

namespace {

// The bone paths start at the skeleton's root, which sits somewhere below the zombie's object.
hm::Transform* FindBoneBelow(hm::Transform& tran, const std::string& path) {
  // Depth first: the path is tried from this node before its children, and the first match wins.
  if (hm::Transform* bone = tran.Find(path)) return bone;
  for (hm::Transform* child : tran.children()) {
    if (hm::Transform* bone = FindBoneBelow(*child, path)) return bone;
  }
  return nullptr;
}

// The bone of that part name below `tran`; none without the bone.
hm::Transform* FindBone(hm::Transform& tran, int32_t partBone) {
  const std::string& path = ZombieBone::GetNameByBonePartName(partBone);
  return path.empty() ? nullptr : FindBoneBelow(tran, path);
}

// Kinds that ActiveEffect shows at double size. InitializeSpAb picks the fire animation by a
// different set, so a new fire kind has to be weighed in both.
bool IsFireKind(Skill_Type type) {
  return type == Skill_Type::Fire || type == Skill_Type::FireEnvir || type == Skill_Type::FireMiniGrenade;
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
  ZombieServices& looks = ZombieServices::Current();
  if (looks.HasSkillLooks(*owner.sceneObject())) return;
  hm::Transform& root = *owner.transform();
  for (const int32_t bone : {BonePartName::KneeLeft, BonePartName::KneeRight, BonePartName::ForeArmLeft,
                             BonePartName::ForeArmRight}) {
    AddScriptEffectTo(root, bone);
  }
  // The abdomen's holder (or the zombie's own, without any bone) shows fire and ice too.
  if (hm::Transform* abdomen = FindBone(root, BonePartName::AbdominalCenter)) {
    looks.AddSkillLook(*abdomen->sceneObject(), true);
  }
  if (!looks.HasSkillLooks(*owner.sceneObject())) looks.AddSkillLook(*owner.sceneObject(), true);
}

EffectSkillOnPart* ZombieSbApEffControl::AddScriptEffectTo(hm::Transform& tran, int32_t partBone) {
  hm::Transform* bone = FindBone(tran, partBone);
  return bone ? ZombieServices::Current().AddSkillLook(*bone->sceneObject(), false) : nullptr;
}

void ZombieSbApEffControl::Bind(ZombieBase& owner) {
  zombie = &owner;
  owner.zombieSbApEffControl = this;
  // Dropping old subscriptions first lets Bind run twice for one zombie, early and again from
  // Start, without handling an event twice.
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
  // Must come before the fields change: it reads the old skilltype and IsUpdateSpab to decide
  // whether a lightning slow has to be undone.
  DeActiveEffect();
  totalDam = record.totalDam;
  damPerSecond = record.damPerSecond;
  timeAlive = freezeTime != 0 ? freezeTime : record.timeAlive;
  specialEff = record.specialEff;
  skilltype = type;
  const bool fire = type == Skill_Type::FireEnvir || type == Skill_Type::FireMiniGrenade ||
                    type == Skill_Type::FireSpecal;
  // The cast relies on the remaining kinds having the same number in Skill_Type and AnimSkill.
  animSkill = fire ? AnimSkill::Fire : static_cast<AnimSkill>(static_cast<int32_t>(type));
  if (ZombieBase* owner = zombie.Get()) {
    // specialEff is a percentage of normal speed: 40 plays at 0.4.
    if (type == Skill_Type::Lightning) owner->SetAnimationSpeed(specialEff / 100.0f);
    if (type == Skill_Type::Ice) owner->FreezeZombie();
    if (type == Skill_Type::Fire) {
      // The boss test comes first, so instancekill cannot take a boss's whole health. At 5 percent
      // of 1250 health the hit is 62.5, cut to 62.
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
  // A zombie frozen by a gun skin counts for the quests once per freeze.
  if (freezeTime != 0) ZombieServices::Current().Tally(ZombieTally::SkinFreeze, 1);
  IsUpdateSpab = true;
}

void ZombieSbApEffControl::ActiveEffect(Skill_Type type) {
  shownKinds |= 1 << static_cast<int32_t>(type);
  ZombieBase* owner = zombie.Get();
  if (!owner) return;
  const float scale = owner->transform()->localScale().x;
  const float size = IsFireKind(type) ? scale * 2.0f : scale;
  ZombieServices::Current().ShowSkillLooks(*owner->sceneObject(), type, size);
}

// Thawing goes first because the speed test looks at beingFrozen. That test needs IsUpdateSpab
// too: skilltype keeps its value after an effect ends, and an old lightning effect would otherwise
// reset the speed.
void ZombieSbApEffControl::DeActiveEffect() {
  ZombieBase* owner = zombie.Get();
  if (owner && owner->beingFrozen) owner->UnfreezeZombie();
  // A lightning slow replaced or ended early gives the speed back unless something else holds it.
  if (owner && IsUpdateSpab && skilltype == Skill_Type::Lightning && !owner->beingFrozen && !owner->beingSlow) {
    owner->SetAnimationSpeed(1.0f);
  }
  if (owner) {
    ZombieServices::Current().HideAllSkillLooks(*owner->sceneObject());
  }
  shownKinds = 0;
}

void ZombieSbApEffControl::DeActiveEffect(Skill_Type type) {
  if (ZombieBase* owner = zombie.Get()) {
    owner->UnfreezeZombie();
    // Ending lightning gives the speed back unless something else holds it down.
    if (type == Skill_Type::Lightning && !owner->beingFrozen && !owner->beingSlow) owner->SetAnimationSpeed(1.0f);
    ZombieServices::Current().HideSkillLooks(*owner->sceneObject(), type);
  }
  shownKinds &= ~(1 << static_cast<int32_t>(type));
}

void ZombieSbApEffControl::Update() { Step(hm::Time::deltaTime()); }

void ZombieSbApEffControl::Step(float deltaTime) {
  if (!IsUpdateSpab) return;
  elapsedTime += deltaTime;
  // A tick needs strictly more than a second and drops the excess: frames of 0.4 s tick at 1.2 s,
  // and one long frame gives a single tick.
  if (elapsedTime <= kTickSeconds) return;
  elapsedTime = 0.0f;
  ZombieBase* owner = zombie.Get();
  // Damage lands before the time is cut, so a timeAlive of 3 gives three ticks and ends on the
  // third; 2.5 does as well.
  if (owner && owner->IsInitialized() && !owner->isDead()) owner->ReduceHPBySkill(animSkill, damPerSecond);
  timeAlive -= 1.0f;
  if (timeAlive > 0.0f) return;
  if (owner) DeActiveEffect(skilltype);
  IsUpdateSpab = false;
}

void ZombieSbApEffControl::OnZombieInit() {
  // Cleared before DeActiveEffect, which then hides the looks and thaws but leaves the animation
  // speed alone.
  IsUpdateSpab = false;
  DeActiveEffect();
}

void ZombieSbApEffControl::OnZombieDestroyed() {
  OnZombieInit();
  // From here the events reach this component again only after another Bind, and the null bound_
  // keeps OnDestroy off the zombie.
  if (bound_) {
    bound_->OnZombieInit.UnsubscribeAll(this);
    bound_->OnZombieDestroyed.UnsubscribeAll(this);
    bound_ = nullptr;
  }
}

}  // namespace VIrizuzu
