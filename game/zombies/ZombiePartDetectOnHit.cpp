/*
 * Turns a hit on one part of a zombie into damage at once, and into a lost limb or death a little
 * later. BeHit passes over dead and immune zombies, has CallMyPartHit deal the damage, and starts
 * a routine that reaches ReactNow after the frame ends. ReactNow reads the health left, marks the
 * limb in misspart and has CalReloadModel swap the meshes. The parts of a zombie share misspart:
 * when told of a change, a bound part switches its own collider off if its limb is gone.
 */
#include "game/zombies/ZombiePartDetectOnHit.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/world/SoundManager.h"
#include "game/zombies/FastCollider.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEffect.h"
#include "game/zombies/ZombieModelData.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/BulletHit.h"
#include "game/world/EffectPoolManager.h"
#include "game/world/WorldServices.h"

namespace VIrizuzu {
namespace {

bool InAction() {
  const HSystem* system = HSystem::instance();
  return system && system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE;
}

// The sniper's bullet camera holds popups and reactions back.
bool SniperCameraRuns() { return ZombieServices::Current().SniperLastShotStep() == 1; }

// The popup and its place are taken by value, as the routine outlives the call that starts it. The
// action phase is tested after the waiting, since the game may have left it meanwhile.
hm::Routine PopupAfterFrame(ZombiePopup popup, hm::Vector3 at, bool waitSniper) {
  co_await hm::EndOfFrame{};
  while (waitSniper && SniperCameraRuns()) co_await hm::NextFrame{};
  if (InAction()) ZombieServices::Current().ShowPopup(popup, at, 0);
}

// The part is held by a reference that is tested after the waits, because it may be destroyed
// before the routine resumes.
hm::Routine ReactAfterFrame(hm::Ref<ZombiePartDetectOnHit> self, hm::Vector3 dir) {
  co_await hm::EndOfFrame{};
  while (SniperCameraRuns()) co_await hm::NextFrame{};
  if (self && InAction()) self->DoSomethingWithMyPart(dir);
}

int32_t Bits(ZombiePart part) { return static_cast<int32_t>(part); }

// Which limbs a missing-part set lacks, or -1 for a set with a body bit or both halves of a limb.
struct Missing {
  bool head, leftArm, rightArm, leftLeg, rightLeg;
};
// For a limb's two bits: none set gives true with missing false, one gives true with missing true,
// both give false.
bool OneHalf(int32_t bits, int32_t mask, bool& missing) {
  const int32_t in = bits & mask;
  missing = in != 0;
  return in != mask;
}

// Values of a gun's gunEffect. ReactNow also tests them as the range 3 to 6, so they must stay
// adjacent.
constexpr int32_t GunDropPart = 3, GunExplosePart = 4, GunCritDropPart = 5, GunCritExplosePart = 6;

}  // namespace

void ZombiePartDetectOnHit::Init() {
  fastCollider = sceneObject()->GetComponent<FastCollider>();
}

void ZombiePartDetectOnHit::Start() {
  Init();
  if (ZombieBase* zombie = Zombie()) Bind(*zombie);
}

// The callbacks hold a bare pointer to this part, so they must be removed before it goes.
void ZombiePartDetectOnHit::OnDestroy() {
  if (ZombieBase* zombie = bound_.Get()) {
    zombie->OnZombieInit.UnsubscribeAll(this);
    zombie->OnMissPartChange.UnsubscribeAll(this);
  }
  bound_ = nullptr;
}

// Unsubscribing first lets this be called again for the same zombie; otherwise one event would run
// the handler twice.
void ZombiePartDetectOnHit::Bind(ZombieBase& zombie) {
  if (part == ZombiePart::BodyUpper) zombie.bodyPart = this;
  if (part == ZombiePart::Head) zombie.headPart = this;
  zombie.OnZombieInit.UnsubscribeAll(this);
  zombie.OnMissPartChange.UnsubscribeAll(this);
  zombie.OnZombieInit.Subscribe(this, [this] { OnZombieInit(); });
  zombie.OnMissPartChange.Subscribe(this, [this] { OnMissPartChange(); });
  bound_ = &zombie;
}

// Found once and kept. A failed search is not kept, so the next call tries again.
hm::SceneObject* ZombiePartDetectOnHit::Root() {
  if (!zombieRoot) {
    if (auto* zombie = sceneObject()->GetComponentInParent<ZombieBase>(true)) zombieRoot = zombie->sceneObject();
  }
  return zombieRoot.Get();
}

ZombieBase* ZombiePartDetectOnHit::Zombie() {
  hm::SceneObject* root = Root();
  return root ? root->GetComponent<ZombieBase>() : nullptr;
}

void ZombiePartDetectOnHit::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  if (const auto it = props.find("part"); it != props.end() && it->is_number_integer()) {
    part = static_cast<ZombiePart>(it->get<int32_t>());
  }
}

