// Death once per life, the burst of a destroyed body, lost limbs flying off, and the blast of an
// exploding corpse.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/SoundManager.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEffect.h"
#include "game/zombies/MeshDynamicCutting.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/zombies/ZombieModelData.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/ZombieRagdoll.h"
#include "engine/anim/ClipPlayer.h"
#include "game/zombies/ZombieSbApEffControl.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieWalk.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/zombies/route/ZombieDesmodus.h"

namespace VIrizuzu {
namespace {

using hm::Vector3;

// Keep this list in step with PiecePrefix. A kind that is allowed here but has no prefix there
// drops nothing, and without a log line, because LoadPiece returns early on an empty prefix.
bool DropsPieces(int32_t zombieType) {
  const auto kind = static_cast<ZombieModel>(zombieType);
  return kind == ZombieModel::Homeless || kind == ZombieModel::Machinist || kind == ZombieModel::Policeman;
}

// The result becomes part of an asset path, so it must match the file names: Homeless with Head
// gives "Zombies/ZombiePartAsset/Homeless/Zombie_0001_Head_Mesh_01".
const char* PieceName(Zombie5Part piece) {
  switch (piece) {
    case Zombie5Part::Head: return "Head";
    case Zombie5Part::HandL: return "HandL";
    case Zombie5Part::HandR: return "HandR";
    case Zombie5Part::LegL: return "LegL";
    case Zombie5Part::LegR: return "LegR";
  }
  return "";
}

// The loose pieces' folders: the Machinist and the Policeman share one model's pieces' names.
std::string PiecePrefix(ZombieModel kind) {
  switch (kind) {
    case ZombieModel::Homeless: return "Zombies/ZombiePartAsset/Homeless/Zombie_0001_";
    case ZombieModel::Machinist: return "Zombies/ZombiePartAsset/Machinist/Zombie_0002_";
    case ZombieModel::Policeman: return "Zombies/ZombiePartAsset/Policeman/Zombie_0002_";
    default: return "";
  }
}

// A copy of the loose piece, posed like `zombie`; none (logged once a piece) without its asset.
hm::SceneObject* LoadPiece(ZombieModel kind, Zombie5Part piece, const ZombieBase& zombie) {
  const std::string prefix = PiecePrefix(kind);
  if (prefix.empty()) return nullptr;
  const std::string path = prefix + PieceName(piece) + "_Mesh_01";
  const auto source = hm::Resources::Exists(path) ? hm::Resources::Load<hm::Template>(path) : nullptr;
  if (!source) {
    static std::set<std::string> reported;
    if (reported.insert(path).second) hm::LogWarning("Mesh null: " + path);
    return nullptr;
  }
  hm::World* world = hm::World::Current();
  if (!world) return nullptr;
  hm::SceneObject* copy = source->Instantiate(*world);
  copy->SetLayer(kLayerLoosePart);
  copy->transform()->SetPositionAndRotation(zombie.transform()->position(), zombie.transform()->rotation());
  if (auto* pose = copy->GetComponent<VIrizuzu::DropPart>()) pose->MapToParentBones(*zombie.sceneObject());
  return copy;
}

void SetOwnCollider(hm::SceneObject& object, bool enabled) {
  if (auto* collider = object.GetComponent<hm::Collider>()) collider->SetEnabled(enabled);
}

// A vector of almost no length gives zero and not a division by nearly nothing. A piece thrown in
// such a direction then gets no velocity.
Vector3 Normalised(Vector3 v) {
  const float length = v.Magnitude();
  return length > 1e-5f ? v / length : Vector3{};
}

}  // namespace

// Has to run before isDeadAlready is set, since it pays nothing afterwards. The giftDropEnabled
// switch counts only when checkGiftDrop is true.
void ZombieBase::GiveKillRewards(bool checkGiftDrop) {
  if (isDeadAlready) return;
  if (checkGiftDrop && !giftDropEnabled) return;
  ZombieServices::Current().KillRewards(*this);
}

// Pays the rewards and then goes on to the full death with no skill type. The four-argument
// version pays none itself, so whoever calls it directly must see to the rewards.
void ZombieBase::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) {
  if (isDeadAlready) return;
  GiveKillRewards(true);
  Dead(part, skill, strength, Skill_Type::None);
}

