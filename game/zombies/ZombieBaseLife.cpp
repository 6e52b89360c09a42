// Initialisation, the per-frame work, slow motion and freeze, and leaving the battle.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Outline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/world/SoundManager.h"
#include "game/world/SceneProps.h"
#include "game/config/ConfigZombie.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/framework/ProfileView.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieProgressSeams.h"
#include "game/zombies/MeshDynamicCutting.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEffect.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/zombies/ZombieEventServices.h"
#include "game/zombies/ZombieEventDress.h"
#include "game/zombies/ZombieModelData.h"
#include "game/zombies/ZombieProgressSeams.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/ZombieRagdoll.h"
#include "game/zombies/ZombieSbApEffControl.h"
#include "game/zombies/ZombieServices.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu {
namespace {

// Table value times the bias, truncated and saturated; below 1 it cannot be destroyed at all.
int32_t ScaledHP(int32_t value, float bias) {
  // Working in double avoids integer overflow, and clamping comes before the cast because
  // converting an out-of-range double is undefined. 100 with a bias of 1.25 gives 125; 3 with a
  // bias of 0.3 truncates to 0 and ends up at the int32_t maximum.
  const double scaled = std::trunc(static_cast<double>(value) * bias);
  const double clamped = std::clamp(scaled, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                    static_cast<double>(std::numeric_limits<int32_t>::max()));
  const auto hp = static_cast<int32_t>(clamped);
  return hp < 1 ? std::numeric_limits<int32_t>::max() : hp;
}

// Same scaling without the special case for small results, so an armour of 0 stays 0.
int32_t Truncated(int32_t value, float bias) {
  const double scaled = std::trunc(static_cast<double>(value) * bias);
  return static_cast<int32_t>(std::clamp(scaled, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                         static_cast<double>(std::numeric_limits<int32_t>::max())));
}

void SetOwnCollider(hm::SceneObject& object, bool enabled) {
  if (auto* collider = object.GetComponent<hm::Collider>()) collider->SetEnabled(enabled);
}

bool IsARMission() {
  const HSystem* system = HSystem::instance();
  return system && system->missiontype == MissionType::AR;
}

}  // namespace

bool ZombieBase::isDead() const {
  // An empty head or body kills by itself, whatever total health is left.
  if (_curTotalHP <= 0 || curHeadHP <= 0 || curBodyHP <= 0) return true;
  // Limbs count as lost once torn off; a limb held at 1 point (a special state, an arrow) is not.
  return numOfDeadPart > 2 || !sceneObject()->activeInHierarchy() || isDespawned;
}

bool ZombieBase::IsSafeToChangeState() const {
  return !beingFrozen && !beingSlow && !ZombieTutorialServices::Current().SlowMotion();
}

