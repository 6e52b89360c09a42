#pragma once
// The first-person player of a battle: health and mana, its state (normal, immortal, dead,
// moving), zombie hits through the armour with their on-screen reactions, regeneration, death,
// the death camera and revive. Holds the gun.
#include <cstdint>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"

namespace hm {
class Camera;
class ImageEffect;
class NavAgent;
class ParticleSystem;
class PropertyTween;
class SceneObject;
class Shader;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class ArmorController;
class CameraAnim;
class Drone;
class GunController;
class PlayerBehit;
class PointStandOnScene;
class SpAb;
class SpAbArea;
class SpAbIce;
class SpAbLightning;
class ZombieBase;
struct ConfigPlayerPositionRecord;
struct ModDroneRecord;
struct PlayerMovingRecord;
enum class ZombieModel : int32_t;

enum class ePlayerBehit : int32_t { Bottom = 0, Left = 1, Right = 2, Top = 3 };
enum class LastAction : int32_t {
  None = 0, FireNormal = 1, FireShotGun = 2, FireMGL = 3, FireAIM = 4, Grenade = 5, Revive = 6, FireLighting = 7
};

class PlayerController : public hm::Component {
 public:
  enum class ePlayerState : int32_t { Nomal = 0, BeginImmortal = 1, Immortal = 2, Dead = 3, Move = 4 };

  PlayerController();
  ~PlayerController() override;

  void Awake() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  void Init();
  void RefreshHpAndMp();
  void BeHit(int32_t dame, ZombieModel myModel, ZombieBase* attacker, hm::SceneObject* obj);
  void PlusHeath(int32_t value);
  void PlayerDead();
  bool AlreadyDead() const { return currentPlayerState == ePlayerState::Dead; }
  bool isDead() const { return curHP() < 1; }
  void Immortal() { currentPlayerState = ePlayerState::BeginImmortal; }
  void Revive(bool isUseGrenades);
  void CameraLose();
  void CameraBossDead();
  void Replay();
  void UnLoad();
  void Fire(bool isFirstTime);
  void SimulateFire();
  hm::SceneObject* GetViewMainPlayer() const { return sceneObject(); }

  // --- health ---
  int32_t maxHP() const { return _maxHP; }
  void maxHP(int32_t v);
  int32_t curHP() const { return _curHP; }
  void curHP(int32_t v);
  int32_t regHP() const { return _regHP; }
  void regHP(int32_t v);
  int32_t maxMP() const { return _maxMP; }
  void maxMP(int32_t v);
  int32_t curMP() const { return _curMP; }
  void curMP(int32_t v);
  int32_t regMP() const { return _regMP; }
  void regMP(int32_t v);

  int32_t _maxHP = 0, _curHP = 0, _regHP = 0, _maxMP = 0, _curMP = 0, _regMP = 0;
  bool isChangeHP = false, isChangeMP = false, isChangeGrenadesCount = false, isChangeAidKitCount = false;
  std::string name;
  int32_t level = 0;
  int32_t curXP = 0;

  hm::Ref<GunController> gun;
  hm::Ref<ArmorController> armor;
  hm::Ref<CameraAnim> cameraAnim;
  hm::Ref<hm::Transform> hand;
  hm::Ref<hm::Camera> mainCamera;
  // A scene marker over the player that the battle keeps hidden.
  hm::Ref<hm::Transform> indicator;
  int32_t dameTake = 0;
  int64_t regTimeCounter = 0;  // device-clock ticks of the last regeneration tick
  bool pow = false, powed = false;
  float timeImmortal = 3.0f;
  float currentTimeImmortal = 0.0f;
  ePlayerState currentPlayerState = ePlayerState::Nomal;
  bool canBeRotated = false;
  hm::Quaternion destinationRot;
  float PlayerRotationDefaltY = 0.0f;
  bool isMoving = false;
  std::shared_ptr<ConfigPlayerPositionRecord> newpos;
  float minimumX = -360.0f, maximumX = 360.0f, minimumY = -80.0f, maximumY = 80.0f;
  bool zombierandominradius = false;
  LastAction lastAct = LastAction::None;
  int32_t countMultiMegaKill = 0;  // multi-kills of this battle
  hm::Ref<ZombieBase> lastzombieattack;
  hm::Vector3 lastzombieattackheadpos;
  bool updatecameradead = false;

