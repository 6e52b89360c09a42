#pragma once
// The lucky spin of the world map: the prizes of each reel and the waits between free spins.
#include <cstdint>
#include <string>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

// One prize. giftType names the grant: AddGameMoney, AddPayMoney, AddGrenades, AddAidKit, or
// AddBoostNoLimmitBullet, AddBoostNeverReload, AddBoostIncreaseDamage50, AddBoostIncreaseFireSpeed30,
// AddBoostDoubleGold, AddBoostDoubleXP, AddBoostDoubleFatalRate, AddBoostNeverRepair (BoostItems 0
// to 7 in that order).
struct ConfigTGItemData {
  uint8_t idItem = 0;
  uint8_t spinPanelID = 0;  // the reel
  std::string iconName;
  int32_t amount = 0;
  uint8_t colorID = 0;
  std::string giftType;
  int16_t giftTypeId = 0;  // reported to the lucky-draw quest counter when won
  float freeSpinRate0 = 0;
  float freeSpinRate1 = 0;
  float goldSpinRate0 = 0;
  float goldSpinRate1 = 0;

  HM_TABLE_RECORD(ConfigTGItemData, HM_COL(idItem), HM_COL(spinPanelID), HM_COL(iconName), HM_COL(amount),
                  HM_COL(colorID), HM_COL(giftType), HM_COL(giftTypeId), HM_COL(freeSpinRate0),
                  HM_COL(freeSpinRate1), HM_COL(goldSpinRate0), HM_COL(goldSpinRate1))
};

class ConfigTimingGiftItem : public GFramework::GConfigDataTable<ConfigTGItemData> {
 public:
  ConfigTimingGiftItem() : GConfigDataTable("ConfigTimingGiftItem") {}
  RecordPtr GetConfigByID(uint8_t idItem) const;
  const RecordList& GetAllConfig() const { return records(); }
  // A new list of the prizes of that reel, in file order.
  RecordList GetAllItemOfSpin(uint8_t spinPanelID) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint8_t>("idItem"); }
};

struct ConfigTGFreeTimeData {
  int32_t id = 0;
  int32_t timeToSpin = 0;  // wait before the free spin of that position

  HM_TABLE_RECORD(ConfigTGFreeTimeData, HM_COL(id), HM_COL(timeToSpin))
};

class ConfigTimingGiftFreeTime : public GFramework::GConfigDataTable<ConfigTGFreeTimeData> {
 public:
  ConfigTimingGiftFreeTime() : GConfigDataTable("ConfigTimingGiftFreeTime") {}
  RecordPtr GetConfigByID(int32_t id) const;
  const RecordList& GetAllConfig() const { return records(); }
  int getCount() const { return count(); }
  // The wait of the row at position `index`, the last row's past the end (the first's below 0);
  // 0 when the table is empty.
  int32_t GetTimeToSpin(int32_t index) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("id"); }
};

}  // namespace VIrizuzu