void ZombiePartDetectOnHit::DisableDetect() {
  if (!fastCollider) Init();
  if (FastCollider* collider = fastCollider.Get()) collider->isActive = false;
}

void ZombiePartDetectOnHit::EnableDetect() {
  if (!fastCollider) Init();
  if (FastCollider* collider = fastCollider.Get()) collider->isActive = true;
}

// Works one way only: it switches a collider off, and turning it on again takes a call to
// EnableDetect.
void ZombiePartDetectOnHit::OnMissPartChange() {
  ZombieBase* zombie = Zombie();
  if (!fastCollider) Init();
  if (zombie && !NeedDetectWithMissPart(zombie->misspart) && fastCollider && fastCollider->isActive) DisableDetect();
}

// The bits of the whole limb a part belongs to: for LeftArmUpper, those of both left arm halves.
// The head is in none of the masks and gives its own bit.
int32_t ZombiePartDetectOnHit::LimbMask(ZombiePart part) {
  for (const int32_t mask : {ZombiePartMask::Body, ZombiePartMask::LeftArm, ZombiePartMask::RightArm,
                             ZombiePartMask::LeftLeg, ZombiePartMask::RightLeg}) {
    if ((Bits(part) & mask) != 0) return mask;
  }
  return Bits(part);
}

// One lost half takes the whole limb: with LeftArmUpper in misspart, LeftArmBelow needs no
// detection either.
bool ZombiePartDetectOnHit::NeedDetectWithMissPart(ZombiePart misspart) const {
  if ((Bits(misspart) & Bits(part)) != 0) return false;
  return (Bits(misspart) & LimbMask(part)) == 0;
}

// False only for a living immune zombie; a dead one, or a part without a zombie, gives true though
// no damage is dealt. Both flags are read before the damage, so a killing hit still starts its
// reaction.
bool ZombiePartDetectOnHit::BeHit(const hm::Vector3& pointHit, const hm::Vector3& dir, bool freezeBySkin) {
  ZombieBase* zombie = Zombie();
  if (!zombie) return true;
  const bool dead = zombie->isDead();
  const bool immune = zombie->isImmune();
  if (!dead && !immune) {
    CallMyPartHit(pointHit, dir, freezeBySkin);
    StartRoutine(ReactAfterFrame(hm::Ref<ZombiePartDetectOnHit>(this), dir));
  }
  return !(immune && !dead);
}

void ZombiePartDetectOnHit::CallMyPartHit(const hm::Vector3& pointHit, const hm::Vector3& dir, bool freezeBySkin) {
  ZombieBase* zombie = Zombie();
  if (!zombie) return;
  ZombieServices& services = ZombieServices::Current();
  const bool forced = services.GunForcedDead(part);
  bool isCrit = false;
  int32_t damage = services.GunDamage(isCrit);
  // A drone's or PvP player's shot carries its own damage while it is resolved.
  if (const auto own = services.ShotSourceDamage()) damage = *own;
  int32_t shown = damage;
  const HSystem* system = HSystem::instance();
  if (part == ZombiePart::Head && system && system->missiontype == MissionType::RegionMission && zombie->zombieConfig) {
    // Only the number shown changes: damage 40 with a headHP of 250 shows 100, while the zombie is
    // still given 40. The product is formed in 64 bits because it can pass the range of int32_t
    // before the division.
    shown = static_cast<int32_t>(static_cast<int64_t>(zombie->zombieConfig->headHP) * damage / 100);
  }
  services.ShowDamage(shown, isCrit, pointHit);
  if (isCrit) {
    temp = {-0.43f, -0.1f, 0.0f};
    StartRoutine(PopupAfterFrame(ZombiePopup::Fatal, services.TargetPanelCentre() + temp, true));
  }
  if (forced) StartRoutine(PopupAfterFrame(ZombiePopup::ForcedDead, {}, false));
  // Listeners get the change in total health, not the damage asked for, so the total must be read
  // before BeHit alters it.
  const int32_t before = zombie->curTotalHP();
  zombie->BeHit(damage, part, pointHit, dir, isCrit, forced, false, freezeBySkin);
  zombie->OnZombiePartHit.Invoke(this, before - zombie->curTotalHP());
}

