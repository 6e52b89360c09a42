// Mods from the loot boxes reach the player's inventory: upgradeable copies merge into one growing
// level, limited-time copies stack per level, unknown ids are refused, and the inventory survives a
// save and a load of the profile.
#include <gtest/gtest.h>

#include "game/profile/mods/ModManager.h"
#include "tests/game/lootbox/LootBoxFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

class ModInventoryTest : public LootBoxFixture {
 protected:
  ModInventoryTest() { ModManager::Instance().modInventoryData.clear(); }
  ~ModInventoryTest() override { ModManager::Instance().modInventoryData.clear(); }
  ModManager& mods_ = ModManager::Instance();
};

TEST_F(ModInventoryTest, UpgradeableCopiesMergeLimitedTimeCopiesStackUnknownIdsAreRefused) {
  // Mod 5 is upgradeable, mod 8 limited-time (the mod table's categories).
  ASSERT_TRUE(mods_.ReceiveMod(5, 1));
  ASSERT_TRUE(mods_.ReceiveMod(5, 1));
  EXPECT_FLOAT_EQ(mods_.GetUpgradeableModInInventory(5)->level, 2.0f) << "1 and 1 give 2";
  mods_.ReceiveMod(5, 1);
  EXPECT_FLOAT_EQ(mods_.GetUpgradeableModInInventory(5)->level, 2.3f) << "1 into 2 gives 2.3";
  mods_.ReceiveMod(5, 1);
  EXPECT_NEAR(mods_.GetUpgradeableModInInventory(5)->level, 2.509053f, 1e-5f);
  EXPECT_EQ(mods_.GetUpgradeableModInInventory(5)->modStatus, ModInventory::ModStatus::upgraded);

  mods_.ReceiveMod(8, 2);
  mods_.ReceiveMod(8, 2);
  mods_.ReceiveMod(8, 3);
  EXPECT_EQ(mods_.GetLimitedTimeModInInventory(8, 2)->amount, 2);
  EXPECT_EQ(mods_.GetLimitedTimeModInInventory(8, 3)->amount, 1);
  EXPECT_EQ(mods_.modInventoryData.size(), 3u);

  hm::test::LogCapture log;
  EXPECT_FALSE(mods_.ReceiveMod(99, 1));
  EXPECT_TRUE(log.Contains("Do not have mod id = 99 in game"));
  EXPECT_EQ(mods_.modInventoryData.size(), 3u);
}

// A loot box's mods are in the saved profile, read back as they were; a damaged entry is left out.
TEST_F(ModInventoryTest, TheBoxesModsAreSavedWithTheProfileAndReadBack) {
  manager->OpenLootbox(*Box(1), LootBoxManager::GetGLootBoxItemRateConfig(1).get(),
                       LootBoxManager::GetGLootBoxModLevelRateConfig(1).get(), false, false);
  ASSERT_EQ(mods.received.size(), 2u);
  ASSERT_FALSE(mods_.modInventoryData.empty()) << "the default service keeps the mods";
  mods_.ReceiveModUpgradeable(7, 2);
  mods_.ReceiveModUpgradeable(7, 1);
  const std::string saved = mods_.ModInventoryToString();
  EXPECT_NE(saved.find("7:2.3:0:1:|"), std::string::npos) << saved;
  sys().isGameResourceChanged = true;
  sys().SaveGame();
  EXPECT_EQ(prefs.GetString("modInventoryData"), saved);

  mods_.modInventoryData.clear();
  prefs.SetString("modInventoryData", saved + "x:1:0:1:|");
  hm::test::LogCapture log;
  ASSERT_TRUE(sys().LoadGameLocal());
  EXPECT_EQ(mods_.ModInventoryToString(), saved);
  EXPECT_TRUE(log.Contains("unreadable saved mod"));
}

}  // namespace
}  // namespace VIrizuzu::test