// Resets everything a previous life may have left and rewinds the step machine. The zombie cannot
// act yet: the remaining steps run one per call through ReadyToAct, and StartAction must also
// succeed.
void ZombieBase::Init(int32_t configId, float healthBias) {
  // The isfinite test is needed because NaN fails every comparison and would slip past the check
  // for zero or less.
  if (!std::isfinite(healthBias) || healthBias <= 0.0f) {
    hm::LogWarning("Zombie health bias " + std::to_string(healthBias) + " is not positive; using 1");
    healthBias = 1.0f;
  }
  if (!shadow) InitShadow();
  // Every zombie carries one: abilities and freezing skins start their effects through it. The last
  // despawn unbound it, and unbound an effect of that life would tick on and kill this one.
  ZombieSbApEffControl* control = zombieSbApEffControl.Get();
  if (!control) control = sceneObject()->GetComponent<ZombieSbApEffControl>();
  if (!control) control = sceneObject()->AddComponent<ZombieSbApEffControl>();
  control->Bind(*this);
  livingState = ZombieLivingState::ZOMBIE_INITIALIZING;
  // A reused object gets a new uuid for each life.
  uuid = curZombieId++;
  willStartAction = isStartedAction = isDeadAlready = isDespawned = isDestroying = false;
  // A removal timer of the last life never despawns this one.
  for (const hm::RoutineHandle handle : destroyRoutines_) StopRoutine(handle);
  destroyRoutines_.clear();
  const auto table = ConfigManager::instance().configZombie();
  zombieConfig = table ? table->GetZombieRecord(configId) : nullptr;
  if (!zombieConfig) {
    hm::LogError("Zombie configuration " + std::to_string(configId) + " not found");
    // A default record stands in for the missing row, so zombieConfig is not null from here on and
    // the code below can read it.
    zombieConfig = std::make_shared<const ZombieRecord>();
  }
  const ZombieRecord& row = *zombieConfig;
  // Total and parts are scaled one by one from their own columns, so the total need not equal the
  // sum of the parts. Damage and attack speed are taken unscaled.
  totalHP = ScaledHP(row.totalHP, healthBias);
  _curTotalHP = totalHP;
  curHeadHP = ScaledHP(row.headHP, healthBias);
  curBodyHP = ScaledHP(row.bodyHP, healthBias);
  curLArmHP = ScaledHP(row.lArmHP, healthBias);
  curRArmHP = ScaledHP(row.rArmHP, healthBias);
  curLLegHP = ScaledHP(row.lLegHP, healthBias);
  curRLegHP = ScaledHP(row.rLegHP, healthBias);
  numOfDeadPart = 0;
  damage = row.damage;
  attackSpeed = row.attackSpeed;
  armor = Truncated(row.armor, healthBias);
  speedRegenArmor = row.speedRegenArmor * healthBias;
  rightAimBoss = row.rightAimBoss * healthBias;
  moveSpeed = 0.0f;
  beingSlow = isDeadByIceExplosion = isDeadImmediate = false;
  // The collider stays off until StartAction succeeds, so an unfinished zombie cannot be touched
  // through it.
  SetOwnCollider(*sceneObject(), false);
  initZombieState = InitState::INIT_STEP_BASE_1;
  isHeadshot = false;
  onFireTime = -1.0f;
  onFireDamage = 0;
  currentflame = nullptr;
  if (isDead()) hm::LogError("Zombie " + std::to_string(configId) + " starts dead: check its table row");
}

void ZombieBase::InitShadow() {
  hm::Transform* found = nullptr;
  for (hm::Transform* child : transform()->children()) {
    // There is no break, so the last child of that name wins.
    if (child->sceneObject()->name() == "Shadow") found = child;
  }
  if (!found) return;
  if (IsARMission()) {
    // shadow stays null in AR missions, and UpdateCommon then skips its shadow work.
    hm::World::Current()->Destroy(found->sceneObject());
    return;
  }
  shadow = found;
  shadowRenderer = found->sceneObject()->GetComponent<hm::Renderer>();
  const hm::Vector3 local = found->localPosition();
  // Only the height is replaced; x and z keep the values set in the model.
  found->SetLocalPosition({local.x, kShadowHeight, local.z});
}

// Gate for the per-frame work: true means initialisation is finished and the action has started.
// The pending start is handled first because StartAction can lift the INIT_PENDING state that
// would otherwise end the call here.
bool ZombieBase::ReadyToAct() {
  if (willStartAction) StartAction(zombieAppType, zombieStartPos, zombieRotateY);
  if (livingState == ZombieLivingState::ZOMBIE_DESPAWNED || livingState == ZombieLivingState::ZOMBIE_INIT_PENDING) {
    return false;
  }
  if (!IsInitialized()) {
    UpdateInit();
    return false;
  }
  return isStartedAction;
}

// Takes over when the base steps reach INIT_STEP_SUB_1. One step runs per call, so a fresh zombie
// needs seven calls: four base steps and these three.
void ZombieBase::UpdateKindInit() {
  switch (initZombieState) {
    case InitState::INIT_STEP_SUB_1:
      misspart = ZombiePart::None;
      isDeadImmediate = false;
      numOfDeadPart = 0;
      InitFirstStep();
      initZombieState = InitState::INIT_STEP_SUB_2;
      break;
    case InitState::INIT_STEP_SUB_2:
      InitSecondStep();
      // Without a start request the zombie parks here. ReadyToAct then returns before UpdateInit,
      // so the last step waits until StartAction sets the state to living.
      if (!willStartAction) livingState = ZombieLivingState::ZOMBIE_INIT_PENDING;
      initZombieState = InitState::INIT_STEP_SUB_3;
      break;
    case InitState::INIT_STEP_SUB_3:
      // Kinds that have no entry in availableLODs skip the model switch but are initialised all
      // the same.
      if (ZombieModelData::instance().availableLODs.contains(ZOMBIE_TYPE())) {
        ZombieModelData::instance().ActivateModel(ZOMBIE_TYPE(), ModelStatus::Full, this);
      }
      livingState = ZombieLivingState::ZOMBIE_INITIALIZED;
      initZombieState = InitState::INIT_END;
      break;
    // The qualified name calls the base steps directly, without virtual dispatch; an override that
    // calls this method would otherwise recurse.
    default: ZombieBase::UpdateInit(); break;
  }
}

