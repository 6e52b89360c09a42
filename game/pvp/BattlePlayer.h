#pragma once
// One participant of a PvP match, the local player's or a bot: health from its gear, two guns,
// damage with its clamp, the PvP score of a shot, death, respawn and (for bots) the decisions.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"
#include "game/config/ConfigGear.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/WeaponMarkers.h"

namespace hm {
class Animator;
class Camera;
class Material;
class NavAgent;
class ObjectPool;
class ParticleSystem;
class Random;
class SkinnedMeshRenderer;
}  // namespace hm

namespace VIrizuzu {

class BattleObstacle;
class Eff_BulletTrail;
class Gameplay;
struct ItemConfig;
class PlayerController;
class PvPBot;
class StateMachine;

// The draws of a bot's decisions, apart so that they can be checked roll by roll.
namespace BotDecision {
inline constexpr int32_t SCORE_SHOOT = 150, SCORE_SHOOT_OBS = 10, SCORE_HEAL = 200, SCORE_RUN = 50,
                         SCORE_RUN_SAFE = 5, SCORE_GRENADE = 100, SCORE_RELOAD = 200;
struct Situation {
  bool gotShootFromBehind = false;
  bool clipLow = false;
  int32_t visibleEnemies = 0;
  int32_t enemiesInGrenadeReach = 0;  // counted only with a grenade in hand
  bool lowHealth = false;
  bool hasAidKit = false;
};
// The ten scores as running totals, and their grand total.
std::array<int32_t, 10> Rate(const Situation& s, int32_t& total);
// The action drawn by `roll` (0..total-1). Run right after Run is refused when `refuseRoll` is
// below `avoidPercent`; the draw then goes on to the next rated action, never Dead, else Hide.
int32_t Choose(const std::array<int32_t, 10>& totals, int32_t roll, int32_t lastAction, int32_t refuseRoll,
               int32_t avoidPercent);
// A place in a target list from a roll of 0..99 (61 / 29 / 9 / 1 in a hundred) and `extra` for
// the places beyond the third; never above max.
int32_t TargetIndex(int32_t max, int32_t roll, int32_t extra);
}  // namespace BotDecision

class BattlePlayer : public hm::Component {
 public:
  static constexpr int32_t STATE_NONE = 0, STATE_APPEAR = 1, STATE_IDLE = 2, STATE_HIDE = 3, STATE_SHOOT = 4,
                           STATE_RUN = 5, STATE_DEAD = 6, STATE_RELOAD = 7, STATE_GRENADE = 8, STATE_HEAL = 9,
                           NUM_OF_STATES = 10;
  static constexpr int32_t PVP_SCORE_HEAD_SHOT = 2, PVP_SCORE_BODY_SHOT = 1, PVP_SCORE_KILL = 40,
                           PVP_SCORE_HEAD_KILL = 60;
  static constexpr float PVP_RESPAWN_WATING_TIME = 10.0f;
  static constexpr float kProtectSeconds = 5.0f;
  static constexpr float kEyeHeight = 1.5f;
  static constexpr float kSightRange = 100.0f;
  static constexpr float kGrenadeReach = 10.0f;
  static constexpr uint32_t kCoverLayerMask = 0x4000;
  static constexpr float kGrenadeHandOffset = 0.5f;  // ahead of the view, clear of the own body
  // The grenade leaves the hand this long into an unposed throw; a posed throw that never releases
  // lets go at the latest after kThrowLongest.
  static constexpr float kUnposedRelease = 0.6f, kThrowLongest = 1.5f;

