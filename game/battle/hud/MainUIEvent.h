#pragma once
// The battle HUD's event handler. Its fire half (the fire button, the fire-rate counter, repeated
// fire) is built; the display half belongs to the HUD.
#include <cstdint>

#include "engine/tween/Tween.h"
#include "game/framework/SingletonMono.h"

namespace VIrizuzu {

class Gameplay;
class GunController;
class PlayerServices;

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
  // Reports `kills` by one shot or skill: a quadra-kill step per 4, and from 2 kills the quest and
  // 10 cash for the battle. Returns the combo bonus (0 under 2 kills).
  static int32_t CheckMultiKill(int32_t kills, PlayerServices& services, Gameplay* gameplay);

 private:
  static GunController* Gun();
};

}  // namespace VIrizuzu
