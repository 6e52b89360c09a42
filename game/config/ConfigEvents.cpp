/*
 * Looks up rows of the event tables and assembles gacha reward lists. Tables with a unique key go
 * through TableLookup, naming the same column and key type that their OnDataLoaded indexed, so the
 * two must change together. Equipment placements, gacha boxes and gacha rewards are matched by
 * scanning all rows instead, which makes file order decide between duplicates.
 */
#include "game/config/ConfigEvents.h"

#include <algorithm>
#include <limits>

#include "game/config/ConfigLookup.h"
#include "game/framework/CDebug.h"

namespace VIrizuzu {

std::string LazyEventDataCrtlerRecord::DebugText() const {
  return "index:" + std::to_string(index) + " name:" + name + " tokensNeed:" + std::to_string(tokensNeed) +
         " bigWinInloop:" + std::to_string(bigWinInloop);
}

// Runs for each crate row during loading, before the index is built.
void LazyEventDataCrtlerRecord::PrintDebug() const { GFramework::CDebug::Log(DebugText()); }

ConfigLazyEventBossChallengeBiasHealth::RecordPtr ConfigLazyEventBossChallengeBiasHealth::GetConfigById(
    int32_t itemid) const {
  return TableLookup::ByIndex<int32_t>(*this, "idItem", itemid);
}

ConfigLazyEventBossChallengeReward::RecordPtr ConfigLazyEventBossChallengeReward::GetConfigById(
    uint16_t rankid) const {
  return TableLookup::ByIndex<uint16_t>(*this, "RankId", rankid);
}

ConfigLazyEventFrankensteinSkin::RecordPtr ConfigLazyEventFrankensteinSkin::GetConfigById(int32_t zombieid) const {
  return TableLookup::ByIndex<int32_t>(*this, "ZombieId", zombieid);
}

ConfigLazyEventZombieEquip::RecordPtr ConfigLazyEventZombieEquip::GetConfigById(uint16_t equipid) const {
  return TableLookup::ByIndex<uint16_t>(*this, "EquipId", equipid);
}

ConfigLazyEventZombieEquipDetail::RecordPtr ConfigLazyEventZombieEquipDetail::GetConfigById(
    uint16_t equipid, uint16_t zombieid) const {
  // The default row may come before the exact one, so it is only remembered while the scan goes
  // on. Asking for kind 1 itself returns its first row, because the exact match is tested first.
  RecordPtr fallback;
  for (const RecordPtr& row : records()) {
    if (row->EquipId != equipid) continue;
    if (row->ZombieId == zombieid) return row;
    if (row->ZombieId == kDefaultZombie) fallback = row;
  }
  return fallback;
}

ConfigLazyEventZombieSkin::RecordPtr ConfigLazyEventZombieSkin::GetConfigById(uint16_t zombieid) const {
  return TableLookup::ByIndex<uint16_t>(*this, "ZombieId", zombieid);
}

ConfigForm3GachaBox::RecordPtr ConfigForm3GachaBox::GetBoxByType(int32_t type) const {
  for (const RecordPtr& row : records()) {
    if (row->BoxType == type) return row;
  }
  return nullptr;
}

void ConfigForm3GachaReward::GetMinMaxPartReward(int32_t boxid, int32_t& min, int32_t& max) const {
  // Starting from the opposite extremes lets the first matching row replace both values; min
  // greater than max afterwards means that no row matched.
  min = std::numeric_limits<int32_t>::max();
  max = std::numeric_limits<int32_t>::min();
  for (const RecordPtr& row : records()) {
    if (row->boxid != boxid || row->rewardid != static_cast<int32_t>(LazyEventRewardEnum::GUN_PIECE)) continue;
    min = std::min(min, row->min);
    max = std::max(max, row->max);
  }
}

ConfigForm3GachaReward::RecordList ConfigForm3GachaReward::GetRewardList(int32_t boxid, int32_t opentype,
                                                                         int32_t opentime) const {
  RecordList result;
  RecordList latest;  // per other reward, its row of the highest opening
  for (const RecordPtr& row : records()) {
    if (row->boxid != boxid || row->opentype != opentype) continue;
    // Rows of the exact opening all go in, even several with the same reward id.
    if (row->opentime == opentime) {
      result.push_back(row);
      continue;
    }
    const auto same = std::find_if(latest.begin(), latest.end(),
                                   [&row](const RecordPtr& kept) { return kept->rewardid == row->rewardid; });
    if (same == latest.end()) {
      // Only a strictly higher opening replaces the kept row, so the earlier row wins a tie. The
      // number may also exceed the one asked for: for opening 2, a reward with rows at 1 and 5 is
      // represented by row 5.
      latest.push_back(row);
    } else if (row->opentime > (*same)->opentime) {
      *same = row;
    }
  }
  for (const RecordPtr& other : latest) {
    // Exact rows can follow the others in the file, so this check has to wait until the scan has
    // ended. It keeps a reward that the exact opening already lists from being added again.
    const bool present = std::any_of(result.begin(), result.end(),
                                     [&other](const RecordPtr& r) { return r->rewardid == other->rewardid; });
    if (!present) result.push_back(other);
  }
  return result;
}

ConfigGeneralEvent::RecordPtr ConfigGeneralEvent::GetConfigGeneralEventRecord(const std::string& eventId) const {
  return TableLookup::ByIndex<std::string>(*this, "EventId", eventId);
}

}  // namespace VIrizuzu
