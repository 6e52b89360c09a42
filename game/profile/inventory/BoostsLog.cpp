// The two diagnostic records of the permanent boosts: an operation log per boost, and the offline
// monitor of the last receipt and removal, kept in the preferences store.
#include <array>
#include <string>
#include <string_view>

#include "engine/prefs/Prefs.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

// The two monitor keys are used whole, without a boost name, so all boosts share one slot each and
// a later record replaces the earlier. The problem prefix is completed with the name and gives one
// slot per boost.
constexpr std::string_view kMonitorReceiveKey = "BoostMonitorRC_";
constexpr std::string_view kMonitorRemoveKey = "BoostMonitorRM_";
constexpr std::string_view kProblemKeyPrefix = "BoostProblem_";

constexpr std::array kProblemBoosts = {BoostItems::NeverReload, BoostItems::NeverRepair, BoostItems::NoLimitBullet,
                                       BoostItems::DoubleGold};

// Builds one step of the operation log: tag, source and value, closed by a semicolon. Starting a
// timed trial, for instance, adds "S:D1:1;".
std::string Entry(std::string_view tag, std::string_view source, std::int32_t value) {
  return std::string(tag) + ":" + std::string(source) + ":" + std::to_string(value) + ";";
}

std::string ProblemKey(BoostItems boost) { return std::string(kProblemKeyPrefix) + HSystem::GetBoostName(boost); }

}  // namespace

bool HSystem::IsBoostOffline() const { return !isNetworkAvailable(); }

// Writes only to a log that is already there. For a boost without one the entry is dropped, so
// callers needn't check first.
void HSystem::AppendBoostLog(BoostItems boost, std::string_view entry) {
  const auto log = inventoryLoggers.find(boost);
  if (log != inventoryLoggers.end()) log->second += entry;
}

// Records a count that was set, tagged "S". It doesn't touch the inventory; the caller stores the
// count itself.
void HSystem::SetValueBoostItemToTracker(BoostItems boost, std::string_view fromfeature, std::int32_t valuetoset) {
  AppendBoostLog(boost, Entry("S", fromfeature, valuetoset));
}

// Records a count that was read, tagged "G". Despite the name, nothing is returned.
void HSystem::GetValueBoostItemToTracker(BoostItems boost, std::string_view fromfeature, std::int32_t valuetoget) {
  AppendBoostLog(boost, Entry("G", fromfeature, valuetoget));
}

// Not a plain read: the end mark is appended to the stored log and stays there. A log holding
// "S:D1:1;" comes back as "S:D1:1;E:0" for an end value of 0, and a boost without a log gives
// "na".
std::string HSystem::GetBoostItemLogFromTracker(BoostItems boost, std::int32_t endValue) {
  const auto log = inventoryLoggers.find(boost);
  if (log == inventoryLoggers.end()) return "na";
  log->second += "E:" + std::to_string(endValue);
  return log->second;
}

// Offline, the log is written to the preferences before it is erased; online it is simply dropped.
// Either way later entries for this boost go nowhere until a new log exists.
void HSystem::ActionWithBoostProblem(BoostItems boost) {
  if (IsBoostOffline()) hm::Prefs::Current().SetString(ProblemKey(boost), GetBoostItemLogFromTracker(boost, 0));
  inventoryLoggers.erase(boost);
}

// Removes the stored problem logs without reading them back. It covers the boosts in
// kProblemBoosts, so a problem key written for another boost would stay.
void HSystem::CheckBackupDataBoostProblem() {
  hm::PrefsStore& store = hm::Prefs::Current();
  for (const BoostItems boost : kProblemBoosts) {
    const std::string key = ProblemKey(boost);
    if (store.HasKey(key)) store.DeleteKey(key);
  }
}

// Keeps a record only for permanent boosts and only while offline, in the form
// "NeverReload;BuyBoost". Other calls return silently, so callers report without checking either
// condition.
void HSystem::WriteBoostMonitor(std::string_view key, BoostItems boost, std::string_view reason) {
  if (!IsPermanentBoost(boost) || !IsBoostOffline()) return;
  hm::Prefs::Current().SetString(key, GetBoostName(boost) + ";" + std::string(reason));
}

void HSystem::BoostMonitor_Receive(BoostItems boostname, std::string_view reason) {
  WriteBoostMonitor(kMonitorReceiveKey, boostname, reason);
}

void HSystem::BoostMonitor_Remove(BoostItems boostname, std::string_view reason) {
  WriteBoostMonitor(kMonitorRemoveKey, boostname, reason);
}

void HSystem::HandlePushLogToServer_BoostItemMonitor() {
  // The game server takes no boost reports yet; the monitor keys stay where they are.
}

}  // namespace VIrizuzu
