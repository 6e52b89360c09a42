#pragma once
// The player's first-person gun in a battle: the stats of the equipped weapon, its models and
// clips (through one GunLoader per weapon), one state machine for both hands entered by requests
// (fire, reload, grenade, change of gun) and left by the hand clips' end events, the damage and
// instant-kill rolls of every hit, the accuracy spread and the clip.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/battle/gun/GunTypes.h"

namespace hm {
class AudioSource;
class Camera;
class ClipPlayer;
class Light;
class ObjectPool;
class ParticleSystem;
class Template;
class SceneObject;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class GunLoader;
class CameraAnim;
class EF_GunSoundRing_01;
class ZombiePartDetectOnHit;
class ZombieBase;
struct UpgradeWeaponRecord;
enum class ZombiePart : int32_t;
enum class GunType : uint8_t;

class GunController : public hm::Component {
 public:
  GunController();
  ~GunController() override;
  GunController(const GunController&) = delete;
  GunController& operator=(const GunController&) = delete;

  static inline float AUTO_AIMHITHEAD_RATE = 15.0f;
  static inline float FLAME_HITSHOT_PERCENT = 0.1f;
  static inline int32_t flameCounter = 0;
  static constexpr int32_t kSniperGunId = 17;
  static constexpr int32_t kCrossbowTrialGunId = 18;
  // The crossbow's id, or any row of the crossbow's kind: our tables carry it under another id.
  bool IsCrossbow() const;
  static constexpr int32_t kLeftMountGunId = 40;

  // --- component ---
  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // --- life ---
  void LoadAllGun(bool isUsedIncreaseFireSpeed30Boost);
  void Init(int32_t indexEquip, bool first);
  void UnLoad();
  void UnLoadGun();
  void LoadGun(int32_t idGun);
  void ChangeGun();
  void ThrowGrenades(hm::SceneObject* grenadeCountEffect);
  void SetEFShootColor(const std::string& colorData);
  // The scene splash and the muzzle light in an "r:g:b:a" colour, else in the animation row's index.
  void TintFlash(std::string_view colorData);

  // --- hand states ---
  void SetStatusAndPlayAni(SetStatusEvent evt);
  void EndHandAnimationEvt(int32_t animIdx);
  void StartHandAnimationEvt(int32_t animIdx, float timeLength);
  void EndGunAnimationEvt(int32_t) {}
  void PlaySkillSound() {}
  bool isShooting() const;
  bool IsChangeHandStatus();
  int32_t GetCurGunIdx() const { return curGunIndex; }
  bool IsSniperGun() const { return gunID == kSniperGunId; }

  // --- firing and hits ---
  void Fire(bool isFirstTime);
  bool GunCanFire() const;
  void StopShotting();
  void SimulateFire();
  int32_t GetDamage(bool& isCrit);
  bool IsForcedDead(ZombiePart part) const;
  void PlayFireEffect(const std::string& flashEffect);

  // --- shot visuals (GunVisuals.cpp) ---
  static constexpr const char* kTrailPoolName = "TrailEffect";
  static constexpr const char* kDefaultTrailPath = "Effects/MyTrail";
  static constexpr const char* kSmokeTrailPath = "Effects/SmokeTrail";
  hm::SceneObject* SpawnMyTrail(hm::Vector3 position);
  hm::SceneObject* SpawnSmokeTrail(hm::Vector3 position);
  void Despawn(hm::SceneObject* object);
  void AutoAimEffectMove(ZombiePartDetectOnHit* part, hm::Vector3 des, bool freezeBySkin);
  void SmokeTrailEffectMove(hm::Vector3 des);
  void ShockWaveEffectMove(hm::Vector3 des, bool freezeBySkin);
  void FlameEffectMove(hm::Vector3 des, bool freezeBySkin);
  void ArrowEffectMove(hm::Vector3 des, bool freezeBySkin);
  hm::SceneObject* SpawnShockWave(hm::Vector3 position);
  hm::SceneObject* SpawnFlame(hm::Vector3 position);
  hm::SceneObject* SpawnArrow(hm::Vector3 position);
  hm::SceneObject* SpawnSniper(hm::Vector3 position);
  void BulletBurstEffect(hm::Vector3 des);
  // The sniper's kill camera: the camera rides the bullet to `des` in slow motion
  // (game/battle/sniper/GunSniper.cpp).
  void SpawnSniperBullet(hm::Vector3 des, ZombieBase* zombie);
  hm::SceneObject* SpawnBloodSniper(hm::Vector3 position);
  void PlayEffectHeadShotSniper(hm::Vector3 position);
  void PlayEffectBloodPool(hm::Vector3 position, float delay);
  void ShowHandandGun(bool show);
  bool GetGunMulBarrel() const;
  hm::Transform* GetPosGunBarrel() const;
  void UpdateEnvLightToPlayer();
  // Where the pool of "TrailEffect" and the projectile paths of the weapon kind are made ready.
  void PrepareShotEffects(GunType type);
  // Trail templates: the default one, kept when it cannot be loaded.
  void LoadTrailTemplates();
  hm::Vector3 MuzzlePosition() const;