// Once per life: a later call (another hit's reaction) does nothing, so the battle hears of a kill
// once. The pool collects its colliders on demand, so there is nothing to refresh here.
void ZombieBase::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength, Skill_Type skillType) {
  if (isDeadAlready) return;
  SetOwnCollider(*sceneObject(), false);
  livingState = ZombieLivingState::ZOMBIE_DYING;
  timeDead = hm::Time::time();
  // Set before the battle, the OnZombieDie listeners and the state manager are called, so that a
  // call back into Dead from one of them returns at once.
  isDeadAlready = true;
  ZombieServices& battle = ZombieServices::Current();
  if (!isDeadImmediate) battle.ReallyDead(*this);  // a burst body was reported when it burst
  OnZombieDie.Invoke();
  if (ZombieEquipment* equipment = zombieEquipment.Get()) {
    if (equipment->hasShield) equipment->Remove(EquipType::Shield);
    if (equipment->hasHat) equipment->Remove(EquipType::Hat);
  }
  if (stateManager()) stateManager()->Dead(part, skill, strength);
  // Both legs must have at least 1 HP: with 0 left and 50 right the zombie counts as not standing.
  // This only picks the sound.
  const bool standing = curLLegHP >= 1 && curRLegHP >= 1;
  const auto kind = static_cast<ZombieModel>(zombieConfig ? zombieConfig->zombieType : 0);
  if (SoundManager* sounds = SoundManager::Live()) sounds->ZombieDead(standing, part, kind);
  battle.Tally(skillType != Skill_Type::None ? ZombieTally::KillBySkill : ZombieTally::KillByShot, 1);
  if (part != ZombiePart::Head) battle.Tally(ZombieTally::KillByBody, 1);
  battle.Tally(ZombieTally::Killed, 1);
  // The skill and gun tallies can both count one kill. FireMiniGrenade adds to KillBySkill above
  // and also to GunKill below. Fire with no skill type counts as a gun kill as well, while the
  // Fire skill type does not.
  const bool byGun = skill == AnimSkill::None || skillType == Skill_Type::FireMiniGrenade ||
                     (skill == AnimSkill::Fire && skillType == Skill_Type::None);
  // The saved health must equal the full health: 100 of 100 counts as a one-shot kill, 60 of 100
  // does not.
  if (byGun && saveOldHPBulletHit == totalHP) battle.Tally(ZombieTally::OneShotKill, 1);
  const auto kindValue = static_cast<int32_t>(kind);
  if (part == ZombiePart::Head) battle.Tally(ZombieTally::HeadKilled, kindValue);
  if (byGun) battle.Tally(ZombieTally::GunKill, kindValue);
  if (skillType == Skill_Type::Fire) battle.Tally(ZombieTally::FireSkillKill, kindValue);
  battle.CountKill(kind);
}

// Marks the burst and reports it to the battle at once, but leaves isDeadAlready unset. A later
// Dead can therefore still do the tallies, sound and animation, and it skips ReallyDead because
// isDeadImmediate is set.
void ZombieBase::DeadImmediate(const Vector3& position, ZombiePart part) {
  if (isDeadImmediate || isDeadAlready) return;
  posEffexplore = position;
  livingState = ZombieLivingState::ZOMBIE_DYING;
  isDeadImmediate = true;
  partDead = part;
  if (zombieSbApEffControl) zombieSbApEffControl->DeActiveEffect();
  ZombieServices::Current().ReallyDead(*this);
}

// True when the head has run out while the body and the total still have health, with at most two
// dead parts. Total 40, head 0, body 20 and two dead parts pass; a total of 0 fails.
bool ZombieBase::isDeadHeadShot() const {
  return _curTotalHP >= 1 && curHeadHP <= 0 && curBodyHP >= 1 && numOfDeadPart <= 2;
}