  // The animator's pose numbers: "run_type", "gun_type" and "sit_type".
  static constexpr int32_t RUN_S_1 = 0, RUN_R_1 = 1, RUN_R_2 = 2, RUN_M_1 = 3;
  static constexpr int32_t SHOOT_R_4 = 0, SHOOT_R_1 = 1, SHOOT_R_3 = 2, SHOOT_S_1 = 3, SHOOT_M_1 = 4;
  static constexpr int32_t SIT_SR_1 = 0, SIT_SR_3 = 1, SIT_SR_2 = 2, SIT_M_1 = 3;
  struct GunPoses {
    int32_t run = 0, gun = 0, sit = 0;
  };
  // The guns with poses of their own; any other holds a shotgun's or a rifle's.
  inline static const std::map<int32_t, GunPoses> tableParam = {
      {1, {1, 2, 2}}, {4, {2, 2, 2}}, {21, {1, 2, 2}}, {39, {0, 1, 2}}, {34, {3, 4, 3}}};
  static GunPoses PosesFor(int32_t itemId, bool shotgun);

  struct Weapon {
    std::shared_ptr<UpgradeWeaponRecord> rec;
    int32_t itemId = 0;
    int32_t bullets = 0;
    float reloadTime = 1.0f;
    hm::Ref<hm::SceneObject> model;  // made on first choice, kept
  };

  BattlePlayer();
  ~BattlePlayer() override;

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // --- set-up ---
  // The local player: the profile's worn gear and PvP guns.
  void init();
  void initWithAI(int32_t place, const PvPBot& bot);
  void InitGears();
  // The profile's PvP slots, shotgun first, at the owned part levels.
  void initWeapons();
  Weapon initGun(int32_t gunid, int32_t gunLevel) const;
  Weapon initGun(int32_t gunid, std::vector<int32_t> partLevels) const;
  void ChooseWeapon(int32_t index);
  bool IsLocal() const { return placeId == 0; }

  // --- damage ---
  // Damage of a hit: the weapon's plus its share `roll` (-10..9) in percent, cut toward zero,
  // within the victim's band when it has one.
  static int32_t ShotDamage(int32_t weaponDamage, int32_t roll, const DamageLimitByGearRecord* limit);
  // The local player's bullet met `object`: a battle player's hit collider takes it (true).
  static bool BulletOnPlayer(hm::SceneObject& object, hm::Vector3 point);
  // A bullet of `shooter` on one of this player's colliders.
  void OnBehit(BattlePlayer* shooter, PlayerPartEnum part, hm::Vector3 point);
  void TakeDamage(BattlePlayer* killer, float damage);
  void CheckDead(BattlePlayer* killer, PlayerPartEnum part, hm::Vector3 position, bool isGrenade);
  // `popup`: the kind of shot pop-up (ePopup) the score shows with.
  void AddScoreInShot(int32_t score, int32_t popup, hm::Vector3 position);
  // The shot's single best hit or kill goes on the score.
  void CheckPVPScoreAfterShot();
  bool InProtect() const;
  bool IsDead() const { return state() == STATE_DEAD; }
  int32_t state() const;

  // --- actions ---
  void Heal();
  void ThrowGrenade();
  void GrenadeOut();
  void Reload();
  void SwitchGun();
  void RespawnNow();
  // The HUD's move buttons: to the looked-at linked cover while hiding (the direction is not used).
  void MoveDirection(int32_t direction);
  // The local player's walk has arrived: back into cover.
  void OnPlayerReached();
  // The run pose has come in: a running bot's agent sets off.
  void OnRunPose();
  // The free linked cover the view points at (within atan2(objWide, distance)), nearest first.
  BattleObstacle* CheckLookingObstacle(hm::Vector3 from, hm::Vector3 forward) const;
  // The local player's look result: the focus mark on the looked-at cover; while none is looked
  // at, an unfocus mark on every free linked cover, placed or taken back only when that changes.
  void SetLookingObs(BattleObstacle* looked);
  void Fire();
  void SwitchState(int32_t s);
  hm::Vector3 EyePoint() const;
  hm::Vector3 AimPoint() const;

  // --- what the match shows and sounds ---
  // A shot's loudness: 1 for the local player, fading out over 200 m for a bot (its 2/3 at most);
  // 0 is silent.
  static float ShotVolume(bool local, float distanceToLocal);
  // The flat aim toward `dir` the model turns to, and the angles up and down of the full aim.
  void AimToward(hm::Vector3 dir);

