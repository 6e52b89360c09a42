// The pool's counts, its refill arithmetic on a given clock reading and its binary form. The clock
// readings and the preferences form are in ActionPointClock.cpp, so that the binary readers can be
// built without the engine's clocks and store.
#include "game/profile/wallet/ActionPoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"

namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();

std::int32_t ClampToInt32(std::int64_t v) { return static_cast<std::int32_t>(std::clamp(v, kInt32Min, kInt32Max)); }

// a - b without overflow.
std::int64_t SubTicks(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT64_MAX : INT64_MIN;
  return r;
}

// A float from the wire as a whole number of seconds: truncated, clamped, NaN as `fallback`.
std::int32_t FloatToSeconds(float v, std::int32_t fallback) {
  if (std::isnan(v)) return fallback;
  if (v >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

}  // namespace

ActionPoint ActionPoint::Make(std::int32_t type, std::int32_t cAP, std::int32_t mAP, std::int32_t rTime) {
  ActionPoint ap;
  ap.typeAP = type;
  ap.curAP = cAP;
  ap.maxAP = mAP;
  ap.rechargeTime = rTime;
  return ap;
}

void ActionPoint::Init() {
  maxAP = 0;
  rechargeTime = 0;
  curAP = 0;
}

std::int64_t ActionPoint::ElapsedSeconds(std::int64_t now, std::int64_t unit) const {
  // 64-bit all the way: a 32-bit count would wrap after 68 years of ticks or a corrupt checkpoint.
  return SubTicks(now, checkpointLastRecharge) / unit;
}

bool ActionPoint::Recharge(std::int64_t now, std::int64_t unit) {
  if (curAP >= maxAP || !Recharges()) return false;
  const std::int64_t elapsed = ElapsedSeconds(now, unit);
  if (elapsed < rechargeTime) return false;
  const std::int64_t points = elapsed / rechargeTime;
  checkpointLastRecharge = hm::AddTicks(checkpointLastRecharge, hm::MulTicks(hm::MulTicks(points, rechargeTime), unit));
  curAP = static_cast<std::int32_t>(std::min<std::int64_t>(maxAP, std::int64_t{curAP} + points));
  return true;
}

void ActionPoint::IncreaseAP(std::int32_t amount, bool forRemoteServer) {
  (void)forRemoteServer;
  if (amount > 0) curAP = ClampToInt32(std::int64_t{curAP} + amount);
  if (curAP > maxAP) curAP = maxAP;
}

void ActionPoint::IncreaseAPForceMax(std::int32_t amount) {
  if (amount > 0) curAP = ClampToInt32(std::int64_t{curAP} + amount);
}

void ActionPoint::IncreaseMaxAP(std::int32_t amount) {
  if (amount > 0) maxAP = ClampToInt32(std::int64_t{maxAP} + amount);
}

void ActionPoint::SetRemoteTimer(std::int64_t serverTimeMs, float startTime) {
  lServerTimeInMilliseconds = serverTimeMs;
  lTimeFromStartup = startTime;
}

FBBytes ActionPoint::ToBinary() const {
  FBEncode writer(32);
  writer.addInt(LOCAL_KEY_TYPE, typeAP);
  writer.addInt(LOCAL_KEY_CUR_AP, curAP);
  writer.addInt(LOCAL_KEY_MAX_AP, maxAP);
  writer.addFloat(LOCAL_KEY_RECHARGE_TIME, static_cast<float>(rechargeTime));
  writer.addLong(LOCAL_KEY_CHECKPOINT_LAST_RECHARGE, checkpointLastRecharge);
  return writer.toByteArray();
}

void ActionPoint::LoadFromBinary(std::span<const std::uint8_t> bytes) {
  FBDecode reader;
  if (!reader.decode(bytes)) {
    maxAP = 0;
    rechargeTime = 0;
    curAP = 0;
  }
  typeAP = reader.getInt(LOCAL_KEY_TYPE, -1);
  curAP = reader.getInt(LOCAL_KEY_CUR_AP, 0);
  maxAP = reader.getInt(LOCAL_KEY_MAX_AP, 0);
  rechargeTime = FloatToSeconds(reader.getFloat(LOCAL_KEY_RECHARGE_TIME, std::nanf("")), -1);
  checkpointLastRecharge = reader.getLong(LOCAL_KEY_CHECKPOINT_LAST_RECHARGE);
}
