#pragma once
// One energy pool: current and maximum points, refilled by one point per recharge period measured
// from a stored checkpoint, so the refill goes on while the game is closed.
//
// Device-clock pools count the checkpoint in file time (100 ns since 1601-01-01 UTC); the world-ops
// and PvP pools count it in server milliseconds (see SetRemoteTimer). All time arithmetic is 64-bit
// and saturates, so a corrupt checkpoint cannot overflow.
//
// A plain record (kept an aggregate so the profile code can build one field by field); Make() is
// the constructor with the four counts.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/online/FBType.h"

namespace VIrizuzu {

class ProfileReader;

// The pool kinds of the action-point table; also the pools' positions in the profile list.
enum class ActionPointType : std::int32_t { MAIN = 0, FARM = 1 };
}  // namespace VIrizuzu

struct ActionPoint {
  // The server-clock kinds.
  enum class APSpecialType : std::int32_t { WORLDOPS = 100, PVP = 101 };

  static constexpr std::int32_t LOCAL_KEY_TYPE = 0;
  static constexpr std::int32_t LOCAL_KEY_CUR_AP = 1;
  static constexpr std::int32_t LOCAL_KEY_MAX_AP = 2;
  static constexpr std::int32_t LOCAL_KEY_RECHARGE_TIME = 3;
  static constexpr std::int32_t LOCAL_KEY_CHECKPOINT_LAST_RECHARGE = 4;
  static constexpr std::string_view LOCAL_STR_KEY_TYPE = "typeAP_";
  static constexpr std::string_view LOCAL_STR_KEY_CUR_AP = "curAP_";
  static constexpr std::string_view LOCAL_STR_KEY_MAX_AP = "maxAP_";
  static constexpr std::string_view LOCAL_STR_KEY_RECHARGE_TIME = "rechargeTimeAP_";
  static constexpr std::string_view LOCAL_STR_KEY_CHECKPOINT_LAST_RECHARGE = "lastTimeRechargeAP_";
  static constexpr std::int64_t TIME_UNIT = 10'000'000;  // device-clock ticks per second
  static constexpr std::int64_t TIME_REMOTE_UNIT = 1000;  // server milliseconds per second

  std::int32_t typeAP = -1;          // -1: an unset pool
  std::int32_t curAP = 0;
  std::int32_t maxAP = 0;
  std::int32_t rechargeTime = -1;    // seconds per point; negative or 0 switches the refill off
  std::int64_t checkpointLastRecharge = 0;
  std::int64_t lServerTimeInMilliseconds = 0;  // the last server reading
  float lTimeFromStartup = 0;                  // real time since start-up at that reading

  static ActionPoint Make(std::int32_t type, std::int32_t cAP, std::int32_t mAP, std::int32_t rTime);

  // maxAP, rechargeTime and curAP become 0.
  void Init();

  // The device clock now, as UTC file time.
  static std::int64_t baseTimer();
  // The server clock now: the last reading plus the whole real seconds since it was taken.
  std::int64_t baseRemoteTimer() const;

  // The per-frame refill on the device clock; true when the checkpoint moved (points added).
  bool UpdateRecharge();
  // The same on the server clock.
  bool UpdateRechargeFromRemoteServer();
  // The catch-up after loading: the missed whole periods are credited and the checkpoint is set so
  // that the running period keeps its progress, measured from now.
  void StartRecharge();
  // "mm : ss" until the next point; empty when full or not recharging.
  std::string GetWaitingRefillTime() const;
  std::string GetWaitingRefillTimeRemoteServer() const;

  bool IsFull() const { return curAP == maxAP; }
  bool IsStillEnough(std::int32_t amount) const { return curAP >= amount; }
  // Spends `amount` points; false and no change when there are fewer (or the amount is negative).
  // A spend from full starts the recharge period now.
  bool DecreaseAP(std::int32_t amount);
  // Adds a positive amount, then lowers a count above the maximum to the maximum.
  void IncreaseAP(std::int32_t amount, bool forRemoteServer = false);
  // Adds a positive amount with no cap (saturating at the 32-bit limit).
  void IncreaseAPForceMax(std::int32_t amount);
  void IncreaseMaxAP(std::int32_t amount);
  void IncreaseFull() { curAP = maxAP; }
  void SetLastCheckPointRefillAP(std::int64_t checkpoint) { checkpointLastRecharge = checkpoint; }
  void SetRemoteTimer(std::int64_t serverTimeMs, float startTime);

  // Text form in the preferences store: five keys suffixed with the kind; nothing for an unset pool.
  void SaveLocal() const;
  // Reads the five keys suffixed with `apType`; a missing key leaves the field as it is, and so
  // does a value that does not read, which is noted with `in` when given (else logged).
  void LoadLocal(std::string_view apType, VIrizuzu::ProfileReader* in = nullptr);

  // 0: kind, 1: current, 2: maximum (integers), 3: recharge time (32-bit float), 4: checkpoint (long).
  FBBytes ToBinary() const;
  // Bytes that do not decode zero the counts first; missing entries take their defaults.
  void LoadFromBinary(std::span<const std::uint8_t> bytes);

  friend bool operator==(const ActionPoint&, const ActionPoint&) = default;

 private:
  // Whole seconds elapsed since the checkpoint (64-bit; negative when the clock went back).
  std::int64_t ElapsedSeconds(std::int64_t now, std::int64_t unit) const;
  bool Recharge(std::int64_t now, std::int64_t unit);
  std::string WaitingText(std::int64_t now, std::int64_t unit) const;
  bool Recharges() const { return rechargeTime > 0; }
};
