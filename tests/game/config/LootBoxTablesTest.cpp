// Loot box kinds: reward ranges parsed once loaded, the texts emptied, bad texts refused; the
// conversion of event boxes.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "game/config/ConfigLootBox.h"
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

}  // namespace
}  // namespace VIrizuzu