// Fallback for a death that nobody finished: after the timeout DeadDone starts the removal.
// isDestroying shows that a timer is already running and keeps a second one from being added on
// every call.
void ZombieBase::EndOverdueDeath(float timeout) {
  if (livingState == ZombieLivingState::ZOMBIE_DYING && hm::Time::time() - timeDead > timeout && !isDestroying) {
    DeadDone(0.0f);
  }
}

// True tells the caller that the zombie has just been despawned. An iced one goes without the
// explosion effect and sound.
bool ZombieBase::DespawnIfBurst(bool iced) {
  if (iced) {
    Despawn(false);
    return true;
  }
  if (!isDeadImmediate) return false;
  ZombieEffect::PlayEffectExplosionZombie(posEffexplore);
  if (SoundManager* sounds = SoundManager::Live()) sounds->ZombieExplosivePart(partDead);
  Despawn(false);
  return true;
}

bool ZombieBase::ExplodeIfModFires() {
  constexpr int32_t kExplodeZombieMod = 4;
  // The size test protects the reads of stats[1] and stats[2] below.
  std::vector<float> stats;
  // Its chance, the share of the neighbours' health it takes and the blast's radius.
  if (!ProfileView::Current().ModFires(kExplodeZombieMod, true, stats) || stats.size() < 3) return false;
  ExploseAfterDead(stats[1], stats[2]);
  return true;
}

void ZombieBase::AttackPlayerIfFree(ZombieModel model, bool needsPlayer) {
  ZombieStateManager* manager = stateManager();
  hm::SceneObject* player = ZombieServices::Current().PlayerObject();
  // With needsPlayer false the attack goes ahead without a player, and Attack then receives a null
  // target.
  if (!manager || manager->IsLock() || !IsSafeToChangeState() || (needsPlayer && !player)) return;
  Attack(player, model);
}

// Without a patrol, arriving ends the behaviour. With one, the zombie waits five seconds at each
// stop, and true is returned only by the call that starts the wait. Arriving at 20 s sets the
// limit to 25 s, and the first call after that moves on.
bool ZombieBase::ArriveAtTarget() {
  if (loopPos.empty()) {
    // This must come before ApplyNextBehavior. Taking the last entry empties the queue, and the
    // end action would then fire before that last behaviour had been carried out.
    EndActionEffect();
    ApplyNextBehavior();
    return false;
  }
  const float now = hm::Time::time();
  if (timemovetonextpos == 0.0f) {
    timemovetonextpos = now + 5.0f;
    return true;
  }
  if (now > timemovetonextpos) {
    // Zero means that no wait is running, so the next stop starts its own.
    timemovetonextpos = 0.0f;
    MoveNextPos();
  }
  return false;
}

void ZombieBase::BreakWindowOrTube(hm::SceneObject& object) {
  if (!object.CompareTag("window")) return;
  // A window takes precedence; the tube is looked for only when the tagged object has no
  // ObjWindow.
  if (auto* window = object.GetComponent<ObjWindow>()) {
    window->Broken(transform());
  } else if (auto* tube = object.GetComponent<ObjTube>()) {
    tube->Broken(transform(), ObjTube::kZombieDelay);
  }
}

