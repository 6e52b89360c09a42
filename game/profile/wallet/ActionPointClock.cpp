// The pool against the clocks: the device clock (file time) and the server clock (milliseconds
// carried forward by real time), and its text form in the preferences store.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/util/HUtilTime.h"
#include "game/profile/save/ProfileStore.h"
#include "game/shell/HSystem.h"
#include "game/profile/wallet/ActionPoint.h"

namespace {

// The whole text has to be one decimal number: from_chars takes no leading space or "+", and an
// unread tail fails too, so "12x" and an empty text are refused. The range is that of T, so
// "3000000000" reads into a 64-bit field but not a 32-bit one. `out` is written only on success,
// which lets LoadLocal keep the old value.
template <class T>
bool ParseDecimal(std::string_view text, T& out) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

std::string Key(std::string_view prefix, std::string_view suffix) {
  std::string key(prefix);
  key += suffix;
  return key;
}

}  // namespace

std::int64_t ActionPoint::baseTimer() { return hm::Clock::FileTimeUtc(); }

// Only whole seconds count: a reading of 5000 ms taken at 10.0 s gives 7000 ms at 12.7 s. A start
// time that is not finite adds nothing, leaving the last reading itself.
std::int64_t ActionPoint::baseRemoteTimer() const {
  const double since = static_cast<double>(hm::Time::realtimeSinceStartup()) - lTimeFromStartup;
  std::int64_t seconds = 0;
  if (std::isfinite(since)) {
    // Clamped so that the conversion stays defined for any stored reading.
    seconds = static_cast<std::int64_t>(std::clamp(std::trunc(since), -9.0e15, 9.0e15));
  }
  return hm::AddTicks(lServerTimeInMilliseconds, hm::MulTicks(seconds, TIME_REMOTE_UNIT));
}

bool ActionPoint::UpdateRecharge() { return Recharge(baseTimer(), TIME_UNIT); }

// The bar is refreshed even when no point was added, and after Recharge, so that the count is
// already up to date.
bool ActionPoint::UpdateRechargeFromRemoteServer() {
  const bool refilled = Recharge(baseRemoteTimer(), TIME_REMOTE_UNIT);
  if (VIrizuzu::HSystem::IsInstanceValid()) VIrizuzu::HSystem::instance()->RefreshEnergyBar(typeAP);
  return refilled;
}

// With 300 s per point, 2 of 10 points and 1000 s elapsed, 3 points are credited and the
// checkpoint becomes now minus 100 s.
void ActionPoint::StartRecharge() {
  if (curAP >= maxAP || !Recharges()) return;
  const std::int64_t elapsed = ElapsedSeconds(baseTimer(), TIME_UNIT);
  const std::int64_t points = elapsed / rechargeTime;
  // Also taken when the clock went back; the checkpoint stays, so a period in progress is not
  // restarted.
  if (points < 1) return;
  const std::int64_t carried = elapsed % rechargeTime;  // progress of the running period
  checkpointLastRecharge = hm::AddTicks(baseTimer(), -carried * TIME_UNIT);
  curAP = static_cast<std::int32_t>(std::min<std::int64_t>(maxAP, std::int64_t{curAP} + points));
}

std::string ActionPoint::WaitingText(std::int64_t now, std::int64_t unit) const {
  if (curAP >= maxAP || !Recharges()) return {};
  // Exceeds a full period when the clock is behind the checkpoint, and is negative when a refill
  // is overdue.
  const std::int64_t left = std::int64_t{rechargeTime} - ElapsedSeconds(now, unit);
  const std::int64_t clamped = std::clamp<std::int64_t>(left, std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max());
  return HUtil::SecondToShortString(static_cast<std::int32_t>(clamped));
}

std::string ActionPoint::GetWaitingRefillTime() const { return WaitingText(baseTimer(), TIME_UNIT); }

std::string ActionPoint::GetWaitingRefillTimeRemoteServer() const {
  return WaitingText(baseRemoteTimer(), TIME_REMOTE_UNIT);
}

bool ActionPoint::DecreaseAP(std::int32_t amount) {
  if (amount < 0 || curAP < amount) return false;
  // Tested before the subtraction, while the pool still counts as full. Below the maximum the
  // checkpoint is left alone, so a further spend does not lose the progress towards the next
  // point.
  if (curAP == maxAP) checkpointLastRecharge = baseTimer();
  curAP -= amount;
  return true;
}

void ActionPoint::SaveLocal() const {
  if (typeAP == -1) return;
  const std::string suffix = std::to_string(typeAP);
  hm::PrefsStore& store = hm::Prefs::Current();
  store.SetInt(Key(LOCAL_STR_KEY_TYPE, suffix), typeAP);
  store.SetInt(Key(LOCAL_STR_KEY_CUR_AP, suffix), curAP);
  store.SetInt(Key(LOCAL_STR_KEY_MAX_AP, suffix), maxAP);
  // These two are stored as decimal text, the form LoadLocal parses back.
  store.SetString(Key(LOCAL_STR_KEY_RECHARGE_TIME, suffix), std::to_string(rechargeTime));
  store.SetString(Key(LOCAL_STR_KEY_CHECKPOINT_LAST_RECHARGE, suffix), std::to_string(checkpointLastRecharge));
}

// `apType` must be the kind in decimal, as SaveLocal writes it: "0" reads "curAP_0". Each field is
// read on its own, so one bad value does not stop the rest.
void ActionPoint::LoadLocal(std::string_view apType, VIrizuzu::ProfileReader* in) {
  const hm::PrefsStore& store = hm::Prefs::Current();
  const auto readInt = [&](std::string_view prefix, std::int32_t& field) {
    const std::string key = Key(prefix, apType);
    if (store.HasKey(key)) field = store.GetInt(key, field);
  };
  const auto readText = [&](std::string_view prefix, auto& field) {
    const std::string key = Key(prefix, apType);
    if (!store.HasKey(key)) return;
    if (ParseDecimal(store.GetString(key), field)) return;
    if (in) in->Unreadable(key, "not a whole number");
    else hm::LogWarning("Energy pool: stored \"" + key + "\" is not a whole number; kept " + std::to_string(field));
  };
  readInt(LOCAL_STR_KEY_TYPE, typeAP);
  readInt(LOCAL_STR_KEY_CUR_AP, curAP);
  readInt(LOCAL_STR_KEY_MAX_AP, maxAP);
  readText(LOCAL_STR_KEY_RECHARGE_TIME, rechargeTime);
  readText(LOCAL_STR_KEY_CHECKPOINT_LAST_RECHARGE, checkpointLastRecharge);
}
