/*
 * Serves achievement and quest rows and works out the targets of goals that repeat. A repeating
 * goal's counter is computed on each read from its table row and the loop count in the QuestLoops
 * book, so it follows the profile without the row being changed. Mission stages past the table are
 * made on demand from the last stage and a growth row taken out at load time. Daily and event
 * quests share template code, which replaces their weights with running totals when the data
 * arrives.
 */
#include "game/config/QuestTables.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "game/config/ConfigLookup.h"
#include "game/framework/CDebug.h"

namespace VIrizuzu {
namespace {

std::optional<int32_t> AchievementLoops(int32_t id) {
  const IQuestLoopBook* book = QuestLoops::instance().book;
  return book ? book->AchievementLoopCount(id) : std::nullopt;
}

}  // namespace

int32_t LoopedCounter(int32_t baseCounter, int32_t loop, std::optional<int32_t> loops) {
  // Works in 64 bits so that neither the product nor the sum can overflow before the clamp. A base
  // of 10 with loop 5 and 3 repetitions gives 10 + 5 * 3 = 25; without a loop count the base
  // stands alone. A falling target (negative loop) stops at 1.
  int64_t value = baseCounter;
  if (loop != 0) value += static_cast<int64_t>(loop) * loops.value_or(0);
  value = std::clamp<int64_t>(value, 1, std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(value);
}

int32_t AchievementRecord::counter() const {
  // A goal that does not repeat returns its stored value as it is, without the book and without
  // the clamp to at least 1.
  if (loop == 0) return _counter;
  return LoopedCounter(_counter, loop, AchievementLoops(achievementId));
}

int32_t AchievementRecord::counterIOS() const {
  if (loop == 0) return _counterIOS;
  return LoopedCounter(_counterIOS, loop, AchievementLoops(achievementId));
}

int32_t QuestRecord::counter() const {
  if (loop == 0) return _counter;
  const IQuestLoopBook* book = QuestLoops::instance().book;
  // A missing book counts as no repetitions, so the target stays at its base.
  return LoopedCounter(_counter, loop, book ? book->QuestLoopCount(questId) : std::nullopt);
}

ConfigAchievement::RecordPtr ConfigAchievement::GetAchievement(int32_t achievementId) const {
  return TableLookup::ByIndex<int32_t>(*this, "achievementId", achievementId);
}

ConfigAchievement::RecordPtr ConfigAchievement::GetNextAchievementById(int32_t achievementId) {
  const RecordPtr done = GetAchievement(achievementId);
  if (!done) throw std::out_of_range("No achievement " + std::to_string(achievementId));
  // Takes the first match in table order, which is the next higher id only if the rows of a type
  // are sorted by id. With ids 3 and 7 of one type, 3 leads to 7, and 7 goes on to the repeat
  // check below.
  for (const RecordPtr& row : records()) {
    if (row->objectiveType == done->objectiveType && row->achievementId > achievementId) return row;
  }
  if (done->loop == 0) return nullptr;
  // The restart changes the book, not the row: the same record is returned, and its counter() then
  // reads the new loop count. Without a book the row still comes back, but nothing is restarted.
  if (IQuestLoopBook* book = QuestLoops::instance().book) book->RestartAchievement(achievementId);
  return done;
}

ConfigAchievement::RecordPtr ConfigAchievement::GetFirsttAchievementByType(uint8_t type) const {
  for (const RecordPtr& row : records()) {
    if (row->objectiveType == type) return row;
  }
  return nullptr;
}

int ConfigAchievement::CountAchievementByType(uint8_t type) const {
  return static_cast<int>(std::count_if(records().begin(), records().end(),
                                        [type](const RecordPtr& r) { return r->objectiveType == type; }));
}

// Types come in the order of their first appearance in the table, each one once.
std::vector<uint8_t> ConfigAchievement::ListOfAchievementType() const {
  std::vector<uint8_t> types;
  for (const RecordPtr& row : records()) {
    if (std::find(types.begin(), types.end(), row->objectiveType) == types.end()) {
      types.push_back(row->objectiveType);
    }
  }
  return types;
}

ConfigQuest::RecordPtr ConfigQuest::GetQuest(int32_t questId) const {
  return TableLookup::ByIndex<int32_t>(*this, "questId", questId);
}

ConfigQuestType::RecordPtr ConfigQuestType::GetQuest(uint8_t questType) const {
  return TableLookup::ByIndex<uint8_t>(*this, "questType", questType);
}

void ConfigQuestMission::OnDataLoaded() {
  configLoop = nullptr;
  auto& rows = records();
  const auto growth = std::find_if(rows.begin(), rows.end(),
                                   [](const RecordPtr& r) { return r->missionId == 0; });
  // The growth row has to leave the list before the index is built and before count() is used,
  // because GetMissionRecord takes the row count as the number of the last stage. configLoop keeps
  // the record alive after the erase.
  if (growth != rows.end()) {
    configLoop = *growth;
    rows.erase(growth);
  }
  // Stages made from the previous rows would be out of date after a reload.
  dicConfigLoop.clear();
  RebuildIndexField<int32_t>("missionId");
}

ConfigQuestMission::RecordPtr ConfigQuestMission::GetMissionRecord(int32_t missionId) {
  if (RecordPtr row = TableLookup::ByIndex<int32_t>(*this, "missionId", missionId)) return row;
  if (const auto made = dicConfigLoop.find(missionId); made != dicConfigLoop.end()) return made->second;
  // Finds the last stage by number, not by position, so stages must be numbered from 1 without
  // gaps up to the row count.
  const RecordPtr last = TableLookup::ByIndex<int32_t>(*this, "missionId", count());
  if (!last) throw std::out_of_range("No quest stage " + std::to_string(count()) + " to grow from");
  // Grows a copy, since changing the shared table row would alter the last stage itself.
  auto stage = std::make_shared<QuestMissionRecord>(*last);
  stage->missionId = missionId;
  if (configLoop) {
    // k is the distance past the last stage. With 30 stages, a last reward of 500 and a growth of
    // 50, mission 33 has k = 3 and a reward of 500 + 3 * 50 = 650. Without a growth row the stage
    // repeats the last one under its new id.
    const int64_t k = static_cast<int64_t>(missionId) - count();
    stage->numberOfSkull = static_cast<uint8_t>(stage->numberOfSkull + k * configLoop->numberOfSkull);
    const int64_t reward = stage->totalReward + k * configLoop->totalReward;
    // The sum wraps like the 32-bit field it is kept in; a wrap below 0 saturates.
    const auto wrapped = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(reward)));
    stage->totalReward = wrapped < 0 ? std::numeric_limits<int32_t>::max() : wrapped;
  }
  // Later calls for this id get the same record instead of a new copy.
  dicConfigLoop.emplace(missionId, stage);
  return stage;
}