void ZombieBase::UpdateInit() {
  switch (initZombieState) {
    case InitState::INIT_STEP_BASE_1:
      if (shadowRenderer) shadowRenderer->SetEnabled(true);
      if (!zombieEquipment) zombieEquipment = sceneObject()->GetComponent<ZombieEquipment>();
      if (ZombieEquipment* equipment = zombieEquipment.Get(); equipment && zombieConfig) {
        // The event piece is drawn first because InitEquipment needs it together with the hat and
        // shield ids.
        const uint16_t eventPiece = ZombieEventDress::DrawEventEquip(*this);
        equipment->InitEquipment(zombieConfig->hatId, zombieConfig->shieldId, eventPiece);
        // Starts with the piece hidden and the flag cleared; StartAction later decides by chance
        // whether it is worn.
        if (isInitPumpkin) ShowHeadPumpkin(false, true);
        ZombieEventDress::DressBossChallengeLook(*this);
      }
      RandomTexture();
      // An all-zero scale in the table means that the model keeps its own.
      if (zombieConfig && zombieConfig->localScale != hm::Vector3{}) transform()->SetLocalScale(zombieConfig->localScale);
      initZombieState = InitState::INIT_STEP_BASE_2;
      break;
    case InitState::INIT_STEP_BASE_2:
      myRagdollState = static_cast<RagdollState>(14);
      RemoveRagdoll();
      initZombieState = InitState::INIT_STEP_BASE_3;
      break;
    case InitState::INIT_STEP_BASE_3:
      // Listeners are called once the equipment and texture are set and the ragdoll is removed,
      // but before the health bar queue is cleared in the next step.
      OnZombieInit.Invoke();
      initZombieState = InitState::INIT_STEP_BASE_4;
      break;
    case InitState::INIT_STEP_BASE_4:
      listHpShow.clear();
      indexShowHPBar = 0;
      saveOldHPBulletHit = totalHP;
      // UpdateCommon counts this timer down.
      immortal_Timer = IMMORTAL_TIME;
      // Base steps end here; UpdateKindInit handles the SUB steps, and this method ignores them.
      initZombieState = InitState::INIT_STEP_SUB_1;
      break;
    default: break;
  }
}

void ZombieBase::RandomTexture() {
  if (customTextures.empty()) return;
  // Indexing with the result relies on the engine's integer Range leaving out its upper bound.
  const auto index = static_cast<std::size_t>(hm::Random::Engine().Range(0, static_cast<int>(customTextures.size())));
  const auto& texture = customTextures[index];
  if (!texture) return;
  for (hm::Transform* child : transform()->children()) {
    if (auto* renderer = child->sceneObject()->GetComponent<hm::SkinnedMeshRenderer>()) {
      // One draw serves every skinned child, so the detail levels of a model share the same
      // texture.
      if (auto material = renderer->material()) material->SetMainTexture(texture);
    }
  }
}

// Stores the request before checking whether it can be met, so a call that comes too early is not
// lost: ReadyToAct repeats it with the saved values. Once the game has ended nothing is stored.
bool ZombieBase::StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) {
  if (ZombieServices::Current().IsGameEnded()) return false;
  ForceDead = false;
  timeDead = 0.0f;
  zombieAppType = appearance;
  zombieRotateY = headingDegrees;
  zombieStartPos = position;
  if (livingState == ZombieLivingState::ZOMBIE_INIT_PENDING) livingState = ZombieLivingState::ZOMBIE_LIVING;
  // Initialisation must have reached INIT_END; until then the request is only remembered.
  if (isDespawned || initZombieState != InitState::INIT_END) {
    willStartAction = true;
    return false;
  }
  if (isJumpWindowAppear(appearance) && !isARBonus) {
    // Spreads zombies that come through the same window by up to half a unit on x and z. The shift
    // goes into zombieStartPos, which Appear uses to place the zombie.
    zombieStartPos.x += hm::Random::Engine().Range(-0.5f, 0.5f);
    zombieStartPos.z += hm::Random::Engine().Range(-0.5f, 0.5f);
  }
  isStartedAction = true;
  SetOwnCollider(*sceneObject(), true);
  _beHitPart.clear();
  ShowHeadPumpkin(true, true);
  return true;
}

// An empty or unreadable colour removes the outline; a valid one creates it if needed or recolours
// the existing one.
void ZombieBase::SetHighlightColor(const std::string& hexColour) {
  auto* outline = sceneObject()->GetComponent<hm::Outline>();
  hm::Color colour;
  bool valid = !hexColour.empty();
  if (valid) {
    try {
      colour = HUtil::HexToColor(hexColour);
    } catch (const std::invalid_argument&) {
      hm::LogWarning("Zombie outline colour \"" + hexColour + "\" is not hexadecimal; no outline");
      valid = false;
    }
  }
  if (!valid) {
    if (outline) hm::World::Current()->DestroyImmediate(outline);
    return;
  }
  if (!outline) {
    outline = sceneObject()->AddComponent<hm::Outline>();
    outline->seeThrough = false;
  }
  outline->color = colour;
}

void ZombieBase::Appear(AnimAppearType appearType) {
  if (!stateManager_) return;
  stateManager_->Appear(appearType);
  transform()->SetPositionAndRotation(zombieStartPos, hm::Quaternion::Euler(0.0f, zombieRotateY, 0.0f));
}

