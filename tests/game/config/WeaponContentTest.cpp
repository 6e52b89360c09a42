/*
 * Loads the shipped weapon, skin and gear tables through a registry and cross-checks them by id
 * and name, so that a row missing from one table shows up against the others. The first test
 * builds its own registry and keeps the returned pointers, which lets it compare them with what
 * the accessors give after a reload. The second uses the shared instance, because the power
 * calculator takes its tables from there. Both open a log capture first and expect no errors at
 * the end.
 */
#include <gtest/gtest.h>

#include "game/config/ConfigGear.h"
#include "game/config/ConfigGunParts.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/profile/inventory/HSystemInventoryTypes.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu {
namespace {

// The built-in weapon, skin and gear content: every table loads through its accessor without an
// error, and the tables agree with each other.
TEST(WeaponContent, EveryTableLoadsAndTheTablesAgree) {
  // The capture has to exist before the first accessor runs, or errors logged while a table loads
  // would go uncounted.
  hm::test::LogCapture log;
  ConfigManager registry;

  // These pointers are held to the end of the test. They keep the first tables alive, so a table
  // created by a later reload cannot reuse an old address and the inequality checks below stay
  // meaningful.
  const auto weapons = registry.configItem();
  const auto combat = registry.configUpgradeItem();
  const auto anims = registry.configWeaponAnim();
  const auto parts = registry.configGunParts();
  const auto skins = registry.configItemSkin();
  const auto gloves = registry.configHandSkin();
  const auto mods = registry.configMod();
  const auto drones = registry.configModDrone();
  const auto droneData = registry.configDroneData();
  const auto gearUpgrades = registry.configGearUpgrade();
  const auto gear = registry.configGear();
  const std::vector<std::pair<const char*, const GFramework::IConfigDataTable*>> tables = {
      {"configItem", weapons.get()}, {"configUpgradeItem", combat.get()},
      {"configWeaponAnim", anims.get()}, {"configGunParts", parts.get()},
      {"configItemSkin", skins.get()}, {"configHandSkin", gloves.get()},
      {"configMod", mods.get()}, {"configModDrone", drones.get()},
      {"configDroneData", droneData.get()}, {"configGear", gear.get()},
      {"configGearUpgrade", gearUpgrades.get()}};
  for (const auto& [name, table] : tables) EXPECT_NE(table, nullptr) << name;
  // The casts to a plain pointer give tables of different classes one element type for the list.
  // The pointers are compared with null and not followed.
  for (const auto* table : {static_cast<const void*>(registry.configItemSniper().get()),
                            static_cast<const void*>(registry.configItemUpgradeEffect().get()),
                            static_cast<const void*>(registry.configRecommendGun().get()),
                            static_cast<const void*>(registry.configConvertGunToReward().get()),
                            static_cast<const void*>(registry.configConvertGunToReward_PvP().get()),
                            static_cast<const void*>(registry.configModSlot().get()),
                            static_cast<const void*>(registry.configModTrade().get()),
                            static_cast<const void*>(registry.configDamageLimitByGear().get()),
                            static_cast<const void*>(registry.configEquipment().get())}) {
    EXPECT_NE(table, nullptr);
  }
  // The emptiness test guards front(), which must not be called on an empty list. The text shown
  // is the first captured line, whatever its level.
  EXPECT_EQ(log.Errors(), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);

  EXPECT_TRUE(registry.configItemSniper()->isLoaded() && !registry.configItemSniper()->isEmpty());
  EXPECT_TRUE(registry.configModSlot()->GetModConfigById(1));
  EXPECT_GT(registry.configModTrade()->MaxPoint, 0);
  EXPECT_TRUE(registry.configDamageLimitByGear()->GetConfigByGearPoint(50));
  EXPECT_TRUE(registry.configEquipment()->GetEquipmentItem(1));
  // The map key is all lower case, while the look-up by name accepts the accessor's spelling and
  // returns the same table.
  EXPECT_TRUE(registry.gameConfigs.contains("configmodslot"));
  EXPECT_EQ(registry.GetConfigByName<ConfigModSlot>("configModSlot"), registry.configModSlot());

  // Guns across the families, ids in a byte, each with its combat row, animation set and parts.
  ASSERT_GE(weapons->count(), 8);
  for (const auto& gun : weapons->records()) {
    EXPECT_GE(gun->idItem, 1);
    EXPECT_LE(gun->idItem, 255);
    EXPECT_TRUE(combat->GetConfigById(gun->idItem)) << gun->picName;
    EXPECT_TRUE(anims->GetConfigByAnimName(gun->animName)) << gun->picName;
    // A slot without rows reports -1 levels, so asking for at least 1 demands a real Barrel
    // upgrade for the gun.
    EXPECT_GE(parts->GetPartInfosByGunId(gun->idItem)->NumPartLevels(GunPartType::Barrel), 1) << gun->picName;
    EXPECT_TRUE(registry.configConvertGunToReward()->GetConfigByGunPic(gun->picName)) << gun->picName;
    // The stat bars divide by c x (1 + fake): fractions, so a fully upgraded gun fills at least half.
    for (int stat = 0; stat < 5; ++stat) {
      // For example, a fraction of 0.45 makes the divisor 1.45c, so a value of c fills about 69
      // percent of the bar. A fraction of 1 would bring that down to exactly half.
      const float fake = ConfigWeapon::ParseFakeAttribute(gun->fakeAttributes, stat);
      EXPECT_GE(fake, 0.0f) << gun->picName << stat;
      EXPECT_LT(fake, 1.0f) << gun->picName << stat;
    }
  }
  EXPECT_FALSE(weapons->GetAllConfigDefault().empty());
  // This is the reverse of the check above: together they require the weapon and combat tables to
  // hold the same ids. The conversion to int makes the message print a number even if the id is a
  // byte.
  for (const auto& gun : combat->records()) EXPECT_TRUE(weapons->GetConfigByID(gun->idItem)) << int{gun->idItem};
  for (const auto& skin : skins->records()) EXPECT_TRUE(weapons->GetConfigByName(skin->picName)) << skin->picName;
  for (const auto& glove : gloves->records()) EXPECT_FALSE(glove->GetDetailString(nullptr).empty());

  // One drone among the mods, with its levels and models.
  const auto companions = mods->GetModConfigByType(static_cast<int32_t>(ModType::Companion));
  // Stops the test here on null, since the loop dereferences the result.
  ASSERT_TRUE(companions);
  for (const auto& mod : *companions) {
    EXPECT_TRUE(drones->GetModConfigByIdLevel(mod->Id, 1)) << mod->Id;
    EXPECT_TRUE(droneData->GetDroneDataConfigById(mod->Id)) << mod->Id;
  }
  for (const auto& mod : mods->records()) EXPECT_FALSE(mod->BaseStats.empty()) << mod->Id;
  for (const auto& piece : gear->records()) EXPECT_GT(gearUpgrades->GetMaxLevel(piece->gearId), 0);

  // The new-player tables load too, and replace the usual ones.
  registry.ReloadNRUSpecialConfig();
  EXPECT_TRUE(registry.isReloadedNRUSpecialConfig);
  EXPECT_NE(registry.configItem(), weapons);
  // The reload swaps in another table object but must keep the number of guns. The local pointer
  // still refers to the earlier table, which makes the comparison possible.
  EXPECT_EQ(registry.configItem()->count(), weapons->count());
  EXPECT_NE(registry.configUpgradeItem(), combat);
  EXPECT_FALSE(registry.configUpgradeItem()->isEmpty());
  registry.UnloadSkinConfig();
  EXPECT_NE(registry.configItemSkin(), skins);
  EXPECT_EQ(log.Errors(), 0);
}

// The first story lends gun 25 with every part at its top; it is no shop cell (gun types 0 to 2 are).
TEST(WeaponContent, TheLentTutorialGunIsFullyFittedAndNotSold) {
  hm::test::LogCapture log;
  // The power calculator reads the game's registry.
  ConfigManager& registry = ConfigManager::instance();
  const auto gun = registry.configItem()->GetConfigByID(25);
  ASSERT_TRUE(gun);
  EXPECT_FALSE(gun->gunType >= 0 && gun->gunType <= 2);
  EXPECT_EQ(gun->priceType, 3);
  const auto parts = registry.configGunParts()->GetPartInfosByGunId(25);
  ASSERT_TRUE(parts);
  // No part levels are passed in, so Calculate has to fill part_levels itself. The loop below
  // expects the highest level of each slot, using the slot's index as its GunPartType value.
  GunPowerCalculator top(25, std::nullopt);
  ASSERT_TRUE(top.Calculate());
  ASSERT_TRUE(top.part_levels);
  for (int p = 0; p < static_cast<int>(top.part_levels->size()); ++p) {
    EXPECT_EQ((*top.part_levels)[static_cast<std::size_t>(p)], parts->NumPartLevels(static_cast<GunPartType>(p)));
  }
  // Passes an explicit 0 for each slot, with the length taken from the first result. The damage
  // must then be strictly lower, which shows that the part levels reach the calculation.
  GunPowerCalculator bare(25, std::vector<std::int32_t>(top.part_levels->size(), 0));
  ASSERT_TRUE(bare.Calculate());
  EXPECT_GT(top.damage, bare.damage);
  EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
}  // namespace VIrizuzu
