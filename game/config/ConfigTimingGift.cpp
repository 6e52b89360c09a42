/*
 * Serves the lucky spin's two tables: single rows come from the index each table rebuilds on load,
 * while a reel's prizes and the spin waits are read straight from the row list.
 */
#include "game/config/ConfigTimingGift.h"

#include <algorithm>

#include "game/config/ConfigLookup.h"

namespace VIrizuzu {

ConfigTimingGiftItem::RecordPtr ConfigTimingGiftItem::GetConfigByID(uint8_t idItem) const {
  return TableLookup::ByIndex<uint8_t>(*this, "idItem", idItem);
}

ConfigTimingGiftItem::RecordList ConfigTimingGiftItem::GetAllItemOfSpin(uint8_t spinPanelID) const {
  RecordList prizes;
  for (const RecordPtr& row : records()) {
    if (row->spinPanelID == spinPanelID) prizes.push_back(row);
  }
  return prizes;
}

ConfigTimingGiftFreeTime::RecordPtr ConfigTimingGiftFreeTime::GetConfigByID(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "id", id);
}

int32_t ConfigTimingGiftFreeTime::GetTimeToSpin(int32_t index) const {
  if (isEmpty()) return 0;
  // The empty check above keeps the upper bound from being -1, which std::clamp does not allow.
  // With 4 rows, 9 becomes position 3.
  const int32_t position = std::clamp(index, 0, count() - 1);
  return records()[static_cast<size_t>(position)]->timeToSpin;
}

}  // namespace VIrizuzu
