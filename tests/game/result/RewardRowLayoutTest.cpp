/*
 * Checks the arithmetic that lays out a row of rewards, with plain numbers and no scene or window.
 * An entry first measures itself from its number and icon, the measured widths then give the
 * places of the entries side by side, and a scroller moves a row that is too wide or too full. The
 * scroller keeps its position and direction between updates, so the order of the calls in its
 * tests matters.
 */
#include "game/battle/result/RewardRowLayout.h"

#include <gtest/gtest.h>

namespace VIrizuzu {
namespace {

using K = eTypeLuckyGift;

// The width is number + gap + trimmed icon, and iconX is the middle of that icon. PayMoney 3: the
// icon is 60 * 0.5 = 30, trimmed by 12 to 18, so the width is 40 + 5 + 18 = 63 and iconX is 40 + 5
// + 9 = 54.
TEST(RewardRowLayout, EntryWidthAndIconPlaceFollowTheKindsTrim) {
  struct Case {
    K kind;
    int value;
    float width;  // number 40, icon 60 at scale 0.5
    float iconX;
  };
  const Case cases[] = {
      {K::PayMoney, 3, 63.0f, 54.0f},    {K::GameMoney, 0, 75.0f, 60.0f},   {K::Consumable, 0, 63.0f, 54.0f},
      {K::Consumable, 1, 61.0f, 53.0f},  {K::Consumable, 2, 75.0f, 60.0f},  {K::Boost, 0, 74.0f, 59.5f},
      {K::Boost, 3, 67.0f, 56.0f},       {K::Boost, 4, 65.0f, 55.0f},       {K::Boost, 5, 75.0f, 60.0f},
      {K::Boost, -1, 75.0f, 60.0f},      {K::Piece, 0, 60.0f, 50.0f},  // no gap, no second icon
      {K::EXP, 0, 75.0f, 60.0f},
  };
  for (const Case& c : cases) {
    EndBattleItemAlignment entry{.numberWidth = 40, .iconWidth = 60, .iconScaleX = 0.5f};
    EXPECT_FLOAT_EQ(entry.Align(c.kind, c.value), c.width) << static_cast<int>(c.kind) << "/" << c.value;
    EXPECT_FLOAT_EQ(entry.GetTotalSize(), c.width);
    EXPECT_FLOAT_EQ(entry.iconX, c.iconX) << static_cast<int>(c.kind) << "/" << c.value;
  }
}

TEST(RewardRowLayout, SkinPartEntryIsMeasuredByItsSecondIconWhenTheAtlasHasIt) {
  EndBattleItemAlignment entry{.numberWidth = 40, .iconWidth = 60, .iconScaleX = 0.5f, .iconExtraScaleX = 0.8f,
                               .iconExtraAtlasWidth = 100};
  // The second icon alone sets the size: 100 * 0.8 = 80, with its centre at 40. The number's 40 is
  // not added.
  EXPECT_FLOAT_EQ(entry.Align(K::Piece, 0), 80.0f);
  EXPECT_FLOAT_EQ(entry.iconExtraX, 40.0f);
  EXPECT_FLOAT_EQ(entry.spacesize, 0.0f);
}

TEST(RewardRowLayout, EntriesArePlacedSideBySideWithGaps) {
  std::vector<EndBattleItemAlignment> entries(2);
  entries[0].totalsize = 100.0f;
  entries[1].totalsize = 60.0f;
  // The first entry starts at minus the summed width, -160. The next follows after its width and a
  // gap of 50: -160 + 100 + 50 = -10. Two entries have one gap, hence 160 + 50 = 210 below.
  EXPECT_EQ(RewardRowLayout::AlignListTotalReward(entries, 160.0f), (std::vector<float>{-160.0f, -10.0f}));
  EXPECT_TRUE(RewardRowLayout::AlignListTotalReward({}, 0.0f).empty());
  EXPECT_FLOAT_EQ(RewardRowLayout::TotalResultSize(160.0f, 2), 210.0f);
}

TEST(RewardRowLayout, TotalRowScrollsOnlyWhenWiderThanTheScreenAndReversesAtEachEnd) {
  ControlResult_Scroll fits{.TotalResult = true};
  fits.Update(1.0f, 355.0f, 9);
  EXPECT_FLOAT_EQ(fits.scrollBarH, 0.0f);

  ControlResult_Scroll wide{.TotalResult = true};
  wide.Update(1.5f, 356.0f, 1);
  // The bar moves by a third of the elapsed time: 1.5 / 3 = 0.5. A second such step would land on
  // 1, so only the sign changes.
  EXPECT_FLOAT_EQ(wide.scrollBarH, 0.5f);
  wide.Update(1.5f, 356.0f, 1);  // would reach the end: turns over, stays put
  EXPECT_FLOAT_EQ(wide.scrollBarH, 0.5f);
  EXPECT_EQ(wide.scrollBarSign, -1);
  wide.Update(0.75f, 356.0f, 1);
  EXPECT_FLOAT_EQ(wide.scrollBarH, 0.25f);
  wide.Update(0.75f, 356.0f, 1);  // reaches 0: turns over again
  EXPECT_EQ(wide.scrollBarSign, 1);
  EXPECT_FLOAT_EQ(wide.scrollBarH, 0.25f);
}

TEST(RewardRowLayout, OtherRowsScrollByTheirCountOfEntries) {
  ControlResult_Scroll row{.ItemShowMax = 4};
  row.Update(0.3f, 1000.0f, 4);
  // Four entries fit ItemShowMax, so even a width of 1000 does not scroll; the fifth entry starts
  // it although the width is 0.
  EXPECT_FLOAT_EQ(row.scrollBarH, 0.0f);
  row.Update(0.3f, 0.0f, 5);
  EXPECT_FLOAT_EQ(row.scrollBarH, 0.1f);
}

}  // namespace
}  // namespace VIrizuzu