  hm::Ref<hm::ObjectPool> spawnPool;
  std::vector<std::shared_ptr<const hm::Template>> myTrail;
  std::shared_ptr<const hm::Template> smokeTrail;
  std::string strEffectShockWave, strEffectFlame, strEffectArrow, strEffectArrowInEnv, strEffectLighting;
  std::string strBulletSniper = "Effects/Bullet_Sniper";
  std::string strBloodSniper = "Effects/EF_Blood_Sniper";
  std::string strHeadshotSniper = "Effects/EF_Blood_Sniper_Headshot";
  std::string strBloodPool = "Effects/EF_Blood_Pool";
  hm::Ref<hm::SceneObject> effectBlood;
  hm::Ref<hm::Transform> lastHitZombiePart;
  hm::Ref<EF_GunSoundRing_01> rings;
  hm::Ref<hm::SceneObject> obFire2;
  hm::Ref<hm::SceneObject> enviromentFlashEF;
  // Read from the readied gun's skin once, not per shot: its "|"-separated flash colours (drawn
  // from when there are two or more) and whether its bullet effect stands in for the flash.
  std::vector<std::string> skinFlashColors;
  bool skinBurstReplacesFlash = false;

  // --- spread ---
  void DescreaseAccuracy();
  void IncreaseAccuracy();
  void UpdateAccuracy();
  void DescreaseAccuracyMoving(float deltaDist);

  // --- clip ---
  int32_t curBullet() const;
  void curBullet(int32_t value);
  void DoReload();
  void CheckAndReload();
  void ReloadWithoutAnim();
  void OnReloadEnd();
  void DescreaseBullet();
  void ReAddBullet();

  // --- play family ---
  void PlayHandAnimation(const std::string& name);
  void PlayGunAnimation(const std::string& name);
  void PlayCamAnimation(const std::string& name);
  void PlayHandAnimationLoop(const std::string& name);
  void PlayGunAnimationLoop(const std::string& name);
  void PlayCamAnimationLoop(const std::string& name);
  void PlayGrenadeAnimation(const std::string& name);

  // --- state ---
  int32_t gunID = 0;
  int32_t maxChangeAccuracy = 3;
  bool isChangeBulletNum = false;
  float iceBulletPercent = 0.0f;
  std::map<int32_t, int32_t> dicCurBullet;
  std::shared_ptr<UpgradeWeaponRecord> gunConfig;
  hm::Ref<hm::AudioSource> gunSound;
  bool needUpdateAccuracy = false;
  int64_t timeUpdateAccuracy = 0;  // device-clock ticks
  std::vector<hm::Ref<hm::ParticleSystem>> effectFire;  // "ef1" to "ef4"
  hm::Ref<hm::Light> lightEffect;
  float fireAnimSpeed = 1.0f;
  float reloadAnimSpeed = 1.0f;
  std::map<int32_t, std::unique_ptr<GunLoader>> gunLoaderdic;
  GunLoader* gunLoader = nullptr;
  hm::Ref<hm::SceneObject> handModel, gunModelL, gunModel, grenadeModel;
  hm::Ref<hm::ClipPlayer> handAnimation, gunAnimation, grenadeAnimation;
  hm::Ref<hm::SceneObject> gunModelChild;
  int32_t curGunIndex = -1;
  bool needLoadGun = false;
  int64_t timeDelayLoadGun = 0;  // device-clock ticks
  hm::Ref<hm::SceneObject> obFire;
  hm::Ref<hm::SceneObject> directionLineForCrossbow;
  hm::Ref<hm::ClipPlayer> CameraAnimationShake;
  hm::Ref<CameraAnim> camIsPlaying;
  bool isEndBattle = false;
  bool fireEventStarted = false;
  float damageRecoup = 0.0f;
  int32_t inBattleChangeGunCounter = 0;
  bool isZoomIn = false, isZoomCam = false, isZoomShot = false, isZoomReload = false, isZoomInSlider = false,
       isZoomOutSlider = false;
  bool isLastHit = false;