// Hiding with setFlag false takes the piece out of sight but keeps hasPumpkin, so the zombie still
// counts as wearing one. When showing, setFlag has no effect.
void ZombieBase::ShowHeadPumpkin(bool show, bool setFlag) {
  if (!isInitPumpkin) return;
  ZombieEquipment* equipment = zombieEquipment.Get();
  if (show) {
    if (ZombieEventDress::WearsReplacedPiece(*this)) return;
    // With a percentage of 30, rolls from 0 to 29 show the piece and 30 or more leave it as it
    // was.
    if (hm::Random::Engine().Range(0, 100) >= ZombieEventServices::Current().PumpkinPercent()) return;
    if (equipment) equipment->ActiveEventEquip(true);
    hasPumpkin = true;
    return;
  }
  if (equipment) equipment->ActiveEventEquip(false);
  if (setFlag) hasPumpkin = false;
}

// Gives the piece only while the zombie is flagged as wearing it; both death effects use this to
// do nothing otherwise.
hm::SceneObject* ZombieBase::ShownEventPiece() const {
  if (!isInitPumpkin || !hasPumpkin) return nullptr;
  const ZombieEquipment* equipment = zombieEquipment.Get();
  return equipment ? equipment->EventEquiptObject.Get() : nullptr;
}

void ZombieBase::ShowEffDeadPumpkin() {
  if (hm::SceneObject* piece = ShownEventPiece()) ZombieEffect::PlayEffectZombiePumpkin(piece->transform()->position());
}

void ZombieBase::ShowEffDeadHeadshotNoelHat() {
  if (hm::SceneObject* piece = ShownEventPiece()) ZombieEffect::PlayEffectSnowHeadShot(piece->transform()->position());
}

void ZombieBase::UpdateCommon() {
  if (isDespawned) return;
  if (shadow) {
    const hm::Vector3 local = shadow->localPosition();
    shadow->SetLocalPosition({local.x, kShadowHeight, local.z});
  }
  // At most one queued bar is shown per call, so several hits in one frame appear one after
  // another. The index moves on and the list is not shortened here; initialisation clears both.
  if (indexShowHPBar < static_cast<int32_t>(listHpShow.size())) {
    const PosShowHP& bar = listHpShow[static_cast<std::size_t>(indexShowHPBar++)];
    if (auto* effects = EffectPoolManager::instance()) effects->ShowHPBarZB(sceneObject(), bar.value, bar.hpType);
  }
  // A zombie whose death ran while it stayed living plays its death again; the kill was already
  // reported and rewarded, so only the animation is replayed.
  if (isDead() && livingState == ZombieLivingState::ZOMBIE_LIVING && !ForceDead && isDeadAlready) {
    isDeadAlready = false;
    // With ForceDead set the condition above cannot hold again until StartAction clears it, so the
    // replay happens once.
    ForceDead = true;
    if (stateManager_) stateManager_->Dead(ZombiePart::None, AnimSkill::None, AnimStrength::Normal);
  }
  UpdateHitReaction();
  UpdateProtection();
  UpdateChangeBehavior();
  if (beingFire) {
    const float dt = hm::Time::deltaTime();
    // The fire goes out when its time is up, but only on a living zombie; a dead one stays in the
    // other branch.
    if (onFireTime <= 0.0f && !isDead()) {
      beingFire = false;
      if (zombieSbApEffControl) zombieSbApEffControl->DeActiveEffect(Skill_Type::FireEnvir);
    } else {
      onFireTime -= dt;
      if (!isDeadAlready) {
        if (onFireTakeDamageDelay > 0.0f) onFireTakeDamageDelay -= dt;
        // A delay of zero or less deals damage in this same call and then waits kBurnTick seconds,
        // so a burn ticks at a fixed pace whatever the frame rate.
        if (onFireTakeDamageDelay <= 0.0f) {
          onFireTakeDamageDelay = kBurnTick;
          const hm::Vector3 head = headPart ? headPart->transform()->position() : transform()->position();
          ZombieServices::Current().ShowDamage(onFireDamage, false, head);
          // Burning takes from the total only; the head, body and limbs keep their points.
          _curTotalHP -= onFireDamage;
          if (_curTotalHP < 0) {
            // Raised back to zero before the hit is passed on, so BeHitSkill does not see a
            // negative total. An empty SkillHitSource stands in when no flame is recorded, which
            // keeps that argument from being null.
            _curTotalHP = 0;
            const hm::Vector3 at = transform()->position();
            BeHitSkill(ZombiePart::None, AnimSkill::Fire, onFireDamage, at, at, Skill_Type::None, false, nullptr,
                       currentflame ? currentflame : std::make_shared<SkillHitSource>(), false, false);
          } else if (totalHP > 0) {
            // The bar takes a fraction: 120 of 400 points queues 0.3.
            QueueHPBar(static_cast<float>(_curTotalHP) / static_cast<float>(totalHP), ShowHPType::Total);
          }
        }
      }
    }
  }
  if (immortal_Timer > 0.0f) immortal_Timer -= hm::Time::deltaTime();
  if (IsARMission()) ZombieServices::Current().AimAtInFirstARWave(*this);
}

