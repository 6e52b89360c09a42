#pragma once
// Small keyed tables of the meta game: the daily login bonus, the energy kinds, the A/B test
// tables, the ad limits, the local notifications and the world map's default icons; beside them
// three holders of fixed values.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

// One day of a login series.
struct DailyBonusConfig {
  int32_t day = 0;  // from 1; the bonus screen shows weeks of seven
  int32_t type = 0;
  std::string icon;
  int32_t num = 0;

  HM_TABLE_RECORD(DailyBonusConfig, HM_COL(day), HM_COL(type), HM_COL(icon), HM_COL(num))
};

// The first login series and the series repeated after it are two instances of this table.
class ConfigDailyBonus : public GFramework::GConfigDataTable<DailyBonusConfig> {
 public:
  ConfigDailyBonus() : GConfigDataTable("ConfigDailyBonus") {}
  RecordPtr GetConfigByDay(int32_t day) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("day"); }
};

// One energy kind (type: MAIN 0, FARM 1).
struct ActionPointRecord {
  int32_t id = 0;
  int32_t type = 0;
  int32_t maxAP = 0;
  int32_t rechargeTime = 0;   // per point, as the energy bookkeeping counts it
  float rechargeGold = 0;     // gold per missing point of a full refill
  float rechargeGoldFake = 0;
  int32_t rechargeVideoAds = 0;

  HM_TABLE_RECORD(ActionPointRecord, HM_COL(id), HM_COL(type), HM_COL(maxAP), HM_COL(rechargeTime),
                  HM_COL(rechargeGold), HM_COL(rechargeGoldFake), HM_COL(rechargeVideoAds))
};

class ConfigAP : public GFramework::GConfigDataTable<ActionPointRecord> {
 public:
  ConfigAP() : GConfigDataTable("ConfigAP") {}
  // The table's own rows, shared.
  RecordList& GetAllData() { return records(); }
  RecordPtr GetActionPointByType(int32_t type) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("type"); }
};

// Ranking-system constants of an A/B group; the first row feeds HDefine.
struct ABTestRankSystemRecord {
  std::string Type;
  int32_t EndlessRank = 0;
  int32_t ChallengeRank = 0;
  int32_t DailyQuestRank = 0;
  int32_t MaxGunLevel = 0;

  HM_TABLE_RECORD(ABTestRankSystemRecord, HM_COL(Type), HM_COL(EndlessRank), HM_COL(ChallengeRank),
                  HM_COL(DailyQuestRank), HM_COL(MaxGunLevel))
};

class ConfigABTestRankSystem : public GFramework::GConfigDataTable<ABTestRankSystemRecord> {
 public:
  ConfigABTestRankSystem() : GConfigDataTable("ConfigABTestRankSystem") {}
  RecordPtr GetABTestRankSystemRecord(const std::string& type) const;
  // The first row, or none.
  RecordPtr FirstRecord() const { return isEmpty() ? nullptr : records().front(); }

 protected:
  void OnDataLoaded() override { RebuildIndexField<std::string>("Type"); }
};

struct ConfigABTestVersionRecord {
  std::string CampaignName;
  int32_t Version = 0;

  HM_TABLE_RECORD(ConfigABTestVersionRecord, HM_COL(CampaignName), HM_COL(Version))
};

class ConfigABTestVersion : public GFramework::GConfigDataTable<ConfigABTestVersionRecord> {
 public:
  ConfigABTestVersion() : GConfigDataTable("ConfigABTestVersion") {}
  // The campaign's version; 0 when the table lacks it.
  int32_t GetConfigABTestVersion(const std::string& campaignName) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<std::string>("CampaignName"); }
};

// One ad limit; the ids are the ad manager's limit kinds.
struct LimitAdsRecord {
  int32_t adsLimitID = 0;
  int32_t adsLimitValue = 0;

  // The record's fields, one "--- name:value" line each, for the diagnostic facade.
  std::string DebugText() const;
  void PrintDebug() const;