// Both halves of a limb share one health value. Body parts give false; ReactNow handles them apart
// through curBodyHP.
bool ZombiePartDetectOnHit::IsPartDead(ZombiePart part, const ZombieBase& zombie) {
  switch (part) {
    case ZombiePart::Head: return zombie.curHeadHP < 1;
    case ZombiePart::LeftArmUpper:
    case ZombiePart::LeftArmBelow: return zombie.curLArmHP < 1;
    case ZombiePart::RightArmUpper:
    case ZombiePart::RightArmBelow: return zombie.curRArmHP < 1;
    case ZombiePart::LeftLegUpper:
    case ZombiePart::LeftLegBelow: return zombie.curLLegHP < 1;
    case ZombiePart::RightLegUpper:
    case ZombiePart::RightLegBelow: return zombie.curRLegHP < 1;
    default: return false;
  }
}

// The head and one left arm half give key 1 + 2 = 3, so LeftHand_Head, whichever half is gone.
// Full stands for an empty set and also for a set without a variant.
ModelStatus ZombiePartDetectOnHit::ModelStatusFor(ZombiePart misspart) {
  const int32_t bits = Bits(misspart);
  constexpr int32_t known = 1 | ZombiePartMask::LeftArm | ZombiePartMask::RightArm | ZombiePartMask::LeftLeg |
                            ZombiePartMask::RightLeg;
  if (bits == 0 || (bits & ~known) != 0) return ModelStatus::Full;
  Missing m{(bits & 1) != 0, false, false, false, false};
  if (!OneHalf(bits, ZombiePartMask::LeftArm, m.leftArm) || !OneHalf(bits, ZombiePartMask::RightArm, m.rightArm) ||
      !OneHalf(bits, ZombiePartMask::LeftLeg, m.leftLeg) || !OneHalf(bits, ZombiePartMask::RightLeg, m.rightLeg)) {
    return ModelStatus::Full;
  }
  // Index: head, left arm, right arm, left leg, right leg as bits 0..4.
  const int key = (m.head ? 1 : 0) | (m.leftArm ? 2 : 0) | (m.rightArm ? 4 : 0) | (m.leftLeg ? 8 : 0) |
                  (m.rightLeg ? 16 : 0);
  // Holds each set of one to three lost parts. Sets of four or five, such as key 15, have no row
  // and come out as Full.
  static constexpr std::array<std::pair<int, ModelStatus>, 25> kTable{{
      {1, ModelStatus::Head}, {2, ModelStatus::LeftHand}, {3, ModelStatus::LeftHand_Head},
      {4, ModelStatus::RightHand}, {5, ModelStatus::RightHand_Head}, {6, ModelStatus::Hands},
      {7, ModelStatus::Hands_Head}, {8, ModelStatus::LeftLeg}, {9, ModelStatus::LeftLeg_Head},
      {10, ModelStatus::LeftLeg_LeftHand}, {11, ModelStatus::LeftLeg_LeftHand_Head},
      {12, ModelStatus::LeftLeg_RightHand}, {13, ModelStatus::LeftLeg_RightHand_Head},
      {14, ModelStatus::LeftLeg_Hands}, {16, ModelStatus::RightLeg}, {17, ModelStatus::RightLeg_Head},
      {18, ModelStatus::RightLeg_LeftHand}, {19, ModelStatus::RightLeg_LeftHand_Head},
      {20, ModelStatus::RightLeg_RightHand}, {21, ModelStatus::RightLeg_RightHand_Head},
      {22, ModelStatus::RightLeg_Hands}, {24, ModelStatus::Legs}, {25, ModelStatus::Legs_Head},
      {26, ModelStatus::Legs_LeftHand}, {28, ModelStatus::Legs_RightHand},
  }};
  for (const auto& [k, status] : kTable) {
    if (k == key) return status;
  }
  return ModelStatus::Full;
}

