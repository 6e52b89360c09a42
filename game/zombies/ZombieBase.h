#pragma once
// The abstract component every zombie kind derives from: health per body part, its table row,
// life and initialisation state, hit and status-effect state, scripted-behaviour state, and the
// references to what gives it a body (hit parts, equipment, ragdoll, animation, state manager).
// The virtual operations are the kinds' hooks; most bodies arrive with the life cycle, attack,
// hit and death code.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/zombies/BulletHit.h"
#include "game/zombies/FastCollider.h"
#include "game/zombies/ZombieStateManager.h"
#include "game/world/ZombieTypes.h"

namespace hm {
class ClipPlayer;
class Renderer;
class Texture2D;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class AnimationManager;
class FastCollider;
class ObstacleBase;
class RagdollEffect;
class Victim;
class ZombieEquipment;
class ZombiePartDetectOnHit;
class ZombieRagdoll;
enum class RagdollBoneType : int32_t;
class ZombieSbApEffControl;
struct ConfigZombieBehaviorRecord;
struct ZombieRecord;

class ZombieBase : public hm::Component {
 public:
  class Protector;
  class WeakPoints;

  ~ZombieBase() override;

  // ---- fields, in the design's order ----
  int32_t uuid = 0;
  int32_t saveOldHPBulletHit = 0;
  hm::Ref<ZombiePartDetectOnHit> headPart;
  hm::Ref<ZombiePartDetectOnHit> bodyPart;
  hm::Ref<ZombieEquipment> zombieEquipment;
  hm::Ref<ZombieSbApEffControl> zombieSbApEffControl;
  std::unique_ptr<Protector> protector;
  std::unique_ptr<WeakPoints> weakpoints;
  int32_t numOfDeadPart = 0;
  std::shared_ptr<const ZombieRecord> zombieConfig;
  bool giftDropEnabled = true;
  std::unique_ptr<ZombieRagdoll> myRagdoll;
  RagdollState myRagdollState = RagdollState::All;
  std::shared_ptr<RagdollEffect> myRagdollEff;
  std::vector<hm::Ref<hm::SceneObject>> skinnedMesh;
  std::shared_ptr<AnimationManager> animManager;
  bool isAnimPause = false;
  ZombiePart misspart = ZombiePart::None;
  hm::Ref<hm::Transform> shadow;
  hm::Ref<hm::Renderer> shadowRenderer;
  bool isStartedAction = false;
  bool isDeadAlready = false;
  bool isDespawned = false;
  bool isDestroying = false;
  float timeDestroying = 0.0f;
  bool beingSlow = false;
  bool beingFrozen = false;
  bool beingFire = false;
  hm::Ref<FastCollider> headCollider;
  std::vector<hm::Ref<FastCollider>> fastColliders;
  // The bones' poses the shots worked out, kept while the bones stand, the bones as they stood
  // when widened casts passed the zombie by, and the capsules' reach (ShotCasts.cpp).
  BonePoses bonePoses;
  std::array<std::shared_ptr<BonePoses>, 2> passedBy;
  KeptReach capsuleReach;
  InitState initZombieState = InitState::INIT_NONE;
  bool willStartAction = false;
  AppearanceType zombieAppType = AppearanceType::Normal;
  hm::Vector3 zombieStartPos;
  float zombieRotateY = 0.0f;
  bool attackAfterAppear = false;
  std::vector<std::shared_ptr<const hm::Texture2D>> customTextures;
  bool ForceDead = false;
  float timeDead = 0.0f;
  ZombieLivingState livingState = ZombieLivingState::ZOMBIE_DESPAWNED;
  bool isHeadshot = false;
  bool hasPumpkin = false;
  bool isInitPumpkin = false;
  float onFireTime = -1.0f;
  float onFireTakeDamageDelay = 0.2f;
  int32_t onFireDamage = 0;
  // The share of the igniting hit a burning zombie loses at every burn tick (the flame's
  // DAMAGE_PERCENT_ONFIRE; the battle checks that the two agree).
  static constexpr float kOnFireDamagePercent = 0.4f;
  std::shared_ptr<SkillHitSource> currentflame;
  int32_t baseScore = 0;
  bool isARBonus = false;
  static constexpr float IMMORTAL_TIME = 4.0f;
  float immortal_Timer = 0.0f;
  static inline int32_t curZombieId = 0;  // behind uuid; never reset
  std::vector<PosShowHP> listHpShow;
  int32_t indexShowHPBar = 0;
  hm::Ref<ObstacleBase> curObs;
  hm::Vector3 _pointHit;
  hm::Vector3 _dir;
  ShowHPType _showHpType = ShowHPType::Total;
  std::vector<ZombiePart> _beHitPart;
  bool isDeadByIceExplosion = false;
  bool isDeadImmediate = false;
  hm::Vector3 posEffexplore;
  ZombiePart partDead = ZombiePart::None;
  hm::Ref<hm::Transform> weak_indicator;
  float originalSpeed = 0.0f;
  std::vector<int32_t> listActionId;
  std::vector<int32_t> curTriggerId;
  ZombieBehavior curBehavior = ZombieBehavior::None;
  std::shared_ptr<const ConfigZombieBehaviorRecord> curBehaviorDetail;
  hm::Vector3 CurTargetPos;
  float curTargetPosRadius = 0.0f;
  hm::Ref<Victim> curVictim;
  float timeStartBehavior = 0.0f;
  int32_t hearShotCount = 0;
  int32_t behitCount = 0;
  bool hasEscape = false;
  std::vector<std::string> loopPos;
  float timemovetonextpos = 0.0f;
  // properties without logic of their own
  int32_t totalHP = 0;
  int32_t curHeadHP = 0, curBodyHP = 0, curLArmHP = 0, curRArmHP = 0, curLLegHP = 0, curRLegHP = 0;
  int32_t damage = 0;
  float moveSpeed = 0.0f;
  int32_t attackSpeed = 0;  // ms
  int32_t armor = 0;
  float speedRegenArmor = 0.0f;
  float rightAimBoss = 0.0f;
  bool lighting = false;
  bool meshesReady = false;  // InitMeshes ran on this copy

