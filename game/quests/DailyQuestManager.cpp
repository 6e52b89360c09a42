/*
 * Draws the daily tasks from four weighted tables, advances them as the game reports events, and
 * pays for them. The tasks live in HSystem's userData, so the manager keeps only the tables and
 * changes the profile's list in place. A task goes from NEW to DONE to CLAIMED: _Counter finishes
 * it and Claim pays it, while one without a reward goes straight to CLAIMED. GetQuestAction turns
 * a task's kind into a place where it can be done, checked against the missions on offer. Without
 * an HSystem the calls that need one do nothing or return a default.
 */
#include "game/online/HNofitication.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/QuestActions.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/config/ConfigBattle.h"
#include "game/config/QuestTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/tutorial/HTutorialManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

// Profiles with a newUserVersion below this get their small money bonuses raised to
// kLowBonusRaise.
constexpr std::int32_t kNewUserVersionBonus = 8;
constexpr std::int32_t kLowBonusRaise = 5000;

using A = DailyQuestAction;

// Where each task kind's go button leads; kinds without an entry have no go target.
A ActionOf(std::int32_t type) {
  // Kinds 22 to 24 run from hard down to easy, the reverse of the action values. MakeGold (1),
  // PlayGame (14) and UpRank (46) fall to the default, so ExecuteQuest ignores them.
  switch (type) {
    case 2: case 3: case 4: case 5: case 6: case 7: case 10: case 12: case 16: case 17: case 20: case 21:
    case 27: case 28: case 29: case 30: case 35: case 39: case 40: case 41: case 43: case 47: case 48:
      return A::ENTER_ANY_MISSION;
    case 8: case 11: case 31: case 32: case 33: case 34:
      // These lead to the same missions as the group above; only the skip-accept flag returned by
      // GetQuestAction differs.
      return A::ENTER_ANY_MISSION_SKIP_ACCEPT;
    case 24: return A::ENTER_EASY_MISSION;
    case 23: return A::ENTER_MEDIUM_MISSION;
    case 22: return A::ENTER_HARD_MISSION;
    case 37: return A::ENTER_BOSS_MISSION;
    case 18: case 25: return A::OPEN_CASINO;
    case 13: case 19: case 38: return A::OPEN_WEAPON;
    case 9: return A::OPEN_STORE;
    case 42: return A::OPEN_ACHIEVEMENT;
    case 26: return A::OPEN_QUEST;
    case 15: return A::OPEN_SETTING;
    case 44: return A::INVITE_FRIEND;
    case 45: return A::USE_FREE_GOLD;
    default: return A::NONE;
  }
}

// Kinds whose reports carry a value reached so far, not an amount to add. _Counter keeps the
// highest: a report of 3 followed by one of 2 leaves 3.
bool Running(std::int32_t type) {
  return type == DailyQuestType::PlayGame || type == DailyQuestType::ContinuousWin || type == DailyQuestType::UpRank;
}

}  // namespace

// ---- records ----

DailyQuestData DailyQuestRecords::createDailyQuestData(std::int32_t questType, std::int32_t descriptionId,
                                                       std::int32_t objectId, std::int32_t counterObjective,
                                                       std::int32_t curCounter, std::int32_t oldCounter,
                                                       std::int32_t rewardMoney, std::int32_t rewardGold,
                                                       std::int32_t difficulty, std::int32_t status) {
  return DailyQuestData{questType, descriptionId, objectId, counterObjective, curCounter, oldCounter, rewardMoney,
                        rewardGold, difficulty, status};
}

bool DailyQuestRecords::createDailyQuestData(const ConfigDailyQuest& table, std::int32_t difficulty,
                                             std::int32_t position, DailyQuestData& out) {
  const auto row = table.GetQuest(position);
  const HSystem* sys = HSystem::Existing();
  if (!row || !sys) return false;
  std::int32_t moneyBonus = row->moneyBonus;
  // A bonus of 0 stays 0, so a row without a money bonus does not gain one here; only 1 to 5000 is
  // lifted to 5000.
  if (sys->userData.newUserVersion < kNewUserVersionBonus && moneyBonus >= 1 && moneyBonus <= kLowBonusRaise) {
    moneyBonus = kLowBonusRaise;
  }
  // Only the per-rank part is scaled, never the bonus. With useRank, level 7, money 100 and a
  // bonus of 2000, a profile at version 8 gets 2000 + 7 * 100 = 2700, and one below it 5000 + 700
  // = 5700. The reward is fixed at the draw, so a later level-up does not change it.
  const std::int32_t scale = row->useRank ? sys->level() : 1;
  out = DailyQuestData{row->questType,
                       row->descId,
                       row->objId,
                       row->counter,
                       0,
                       0,
                       moneyBonus + scale * row->money,
                       row->goldBonus + scale * row->gold,
                       difficulty == static_cast<std::int32_t>(DailyQuestDifficulty::DEFAULT)
                           ? static_cast<std::int32_t>(DailyQuestDifficulty::EASY)
                           : difficulty,
                       static_cast<std::int32_t>(DailyQuestStatus::NEW)};
  return true;
}

