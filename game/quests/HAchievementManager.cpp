/*
 * Counts progress per achievement type in the player's profile and announces an achievement once
 * its target is reached. Init seeds the profile's maps, and Count and CheckProperty ignore a type
 * that has no entry there. Both ask GetCompleteAchi whether the type's current row is reached and
 * hand it to CompleteAchi. Two lists steer this: the profile's listAchievedId moves a type on to
 * its next row, while achieveComplete stops a reached row from being announced again. The monitors
 * at the end keep a separate list of unlock keys.
 */
#include "game/quests/HAchievementManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/config/QuestTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/online/HNofitication.h"
#include "game/online/PlatformServices.h"
#include "game/quests/QuestLoopBook.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

constexpr std::int32_t kUnlockBoost = 3, kUnlockGun = 4;
constexpr std::int32_t kMoneyMonitor = 1000000, kLevelMonitor = 20, kShotgunType = 2;

AchievementType Kind(std::int32_t type) { return static_cast<AchievementType>(type); }

}  // namespace

void HAchievementManager::Init() {
  HSystem* sys = HSystem::Existing();
  const auto table = ConfigManager::instance().configAchievement();
  if (!sys || !table) {
    hm::LogError("achievements: no system object or achievement table; progress stays as stored");
    return;
  }
  QuestLoopBook::Install();
  // exchange returns the old flag, so only the first Init to get here subscribes; a second
  // subscription would run OnLevelChanged twice per level.
  if (!std::exchange(subscribed_, true)) sys->LevelChange.Subscribe([this] { OnLevelChanged(); });
  auto& profile = sys->userData;
  if (!profile.currAchievementData) profile.currAchievementData.emplace();
  if (!profile.currAchievementActive) profile.currAchievementActive.emplace();
  if (!profile.listAchievedId) profile.listAchievedId.emplace();
  for (const std::uint8_t type : table->ListOfAchievementType()) {
    const AchievementType kind = Kind(type);
    // Only missing types get a zero, so stored progress survives and a type new to the table
    // starts at 0.
    if (!profile.currAchievementData->contains(kind)) (*profile.currAchievementData)[kind] = 0;
    if (!profile.currAchievementActive->contains(kind)) (*profile.currAchievementActive)[kind] = false;
    // Reached in an earlier run: marked, not announced again.
    if (const Row current = GetCompleteAchi(type)) achieveComplete.push_back(current->achievementId);
  }
  CheckAndSubmitAllAchievementComplete();
}

float HAchievementManager::GetAchievementProcess(std::string_view platformId) {
  GamesServiceManager* games = GamesServiceManager::instance();
  return games ? games->GetAchievementProgress(platformId) : -1.0f;
}

// Collects the platform ids of claimed achievements whose platform progress is under 100, and
// sends nothing itself. With no platform service the progress reads -1, so those ids are listed
// too. An empty result can also mean no network or no claimed list. Ids of one character or none
// count as absent.
std::vector<std::string> HAchievementManager::CheckAndSubmitAllAchievementComplete() const {
  std::vector<std::string> left;
  const HSystem* sys = HSystem::Existing();
  const auto table = ConfigManager::instance().configAchievement();
  if (!sys || !table || !sys->isNetworkAvailable() || !sys->userData.listAchievedId) return left;
  for (const std::int32_t id : *sys->userData.listAchievedId) {
    for (const Row& row : table->records()) {
      if (row->achievementId != id || row->IdGoogleAchi.size() <= 1) continue;
      if (GetAchievementProcess(row->IdGoogleAchi) < 100.0f) left.push_back(row->IdGoogleAchi);
    }
  }
  return left;
}

// The current row of a type is the first in table order whose id is not in listAchievedId, so the
// table order within a type decides which target comes next. A row that is reached but not claimed
// remains current.
HAchievementManager::Row HAchievementManager::GetCurrAchievementByType(std::int32_t type) {
  const HSystem* sys = HSystem::Existing();
  const auto table = ConfigManager::instance().configAchievement();
  if (!sys || !table || !sys->userData.listAchievedId) return nullptr;
  const auto& claimed = *sys->userData.listAchievedId;
  for (const Row& row : table->records()) {
    if (row->objectiveType == type && std::find(claimed.begin(), claimed.end(), row->achievementId) == claimed.end()) {
      return row;
    }
  }
  return nullptr;
}

bool HAchievementManager::IsActivedAchie(std::int32_t achievementId) const {
  const HSystem* sys = HSystem::Existing();
  if (std::find(achieveComplete.begin(), achieveComplete.end(), achievementId) != achieveComplete.end()) return false;
  if (!sys || !sys->userData.listAchievedId) return true;
  const auto& claimed = *sys->userData.listAchievedId;
  return std::find(claimed.begin(), claimed.end(), achievementId) == claimed.end();
}

HAchievementManager::Row HAchievementManager::GetCompleteAchi(std::int32_t type) const {
  const HSystem* sys = HSystem::Existing();
  const Row current = GetCurrAchievementByType(type);
  if (!sys || !current || !sys->userData.currAchievementData) return nullptr;
  const std::int32_t* progress = sys->userData.currAchievementData->find(Kind(type));
  // Progress is not reset between rows. With targets 100 and 500, a count of 120 yields the first
  // row; once that is claimed, the second is current and needs 380 more.
  if (!progress || !IsActivedAchie(current->achievementId) || *progress < current->counter()) return nullptr;
  return current;
}

