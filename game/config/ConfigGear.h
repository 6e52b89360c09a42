#pragma once
// Mods (fitted into mod slots; they change the guns in battle or bring a drone), mod slots, mod
// trade-in points, drones, PvP gear pieces with their upgrade levels and damage bands, and the
// equipment zombies wear.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

enum class ModType : int32_t {
  InstantReload = 1, MoreBullet = 2, FreezeZombie = 3, ExploseZombie = 4, IncreaseReloadSpeed = 5,
  IncreaseFirerate = 6, PiercingThroughZombie = 7, MoreDNAWhenKillZombie = 8, MoreTotalDNA = 9,
  MoreDNAWhenHeadKill = 10, Companion = 11
};
enum class ModCategory : int32_t { Upgradeable = 1, LimitedTime = 2 };
enum class GearType : int32_t { Head = 1, Shouder = 2, Shirt = 3, Trousers = 4, Arms = 5, Legs = 6, Total = 7 };

struct ModRecord {
  int32_t Id = 0;
  int32_t NameId = 0;
  int32_t DesId = 0;
  int32_t Type = 0;      // ModType
  int32_t Category = 0;  // ModCategory
  int32_t MaxLevel = 0;
  std::string strBaseStat;     // level-1 stats, "a|b|..."
  std::string strUpgradeStat;  // increase per level above 1, same positions
  std::string iconName;
  std::string none;
  // Parsed by ParseData: the positions where both pieces are numbers, aligned.
  std::vector<float> BaseStats;
  std::vector<float> UpgradeStat;

  void ParseData();

  HM_TABLE_RECORD(ModRecord, HM_COL(Id), HM_COL(NameId), HM_COL(DesId), HM_COL(Type),
                  HM_COL(Category), HM_COL(MaxLevel), HM_COL(strBaseStat), HM_COL(strUpgradeStat),
                  HM_COL(iconName), HM_COL(none).Null(""))
};

class ConfigMod : public GFramework::GConfigDataTable<ModRecord> {
 public:
  ConfigMod() : GConfigDataTable("ConfigMod") {}
  RecordPtr GetModConfigById(int32_t id) const;
  // The index's list of rows of that type or category, in file order; null when none.
  std::shared_ptr<RecordList> GetModConfigByType(int32_t type) const;
  std::shared_ptr<RecordList> GetModConfigByCategory(int32_t category) const;
  RecordPtr GetModConfigByIconName(const std::string& iconname) const;

 protected:
  void OnDataLoaded() override;
};

// One drone mod at one level.
struct ModDroneRecord {
  int32_t id = 0;
  int32_t level = 0;
  float idleTime = 0;
  float moveTime = 0;
  int32_t bulletsPerMove = 0;
  int32_t clipSize = 0;
  int32_t damage = 0;  // per cent of the player's gun's damage
  float reloadTime = 0;
  float moveSpeed = 0;
  float RadaRange = 0;
  float AttackRange = 0;

  // Takes the other row's combat values; level, speed and ranges stay.
  void Assign(const ModDroneRecord& rec);

  HM_TABLE_RECORD(ModDroneRecord, HM_COL(id), HM_COL(level), HM_COL(idleTime), HM_COL(moveTime),
                  HM_COL(bulletsPerMove), HM_COL(clipSize), HM_COL(damage), HM_COL(reloadTime),
                  HM_COL(moveSpeed), HM_COL(RadaRange), HM_COL(AttackRange))
};

class ConfigModDrone : public GFramework::GConfigDataTable<ModDroneRecord> {
 public:
  ConfigModDrone() : GConfigDataTable("ConfigModDrone") {}
  // The row of that id and level; otherwise the id's highest level (first of equals); null for an
  // unknown id.
  RecordPtr GetModConfigByIdLevel(int32_t id, int32_t level) const;
};

struct ModSlotRecord {
  int32_t Id = 0;
  int32_t unlockbygold = 0;    // 0: not for gold
  int32_t unlockbygear = 0;    // gear points; 0: not by gear
  int32_t unlockbypaying = 0;  // store product; below 1: not for money
  std::string defaultPayPrice;

  HM_TABLE_RECORD(ModSlotRecord, HM_COL(Id), HM_COL(unlockbygold), HM_COL(unlockbygear),
                  HM_COL(unlockbypaying), HM_COL(defaultPayPrice).Null(""))
};

class ConfigModSlot : public GFramework::GConfigDataTable<ModSlotRecord> {
 public:
  ConfigModSlot() : GConfigDataTable("ConfigModSlot") {}
  RecordPtr GetModConfigById(int32_t id) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("Id"); }
};

struct ModTradeRecord {
  int32_t Level = 0;
  int32_t Point = 0;
  HM_TABLE_RECORD(ModTradeRecord, HM_COL(Level), HM_COL(Point))
};

class ConfigModTrade : public GFramework::GConfigDataTable<ModTradeRecord> {
 public:
  ConfigModTrade() : GConfigDataTable("ConfigModTrade") {}
  // Points of a mod of that level; MaxPoint for a level without a row.
  int32_t GetPointTradeByModLevel(int32_t level) const;

