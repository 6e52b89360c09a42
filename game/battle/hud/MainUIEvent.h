#pragma once
// The battle HUD's event handler. Its fire half (the fire button, the fire-rate counter, repeated
// fire) lives with the shots; the HUD half (start-up, buttons, status displays, mode panels,
// developer buttons) lives in game/battle/hud/MainUIEvent*.cpp.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/battle/shot/AimCrosshair.h"
#include "game/zombies/ShotCasts.h"
#include "game/framework/SingletonMono.h"
#include "game/world/OtherShot.h"
#include "game/world/effects/SceneEffects.h"

namespace hm {
class SceneObject;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class FastCollider;
class ModItemInBattle;
class Gameplay;
class ParticleEffects;
class GunController;
class PlayerServices;
class PlayerController;
class MyProgressBar;
class OverHeatUIControl;
class TargetPanel;
class ZombieBase;
class WaveBonusDialog;
class EndlessProcessUI;
class ChallengeChecker;
class ZombiePartDetectOnHit;
struct UpgradeWeaponRecord;
enum class GunType : uint8_t;

}  // namespace VIrizuzu

namespace hm {
class UILabel;
class UISlider;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class MainUIEvent : public GFramework::SingletonMono<MainUIEvent> {
 public:
  enum class FireRateState { End, Counting };
  enum class LastHitState { None, Start, Run, End };
  // The killing shot's slow motion, in real seconds, and its time scale outside PvP.
  static constexpr float kLastHitSeconds = 3.5f;
  static constexpr float kLastHitTimeScale = 0.2f;

  bool isFireBtnPressed = false;
  bool isFireBtnHovered = false;
  float countFireRate = 0.0f;
  FireRateState countFireRateState = FireRateState::End;
  float tt = 0.0f;
  LastHitState lastHit = LastHitState::None;
  float timeLastHit = 0.0f;
  float volumeBakup = 1.0f;
  // The frame on which the kills of the last shot are counted (-1: none pending).
  int64_t countFrameCheckShot = -1;
  // The spread of the last shot, and the floor of the next one's, which falls back to 0 in 0.1 s.
  float randomRadius = 0.0f;
  float minRandRadius = 0.0f;
  hm::Tween tweenerMin;
  static constexpr float kSpreadDecaySeconds = 0.1f;
  // A multi-kill's cash; the result screen's combo points add it up (ControlResult::comboKillBonus).
  static constexpr int32_t kMultiKillCash = 10;

  // The fire half of the HUD's per-frame update: the killing shot, the fire-rate counter, then
  // repeated fire.
  void Update() override;

  void OnFireBtnPressEvent(bool pressed);
  // The auto-play bot's press and release.
  void SimulateFireButtonFressed(bool pressed) { OnFireBtnPressEvent(pressed); }
  void FireBtnOnClick(bool isFirstTime);
  void UpdateCountFireRate();
  // One frame of the fire-rate counter (scaled seconds) for a gun of `fireRateMs`.
  void AdvanceFireRate(float deltaTime, int32_t fireRateMs);
  void RepeatedFire();

  // The killing shot: slow motion with the sound fading, then the battle's win.
  void SetLastHit();
  void UpdateLastHit();
  bool IsRunLastHit() const { return lastHit != LastHitState::End; }

  // The one-shot check: 0.2 s after frame + 2 of a shot its kills are counted as a multi-kill.
  void ScheduleOneShotCheck();
  void UpdateCheckZombieDeadAtOneShot();
  // The frame on which the kills of the last ability use are counted (-1: none pending).
  int64_t countFrameCheckSkill = -1;
  void UpdateCheckZombieDeadAtOneSkill();
  // Reports `kills` by one shot or skill: a quadra-kill step per 4, and from 2 kills the quest, the
  // popup, 10 cash for the battle and the result's combo bonus. Returns that bonus (0 under 2 kills).
  static int32_t CheckMultiKill(int32_t kills, PlayerServices& services, Gameplay* gameplay);
  // Where the multi-kill popup shows: beside the crosshair's centre.
  static hm::Vector3 MultiKillPopupPoint();