void ZombieBase::CallOnMissPartChange() { OnMissPartChange.Invoke(); }

// The speed grows with the logarithm of damage over distance: damage 50 at distance 5 gives 50 / 5
// * 100 = 1000, whose log10 is 3, so 30. Ten times the damage adds only 10. No damage, or a
// distance that is zero, negative, NaN or infinite, gives 0.
float ZombieBase::DropPartSpeed(int32_t dameTaken, float distance) {
  if (dameTaken <= 0 || !(distance > 0.0f) || !std::isfinite(distance)) return 0.0f;
  const float speed = 10.0f * std::log10(static_cast<float>(dameTaken) / distance * 100.0f);
  return std::isfinite(speed) ? speed : 0.0f;
}

// The first match wins, in the order head, left arm, right arm, left leg, right leg. Half a limb
// is enough to drop that limb's whole piece.
std::vector<int32_t> ZombieBase::PiecesToDrop(ZombiePart part, ZombiePart misspart) {
  const int32_t bits = static_cast<int32_t>(part);
  const int32_t missing = static_cast<int32_t>(misspart);
  if (part == ZombiePart::Head) return {static_cast<int32_t>(Zombie5Part::Head)};
  if ((bits & ZombiePartMask::LeftArm) != 0) return {static_cast<int32_t>(Zombie5Part::HandL)};
  if ((bits & ZombiePartMask::RightArm) != 0) return {static_cast<int32_t>(Zombie5Part::HandR)};
  if ((bits & ZombiePartMask::LeftLeg) != 0) return {static_cast<int32_t>(Zombie5Part::LegL)};
  if ((bits & ZombiePartMask::RightLeg) != 0) return {static_cast<int32_t>(Zombie5Part::LegR)};
  // Only a part made up wholly of body bits goes on to burst into pieces. No bits at all, or a bit
  // outside the body mask, drops nothing.
  if ((bits & ZombiePartMask::Body) == 0 || bits != (bits & ZombiePartMask::Body)) return {};
  // A burst body throws off what it still has. If only the left arm is missing, the result is
  // HandR, Head, LegL and LegR.
  std::vector<int32_t> pieces;
  if ((missing & ZombiePartMask::LeftArm) == 0) pieces.push_back(static_cast<int32_t>(Zombie5Part::HandL));
  if ((missing & ZombiePartMask::RightArm) == 0) pieces.push_back(static_cast<int32_t>(Zombie5Part::HandR));
  if ((missing & 1) == 0) pieces.push_back(static_cast<int32_t>(Zombie5Part::Head));
  if ((missing & ZombiePartMask::LeftLeg) == 0) pieces.push_back(static_cast<int32_t>(Zombie5Part::LegL));
  if ((missing & ZombiePartMask::RightLeg) == 0) pieces.push_back(static_cast<int32_t>(Zombie5Part::LegR));
  return pieces;
}

void ZombieBase::DropPart(ZombiePart part, const Vector3& direction) {
  ZombieServices& services = ZombieServices::Current();
  const auto gun = services.FirstSlotGun();
  const hm::SceneObject* player = services.PlayerObject();
  const float distance =
      player ? Vector3::Distance(player->transform()->position(), transform()->position()) : 0.0f;
  // Without a gun the damage is 0, and without a player the distance is 0. Either way the speed is
  // 0, and the pieces still appear but get no push.
  const Vector3 velocity = Normalised(direction) * DropPartSpeed(gun ? gun->dameTaken : 0, distance);
  const int32_t kind = zombieConfig ? zombieConfig->zombieType : 0;
  if (!DropsPieces(kind)) return;
  for (const int32_t piece : PiecesToDrop(part, misspart)) {
    hm::SceneObject* object = LoadPiece(static_cast<ZombieModel>(kind), static_cast<Zombie5Part>(piece), *this);
    if (!object) continue;
    auto* body = object->GetComponent<hm::Rigidbody>();
    // A piece whose template brings no rigid body is given one, since the velocity needs a body to
    // act on.
    if (!body) body = object->AddComponent<hm::Rigidbody>();
    body->SetVelocity(velocity);
    if (hm::World* world = hm::World::Current()) world->Destroy(object, kLoosePartSeconds);
  }
}

