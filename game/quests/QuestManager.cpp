/*
 * Keeps the player's main quests in the profile: it draws them, counts their progress, pays by
 * rank and raises the rank. Init sets up or repairs the stored records, the counting methods
 * advance them from reported events, and ReceiveQuest swaps a finished quest for the next one. The
 * state lives in the system object's userData, apart from listQuestLoop, which Init fills from the
 * table. Init therefore has to run before repeating quests can be drawn.
 */
#include "game/online/HNofitication.h"
#include "game/quests/QuestManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/config/LevelTables.h"
#include "game/config/QuestTables.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/quests/QuestLoopBook.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

constexpr std::int32_t kHeadshotPerBattle = 38;

std::shared_ptr<ConfigQuest> Quests() { return ConfigManager::instance().configQuest(); }

// Null stands for both a missing table and an unknown id, so callers need a single check.
QuestManager::Row QuestRow(std::int32_t questId) {
  const auto table = Quests();
  return table ? table->GetQuest(questId) : nullptr;
}

}  // namespace

// The table throws for a rank it does not have; here that becomes null, the same answer as for a
// missing table.
std::shared_ptr<QuestMissionRecord> QuestManager::MissionRow(std::int32_t rank) {
  const auto table = ConfigManager::instance().configQuestMission();
  if (!table) return nullptr;
  try {
    return table->GetMissionRecord(rank);
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

HSystem* QuestManager::System() { return HSystem::Existing(); }

// ---- records ----

QuestData QuestRecords::createQuestData(std::int32_t questId, std::int32_t questType, std::int32_t counterObjective,
                                        std::int32_t currCounter, std::int32_t oldCounter, std::int32_t idObject,
                                        std::int32_t rewardPaymentMoney, bool rewarded, std::int32_t oneTimeOffer) {
  return QuestData{questId, questType, counterObjective, currCounter, oldCounter, idObject, rewardPaymentMoney,
                   rewarded, oneTimeOffer};
}

// A fresh record starts at progress 0, with its reward fixed at the player's present rank. Without
// a table row there is no record.
std::optional<QuestData> QuestRecords::createQuestData(std::int32_t questId) {
  const auto row = QuestRow(questId);
  if (!row) return std::nullopt;
  return QuestData{questId, row->questType, row->counter(), 0, 0, row->idObject,
                   QuestManager::RewardAtRank(row->skull), false, 0};
}

// Takes type, target and object anew from the table, so an edited table reaches stored profiles.
// Progress and reward are kept. Null tells Init that the quest is gone from the table.
QuestData* QuestRecords::checkQuestData(QuestData& record) {
  const auto row = QuestRow(record.questId);
  if (!row) return nullptr;
  record.questType = row->questType;
  record.counterObjective = row->counter();
  record.idObject = row->idObject;
  return &record;
}

std::int32_t QuestManager::RewardAtRank(std::int32_t skull) {
  const HSystem* sys = System();
  const auto mission = sys ? MissionRow(sys->levelQuestMission()) : nullptr;
  if (!mission) return 0;
  if (mission->numberOfSkull == 0) {
    // A rank without skulls would divide by zero; it pays nothing instead.
    static bool told = false;
    if (!std::exchange(told, true)) {
      hm::LogError("quests: rank " + std::to_string(mission->missionId) + " needs 0 skulls; its quests pay 0");
    }
    return 0;
  }
  // The rank's total reward is split evenly over its skulls and the result is cut to a whole
  // number: 500 for 8 skulls gives 62.5 each, so a quest worth 3 skulls pays 187.
  const float share = static_cast<float>(mission->totalReward) / static_cast<float>(mission->numberOfSkull);
  return static_cast<std::int32_t>(share * static_cast<float>(skull));
}

// ---- start-up ----

void QuestManager::Init() {
  HSystem* sys = System();
  const auto table = Quests();
  if (!sys || !table) {
    hm::LogError("quests: no system object or quest table; the main quests stay as stored");
    return;
  }
  // Installed before records are made, because a repeating quest's target depends on its round
  // count.
  QuestLoopBook::Install();
  if (listQuestLoop.empty()) {
    for (const Row& row : table->records()) {
      if (row->loop != 0) listQuestLoop.push_back(row);
    }
  }
  auto& profile = sys->userData;
  // No quest data marks a new profile: flags and round counts are cleared, the rank and skulls go
  // to their starting values, and up to three quests are drawn.
  if (!profile.questMissionData) {
    profile.questReceivedStatus.clear();
    profile.questLoopCount.clear();
    profile.achievementLoopCount.clear();
    for (const Row& row : table->records()) profile.questReceivedStatus[row->questId] = false;
    sys->levelQuestMission(DataPlayerDefault::Default_Level);
    sys->currSkull(0);
    profile.questMissionData.emplace();
    if (!MissionRow(sys->levelQuestMission())) return;
    for (int i = 0; i < 3; ++i) {
      const Row next = GetNextQuest();
      if (!next) break;
      if (auto record = QuestRecords::createQuestData(next->questId)) {
        (*profile.questMissionData)[next->questId] = *record;
        // Marked before the next turn of the loop, so the following draw moves on to another
        // quest.
        profile.questReceivedStatus[next->questId] = true;
      }
    }
    return;
  }
  // Quests added to the table since the profile was stored get a flag here. GetNextQuest walks
  // only these flags for first-time quests and would never offer them otherwise.
  for (const Row& row : table->records()) {
    if (!profile.questReceivedStatus.contains(row->questId)) profile.questReceivedStatus[row->questId] = false;
  }
  // Ids are collected first and replaced afterwards, so the map is not changed while it is being
  // walked.
  std::vector<std::int32_t> stale;
  for (auto& [id, record] : *profile.questMissionData) {
    if (!QuestRecords::checkQuestData(record)) stale.push_back(id);
  }
  for (const std::int32_t id : stale) {
    hm::LogWarning("quests: stored quest " + std::to_string(id) + " is not in the table; replaced");
    // Erased before the draw, so the dead record's type and object no longer block a replacement.
    // If nothing can be drawn, the player simply holds one quest fewer.
    profile.questMissionData->erase(id);
    const Row next = GetNextQuest();
    if (!next) continue;
    if (auto record = QuestRecords::createQuestData(next->questId)) (*profile.questMissionData)[next->questId] = *record;
  }
}

// ---- drawing ----

bool QuestManager::IsExistedQuestType(std::int32_t questId) const {
  // Compares type and object, not the id, so two quests that the same reports would advance count
  // as the same here.
  const HSystem* sys = System();
  const auto row = QuestRow(questId);
  if (!sys || !row || !sys->userData.questMissionData) return false;
  for (const auto& [id, record] : *sys->userData.questMissionData) {
    if (record.questType == row->questType && record.idObject == row->idObject) return true;
  }
  return false;
}

// Offers unreceived quests first, in the flags' order, skipping those whose type and object the
// player already holds. Once none is left, it draws at random among repeating quests not currently
// held. The first path changes nothing, so the caller sets the received flag; the second raises
// the quest's round count on each call, so do not call this just to peek.
QuestManager::Row QuestManager::GetNextQuest() {
  HSystem* sys = System();
  if (!sys) return nullptr;
  auto& profile = sys->userData;
  for (const auto& [id, received] : profile.questReceivedStatus) {
    if (received || IsExistedQuestType(id)) continue;
    if (Row row = QuestRow(id)) return row;
  }
  std::vector<Row> repeatable;
  for (const Row& row : listQuestLoop) {
    if (!profile.questMissionData || !profile.questMissionData->contains(row->questId)) repeatable.push_back(row);
  }
  if (repeatable.empty()) return nullptr;
  const Row pick = repeatable[static_cast<std::size_t>(sys->random.Next(static_cast<std::int32_t>(repeatable.size())))];
  // Raised before the record is made, so its target already carries this round.
  ++profile.questLoopCount[pick->questId];
  return pick;
}

void QuestManager::ReceiveQuest(const QuestRecord& old, Row& next) {
  next = nullptr;
  HSystem* sys = System();
  if (!sys) return;
  auto& profile = sys->userData;
  if (!profile.questMissionData) profile.questMissionData.emplace();
  // A repeating quest leaves before the draw, which lets it be drawn again itself. Other quests
  // stay until a replacement is ready, so they are kept when there is none.
  if (old.loop != 0) profile.questMissionData->erase(old.questId);
  next = GetNextQuest();
  if (!next) return;
  auto record = QuestRecords::createQuestData(next->questId);
  if (!record) return;
  profile.questMissionData->erase(old.questId);
  (*profile.questMissionData)[next->questId] = *record;
  profile.questReceivedStatus[next->questId] = true;
}

// ---- rank ----

void QuestManager::FinishQuest() {
  HSystem* sys = System();
  if (!sys) return;
  const auto mission = MissionRow(sys->levelQuestMission());
  // Skulls beyond the need carry over: with 12 held and 10 needed, the rank rises and 2 remain.
  // One call raises the rank by one at most.
  if (!mission || sys->currSkull() < mission->numberOfSkull) return;
  const auto levels = ConfigManager::instance().configLevelUp();
  const auto nextLevel = static_cast<std::uint8_t>(sys->levelQuestMission() + 1);
  // At the last level of the table the rank and the skulls stay as they are.
  if (!levels || !levels->GetConfigByLevel(nextLevel)) return;
  sys->levelQuestMission(sys->levelQuestMission() + 1);
  sys->currSkull(sys->currSkull() - mission->numberOfSkull);
  // Must follow the rank change, since RewardAtRank reads the current rank.
  QuestManagerUpdateReward();
}

void QuestManager::QuestManagerUpdateReward() {
  HSystem* sys = System();
  // Without a row for the rank, RewardAtRank would give 0 and wipe the stored rewards, so they are
  // left alone.
  if (!sys || !sys->userData.questMissionData || !MissionRow(sys->levelQuestMission())) return;
  for (auto& [id, record] : *sys->userData.questMissionData) {
    if (const Row row = QuestRow(id)) record.rewardPaymentMoney = RewardAtRank(row->skull);
  }
}

// ---- progress ----

bool QuestManager::ProgressClosed() const {
  // The progress methods use System() and questMissionData unchecked after this test, so it must
  // keep covering both.
  const HSystem* sys = System();
  return !sys || sys->isMaxRank || !sys->userData.questMissionData;
}

void QuestManager::CheckProperty(std::int32_t type, std::int32_t value) {
  if (ProgressClosed()) return;
  std::vector<std::int32_t> done;
  for (auto& [id, record] : *System()->userData.questMissionData) {
    // Progress only rises here, and finished quests are skipped. With a target of 10 and progress
    // 4, a value of 3 is ignored, 7 is stored, and 15 is stored as 10 and announced.
    if (record.questType != type || record.currCounter >= value || record.currCounter >= record.counterObjective) {
      continue;
    }
    record.currCounter = value;
    if (value >= record.counterObjective) {
      record.currCounter = record.counterObjective;
      done.push_back(id);
    }
  }
  // Announced after the loop, so that whatever the completion call sets off does not meet a
  // half-walked map.
  for (const std::int32_t id : done) Notification(id);
}

void QuestManager::CheckProperty(std::int32_t type, std::int32_t idObject, std::int32_t value) {
  if (ProgressClosed()) return;
  std::vector<std::int32_t> done;
  for (auto& [id, record] : *System()->userData.questMissionData) {
    // The object must match exactly; unlike in _Counter, a record with object -1 does not accept
    // other objects.
    if (record.questType != type || record.idObject != idObject || record.currCounter >= record.counterObjective) {
      continue;
    }
    record.currCounter = value;
    if (value >= record.counterObjective) {
      record.currCounter = record.counterObjective;
      done.push_back(id);
    }
  }
  for (const std::int32_t id : done) Notification(id);
}

void QuestManager::CheckProperty2(std::int32_t type, std::int32_t value) {
  if (ProgressClosed()) return;
  std::vector<std::int32_t> done;
  for (auto& [id, record] : *System()->userData.questMissionData) {
    // Here a low value is the good one, and there is no partial progress: with a target of 60, a
    // value of 45 completes the quest and 75 leaves it untouched.
    if (record.questType != type || record.counterObjective < value) continue;
    record.currCounter = record.counterObjective;
    done.push_back(id);
  }
  for (const std::int32_t id : done) Notification(id);
}

void QuestManager::Counter(std::int32_t type, std::int32_t idObject, std::int32_t counter) {
  _Counter(type, idObject, counter);
}

// A quest about no particular object counts every report of its kind; one about an object counts
// the reports of that object.
void QuestManager::_Counter(std::int32_t type, std::int32_t idObject, std::int32_t counter) {
  if (ProgressClosed() || counter <= 0) return;
  std::vector<std::int32_t> done;
  for (auto& [id, record] : *System()->userData.questMissionData) {
    if (record.questType != type || record.currCounter >= record.counterObjective) continue;
    if (record.idObject != -1 && record.idObject != idObject) continue;
    // Summed in 64 bits so a large report cannot overflow, with a negative stored count taken as
    // 0. At 8 of 10, a report of 5 is held at 10 and finishes the quest.
    const std::int64_t sum = static_cast<std::int64_t>(std::max(record.currCounter, 0)) + counter;
    record.currCounter = static_cast<std::int32_t>(std::min<std::int64_t>(sum, record.counterObjective));
    if (record.currCounter >= record.counterObjective) done.push_back(id);
  }
  for (const std::int32_t id : done) Notification(id);
}

void QuestManager::Notification(std::int32_t questId) {
  HSystem* sys = System();
  const Row row = QuestRow(questId);
  if (!sys || !row) return;
  const std::string message = HUtil::FormatComposite(
      HUtil::GetString(row->descId), {static_cast<std::int64_t>(row->counter()), HUtil::GetString(row->idObjectName)});
  hm::LogInfo("toast (quest): " + HUtil::GetString(1) + ": " + message);
  if (HNofitication* board = HNofitication::instance()) board->ShowQuest(HUtil::GetString(1), message);
  // Called even when there is no board to show the toast.
  sys->CallQuestComplete();
}

// Points at the profile's own record, so writing through it changes the stored quest, as
// SetCompletedQuest does.
QuestData* QuestManager::GetQuestData(std::int32_t questId) {
  HSystem* sys = System();
  if (!sys || !sys->userData.questMissionData) return nullptr;
  return sys->userData.questMissionData->find(questId);
}

void QuestManager::ResetQuestBattle() {
  HSystem* sys = System();
  if (!sys || !sys->userData.questMissionData) return;
  for (auto& [id, record] : *sys->userData.questMissionData) {
    // The per-battle headshot quest starts over unless its target was reached; a finished one
    // keeps its count.
    if (record.questType == kHeadshotPerBattle && record.currCounter < record.counterObjective) record.currCounter = 0;
  }
}

void QuestManager::ProcessOneTimeOffer() {
  HSystem* sys = System();
  if (!sys || !sys->userData.questMissionData) return;
  for (auto& [id, record] : *sys->userData.questMissionData) ++record.oneTimeOffer;
}

void QuestManager::SetCompletedQuest(std::int32_t questId) {
  // Fills the progress without a toast or completion call; an id the player does not hold is
  // ignored.
  if (QuestData* record = GetQuestData(questId)) record->currCounter = record->counterObjective;
}

}  // namespace VIrizuzu
