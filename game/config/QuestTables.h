#pragma once
// Achievement and quest tables: achievements, main quests with their kinds and stages, daily and
// event quests.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

// The profile's bookkeeping of repeating goals, as the tables read and change it. The profile
// installs its own; without one no goal has been repeated.
class IQuestLoopBook {
 public:
  virtual ~IQuestLoopBook() = default;
  virtual std::optional<int32_t> AchievementLoopCount(int32_t id) const = 0;
  virtual std::optional<int32_t> QuestLoopCount(int32_t id) const = 0;
  // Starts an achievement again: one more loop, and off the list of completed achievements.
  virtual void RestartAchievement(int32_t id) = 0;
};

class QuestLoops : public GFramework::Singleton<QuestLoops> {
 public:
  IQuestLoopBook* book = nullptr;  // not owned
};

// The target of a goal that grows by `loop` each time it starts again; never below 1.
int32_t LoopedCounter(int32_t baseCounter, int32_t loop, std::optional<int32_t> loops);

struct AchievementRecord {
  int32_t achievementId = 0;
  uint16_t nameId = 0;
  uint16_t descId = 0;  // format text: {0} target count, {1} object name
  uint8_t objectiveType = 0;
  int32_t _counter = 0;
  int32_t _counterIOS = 0;
  uint8_t IdObject = 0;
  int32_t IdObjectName = 0;
  std::string IdGoogleAchi;
  uint8_t rewardGold = 0;
  std::string iconName;
  uint8_t skull = 0;
  bool isFeedFB = false;
  int32_t feedFBPayMoney = 0;
  int32_t loop = 0;  // 0: once; else the target's growth per repetition

  int32_t counter() const;
  void counter(int32_t value) { _counter = value; }
  int32_t counterIOS() const;

  HM_TABLE_RECORD(AchievementRecord, HM_COL(achievementId), HM_COL(nameId), HM_COL(descId),
                  HM_COL(objectiveType), HM_COL(_counter), HM_COL(_counterIOS),
                  HM_COL(IdObject).Null(0), HM_COL(IdObjectName).Null(0), HM_COL(IdGoogleAchi),
                  HM_COL(rewardGold), HM_COL(iconName), HM_COL(skull), HM_COL(isFeedFB).Null(false),
                  HM_COL(feedFBPayMoney).Null(0), HM_COL(loop).Null(0))
};

class ConfigAchievement : public GFramework::GConfigDataTable<AchievementRecord> {
 public:
  ConfigAchievement() : GConfigDataTable("ConfigAchievement") {}
  RecordPtr GetAchievement(int32_t achievementId) const;
  // The next achievement of the same type, or the same one started again when it repeats, or none.
  // Throws std::out_of_range for an id the table lacks.
  RecordPtr GetNextAchievementById(int32_t achievementId);
  RecordPtr GetFirsttAchievementByType(uint8_t type) const;
  int CountAchievementByType(uint8_t type) const;
  std::vector<uint8_t> ListOfAchievementType() const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("achievementId"); }
};

struct QuestRecord {
  int32_t questId = 0;
  uint16_t descId = 0;
  uint8_t questType = 0;
  int32_t _counter = 0;
  int16_t idObject = -1;
  uint16_t idObjectName = 0;
  uint8_t skull = 1;
  int32_t loop = 0;
  int32_t battleSkip = 0;
  uint16_t costSkip = 0;
  uint8_t idBoost = 0;  // 0 none, 20 grenades, 21 aid kits, else a boost item id
  std::string iconBoost;
  uint16_t numBoost = 0;

  int32_t counter() const;
  void counter(int32_t value) { _counter = value; }

  HM_TABLE_RECORD(QuestRecord, HM_COL(questId), HM_COL(descId).Null(0), HM_COL(questType),
                  HM_COL(_counter), HM_COL(idObject).Null(-1), HM_COL(idObjectName).Null(0),
                  HM_COL(skull).Null(1), HM_COL(loop).Null(0), HM_COL(battleSkip), HM_COL(costSkip),
                  HM_COL(idBoost).Null(0), HM_COL(iconBoost), HM_COL(numBoost).Null(0))
};

class ConfigQuest : public GFramework::GConfigDataTable<QuestRecord> {
 public:
  ConfigQuest() : GConfigDataTable("ConfigQuest") {}
  RecordPtr GetQuest(int32_t questId) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("questId"); }
};

