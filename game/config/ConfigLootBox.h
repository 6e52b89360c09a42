#pragma once
// Loot box kinds with their drop rate, opening time and reward ranges, and the regular box that a
// box of a finished live event turns into.
#include <cstdint>
#include <string>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

// One box kind. The reward texts are ";" separated ranges, parsed (and then emptied) once loaded.
struct ConfigLootBoxRecord {
  uint8_t Type = 0;
  int32_t DropRate = 0;
  uint16_t TimeOpen = 0;
  uint16_t SkipMinsPerGold = 0;
  std::string RewardCash;        // min;max
  std::string RewardGold;        // min;max
  std::string RewardBoost;       // rate;min;max
  std::string RewardConsumable;  // rate;min;max
  std::string RewardSkinPart;    // kinds;min;max

  int32_t MinCash = 0;
  int32_t MaxCash = 0;
  int32_t MinGold = 0;
  int32_t MaxGold = 0;
  int32_t RateBoost = 0;
  int32_t MinBoost = 0;
  int32_t MaxBoost = 0;
  int32_t RateConsumable = 0;
  int32_t MinConsumable = 0;
  int32_t MaxConsumable = 0;
  int32_t NumofTypeSkinPart = 0;
  int32_t MinNumofSkinPart = 0;
  int32_t MaxNumofSkinPart = 0;

  // Parses the non-empty reward texts into their values and empties them; an empty text leaves
  // its values at 0. Throws std::invalid_argument for a text with too few or bad pieces, which
  // fails the table's load.
  void ParseData();
  // The parsed values, one "--- Name:value" line each after "LootBoxConfig:".
  std::string DebugText() const;
  void PrintDebug() const;

  HM_TABLE_RECORD(ConfigLootBoxRecord, HM_COL(Type), HM_COL(DropRate), HM_COL(TimeOpen),
                  HM_COL(SkipMinsPerGold), HM_COL(RewardCash), HM_COL(RewardGold), HM_COL(RewardBoost),
                  HM_COL(RewardConsumable), HM_COL(RewardSkinPart))
};

class ConfigLootBox : public GFramework::GConfigDataTable<ConfigLootBoxRecord> {
 public:
  ConfigLootBox() : GConfigDataTable("ConfigLootBox") {}
  RecordPtr GetConfigById(uint8_t boxid) const;

 protected:
  void OnDataLoaded() override;
};

struct ConfigConvertEventLootBoxRecord {
  int32_t EventBoxId = 0;
  int32_t TargetBoxId = 0;

  HM_TABLE_RECORD(ConfigConvertEventLootBoxRecord, HM_COL(EventBoxId), HM_COL(TargetBoxId))
};

class ConfigConvertEventLootBox : public GFramework::GConfigDataTable<ConfigConvertEventLootBoxRecord> {
 public:
  ConfigConvertEventLootBox() : GConfigDataTable("ConfigConvertEventLootBox") {}
  // The conversion of that event box; none when the box has none (its slot is then emptied).
  RecordPtr GetConfigByEventBoxId(int32_t eventboxid) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("EventBoxId"); }
};

}  // namespace VIrizuzu
