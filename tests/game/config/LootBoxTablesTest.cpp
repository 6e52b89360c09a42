// Loot box kinds: reward ranges parsed once loaded, the texts emptied, bad texts refused; the
// conversion of event boxes; the battle chests with their rate tables, reached by accessor name,
// and the live event's fallback.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "game/config/ConfigLootBox.h"
#include "game/config/GLootBoxConfig.h"
#include "game/online/UserData.h"
#include "tests/game/config/TableFixtures.h"
#include "tests/game/config/OfferTestRows.h"

namespace VIrizuzu {
namespace {

using test::MakeTable;

TEST(LootBox, RewardTextsBecomeRangesAndAreEmptied) {
  const auto boxes = MakeTable<ConfigLootBox>({
      {{"Type", "2"}, {"RewardCash", "2000;5000"}, {"RewardGold", ""}, {"RewardBoost", "40;1;2"},
       {"RewardConsumable", " 60 ; 1 ;3;9"}, {"RewardSkinPart", "1;-1;2"}},
      {{"Type", "3"}},
  });
  const auto box = boxes->GetConfigById(2);
  ASSERT_TRUE(box);
  const std::array<int32_t, 13> parsed = {box->MinCash, box->MaxCash, box->MinGold, box->MaxGold, box->RateBoost,
                                          box->MinBoost, box->MaxBoost, box->RateConsumable, box->MinConsumable,
                                          box->MaxConsumable, box->NumofTypeSkinPart, box->MinNumofSkinPart,
                                          box->MaxNumofSkinPart};
  EXPECT_EQ(parsed, (std::array<int32_t, 13>{2000, 5000, 0, 0, 40, 1, 2, 60, 1, 3, 1, -1, 2}));
  for (const std::string* text : {&box->RewardCash, &box->RewardGold, &box->RewardBoost, &box->RewardConsumable,
                                  &box->RewardSkinPart}) {
    EXPECT_EQ(*text, "");
  }
  EXPECT_EQ(boxes->GetConfigById(3)->MaxCash, 0);
  EXPECT_FALSE(boxes->GetConfigById(9));
  EXPECT_NE(box->DebugText().find("--- MinCash:2000"), std::string::npos);
}

TEST(LootBox, ATextWithTooFewOrBadPiecesFailsTheLoad) {
  for (const char* cash : {"500", "500;", ";500", "5x;10", "500;99999999999"}) {
    EXPECT_THROW(MakeTable<ConfigLootBox>({{{"Type", "1"}, {"RewardCash", cash}}}), std::invalid_argument) << cash;
  }
  EXPECT_THROW(MakeTable<ConfigLootBox>({{{"Type", "1"}, {"RewardSkinPart", "1;2"}}}), std::invalid_argument);
}

TEST(LootBox, EventBoxesTurnIntoTheirTargetOrNone) {
  const auto convert = MakeTable<ConfigConvertEventLootBox>({{{"EventBoxId", "101"}, {"TargetBoxId", "2"}}});
  EXPECT_EQ(convert->GetConfigByEventBoxId(101)->TargetBoxId, 2);
  EXPECT_FALSE(convert->GetConfigByEventBoxId(102));
  EXPECT_FALSE(ConfigConvertEventLootBox().GetConfigByEventBoxId(101));
}

// The registry's entries of the chest tables, swapped in for one test and put back afterwards.
class ChestTables : public testing::Test {
 protected:
  ~ChestTables() override {
    auto& registry = ConfigManager::instance();
    for (const char* key : {"glootbox", "glootbox_event"}) registry.gameConfigs.erase(key);
    registry.context.isValidEventTime = nullptr;
  }
  static void Serve(const char* key, std::shared_ptr<GLootBoxConfig> table) {
    ConfigManager::instance().gameConfigs[key] = std::move(table);
  }
};

TEST_F(ChestTables, ALookUpFallsBackToTheEventBoxesOnlyWhileTheEventRuns) {
  const auto boxes = MakeTable<GLootBoxConfig>({{{"id", "1"}, {"name", "WOODEN"}, {"paymentId", "7"}}});
  Serve("glootbox", boxes);
  Serve("glootbox_event", MakeTable<GLootBoxConfig>({{{"id", "101"}, {"name", "PUMPKIN"}, {"paymentId", "9"}}}));
  EXPECT_EQ(boxes->GetLootBoxByName("WOODEN")->id, 1);
  EXPECT_EQ(boxes->GetLootBoxByPaymentId(7)->id, 1);
  EXPECT_FALSE(boxes->GetLootBox(101)) << "no live event";

  ConfigManager::instance().context.isValidEventTime = [] { return true; };
  EXPECT_EQ(boxes->GetLootBox(101)->name, "PUMPKIN");
  EXPECT_EQ(boxes->GetLootBoxByName("PUMPKIN")->id, 101);
  EXPECT_EQ(boxes->GetLootBoxByPaymentId(9)->id, 101);
  EXPECT_FALSE(boxes->GetLootBox(5));
  EXPECT_FALSE(GLootBoxConfig().GetLootBox(1)) << "an empty table answers none, not an exception";
}

TEST_F(ChestTables, ASlotKeepsItsRowOnceFound) {
  Serve("glootbox", MakeTable<GLootBoxConfig>({{{"id", "2"}, {"waitTime", "60"}}}));
  DataNetworkTransfer::UserData::LootBoxData slot;
  slot.boxId = 3;
  EXPECT_FALSE(slot.GetConfig());
  slot.boxId = 2;
  const auto row = slot.GetConfig();
  ASSERT_TRUE(row) << "an unknown id is looked up again";
  Serve("glootbox", MakeTable<GLootBoxConfig>({{{"id", "2"}, {"waitTime", "5"}}}));
  EXPECT_EQ(slot.GetConfig(), row);
  slot.ResetConfig();
  EXPECT_EQ(slot.GetConfig()->waitTime, 5.f);
  EXPECT_EQ(row->ToString(), "LootBox: id=2 name= wait=60 mins");
}

TEST(ChestRates, GunsAreRowsOfTypeGunExactlyAndWeightsAddUp) {
  const auto items = MakeTable<GLootBoxItemRateConfig>({{{"type", "gun"}, {"rate", "5"}},
                                                        {{"type", "Gun"}, {"rate", "7"}},
                                                        {{"type", "mod"}, {"rate", "2147483647"}}});
  using T = GLootBoxItemRateRecord::ItemType;
  EXPECT_EQ(items->records()[0]->itemType, T::GUN);
  EXPECT_EQ(items->records()[1]->itemType, T::MOD);
  EXPECT_EQ(items->GetTotalPercent(), static_cast<int32_t>(0x80000000u + 11u)) << "wraps as 32 bits do";
  const auto levels = MakeTable<GLootBoxModLevelRateConfig>(
      {{{"level", "1"}, {"rate_upgradablemod", "50"}, {"rate_limitedtimemod", "60"}},
       {{"level", "2"}, {"rate_upgradablemod", "30"}, {"rate_limitedtimemod", "0"}}});
  EXPECT_EQ(levels->GetTotalPercentUpgradable(), 80);
  EXPECT_EQ(levels->GetTotalPercentLimitedTime(), 60);
  const GLootBox box{.loseDropRate = 1, .smallWinDropRate = 2, .bigWinDropRate = 3};
  EXPECT_EQ(GLootBoxConfig::getDropRate(box, GLootBox::Mode::WinBig), 3);
  EXPECT_EQ(GLootBoxConfig::getDropRate(box, static_cast<GLootBox::Mode>(7)), 0);
}

class BuiltInChests : public test::BuiltInTablesTest {};

TEST_F(BuiltInChests, EveryBoxNamesRateTablesTheRegistryServesByName) {
  ExpectRows(registry.configGLootBox(), "configGLootBox");
  ExpectRows(registry.configGLootBox_Event(), "configGLootBox_Event");
  bool anyFree = false;
  for (const auto& box : *registry.configGLootBox()) anyFree = anyFree || box->freePerDay > 0;
  auto all = registry.configGLootBox()->records();
  for (const auto& box : registry.configGLootBox_Event()->records()) all.push_back(box);
  for (const auto& box : all) {
    SCOPED_TRACE(box->name);
    const auto items = registry.GetConfigByName<GLootBoxItemRateConfig>(box->itemRateConfigName);
    ExpectRows(items, "item rates");
    EXPECT_GT(items->GetTotalPercent(), 0);
    const auto levels = registry.GetConfigByName<GLootBoxModLevelRateConfig>(box->modLevelRateConfigName);
    ExpectRows(levels, "mod levels");
  }
  EXPECT_TRUE(anyFree) << "a new player gets free-box timers";
  EXPECT_THROW(registry.GetConfigByName<GLootBoxItemRateConfig>("configGLootboxModLevelRate"),
               GFramework::InvalidCastError);
  EXPECT_FALSE(registry.GetConfigByName<GLootBoxItemRateConfig>("configglootboxitemrate")) << "case counts";
}

}  // namespace
}  // namespace VIrizuzu