  HM_TABLE_RECORD(LimitAdsRecord, HM_COL(adsLimitID), HM_COL(adsLimitValue))
};

class ConfigLimitAds : public GFramework::GConfigDataTable<LimitAdsRecord> {
 public:
  ConfigLimitAds() : GConfigDataTable("ConfigLimitAds") {}
  RecordPtr GetIDAdsRecords(int32_t adsLimitID) const;
  // The limit's value. The table must hold every id the ad manager asks for: a missing one is
  // logged as an error and answers 0.
  int32_t GetLimitAdsByID(int32_t adsLimitID) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("adsLimitID"); }
};

// One local notification. `time` is an hour of the day in the daily notifications and the days
// away from the game in the recall notifications.
struct NotificationRecord {
  int32_t index = 0;
  std::string title;  // text id
  int32_t time = 0;
  int32_t rewardGold = 0;
  int32_t rewardCash = 0;

  std::string DebugText() const;
  void PrintDebug() const;

  HM_TABLE_RECORD(NotificationRecord, HM_COL(index), HM_COL(title), HM_COL(time), HM_COL(rewardGold),
                  HM_COL(rewardCash))
};

// The daily and the recall notifications are two instances of this table.
class ConfigNotification : public GFramework::GConfigDataTable<NotificationRecord> {
 public:
  ConfigNotification() : GConfigDataTable("ConfigNotification") {}
  RecordPtr GetRecordByIndex(int32_t index) const;
  // The daily notification for a clock hour (0-23), over rows sorted by `time`: the row whose hour
  // span holds it, else the last row (so hours before the first row give the last). None when the
  // table is empty.
  RecordPtr GetRecordByTime(int32_t hour) const;
  // The first row, in table order, whose `time` is `day`.
  RecordPtr GetRecordByOffTime(int32_t day) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("index"); }
};

// One icon the world map places at start.
struct DefaultIconConfig {
  uint8_t id = 0;
  uint8_t iconID = 0;
  int16_t nameMapID = 0;
  uint8_t idPosition = 0;

  HM_TABLE_RECORD(DefaultIconConfig, HM_COL(id), HM_COL(iconID), HM_COL(nameMapID), HM_COL(idPosition))
};

class ConfigDefaultIcon : public GFramework::GConfigDataTable<DefaultIconConfig> {
 public:
  ConfigDefaultIcon() : GConfigDataTable("ConfigDefaultIcon") {}
  const RecordList& GetAllConfig() const { return records(); }
  RecordPtr GetConfigByID(uint8_t id) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint8_t>("id"); }
};

// Fixed values of purchases and promotions.
struct HPPConst {
  static inline int32_t playTimeToShow = 4;
  static constexpr int32_t missionShowPromoPack = 3;
  static inline int32_t extraGold = 200;
  // Rounds given with every gun a store purchase brings.
  static inline int32_t numOfBullet = 1000;
};

// The account settings of a push-notification service. Nothing uses it; the account values are
// settings to be supplied from outside (empty by default) and never kept in the code or content.
struct NotificationConstants {
  std::string apiKey;
  std::string secretKey;
  std::string projectNumber;
  std::string userId;
  std::string callbackMethod = "NotifySuccess";
  std::string callbackObjectName = "NotificationReceiver";
};

// The Android classes of the local-notification plug-in and its notification styles.
struct DefineClass {
  static constexpr std::string_view MAIN_CLASS = "com.tamrel.kvnotification.KVNotification";
  static constexpr std::string_view NOTIFICATION_CLASS = "com.tamrel.kvnotification.Notification";
  static constexpr std::string_view NOTIFICATION_MANAGER_CLASS =
      "com.tamrel.kvnotification.NotificationManager";
  static constexpr int32_t NOTIFICATION_STYLE_BIG_TEXT = 0;
  static constexpr int32_t NOTIFICATION_STYLE_BIG_PICTURE = 1;
  static constexpr int32_t NOTIFICATION_STYLE_INBOX = 2;
};

}  // namespace VIrizuzu