void ZombieBase::CreateArrow(ZombiePartDetectOnHit& part, hm::Transform& arrow, const BulletHit& bulletHit) {
  part.CreateArrow(arrow, bulletHit);
}

void ZombieBase::RemoveAllArrow() {
  for (ZombiePartDetectOnHit* part : sceneObject()->GetComponentsInChildren<ZombiePartDetectOnHit>(true)) {
    part->RemoveAllArrow();
  }
}

void ZombieBase::RemoveAllArrowOnPart(ZombiePart part) {
  // A half of an arm or a leg stands for the whole limb; any other part only for itself.
  int32_t limb = 0;
  for (const int32_t mask : {ZombiePartMask::LeftArm, ZombiePartMask::RightArm, ZombiePartMask::LeftLeg,
                             ZombiePartMask::RightLeg}) {
    if ((static_cast<int32_t>(part) & mask) != 0) limb = mask;
  }
  for (ZombiePartDetectOnHit* detector : sceneObject()->GetComponentsInChildren<ZombiePartDetectOnHit>(true)) {
    const bool same = limb != 0 ? (static_cast<int32_t>(detector->part) & limb) != 0 : detector->part == part;
    if (same) detector->RemoveAllArrow();
  }
}

void ZombieBase::PlayBoomEffect(float waitingTime) {
  // The zombie and the time are passed as parameters, not captured: a coroutine keeps its
  // parameters in its own frame, while captures would go with the temporary lambda. The reference
  // is tested after the wait because the zombie may be gone by then.
  StartRoutine([](hm::Ref<ZombieBase> self, float seconds) -> hm::Routine {
    co_await hm::WaitSeconds(seconds);
    if (!self) co_return;
    const hm::Vector3 at = self->transform()->position();
    // The fire is placed at height 0 under the zombie: from (3, 1.2, 5) it goes to (3, 0, 5).
    ZombieServices::Current().UseFireSpecial({at.x, 0.0f, at.z});
    if (HSystem* system = HSystem::instance()) system->IsWin(true);
  }(this, waitingTime));
}

void ZombieBase::ExploseAfterDead(float damAsPercent, float radius) {
  const Vector3 here = transform()->position();
  if (EffectPoolManager* effects = EffectPoolManager::instance()) {
    if (hm::SceneObject* blast = effects->SpawnEff("Effects/Ef_ZombieBoomExplosion_orange")) {
      blast->transform()->SetPosition(here);
    }
  }
  if (SoundManager* sounds = SoundManager::Live()) sounds->ZombieExplosivePart(ZombiePart::None);
  int hitCount = 0;
  if (const HSystem* system = HSystem::instance(); system && system->zombilePool) {
    // Loops over a copy of the list, because a hit can kill a zombie and so change the pool's own
    // list in the middle of the loop.
    for (const hm::Ref<ZombieBase>& ref : std::vector<hm::Ref<ZombieBase>>(system->zombilePool->zombiesSpawned)) {
      ZombieBase* other = ref.Get();
      if (!other || other == this || other->livingState != ZombieLivingState::ZOMBIE_LIVING) continue;
      Vector3 measured = other->transform()->position();
      // Walkers are measured from their footsteps node, which can be away from the object's own
      // position. If the node is not found, the object's position is used.
      if (dynamic_cast<ZombieWalk*>(other)) {
        if (const hm::Transform* feet = other->transform()->Find("Bip001/Bip001 Footsteps")) measured = feet->position();
      }
      // The limit is strict, so a zombie exactly at the radius is spared. Written with the
      // negation, a NaN distance is skipped too.
      if (!(Vector3::Distance(measured, here) < radius)) continue;
      // The damage is a share of the victim's full health, not of what it has left: 33 percent of
      // 250 is 82.5, cut to 82. The clamp comes before the cast, since casting a float outside the
      // int32 range is undefined; a negative share becomes 0.
      const double share = static_cast<double>(damAsPercent) / 100.0 * other->totalHP;
      const auto dealt = static_cast<int32_t>(
          std::clamp(std::trunc(static_cast<float>(share)), 0.0f, static_cast<float>(std::numeric_limits<int32_t>::max() / 2)));
      const Vector3 at = other->transform()->position();
      // The flag is true for the first three victims only; hitCount goes up after each call. The
      // push direction uses the object's position even where the distance was measured from the
      // footsteps.
      other->BeHitSkill(ZombiePart::None, AnimSkill::Fire, dealt, here, at - here, Skill_Type::FireEnvir, hitCount < 3,
                        nullptr, nullptr, false, false);
      ++hitCount;
    }
  }
  Despawn(false);
}

