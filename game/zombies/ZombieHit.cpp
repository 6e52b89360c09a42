// Shot tests, a bullet's damage on one part, the deferred hit reaction, and whole-body damage.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/zombies/FastCollider.h"
#include "game/world/SceneLayers.h"
#include "game/config/ConfigSkill.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/shell/HSystem.h"
#include "game/zombies/RagdollEffect.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEffect.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/ZombieProtection.h"
#include "game/zombies/ZombieSbApEffControl.h"
#include "game/world/SoundManager.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieWalkStateManager.h"

namespace VIrizuzu {
namespace {

using hm::Vector3;

constexpr float kBurnSeconds = 5.0f;

// Callers compute in 64 bits and narrow here, so a huge hit sticks at the int32 limit instead of
// wrapping round to the other sign.
int32_t Saturate(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}
// Drops the fraction towards zero, so 7.9 becomes 7. NaN and negative infinity give 0, which the
// damage paths treat as no hit; positive infinity gives the int32 maximum.
int32_t Saturate(double value) {
  if (!std::isfinite(value)) return value > 0 ? std::numeric_limits<int32_t>::max() : 0;
  return static_cast<int32_t>(std::clamp(std::trunc(value), static_cast<double>(std::numeric_limits<int32_t>::min()),
                                         static_cast<double>(std::numeric_limits<int32_t>::max())));
}
// One operand is widened before subtracting, since hp minus a large damage could overflow int32.
int32_t Minus(int32_t hp, int32_t damage) { return Saturate(static_cast<int64_t>(hp) - damage); }
int32_t MinusFloor0(int32_t hp, int32_t damage) { return std::max(0, Minus(hp, damage)); }

// Counts as not in action when there is no HSystem, which also holds back sounds, popups and
// queued reactions.
bool InAction() {
  const HSystem* system = HSystem::instance();
  return system && system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE;
}
hm::Routine SoundAfterFrame() {
  co_await hm::EndOfFrame{};
  while (ZombieServices::Current().SniperLastShotStep() == 1) co_await hm::NextFrame{};
  // The phase is tested after the waits, because the fight may have ended while the routine was
  // suspended.
  if (!InAction()) co_return;
  if (SoundManager* sounds = SoundManager::Live()) sounds->PlayHeadShotSound();
}

bool InMission(MissionType type) {
  const HSystem* system = HSystem::instance();
  return system && system->missiontype == type;
}

// The position is taken by value because the routine runs on after the caller's frame is gone. It
// waits for the end of the frame, then for the sniper step to leave 1.
hm::Routine PopupAfterFrame(ZombiePopup popup, Vector3 at, int32_t number) {
  co_await hm::EndOfFrame{};
  while (ZombieServices::Current().SniperLastShotStep() == 1) co_await hm::NextFrame{};
  if (InAction()) ZombieServices::Current().ShowPopup(popup, at, number);
}

// A vector too short to have a usable direction gives zero, so the pushes built on it carry no
// force instead of dividing by almost nothing.
Vector3 Normalised(Vector3 v) {
  const float length = v.Magnitude();
  return length > 1e-5f ? v / length : Vector3{};
}

// The one intersection primitive of the shot tests: the point on the collider for a wide shot.
bool Intersect(FastCollider& collider, Vector3 from, Vector3 to, float radius, Vector3& at) {
  if (!collider.isActive) return false;
  Vector3 point, onCollider;
  if (radius > 0.0f) {
    if (!collider.IsCylindricalIntersect(from, to, radius, point, onCollider)) return false;
    at = onCollider;
    return true;
  }
  return collider.IsLineSegmentIntersect(from, to, at);
}

// Without a player this gives the origin, and the ragdoll distance is then measured from there.
Vector3 PlayerPosition() {
  const hm::SceneObject* player = ZombieServices::Current().PlayerObject();
  return player ? player->transform()->position() : Vector3{};
}

// A limb's share of a hit; a special state or a crossbow bolt leaves it at 1.
void HitLimb(int32_t& hp, int32_t damage, bool keepOne, int32_t& numOfDeadPart) {
  // A limb already at 0 is skipped, so it is counted in numOfDeadPart once only.
  if (hp <= 0) return;
  hp = Minus(hp, damage);
  if (hp >= 1) return;
  // With hp 5 and damage 20, a kept limb ends at 1 and is not counted as dead, while any other
  // ends at 0 and raises the count.
  if (keepOne) {
    hp = 1;
  } else {
    hp = 0;
    ++numOfDeadPart;
  }
}

// Whole-body damage on a limb: every limb still there loses it.
void SkillLimb(int32_t& hp, int32_t damage, int32_t& numOfDeadPart) {
  // Has no keep-one rule, unlike HitLimb: a limb at 5 hit for 20 goes to 0 and is counted even in
  // a special state.
  if (hp < 1) return;
  hp = Minus(hp, damage);
  if (hp <= 0) {
    hp = 0;
    ++numOfDeadPart;
  }
}

// Parts are single bits, so a random shift picks one; starting at 1 leaves out the lowest bit.
ZombiePart RandomBodyPart() { return static_cast<ZombiePart>(1 << hm::Random::Engine().Range(1, 11)); }

}  // namespace

// Keeps the list sorted from nearest to farthest, which it must already be on entry. An equal
// distance goes after the entries already there, and CheckHeadShot relies on that to keep a hat
// ahead of the head.
void AddBulletHit(std::vector<BulletHit>& hits, BulletHit hit) {
  const auto at = std::upper_bound(hits.begin(), hits.end(), hit.distance,
                                   [](float d, const BulletHit& entry) { return d < entry.distance; });
  hits.insert(at, std::move(hit));
}

// ---- shot tests ----

bool ZombieBase::IsBulletHit(const Vector3& fromPoint, const Vector3& toPoint, float radius,
                             std::vector<BulletHit>& bulletHits, int32_t penetrateLimit, bool isArmorPiercing,
                             int32_t& penetrateCount) {
  // penetrateCount and bulletHits run on through successive calls, so a bullet that has used up
  // its limit is not tested at all.
  if (penetrateCount >= penetrateLimit) return false;
  // Counts what this zombie adds to the list: one for the shield, up to two for hat and head, and
  // one for the body.
  int32_t localPenetrate = 0;
  bool shieldHit = false;
  if (ZombieEquipment* equipment = zombieEquipment.Get(); equipment && equipment->hasShield) {
    if (ShieldEquipment* shield = equipment->ShieldEquip.Get();
        shield && shield->IsBulletHit(fromPoint, toPoint, radius, bulletHits)) {
      localPenetrate = 1;
      shieldHit = true;
    }
  }
  // Without a head collider, the head is looked for among the body colliders tagged as Head.
  const bool headHit = headCollider ? CheckHeadShot(fromPoint, toPoint, radius, bulletHits, isArmorPiercing, localPenetrate)
                                    : CheckBodyShot(fromPoint, toPoint, radius, bulletHits, isArmorPiercing,
                                                    localPenetrate, ZombiePart::Head);
  // None switches the part filter off, so any body collider may answer.
  const bool bodyHit =
      CheckBodyShot(fromPoint, toPoint, radius, bulletHits, isArmorPiercing, localPenetrate, ZombiePart::None);
  if (isArmorPiercing) {
    penetrateCount = Saturate(static_cast<int64_t>(penetrateCount) + localPenetrate);
  } else {
    // An ordinary bullet walks the sorted list from the nearest uncounted hit and stops after
    // counting the first one on the Equipment layer. With hat, head and body hit, a count of 0 and
    // the hat on that layer, the count ends at 1 and head and body are cut off below.
    for (int32_t i = 0; i < localPenetrate && penetrateCount < static_cast<int32_t>(bulletHits.size()); ++i) {
      const BulletHit& entry = bulletHits[static_cast<std::size_t>(penetrateCount)];
      ++penetrateCount;
      const hm::Transform* object = entry.hitObject.Get();
      if (object && object->sceneObject()->layer() == SceneLayer::Equipment) break;
    }
  }
  penetrateCount = std::min(penetrateCount, penetrateLimit);
  // Entries past the count are hits the bullet did not reach. The size test lets the resize only
  // shrink the list, never pad it with empty hits.
  if (penetrateCount >= 0 && static_cast<std::size_t>(penetrateCount) < bulletHits.size()) {
    bulletHits.resize(static_cast<std::size_t>(penetrateCount));
  }
  return shieldHit || headHit || bodyHit;
}

// Writes isHeadshot on every test, misses included, so the field describes the latest shot tested;
// BeHit reads it when a zombie dies.
bool ZombieBase::CheckHeadShot(const Vector3& fromPoint, const Vector3& toPoint, float radius,
                               std::vector<BulletHit>& bulletHits, bool /*isArmorPiercing*/, int32_t& localPenetrate) {
  FastCollider* head = headCollider.Get();
  Vector3 at;
  isHeadshot = head && Intersect(*head, fromPoint, toPoint, radius, at);
  if (!isHeadshot) return false;
  const float distance = Vector3::Distance(fromPoint, at);
  // The hat has no test of its own: a shot that meets the head collider also counts as meeting the
  // hat, at the same point. It must be added before the head, since AddBulletHit puts equal
  // distances in order of arrival.
  if (ZombieEquipment* equipment = zombieEquipment.Get(); equipment && equipment->hasHat && equipment->HatEquip) {
    const Equipment& hat = *equipment->HatEquip;
    // The hit names the hat's collider object when it has one, otherwise the piece itself.
    hm::Transform* hatObject = hat.rigidCollider ? hat.rigidCollider->transform() : hat.transform();
    AddBulletHit(bulletHits, {{}, hm::Ref<hm::Transform>(hatObject), at, distance});
    ++localPenetrate;
  }
  AddBulletHit(bulletHits, {{}, hm::Ref<hm::Transform>(head->transform()), at, distance});
  ++localPenetrate;
  ZombieServices::Current().Tally(ZombieTally::ShotHeadHit, 1);
  return true;
}

bool ZombieBase::CheckBodyShot(const Vector3& fromPoint, const Vector3& toPoint, float radius,
                               std::vector<BulletHit>& bulletHits, bool /*isArmorPiercing*/, int32_t& localPenetrate,
                               ZombiePart part) {
  // Takes the first collider in list order that is hit, not the nearest, and stops there, so a
  // body gives at most one entry per call.
  for (const hm::Ref<FastCollider>& ref : fastColliders) {
    FastCollider* collider = ref.Get();
    if (!collider) continue;
    if (part != ZombiePart::None) {
      // When a part is asked for, a collider without a detector cannot match.
      const auto* detector = collider->sceneObject()->GetComponent<ZombiePartDetectOnHit>();
      if (!detector || detector->part != part) continue;
    }
    Vector3 at;
    if (!Intersect(*collider, fromPoint, toPoint, radius, at)) continue;
    AddBulletHit(bulletHits, {{}, hm::Ref<hm::Transform>(collider->transform()), at, Vector3::Distance(fromPoint, at)});
    ++localPenetrate;
    return true;
  }
  return false;
}

// ---- small tests ----

bool ZombieBase::isSpecicalState() const {
  // A zombie that is appearing, changing state, climbing a fence or flagged BeHitByFire counts as
  // special. BeHit then stops its body and limbs at 1 HP, so no part is lost in the middle of such
  // a state.
  const ZombieStateManager* manager = stateManager();
  if (!manager) return false;
  const ZombieState state = manager->currentState;
  if (state == ZombieState::ChangeState || state == ZombieState::Appear || state == ZombieState::StepUpFenceAndJump) {
    return true;
  }
  if (manager->IsLock(AnimLock::ChangingState) || manager->IsLock(AnimLock::Appear)) return true;
  return manager->BeHitByFire;
}

bool ZombieBase::hitByArrow() const {
  // Goes by the gun held now, not by the bullet that hit.
  const auto gun = ZombieServices::Current().CurrentGun();
  return gun && static_cast<GunType>(gun->gunType) == GunType::Crossbow;
}

// Upper and lower halves share one HP pool, so both report gone together. A shield counts as gone
// when none is worn, and parts without a case here, the hat among them, give false.
bool ZombieBase::isExplore(ZombiePart part) const {
  switch (part) {
    case ZombiePart::Head: return curHeadHP < 1;
    case ZombiePart::BodyUpper:
    case ZombiePart::BodyBelow: return curBodyHP < 1;
    case ZombiePart::LeftArmUpper:
    case ZombiePart::LeftArmBelow: return curLArmHP < 1;
    case ZombiePart::RightArmUpper:
    case ZombiePart::RightArmBelow: return curRArmHP < 1;
    case ZombiePart::LeftLegUpper:
    case ZombiePart::LeftLegBelow: return curLLegHP < 1;
    case ZombiePart::RightLegUpper:
    case ZombiePart::RightLegBelow: return curRLegHP < 1;
    case ZombiePart::Shield: return !zombieEquipment || !zombieEquipment->hasShield;
    default: return false;
  }
}

void ZombieBase::AddShotEffectForSniper(ZombiePopup popup) {
  const auto gun = ZombieServices::Current().CurrentGun();
  // The popup's position is read now, while the popup itself waits for the frame to end.
  if (gun && gun->idItem == 17) StartRoutine(PopupAfterFrame(popup, ZombieServices::Current().TargetPanelCentre(), 0));
}

// ---- a bullet on one part ----

void ZombieBase::BeHit(int32_t damage, ZombiePart part, const Vector3& hitPoint, const Vector3& direction,
                       bool /*critical*/, bool forcedDeath, bool byFlameThrower, bool freezeBySkin) {
  if (isDead() || isImmune()) return;
  if (InMission(MissionType::AR) && isARBonus && immortal_Timer > 0.0f) return;
  ZombieServices& services = ZombieServices::Current();
  // Replaces the damage before the weak point and the protector, so both still act on it.
  if (forcedDeath) damage = totalHP;
  // The weak-point factor comes before the protector: 40 damage at a factor of 1.5 reaches Take as
  // 60.
  if (weakpoints && weakpoints->HasWeak(part)) damage = Saturate(static_cast<double>(weakpoints->weakPointMulti) * damage);
  if (protector) damage = Saturate(static_cast<double>(protector->Take(static_cast<float>(damage), part)));
  // A hit absorbed down to nothing leaves no trace: no event, no queued part, no health bar.
  if (damage < 1) return;
  bool headKill = false;
  ShowHPType show = ShowHPType::Total;
  // Settled before any HP changes, so the whole hit follows one rule. The head does not use it, as
  // SubHeadHP tests the special state itself.
  const bool keepOne = isSpecicalState() || hitByArrow();
  switch (part) {
    case ZombiePart::Head:
      headKill = SubHeadHP(damage, false);
      services.Tally(ZombieTally::EventHeadHit, GetHasPumpkin() ? 1 : 0);
      break;
    case ZombiePart::BodyUpper:
    case ZombiePart::BodyBelow:
      services.Tally(ZombieTally::HeadRunReset, 0);
      if (curBodyHP > 0) {
        curBodyHP = Minus(curBodyHP, damage);
        if (curBodyHP < 1) curBodyHP = keepOne ? 1 : 0;
      }
      // The total loses the full damage whatever the part had left: a body at 30 and a total of
      // 100 hit for 50 leave 0 and 50. An emptied part therefore still lets the zombie be worn
      // down.
      _curTotalHP = MinusFloor0(_curTotalHP, damage);
      AddShotEffectForSniper(ZombiePopup::BodyShot);
      break;
    case ZombiePart::LeftArmUpper:
    case ZombiePart::LeftArmBelow:
    case ZombiePart::RightArmUpper:
    case ZombiePart::RightArmBelow: {
      services.Tally(ZombieTally::HeadRunReset, 0);
      const bool left = part == ZombiePart::LeftArmUpper || part == ZombiePart::LeftArmBelow;
      // The conditional yields the member itself, not a copy, so HitLimb writes to the chosen arm.
      HitLimb(left ? curLArmHP : curRArmHP, damage, keepOne, numOfDeadPart);
      _curTotalHP = MinusFloor0(_curTotalHP, damage);
      AddShotEffectForSniper(ZombiePopup::ArmShot);
      break;
    }
    case ZombiePart::LeftLegUpper:
    case ZombiePart::LeftLegBelow:
    case ZombiePart::RightLegUpper:
    case ZombiePart::RightLegBelow: {
      services.Tally(ZombieTally::HeadRunReset, 0);
      const bool left = part == ZombiePart::LeftLegUpper || part == ZombiePart::LeftLegBelow;
      HitLimb(left ? curLLegHP : curRLegHP, damage, keepOne, numOfDeadPart);
      _curTotalHP = MinusFloor0(_curTotalHP, damage);
      AddShotEffectForSniper(ZombiePopup::LegShot);
      break;
    }
    case ZombiePart::Shield: {
      services.Tally(ZombieTally::HeadRunReset, 0);
      ZombieEquipment* equipment = zombieEquipment.Get();
      if (ShieldEquipment* shield = equipment ? equipment->ShieldEquip.Get() : nullptr) {
        // The shield takes the hit in place of the wearer; neither the parts nor the total lose
        // HP.
        shield->BeHit(damage);
        // The reference is tested again because the hit may have taken the shield off. The bar
        // needs a positive totalHp to divide by.
        if (equipment->ShieldEquip && !shield->destroyed() && shield->totalHp > 0) {
          QueueHPBar(static_cast<float>(shield->curHP) / static_cast<float>(shield->totalHp), ShowHPType::Shield);
        }
        if (shield->destroyed() || shield->curHP < 1) services.Tally(ZombieTally::ShotOffShield, 1);
        show = ShowHPType::Shield;
      }
      break;
    }
    case ZombiePart::Hat: {
      ZombieEquipment* equipment = zombieEquipment.Get();
      if (equipment) equipment->BeHit(damage, EquipType::Hat);
      // Fetched after the hit, which may have removed the hat; a missing hat and one with no HP
      // left both tally as shot off.
      const Equipment* hat = equipment ? equipment->HatEquip.Get() : nullptr;
      if (hat && hat->totalHp > 0) {
        QueueHPBar(static_cast<float>(hat->curHP) / static_cast<float>(hat->totalHp), ShowHPType::Hat);
        show = ShowHPType::Hat;
      }
      if (!hat || hat->curHP < 1) services.Tally(ZombieTally::ShotOffHat, 1);
      break;
    }
    default: break;
  }
  // Listeners also hear of shield and hat hits, with the damage as it stands after weak point and
  // protector.
  OnHpDecreased.Invoke(part, damage);
  // Point, direction and bar kind keep only the latest hit, while the parts pile up, so several
  // pellets in one frame end in one reaction that covers all their parts.
  _pointHit = hitPoint;
  _dir = direction;
  _showHpType = show;
  // This queue is what starts UpdateHitReaction. Equipment and flame hits stay out of it and cause
  // no flinch.
  if (part != ZombiePart::Shield && part != ZombiePart::Hat && !byFlameThrower) _beHitPart.push_back(part);
  if (isDead()) {
    if (headKill) StartRoutine(SoundAfterFrame());
    // A frozen zombie shatters at once instead of waiting for the deferred reaction. The flag is
    // raised first, so BeHitDelay does not run the death again for the parts still queued.
    if (beingFrozen) {
      isDeadByIceExplosion = true;
      if (zombieSbApEffControl) zombieSbApEffControl->DeActiveEffect();
      ZombieEffect::PlayEffectIceExplosionZombie(transform()->position());
      Dead(_beHitPart.empty() ? part : _beHitPart.back(), AnimSkill::None, AnimStrength::Normal);
    }
    if (!isHeadshot) services.Tally(ZombieTally::KillNoHeadshot, 1);
  } else if (byFlameThrower) {
    CatchFire(damage);
  } else if (freezeBySkin && zombieSbApEffControl) {
    HSystem* system = HSystem::instance();
    if (const auto ice = system ? system->GetTotalIceSkill() : nullptr) {
      zombieSbApEffControl->InitializeSpAb(*ice, hitPoint, Skill_Type::Ice, true, services.GunSkinFreezeTime());
    }
  }
}

void ZombieBase::CatchFire(int32_t damage) {
  // A new flame hit restarts the burn at its full time and replaces the burn damage, so burns do
  // not add up.
  beingFire = true;
  onFireTime = kBurnSeconds;
  // Rounded to a whole number, with halves going to the even neighbour in the default rounding
  // mode.
  onFireDamage = Saturate(std::nearbyint(static_cast<double>(kOnFireDamagePercent) * damage));
  if (zombieSbApEffControl) zombieSbApEffControl->ActiveEffect(Skill_Type::FireEnvir);
}

// A destroyed head takes the event piece with it once the frame's hits are done.
hm::Routine ZombieBase::HeadShotEquipmentDelay() {
  co_await hm::EndOfFrame{};
  // Looked up after the wait, since the piece may have changed during the frame.
  ZombieEquipment* equipment = zombieEquipment.Get();
  if (!equipment) co_return;
  // Only head pieces react to the lost head; hand pieces 12 and 13 stay. Pieces 10 and 11 drop as
  // objects, while 9 and 14 are hidden and an effect plays in their place.
  switch (equipment->EventEquiptId) {
    case 10:
    case 11:
      if (hm::SceneObject* piece = equipment->EventEquiptObject.Get(); hasPumpkin && piece && piece->activeInHierarchy()) {
        if (Equipment* event = equipment->EventEquip.Get()) event->DropAndDeactive(true);
      }
      break;
    case 14:
      ShowHeadPumpkin(false, false);
      ShowEffDeadHeadshotNoelHat();
      break;
    case 9:
      ShowHeadPumpkin(false, false);
      ShowEffDeadPumpkin();
      break;
    default: break;
  }
}

// Returns true when this very hit kills; otherwise it passes deadByHead back.
bool ZombieBase::SubHeadHP(int32_t damage, bool deadByHead) {
  ZombieServices& services = ZombieServices::Current();
  // Must be read before the total drops, as it tells the killing hit from one on a corpse.
  const bool wasDead = isDead();
  const Vector3 pos = services.TargetPanelCentre();
  const bool region = InMission(MissionType::RegionMission);
  if (!wasDead) services.Tally(ZombieTally::HeadShot, 1);
  // Region missions leave the head's own HP alone until the kill, so the head does not burst on a
  // zombie that is still alive.
  if (curHeadHP > 0 && !region) {
    curHeadHP = Minus(curHeadHP, damage);
    if (curHeadHP <= 0) {
      // In a special state the head stops at 1 and its event piece stays on. A crossbow alone does
      // not spare the head as it does the limbs.
      curHeadHP = isSpecicalState() ? 1 : 0;
      if (curHeadHP == 0) StartRoutine(HeadShotEquipmentDelay());
    }
  }
  // A head hit costs the total half as much again: 25 damage takes 37, the fraction dropped. In a
  // region mission the damage is read as a percentage of the configured head HP instead, so 25 on
  // a head of 200 takes 50.
  const int64_t loss = region && zombieConfig ? static_cast<int64_t>(zombieConfig->headHP) * damage / 100
                                              : static_cast<int64_t>(damage) * 3 / 2;
  _curTotalHP = std::max(0, Saturate(static_cast<int64_t>(_curTotalHP) - loss));
  if (wasDead || !isDead()) {
    if (!wasDead) StartRoutine(PopupAfterFrame(ZombiePopup::HeadShort10, pos, 0));
    return deadByHead;
  }
  // Marks the head as gone now that the zombie is dead, so isExplore reports it to the reactions
  // that follow.
  if (region) curHeadHP = 0;
  // Reached once per zombie, because a hit on a corpse has already returned above.
  const ZombieServices::HeadKillPay pay = services.HeadKill();
  StartRoutine(PopupAfterFrame(pay.popup, pos, pay.number));
  return true;
}

// ---- the deferred reaction ----

std::shared_ptr<RagdollEffect> ZombieBase::ChooseRagdollPush(const Vector3& pointHit, const Vector3& dir) const {
  // The ragdoll state is a set of flags, so several kinds of push may be allowed together; the
  // order of the tests below decides between them.
  const auto has = [this](RagdollState flag) {
    return (static_cast<int32_t>(myRagdollState) & static_cast<int32_t>(flag)) != 0;
  };
  auto push = std::make_shared<RagdollEffect>();
  push->type = RagdollEffectType::Force;
  push->forcePoint = pointHit;
  // A special state gives a push that has a point but no force set, which is not the same as the
  // null at the end.
  if (has(RagdollState::DeadSpecialState) && isSpecicalState()) return push;
  const auto gun = ZombieServices::Current().CurrentGun();
  const int roll = hm::Random::Engine().Range(0, 100);
  const Vector3 here = transform()->position();
  const Vector3 player = PlayerPosition();
  // Every condition must hold, or the plain death push below is tried. With a ragdollPercent of
  // 30, a roll of 29 passes and 30 fails.
  if (gun && roll < gun->ragdollPercent && ApplyRagdollForGun(static_cast<GunType>(gun->gunType)) &&
      has(RagdollState::DeadByShortGun) && Vector3::Distance(player, here) <= gun->ragdollDistance) {
    // A shot with almost no direction pushes away from the player instead.
    const Vector3 along = dir.SqrMagnitude() < 9.9999994e-11f ? here - player : dir;
    push->force = Normalised(along) * (gun->ragdollForce * 0.7f);
    if (beingSlow) push->force = push->force / 100.0f;
    return push;
  }
  if (has(RagdollState::DeadNormally)) {
    // Gives a force of 2100, or 21 for a slowed zombie; the gun push above is likewise cut to a
    // hundredth.
    push->force = Normalised(dir) * (beingSlow ? 30.0f * 0.7f : 3000.0f * 0.7f);
    return push;
  }
  // With null, BeHitDelay leaves the push already stored on the zombie as it is.
  return nullptr;
}

void ZombieBase::ReactToHitsAlive(const std::vector<ZombiePart>& parts, ShowHPType barKind) {
  // A frozen zombie plays no reaction and keeps its queued parts, but its health bar still moves.
  if (!beingFrozen) {
    if (ZombieStateManager* manager = stateManager()) {
      for (const ZombiePart part : parts) manager->BeHit(part, AnimSkill::None, isExplore(part));
    }
    _beHitPart.clear();
  }
  if (barKind == ShowHPType::Total && totalHP > 0) {
    QueueHPBar(static_cast<float>(curTotalHP()) / static_cast<float>(totalHP), ShowHPType::Total);
  }
}

void ZombieBase::BeHitDelay(const Vector3& hitPoint, const Vector3& direction, ShowHPType barKind,
                            const std::vector<ZombiePart>& hitParts) {
  ++behitCount;
  const std::vector<ZombiePart> parts = hitParts;  // the reactions may touch the queue
  ZombieStateManager* manager = stateManager();
  if (!isDead()) {
    if (!beingFrozen) {
      if (manager) {
        for (const ZombiePart part : parts) manager->BeHit(part, AnimSkill::None, isExplore(part));
      }
      _beHitPart.clear();
    } else if (manager && !parts.empty() && dynamic_cast<ZombieWalkStateManager*>(manager)) {
      // A frozen zombie holds its pose unless a queued hit has finished off a leg. It is then
      // thawed first, so that the walk manager can play the reactions; otherwise the queue stays
      // for a later update.
      const bool legBurst = std::any_of(parts.begin(), parts.end(), [this](ZombiePart part) {
        return (static_cast<int32_t>(part) & (ZombiePartMask::LeftLeg | ZombiePartMask::RightLeg)) != 0 &&
               isExplore(part);
      });
      if (legBurst) {
        if (zombieSbApEffControl) zombieSbApEffControl->DeActiveEffect();
        for (const ZombiePart part : parts) manager->BeHit(part, AnimSkill::None, isExplore(part));
        _beHitPart.clear();
      }
    }
    if (barKind == ShowHPType::Total && totalHP > 0) {
      QueueHPBar(static_cast<float>(_curTotalHP) / static_cast<float>(totalHP), ShowHPType::Total);
    }
  } else if (!isDeadByIceExplosion) {
    if (zombieSbApEffControl) zombieSbApEffControl->DeActiveEffect();
    // The push has to be stored before Dead is called below.
    if (auto push = ChooseRagdollPush(hitPoint, direction)) myRagdollEff = std::move(push);
    if (barKind == ShowHPType::Total && !isDeadAlready) QueueHPBar(0.0f, ShowHPType::Total);
    // The last part hit stands for the whole burst as the cause of death.
    Dead(parts.empty() ? ZombiePart::None : parts.back(), AnimSkill::None, AnimStrength::Normal);
    _beHitPart.clear();
  }
  saveOldHPBulletHit = _curTotalHP;
}

void ZombieBase::UpdateHitReaction() {
  // Returning early keeps the queue, so hits landed outside the action phase or during sniper
  // steps 1 and 2 are played once those are over.
  if (_beHitPart.empty() || !InAction()) return;
  const int32_t sniper = ZombieServices::Current().SniperLastShotStep();
  if (sniper == 1 || sniper == 2) return;
  BeHitDelay(_pointHit, _dir, _showHpType, _beHitPart);
}

// ---- whole-body damage ----

void ZombieBase::BeHitSkill(ZombiePart part, AnimSkill skill, int32_t damage, const Vector3& point,
                            const Vector3& direction, Skill_Type skillType, bool ragdoll,
                            const std::shared_ptr<SkillHitSource>& shockWave, const std::shared_ptr<SkillHitSource>& flame,
                            bool /*arrow*/, bool freezeBySkin) {
  // Has no early exit for a dead zombie, unlike BeHit, so a corpse can still be hit and pushed;
  // killingHit below keeps the rewards to the first death.
  if (InMission(MissionType::AR) && isARBonus && immortal_Timer > 0.0f) return;
  if (isImmune()) return;
  ZombieServices& services = ZombieServices::Current();
  if (protector) damage = Saturate(static_cast<double>(protector->Take(static_cast<float>(damage), part)));
  if (damage < 1) return;
  const Vector3 shownAt = headPart ? headPart->transform()->position() : transform()->position();
  // A hit with a source shows the source's own number, while the HP loss further down uses
  // `damage`. When both sources are given, the flame decides whether the hit is critical.
  if (shockWave || flame) {
    if (shockWave) services.ShowDamage(shockWave->damage, shockWave->isCrit, shownAt);
    if (flame) services.ShowDamage(flame->damage, flame->isCrit, shownAt);
    const bool crit = flame ? flame->isCrit : shockWave->isCrit;
    if (crit && !isDead()) {
      StartRoutine(PopupAfterFrame(ZombiePopup::Fatal, services.TargetPanelCentre() + Vector3(-0.43f, -0.1f, 0.0f), 0));
    }
  } else {
    bool crit = false;
    // The mini grenade takes its damage from the gun and drops the amount passed in; the call also
    // fills in `crit`.
    if (skillType == Skill_Type::FireMiniGrenade) damage = services.GunDamage(crit);
    services.ShowDamage(damage, crit, shownAt);
  }
  currentflame = flame;
  // The source is shared, so its critical mark is cleared once shown and later hits from the same
  // flame do not announce it again.
  if (flame) flame->isCrit = false;
  // A flame burns only the body and the total: with 20 damage both lose 20, while head and limbs
  // keep their HP and no part is counted as dead.
  if (!flame) curHeadHP = MinusFloor0(curHeadHP, damage);
  curBodyHP = MinusFloor0(curBodyHP, damage);
  if (!flame) {
    for (int32_t* limb : {&curLArmHP, &curRArmHP, &curLLegHP, &curRLegHP}) SkillLimb(*limb, damage, numOfDeadPart);
  }
  _curTotalHP = MinusFloor0(_curTotalHP, damage);
  if (isDead()) {
    // A zombie killed by flame keeps its running effect; other deaths end it.
    if (!flame && zombieSbApEffControl) zombieSbApEffControl->DeActiveEffect();
    const bool special = (static_cast<int32_t>(myRagdollState) & static_cast<int32_t>(RagdollState::DeadSpecialState)) != 0;
    const bool bySkill = (static_cast<int32_t>(myRagdollState) & static_cast<int32_t>(RagdollState::DeadBySkill)) != 0;
    if (special && isSpecicalState()) {
      auto push = std::make_shared<RagdollEffect>();
      push->type = RagdollEffectType::Force;
      push->forcePoint = point;
      myRagdollEff = std::move(push);
    } else if (bySkill && (ragdoll || PushedBySkillAlways())) {
      auto push = std::make_shared<RagdollEffect>();
      push->type = RagdollEffectType::Mix;
      push->force = Normalised(direction) * (beingSlow ? 15.0f : 1500.0f);
      push->forcePoint = point;
      // Placing the blast below the ground, at the same x and z as the hit, makes it lift the body
      // while the force pushes it along.
      push->explosionPoint = {point.x, -1.0f, point.z};
      push->explosionForce = 8000.0f;
      push->explosionRadius = 100.0f;
      myRagdollEff = std::move(push);
    }
    // Only the killing hit rewards: a later hit on the corpse neither repeats gifts nor counts.
    const bool killingHit = !isDeadAlready;
    if (killingHit) QueueHPBar(0.0f, ShowHPType::Total);
    if (ragdoll) {
      Dead(ZombiePart::None, skill, AnimStrength::Normal, skillType);
    } else {
      // Without a ragdoll the death needs a part: the lower body for a flame, a random one
      // otherwise.
      Dead(flame ? ZombiePart::BodyBelow : RandomBodyPart(), AnimSkill::None, AnimStrength::Normal, skillType);
    }
    if (killingHit) {
      services.KillRewards(*this);  // after the death, whatever giftDropEnabled says
      if (shockWave) shockWave->AddKill();
      if (flame) flame->AddKill();
    }
    return;
  }
  // A zombie that lives through the hit while frozen skips every reaction below and only has its
  // bar updated.
  if (!beingFrozen) {
    ZombieStateManager* manager = stateManager();
    HSystem* system = HSystem::instance();
    const auto ice = freezeBySkin && system ? system->GetTotalIceSkill() : nullptr;
    // Freezing comes first: when the ice skill is available it replaces the burn or flinch this
    // hit would have caused.
    if (ice && zombieSbApEffControl) {
      zombieSbApEffControl->InitializeSpAb(*ice, point, Skill_Type::Ice, true, services.GunSkinFreezeTime());
    } else if (skillType == Skill_Type::FireEnvir) {
      // Fire sets the burn going and also plays the flinch, while the mini grenade flinches on a
      // random part instead of the one passed in.
      CatchFire(damage);
      if (manager) manager->BeHit(part, skill, false);
    } else if (skillType == Skill_Type::FireMiniGrenade) {
      if (manager) manager->BeHit(RandomBodyPart(), AnimSkill::None, false);
    } else if (manager) {
      manager->BeHit(part, skill, false);
    }
  }
  if (totalHP > 0) QueueHPBar(static_cast<float>(_curTotalHP) / static_cast<float>(totalHP), ShowHPType::Total);
}

void ZombieBase::ReduceHPBySkill(AnimSkill skill, int32_t damage) {
  // A hat takes the head's share: 30 damage comes off the hat and the head loses nothing, though
  // body, limbs and total still lose 30 each.
  if (zombieEquipment && zombieEquipment->hasHat) {
    zombieEquipment->BeHit(damage, EquipType::Hat);
  } else {
    curHeadHP = MinusFloor0(curHeadHP, damage);
  }
  curBodyHP = MinusFloor0(curBodyHP, damage);
  for (int32_t* limb : {&curLArmHP, &curRArmHP, &curLLegHP, &curRLegHP}) SkillLimb(*limb, damage, numOfDeadPart);
  _curTotalHP = MinusFloor0(_curTotalHP, damage);
  if (!isDead()) return;
  if (zombieSbApEffControl) zombieSbApEffControl->DeActiveEffect();
  if ((static_cast<int32_t>(myRagdollState) & static_cast<int32_t>(RagdollState::DeadSpecialState)) != 0 &&
      isSpecicalState()) {
    auto push = std::make_shared<RagdollEffect>();
    push->type = RagdollEffectType::Force;
    push->forcePoint = transform()->position();
    myRagdollEff = std::move(push);
  } else if (myRagdollState != RagdollState::None) {
    // Drops a push stored by an earlier hit, so this death does not reuse its force.
    myRagdollEff.reset();
  }
  Dead(ZombiePart::None, skill, AnimStrength::Normal);
}

}  // namespace VIrizuzu
