/*
 * Builds the tab-separated tables the quest tests run on and gives them a profile with no quests
 * drawn yet. The row helpers each fill one line in the column order of a header constant, and the
 * fixture joins header and rows into the text a table is loaded from. The constructor installs
 * missions, levels and achievements but no quest rows, so a test supplies those with Quests()
 * before it calls Init on the quest manager. A later call with the same kind of table replaces the
 * earlier one, which lets a test change the data halfway through.
 */
#pragma once
// HSystem with the quest, mission, achievement, level and daily tables a test serves.
#include <string>

#include "game/config/LevelTables.h"
#include "game/config/QuestTables.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/HAchievementManager.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {

inline constexpr const char* kQuestHeader =
    "questId\tdescId\tquestType\t_counter\tidObject\tidObjectName\tskull\tloop\tbattleSkip\tcostSkip\tidBoost\ticonBoost\t"
    "numBoost\n";
inline constexpr const char* kAchievementHeader =
    "achievementId\tnameId\tdescId\tobjectiveType\t_counter\t_counterIOS\tIdObject\tIdObjectName\tIdGoogleAchi\t"
    "rewardGold\ticonName\tskull\tisFeedFB\tfeedFBPayMoney\tloop\n";
inline constexpr const char* kDailyHeader =
    "index\tquestType\tdescId\tobjId\tcounter\trate\tuseRank\tmoney\tgold\tmoneyBonus\tgoldBonus\n";

// id, type, target, object, skull, loop
inline std::string QuestRow(int id, int type, int target, int object = -1, int skull = 1, int loop = 0) {
  // The fixed 3 and 5 land in battleSkip and costSkip: a skip is offered after 3 battles and costs
  // 5 gold. The row ends in three empty boost cells, so its last four characters are three tabs
  // and a newline; QuestScreenTest cuts there to fill them in.
  return std::to_string(id) + "\t1201\t" + std::to_string(type) + "\t" + std::to_string(target) + "\t" +
         std::to_string(object) + "\t0\t" + std::to_string(skull) + "\t" + std::to_string(loop) + "\t3\t5\t\t\t\n";
}

inline std::string AchievementRow(int id, int type, int target, const std::string& platformId = "", int loop = 0) {
  // The target goes into both _counter and _counterIOS, so the outcome does not depend on which of
  // the two is read.
  return std::to_string(id) + "\t1001\t1101\t" + std::to_string(type) + "\t" + std::to_string(target) + "\t" +
         std::to_string(target) + "\t\t\t" + platformId + "\t5\tach\t1\tfalse\t\t" + std::to_string(loop) + "\n";
}

// type, rate (own weight), useRank, money, gold, moneyBonus, goldBonus, counter
inline std::string DailyRow(int index, int type, int rate, int useRank = 0, int money = 100, int gold = 1,
                            int moneyBonus = 0, int goldBonus = 0, int counter = 3) {
  return std::to_string(index) + "\t" + std::to_string(type) + "\t1302\t0\t" + std::to_string(counter) + "\t" +
         std::to_string(rate) + "\t" + std::to_string(useRank) + "\t" + std::to_string(money) + "\t" +
         std::to_string(gold) + "\t" + std::to_string(moneyBonus) + "\t" + std::to_string(goldBonus) + "\n";
}

class QuestFixture : public ProfileFixture {
 protected:
  QuestFixture() {
    // Rank 3 asks for 0 skulls. Row 0 is no rank but the step for ranks past the last row: rank 4
    // needs 0 + 1 = 1 skull.
    Missions("missionId\tnumberOfSkull\ttotalReward\n1\t10\t310\n2\t7\t30\n3\t0\t500\n0\t1\t150\n");
    UseTableText<ConfigLevelUp>("configlevelup",
                                "level\tidNameRank\texp\tmaxAPReward\tgameMoney\tpayMoney\tboostID\ticonName\tboostNum\n"
                                "1\t9001\t100\t0\t0\t0\t0\t\t0\n2\t9001\t250\t0\t0\t0\t0\t\t0\n");
    Achievements(AchievementRow(1, 1, 50, "hm_a") + AchievementRow(2, 1, 250, "hm_b") + AchievementRow(3, 16, 10));
    sys().isMaxRank = false;
    // With no stored set at all, the next Init draws as it does for a new profile.
    sys().userData.questMissionData.reset();
    sys().userData.curStepStories = {0, 0, 0, 0};
    // Both flags are static and would otherwise keep whatever an earlier test left in them.
    TutorialManager::isTutorialActive = TutorialManager::isTutorialStepActive = false;
  }

  void Quests(const std::string& rows) { UseTableText<ConfigQuest>("configquest", kQuestHeader + rows); }
  void Missions(const std::string& text) { UseTableText<ConfigQuestMission>("configquestmission", text); }
  void Achievements(const std::string& rows) {
    UseTableText<ConfigAchievement>("configachievement", kAchievementHeader + rows);
  }
  static std::shared_ptr<ConfigDailyQuest> Daily(const std::string& rows) {
    // Unlike the helpers above, this one hands the table to the caller and does not install it.
    auto table = std::make_shared<ConfigDailyQuest>();
    table->LoadFromString(kDailyHeader + rows);
    return table;
  }

  QuestManager& Q() { return sys().questManager(); }
  DailyQuestManager& D() { return sys().dailyQuestManager(); }
  HAchievementManager& A() { return sys().achievementManager(); }
};

}  // namespace VIrizuzu::test
