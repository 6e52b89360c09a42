#pragma once
// Regions and their maps: the regions, the icons of the region maps, the region missions with
// cost, requirements and rewards, a battle's fog and background colour, the look of each kind of
// map icon, the lobby map's battle icons and boss steps, the downloadable region scenes, the
// special-operation texts, and the language test of the region screens.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math/Color.h"
#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

struct RegionConfig {
  int32_t Id = 0;
  std::string RegionName;  // English name, shown through the static text translation
  int32_t LoopFarmMission = 0;  // farm missions repeat at random from this one once all are done
  int32_t cashScale = 0;        // per cent on pack cash values

  HM_TABLE_RECORD(RegionConfig, HM_COL(Id), HM_COL(RegionName), HM_COL(LoopFarmMission), HM_COL(cashScale))
};

class ConfigRegion : public GFramework::GConfigDataTable<RegionConfig> {
 public:
  ConfigRegion() : GConfigDataTable("ConfigRegion") {}
  RecordPtr GetConfigById(int32_t id) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("Id"); }
};

struct RegionMapRecord {
  int32_t id = 0;
  int32_t regionId = 0;
  int32_t iconId = 0;  // type of ConfigMapIcon
  float posX = 0;
  float posY = 0;

  HM_TABLE_RECORD(RegionMapRecord, HM_COL(id), HM_COL(regionId), HM_COL(iconId), HM_COL(posX), HM_COL(posY))
};

class ConfigRegionMap : public GFramework::GConfigDataTable<RegionMapRecord> {
 public:
  ConfigRegionMap() : GConfigDataTable("ConfigRegionMap") {}
  RecordList GetRegionMapRecordsByRegionId(int32_t regionId) const;
  RecordPtr GetRegionMapRecordById(int32_t id) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("id"); }
};

struct RegionMissionConfig {
  int32_t Id = 0;
  int32_t RegionId = 0;
  int32_t MissionId = 0;  // number within its region and kind
  std::string Type;       // "M" main, "S" special, "F" farm, "T" trial
  int32_t BattleId = 0;
  int32_t Energy = 0;
  int32_t DesId = 0;
  std::string GunRequired;  // a gun, or for trials "Trial_Shotgun" / "Trial_Rifle"; empty or "none"
  std::string DamageRequired;
  std::string ClipsizeRequired;
  std::string FirerateRequired;
  std::string AccuracyRequired;
  std::string StabilityRequired;
  std::string Reward;  // "type:amount|type:amount"
  int32_t lightMapId = 0;
  std::string cutSceneName;  // intro cut-scene; empty for none

  HM_TABLE_RECORD(RegionMissionConfig, HM_COL(Id), HM_COL(RegionId), HM_COL(MissionId), HM_COL(Type),
                  HM_COL(BattleId), HM_COL(Energy), HM_COL(DesId), HM_COL(GunRequired), HM_COL(DamageRequired),
                  HM_COL(ClipsizeRequired), HM_COL(FirerateRequired), HM_COL(AccuracyRequired),
                  HM_COL(StabilityRequired), HM_COL(Reward), HM_COL(lightMapId), HM_COL(cutSceneName).Null(""))
};

class ConfigRegionMission : public GFramework::GConfigDataTable<RegionMissionConfig> {
 public:
  ConfigRegionMission() : GConfigDataTable("ConfigRegionMission") {}
  RecordPtr GetConfigById(int32_t id) const;
  // `type` is a RegionMissionType, compared by its letter (every kind but special, farm and trial
  // is "M").
  RecordPtr GetConfigById(int32_t regionid, int32_t missionid, int32_t type) const;
  RecordList GetConfigByRegion(int32_t regionid) const;
  RecordList GetConfigByRegion(int32_t regionid, int32_t type) const;
  RecordPtr GetConfigTrialMission(const std::string& guntype, int32_t region) const;

  // The letter of a RegionMissionType.
  static const char* TypeLetter(int32_t type);

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("Id"); }
};

struct RegionMissionConfigFog {
  int32_t BattleId = 0;
  std::string FogColor;  // hexadecimal
  float FogDensity = 0;
  std::string BGColor;  // hexadecimal

  // The colours, read on each call; black for a text that is not a colour.
  hm::Color fogColor() const;
  hm::Color bgColor() const;

  HM_TABLE_RECORD(RegionMissionConfigFog, HM_COL(BattleId), HM_COL(FogColor), HM_COL(FogDensity), HM_COL(BGColor))
};

class ConfigRegionMissionFog : public GFramework::GConfigDataTable<RegionMissionConfigFog> {
 public:
  ConfigRegionMissionFog() : GConfigDataTable("ConfigRegionMissionFog") {}
  RecordPtr GetConfigById(int32_t id) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("BattleId"); }
};