  // ---- fire half: gun row, auto-aim and crosshairs (shot/MainUIEventAim.cpp) ----
  std::shared_ptr<UpgradeWeaponRecord> gunConfigCur;
  float lenghtTest = 30.0f;
  float myTime = 0.0f;
  static constexpr float kAutoAimSearchSeconds = 0.1f;
  std::vector<hm::Ref<FastCollider>> headParts;
  std::vector<hm::Ref<FastCollider>> listTarget;
  // Candidates inside the gun's angle with their distance from the camera, in insertion order.
  std::vector<std::pair<hm::Ref<FastCollider>, float>> dicIndexDistance;
  hm::Ref<FastCollider> autoTarget;
  std::vector<AimCrosshair> autoTargetCrosshair;
  hm::Ref<TargetPanel> targetPanel;
  hm::Ref<hm::SceneObject> TargetAutoAim;
  hm::Ref<hm::SceneObject> noticeEmpty;
  hm::Ref<hm::SceneObject> grenadeCountEffect;
  std::map<int32_t, AimCrosshair> zombieListWithTargetCrosshair;
  hm::Ref<hm::SceneObject> targetCrosshairParent, targetCrosshairTemplate;

  void UpdateAutoAim();
  // One search: the candidates met by the line from `camera` + 2 `forward`, pruned, ranked and
  // locked nearest first up to the row's `bulletCount`.
  void SearchAutoAim(const std::vector<FastCollider*>& candidates, hm::Vector3 camera, hm::Vector3 forward,
                     hm::Vector3 cameraForward);
  // The candidates of a search: living zombies' body parts, the environment's and the boss's objects.
  std::vector<FastCollider*> AutoAimCandidates() const;
  void VisibleAllTarget();
  void UpdateTargetCrosshairForFirstARWave();
  void AddTargetCrosshair(int32_t uuid, FastCollider* fc);
  void UpdateGunType();
  void UpdateTaget();
  void UpdateLenghtTest(int32_t lenght) { lenghtTest = static_cast<float>(lenght); }
  void SimulateFireBtnOnClick();
  void PlayEffectGrenade();
  void NoticeEmptyCall() {}
  // Finds the HUD parts the fire half reads when the template left them unset (logs each once).
  void FindFireParts();

  // ---- fire half: shot resolution and hits (shot/FireDone.cpp, shot/BulletHits.cpp) ----
  std::vector<BulletHit> bulletHits;
  // Zombie roots already damaged by the current shot.
  std::vector<hm::Ref<hm::SceneObject>> listZBOBHitted;
  // Part-hit effects played per zombie root in the current shot or pellet.
  std::vector<std::pair<hm::Ref<hm::SceneObject>, int32_t>> listPlayEff;
  hm::Ref<ZombiePartDetectOnHit> hit;
  float dam = 0.0f;
  int64_t frameDrawBullet = -1;
  bool tatBullet = true;
  float percentAutoAimHitHead = 15.0f;
  float percentFlameHitHead = 0.1f;
  // Another shooter (drone, PvP player) sets these around its shot.
  static inline hm::Ref<hm::SceneObject>& _source = OtherShot::source;
  static inline int32_t& other_damage = OtherShot::damage;

  void FireDoneEvent();
  void FireDoneNormal(hm::Vector3 fromPoint, hm::Vector3 toPoint, bool& isHitFastCollider, GunType gunType,
                      bool freezebyskin);
  void FireDoneShotgun(hm::Vector3 fromPoint, hm::Vector3 toPoint, bool freezeBySkin);
  void FireDoneMiniGrenades(hm::Vector3 fromPoint, hm::Vector3 toPoint, bool freezeBySkin);
  void FireDoneLighting(hm::Vector3 fromPoint, hm::Vector3 toPoint, bool freezebyskin);
  void FireDoneAutoAim(hm::Vector3 fromPoint, hm::Vector3 toPoint, bool freezebyskin);
  void FireDoneEventByOther(hm::Transform* tOther, hm::Vector3 pos, int32_t damage, GunType type);
  // The penetration limit of a hit-scan line: every hit in rage, 100 with the piercing mod, else the row's.
  int32_t ShotLimit() const;
  // One hit on a zombie part; true when it reached a living zombie that is dead afterwards.
  bool BulletHitZombie(GunType gunType, ZombiePartDetectOnHit* part, std::vector<hm::Ref<hm::SceneObject>>* list,
                       int32_t order, bool freezeBySkin, hm::Vector3 pointHitFast, hm::Vector3 toPoint,
                       hm::Vector3 fromPoint, float trailSize);
  // The free-hit ray (layers 10, 11 and 14, first hit) from a point along a direction.
  void BulletFreeHit(hm::Vector3 fromPoint, hm::Vector3 tranDir, GunType gunType, float trailSize, int32_t order);
  // One non-zombie hit of a cast.
  void BulletFreeHit(const BulletHit& bulletHit, GunType gunType, float trailSize, float raycastLength, int32_t order);
  void PlayHitEffectDelay(hm::Vector3 pointhit, ZombiePartDetectOnHit* part);
  void SimulateFireDoneEvent() {}

