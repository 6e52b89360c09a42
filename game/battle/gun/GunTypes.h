#pragma once
// The hand states of the gun, the clip slots of a weapon and the records the loader fills.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace VIrizuzu {

enum class TwoHandStatus : int32_t {
  None = 0, BringGunUp = 1, Idle = 2, ShootStart = 3, ShootIdle = 4, ShootEnd = 5, Reloading = 6,
  TakeGunDownThrowGrenades = 7, ThrowGrenadesStart = 8, ThrowGrenadesIdle = 9, ThrowGrenadesEnd = 10,
  TakeGunDownChangeGun = 11, SniperLoad = 12, SniperZoomIn = 13, SniperZoomOut = 14
};

// Also the clip and state names (GunAnimIdxName). 26 has no member.
enum class GunAnimIdx : int32_t {
  HandIdle = 0, HandShootStart = 1, HandShootIdle = 2, HandShootEnd = 3, HandReload = 4,
  HandThrowGrenadeStart = 5, HandThrowGrenadeIdle = 6, HandThrowGrenadeEnd = 7, HandChangeGunUp = 8,
  HandChangeGunDown = 9, HandSniperLoad = 10, HandSniperZoomIn = 11, HandSniperZoomOut = 12,
  GunIdle = 13, GunShootStart = 14, GunShootIdle = 15, GunShootEnd = 16, GunReload = 17,
  GunChangeGunUp = 18, GunChangeGunDown = 19, GunSniperLoad = 20, GunSniperZoomIn = 21,
  GunSniperZoomOut = 22, ThrowGrenadeStart = 23, ThrowGrenadeIdle = 24, ThrowGrenadeEnd = 25,
  AnimCamShotStart = 27, AnimCamShot = 28, AnimCamShotEnd = 29
};
inline constexpr int32_t kLastHandAnimIdx = 12;

// "HandIdle" ... "AnimCamShotEnd"; "" for 26 and values outside the enumeration.
std::string_view GunAnimIdxName(int32_t idx);
// The wrap mode a slot's clip gets (Default for 26 and above).
hm::WrapMode GunAnimWrapMode(int32_t idx);
// Clip time of a hand slot's end event for a clip of `length` seconds (never before the start).
float HandEndEventTime(int32_t idx, float length, bool fireSpeedBoost);
float HandEndEventTimeUnclamped(int32_t idx, float length, bool fireSpeedBoost);

struct SetStatusEvent {
  TwoHandStatus stt = TwoHandStatus::None;
  float delayTime = 0.0f;
  std::function<void()> callback;

  explicit SetStatusEvent(TwoHandStatus s) : stt(s) {}
  SetStatusEvent(TwoHandStatus s, float delay, std::function<void()> cb)
      : stt(s), delayTime(delay), callback(std::move(cb)) {}
};

struct GunAnimData {
  std::string name;
  std::shared_ptr<hm::AnimationClip> clip;  // none when the file is missing
  hm::WrapMode wrapMode = hm::WrapMode::Default;
  int32_t layer = 0;
  int32_t eventCount = 0;
};

// Whether the gun may fire in that status.
constexpr bool GunCanFireIn(TwoHandStatus s) {
  switch (s) {
    case TwoHandStatus::None: case TwoHandStatus::Idle: case TwoHandStatus::ShootStart:
    case TwoHandStatus::ShootIdle: case TwoHandStatus::ShootEnd: case TwoHandStatus::SniperZoomIn:
      return true;
    default:
      return false;
  }
}

}  // namespace VIrizuzu
