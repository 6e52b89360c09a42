/*
 * Resolves region, mission, icon and scene-download data by the keys callers hold. Single keys use
 * an index built when the table loads; combined keys and group queries test the rows with a
 * predicate. Mission queries by numeric kind first turn the number into the letter stored in the
 * table. A key without a row gives a null record, an empty list or a default value, depending on
 * the method, so callers must handle the form they get.
 */
#include "game/config/ConfigRegion.h"

#include <stdexcept>

#include "game/config/ConfigLookup.h"
#include "game/framework/ProfileView.h"
#include "game/framework/GameTypes.h"
#include "game/framework/util/CountryUseLang.h"
#include "game/config/util/HUtilAtlas.h"

namespace VIrizuzu {
namespace {

hm::Color ColorOf(const std::string& hex) {
  try {
    return HUtil::HexToColor(hex);
  } catch (const std::invalid_argument&) {
    return hm::Color::Black();  // a bad table colour must not stop the battle
  }
}

}  // namespace

ConfigRegion::RecordPtr ConfigRegion::GetConfigById(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "Id", id);
}

ConfigRegionMap::RecordList ConfigRegionMap::GetRegionMapRecordsByRegionId(int32_t regionId) const {
  return TableLookup::Filter(*this, [&](const Record& r) { return r.regionId == regionId; });
}

ConfigRegionMap::RecordPtr ConfigRegionMap::GetRegionMapRecordById(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "id", id);
}

// The table stores kinds as letters, so the queries that take a numeric kind pass through here. A
// number outside the three cases becomes "M", so an unknown kind finds main missions rather than
// nothing.
const char* ConfigRegionMission::TypeLetter(int32_t type) {
  switch (static_cast<RegionMissionType>(type)) {
    case RegionMissionType::Special: return "S";
    case RegionMissionType::Farm: return "F";
    case RegionMissionType::Trial: return "T";
    default: return "M";
  }
}

ConfigRegionMission::RecordPtr ConfigRegionMission::GetConfigById(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "Id", id);
}

// A mission number is unique only within its region and kind, so all three must match: region 2,
// mission 5 and the Farm kind look for RegionId 2, MissionId 5 and Type "F".
ConfigRegionMission::RecordPtr ConfigRegionMission::GetConfigById(int32_t regionid, int32_t missionid,
                                                                   int32_t type) const {
  const std::string letter = TypeLetter(type);
  return TableLookup::First(*this, [&](const Record& r) {
    return r.RegionId == regionid && r.MissionId == missionid && r.Type == letter;
  });
}

// Missions of all kinds come back in one list; the overload with a kind keeps them apart.
ConfigRegionMission::RecordList ConfigRegionMission::GetConfigByRegion(int32_t regionid) const {
  return TableLookup::Filter(*this, [&](const Record& r) { return r.RegionId == regionid; });
}

ConfigRegionMission::RecordList ConfigRegionMission::GetConfigByRegion(int32_t regionid, int32_t type) const {
  const std::string letter = TypeLetter(type);
  return TableLookup::Filter(*this, [&](const Record& r) { return r.RegionId == regionid && r.Type == letter; });
}

ConfigRegionMission::RecordPtr ConfigRegionMission::GetConfigTrialMission(const std::string& guntype,
                                                                          int32_t region) const {
  // The gun text is compared exactly, including case: "Trial_Rifle" finds only a trial row whose
  // GunRequired holds that same text.
  return TableLookup::First(*this, [&](const Record& r) {
    return r.Type == "T" && r.GunRequired == guntype && r.RegionId == region;
  });
}

hm::Color RegionMissionConfigFog::fogColor() const { return ColorOf(FogColor); }
hm::Color RegionMissionConfigFog::bgColor() const { return ColorOf(BGColor); }

// The id is a battle's, not a mission's: a mission's fog is found through its BattleId.
ConfigRegionMissionFog::RecordPtr ConfigRegionMissionFog::GetConfigById(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "BattleId", id);
}

ConfigMapIcon::RecordPtr ConfigMapIcon::GetIconRecord(int32_t type) const {
  return TableLookup::ByIndex<int32_t>(*this, "type", type);
}

ConfigIconOnMapUI::RecordPtr ConfigIconOnMapUI::GetConfigByID(uint8_t ID) const {
  return TableLookup::ByIndex<uint8_t>(*this, "iconID", ID);
}

int ConfigIconOnMapUI::GetRandomID(const std::string& type) const {
  const RecordPtr row = TableLookup::First(*this, [&](const Record& r) { return r.type == type; });
  return row ? row->iconID : 0;
}

ConfigBossOnMapByLevel::RecordPtr ConfigBossOnMapByLevel::GetConfigByLevel(uint8_t level) const {
  return TableLookup::ByIndex<uint8_t>(*this, "level", level);
}

ConfigCDNRegion::RecordPtr ConfigCDNRegion::GetConfigById(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "Id", id);
}

ConfigCDNRegion::RecordPtr ConfigCDNRegion::GetConfigBySceneID(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "sceneID", id);
}

// A missing row and a row with an empty name look the same to the caller here;
// GetSceneNameFromSceneID tells them apart.
std::string ConfigCDNRegion::GetSceneNameFromRegionID(int32_t regionID) const {
  const RecordPtr row = GetConfigById(regionID);
  return row ? row->sceneName : std::string();
}

std::optional<std::string> ConfigCDNRegion::GetSceneNameFromSceneID(int32_t sceneID) const {
  const RecordPtr row = GetConfigBySceneID(sceneID);
  if (!row) return std::nullopt;
  return row->sceneName;
}

int32_t ConfigCDNRegion::GetDownloadingDesIdFromRegionID(int32_t regionID) const {
  const RecordPtr row = GetConfigById(regionID);
  return row ? row->downloadingDesID : -1;
}

int32_t ConfigCDNRegion::GetRequestDownloadDesIdFromRegionID(int32_t regionID) const {
  const RecordPtr row = GetConfigById(regionID);
  return row ? row->requestDownloadDesID : -1;
}

// Both indexes are needed: the lookups by region read "Id" and those by scene read "sceneID".
void ConfigCDNRegion::OnDataLoaded() {
  RebuildIndexField<int32_t>("Id");
  RebuildIndexField<int32_t>("sceneID");
}

ConfigSpecOpsDetail::RecordPtr ConfigSpecOpsDetail::GetConfigById(int32_t regionid, int32_t specopsid) const {
  return TableLookup::First(*this, [&](const Record& r) { return r.RegionId == regionid && r.SpecOpsId == specopsid; });
}

// Asks the current profile on each call and keeps no result of its own.
bool RegionLanguage::isSpecialLanguage() {
  const auto lang = static_cast<Country_Use_Lang>(ProfileView::Current().LangUseByCountry());
  return lang == Country_Use_Lang::JP || lang == Country_Use_Lang::CNS || lang == Country_Use_Lang::CNT;
}

}  // namespace VIrizuzu
