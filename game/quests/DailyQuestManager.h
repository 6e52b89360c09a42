#pragma once
// Daily tasks: a set drawn each day from four weighted difficulty tables for players of level 4 or
// more, their claims, the all-tasks bonus and the go button's way to where a task can be done.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct DailyQuestData;

namespace VIrizuzu {

class ConfigDailyQuest;

enum class DailyQuestStatus : std::int32_t { NEW = 0, DONE = 1, CLAIMED = 2 };
enum class DailyQuestDifficulty : std::int32_t { DEFAULT = 0, EASY = 1, NORMAL = 2, HARD = 3, TOTAL = 4 };
// Task kinds used by name here; the reporters pass the plain numbers.
namespace DailyQuestType {
inline constexpr std::int32_t MakeGold = 1, PlayGame = 14, ContinuousWin = 21, WinHard = 22, WinNormal = 23,
                              WinEasy = 24, NotLostHealth = 27, NotBuyBullet = 29, WinBattle = 35, KillBoss = 37,
                              WinWithoutHeadshot = 43, UpRank = 46, KillZombies = 47;
}
enum class DailyQuestAction : std::int32_t {
  NONE = 0,
  ENTER_ANY_MISSION_SKIP_ACCEPT = 1,
  ENTER_ANY_MISSION = 2,
  ENTER_EASY_MISSION = 3,
  ENTER_MEDIUM_MISSION = 4,
  ENTER_HARD_MISSION = 5,
  ENTER_BOSS_MISSION = 6,
  OPEN_CASINO = 7,
  OPEN_WEAPON = 8,
  OPEN_STORE = 9,
  OPEN_ACHIEVEMENT = 10,
  OPEN_QUEST = 11,
  OPEN_SETTING = 12,
  INVITE_FRIEND = 13,
  USE_FREE_GOLD = 14,
};

class DailyQuestManager {
 public:
  static constexpr std::int32_t kLevelDailyQuests = 4;  // HDefine::MAX_DAILY_MISSION_SHOW
  static constexpr std::int32_t GOLD_FINISH_ALL_QUEST = 15;
  static constexpr std::int32_t DailyQuestPerDifficulty[4] = {3, 2, 2, 1};

  // The suggested gun of the mission shown last; entering a battle with it counts as Recommend.
  static inline std::int32_t SuggestGunID = 0;
  // Bullets bought in this battle; cleared when a battle is entered.
  static inline bool BuyBullet = false;
  // The player fired before the rage bar filled / during rage; cleared when the player is set up.
  static inline bool ShootBeforeRage = false;
  static inline bool ShootWhileRage = false;
  // Real seconds since start-up at the last draw check; PlayGame counts whole minutes from it.
  static inline float StartGameTime = 0.0f;

  // Draws a new set when forced or when there is none (level 4 and up).
  void Init(bool force);
  // The row a drawn number c (1 to 100) picks: the first whose running weight reaches c, else the
  // slot's previous position.
  static std::int32_t DrawPosition(const ConfigDailyQuest& table, std::int32_t c, std::int32_t previous);

  static std::int32_t NUM_QUEST_TO_CLAIM_GOLD();
  std::int32_t CountFinishedQuest() const;
  std::int32_t CountFinishedQuestButNotClaimed() const;
  std::vector<DailyQuestData> GetIncompleteQuest() const;
  std::int32_t GetIndexQuestCompleteButNotClaimed() const;
  void Claim(std::int32_t index);
  // True when the task was DONE and is paid now.
  bool Claim(DailyQuestData& task);
  bool CanClaimBigReward() const;
  // True when the bonus was due and is paid now.
  bool ClaimBigReward();

  std::pair<DailyQuestAction, bool> GetQuestAction(std::int32_t questType) const;
  bool CanExecuteQuest(DailyQuestAction action) const;
  void ExecuteQuest(const DailyQuestData& task);
  void ShowNotifySuccess(const DailyQuestData& task) const;

  // Progress reports: the one-value form adds 1.
  void Counter(std::int32_t type);
  void Counter(std::int32_t type, std::int32_t counter);
  void _Counter(std::int32_t type, std::int32_t counter);

  using Tables = std::array<std::shared_ptr<ConfigDailyQuest>, 4>;
  // The difficulty tables drawn from; empty entries come from the registry.
  Tables tables;
  const Tables& DrawTables();
};

// Task factories over the daily tables.
namespace DailyQuestRecords {
DailyQuestData createDailyQuestData(std::int32_t questType, std::int32_t descriptionId, std::int32_t objectId,
                                    std::int32_t counterObjective, std::int32_t curCounter, std::int32_t oldCounter,
                                    std::int32_t rewardMoney, std::int32_t rewardGold, std::int32_t difficulty,
                                    std::int32_t status);
// The task of row `position` of a difficulty's table; false when there is no such row.
bool createDailyQuestData(const ConfigDailyQuest& table, std::int32_t difficulty, std::int32_t position,
                          DailyQuestData& out);
}  // namespace DailyQuestRecords

}  // namespace VIrizuzu
