#pragma once
// The first-person player of a battle: health and mana, its state (normal, immortal, dead,
// moving), zombie hits through the armour with their on-screen reactions, regeneration, death,
// the death camera and revive. Holds the gun.
#include <cstdint>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"

namespace hm {
class Camera;
class SceneObject;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class ArmorController;
class CameraAnim;
class GunController;
class PlayerBehit;
class ZombieBase;
struct ConfigPlayerPositionRecord;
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
  // The throw-end clip started: the grenade leaves the hand (the throw itself is the grenades' part).
  void OnThrowingGrenades() {}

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
};

}  // namespace VIrizuzu
