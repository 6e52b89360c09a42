/*
 * Answers lookups in the placement tables: a key that picks one row goes through an index built at
 * load, while a match on two fields, or one that may return several rows, tests the rows instead.
 */
#include "game/config/ConfigPlacement.h"

#include "game/config/ConfigLookup.h"

namespace VIrizuzu {

ConfigPlayerPosition::RecordPtr ConfigPlayerPosition::GetConfigBySceneId(uint16_t sceneid, uint16_t pos) const {
  return TableLookup::First(*this, [&](const Record& r) { return r.SceneId == sceneid && r.PosIndex == pos; });
}

ConfigPlayerPosition::RecordPtr ConfigPlayerPosition::GetConfigPlayerPosRecordById(uint16_t id) const {
  return TableLookup::ByIndex<uint16_t>(*this, "PlayerPosId", id);
}

ConfigPlayerMoving::RecordList ConfigPlayerMoving::GetConfigsById(uint16_t id) const {
  return TableLookup::Filter(*this, [&](const Record& r) { return r.Id == id; });
}

ConfigPosition::RecordPtr ConfigPosition::GetConfigByID(uint8_t idPosition) const {
  return TableLookup::ByIndex<uint8_t>(*this, "idPosition", idPosition);
}

ConfigSceneRotate::RecordPtr ConfigSceneRotate::GetConfigSceneRotateRecordByIDScene(uint16_t IDScene) const {
  return TableLookup::ByIndex<uint16_t>(*this, "IDScene", IDScene);
}

ConfigSwitchDirection::RecordPtr ConfigSwitchDirection::GetConfigByMapID(int32_t IDMap) const {
  return TableLookup::ByIndex<int32_t>(*this, "IDMap", IDMap);
}

// With 3 rows the draw gives 0, 1 or 2, as the upper bound is exclusive. The empty test must come
// first, since an empty table has no row to index.
std::string ConfigOBRandomScene::GetRandomName() {
  if (isEmpty()) return {};
  return records()[static_cast<size_t>(ran.Next(0, count()))]->name;
}

}  // namespace VIrizuzu
