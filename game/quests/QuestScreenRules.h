#pragma once
// What the quest screen decides, apart from its widgets: the quest lines, the skip offer, what a
// claim pays, when the rank-up is offered, and the order and scroll of the task lists.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/online/ProfileRecords.h"

namespace VIrizuzu {

class HSystem;
struct QuestRecord;

namespace QuestScreenRules {

inline constexpr std::int32_t kTaskDone = 1;  // DailyQuestStatus::DONE

// "(done/target)", put straight after a quest's text.
std::string Counts(std::int32_t done, std::int32_t target);
// The row's text filled with its target and object name, then the counts.
std::string QuestLine(const QuestRecord& row, const QuestData& state);
// A task's text: "{0}" and "{1}" filled when present, then " (done/target)".
std::string TaskLine(const DailyQuestData& task, std::int32_t zeroValue);

// The first active quest (in the profile's order) whose one-time offer has reached its row's skip
// threshold and that is not complete; its offer count returns to 0. 0 when none qualifies.
std::int32_t TakeSkipOffer(HSystem& sys);

// What a claim of a complete quest pays; only the claim that sets `rewarded` pays, and only that one
// adds the quest's skulls when its animation ends.
struct Claim {
  bool complete = false;  // nothing happens for an incomplete quest
  bool paid = false;
};
Claim PayQuest(HSystem& sys, QuestData& state, const QuestRecord& row);

// Skulls needed at the current quest rank; -1 without a rank row.
std::int32_t SkullsNeeded(const HSystem& sys);
// The rank-up is offered once the bar is full and a next rank exists.
bool RankUpReady(const HSystem& sys);

// Task order: DONE, NEW, CLAIMED; then share done (higher first), difficulty, kind. Negative puts a
// first.
std::int32_t CompareTasks(const DailyQuestData& a, const DailyQuestData& b);
template <class Task>
void SortTasks(std::vector<Task>& tasks);
// The list's scroll row so that task `index` shows in a window of four.
std::int32_t ScrollRow(std::int32_t index, std::int32_t count);
// The first DONE task, -1 when none.
template <class Task>
std::int32_t FirstDone(const std::vector<Task>& tasks);

template <class Task>
void SortTasks(std::vector<Task>& tasks) {
  std::stable_sort(tasks.begin(), tasks.end(), [](const Task& a, const Task& b) { return CompareTasks(a, b) < 0; });
}

template <class Task>
std::int32_t FirstDone(const std::vector<Task>& tasks) {
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    if (tasks[i].status == kTaskDone) return static_cast<std::int32_t>(i);
  }
  return -1;
}

}  // namespace QuestScreenRules
}  // namespace VIrizuzu
