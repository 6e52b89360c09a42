/*
 * Holds the look-ups shared by the two weapon tables, written once as a template, and those of the
 * gun animation, upgrade effect and gun-to-reward tables. Loading rebuilds the indexes that the
 * key look-ups rely on, and the weapon and animation tables then also prepare each row. The
 * levelUnlock column serves both as the level that opens a gun and as its region number, so the
 * unlock, recommendation and region queries all compare against it.
 */
#include "game/config/ConfigWeapon.h"

#include <algorithm>
#include <cmath>

#include "game/config/ConfigLookup.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/TextSplit.h"
#include "game/framework/util/Utils.h"

namespace VIrizuzu {

// An empty (failed or not yet loaded) table has no indexes: it simply holds no row.
template <class R>
typename WeaponTableBase<R>::RecordPtr WeaponTableBase<R>::GetConfigByID(int32_t idItem) const {
  return TableLookup::ByIndex<int32_t>(*this, "idItem", idItem);
}

template <class R>
typename WeaponTableBase<R>::RecordPtr WeaponTableBase<R>::GetConfigByName(std::string_view picName) const {
  // The index is keyed by std::string, so the view is copied into one for the search.
  return TableLookup::ByIndex<std::string>(*this, "picName", std::string(picName));
}

template <class R>
typename WeaponTableBase<R>::RecordList WeaponTableBase<R>::GetAllConfigDefault() const {
  RecordList list;
  for (const RecordPtr& row : this->records()) {
    if (row->isDefault != 0) list.push_back(row);
  }
  return list;
}

template <class R>
int32_t WeaponTableBase<R>::GetMaxLevelUnlock() const {
  // Starting from 0 makes an empty table answer 0.
  int32_t best = 0;
  for (const RecordPtr& row : this->records()) best = std::max<int32_t>(best, row->levelUnlock);
  return best;
}

template <class R>
std::string WeaponTableBase<R>::GetNextNameGunpicGunUnlock(int32_t level, int32_t& idGunRecommend) const {
  // Cleared first, so a search without a match leaves the caller with id 0 and not an older value.
  idGunRecommend = 0;
  if (level <= 0 || this->isEmpty()) return {};
  // Widened before adding, because level + 1 would overflow at the largest int32_t.
  const int64_t next = int64_t{level} + 1;
  for (const RecordPtr& row : this->records()) {
    if (row->levelUnlock == next) {
      idGunRecommend = row->idItem;
      return row->picName;
    }
  }
  return {};
}

template <class R>
std::string WeaponTableBase<R>::GetNextNameGunpicGunRecommend(int32_t level, int32_t& idGunRecommend) const {
  // Ends: a level below the largest region climbs to it; any other level drops to just below it,
  // where the largest region's own gun matches.
  const int32_t maxRegion = GetMaxLevelUnlock();
  while (true) {
    const std::string found = GetNextNameGunpicGunUnlock(level, idGunRecommend);
    if (!found.empty() || level <= 0 || this->isEmpty()) return found;
    // With guns at 1, 2 and 5, level 3 finds nothing at 4, climbs to 4 and matches 5; level 9
    // drops to 4 and matches the same gun. If the largest region is 1, the drop gives 0 and the
    // loop ends with an empty name.
    level = level < maxRegion ? level + 1 : maxRegion - 1;
  }
}

template <class R>
void WeaponTableBase<R>::OnDataLoaded() {
  // The base class depends on R, so this-> and template are needed for the compiler to parse the
  // call as a member template.
  this->template RebuildIndexField<int32_t>("idItem");
  this->template RebuildIndexField<std::string>("picName");
}

// The template's bodies live in this source file, so other sources can link only against the
// record types instantiated here. A further record type needs its own line.
template class WeaponTableBase<ItemConfig>;
template class WeaponTableBase<ItemConfigSniper>;

int32_t ConfigWeapon::GetLevelUnlockByID(int32_t gunid) const {
  for (const RecordPtr& row : records()) {
    if (row->idItem == gunid) return row->levelUnlock;
  }
  // An unknown id gives -1, whereas GetRegionIdBySpecGunName places an unknown name in region 1.
  return -1;
}

std::vector<int32_t> ConfigWeapon::GetAllGunIdByRegion(int32_t regionID) const {
  std::vector<int32_t> ids;
  for (const RecordPtr& row : records()) {
    if (row->levelUnlock == regionID) ids.push_back(row->idItem);
  }
  return ids;
}

int32_t ConfigWeapon::GetRegionIdBySpecGunName(std::string_view picName) const {
  const RecordPtr row = GetConfigByName(picName);
  return row ? row->levelUnlock : 1;
}

std::vector<std::string> ConfigWeapon::GetSpecGunNameByRegion(int32_t regionID, int32_t gunType) const {
  std::vector<std::string> names;
  for (const RecordPtr& row : records()) {
    if (row->levelUnlock == regionID && row->gunType == gunType) names.push_back(row->picName);
  }
  return names;
}

float ConfigWeapon::GetFakeAttribute(int32_t gunid, int32_t attribute) const {
  // Reads the registry's weapon table and not this object's rows, so the answer does not depend on
  // the instance asked.
  const RecordPtr row = ConfigManager::instance().configItem()->GetConfigByID(gunid);
  return row ? ParseFakeAttribute(row->fakeAttributes, attribute) : 0.0f;
}

float ConfigWeapon::ParseFakeAttribute(std::string_view fakeAttributes, int32_t attribute) {
  const std::vector<std::string_view> pieces = GFramework::SplitDroppingEmpty(fakeAttributes, '|');
  // Empty pieces are already dropped, so a blank cell changes the count: "10|20||40|50" leaves
  // four pieces and gives 0 for every attribute, while "10|20|30|40|50" gives 30 for attribute 2.
  if (pieces.size() != 5 || attribute < 0 || attribute >= 5) return 0.0f;
  // A table cell that is no number shows 0 rather than stopping the screen.
  const float value = GFramework::Utils::ParseFloat(pieces[static_cast<size_t>(attribute)]).value_or(0.0f);
  // Keeps an infinity or NaN from reaching the caller.
  return std::isfinite(value) ? value : 0.0f;
}

void ConfigWeapon::OnDataLoaded() {
  // This override replaces the base version, so without this call the id and name indexes would
  // not be built.
  WeaponTableBase::OnDataLoaded();
  for (const RecordPtr& row : records()) row->Init();
}

// Packs the flat position, rotation and scale columns into vectors and quaternions. The results
// are copies: a column changed later shows up only after another call.
void GunConfigRecord::ParseData() {
  hlocalPosition = {hpX, hpY, hpZ};
  hlocalRotation = hm::Quaternion::Euler(hrX, hrY, hrZ);
  hlocalScale = {hsX, hsY, hsZ};
  glocalPosition = {gpX, gpY, gpZ};
  glocalRotation = hm::Quaternion::Euler(grX, grY, grZ);
  glocalScale = {gsX, gsY, gsZ};
}

ConfigWeaponAnim::RecordPtr ConfigWeaponAnim::GetConfigByAnimName(std::string_view animName) const {
  return TableLookup::ByIndex<std::string>(*this, "animName", std::string(animName));
}

void ConfigWeaponAnim::OnDataLoaded() {
  RebuildIndexField<std::string>("animName");
  for (const RecordPtr& row : records()) row->ParseData();
}

ConfigWeaponUpgradeEffect::RecordPtr ConfigWeaponUpgradeEffect::GetConfigByID(int32_t itemid) const {
  return TableLookup::ByIndex<int32_t>(*this, "idItem", itemid);
}

void ConfigWeaponUpgradeEffect::OnDataLoaded() { RebuildIndexField<int32_t>("idItem"); }

ConfigConvertGunToReward::RecordPtr ConfigConvertGunToReward::GetConfigByGunPic(std::string_view gunPic) const {
  return TableLookup::ByIndex<std::string>(*this, "GunPic", std::string(gunPic));
}

void ConfigConvertGunToReward::OnDataLoaded() { RebuildIndexField<std::string>("GunPic"); }

}  // namespace VIrizuzu
