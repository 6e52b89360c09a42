/*
 * Answers lookups in the small meta tables. Keyed queries go through TableLookup::ByIndex on the
 * column that the table's OnDataLoaded indexes in the header, so the name and key type used here
 * must stay in step with that call. The two notification lookups by time walk the rows instead, as
 * that table indexes just its index column. Methods that return a plain number turn a missing row
 * into 0.
 */
#include "game/config/MetaTables.h"

#include "engine/core/Log.h"
#include "game/config/ConfigLookup.h"
#include "game/framework/CDebug.h"

namespace VIrizuzu {

ConfigDailyBonus::RecordPtr ConfigDailyBonus::GetConfigByDay(int32_t day) const {
  return TableLookup::ByIndex<int32_t>(*this, "day", day);
}

ConfigAP::RecordPtr ConfigAP::GetActionPointByType(int32_t type) const {
  return TableLookup::ByIndex<int32_t>(*this, "type", type);
}

ConfigABTestRankSystem::RecordPtr ConfigABTestRankSystem::GetABTestRankSystemRecord(
    const std::string& type) const {
  return TableLookup::ByIndex<std::string>(*this, "Type", type);
}

int32_t ConfigABTestVersion::GetConfigABTestVersion(const std::string& campaignName) const {
  const RecordPtr row = TableLookup::ByIndex<std::string>(*this, "CampaignName", campaignName);
  // A stored version of 0 looks the same to the caller as an unlisted campaign.
  return row ? row->Version : 0;
}

std::string LimitAdsRecord::DebugText() const {
  return "LimitAdsRecord:\n--- adsLimitID:" + std::to_string(adsLimitID) +
         "\n--- adsLimitValue:" + std::to_string(adsLimitValue);
}

void LimitAdsRecord::PrintDebug() const { GFramework::CDebug::Log(DebugText()); }

ConfigLimitAds::RecordPtr ConfigLimitAds::GetIDAdsRecords(int32_t adsLimitID) const {
  return TableLookup::ByIndex<int32_t>(*this, "adsLimitID", adsLimitID);
}

int32_t ConfigLimitAds::GetLimitAdsByID(int32_t adsLimitID) const {
  const RecordPtr row = GetIDAdsRecords(adsLimitID);
  // The log line is what tells a missing id from a stored limit of 0, since both answer 0.
  if (!row) {
    hm::LogError("ConfigLimitAds: no ad limit with id " + std::to_string(adsLimitID));
    return 0;
  }
  return row->adsLimitValue;
}

std::string NotificationRecord::DebugText() const {
  return "NotificationRecord:\n--- index:" + std::to_string(index) + "\n--- textid:" + title +
         "\n--- time:" + std::to_string(time) + "\n--- rewardGold:" + std::to_string(rewardGold) +
         "\n--- rewardCash:" + std::to_string(rewardCash);
}

void NotificationRecord::PrintDebug() const { GFramework::CDebug::Log(DebugText()); }

ConfigNotification::RecordPtr ConfigNotification::GetRecordByIndex(int32_t index) const {
  return TableLookup::ByIndex<int32_t>(*this, "index", index);
}

ConfigNotification::RecordPtr ConfigNotification::GetRecordByTime(int32_t hour) const {
  const RecordList& rows = records();
  if (rows.empty()) return nullptr;
  // A row covers the hours from its own time up to, but not including, the next row's. With times
  // 8, 12 and 20, hour 13 gives the 12 row, while 21 and 3 fit no span and fall through to the 20
  // row.
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    if (hour >= rows[i]->time && hour < rows[i + 1]->time) return rows[i];
  }
  return rows.back();
}

ConfigNotification::RecordPtr ConfigNotification::GetRecordByOffTime(int32_t day) const {
  // Exact match only: with times 1, 3 and 7, day 2 gives null, not the nearest row.
  for (const RecordPtr& row : records()) {
    if (row->time == day) return row;
  }
  return nullptr;
}

ConfigDefaultIcon::RecordPtr ConfigDefaultIcon::GetConfigByID(uint8_t id) const {
  return TableLookup::ByIndex<uint8_t>(*this, "id", id);
}

}  // namespace VIrizuzu