// Needs a ragdoll state, a prepared effect and no ragdoll yet, so a repeated call changes nothing.
// The new ragdoll stays in a local until it proves complete, which leaves the zombie untouched
// when a bone is missing.
void ZombieBase::ApplyRagdoll(RagdollBoneType boneType) {
  if (myRagdollState == RagdollState::None || !myRagdollEff || myRagdoll) return;
  auto ragdoll = std::make_unique<ZombieRagdoll>(*this, boneType);
  if (!ragdoll->complete()) {
    // Logged once per skeleton path: a broken template dies without a ragdoll, not in a loop.
    static std::vector<std::string> reported;
    if (std::find(reported.begin(), reported.end(), ragdoll->missingBone()) == reported.end()) {
      reported.push_back(ragdoll->missingBone());
      hm::LogError("Zombie skeleton has no bone \"" + ragdoll->missingBone() + "\": it dies without a ragdoll");
    }
    return;
  }
  if (shadow) shadow->sceneObject()->SetActive(false);
  ragdoll->CreateRagdoll();
  ragdoll->ApplyRagdollEffect(myRagdollEff.get());
  // The clip player would go on posing the same bones the ragdoll moves, so it is switched off
  // until RemoveRagdoll.
  if (auto* player = sceneObject()->GetComponent<hm::ClipPlayer>()) player->SetEnabled(false);
  myRagdoll = std::move(ragdoll);
  float extra = 0.0f;
  if (beingSlow) {
    const ZombieServices& battle = ZombieServices::Current();
    // A slowed zombie lies longer by the rage time that is left. With 10 seconds of rage and 4
    // spent, extra is 6. With none spent, left equals the whole time and fails the strict test, so
    // extra stays 0.
    const float left = battle.RageTime() - battle.RageTimeSpent();
    extra = left > 0.0f && left < battle.RageTime() ? left : 0.0f;
  }
  // An augmented-reality bat leaves at once: it flies round the player's room, not the scenery.
  const HSystem* system = HSystem::instance();
  const bool arBat = dynamic_cast<const ZombieDesmodus*>(this) && system && system->missiontype == MissionType::AR;
  const float delay = arBat ? 1.0f : kRagdollSeconds;
  // Holds the delay without the extra time, while the timer below gets both: a delay of 1 with 6
  // extra runs for 7 seconds.
  timeDestroying = delay;
  // A ragdoll lies its full time: its timer replaces the death clip's, which would take it sooner.
  RestartDestroyedMe(delay + extra);
}

// Undoes ApplyRagdoll: the ragdoll cleans up before it is freed, and the clip player is switched
// on again so that clips can play. The effect is dropped even if no ragdoll was made, so
// ApplyRagdoll does nothing until a new one is set.
void ZombieBase::RemoveRagdoll() {
  if (myRagdoll) {
    myRagdoll->Cleanup();
    myRagdoll.reset();
    if (auto* player = sceneObject()->GetComponent<hm::ClipPlayer>()) player->SetEnabled(true);
  }
  myRagdollEff.reset();
}

}  // namespace VIrizuzu