  // --- bot decisions ---
  void EvaluateSitutation();
  int32_t chooseStateAfterEvaluation();
  int32_t randomTargetIndex(int32_t max);
  bool StillShootable() const;

  BattleObstacle* hidingObs() const { return hidingObs_.Get(); }
  void hidingObs(BattleObstacle* cover);

  std::string aliasName, country;
  int32_t level = 1;
  int32_t placeId = 0;
  float timeEndProtected = 0;
  int32_t _aidKitBattleBonusCount = 0, _grenadeBattleBonusCount = 0, _grenadesCount = 0, _aidKitCount = 0;
  float grenadeDamage = 0.6f, grenadeRadius = 7.0f;
  std::vector<Weapon> weapons;
  int32_t currentWeapon = 0;
  float MovingSpeed = 40.0f;
  std::vector<PlayerGearInfo> playerGears;
  float BotAccuracy = 1, BotDelayTime = 1, BotTargetTime = 1;
  int32_t percent_avoid_continuous_run = 0;
  hm::Ref<BattlePlayer> lastKiller;
  hm::Ref<BattleObstacle> lookingObs;
  static constexpr float objWide = 2.0f;
  std::optional<DamageLimitByGearRecord> damageLimited;
  std::vector<hm::Ref<BattlePlayer>> shootable;
  std::array<int32_t, 10> stateScores{};
  int32_t scoreTotal = 0;
  int32_t aiHistoryState = -1;
  hm::Ref<BattlePlayer> shootTarget;
  float timer = 0, focusPoint = 0;
  bool gotShootFromBehind = false;
  float timeshowrespawnui = 0;
  int32_t curPVPScoreInShot = 0;
  int32_t curPopup = 0;
  float hpBlinking = 0;
  hm::Quaternion quat = hm::Quaternion::Identity();
  float blendUpAngle = 0, blendDownAngle = 0;
  hm::Vector3 curPopupPos{};
  int32_t killCount = 0, DeadCount = 0, Score = 0, rank = 0;
  int32_t Hp = 0, MaxHP = 0;
  bool inShadow = false;
  hm::Vector3 position{};
  bool respawnShown = false;
  // The body runs where this agent goes: the local player's controller's, or a bot's own explorer.
  hm::Ref<hm::NavAgent> navAgent;
  static constexpr float kRunAcceleration = 10.0f, kRunAngularSpeed = 180.0f, kRunArrival = 0.2f;
  // Seconds a run may go without getting nearer before the runner is set down at its cover.
  static constexpr float kRunStallSeconds = 3.0f;
  // The body: the muzzle the shots leave from, the gun mounts by kind then animation, the skin the
  // gear colours, the animator that poses it by state, and the shots' flash and streak.
  hm::Ref<hm::SceneObject> gunDirection, allGunContainer;
  hm::Ref<hm::SkinnedMeshRenderer> skin;
  hm::Ref<hm::Animator> anim;
  hm::Ref<Eff_BulletTrail> trail;
  hm::Ref<hm::ParticleSystem> flash;
  hm::Ref<hm::SceneObject> healEff;  // this player's own, on it
  static constexpr const char* kHealEffect = "Effects/Eff_Health_PvP";
  // The local camera's offset in its rig, eased toward camLocal: pulled back behind the body in
  // cover, at the shoulder while shooting (z counts back from the eye).
  hm::Vector3 camLocal{}, zoomOut{0.5f, 0.0f, 3.0f}, zoomIn{0.5f, 0.0f, 0.0f};

  // The local player's marks: move icons over the linked covers, placed 1.5 s after each move.
  static constexpr float kMoveIconDelay = 1.5f, kMoveIconHeight = 2.0f, kSpritePixelsPerUnit = 100.0f;
  hm::Ref<hm::ObjectPool> poolRunSprite, poolEffUnFocus;
  bool isShowEffUnFocus = false;
  std::shared_ptr<hm::Material> sprRun;
  hm::Vector2 sprRunSize{};