struct IconRecord {
  int32_t type = 0;
  std::string atlasName;
  std::string spriteName;
  std::string spriteName_Disable;
  std::string iconName;
  float localScale = 0;
  float nameY = 0;
  float progressY = 0;

  HM_TABLE_RECORD(IconRecord, HM_COL(type), HM_COL(atlasName), HM_COL(spriteName), HM_COL(spriteName_Disable),
                  HM_COL(iconName), HM_COL(localScale), HM_COL(nameY), HM_COL(progressY))
};

class ConfigMapIcon : public GFramework::GConfigDataTable<IconRecord> {
 public:
  ConfigMapIcon() : GConfigDataTable("ConfigIcons") {}
  RecordPtr GetIconRecord(int32_t type) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("type"); }
};

struct IconOnMapUIConfig {
  uint8_t iconID = 0;
  std::string funcAction;
  std::string type;  // difficulty letter "E", "M", "H", or another kind
  std::string iconName;

  HM_TABLE_RECORD(IconOnMapUIConfig, HM_COL(iconID), HM_COL(funcAction), HM_COL(type), HM_COL(iconName))
};

class ConfigIconOnMapUI : public GFramework::GConfigDataTable<IconOnMapUIConfig> {
 public:
  ConfigIconOnMapUI() : GConfigDataTable("ConfigPointOnMap") {}
  RecordPtr GetConfigByID(uint8_t ID) const;
  // The first icon of that letter in file order (no random choice); 0 when none.
  int GetRandomID(const std::string& type) const;
  int GetRandomIDEasy() const { return GetRandomID("E"); }
  int GetRandomIDMedium() const { return GetRandomID("M"); }
  int GetRandomIDHard() const { return GetRandomID("H"); }

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint8_t>("iconID"); }
};

struct BossOnMapByLevelConfig {
  uint8_t level = 0;        // step of the player's boss progress
  uint8_t levelPlayer = 0;  // player level the boss needs
  uint8_t battleInfoID = 0;

  HM_TABLE_RECORD(BossOnMapByLevelConfig, HM_COL(level), HM_COL(levelPlayer), HM_COL(battleInfoID))
};

class ConfigBossOnMapByLevel : public GFramework::GConfigDataTable<BossOnMapByLevelConfig> {
 public:
  ConfigBossOnMapByLevel() : GConfigDataTable("ConfigMapIconByXP") {}
  RecordPtr GetConfigByLevel(uint8_t level) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint8_t>("level"); }
};

struct RegionCDNConfigItem {
  int32_t Id = 0;  // region
  int32_t sceneID = 0;
  std::string sceneName;
  int32_t downloadingDesID = 0;
  int32_t requestDownloadDesID = 0;

  HM_TABLE_RECORD(RegionCDNConfigItem, HM_COL(Id), HM_COL(sceneID), HM_COL(sceneName), HM_COL(downloadingDesID),
                  HM_COL(requestDownloadDesID))
};

class ConfigCDNRegion : public GFramework::GConfigDataTable<RegionCDNConfigItem> {
 public:
  ConfigCDNRegion() : GConfigDataTable("ConfigCDNRegion") {}
  RecordPtr GetConfigById(int32_t id) const;
  RecordPtr GetConfigBySceneID(int32_t id) const;
  // Empty when the region has no row.
  std::string GetSceneNameFromRegionID(int32_t regionID) const;
  // None (not the empty text) when the scene has no row.
  std::optional<std::string> GetSceneNameFromSceneID(int32_t sceneID) const;
  // -1 when the region has no row.
  int32_t GetDownloadingDesIdFromRegionID(int32_t regionID) const;
  int32_t GetRequestDownloadDesIdFromRegionID(int32_t regionID) const;

 protected:
  void OnDataLoaded() override;
};

struct SpecOpsDetailConfig {
  int32_t RegionId = 0;
  int32_t SpecOpsId = 0;
  int32_t DesId = 0;
  int32_t NameId = 0;

  HM_TABLE_RECORD(SpecOpsDetailConfig, HM_COL(RegionId), HM_COL(SpecOpsId), HM_COL(DesId), HM_COL(NameId))
};

class ConfigSpecOpsDetail : public GFramework::GConfigDataTable<SpecOpsDetailConfig> {
 public:
  ConfigSpecOpsDetail() : GConfigDataTable("ConfigSpecOpsDetail") {}
  RecordPtr GetConfigById(int32_t regionid, int32_t specopsid) const;
};

struct RegionLanguage {
  // The player's language is Japanese or Chinese (simplified or traditional).
  static bool isSpecialLanguage();
};

}  // namespace VIrizuzu