  // --- look (PlayerLook.cpp) ---
  enum class UnstableState : int32_t { None = 0, Long = 1 };
  // Share of the way to `destinationRot` turned per second of frame time.
  static constexpr float kTurnRate = 17.5f;
  float rotationX = 0.0f, rotationY = 0.0f;
  float blX0 = 10.0f;
  std::array<float, 3> smoothConst{};
  std::vector<hm::Vector2> deltaPosList;
  hm::Quaternion destinationRot_Idle;
  bool isUnstable = false;
  UnstableState unstableState = UnstableState::None;
  float idleToUnstableDelayTime = 0.2f;
  float idleToUnstableDelayTime_Counter = 0.0f;

  // --- rage (PlayerAbilities.cpp) ---
  hm::Ref<hm::ImageEffect> grayScaleEffect;
  const hm::Shader* shaderGrayScaleEffect = nullptr;  // the rage look; found by name when unset
  static constexpr const char* kGrayScaleShader = "IE/GrayScale";
  void PlayerPow();
  void PlayerUnPow();
  bool IsPow() const { return pow; }

  // --- abilities (PlayerAbilities.cpp) ---
  std::unique_ptr<SpAbArea> spAbFire, spAbFireSpecal, spAbFireEnvir, spAbFireMiniGrenade;
  std::unique_ptr<SpAbIce> spAbIce;
  std::unique_ptr<SpAbLightning> spAbLight;
  float radiusSkill = 0.1f;
  float speedSkill = 10.0f, rangeSkill = 10.0f, radius = 10.0f, angle = 30.0f;
  hm::Ref<hm::ParticleSystem> lightningShow;
  static constexpr uint32_t kSkillRayMask = 0x4000;
  // Made once per player object; the settings are HSystem's summed rows.
  void CreateAbilities();
  bool IsReady(const SpAb* spAb) const;
  bool IsFireSpAbReady() const;
  bool IsFireEnvirSpAbReady() const;
  bool IsNovaSpAbReady() const;
  bool IsLightningSpAbReady() const;
  void UseSpAb(SpAb& spAb);
  void UseFireSpAb();
  void UseFireEnvirSpAb();
  void UseNovaSpAb();
  void UseLightningSpAb();
  void UseSpAb(SpAb& spAb, hm::Vector3 pos);
  void UseFireSpAbForGrenades(hm::Vector3 pos);
  void UseFireSpecial(hm::Vector3 pos);
  // An exploding scene object (a fuel tank) sets the scene fire off here.
  void UseFireEnvirSpAb(hm::Vector3 pos);
  void UseNovaSpAb(hm::Vector3 pos);
  void UseFireSpAbForMiniGrenades(hm::Vector3 pos);
  void UseFireSpAb(hm::Vector3 pos);
  bool UseSpAbCallBack(SpAb& spAb, hm::Vector3 fromPoint, hm::Vector3 toPoint);
  void OnfinishedGrenade();
  void OnfinishedFireEnvir();
  void OnfinishedNova();
  void OnfinishedFireSpecial() {}
  void PlayLightingShow();
  // The lightning gun's bolt from `from` to `to` (the shot effects call it).
  void LightningBolt(hm::Vector3 from, hm::Vector3 to);

  // --- the companion drone (PlayerAbilities.cpp) ---
  hm::Ref<Drone> drone;
  static constexpr float kDroneHeight = 2.2f;
  // Battle set-up outside PvP: the companion mod in world ops, else the drone chosen for battle.
  void SetUpDrone();
  void CallDrone(int32_t droneid, int32_t droneLevel);
  void InitDrone(int32_t droneid, hm::SceneObject& droneObj, std::shared_ptr<const ModDroneRecord> row);
  void ResetDronePos();