  int32_t curTotalHP() const { return _curTotalHP; }
  void SetCurTotalHP(int32_t hp) { _curTotalHP = hp; }
  ZombieStateManager* stateManager() const { return stateManager_.get(); }

  // ---- events ----
  hm::Event<> OnZombieDie;
  hm::Event<> OnZombieDestroyed;
  hm::Event<> OnSpeedChanged;
  hm::Event<ZombiePartDetectOnHit*, int32_t> OnZombiePartHit;
  hm::Event<> OnZombieInit;
  hm::Event<> OnMissPartChange;
  hm::Event<ZombiePart, int32_t> OnHpDecreased;

  // ---- virtual operations, in slot order ----
  virtual ZombieModel ZOMBIE_TYPE() const = 0;
  // Once per copy of a template: drops the level meshes the device does not use and cuts the
  // variants of the others.
  virtual void InitMeshes();
  virtual void Init(int32_t configId, float healthBias);
  virtual void UpdateInit();
  virtual bool StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees);
  virtual void CacheStateManager() = 0;
  virtual void Idle();
  virtual void Move();
  virtual void Attack(hm::SceneObject* target, ZombieModel model);
  // Animation events of the clips (see AnimationManager); the base's blow lands with the attack code.
  virtual void AttackDone();
  virtual void ThrowDone() {}
  virtual void PowHitDone() {}
  virtual void DeadDone(float animationLength);
  virtual void ChangeStateDone(float /*animationLength*/) {}
  virtual void BeHit(int32_t damage, ZombiePart part, const hm::Vector3& hitPoint, const hm::Vector3& direction,
                     bool critical, bool forcedDeath, bool byFlameThrower, bool freezeBySkin);
  virtual void BeHitDelay(const hm::Vector3& hitPoint, const hm::Vector3& direction, ShowHPType barKind,
                          const std::vector<ZombiePart>& parts);
  // Damage on the whole zombie (abilities, flames, shock waves, blasts); the sources are optional.
  virtual void BeHitSkill(ZombiePart part, AnimSkill skill, int32_t damage, const hm::Vector3& point,
                          const hm::Vector3& direction, Skill_Type skillType, bool ragdoll,
                          const std::shared_ptr<SkillHitSource>& shockWave, const std::shared_ptr<SkillHitSource>& flame,
                          bool arrow, bool freezeBySkin);
  virtual void ReduceHPBySkill(AnimSkill skill, int32_t damage);
  virtual void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength);
  virtual void OnAnimationChanged(const std::string& /*newName*/, const std::string& /*previousName*/) {}
  virtual void PlayShieldAnimation(int32_t animationId, float speed);
  virtual void Despawn(bool force);
  virtual bool isImmune() const { return false; }
  virtual bool CanThrow() const;
  virtual void SetSlowMotion(float animationSpeed);
  virtual void ResumeSlowMotion();
  virtual void FreezeZombie();
  virtual void UnfreezeZombie();
  virtual void ChangeDestination() {}
  virtual void Teleport(const hm::Vector3& /*position*/) {}
  virtual void SetMoveSpeedFactor(float factor);
  virtual void SetMoveSpeed(float speed);
  virtual void CallOnMissPartChange();
  virtual void DropPart(ZombiePart part, const hm::Vector3& direction);
  virtual void SlowDown();
  virtual void ObstacleDown() {}
  virtual void OnWeaponCancel() {}
  // The end of a scripted jump over an obstacle (the walkers place themselves after it).
  virtual void JumpEndTransform() {}

  // ---- life cycle ----
  static constexpr float kShadowHeight = 0.013f;
  static constexpr float kBurnTick = 0.2f;
  static constexpr float kDeadExtraDelay = 0.8f;
  static constexpr float kFrozenSpeed = 0.01f;
  bool IsInitialized() const { return initZombieState == InitState::INIT_END && !isDespawned; }
  bool isDead() const;
  ZombieLivingState GetLivingState() const { return livingState; }
  bool IsSafeToChangeState() const;
  void SetAnimationSpeed(float speed);
  // A hex colour ("#RRGGBB") outlines the zombie; empty or not hexadecimal removes the outline.
  void SetHighlightColor(const std::string& hexColour);
  void SetBaseScore(int32_t score) { baseScore = score; }
  void SetARBonus(bool bonus) { isARBonus = bonus; }
  void SetOriginalSpeed(float speed) { originalSpeed = speed; }
  void Appear(AnimAppearType appearType);
  // Waits `seconds` of game time, then despawns. Timers started beside a waiting one run with it
  // (the first to end despawns); the restart stops the waiting ones first.
  void DestroyedMe(float seconds);
  // `keepDeathClip`: the death clip's timer runs on beside the new one.
  void RestartDestroyedMe(float seconds, bool keepDeathClip = false);
  bool DestroyWaiting() const { return !destroyRoutines_.empty(); }
  void ZombieDisappear();
  void ShowHeadPumpkin(bool show, bool setFlag);
  // The burst of a pumpkin head and of a snow hat shot off the shown event piece.
  void ShowEffDeadPumpkin();
  void ShowEffDeadHeadshotNoelHat();
  // The event piece while it shows; none otherwise.
  hm::SceneObject* ShownEventPiece() const;
  hm::Routine HeadShotEquipmentDelay();
  void SetHasPumpkin(bool value) { hasPumpkin = value; }
  bool GetHasPumpkin() const { return hasPumpkin; }
  void RandomTexture();
  void InitShadow();
  // Falls as a ragdoll pushed by the prepared effect; a skeleton missing a bone dies without one.
  void ApplyRagdoll(RagdollBoneType boneType);
  void RemoveRagdoll();
  static constexpr float kRagdollSeconds = 4.0f;
  // Queues a floating HP bar; the per-frame update shows one a frame.
  void QueueHPBar(float fill, ShowHPType type) { listHpShow.emplace_back(fill, type); }

  // ---- shot tests ----
  // Appends what the shot met of this zombie (shield, hat ahead of head, one body entry) and
  // counts how far it passes; an Equipment-layer entry stops a shot that does not pierce armour.
  bool IsBulletHit(const hm::Vector3& fromPoint, const hm::Vector3& toPoint, float radius,
                   std::vector<BulletHit>& bulletHits, int32_t penetrateLimit, bool isArmorPiercing,
                   int32_t& penetrateCount);
  bool CheckHeadShot(const hm::Vector3& fromPoint, const hm::Vector3& toPoint, float radius,
                     std::vector<BulletHit>& bulletHits, bool isArmorPiercing, int32_t& localPenetrate);
  bool CheckBodyShot(const hm::Vector3& fromPoint, const hm::Vector3& toPoint, float radius,
                     std::vector<BulletHit>& bulletHits, bool isArmorPiercing, int32_t& localPenetrate,
                     ZombiePart part);

  // ---- hits ----
  // The head's share of a hit; true when it killed, else `deadByHead`.
  bool SubHeadHP(int32_t damage, bool deadByHead);
  // While it climbs in or the state manager says so, the zombie loses no part.
  bool isSpecicalState() const;
  bool hitByArrow() const;
  // Whether the part is used up.
  bool isExplore(ZombiePart part) const;
  void AddShotEffectForSniper(ZombiePopup popup);
  // The queued hits' reaction (the per-frame update's), in the battle's action phase once the
  // sniper replay is over.
  void UpdateHitReaction();
  // The push of a killing shot's corpse; none when the zombie's ragdoll states allow none.
  std::shared_ptr<RagdollEffect> ChooseRagdollPush(const hm::Vector3& pointHit, const hm::Vector3& dir) const;
  // Kinds whose skill deaths always push the corpse (ceiling crawlers, dogs, bats).
  virtual bool PushedBySkillAlways() const { return false; }

  // ---- death ----
  // The death itself, once per life; a later call only refreshes the pool's collider cache.
  virtual void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength, Skill_Type skillType);
  // The burst of a destroyed body: the battle hears of it now, `Dead` follows with the reaction.
  void DeadImmediate(const hm::Vector3& position, ZombiePart part);
  bool isDeadHeadShot() const;
  // Gifts, event score and combo of a kill (nothing once the zombie is dead already).
  void GiveKillRewards(bool checkGiftDrop);
  // A dead boss: after `waitingTime` seconds of game time the player's special shot strikes at its
  // ground position and the battle is won.
  void PlayBoomEffect(float waitingTime);
  // The exploding-corpse mod: burns the living zombies within `radius`, then goes.
  void ExploseAfterDead(float damAsPercent, float radius);
  // The speed a lost limb flies off at (finite: 0 for no damage or no distance).
  static float DropPartSpeed(int32_t dameTaken, float distance);
  static constexpr float kLoosePartSeconds = 5.0f;
  // The loose pieces a hit on `part` knocks off, in order (Zombie5Part values).
  static std::vector<int32_t> PiecesToDrop(ZombiePart part, ZombiePart misspart);
  // Crossbow bolts stuck in the body: one more in `part`; all of them (at despawn); those of the
  // limb a half belongs to, or of exactly that part.
  void CreateArrow(ZombiePartDetectOnHit& part, hm::Transform& arrow, const BulletHit& bulletHit);
  void RemoveAllArrow();
  void RemoveAllArrowOnPart(ZombiePart part);

  // ---- attack, behaviours and movement ----
  bool CanAttackByStick() const;
  bool CanBuff() const;
  void Throw();
  void Buff();
  void SetAction(const std::string& actions);
  void ApplyNextBehavior();
  void UpdateChangeBehavior();
  void HearShot();
  bool HaveBehaviorTrigger(int32_t condition) const;
  float GetConditionParam(int32_t condition) const;
  void EndActionEffect();
  void MoveNextPos();
  // Turns by `rotationSpeed` x `timeStep` of the way: the step of the update it is called from.
  void RotateTowards(const hm::Vector3& direction, float rotationSpeed, float minimumAngle, float timeStep);
  // The attack type the state manager's class asks for.
  AnimAttackType ChooseAttackType();

 protected:
  // The kinds call these from their own updates.
  void UpdateCommon();
  // A share of a fire's damage burns for 5 s.
  void CatchFire(int32_t damage);
  void UpdateProtection();
  // A corpse in slow motion or frozen floats: its ragdoll feels a hundredth of gravity.
  void FixedUpdateCommon();
  // Starts a pending action and runs the start-up steps; true once a started zombie may act.
  bool ReadyToAct();
  // The kinds' three start-up steps (reset, managers, model) around the two hooks below; the
  // steps before them are the base's.
  void UpdateKindInit();
  virtual void InitFirstStep() {}
  virtual void InitSecondStep() { CacheStateManager(); }
  // A death clip whose end never comes still ends the body after `timeout`.
  void EndOverdueDeath(float timeout);
  // An ice burst (`iced`) or an instant kill despawns at once; true when it went.
  bool DespawnIfBurst(bool iced);
  // A dead zombie's blast when the player's exploding-zombie mod fires (world-ops battles).
  bool ExplodeIfModFires();
  // Strikes the player unless locked or mid-change; `needsPlayer` skips it with no player.
  void AttackPlayerIfFree(ZombieModel model, bool needsPlayer);
  // A living body's delayed hit reactions (none while frozen) and its health bar.
  // At a behaviour's target: the next behaviour, or with loop points a five-second wait and then
  // the next point; true as the wait begins.
  bool ArriveAtTarget();
  // A window or tube the body walked into breaks.
  void BreakWindowOrTube(hm::SceneObject& object);
  void ReactToHitsAlive(const std::vector<ZombiePart>& parts, ShowHPType barKind);

 public:

  // ---- kind-level tests ----
  // By class: the boss classes (not the sailor) say so when they are built.
  bool IsBoss() const { return isBossClass_; }
  static bool IsBossModel(ZombieModel model) { return ZombieKinds::IsBossModel(model); }
  ZombieModel GetZombieType() const { return ZOMBIE_TYPE(); }
  bool CanEffectByFlame() const { return ZombieKinds::CanEffectByFlame(ZOMBIE_TYPE()); }
  // Not for a zombie the running boss challenge re-skins; else when its kind may wear event pieces.
  bool canAttachPumpkinHead() const;
  static int32_t GetStringNameId(ZombieModel model) { return ZombieKinds::GetStringNameId(model); }
  static bool isJumpWindowAppear(AppearanceType appearance) { return ZombieKinds::isJumpWindowAppear(appearance); }
  // A leg's health below 1: the zombie crawls.
  bool isCrawl() const { return curLLegHP < 1 || curRLegHP < 1; }
  static bool ApplyRagdollForGun(GunType gunType) { return ZombieKinds::ApplyRagdollForGun(gunType); }

  // ---- state manager ----
  void Jump();
  // The Unlock of a hit clip's event.
  void UnlockBeHit();
  // Binds a manager of class T: the same class is reused, another is deactivated and replaced.
  template <class T>
  void SetStateManager();
  template <class T>
  void ChangeStateManager() { SetStateManager<T>(); }
  // The animation player of the shield the equipment carries; none without one.
  hm::ClipPlayer* ShieldAnimation() const;

 protected:
  explicit ZombieBase(bool bossClass = false);

 private:
  static void RegisterMessages();

  int32_t _curTotalHP = 0;
  std::shared_ptr<ZombieStateManager> stateManager_;
  std::vector<hm::RoutineHandle> destroyRoutines_;
  hm::RoutineHandle deathClipRoutine_{};
  bool isBossClass_;
};

template <class T>
void ZombieBase::SetStateManager() {
  if (stateManager_ && typeid(*stateManager_) == typeid(T)) {
    const std::shared_ptr<ZombieStateManager> keep = stateManager_;
    keep->ReuseHandler(*this);
    return;
  }
  if (stateManager_) {
    const std::shared_ptr<ZombieStateManager> old = std::move(stateManager_);
    old->Deactive();
  }
  auto fresh = std::make_shared<T>();
  stateManager_ = fresh;
  fresh->SetHandler(*this);
}

template <class T>
void ZombieStateManager::ChangeStateManager() {
  const std::shared_ptr<ZombieStateManager> keep = shared_from_this();  // the caller runs on
  if (zombie) zombie->ChangeStateManager<T>();
}

}  // namespace VIrizuzu