  // ---- fire half: trails and the flying arrow's hits (shot/MainUIEventTrails.cpp) ----
  struct BulletTrail {
    hm::Ref<hm::SceneObject> source;  // the other shooter; none for the player
    hm::Vector3 pointDest;
    float size = 0.0f;
  };
  // Trails waiting for the next drawing pass; the index is the trail slot (pellet).
  std::vector<BulletTrail> listPointTrail;
  float curSizeTrail = 0.0f;
  float lengthEff = 1.0f;
  float minLengthEff = 0.75f;
  hm::Ref<ParticleEffects> particleEffects;
  static constexpr int32_t kSmokeTrailGunId = 15;
  static constexpr int32_t kNoTrailGunId = 5;
  static constexpr int32_t kTwoMuzzleGunId = 39;

  void DrawBullet(hm::Vector3 pointB, float trailSize, int32_t order);
  void SimulateDrawBullet(hm::Vector3 pointB, float trailSize);
  // The HUD's trail pass: every pending trail from the last to the first, then the zombies' hit effects.
  void DrawPendingTrails();
  void DrawBullwtDelay(const BulletTrail& trail, float trailSize);
  void StopNormalBulletTrail();
  // The segment a flying arrow crossed; `arrow` is stuck in the zombie parts it hits (none: no arrow).
  void FireDoneArrow(hm::Vector3 fromPoint, hm::Vector3 toPoint, bool& isHitFastCollider, GunType gunType,
                     bool freezebyskin, hm::Transform* arrow);

  // ===================== HUD half =====================
 public:
  static constexpr float kHiddenScale = 0.0001f;
  static constexpr float kTweenSeconds = 0.5f;

  // --- control panel ---
  hm::Tween tweenerScale, tweenerScale1, tweenerScale2, tweenerScale3, tweenerScale4;
  hm::Ref<hm::SceneObject> powPanel;
  hm::Ref<QuadRadianAnim> powBar;  // radial fill: the rage bar's angle
  hm::Ref<hm::SceneObject> goPow, powEffect, btnGrenadeEffect, btnAidEffect, btnReloadEffect;
  float lastStartSizeAidEffect = 1.0f, lastStartSizePowEffect = 1.0f, lastStartSizeReloadEffect = 1.0f;
  hm::Ref<hm::SceneObject> thumbBarEffect, thumbEffect;
  float lastStartSizeThumbEffect = 1.0f;
  hm::Ref<hm::SceneObject> powFireEffect;
  float lastStartSizePowFireEffect = 1.0f;
  hm::Ref<hm::SceneObject> tweealphRestoreHPOB, aidCountEffect;
  std::vector<std::string> listSpriteGunInGame;
  hm::Ref<hm::UISprite> gunPicIngame;
  hm::Ref<OverHeatUIControl> overHeat;  // the heat bar and damage loss of the gun in hand
  hm::Ref<hm::SceneObject> obSwitchDir, directionObj;
  std::string runSprite;
  bool isChangeIconRunSprite = false;
  hm::Ref<hm::SceneObject> btnChangeGun, btnFireAR;
  hm::Ref<PlayerController> player;
  hm::Ref<hm::Transform> UIPanelStatic_BTRightPanel, UIPanelStatic_BTRightPanel_BtnChangGun,
      UIPanelStatic_BTRightPanel_BtnReloadGun, UIPanelStatic_BTRightPanel_FireBtnPanel;
  hm::Ref<hm::Transform> _btnCapture;
  std::vector<hm::Ref<hm::SceneObject>> _hideObjsWhenCaptureUI;
  std::vector<hm::Ref<hm::Transform>> topRightPanel, topLeftPanel, topRightPanel2, topLeftPanel2;
  hm::Ref<hm::Transform> sniperZoom;
  std::vector<hm::Ref<hm::SceneObject>> lsHideForSniperZoom;
  hm::Ref<hm::UISprite> btnFireBG;
  hm::Ref<hm::SceneObject> zoomSlider;
  hm::Ref<hm::UILabel> zoomSide;  // the slider's magnification label
  float sendSlider = 0.0f;
  // The slider the player drags (shown while the rifle is in hand); its value is `sendSlider`.
  hm::Ref<hm::UISlider> sendSliderBar;
  hm::Ref<hm::SceneObject> btnAidKit, btnGrenades;
  std::array<int32_t, 4> config360Angle{0, 106, 180, 235};
  // The layer floating health bars and damage numbers are drawn on.
  hm::Ref<hm::Transform> worldLayer;