  // --- grenades, aid kits, stand points and walks (PlayerConsumables.cpp) ---
  static constexpr const char* kGrenadesPrefab = "Prefab/Consumable/Grenade";
  static constexpr const char* kExplosionMiniGrenades = "Effects/FX Explosion MiniGrenades";
  static constexpr float kGrenadeSpeed = 20.0f;
  // Seconds without getting nearer after which a walk is ended at its destination.
  static constexpr float kWalkStallSeconds = 10.0f;
  hm::Ref<hm::Transform> grenadesPos;
  std::string grenadesPrefab = kGrenadesPrefab;
  std::string strExplosionMiniGrenades = kExplosionMiniGrenades;
  int32_t lineStand = 1, columStand = 1;
  hm::Ref<PointStandOnScene> pointStandOnScene;
  hm::Tween tweener;
  float speedPlayerMove = 3.0f;
  hm::Ref<hm::SceneObject> explorer;
  hm::Ref<hm::NavAgent> navAgent;
  float walkBestDistance = 0.0f, walkStallTime = 0.0f;
  static const std::map<int32_t, std::string>& BoostHints();
  void ThrowGrenades(hm::SceneObject* grenadeCountEffect);
  // The throw-end clip started: the grenade leaves the hand.
  void OnThrowingGrenades();
  hm::SceneObject* ThrowsGrenadePvP(hm::Vector3 dir, hm::Vector3 pos, hm::SceneObject* who);
  hm::Vector3 getPlayerDirection() const;
  void UseGrenades(hm::Vector3 pos);
  void UseMiniGrenades(hm::Vector3 pos, bool freezeBySkin);
  void CameraGrenadesExplose();
  // False when nothing was used (no kit, or already at full health).
  bool UseAidKid(hm::SceneObject* aidCountEffect, hm::SceneObject* tweealphRestoreHPOB);
  void StepFoward();
  void StepBack();
  void StepRight();
  void StepLeft();
  PointStandOnScene* FindPointStandOnScene();
  void UpdateMainPlayerStand(hm::Vector3 target);
  void SetDefaultStandPos(int32_t lineD, int32_t columD);
  void MoveToNewPosition(const PlayerMovingRecord& record);
  void MoveToNewPosition(std::shared_ptr<ConfigPlayerPositionRecord> pos, float speed);
  void InitNavigation();
  void UpdatePlayerPos();
  void setStandingPosition(hm::Vector3 p);
  hm::Vector3 getStandingPosition() const;

  // The yaw limit of the position row; a range through north has a maximum of 360 or more.
  float ClampRotate(float angle) const;
  void LockRotateX() { rotationX = ClampRotate(rotationX); }
  // The delta look law; `smType` picks the curve (0 and 1 linear, 2 quadratic, 3 power 1.75).
  void UpdateCamera(hm::Vector2 touchDeltaPosition, int32_t smType);
  static hm::Vector2 GetAvarageDeltaPos(const std::vector<hm::Vector2>* listIn);
  void SetPlayerRotation(hm::Quaternion newRot);
  void UpdateCameraUnstable();
  float RandomValidAngle() const;
  // One frame of turning toward `destinationRot` (nothing while something else drives the view).
  void UpdateTurning();
  bool TurningBlocked() const;

 private:
  // The HP of the player's summed skill configuration (0 without one).
  static int32_t TotalSkillHP();
  void PlaceAtPosition();
  void Regenerate();
  void ReactTo(ZombieBase& attacker, hm::SceneObject* obj);
  void ReactWithout(ZombieModel model);
  void Effect(ePlayerBehit side, int32_t anim);
  void TurnDeathCamera();
  void UpdateAbilities(float deltaTime);
  void MoveStand(int32_t line, int32_t colum);
  void ArriveWalk();
  // Plays every tween below `root` from its start; each switches its object off when it ends.
  void PlayTweensBelow(hm::SceneObject* root);
  // The tweens already told to switch their object off at the end.
  std::vector<hm::Ref<hm::PropertyTween>> tweensSwitchingOff_;
};

}  // namespace VIrizuzu
