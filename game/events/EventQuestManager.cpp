/*
 * Builds the event's task list, counts progress on it and pays its rewards. Init turns table rows
 * into tasks kept in HSystem's user data, so the manager itself holds only an optional table.
 * Counter moves a task from NEW to DONE once its target is reached, and Claim moves it on to
 * CLAIMED; a task with no reward skips DONE. Finishing a task also feeds the tasks that count
 * finished tasks. The big reward rests on the number of finished tasks and a claimed flag that
 * Init clears whenever it builds a list.
 */
#include "game/online/HNofitication.h"
#include "game/events/EventQuestManager.h"
#include "game/quests/QuestActions.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/config/QuestTables.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {

constexpr std::int32_t kTextEventTaskTitle = 100007;

std::int32_t Status(EventQuestStatus s) { return static_cast<std::int32_t>(s); }

// Multiplier for the per-level part of a reward. With a bonus of 10, money of 5 and level 4, a
// ranked row pays 10 + 4 * 5 = 30 and an unranked one 10 + 1 * 5 = 15.
std::int32_t RewardScale(const EventQuestRecord& row, const HSystem& sys) { return row.useRank ? sys.level() : 1; }

}  // namespace

// May be null when neither source has a table, so callers test the result.
std::shared_ptr<ConfigEventQuest> EventQuestManager::Table() {
  return table ? table : ConfigManager::instance().configEventQuest();
}

bool EventQuestManager::createEventQuestData(const ConfigEventQuest& quests, std::int32_t difficulty,
                                             std::int32_t position, EventQuestData& out) {
  const auto row = quests.GetQuest(position);
  const HSystem* sys = HSystem::Existing();
  // Also fails without an HSystem, as the reward needs the player's level; out is then left
  // untouched.
  if (!row || !sys) return false;
  const std::int32_t scale = RewardScale(*row, *sys);
  out = EventQuestData{{row->questType, row->descId, row->objId, row->counter, 0, 0, row->moneyBonus + scale * row->money,
                        row->goldBonus + scale * row->gold,
                        difficulty == static_cast<std::int32_t>(EventQuestDifficulty::DEFAULT)
                            ? static_cast<std::int32_t>(EventQuestDifficulty::EASY)
                            : difficulty,
                        Status(EventQuestStatus::NEW)}};
  return true;
}

// Without force an existing list is kept, and only the status pass at the end touches it.
void EventQuestManager::Init(bool force) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  auto& tasks = sys->userData.eventQuestData;
  if (force || tasks.empty()) {
    tasks.clear();
    if (const auto quests = Table()) {
      for (std::int32_t i = 0; i < quests->count(); ++i) {
        EventQuestData task;
        // Difficulty rises by one every three rows and stops at 3: rows 0 to 2 give 0, 3 to 5 give
        // 1, 6 to 8 give 2, and 9 onward give 3. The 0 is DEFAULT, which createEventQuestData
        // stores as EASY.
        if (createEventQuestData(*quests, std::min(i / 3, 3), i, task)) tasks.push_back(task);
      }
    } else {
      hm::LogError("event tasks: no event task table");
    }
    // Groups tasks by type; the stable sort keeps tasks of the same type in table order.
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const EventQuestData& a, const EventQuestData& b) { return a.questType < b.questType; });
    // A rebuilt list starts a new round, so the big reward can be earned again.
    sys->userData.eventQuestClaimedBigReward = false;
    sys->CallResetEventQuest();
  }
  // Runs for kept lists as well. A DONE task that pays nothing has nothing to claim and would
  // otherwise go on being counted as waiting.
  for (EventQuestData& task : tasks) {
    if (task.status == Status(EventQuestStatus::DONE) && task.rewardMoney == 0 && task.rewardGold == 0)
      task.status = Status(EventQuestStatus::CLAIMED);
  }
}