// ---- drawing ----

const DailyQuestManager::Tables& DailyQuestManager::DrawTables() {
  // Fills only the empty slots, so a table set beforehand stays in use, and a slot the registry
  // could not fill is asked for again on the next call.
  const auto& registry = ConfigManager::instance().configDailyQuest();
  for (std::size_t d = 0; d < tables.size(); ++d) {
    if (!tables[d]) tables[d] = registry[d];
  }
  return tables;
}

// The rates are running sums, not single weights. With rates 30, 30 and 100, c = 30 picks row 0
// and c = 31 picks row 2; row 1 adds nothing to the sum and is never picked. If the last sum is
// below c, the previous position comes back.
std::int32_t DailyQuestManager::DrawPosition(const ConfigDailyQuest& table, std::int32_t c, std::int32_t previous) {
  for (std::int32_t i = 0; i < table.count(); ++i) {
    if (table.GetQuest(i)->rate >= c) return i;
  }
  return previous;
}

void DailyQuestManager::Init(bool force) {
  HSystem* sys = HSystem::Existing();
  if (!sys || sys->level() < kLevelDailyQuests) return;
  auto& profile = sys->userData;
  // A set that exists is kept unless force is set; the clean-up and the time stamp at the end run
  // either way.
  if (force || profile.dailyQuestData.empty()) {
    profile.dailyQuestData.clear();
    const Tables& byDifficulty = DrawTables();
    for (std::int32_t d = 0; d < 4; ++d) {
      const auto& table = byDifficulty[static_cast<std::size_t>(d)];
      if (!table) {
        hm::LogError("daily quests: no table of difficulty " + std::to_string(d));
        continue;
      }
      // Only rows that some draw can reach: a row whose own weight is 0 never is the first to reach one.
      std::vector<std::int32_t> reachable;
      // Finds the rows that raise the running sum. The loop below takes no row twice, so asking
      // for more rows than can be drawn would keep it spinning.
      std::int32_t previous = 0;
      for (std::int32_t p = 0; p < table->count(); ++p) {
        const std::int32_t sum = table->GetQuest(p)->rate;
        if (sum > previous) reachable.push_back(p);
        previous = std::max(previous, sum);
      }
      // Three limits: the rows the table counts as available, the quota of this difficulty (3, 2,
      // 2 or 1) and the rows a draw can reach.
      const std::int32_t wanted = std::min({table->CountAvailableQuest(), DailyQuestPerDifficulty[d],
                                            static_cast<std::int32_t>(reachable.size())});
      if (wanted < std::min(table->CountAvailableQuest(), DailyQuestPerDifficulty[d])) {
        hm::LogWarning("daily quests: table " + std::to_string(d) + " has counted rows no draw reaches; " +
                       std::to_string(wanted) + " drawn");
      }
      std::map<std::int32_t, bool> taken;
      std::int32_t p = 0;
      while (static_cast<std::int32_t>(taken.size()) < wanted) {
        p = DrawPosition(*table, hm::Random::Engine().Range(1, 101), p);
        DailyQuestData task;
        // A repeated row is dropped and drawn again. p still holds that position, which
        // DrawPosition returns if the next number lies beyond the last sum.
        if (taken.contains(p) || !DailyQuestRecords::createDailyQuestData(*table, d, p, task)) continue;
        taken[p] = true;
        profile.dailyQuestData.push_back(task);
      }
    }
    // Groups the tasks by kind. Being stable, the sort leaves tasks of one kind in table order,
    // lowest difficulty first.
    std::stable_sort(profile.dailyQuestData.begin(), profile.dailyQuestData.end(),
                     [](const DailyQuestData& a, const DailyQuestData& b) { return a.questType < b.questType; });
    // The all-tasks bonus belongs to one set, so a new set makes it claimable again.
    profile.dailyQuestClaimedBigReward = false;
    sys->CallResetDailyQuest();
  }
  for (DailyQuestData& task : profile.dailyQuestData) {
    // A finished task that pays nothing has nothing to claim; left at DONE it would go on being
    // counted as waiting for a claim.
    if (task.status == static_cast<std::int32_t>(DailyQuestStatus::DONE) && task.rewardMoney == 0 &&
        task.rewardGold == 0) {
      task.status = static_cast<std::int32_t>(DailyQuestStatus::CLAIMED);
    }
  }
  StartGameTime = hm::Time::realtimeSinceStartup();
}

