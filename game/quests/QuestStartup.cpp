/*
 * Runs the Init of the four quest managers in a fixed order and logs after each one, so the last
 * log line shows how far loading got. The counts are read from the profile after Init has filled
 * it.
 */
#include "game/quests/QuestStartup.h"

#include <string>

#include "engine/core/Log.h"

#include "game/events/EventQuestManager.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/HAchievementManager.h"
#include "game/quests/QuestManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

void InitQuestManagers(HSystem& sys) {
  sys.achievementManager().Init();
  hm::LogInfo("quests: achievements started");
  sys.questManager().Init();
  // The main quest map is held by pointer and may be absent, which is logged as 0.
  hm::LogInfo("quests: main quests started, " + std::to_string(sys.userData.questMissionData
                                                                  ? sys.userData.questMissionData->size()
                                                                  : 0) +
              " active");
  sys.dailyQuestManager().Init(false);
  hm::LogInfo("quests: daily tasks started, " + std::to_string(sys.userData.dailyQuestData.size()) + " drawn");
  sys.eventQuestManager().Init(false);
  hm::LogInfo("quests: event tasks started, " + std::to_string(sys.userData.eventQuestData.size()) + " listed");
}

}  // namespace VIrizuzu