void EventQuestManager::UpdateQuestInfo(bool isDataObsolete) {
  HSystem* sys = HSystem::Existing();
  if (isDataObsolete || !sys || sys->userData.eventQuestData.empty()) return;
  const auto quests = Table();
  if (!quests) return;
  auto& tasks = sys->userData.eventQuestData;
  // A different length means the tasks can't be paired with rows by index, so the list is rebuilt
  // and its progress is lost.
  if (static_cast<std::int32_t>(tasks.size()) != quests->count()) {
    Init(true);
    return;
  }
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    const auto row = quests->GetQuest(static_cast<int>(i));
    EventQuestData& task = tasks[i];
    // Only a task that still has the type and object of the row at its index is refreshed; others
    // keep their values.
    if (!row || task.questType != row->questType || task.objectId != row->objId) continue;
    // Rewards follow the player's level at this moment, not the one at which the list was built.
    // Progress and status stay as they are.
    const std::int32_t scale = RewardScale(*row, *sys);
    task.descriptionId = row->descId;
    task.counterObjective = row->counter;
    task.rewardMoney = row->moneyBonus + scale * row->money;
    task.rewardGold = row->goldBonus + scale * row->gold;
  }
}

bool EventQuestManager::Counts() const {
  const HSystem* sys = HSystem::Existing();
  // The guide's scripted tutorials never play yet, so only the event and its form gate.
  return sys && EventStatics::Form == 1 &&
         const_cast<HSystem*>(sys)->lazyEventController().isValidEventTimeAndDownloadDone();
}

void EventQuestManager::Counter(EventQuestType type, std::int32_t count, std::int32_t objectId) {
  if (!Counts()) return;
  _Counter(type, count, objectId);
}

void EventQuestManager::_Counter(EventQuestType type, std::int32_t count, std::int32_t objectId) {
  HSystem* sys = HSystem::Existing();
  if (!sys || !Counts()) return;
  auto& tasks = sys->userData.eventQuestData;
  const auto kind = static_cast<std::int32_t>(type);
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    EventQuestData& task = tasks[i];
    if (task.questType != kind || task.status != Status(EventQuestStatus::NEW)) continue;
    // For casino gold the task's object id is a minimum: a task with 50 counts a call with 80 but
    // not one with 30. Other types need the exact id.
    const bool matches = type == EventQuestType::GetGoldInCasino ? objectId >= task.objectId : objectId == task.objectId;
    if (!matches) continue;
    // Summed in 64 bits and clamped, so a large count can't wrap round and a negative one can't
    // take progress below zero.
    const std::int64_t sum = std::int64_t{task.curCounter} + count;
    task.curCounter = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
    if (task.curCounter < task.counterObjective) continue;
    // Progress beyond the target is dropped, so a task at 8 of 10 that receives 5 ends at 10.
    task.curCounter = task.counterObjective;
    task.status = Status(task.rewardMoney != 0 || task.rewardGold != 0 ? EventQuestStatus::DONE
                                                                        : EventQuestStatus::CLAIMED);
    sys->CallQuestComplete();
    sys->isGameResourceChanged = true;
    // Each finished task adds one to the tasks that count finished tasks. The type test keeps
    // those tasks from feeding themselves, which also ends the recursion after one level.
    if (type != EventQuestType::Complete2EventQuest) _Counter(EventQuestType::Complete2EventQuest, 1, -1);
    // Saved after the nested count, so the save includes what that count changed.
    sys->SaveGame();
    ShowNotifySuccess(tasks[i]);
  }
}

bool EventQuestManager::Claim(EventQuestData& task) {
  HSystem* sys = HSystem::Existing();
  if (!sys || task.status != Status(EventQuestStatus::DONE)) return false;
  // Doubled in 64 bits before clamping: 1500000000 becomes 3000000000, which is cut to 2147483647
  // instead of overflowing.
  const std::int64_t tokens = std::int64_t{task.rewardMoney} * (sys->userData.havex2Token ? 2 : 1);
  sys->AddLazyEventTokens(static_cast<std::int32_t>(std::clamp<std::int64_t>(tokens, INT32_MIN, INT32_MAX)), false);
  task.status = Status(EventQuestStatus::CLAIMED);
  sys->CallQuestComplete();
  return true;
}

std::int32_t EventQuestManager::CountFinishedQuest() const {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return 0;
  const auto& tasks = sys->userData.eventQuestData;
  // Any status other than NEW counts, so claiming a task does not lower the number.
  return static_cast<std::int32_t>(
      std::count_if(tasks.begin(), tasks.end(), [](const EventQuestData& t) { return t.status != 0; }));
}

std::int32_t EventQuestManager::CountFinishedQuestButNotClaimed() const {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return 0;
  const auto& tasks = sys->userData.eventQuestData;
  // Status 1 is DONE: finished, with its reward still waiting.
  return static_cast<std::int32_t>(
      std::count_if(tasks.begin(), tasks.end(), [](const EventQuestData& t) { return t.status == 1; }));
}