  // --- status displays ---
  hm::Ref<MyProgressBar> HP_Bar, armorBar;
  hm::Tween tweenerAlert;
  hm::Ref<hm::UILabel> alert;
  hm::Vector3 lastAlertLocalScale{1, 1, 1};
  hm::Ref<MyProgressBar> missionProgress;
  hm::Ref<hm::UILabel> minuteTimePow, secondTimePow, milisecondTimePow;
  std::string effectBehitVenomOrgange = "Effects/AcidOrange", effectBehitVenom, effectBehitToad;
  bool startPow = false;
  hm::Ref<hm::SceneObject> boss;
  hm::Ref<MyProgressBar> bossHP, bossAP;
  hm::Ref<hm::UILabel> bulletNum, txtAidKitCount, txtGrenadesCount;
  hm::Ref<hm::SceneObject> tweealphLowHPOB, tweenLowHPTip;
  hm::Ref<hm::UILabel> noticeEmptyLb;
  int32_t dem = 0;
  int32_t lastBulletNum = -1;
  float totalFrameToFlash = 0.0f;
  int32_t deltaFrameToFlash = 10;
  float valueCurrentZombieDestroyed = 0.0f, valueCurrentZombieDestroyed_bak = 0.0f;
  hm::Color redColor{1, 0, 0, 1}, whiteColor{1, 1, 1, 1};
  hm::Ref<hm::UISprite> Thumb;
  bool thumbLooked = false;
  float valueCurrentArmor = 0.0f;
  float bonusRage = 0.0f, bonusRageTemp = 0.0f;
  float valueCurrentBossHeath = 0.0f;
  // How many low-health blinks have started (each health change at or below 30 per cent).
  int32_t lowHpBlinks = 0;
  float lowHpBlinkAge = -1.0f;

  // --- mode panels ---
  hm::Ref<hm::SceneObject> DetectPlaneCountdown;
  hm::Ref<hm::UILabel> DetectPlaneCountdown_Minute, DetectPlaneCountdown_Second;
  hm::Ref<MyProgressBar> ScanningProgress;
  hm::Ref<hm::UILabel> ScanningText;
  hm::Ref<WaveBonusDialog> waveBonusDialog;
  hm::Ref<EndlessProcessUI> endlessProcess;
  hm::Ref<hm::UILabel> ChallengeObjective;
  int32_t specialWeaponChallengeScore = 0, worldOpsScore = 0, worldOpsMaxScore = 0;
  float worldOpsTimeRemaining = 0.0f;
  hm::Ref<hm::SceneObject> goSpecialWeaponChallengeScore;
  hm::Ref<hm::UILabel> lbWorldOpsTime, lbSpecialWeaponChallengeScore;
  hm::Ref<hm::UISprite> SpecialWeaponChallengeScoreIcon;
  hm::Ref<hm::SceneObject> ARScore;
  std::vector<hm::Ref<hm::SceneObject>> ObjsToHideInARBattle;
  hm::Ref<hm::SceneObject> bulletIcon, bulletText, btnResetAR, HudModGrid;
  std::vector<int32_t> modStrip;  // the mod types shown, in order
  std::map<int32_t, hm::Ref<ModItemInBattle>> modIcons;  // by mod type, under HudModGrid
  static constexpr float DETECT_PLANE_TIME = 60.0f;
  float detectPlane_Timer = 0.0f;
  bool detectPlane_Overtime = false;
  bool canUpdateScanningProgressBar = true;
  float currentTimeGift = 0.0f;
  bool countingTimeGift = false;
  std::string yourscore;
  bool isWorldOpsBattle = false;
  // The world-ops win already asked for (a later score must not start another).
  bool worldOpsWinAsked = false;

  // --- developer panel ---
  hm::Ref<hm::SceneObject> cheatPanel;
  bool denTat = false;
  bool startedUp = false;

  void Start() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void RegisterMessages();

