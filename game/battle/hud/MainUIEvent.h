#pragma once
// The battle HUD's event handler. Its fire half (the fire button, the fire-rate counter, repeated
// fire) is built; the display half belongs to the HUD.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/battle/shot/AimCrosshair.h"
#include "game/battle/shot/ShotCasts.h"
#include "game/framework/SingletonMono.h"

namespace hm {
class SceneObject;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class FastCollider;
class Gameplay;
class GunController;
class PlayerServices;
class TargetPanel;
class ZombiePartDetectOnHit;
struct UpgradeWeaponRecord;
enum class GunType : uint8_t;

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
  // The multi-kill bonuses of the running battle, for the result screen.
  static inline int32_t comboKillBonus = 0;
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
  // Reports `kills` by one shot or skill: a quadra-kill step per 4, and from 2 kills the quest and
  // 10 cash for the battle. Returns the combo bonus (0 under 2 kills).
  static int32_t CheckMultiKill(int32_t kills, PlayerServices& services, Gameplay* gameplay);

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
  static inline hm::Ref<hm::SceneObject> _source;
  static inline int32_t other_damage = 0;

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

 private:
  static GunController* Gun();
  std::vector<std::string> missingParts_;
  bool partsLooked_ = false;
  void MissingPart(const std::string& name);
};

}  // namespace VIrizuzu
