/*
 * Answers look-ups on the mod, mod slot, trade, drone, gear, damage band and equipment tables.
 * Tables asked by a single key build an index when their rows are loaded and answer through it.
 * The others scan their rows, so file order decides between several matches. Mod and gear rows
 * also get their derived fields in that load step and hold defaults until it has run. The look-ups
 * hand out the table's own shared rows, not copies.
 */
#include "game/config/ConfigGear.h"

#include <string_view>

#include "game/config/ConfigLookup.h"
#include "game/framework/util/TextSplit.h"
#include "game/framework/util/Utils.h"

namespace VIrizuzu {

// Keeps a pair only when both pieces parse, so index i means the same stat in both vectors.
// "10|x|5" with "1|2|3" gives {10, 5} and {1, 3}: a dropped position moves the later ones down.
void ModRecord::ParseData() {
  // Parsing a row again must replace its values, not append to them.
  BaseStats.clear();
  UpgradeStat.clear();
  const std::vector<std::string_view> base = GFramework::SplitKeepingEmpty(strBaseStat, '|');
  const std::vector<std::string_view> upgrade = GFramework::SplitKeepingEmpty(strUpgradeStat, '|');
  for (size_t i = 0; i < base.size(); ++i) {
    // A position the upgrade list does not reach is skipped like one that is not a number.
    if (i >= upgrade.size()) break;
    const std::optional<float> b = GFramework::Utils::ParseFloat(base[i]);
    const std::optional<float> u = GFramework::Utils::ParseFloat(upgrade[i]);
    if (b && u) {
      BaseStats.push_back(*b);
      UpgradeStat.push_back(*u);
    }
  }
}

ConfigMod::RecordPtr ConfigMod::GetModConfigById(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "Id", id);
}

std::shared_ptr<ConfigMod::RecordList> ConfigMod::GetModConfigByType(int32_t type) const {
  // These list look-ups go straight to the base instead of through TableLookup, so they need their
  // own check for an empty table.
  if (isEmpty()) return nullptr;
  return FindRecordsByIndex<int32_t>("Type", type);
}

std::shared_ptr<ConfigMod::RecordList> ConfigMod::GetModConfigByCategory(int32_t category) const {
  if (isEmpty()) return nullptr;
  return FindRecordsByIndex<int32_t>("Category", category);
}

ConfigMod::RecordPtr ConfigMod::GetModConfigByIconName(const std::string& iconname) const {
  return TableLookup::ByIndex<std::string>(*this, "iconName", iconname);
}

void ConfigMod::OnDataLoaded() {
  // The index names must match the strings the look-ups above pass.
  RebuildIndexField<int32_t>("Id");
  RebuildIndexField<int32_t>("Type");
  RebuildIndexField<int32_t>("Category");
  RebuildIndexField<std::string>("iconName");
  for (const RecordPtr& row : records()) row->ParseData();
}

void ModDroneRecord::Assign(const ModDroneRecord& rec) {
  id = rec.id;
  idleTime = rec.idleTime;
  moveTime = rec.moveTime;
  bulletsPerMove = rec.bulletsPerMove;
  clipSize = rec.clipSize;
  damage = rec.damage;
  reloadTime = rec.reloadTime;
}

// One pass looks for the exact level and tracks the highest as it goes. With levels 1, 2 and 3,
// asking for 7 gives 3, and so does asking for 0.
ConfigModDrone::RecordPtr ConfigModDrone::GetModConfigByIdLevel(int32_t id, int32_t level) const {
  RecordPtr highest;
  for (const RecordPtr& row : records()) {
    if (row->id != id) continue;
    if (row->level == level) return row;
    if (!highest || row->level > highest->level) highest = row;
  }
  return highest;
}

ConfigModSlot::RecordPtr ConfigModSlot::GetModConfigById(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "Id", id);
}

int32_t ConfigModTrade::GetPointTradeByModLevel(int32_t level) const {
  const RecordPtr row = TableLookup::ByIndex<int32_t>(*this, "Level", level);
  return row ? row->Point : MaxPoint;
}

// MaxPoint comes from the last row by position, without comparing points, so the order of rows in
// the file matters.
void ConfigModTrade::OnDataLoaded() {
  RebuildIndexField<int32_t>("Level");
  // A table without rows trades for nothing rather than failing to load.
  MaxPoint = isEmpty() ? 0 : records().back()->Point;
}

ConfigGear::RecordPtr ConfigGear::GetConfigById(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "gearId", id);
}

// Compares gearType, which ParseData sets from gearTypeId. The list is empty, not null, when
// nothing matches.
ConfigGear::RecordList ConfigGear::GetConfigsByType(GearType type) const {
  RecordList list;
  for (const RecordPtr& row : records()) {
    if (row->gearType == type) list.push_back(row);
  }
  return list;
}

void ConfigGear::OnDataLoaded() {
  RebuildIndexField<int32_t>("gearId");
  for (const RecordPtr& row : records()) row->ParseData();
}

ConfigGearUpgrade::RecordPtr ConfigGearUpgrade::GetConfigByIdAndLevel(int32_t id, int32_t level) const {
  for (const RecordPtr& row : records()) {
    if (row->gearId == id && row->level == level) return row;
  }
  return nullptr;
}

ConfigGearUpgrade::RecordList ConfigGearUpgrade::GetConfigsById(int32_t id) const {
  RecordList list;
  for (const RecordPtr& row : records()) {
    if (row->gearId == id) list.push_back(row);
  }
  return list;
}

// Counts rows without reading their level, so the result equals the top level only while levels
// start at 1 without gaps or duplicates.
int32_t ConfigGearUpgrade::GetMaxLevel(int32_t gearid) const {
  int32_t n = 0;
  for (const RecordPtr& row : records()) n += row->gearId == gearid ? 1 : 0;
  return n;
}

ConfigDroneData::RecordPtr ConfigDroneData::GetDroneDataConfigById(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "droneId", id);
}

ConfigDamageLimitByGear::RecordPtr ConfigDamageLimitByGear::GetConfigByGearPoint(int32_t gearpoint) const {
  if (isEmpty()) return nullptr;
  for (const RecordPtr& row : records()) {
    // Both ends are inclusive, so points on a bound shared by two bands go to the earlier one.
    // Points in a gap, such as 150 between 0..100 and 200..300, fall through to the last row.
    if (row->MinGear <= gearpoint && gearpoint <= row->MaxGear) return row;
  }
  return gearpoint < records().front()->MinGear ? records().front() : records().back();
}

ConfigEquipment::RecordPtr ConfigEquipment::GetEquipmentItem(uint16_t equipId) const {
  return TableLookup::ByIndex<uint16_t>(*this, "EquipmentId", equipId);
}

}  // namespace VIrizuzu