  void Init() {}
  void Show();
  void Hide() {}
  void VisibleAll(bool istrue);
  void HideAll();
  void UpdateAnchor();
  void StopGunAnimation();
  void OnFireBtnPressMessage(int pressed) { OnFireBtnPressEvent(pressed != 0); }
  void OnClick();
  // The click table by widget name; false for a name it does not list.
  bool Dispatch(const std::string& widgetName);
  void BtnZoom();
  void PvPMoveLeft();
  void PvPMoveRight();
  void ResetBtnOnClick() {}
  void ReloadBtnOnClick();
  void BtnGrenadesOnClick();
  void BtnAidKitOnClick();
  void BtnChangeGunOnClick();
  void BtnPowOnClick();
  void BtnBulletOnClick() {}
  void SwitchBtnOnClick();
  void BtnCaptureOnClick();
  void IGMBtnOnClick();
  bool ReadyForRage() const;
  void SetActiveBtnAidEffect(bool active);
  void SetActiveBtnGrenadeEffect(bool active);
  void SetActiveBtnReloadEffect(bool active);
  void DisableGrenadeAndAidEffect();
  void CheckActiveGrenadeAndAidEffect();
  void DisableEffect();
  void DisablePowEffect();
  void DisableFireEffect();
  void BeginDisableFireEffect();
  void ShowTargetPanel(float delay);
  void HideTargetPanel(float delay);
  void ShowZoomSniperUI(bool isShow);
  void SetZoomValue(float value);
  // The player's drag of the zoom slider.
  void OnZoomSliderChange();
  void SetZoomSide(const std::string& text);
  void UpdatePicGun(int32_t idGun);
  void HideObjsToCaptureUI();
  void ShowObjsWhenCompleteCaptureUI();

  // Status displays.
  void GiveBonusRage(float value) { bonusRageTemp += value; }
  // A head hit on a zombie fills the rage bar a little, from the second region on (the first has no bar).
  static constexpr float kHeadHitRage = 0.1f;
  void GiveHeadHitRage();
  void ShowHpLowEffect(float percent);
  void SetProgressVisible(bool value);
  void RelaxGame();
  void UpdateArmorBar();
  void ActiveAlert(int32_t time, const std::string& str, int32_t size, const std::string& color, float y);
  void BehitVenom(float time);
  void BehitVenomOrange(float time);
  void BehitToad();
  void UpdateMissionProgressPos(const UpgradeWeaponRecord* gunConfig);
  void UpdateHPAndCounters();
  void UpdateAmmo();
  void UpdateMissionProgress(float deltaTime);
  void UpdatePowBar(float deltaTime);
  void UpdateBossBars(float deltaTime);
  static float BossArmourFill(const ZombieBase& boss);

  // Mode panels.
  void UpdateChallengeStatus(const ChallengeChecker& status);
  void AddWorldOpsScore(int32_t score);
  void UpdateWorldOpsClock(float deltaTime);
  void AddSpecialWeaponTrialScore(int32_t score);
  void UpdateScanningProgress(float value, bool forceUpdate);
  void HighlightScanningProgressBar();
  void ResetScanningProgressBar();
  void StartDetectPlane();
  void StopDetectPlane() { detectPlane_Timer = 0.0f; }
  void UpdateDetectPlane(float deltaTime);
  void HideObjsForARBattle();
  void ShowWaveBonus(int32_t wave);
  void HideWaveBonus();
  void PlayModActiveEffect(int32_t type);
  // One icon per equipped mod type under HudModGrid (its first child is the template).
  void BuildModStrip();
  void PlusTimeGift(float value);
  bool CountingTimeGift() const { return countingTimeGift; }
  void CountingTimeGift(bool value) { countingTimeGift = value; }

  // Developer panel.
  bool DispatchCheat(const std::string& widgetName);
  void UpdateCheatBoostRewardEndlessLabel();
  void UpdateCheatImmortalLabel();
  void RightBtnOnClick();

 private:
  void StartUp();
  void ApplyScreenShape();
  void SetVisibleTargetPanel(float delay, bool visible);
  void UpdateHudBeforeAim();
  void UpdateHudStatus();
  void UpdateHudAfterFire();
  void UpdateBackKey();
  void AlertFinishMove();
  void AlertStep(bool restart, bool last);
  void UpdateLowHpBlink(float deltaTime);
  bool ShowsDevPanel() const;
  void LogStatus(int32_t loaded, int32_t clip);
  float lastStatusLog = -1.0f;
  int32_t statusLogs = 0;
  static constexpr int32_t kFreeStatusLogs = 8;
  static GunController* Gun();
  std::vector<std::string> missingParts_;
  bool partsLooked_ = false;
  void MissingPart(const std::string& name);
};

}  // namespace VIrizuzu
