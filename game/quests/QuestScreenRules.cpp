/*
 * Works out the quest screen's answers from the profile's records and the configuration tables.
 * TakeSkipOffer and PayQuest also change the profile, so calling them is an action and not a
 * query; the rest only compute. One completeness test serves both the skip offer and the claim,
 * and the status rank and percentage feed the task order.
 */
#include "game/quests/QuestScreenRules.h"

#include "game/config/LevelTables.h"
#include "game/config/QuestTables.h"
#include "game/framework/GameTypes.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/quests/QuestManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu::QuestScreenRules {

namespace {

bool Complete(const QuestData& s) { return s.currCounter >= s.counterObjective; }

// Maps the stored status to its place in the list, because the stored numbers (1 before 0) are not
// in display order.
std::int32_t StatusRank(std::int32_t status) {
  switch (status) {
    case 1: return 0;  // DONE
    case 0: return 1;  // NEW
    default: return 2;  // CLAIMED
  }
}

// The product is taken in 64 bits so a large counter cannot overflow before the division. 7 of 9
// gives 77; a zero target gives 0 instead of dividing by it.
std::int32_t Percent(const DailyQuestData& t) {
  if (t.counterObjective == 0) return 0;
  return static_cast<std::int32_t>(std::int64_t{t.curCounter} * 100 / t.counterObjective);
}

}  // namespace

std::string Counts(std::int32_t done, std::int32_t target) {
  return "(" + std::to_string(done) + "/" + std::to_string(target) + ")";
}

// The number inside the text comes from the table row, the one in the brackets from the profile's
// record.
std::string QuestLine(const QuestRecord& row, const QuestData& state) {
  const std::string text = HUtil::FormatComposite(HUtil::GetString(row.descId),
                                                  {std::int64_t{row.counter()}, HUtil::GetString(row.idObjectName)});
  return text + Counts(state.currCounter, state.counterObjective);
}

std::string TaskLine(const DailyQuestData& task, std::int32_t zeroValue) {
  std::string text = HUtil::GetString(task.descriptionId);
  const bool zero = text.find("{0}") != std::string::npos, one = text.find("{1}") != std::string::npos;
  // With both places present, {0} is the target and {1} the object's name. With {0} alone it takes
  // the caller's zeroValue instead of the target.
  if (zero && one) {
    text = HUtil::FormatComposite(text, {std::int64_t{task.counterObjective}, HUtil::GetString(task.objectId)});
  } else if (zero) {
    text = HUtil::FormatComposite(text, {std::int64_t{zeroValue}});
  }
  return text + " " + Counts(task.curCounter, task.counterObjective);
}

std::int32_t TakeSkipOffer(HSystem& sys) {
  auto& quests = sys.userData.questMissionData;
  const auto table = ConfigManager::instance().configQuest();
  if (!quests || !table) return 0;
  for (auto& [id, state] : *quests) {
    const auto row = table->GetQuest(id);
    // With a battleSkip of 5, a count of 4 is passed over and 5 is taken. Resetting the count uses
    // the offer up, so the caller must act on the returned id.
    if (!row || Complete(state) || state.oneTimeOffer < row->battleSkip) continue;
    state.oneTimeOffer = 0;
    return id;
  }
  return 0;
}

Claim PayQuest(HSystem& sys, QuestData& state, const QuestRecord& row) {
  Claim claim;
  claim.complete = Complete(state);
  if (!claim.complete || state.rewarded) return claim;
  // Marked before anything is paid, so a second claim returns above with complete set and paid
  // false.
  state.rewarded = true;
  claim.paid = true;
  sys.AddGameMoneyInvi(state.rewardPaymentMoney);
  if (row.idBoost == 0 || row.numBoost == 0) return claim;
  const std::int32_t amount = row.numBoost;
  // Aid kits (21) and grenades (20) have their own update calls; other ids go in as boost items.
  if (row.idBoost == 21) sys.UpdateAidKit(amount, true);
  else if (row.idBoost == 20) sys.UpdateGrenades(amount, true);
  else sys.AddBoostItems(static_cast<std::int32_t>(row.idBoost), amount, true);
  return claim;
}

std::int32_t SkullsNeeded(const HSystem& sys) {
  const auto mission = QuestManager::MissionRow(sys.levelQuestMission());
  return mission ? mission->numberOfSkull : -1;
}

bool RankUpReady(const HSystem& sys) {
  // A missing rank row gives -1, which must be caught first: any skull count would pass the
  // comparison with it.
  const std::int32_t need = SkullsNeeded(sys);
  if (need < 0 || sys.isMaxRank || sys.currSkull() < need) return false;
  const auto levels = ConfigManager::instance().configLevelUp();
  return levels && levels->GetConfigByLevel(static_cast<std::uint8_t>(sys.levelQuestMission() + 1));
}

std::int32_t CompareTasks(const DailyQuestData& a, const DailyQuestData& b) {
  if (const auto d = StatusRank(a.status) - StatusRank(b.status); d != 0) return d;
  // Operands are swapped so the higher share comes first: a at 75 and b at 50 gives -25. Full ties
  // return 0, and the stable sort keeps their order.
  if (const auto d = Percent(b) - Percent(a); d != 0) return d;
  if (const auto d = a.difficulty - b.difficulty; d != 0) return d;
  return a.questType - b.questType;
}

// The last useful top row is count - 4: index 8 of 10 gives 6. Short lists and an index of -1 give
// 0.
std::int32_t ScrollRow(std::int32_t index, std::int32_t count) { return std::max(0, std::min(index, count - 4)); }

}  // namespace VIrizuzu::QuestScreenRules