// ---- counts and claims ----

std::int32_t DailyQuestManager::NUM_QUEST_TO_CLAIM_GOLD() {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return 6;
  // Six finished tasks are enough even when the full eight were drawn; a shorter set asks for all
  // of its tasks, so four drawn means four needed.
  return std::min<std::int32_t>(static_cast<std::int32_t>(sys->userData.dailyQuestData.size()), 6);
}

std::int32_t DailyQuestManager::CountFinishedQuest() const {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return 0;
  // Counts DONE and CLAIMED alike, so claiming a task does not take it away from the progress
  // towards the big reward.
  return static_cast<std::int32_t>(std::count_if(sys->userData.dailyQuestData.begin(), sys->userData.dailyQuestData.end(),
                                                 [](const DailyQuestData& t) { return t.status != 0; }));
}

std::int32_t DailyQuestManager::CountFinishedQuestButNotClaimed() const {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return 0;
  return static_cast<std::int32_t>(std::count_if(sys->userData.dailyQuestData.begin(), sys->userData.dailyQuestData.end(),
                                                 [](const DailyQuestData& t) { return t.status == 1; }));
}

// Returns copies: changing one does not touch the profile, and passing one to Claim would mark
// only the copy.
std::vector<DailyQuestData> DailyQuestManager::GetIncompleteQuest() const {
  std::vector<DailyQuestData> open;
  if (const HSystem* sys = HSystem::Existing()) {
    for (const DailyQuestData& t : sys->userData.dailyQuestData) {
      if (t.status == 0) open.push_back(t);
    }
  }
  return open;
}

std::int32_t DailyQuestManager::GetIndexQuestCompleteButNotClaimed() const {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return -1;
  const auto& tasks = sys->userData.dailyQuestData;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    if (tasks[i].status == 1) return static_cast<std::int32_t>(i);
  }
  return -1;
}

// An index outside the list is ignored; whether the task is due is checked by the overload this
// calls.
void DailyQuestManager::Claim(std::int32_t index) {
  HSystem* sys = HSystem::Existing();
  if (!sys || index < 0 || index >= static_cast<std::int32_t>(sys->userData.dailyQuestData.size())) return;
  Claim(sys->userData.dailyQuestData[static_cast<std::size_t>(index)]);
}

// The task must be the profile's own element for the new status to last. The status check makes a
// second claim of the same task return false without paying.
bool DailyQuestManager::Claim(DailyQuestData& task) {
  HSystem* sys = HSystem::Existing();
  if (!sys || task.status != static_cast<std::int32_t>(DailyQuestStatus::DONE)) return false;
  sys->AddGameMoney(task.rewardMoney, -1);
  sys->AddPayMoney(task.rewardGold);
  // Set before CallQuestComplete, so whatever that call reaches already sees the task as claimed.
  task.status = static_cast<std::int32_t>(DailyQuestStatus::CLAIMED);
  sys->CallQuestComplete();
  return true;
}

bool DailyQuestManager::CanClaimBigReward() const {
  const HSystem* sys = HSystem::Existing();
  return sys && CountFinishedQuest() >= NUM_QUEST_TO_CLAIM_GOLD() && !sys->userData.dailyQuestClaimedBigReward;
}

bool DailyQuestManager::ClaimBigReward() {
  if (!CanClaimBigReward()) return false;
  // Not null here: CanClaimBigReward returns false without an HSystem.
  HSystem* sys = HSystem::Existing();
  sys->AddPayMoney(GOLD_FINISH_ALL_QUEST);
  sys->userData.dailyQuestClaimedBigReward = true;
  return true;
}

// ---- the go button ----

std::pair<DailyQuestAction, bool> DailyQuestManager::GetQuestAction(std::int32_t questType) const {
  const A entry = ActionOf(questType);
  if (entry == A::NONE) return {A::NONE, false};
  std::vector<A> candidates;
  const auto add = [&](A a) {
    if (CanExecuteQuest(a) && std::find(candidates.begin(), candidates.end(), a) == candidates.end()) {
      candidates.push_back(a);
    }
  };
  // A task that fits any mission goes to the first kind on offer, in the order easy, medium, hard,
  // boss. With only hard and boss missions open, the result is ENTER_HARD_MISSION.
  if (entry == A::ENTER_ANY_MISSION_SKIP_ACCEPT || entry == A::ENTER_ANY_MISSION) {
    for (A a : {A::ENTER_EASY_MISSION, A::ENTER_MEDIUM_MISSION, A::ENTER_HARD_MISSION, A::ENTER_BOSS_MISSION}) add(a);
  } else {
    add(entry);
  }
  return {candidates.empty() ? A::NONE : candidates.front(), entry == A::ENTER_ANY_MISSION_SKIP_ACCEPT};
}