  int32_t MaxPoint = 0;  // Point of the last row

 protected:
  void OnDataLoaded() override;
};

struct GearRecord {
  int32_t gearId = 0;
  int32_t gearTypeId = 0;  // GearType
  int32_t levelUnlock = 0;  // PvP level
  int32_t priceMedal = 0;
  int32_t priceGold = 0;
  int32_t gearPoint = 0;
  int32_t nameId = 0;
  std::string iconName;
  std::string materialName;
  GearType gearType = GearType::Head;  // gearTypeId, set after loading

  void ParseData() { gearType = static_cast<GearType>(gearTypeId); }

  HM_TABLE_RECORD(GearRecord, HM_COL(gearId), HM_COL(gearTypeId), HM_COL(levelUnlock),
                  HM_COL(priceMedal), HM_COL(priceGold), HM_COL(gearPoint), HM_COL(nameId),
                  HM_COL(iconName), HM_COL(materialName))
};

class ConfigGear : public GFramework::GConfigDataTable<GearRecord> {
 public:
  ConfigGear() : GConfigDataTable("ConfigGear") {}
  RecordPtr GetConfigById(int32_t id) const;
  RecordList GetConfigsByType(GearType type) const;

 protected:
  void OnDataLoaded() override;
};

struct GearUpgradeRecord {
  int32_t gearId = 0;
  int32_t level = 0;
  int32_t priceMedal = 0;
  int32_t priceGold = 0;
  int32_t gearPoint = 0;  // gear points of the piece at this level
  HM_TABLE_RECORD(GearUpgradeRecord, HM_COL(gearId), HM_COL(level), HM_COL(priceMedal),
                  HM_COL(priceGold), HM_COL(gearPoint))
};

class ConfigGearUpgrade : public GFramework::GConfigDataTable<GearUpgradeRecord> {
 public:
  ConfigGearUpgrade() : GConfigDataTable("ConfigGearUpgrade") {}
  RecordPtr GetConfigByIdAndLevel(int32_t id, int32_t level) const;
  RecordList GetConfigsById(int32_t id) const;
  // The number of rows of that gear (0 when none).
  int32_t GetMaxLevel(int32_t gearid) const;
};

struct DroneDataRecord {
  int32_t droneId = 0;
  std::string uiPrefabPath;
  std::string battlePrefabPath;
  HM_TABLE_RECORD(DroneDataRecord, HM_COL(droneId), HM_COL(uiPrefabPath), HM_COL(battlePrefabPath))
};

class ConfigDroneData : public GFramework::GConfigDataTable<DroneDataRecord> {
 public:
  ConfigDroneData() : GConfigDataTable("ConfigDroneData") {}
  RecordPtr GetDroneDataConfigById(int32_t id) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("droneId"); }
};

// The damage of one hit on a PvP bot stays in [MinDamage, MaxDamage] while the player's gear points
// lie in [MinGear, MaxGear].
struct DamageLimitByGearRecord {
  int32_t Id = 0;
  int32_t MinGear = 0;
  int32_t MaxGear = 0;
  int32_t MinDamage = 0;
  int32_t MaxDamage = 0;
  HM_TABLE_RECORD(DamageLimitByGearRecord, HM_COL(Id), HM_COL(MinGear), HM_COL(MaxGear),
                  HM_COL(MinDamage), HM_COL(MaxDamage))
};

class ConfigDamageLimitByGear : public GFramework::GConfigDataTable<DamageLimitByGearRecord> {
 public:
  ConfigDamageLimitByGear() : GConfigDataTable("ConfigDamageLimitByGear") {}
  // The first band holding the points; below the first band the first, otherwise the last. Null
  // for an empty table.
  RecordPtr GetConfigByGearPoint(int32_t gearpoint) const;
};

// A piece of zombie equipment: 1 a hat, 4 a shield, 9 and 14 the pumpkin head.
struct EquipmentItem {
  uint16_t EquipmentId = 0;
  uint8_t EquipmentType = 0;
  std::string SourceName;  // template name in the hat or shield folder
  uint16_t Hp = 0;
  uint16_t Damage = 0;
  HM_TABLE_RECORD(EquipmentItem, HM_COL(EquipmentId), HM_COL(EquipmentType), HM_COL(SourceName),
                  HM_COL(Hp), HM_COL(Damage))
};

class ConfigEquipment : public GFramework::GConfigDataTable<EquipmentItem> {
 public:
  ConfigEquipment() : GConfigDataTable("ConfigEquipment") {}
  RecordPtr GetEquipmentItem(uint16_t equipId) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint16_t>("EquipmentId"); }
};

// One gear piece of a player.
struct PlayerGearInfo {
  GearType type = GearType::Head;
  int32_t id = 0;  // gearId
  int32_t level = 0;
  PlayerGearInfo() = default;
  PlayerGearInfo(GearType t, int32_t gearId, int32_t gearLevel) : type(t), id(gearId), level(gearLevel) {}
};

}  // namespace VIrizuzu