bool EventQuestManager::CanClaimBigReward() const {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return false;
  // A list shorter than six lowers the bar to its own length: four tasks need four finished, nine
  // tasks need six.
  const auto wanted = std::min<std::int32_t>(static_cast<std::int32_t>(sys->userData.eventQuestData.size()),
                                             EventQuestConfig::NUM_QUEST_TO_CLAIM_GOLD);
  return CountFinishedQuest() >= wanted && !sys->userData.eventQuestClaimedBigReward;
}

void EventQuestManager::ClaimBigReward() {
  if (!CanClaimBigReward()) return;
  HSystem* sys = HSystem::Existing();
  sys->AddPayMoney(EventQuestConfig::GOLD_FINISH_ALL_QUEST);
  sys->userData.eventQuestClaimedBigReward = true;
}

EventQuestAction EventQuestManager::ActionOf(EventQuestType type) {
  switch (type) {
    case EventQuestType::KillEventZombies:
    case EventQuestType::HeadshotEventZombies:
    case EventQuestType::Destroy:
    case EventQuestType::Multikill:
    case EventQuestType::RemoveHat: return EventQuestAction::ENTER_ANY_MISSION;
    case EventQuestType::GetGoldInCasino: return EventQuestAction::GOTO_CASINO;
    // Types not listed, Complete2EventQuest among them, have no place to send the player.
    default: return EventQuestAction::NONE;
  }
}

void EventQuestManager::ExecuteQuest(const EventQuestData& task) const {
  const EventQuestAction action = ActionOf(static_cast<EventQuestType>(task.questType));
  // Indexed by the action's number, so the names must keep the order of EventQuestAction.
  static constexpr const char* kNames[] = {"NONE",
                                           "ENTER_ANY_MISSION_SKIP_ACCEPT",
                                           "ENTER_ANY_MISSION",
                                           "ENTER_EASY_MISSION",
                                           "ENTER_MEDIUM_MISSION",
                                           "ENTER_HARD_MISSION",
                                           "ENTER_BOSS_MISSION",
                                           "GOTO_CASINO"};
  hm::LogInfo(std::string("----------event quest action:") + kNames[static_cast<std::int32_t>(action)]);
  // The casino opens over the quest screen; the mission actions open a mission as the daily tasks
  // do, "any mission" the first difficulty the player has a mission of (else its go button would lead
  // nowhere).
  if (action == EventQuestAction::GOTO_CASINO) return RunQuestAction(DailyQuestAction::OPEN_CASINO, false, true);
  // The cast relies on both enums using the same numbers for the same action. For the two
  // any-mission actions the value is replaced below.
  auto mission = static_cast<DailyQuestAction>(action);
  if (action == EventQuestAction::ENTER_ANY_MISSION || action == EventQuestAction::ENTER_ANY_MISSION_SKIP_ACCEPT) {
    HSystem* sys = HSystem::Existing();
    // Stays NONE when no difficulty can be started; otherwise the first that can, from easy to
    // boss, wins.
    mission = DailyQuestAction::NONE;
    for (const auto a : {DailyQuestAction::ENTER_EASY_MISSION, DailyQuestAction::ENTER_MEDIUM_MISSION,
                         DailyQuestAction::ENTER_HARD_MISSION, DailyQuestAction::ENTER_BOSS_MISSION}) {
      if (sys && sys->dailyQuestManager().CanExecuteQuest(a)) {
        mission = a;
        break;
      }
    }
  }
  RunQuestAction(mission, action == EventQuestAction::ENTER_ANY_MISSION_SKIP_ACCEPT);
}

void EventQuestManager::ShowNotifySuccess(const EventQuestData& task) const {
  std::string message = HUtil::GetString(task.descriptionId);
  // Only texts with a placeholder are formatted: "Kill {0}" with a target of 20 becomes "Kill 20".
  if (message.find("{0}") != std::string::npos)
    message = HUtil::FormatComposite(message, {static_cast<std::int64_t>(task.counterObjective)});
  hm::LogInfo("toast (event task): " + HUtil::GetString(kTextEventTaskTitle) + ": " + message);
  if (HNofitication* board = HNofitication::instance())
    board->ShowEventQuest(HUtil::GetString(kTextEventTaskTitle), message);
}

}  // namespace VIrizuzu