template <class DescId>
std::string TimedQuestRecord<DescId>::PrintDebug(const char* className) const {
  std::ostringstream out;
  out << className << ":";
  // Widening to int64_t makes the 8-bit useRank print as a number; a stream would write a uint8_t
  // as a character.
  auto line = [&out](const char* name, int64_t value) { out << "\n--- " << name << ":" << value; };
  line("index", index);
  line("questType", questType);
  line("descId", descId);
  line("objId", objId);
  line("counter", counter);
  line("rate", rate);
  line("useRank", useRank);
  line("money", money);
  line("gold", gold);
  line("moneyBonus", moneyBonus);
  line("goldBonus", goldBonus);
  GFramework::CDebug::Log(out.str());
  return out.str();
}

template <class R>
typename TimedQuestTable<R>::RecordPtr TimedQuestTable<R>::GetQuest(int index) const {
  // The this-> is needed because the base class depends on R, so its members are not found by
  // plain name.
  if (index < 0 || index >= this->count()) return nullptr;
  return this->records()[static_cast<size_t>(index)];
}

template <class R>
int TimedQuestTable<R>::CountAvailableQuest() const {
  return static_cast<int>(std::count_if(this->records().begin(), this->records().end(),
                                        [](const RecordPtr& r) { return r->rate > 0; }));
}

template <class R>
void TimedQuestTable<R>::OnDataLoaded() {
  this->template RebuildIndexField<int32_t>("index");
  // Weights 10, 0 and 30 become 10, 10 and 40, so the last row holds the sum and a row of weight 0
  // repeats the total before it. The single weights are lost, and a second run over the same rows
  // would add the totals up again.
  int16_t total = 0;
  for (const RecordPtr& row : this->records()) {
    total = static_cast<int16_t>(total + row->rate);  // kept in 16 bits
    row->rate = total;
  }
}

bool ConfigEventQuest::HaveQuestType(int32_t type, int32_t objectid) const {
  // Both values must match in the same row.
  return std::any_of(records().begin(), records().end(), [&](const RecordPtr& r) {
    return r->questType == type && r->objId == objectid;
  });
}

// The template members are defined in this source file, so other files can link only to the
// instantiations listed here. A new record type needs its own lines.
template struct TimedQuestRecord<uint16_t>;
template struct TimedQuestRecord<int32_t>;
template class TimedQuestTable<DailyQuestRecord>;
template class TimedQuestTable<EventQuestRecord>;

}  // namespace VIrizuzu