void HAchievementManager::CompleteAchi(std::int32_t /*type*/, const AchievementRecord& record) {
  // Marking comes before the notifications, so a listener that counts again cannot announce the
  // same row twice.
  achieveComplete.push_back(record.achievementId);
  const std::string name = HUtil::GetNameAchievement(record.nameId, record.achievementId, record.skull);
  hm::LogInfo("toast (achievement): " + HUtil::GetString(2) + ": " + name);
  if (HNofitication* board = HNofitication::instance()) board->ShowAchi(HUtil::GetString(2), name);
  if (HSystem* sys = HSystem::Existing()) sys->CallAchievementComplete();
}

void HAchievementManager::Count(std::int32_t type, std::int32_t countAdd, bool flag) {
  HSystem* sys = HSystem::Existing();
  if (!sys || !sys->userData.currAchievementData) return;
  std::int32_t* progress = sys->userData.currAchievementData->find(Kind(type));
  if (!progress) return;
  // The sum is taken in 64 bits and clamped: 2147483640 plus 10 stops at 2147483647, where a
  // 32-bit addition would overflow.
  const std::int64_t sum = static_cast<std::int64_t>(*progress) + countAdd;
  *progress = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
  if (flag && sys->userData.currAchievementActive) (*sys->userData.currAchievementActive)[Kind(type)] = true;
  if (const Row reached = GetCompleteAchi(type)) CompleteAchi(type, *reached);
}

// Also raises the type's active flag, which makes SubmitAchievement check it again.
void HAchievementManager::_Counter(std::int32_t type, std::int32_t countAdd) { Count(type, countAdd, true); }

void HAchievementManager::Counter(std::int32_t type, std::int32_t countAdd) { Count(type, countAdd, false); }

void HAchievementManager::CheckProperty(std::int32_t type, std::int32_t value) {
  HSystem* sys = HSystem::Existing();
  if (!sys || !sys->userData.currAchievementData) return;
  std::int32_t* progress = sys->userData.currAchievementData->find(Kind(type));
  // Progress is a high-water mark here: value replaces a smaller one and is not added. At 7, a
  // value of 5 or 7 changes nothing and skips the completion check, while 9 stores 9.
  if (!progress || *progress >= value) return;
  *progress = value;
  if (const Row reached = GetCompleteAchi(type)) CompleteAchi(type, *reached);
}

void HAchievementManager::SubmitAchievement() {
  HSystem* sys = HSystem::Existing();
  if (!sys || !sys->userData.currAchievementActive) return;
  // The flagged types are copied out first because the loop below writes to the same map.
  std::vector<AchievementType> flagged;
  for (const auto& [kind, active] : *sys->userData.currAchievementActive) {
    if (active) flagged.push_back(kind);
  }
  for (const AchievementType kind : flagged) {
    if (!sys->userData.currAchievementData || !sys->userData.currAchievementData->contains(kind)) continue;
    (*sys->userData.currAchievementActive)[kind] = false;
    // Adding 0 keeps the progress and just reruns the completion check; Counter, unlike _Counter,
    // does not raise the flag cleared above.
    Counter(static_cast<std::int32_t>(kind), 0);
  }
}

void HAchievementManager::OnLevelChanged() {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return;
  CheckProperty(kUnlockBoost, sys->level());
  CheckProperty(kUnlockGun, sys->level());
}

// ---- platform hooks ----

std::vector<std::string> HAchievementManager::GetAchievementIDList(std::int32_t type) const {
  const auto table = ConfigManager::instance().configAchievement();
  std::vector<std::pair<std::string, std::int32_t>> ids;
  if (table) {
    for (const Row& row : table->records()) {
      if (row->objectiveType == type && row->IdGoogleAchi.size() > 1) ids.emplace_back(row->IdGoogleAchi, row->counter());
    }
  }
  // Ascending by target; the stable sort keeps table order for equal targets. Rows with 500, 100
  // and 500 come out as 100, then the two 500s as they stood.
  std::stable_sort(ids.begin(), ids.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  std::vector<std::string> out;
  for (auto& [id, target] : ids) out.push_back(std::move(id));
  return out;
}

// The platform service is not reached: the ids and the step are all a report would need.
void HAchievementManager::ReportProcess4GoogleAchievement(std::int32_t type, std::int32_t step) {
  (void)GetAchievementIDList(type);
  (void)step;
}

void HAchievementManager::ReportAchievementKillZombies(std::int32_t zombies) {
  if (zombies > 0) ReportProcess4GoogleAchievement(1, zombies);
}

void HAchievementManager::ReportAchievementHeadShot(std::int32_t headShots) {
  if (headShots > 0) ReportProcess4GoogleAchievement(5, headShots);
}

void HAchievementManager::Unlock(const char* key) {
  // A key already in the list is not added again, so the monitors may fire repeatedly.
  if (std::find(alreadyUnlockAchievement.begin(), alreadyUnlockAchievement.end(), key) == alreadyUnlockAchievement.end()) {
    alreadyUnlockAchievement.emplace_back(key);
  }
}

void HAchievementManager::MoneyChangeMonitor(std::int32_t balance) {
  if (balance >= kMoneyMonitor) Unlock("shomethemoney");
}

void HAchievementManager::UpgradeGunMaxMonitor() { Unlock("gunmaster"); }

void HAchievementManager::LevelUpMonitor() {
  const HSystem* sys = HSystem::Existing();
  // The test is for equality: the key is added when this runs at level 20, not at 19 or 21.
  if (sys && sys->level() == kLevelMonitor) Unlock("nothingcanstopme");
}

void HAchievementManager::BuyShotGunMonitor(std::int32_t gunType) {
  if (gunType == kShotgunType) Unlock("anothertoy");
}

}  // namespace VIrizuzu
