/*
 * Builds small gear, mod, drone and equipment tables from named text cells and checks what their
 * look-ups answer. A row's cells are parsed into a record, derived fields such as stat lists and
 * gear types are filled in, and the look-ups then hand out the records. The tests also fix what an
 * unknown key gives: null, an empty list or 0 in some tables, and a substitute row in others, such
 * as drone levels, trade points and damage bands. Each test makes its own tables, so none depends
 * on another having run.
 */
#include <gtest/gtest.h>

#include "game/config/ConfigGear.h"
#include "tests/game/config/WeaponTestTables.h"

namespace VIrizuzu {
namespace {

using hm::test::Cells;
using hm::test::MakeTable;

TEST(ModTable, StatListsKeepOnlyPositionsWhereBothAreNumbers) {
  struct Case { const char* base; const char* upgrade; std::vector<float> b; std::vector<float> u; };
  // The two texts are read position by position, and a position is dropped from both lists when
  // either side is no number. In "10|2|7" against "1|x|0.5" the 2 goes together with the x, so
  // index 1 still pairs 7 with 0.5. An empty part counts as no number.
  for (const Case& c : {Case{"10|2|7", "1|x|0.5", {10, 7}, {1, 0.5f}},
                        Case{"5", "2", {5}, {2}}, Case{"", "", {}, {}},
                        Case{"1||3", "4|5|6", {1, 3}, {4, 6}},
                        Case{"1|2|3", "4", {1}, {4}}}) {  // a shorter upgrade list ends the lists
    ModRecord mod;
    mod.strBaseStat = c.base;
    mod.strUpgradeStat = c.upgrade;
    // Splits the texts just assigned into the two lists; a loaded table does the same for its
    // rows, as the next test shows.
    mod.ParseData();
    EXPECT_EQ(mod.BaseStats, c.b) << c.base;
    EXPECT_EQ(mod.UpgradeStat, c.u) << c.base;
  }
}

TEST(ModTable, LookUpsByIdTypeCategoryAndIcon) {
  auto mod = [](int id, int type, int category, const char* icon) {
    return Cells{{"Id", std::to_string(id)}, {"Type", std::to_string(type)},
                 {"Category", std::to_string(category)}, {"iconName", icon},
                 {"strBaseStat", "10"}, {"strUpgradeStat", "5"}, {"none", ""}};
  };
  const auto table = MakeTable<ConfigMod>({mod(1, 6, 1, "a"), mod(2, 6, 2, "b"), mod(3, 11, 1, "c")});
  EXPECT_EQ(table->GetModConfigById(3)->Type, 11);
  EXPECT_EQ(table->GetModConfigById(3)->BaseStats, std::vector<float>{10});
  EXPECT_EQ(table->GetModConfigById(4), nullptr);
  ASSERT_NE(table->GetModConfigByType(6), nullptr);
  // A type without rows gives a null list and not an empty one, so callers must check before
  // asking for the size.
  EXPECT_EQ(table->GetModConfigByType(6)->size(), 2u);
  EXPECT_EQ(table->GetModConfigByType(6)->at(1)->Id, 2);
  EXPECT_EQ(table->GetModConfigByType(5), nullptr);
  EXPECT_EQ(table->GetModConfigByCategory(1)->size(), 2u);
  EXPECT_EQ(table->GetModConfigByIconName("b")->Id, 2);
  EXPECT_EQ(table->GetModConfigByIconName("z"), nullptr);
  EXPECT_EQ(ConfigMod().GetModConfigByType(6), nullptr);
}

TEST(ModDroneTable, ExactLevelElseTheIdsHighest) {
  auto drone = [](int id, int level, int clip) {
    return Cells{{"id", std::to_string(id)}, {"level", std::to_string(level)}, {"clipSize", std::to_string(clip)}};
  };
  // Rows are out of level order, and level 3 of drone 11 appears twice, with clips of 30 and 31.
  const auto table = MakeTable<ConfigModDrone>(
      {drone(11, 1, 10), drone(11, 3, 30), drone(11, 2, 20), drone(11, 3, 31), drone(12, 7, 70)});
  struct Case { int id; int level; int clip; };
  // Level 5 has no row and falls back to drone 11's highest, level 3, where the earlier of the two
  // rows is given. Level 0 goes to the highest as well, not to the lowest.
  for (const Case& c : {Case{11, 2, 20}, Case{11, 5, 30}, Case{11, 0, 30}, Case{12, 1, 70}}) {
    const auto row = table->GetModConfigByIdLevel(c.id, c.level);
    ASSERT_NE(row, nullptr) << c.id << " " << c.level;
    EXPECT_EQ(row->clipSize, c.clip) << c.id << " " << c.level;
  }
  // The fallback stays within one id: an unknown drone gives null, never another drone's row.
  EXPECT_EQ(table->GetModConfigByIdLevel(13, 1), nullptr);
}

TEST(ModDroneTable, AssignKeepsLevelSpeedAndRanges) {
  // The values fill the fields in declaration order: id and level come first, and the last three
  // are moveSpeed, RadaRange and AttackRange.
  ModDroneRecord from{11, 3, 1.5f, 2.5f, 4, 20, 50, 2.0f, 9.0f, 30.0f, 25.0f};
  ModDroneRecord to{1, 1, 0, 0, 0, 0, 0, 0, 4.0f, 18.0f, 14.0f};
  // Takes over id, clip, damage and reload time, while the target keeps its own level 1, its speed
  // of 4 and its ranges of 18 and 14.
  to.Assign(from);
  EXPECT_EQ(to.id, 11);
  EXPECT_EQ(to.clipSize, 20);
  EXPECT_EQ(to.damage, 50);
  EXPECT_FLOAT_EQ(to.reloadTime, 2.0f);
  EXPECT_EQ(to.level, 1);
  EXPECT_FLOAT_EQ(to.moveSpeed, 4.0f);
  EXPECT_FLOAT_EQ(to.RadaRange, 18.0f);
  EXPECT_FLOAT_EQ(to.AttackRange, 14.0f);
}

TEST(ModTradeTable, PointsByLevelElseTheLastRows) {
  const auto table = MakeTable<ConfigModTrade>(
      {{{"Level", "1"}, {"Point", "10"}}, {{"Level", "3"}, {"Point", "45"}}, {{"Level", "2"}, {"Point", "25"}}});
  // MaxPoint comes from the last row in the file, 25, and not from the largest value, 45, so the
  // order of the rows matters. Level 9 has no row and gets the same 25.
  EXPECT_EQ(table->MaxPoint, 25);
  EXPECT_EQ(table->GetPointTradeByModLevel(3), 45);
  EXPECT_EQ(table->GetPointTradeByModLevel(9), 25);
  EXPECT_EQ(ConfigModTrade().GetPointTradeByModLevel(1), 0);
}

TEST(GearTables, PiecesUpgradesAndSlots) {
  auto piece = [](int id, int type) {
    return Cells{{"gearId", std::to_string(id)}, {"gearTypeId", std::to_string(type)}};
  };
  const auto gear = MakeTable<ConfigGear>({piece(1, 1), piece(2, 3), piece(3, 3)});
  // The load turns the number in gearTypeId into the enum value: 3 is the shirt.
  EXPECT_EQ(gear->GetConfigById(2)->gearType, GearType::Shirt);
  EXPECT_EQ(gear->GetConfigById(4), nullptr);
  const auto shirts = gear->GetConfigsByType(GearType::Shirt);
  ASSERT_EQ(shirts.size(), 2u);
  EXPECT_EQ(shirts[1]->gearId, 3);
  EXPECT_TRUE(gear->GetConfigsByType(GearType::Legs).empty());

  std::vector<Cells> rows;
  for (int level = 1; level <= 5; ++level) {
    rows.push_back({{"gearId", "1"}, {"level", std::to_string(level)}, {"gearPoint", std::to_string(level * 5)}});
  }
  rows.push_back({{"gearId", "2"}, {"level", "1"}, {"gearPoint", "7"}});
  const auto upgrades = MakeTable<ConfigGearUpgrade>(rows);
  EXPECT_EQ(upgrades->GetMaxLevel(1), 5);
  EXPECT_EQ(upgrades->GetMaxLevel(3), 0);
  EXPECT_EQ(upgrades->GetConfigByIdAndLevel(1, 4)->gearPoint, 20);
  // There is no fallback here, unlike with drones: piece 2 has level 1 only, so level 2 gives
  // null.
  EXPECT_EQ(upgrades->GetConfigByIdAndLevel(2, 2), nullptr);
  EXPECT_EQ(upgrades->GetConfigsById(2).size(), 1u);

  const auto slots = MakeTable<ConfigModSlot>(
      {{{"Id", "1"}, {"defaultPayPrice", ""}}, {{"Id", "4"}, {"unlockbypaying", "1"}, {"defaultPayPrice", "$1.99"}}});
  // The price is kept as text, currency sign included, and an empty cell stays an empty text.
  EXPECT_EQ(slots->GetModConfigById(4)->defaultPayPrice, "$1.99");
  EXPECT_EQ(slots->GetModConfigById(1)->defaultPayPrice, "");
  EXPECT_EQ(slots->GetModConfigById(2), nullptr);
}

TEST(GearTables, DamageBandByGearPoints) {
  const auto table = MakeTable<ConfigDamageLimitByGear>(
      {{{"Id", "1"}, {"MinGear", "0"}, {"MaxGear", "99"}}, {{"Id", "2"}, {"MinGear", "100"}, {"MaxGear", "199"}}});
  struct Case { int points; int id; };
  // Both ends of a band belong to it: 99 is still in the first and 100 starts the second. Points
  // below the first band count as the first, and points above the last count as the last, so a
  // filled table answers for -5 and 250 too.
  for (const Case& c : {Case{150, 2}, Case{-5, 1}, Case{250, 2}, Case{0, 1}, Case{99, 1}, Case{100, 2}}) {
    EXPECT_EQ(table->GetConfigByGearPoint(c.points)->Id, c.id) << c.points;
  }
  EXPECT_EQ(ConfigDamageLimitByGear().GetConfigByGearPoint(10), nullptr);
}

TEST(GearTables, DronesAndZombieEquipmentById) {
  const auto drones = MakeTable<ConfigDroneData>({{{"droneId", "11"}, {"battlePrefabPath", "Prefab/Drone/D"}}});
  EXPECT_EQ(drones->GetDroneDataConfigById(11)->battlePrefabPath, "Prefab/Drone/D");
  EXPECT_EQ(drones->GetDroneDataConfigById(12), nullptr);

  // 65535 is the largest value an unsigned 16-bit number can hold; the id must come through the
  // load and the look-up unchanged.
  const auto equipment = MakeTable<ConfigEquipment>({{{"EquipmentId", "65535"}, {"Hp", "90"}}});
  EXPECT_EQ(equipment->GetEquipmentItem(65535)->Hp, 90);
  EXPECT_EQ(equipment->GetEquipmentItem(1), nullptr);
}

}  // namespace
}  // namespace VIrizuzu
