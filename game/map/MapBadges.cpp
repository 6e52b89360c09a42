/*
 * Turns profile data into the counts and words on the map's badges. AchievementsToClaim and
 * QuestsToHandIn do the counting, CountText makes the text, and PointBadge chooses between them
 * and the "New" and "Sale" marks by handler name and mission type. A nullopt means the achievement
 * progress is absent, which is kept apart from a count of 0.
 */
#include "game/map/MapBadges.h"

#include "game/config/QuestTables.h"
#include "game/framework/HDefine.h"
#include "game/config/registry/ConfigManager.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/HAchievementManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

std::optional<std::int32_t> AchievementsToClaim(const HSystem& sys) {
  const auto& progress = sys.userData.currAchievementData;
  if (!progress) return std::nullopt;
  const auto table = ConfigManager::instance().configAchievement();
  const auto& claimed = sys.userData.listAchievedId;
  std::int32_t count = 0;
  for (const auto& [type, reached] : *progress) {
    // Looks at one current achievement per type, so a type adds at most 1 however far its progress
    // has gone.
    const HAchievementManager::Row current = HAchievementManager::GetCurrAchievementByType(static_cast<std::int32_t>(type));
    const auto row = current && table ? table->GetAchievement(current->achievementId) : nullptr;
    // Reaching the target exactly is enough: with a counter of 50, progress of 50 counts and 49
    // does not.
    if (!row || reached < row->counter()) continue;
    // With no claimed list, nothing is taken as claimed.
    if (claimed && std::find(claimed->begin(), claimed->end(), row->achievementId) != claimed->end()) continue;
    ++count;
  }
  return count;
}

std::int32_t QuestsToHandIn(const HSystem& sys) {
  std::int32_t count = 0;
  if (const auto& quests = sys.userData.questMissionData) {
    for (const auto& [id, quest] : *quests) {
      // The counter must also have moved past its old value: for an objective of 10, going from 8
      // to 10 counts, but 10 to 10 does not.
      if (quest.currCounter >= quest.counterObjective && quest.oldCounter < quest.currCounter && !quest.rewarded) ++count;
    }
  }
  return count + DailyQuestManager().CountFinishedQuestButNotClaimed();
}

std::string CountText(std::int32_t count) { return count == 0 ? std::string() : std::to_string(count); }

std::optional<std::string> PointBadge(const HSystem& sys, const std::string& funcName, MissionType type) {
  const std::int32_t level = sys.level();
  if (funcName == "Achievement") {
    const auto count = AchievementsToClaim(sys);
    if (!count) return std::nullopt;
    return CountText(*count);
  }
  if (funcName == "Battle" && type == MissionType::Endless) {
    const bool fresh = sys.userData.FirstTimeEndlessMission && level >= HDefine::MIN_LEVEL_UNLOCK_ENLESS_MISSION;
    return fresh ? "New" : "";
  }
  if (funcName == "Challenge" && type == MissionType::Challenge) {
    const bool fresh = level >= HDefine::LEVEL_UNLOCK_CHALLENGE_MODE && sys.userData.FirstTimeChallengeMission;
    return fresh ? "New" : "";
  }
  // Without main quest data this falls through to the empty badge, so finished daily quests do not
  // show either.
  if (funcName == "Quest" && sys.userData.questMissionData) {
    if (sys.userData.dailyQuestNewFeature && level >= HDefine::MAX_DAILY_MISSION_SHOW) return "New";
    return CountText(QuestsToHandIn(sys));
  }
  if (funcName == "Shop") {
    const std::int32_t gun = sys.idGunSale();
    return gun != 0 && !sys.CheckHaveGun(gun) ? "Sale" : "";
  }
  return "";
}

}  // namespace VIrizuzu
