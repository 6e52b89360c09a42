#pragma once
// Body armour: the armours with their base points (ConfigPlayerArmor) and the upgrade levels
// shared by every armour (ConfigUpgradeArmor). Upgrade levels have no top: beyond the last row, the
// loop row (level 0 in the file) adds its points and price once per further level.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

struct ConfigUpgradeArmorRecord {
  int32_t level = 0;         // 1, 2, ...; 0 marks the loop row
  uint8_t treeUpgrade = 0;   // not read
  int32_t valueArmor = 0;    // points added to the base; per further level in the loop row
  int32_t percentReduce = 0; // per cent of each hit the armour takes
  uint8_t priceType = 0;     // 0 cash, 1 gold
  int32_t price = 0;         // price of the level; per further level in the loop row

  std::shared_ptr<ConfigUpgradeArmorRecord> CloneMe() const {
    return std::make_shared<ConfigUpgradeArmorRecord>(*this);
  }

  HM_TABLE_RECORD(ConfigUpgradeArmorRecord, HM_COL(level), HM_COL(treeUpgrade), HM_COL(valueArmor),
                  HM_COL(percentReduce), HM_COL(priceType), HM_COL(price))
};

class ConfigUpgradeArmor : public GFramework::GConfigDataTable<ConfigUpgradeArmorRecord> {
 public:
  ConfigUpgradeArmor() : GConfigDataTable("ConfigUpgradeArmor") {}

  // The row of a level; beyond the table a row made from the last one and the loop row (sums
  // saturate at 2147483647), kept so that the same level answers the same row. Null for an empty
  // table and for levels below 1 that have no row (logged).
  RecordPtr GetConfig(int32_t level);
  bool ContainsLevel(int32_t level) const {
    (void)level;
    return true;
  }
  int32_t GetMaxLevel() const { return 2147483647; }

  RecordPtr configLoop;
  std::unordered_map<int32_t, RecordPtr> dicConfigLoop;

 protected:
  void OnDataLoaded() override;

 private:
  RecordPtr MakeBeyondTable(int32_t level) const;
};

struct ConfigPlayerArmorRecord {
  int32_t ID = 0;
  std::string name;
  int32_t price = 0;
  int32_t iTypePrice = 0;  // not read
  int32_t armor = 0;       // base points
  std::string image;
  int32_t treeUpgrade = 0;  // not read

  // The registry's upgrade row of that level (null when there is none).
  std::shared_ptr<ConfigUpgradeArmorRecord> GetConfig(int32_t curentlevel) const;
  std::shared_ptr<ConfigUpgradeArmorRecord> GetInfoUpgradeArmor(int32_t level) const { return GetConfig(level); }
  // Base points plus the level's points (saturating); the base alone without an upgrade row.
  int32_t GetTotalArmor(int32_t level) const;
  int32_t GetMaxLevelUpgrade() const { return 2147483647; }
  // The cash price of repairing to full: 50 per missing point (0 when nothing is missing).
  int32_t GoldRepair(int32_t currentDurability, int32_t level) const;
  // Whether the player can pay the upgrade of that level; when not, the wallet is asked for the
  // shortfall dialog. Never takes money.
  bool CanUpgrade(int32_t level) const;

  HM_TABLE_RECORD(ConfigPlayerArmorRecord, HM_COL(ID), HM_COL(name), HM_COL(price), HM_COL(iTypePrice),
                  HM_COL(armor), HM_COL(image), HM_COL(treeUpgrade))
};

class ConfigPlayerArmor : public GFramework::GConfigDataTable<ConfigPlayerArmorRecord> {
 public:
  ConfigPlayerArmor() : GConfigDataTable("ConfigPlayerArmor") {}
  RecordPtr GetConfigPlayerRecordByID(int32_t id) const;
  const RecordList& GetAllConfigRecord() const { return records(); }

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("ID"); }
};

}  // namespace VIrizuzu