// Full means no swap: a zombie showing the variant of key 7 that then loses its left leg reaches
// key 15 and keeps the meshes it has.
void ZombiePartDetectOnHit::CalReloadModel(ZombiePart misspart, ZombieBase& zombie) {
  const ModelStatus status = ModelStatusFor(misspart);
  if (status == ModelStatus::Full || !zombie.zombieConfig) return;
  const auto kind = static_cast<ZombieModel>(zombie.zombieConfig->zombieType);
  if (kind != ZombieModel::Homeless && kind != ZombieModel::Machinist && kind != ZombieModel::Policeman) return;
  ZombieModelData::instance().ActivateModel(kind, status, &zombie);
}

void ZombiePartDetectOnHit::DoSomethingWithMyPart(const hm::Vector3& dir) { ReactNow(dir); }

void ZombiePartDetectOnHit::ReactNow(const hm::Vector3& dir) {
  ZombieBase* zombie = Zombie();
  ZombieServices& services = ZombieServices::Current();
  const auto gun = services.CurrentGun();
  // The gun is the one held now, after the wait. Without a gun the effect is 0, so the part is
  // neither dropped nor burst.
  const int32_t effect = gun ? gun->gunEffect : 0;
  const hm::Vector3 here = transform()->position();
  // A second hit on the same limb in the frame finds the limb already gone: one loss per limb.
  if (zombie && IsPartDead(part, *zombie) && (Bits(zombie->misspart) & LimbMask(part)) == 0) {
    // Set before the change is announced, as the parts' handlers read misspart to decide on their
    // colliders, and before the reload, which picks the variant from it.
    zombie->misspart = zombie->misspart | part;
    zombie->CallOnMissPartChange();
    CalReloadModel(zombie->misspart, *zombie);
    if (effect == GunDropPart || effect == GunCritDropPart) zombie->DropPart(part, dir);
    if (effect == GunExplosePart || effect == GunCritExplosePart) ZombieEffect::PlayEffectZombiePartDead(here);
    if (SoundManager* sounds = SoundManager::Live()) sounds->ZombieExplosivePart(part);
    const int32_t bits = Bits(part);
    if ((bits & (ZombiePartMask::LeftArm | ZombiePartMask::RightArm)) != 0) services.Tally(ZombieTally::ArmLost, 1);
    if ((bits & (ZombiePartMask::LeftLeg | ZombiePartMask::RightLeg)) != 0) services.Tally(ZombieTally::LegLost, 1);
  }
  const bool body = part == ZombiePart::BodyUpper || part == ZombiePart::BodyBelow;
  // IsPartDead gives false for the body, so a dead body is caught here and kills outright without
  // entering misspart. A zombie with isDeadImmediate set is skipped, so the death is not repeated.
  if (zombie && body && zombie->curBodyHP == 0 && !zombie->isDeadImmediate) {
    if (effect == GunDropPart || effect == GunCritDropPart) zombie->DropPart(part, dir);
    if (effect >= GunDropPart && effect <= GunCritExplosePart) ZombieEffect::PlayEffectZombiePartDead(here);
    zombie->DeadImmediate(here, part);
  }
  // The final sniper shot's replay shows its blood where this part was hit.
  if (services.SniperLastShotStep() == 2) {
    services.SniperFinalHit(*transform(), zombie && part == ZombiePart::Head && IsPartDead(part, *zombie));
  }
}

// The bolt is tied to this part's transform, the same one RemoveAllArrow passes to clear bolts, so
// the two must agree.
void ZombiePartDetectOnHit::CreateArrow(hm::Transform& arrow, const BulletHit& bulletHit) {
  // Small: the stuck bolt sits in the part's own scale.
  WorldServices::Current().CreateArrowInEnv(arrow.sceneObject(), nullptr, bulletHit.hitPosition, transform(), false,
                                            hm::Vector3(0.00333f, 0.00333f, 0.00333f), true);
}

void ZombiePartDetectOnHit::RemoveAllArrow() {
  EffectPoolManager* effects = EffectPoolManager::instance();
  WorldServices::Current().RemoveAllArrowInEnv(transform(), effects ? effects->transform() : nullptr);
}

}  // namespace VIrizuzu
