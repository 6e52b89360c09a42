#pragma once
// The live event's task list: the whole event task table, counted while a crate-form event runs
// and claimed for event tokens (doubled with the double-token item). A twin of the daily tasks.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/EventQuestType.h"

struct EventQuestData;

namespace VIrizuzu {

class ConfigEventQuest;
class LazyEventController;

enum class EventQuestAction : std::int32_t {
  NONE = 0,
  ENTER_ANY_MISSION_SKIP_ACCEPT = 1,
  ENTER_ANY_MISSION = 2,
  ENTER_EASY_MISSION = 3,
  ENTER_MEDIUM_MISSION = 4,
  ENTER_HARD_MISSION = 5,
  ENTER_BOSS_MISSION = 6,
  GOTO_CASINO = 7,
};
enum class EventQuestStatus : std::int32_t { NEW = 0, DONE = 1, CLAIMED = 2 };
enum class EventQuestDifficulty : std::int32_t { DEFAULT = 0, EASY = 1, NORMAL = 2, HARD = 3, TOTAL = 4 };

class EventQuestManager {
 public:
  struct EventQuestConfig {
    static constexpr std::int32_t NUM_QUEST_TO_CLAIM_GOLD = 6;
    static constexpr std::int32_t GOLD_FINISH_ALL_QUEST = 15;
  };

  // Builds the list from the whole table when forced or when there is none.
  void Init(bool force);
  // A newly loaded table: same length refreshes texts, counts and rewards; another rebuilds.
  void UpdateQuestInfo(bool isDataObsolete);

  void Counter(EventQuestType type, std::int32_t count, std::int32_t objectId);
  void _Counter(EventQuestType type, std::int32_t count, std::int32_t objectId);
  // Pays a DONE task's tokens and marks it CLAIMED; false (nothing paid) for any other task.
  bool Claim(EventQuestData& task);
  bool CanClaimBigReward() const;
  void ClaimBigReward();
  std::int32_t CountFinishedQuest() const;
  std::int32_t CountFinishedQuestButNotClaimed() const;
  static EventQuestAction ActionOf(EventQuestType type);
  void ExecuteQuest(const EventQuestData& task) const;
  void ShowNotifySuccess(const EventQuestData& task) const;

  // The task of row `position`; false without such a row.
  static bool createEventQuestData(const ConfigEventQuest& table, std::int32_t difficulty, std::int32_t position,
                                   EventQuestData& out);

  // The table read; the registry's unless set.
  std::shared_ptr<ConfigEventQuest> table;

 private:
  std::shared_ptr<ConfigEventQuest> Table();
  bool Counts() const;
};

}  // namespace VIrizuzu
