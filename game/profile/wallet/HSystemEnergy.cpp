// The energy pools of the profile: spent by missions, refilled by time, videos, gold and level-ups,
// saved after every change and announced with APChange.
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {
// Routes energy changes through one path: FindAP turns the type into an index of userData.AP, the
// pool does the arithmetic, and APChanged saves all pools and then raises APChange. The pool's
// place in the list must therefore match its type value.
constexpr std::string_view kListKey = "listAPTypes";
}  // namespace

void HSystem::SaveAPLocal() {
  std::string kinds;
  for (const ActionPoint& pool : userData.AP) {
    pool.SaveLocal();
    // Builds a list such as "0;1;" with a separator after the last entry too.
    kinds += std::to_string(pool.typeAP);
    kinds += ';';
  }
  hm::PrefsStore& store = hm::Prefs::Current();
  store.SetString(kListKey, kinds);
  store.Save();
}

void HSystem::APChanged() {
  SaveAPLocal();
  APChange.Invoke();
}

void HSystem::UpdateAP() {
  for (ActionPoint& pool : userData.AP) {
    // Saves and announces once for each pool that reports a change, so a call without one writes
    // nothing.
    if (pool.UpdateRecharge()) APChanged();
  }
}

const ActionPoint& HSystem::GetObjAP(ActionPointType type) const {
  // One shared default pool stands in for an unknown type, so the returned reference is never
  // dangling on that path. A negative type becomes a huge index and fails the same bounds test.
  static const ActionPoint none;
  const auto index = static_cast<std::size_t>(type);
  return index < userData.AP.size() ? userData.AP[index] : none;
}

ActionPoint* HSystem::FindAP(ActionPointType type) {
  const auto index = static_cast<std::size_t>(type);
  if (index < userData.AP.size()) return &userData.AP[index];
  hm::LogError("Energy: the profile has no pool " + std::to_string(static_cast<int>(type)) + "; nothing changed");
  return nullptr;
}

bool HSystem::DecreaseAP(std::int32_t amount, ActionPointType type) {
  ActionPoint* pool = FindAP(type);
  // An unknown type and a spend the pool refuses both return false, with nothing saved or
  // announced.
  if (!pool || !pool->DecreaseAP(amount)) return false;
  APChanged();
  return true;
}

void HSystem::IncreaseAP(std::int32_t amount, ActionPointType type) {
  if (ActionPoint* pool = FindAP(type)) {
    pool->IncreaseAP(amount);
    APChanged();
  }
}

void HSystem::IncreaseAPForceMax(std::int32_t amount, ActionPointType type) {
  if (ActionPoint* pool = FindAP(type)) {
    pool->IncreaseAPForceMax(amount);
    APChanged();
  }
}

void HSystem::IncreaseFullAP(ActionPointType type) {
  if (ActionPoint* pool = FindAP(type)) {
    pool->IncreaseFull();
    APChanged();
  }
}

void HSystem::IncreaseMaxRangeAP(std::int32_t amount, ActionPointType type) {
  if (ActionPoint* pool = FindAP(type)) {
    pool->IncreaseMaxAP(amount);
    // Saves only; APChange is not raised for a new maximum.
    SaveAPLocal();
  }
}

}  // namespace VIrizuzu