namespace {

void UseLowDeviceShader(hm::SceneObject& model) {
  auto* renderer = model.GetComponent<hm::SkinnedMeshRenderer>();
  if (const auto material = renderer ? renderer->material() : nullptr) {
    material->SetShader(hm::Shader::Find(MeshDynamicCutting::kLowDeviceShader));
  }
}

}  // namespace

// Sorts the three detail levels of the full model: unsupported ones are removed, and those for
// which GenerateMeshes returns false are kept but hidden.
void ZombieBase::InitMeshes() {
  ZombieModelData& models = ZombieModelData::instance();
  const ZombieModel kind = ZOMBIE_TYPE();
  // The kind must be registered before SupportLOD is asked about it below.
  if (!models.availableLODs.contains(kind)) models.InitKind(kind);
  std::vector<hm::SceneObject*> unused;
  for (const ModelLOD lod : {ModelLOD::Hi, ModelLOD::Med, ModelLOD::Lo}) {
    const std::string name = ZombieModelData::GetMeshName(kind, lod, ModelStatus::Full);
    hm::SceneObject* child = nullptr;
    for (hm::Transform* t : transform()->children()) {
      if (t->sceneObject()->name() == name) child = t->sceneObject();
    }
    if (!child) continue;
    if (!models.SupportLOD(kind, lod)) {
      unused.push_back(child);
    } else if (!MeshDynamicCutting::GenerateMeshes(*this, name)) {
      if (ZombieServices::Current().LowPerformance()) UseLowDeviceShader(*child);
      child->SetActive(false);
    }
  }
  // Removal waits until all levels have been looked up, so no child disappears while the list of
  // children is being searched.
  for (hm::SceneObject* child : unused) hm::World::Current()->DestroyImmediate(child);
}

void ZombieBase::FixedUpdateCommon() {
  if (myRagdollState != RagdollState::None && myRagdoll && (beingSlow || beingFrozen)) myRagdoll->BalanceGraviy(0.01f);
}

void ZombieBase::SetAnimationSpeed(float speed) {
  // Written directly as well because SetMoveSpeed returns early before initialisation; this way
  // the field still holds the scaled speed.
  moveSpeed = originalSpeed * speed;
  SetMoveSpeed(originalSpeed * speed);
  if (stateManager_) stateManager_->SetAnimationSpeed(speed);
}

void ZombieBase::SetSlowMotion(float animationSpeed) {
  beingSlow = true;
  SetAnimationSpeed(animationSpeed);
  // A corpse already waiting for removal must last through the slow motion. A clip of 2 s and a
  // rage time of 5 s restart the timer at 7 s.
  if (DestroyWaiting()) RestartDestroyedMe(timeDestroying + ZombieServices::Current().RageTime());
}

void ZombieBase::ResumeSlowMotion() {
  // Slow motion and freezing overlap, so each one restores full speed only if the other is not
  // active. Here a frozen zombie is left for UnfreezeZombie to release.
  if (!beingFrozen) SetAnimationSpeed(1.0f);
  beingSlow = false;
}

void ZombieBase::FreezeZombie() {
  // During slow motion the speed is left alone and only the flag is set.
  if (!beingSlow) SetAnimationSpeed(kFrozenSpeed);
  beingFrozen = true;
}

void ZombieBase::UnfreezeZombie() {
  beingFrozen = false;
  if (!beingSlow) SetAnimationSpeed(1.0f);
}