struct QuestMissionRecord {
  int32_t missionId = 0;  // 0: the growth row
  uint8_t numberOfSkull = 0;
  int32_t totalReward = 0;
  HM_TABLE_RECORD(QuestMissionRecord, HM_COL(missionId), HM_COL(numberOfSkull), HM_COL(totalReward))
};

class ConfigQuestMission : public GFramework::GConfigDataTable<QuestMissionRecord> {
 public:
  ConfigQuestMission() : GConfigDataTable("ConfigQuestMission") {}
  // The stage row; beyond the table, the last stage grown by the growth row (made once per id).
  // Throws std::out_of_range when the stage cannot be made up (no row numbered as the row count).
  RecordPtr GetMissionRecord(int32_t missionId);

  RecordPtr configLoop;
  std::map<int32_t, RecordPtr> dicConfigLoop;

 protected:
  void OnDataLoaded() override;
};

struct QuestTypeRecord {
  uint8_t questType = 0;
  std::string typeName;
  std::string desc;
  uint8_t questHintIDString = 0;
  HM_TABLE_RECORD(QuestTypeRecord, HM_COL(questType), HM_COL(typeName), HM_COL(desc),
                  HM_COL(questHintIDString))
};

class ConfigQuestType : public GFramework::GConfigDataTable<QuestTypeRecord> {
 public:
  ConfigQuestType() : GConfigDataTable("ConfigQuestType") {}
  RecordPtr GetQuest(uint8_t questType) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint8_t>("questType"); }
};

// The columns shared by daily and event quests; only the width of descId differs.
template <class DescId>
struct TimedQuestRecord {
  int32_t index = 0;
  int32_t questType = 0;
  DescId descId = 0;
  int32_t objId = 0;
  int32_t counter = 0;
  int16_t rate = 0;  // after loading: the running total of the weights
  uint8_t useRank = 0;
  int32_t money = 0;
  int16_t gold = 0;
  int32_t moneyBonus = 0;
  int16_t goldBonus = 0;
  // "<class>:" then "--- field:value" per field; handed to the silent diagnostics facade.
  std::string PrintDebug(const char* className) const;
};

struct DailyQuestRecord : TimedQuestRecord<uint16_t> {
  std::string PrintDebug() const { return TimedQuestRecord::PrintDebug("DailyQuestRecord"); }
  HM_TABLE_RECORD(DailyQuestRecord, HM_COL(index), HM_COL(questType), HM_COL(descId),
                  HM_COL(objId), HM_COL(counter), HM_COL(rate), HM_COL(useRank), HM_COL(money),
                  HM_COL(gold), HM_COL(moneyBonus), HM_COL(goldBonus))
};

struct EventQuestRecord : TimedQuestRecord<int32_t> {
  std::string PrintDebug() const { return TimedQuestRecord::PrintDebug("EventQuestRecord"); }
  HM_TABLE_RECORD(EventQuestRecord, HM_COL(index), HM_COL(questType), HM_COL(descId),
                  HM_COL(objId), HM_COL(counter), HM_COL(rate), HM_COL(useRank), HM_COL(money),
                  HM_COL(gold), HM_COL(moneyBonus), HM_COL(goldBonus))
};

// Daily and event quests: indexed by `index`, weights turned into running totals after loading.
template <class R>
class TimedQuestTable : public GFramework::GConfigDataTable<R> {
 public:
  using Base = GFramework::GConfigDataTable<R>;
  using typename Base::RecordPtr;
  using Base::Base;
  // The row at list position `index` (not the index column); none outside the table.
  RecordPtr GetQuest(int index) const;
  // Rows whose running weight is above 0.
  int CountAvailableQuest() const;

 protected:
  void OnDataLoaded() override;
};

class ConfigDailyQuest : public TimedQuestTable<DailyQuestRecord> {
 public:
  ConfigDailyQuest() : TimedQuestTable("ConfigDailyQuest") {}
};

class ConfigEventQuest : public TimedQuestTable<EventQuestRecord> {
 public:
  ConfigEventQuest() : TimedQuestTable("ConfigEventQuest") {}
  bool HaveQuestType(int32_t type, int32_t objectid) const;
};

}  // namespace VIrizuzu