bool DailyQuestManager::CanExecuteQuest(DailyQuestAction action) const {
  if (action == A::NONE) return false;
  const bool byDifficulty =
      action == A::ENTER_EASY_MISSION || action == A::ENTER_MEDIUM_MISSION || action == A::ENTER_HARD_MISSION;
  // Actions that open a screen need no mission, so they are allowed without looking at the
  // profile.
  if (!byDifficulty && action != A::ENTER_BOSS_MISSION) return true;
  HSystem* sys = HSystem::Existing();
  if (!sys) return false;
  for (const auto& [mark, mission] : sys->userData.dicMission) {
    const auto battle = sys->GetConfigByID(mission.battleInfoID, MissionType::Normal);
    if (!battle) continue;
    // The enum values of the mission actions start at 3, so a difficultInfo of 1 matches
    // ENTER_EASY_MISSION, 2 medium and 3 hard.
    if (byDifficulty && battle->difficultInfo + 2 == static_cast<std::int32_t>(action)) return true;
    if (action == A::ENTER_BOSS_MISSION && battle->type == "B") return true;
  }
  return false;
}

void DailyQuestManager::ExecuteQuest(const DailyQuestData& task) {
  // Kinds without a target stop here, before the log. A kind that has one but finds no suitable
  // mission goes on and runs NONE.
  if (ActionOf(task.questType) == A::NONE) return;
  const auto [action, skipAccept] = GetQuestAction(task.questType);
  hm::LogInfo("----------daily quest action:" + std::to_string(static_cast<std::int32_t>(action)) +
              (skipAccept ? " (skip accept)" : ""));
  RunQuestAction(action, skipAccept);
}

void DailyQuestManager::ShowNotifySuccess(const DailyQuestData& task) const {
  if (HTutorialManager::isTutorialPlay) return;
  const std::string title = HUtil::GetString("Daily quest", false);
  std::string message = HUtil::GetString(task.descriptionId);
  // Texts differ in what they ask for: some take the target count and an object's name, some the
  // count alone. A text without {0} is shown as it stands.
  const bool one = message.find("{0}") != std::string::npos, two = message.find("{1}") != std::string::npos;
  if (one && two) {
    message = HUtil::FormatComposite(message, {static_cast<std::int64_t>(task.counterObjective), HUtil::GetString(task.objectId)});
  } else if (one) {
    message = HUtil::FormatComposite(message, {static_cast<std::int64_t>(task.counterObjective)});
  }
  hm::LogInfo("toast (daily quest): " + title + ": " + message);
  if (HNofitication* board = HNofitication::instance()) board->ShowDailyQuest(title, message);
}

// ---- reports ----

void DailyQuestManager::Counter(std::int32_t type) { _Counter(type, 1); }

void DailyQuestManager::Counter(std::int32_t type, std::int32_t counter) { _Counter(type, counter); }

// Several tasks of one kind may be open at once, and one report advances each of them. Tasks
// already DONE or CLAIMED are passed over, so they cannot finish or notify twice.
void DailyQuestManager::_Counter(std::int32_t type, std::int32_t counter) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  bool changed = false;
  for (DailyQuestData& task : sys->userData.dailyQuestData) {
    if (task.questType != type || task.status != static_cast<std::int32_t>(DailyQuestStatus::NEW)) continue;
    const std::int32_t before = task.curCounter;
    if (Running(type)) {
      task.curCounter = std::max(task.curCounter, counter);
    } else {
      // Added in 64 bits and then clamped, so a large report stops at INT32_MAX instead of
      // overflowing, and a negative one stops at 0.
      const std::int64_t sum = static_cast<std::int64_t>(task.curCounter) + counter;
      task.curCounter = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
    }
    if (task.curCounter == before) continue;
    changed = true;
    if (task.curCounter < task.counterObjective) continue;
    // Cuts off the surplus: 8 of 10 plus a report of 5 gives 13, stored as 10.
    task.curCounter = task.counterObjective;
    const bool paysNothing = task.rewardMoney == 0 && task.rewardGold == 0;
    task.status = static_cast<std::int32_t>(paysNothing ? DailyQuestStatus::CLAIMED : DailyQuestStatus::DONE);
    sys->CallQuestComplete();
    ShowNotifySuccess(task);
  }
  // Saves once after the loop however many tasks moved, and not at all when the report changed
  // nothing.
  if (!changed) return;
  sys->isGameResourceChanged = true;
  sys->SaveGame();
}

}  // namespace VIrizuzu