// Starts the removal once the death animation is known. Outside ZOMBIE_DYING it does nothing, so a
// late call cannot remove a living zombie.
void ZombieBase::DeadDone(float animationLength) {
  if (livingState != ZombieLivingState::ZOMBIE_DYING) return;
  // Kept because SetSlowMotion rebuilds the timer from it.
  timeDestroying = animationLength;
  float extra = kDeadExtraDelay;
  if (beingSlow) {
    const ZombieServices& battle = ZombieServices::Current();
    const float left = battle.RageTime() - battle.RageTimeSpent();
    // During slow motion the corpse waits for what is left of the rage: 5 s with 2 s spent adds 3
    // s. If nothing has been spent, or the time has run out, nothing is added.
    extra = left > 0.0f && left < battle.RageTime() ? left : 0.0f;
  }
  // A waiting timer is left to run beside this one; the first to end despawns.
  DestroyedMe(animationLength + extra);
  // DestroyedMe appends its handle, so back() is the new timer only when read right after that
  // call. RestartDestroyedMe uses it to spare this one.
  deathClipRoutine_ = destroyRoutines_.back();
}

// Replaces the waiting timers with a new one. With keepDeathClip the timer from DeadDone survives
// and runs alongside it.
void ZombieBase::RestartDestroyedMe(float seconds, bool keepDeathClip) {
  std::vector<hm::RoutineHandle> kept;
  for (const hm::RoutineHandle handle : destroyRoutines_) {
    if (keepDeathClip && handle == deathClipRoutine_) {
      kept.push_back(handle);
    } else {
      StopRoutine(handle);
    }
  }
  destroyRoutines_ = std::move(kept);
  DestroyedMe(seconds);
}

void ZombieBase::DestroyedMe(float seconds) {
  // The zombie and the wait are passed as parameters because a coroutine copies those into its
  // frame. Captures would belong to the temporary lambda, which is gone by the time the wait ends.
  destroyRoutines_.push_back(StartRoutine([](hm::Ref<ZombieBase> self, float wait) -> hm::Routine {
    if (self) self->isDestroying = true;
    co_await hm::WaitSeconds(wait);
    // The zombie may have been destroyed during the wait, so the reference is tested again before
    // it is used.
    if (!self) co_return;
    self->destroyRoutines_.clear();
    self->Despawn(false);
    self->isDestroying = false;
    self->ShowHeadPumpkin(false, true);
  }(hm::Ref<ZombieBase>(this), seconds)));
}

void ZombieBase::ZombieDisappear() {
  Despawn(false);
  ShowHeadPumpkin(false, true);
}

// Ends a life in a fixed order: the zombie is detached, listeners and the battle are told, and
// then it either stays as a corpse or goes back to the pool. A forced call skips the corpse.
void ZombieBase::Despawn(bool force) {
  OnSpeedChanged.Clear();
  // Several timers and end actions may call this for one death; only the first gets through, so
  // listeners and the battle are told once.
  if (isDespawned) return;
  RemoveAllArrow();
  SetOwnCollider(*sceneObject(), false);
  if (shadowRenderer) shadowRenderer->SetEnabled(false);
  OnZombieDestroyed.Invoke();
  ZombieServices& battle = ZombieServices::Current();
  battle.ZombieDestroyed(*this);
  if (!force && battle.KeepCorpse(*this)) {
    // A kept corpse is marked as despawned but stays where it lies, with its meshes, and is not
    // handed to the pool here.
    isDespawned = true;
    livingState = ZombieLivingState::ZOMBIE_DESPAWNED;
    return;
  }
  // At any other step the body keeps its place and its meshes, though it is still marked as
  // despawned and handed to the pool.
  if (battle.SniperLastShotStep() == -1) {
    transform()->SetPosition(battle.HiddenPlace());
    for (const auto& mesh : skinnedMesh) {
      if (mesh) mesh->SetActive(false);
    }
    skinnedMesh.clear();
    RemoveRagdoll();
  }
  // Set before the pool gets the object, so a further Despawn call from there returns at once.
  isDespawned = true;
  livingState = ZombieLivingState::ZOMBIE_DESPAWNED;
  if (hm::World* world = hm::World::Current()) {
    if (auto* pools = world->FindObjectOfType<ZombiePoolManager>()) pools->DeSpawnZombie(transform());
  }
  if (IsBoss()) ZombieQuestReports::Current().CountBossKill();
}

}  // namespace VIrizuzu
