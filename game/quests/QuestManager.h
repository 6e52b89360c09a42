#pragma once
// The main quests: three active objectives drawn from the quest table, the skull rank they raise,
// and the progress reports of the battle, shop and result screens. All state lives in the profile.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct QuestData;

namespace VIrizuzu {

class HSystem;
struct QuestRecord;
struct QuestMissionRecord;

class QuestManager {
 public:
  using Row = std::shared_ptr<QuestRecord>;

  // The profile's maps, the first three quests of a new profile, stale records replaced.
  void Init();
  Row GetNextQuest();
  bool IsExistedQuestType(std::int32_t questId) const;
  // Replaces a claimed quest; `next` gets the drawn row, or none.
  void ReceiveQuest(const QuestRecord& old, Row& next);
  // The rank-up the quest screen asks for once its skull bar is full.
  void FinishQuest();
  void QuestManagerUpdateReward();

  void CheckProperty(std::int32_t type, std::int32_t value);
  void CheckProperty(std::int32_t type, std::int32_t idObject, std::int32_t value);
  // Lower is better: completes the quests whose limit the value meets.
  void CheckProperty2(std::int32_t type, std::int32_t value);
  // Count reports: the unfinished quests of the kind (and of the object, when theirs names one)
  // advance by the count.
  void Counter(std::int32_t type, std::int32_t idObject = -1, std::int32_t counter = 1);
  void _Counter(std::int32_t type, std::int32_t idObject, std::int32_t counter);

  void Notification(std::int32_t questId);
  QuestData* GetQuestData(std::int32_t questId);
  void ResetQuestBattle();
  void ProcessOneTimeOffer();
  void SetCompletedQuest(std::int32_t questId);

  // Cash a quest of row `skull` skulls pays at the current rank (0 without a rank row).
  static std::int32_t RewardAtRank(std::int32_t skull);

  // The rank's row of the mission table; none when the table or the row is missing.
  static std::shared_ptr<QuestMissionRecord> MissionRow(std::int32_t rank);

  std::vector<Row> listQuestLoop;

 private:
  static HSystem* System();
  bool ProgressClosed() const;
};

// Record factories over the quest table.
namespace QuestRecords {
QuestData createQuestData(std::int32_t questId, std::int32_t questType, std::int32_t counterObjective,
                          std::int32_t currCounter, std::int32_t oldCounter, std::int32_t idObject,
                          std::int32_t rewardPaymentMoney, bool rewarded, std::int32_t oneTimeOffer);
// A fresh record of that row; none when the table lacks the id.
std::optional<QuestData> createQuestData(std::int32_t questId);
// Refreshes kind, target and object from the row; null when the table lacks the id.
QuestData* checkQuestData(QuestData& record);
}  // namespace QuestRecords

}  // namespace VIrizuzu