 private:
  Gameplay* Battle() const;
  static PlayerController* LocalController();
  hm::Transform* LocalView() const;
  hm::Random& Rng() const;
  int32_t OwnGrenades() const;
  int32_t OwnAidKits() const;
  void SpendOwn(bool grenade);
  void FlagCounters() const;
  int32_t grenadesLeft() const { return OwnGrenades() + _grenadeBattleBonusCount; }
  int32_t aidKitsLeft() const { return OwnAidKits() + _aidKitBattleBonusCount; }
  static bool FireHeld();
  void StateShootLocal(int phase);
  Weapon* Current();
  void RegisterStates();
  void StateAppear(int phase);
  void StateHide(int phase);
  void StateShoot(int phase);
  void StateRun(int phase);
  void StateDead(int phase);
  void StateReload(int phase);
  void StateGrenade(int phase);
  void ClaimBox(bool isClaimRewards, bool isNotify);
  bool BorrowExplorer();
  void WatchRunPose();
  void SetOffRunning();
  // A run without an agent on a mesh, or one that stalled: the runner is put down at its cover.
  void EndRunAtCover(const char* why);
  void FollowAgent();
  bool RunStalled(float left);
  void LoadMoveMarks();
  void PlaceMoveIcons();
  void ShowUnFocusMarks(bool shown);
  void ShowFocusMark(const BattleObstacle* looked) const;
  hm::Vector3 ResolveShot(hm::Vector3 from, hm::Vector3 to);
  void PlayShotSound() const;
  void ShowProtectedHit(hm::Vector3 point, bool withEffect);
  void ShowHit(hm::Vector3 point, int32_t damage, BattlePlayer* shooter);
  void ShowHealthBar();
  void ShowHealEffect();
  void MarkOnRadar(BattlePlayer& shooter) const;
  void TurnViewTo(hm::Vector3 at) const;
  void WarnLowHealth(float dt);
  void EaseCamera();
  void PoseForState(int32_t state);
  void BlendAimLayers();
  void PlaceShotEffect();
  void MakeHealEffect();
  void ShowShotEffects(hm::Vector3 to, const ItemConfig* item);
  hm::SceneObject* MakeGunModel(int32_t itemId) const;
  void SetGunPoses(int32_t itemId);
  // The figure's clips fire the shots and release the grenade; without them the match's clock does.
  bool PacedByPoses() const;
  void DressGears();
  static void HideFirstPersonGun();
  void ShowShield();

  std::unique_ptr<StateMachine> sm_;
  hm::Ref<BattleObstacle> hidingObs_;
  hm::Ref<hm::Camera> viewCamera_;  // the local view's camera, looked up once
  hm::Ref<hm::SceneObject> explorer_;  // a bot's, borrowed from the explorer pool
  float runBest_ = 0, runStall_ = 0;
  bool runWarned_ = false;
  float moveIconsIn_ = -1;  // game seconds until the move icons are placed; below 0 none are due
};

// Sits on the player's model: the shot and grenade-release events of its clips reach the player.
class BattlePlayerEvent : public hm::Component {
 public:
  void Start() override;
  void OnBulletOut();
  void OnGrenadeOut();

  hm::Ref<BattlePlayer> player;

 private:
  BattlePlayer* Player();
};

// The animator's state behaviour: tells its player when the run pose comes in.
class BattlePlayerStateMachine : public hm::Component {
 public:
  static constexpr const char* kRunPose = "Run_Pose";
  void Attach(hm::Animator& animator, BattlePlayer& owner);
  void OnDestroy() override;

  hm::Ref<BattlePlayer> player;

 private:
  hm::Ref<hm::Animator> animator_;
  int hook_ = 0;
};

void RegisterBattlePlayerPvPComponents();

}  // namespace VIrizuzu