  // --- the sniper zoom (game/battle/sniper/GunSniper.cpp) ---
  enum class STATESNIPER : int32_t {
    none = 0, shoot = 1, endShoot = 2, idle = 3, endIdle = 4, load = 5, endLoad = 6, reLoad = 7, endReLoad = 8,
    zoomIn = 9, endZoomIn = 10, zoomOut = 11, endZoomOut = 12
  };
  static constexpr float ZOOMSHOOT_WAIT_TIME = 0.6f;
  static constexpr float minFieldOfView = 3.0f;
  float fieldOfView = 45.0f;
  float curFieldOfView = 45.0f;
  float sensitivity = 1.0f;
  // The HUD's zoom button: in at 0.8 of the slider, out at 0.
  void SniperZoom();
  void SniperZoomIn();
  void SniperZoomOut();
  void UpdateSniper(STATESNIPER state);
  void SetLastHit() { isLastHit = true; }
  // Offered, not called by the battle: the look sensitivity for the slider, a step of zoom.
  void UpdateSensitivity();
  void ZoomCamera();
  // Per frame, for every weapon (only the rifle shows the slider).
  void UpdateZoomSlider();
  void UpdateZoom(float deltaTime);
  void UpdateZoomSideValue();
  hm::Vector3 lastTargetPoint;
  int32_t percentRandom = 0;
  int32_t damageOverHeat = 0;
  float percentOverHeat = 1.0f;
  bool activePiercing = false;
  bool firstChangeGun = true;
  bool isThrowingGrenades = false;
  float lightDuration = 0.0f;
  hm::Ref<hm::AudioSource> soundReload, soundLoad;
  TwoHandStatus handStatus = TwoHandStatus::Idle;
  TwoHandStatus curHandStatus = TwoHandStatus::Idle;
  hm::Tween accuracyTweener;
  // Rounds fired per weapon in this battle, for the result screen.
  std::map<int32_t, int32_t> shotsByGun;

  int32_t level = 0;
  int32_t damage = 0;
  int32_t fireRate = 0;
  float alphaUpRadius = 0.0f, alphaDownRadius = 0.0f;
  float fatalPercent = 0.0f;
  float curAccuracy = 0.0f;
  int32_t minAccuracy = 0, maxAccuracy = 100;
  float curRadius = 0.0f, maxRadius = 0.0f;
  int32_t clipSize = 0;
  bool isShoot3Steps = false;
  bool canHoldFire = false;
  bool isShootStartDone = false;
  bool isStartShooting = false;

 private:
  void FirstActivation();
  void EnterStatus(TwoHandStatus stt);
  void RotateEquippedGuns();
  void AfterChangeGun();
  void ApplyMissionRules();
  void ApplyGunRow();
  void DestroyPlayers(bool keepModel);
  hm::ClipPlayer* FreshPlayer(hm::SceneObject& object, const std::map<std::string, GunAnimData, std::less<>>& clips);
  void SetHandPose(bool grenade);
  hm::Routine DelayedStatus(SetStatusEvent evt);
  hm::Routine DelayedEnd(int32_t animIdx, float seconds);
  hm::Routine RetryReload();
  hm::Routine CrossbowLine();
  hm::Routine ShowBuyMoreArrow(float delay);
  hm::Routine NextFrameEnd(int32_t animIdx);
  hm::Routine ZoomOutAfterShot();
  hm::Camera* PlayerCamera() const;
  void SetNearPlane(float value);
  void MissingHandClip(const std::string& name);
  float SpeedOf(const std::string& clip) const;
  // A once clip on the hand or gun player (`upClip` plays at once, without fade); false: no clip.
  bool PlayOnce(hm::ClipPlayer* player, const std::string& name, std::string_view upClip);
  // A loop; a negative fade takes 0.1 s, or half the clip when it is 0.2 s or shorter.
  bool PlayLoop(hm::ClipPlayer* player, const std::string& name, std::string_view upClip, float fade);
  bool CameraBusy() const;
  void SetMountsActive(bool active);
  bool StockHasRounds() const;
  int32_t Refill() const;

  hm::SceneObject* SpawnEffAt(const std::string& path, hm::Vector3 position);
  hm::SceneObject* SpawnTrail(const std::shared_ptr<const hm::Template>& source, hm::Vector3 position);
  hm::Routine BloodPool(hm::Vector3 position, float delay);
  std::vector<std::string> warnedPaths_;
  hm::RoutineHandle delayedStatus_;
  hm::RoutineHandle retryReload_;
  bool started_ = false;
  bool warnedNoRecovery_ = false;
};

}  // namespace VIrizuzu
