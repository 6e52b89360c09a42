// Player and PvP levels beyond their tables, global ranking places and their display, rank badges
// and the keyed look-ups of the ranking and trigger tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/config/LevelTables.h"
#include "support/LogCapture.h"
#include "tests/game/config/TableFixtures.h"

namespace {

using namespace VIrizuzu;

using test::Table;

// Levels first..last with cash 100 x level and experience 10 x level, plus an optional growth row.
std::string LevelText(int first, int last, const std::string& growthRow = "") {
  std::string text = "level\tidNameRank\texp\tmaxAPReward\tgameMoney\tpayMoney\tboostID\ticonName\tboostNum\n";
  // The growth row goes in first and carries level 0, which sets it apart from the real levels
  // that start at 1.
  if (!growthRow.empty()) text += growthRow + "\n";
  for (int level = first; level <= last; ++level) {
    // Level 50, for example, gets experience 500 and cash 5000, while the other columns are the
    // same in every row. That makes it easy to tell which row an answer was built from.
    text += std::to_string(level) + "\t77\t" + std::to_string(level * 10) + "\t1\t" +
            std::to_string(level * 100) + "\t2\t3\ticon\t4\n";
  }
  return text;
}

TEST(PlayerLevels, BeyondTheTableTheLastRowGrowsByTheGrowthRow) {
  // The growth row adds 500 experience and 1000 cash for each level past the last.
  const auto table = Table<ConfigLevelUp>(LevelText(1, 50, "0\t0\t500\t0\t1000\t0\t0\t\t0"));
  ASSERT_NE(table->configLoop, nullptr);
  EXPECT_EQ(table->maxLevelConfig, 50);
  EXPECT_EQ(table->count(), 50);  // the growth row is no level

  struct Case { int level; int cash; int exp; };
  // Growth is counted in steps from level 50. Level 53 is three steps, so cash is 5000 + 3 x 1000
  // = 8000 and experience 500 + 3 x 500 = 2000. Level 1000 is 950 steps, giving 955000 and 475500.
  for (const Case& c : {Case{50, 5000, 500}, Case{51, 6000, 1000}, Case{53, 8000, 2000},
                        Case{1000, 955000, 475500}}) {
    const auto row = table->GetConfigByLevel(c.level);
    ASSERT_NE(row, nullptr) << c.level;
    EXPECT_EQ(row->level, c.level);
    EXPECT_EQ(row->gameMoney, c.cash) << c.level;
    EXPECT_EQ(row->exp, c.exp) << c.level;
    EXPECT_EQ(row->payMoney, 2);  // the other columns are the last row's
    EXPECT_EQ(row->iconName, "icon");
  }
  const auto made = table->GetConfigByLevel(53);
  EXPECT_EQ(table->GetConfigByLevel(53), made);  // kept, not made again
  // Building the rows for 51 and above must work on copies, so the last real row still answers
  // with its own level.
  EXPECT_EQ(table->GetConfigByLevel(50)->level, 50);
  EXPECT_EQ(table->GetConfigByLevel(49)->gameMoney, 4900);
}

TEST(PlayerLevels, GrowthThatShrinksCashStopsAtZeroAndExperienceIsUnbounded) {
  // Each level past 10 takes away 300 cash and 5 experience, starting from 1000 and 100.
  const auto table = Table<ConfigLevelUp>(LevelText(1, 10, "0\t0\t-5\t0\t-300\t0\t0\t\t0"));
  EXPECT_EQ(table->GetConfigByLevel(12)->gameMoney, 400);
  // Four steps would give 1000 - 1200 = -200, which is held at 0.
  EXPECT_EQ(table->GetConfigByLevel(14)->gameMoney, 0);
  EXPECT_EQ(table->GetConfigByLevel(500)->gameMoney, 0);
  // Experience has no such floor: 490 steps take it to 100 - 2450 = -2350.
  EXPECT_EQ(table->GetConfigByLevel(500)->exp, 100 - 5 * 490);
}

TEST(PlayerLevels, WithoutGrowthRowBeyondIsTheLastRowRenamed) {
  const auto table = Table<ConfigLevelUp>(LevelText(1, 5));
  EXPECT_EQ(table->configLoop, nullptr);
  // With nothing to grow by, level 9 keeps the cash and experience of level 5 and only its level
  // number changes.
  const auto row = table->GetConfigByLevel(9);
  EXPECT_EQ(row->level, 9);
  EXPECT_EQ(row->gameMoney, 500);
  EXPECT_EQ(row->exp, 50);
  EXPECT_EQ(table->GetConfigByLevel(5)->level, 5);  // the table's row is untouched
}

TEST(PlayerLevels, NoRowToGrowFromAnswersNoneWithAnError) {
  // Three rows, but no level 3 to continue from.
  const auto table = Table<ConfigLevelUp>(LevelText(1, 2) + "7\t0\t0\t0\t0\t0\t0\t\t0\n");
  // The capture begins after the load, so the one error counted comes from the look-up itself.
  hm::test::LogCapture log;
  EXPECT_EQ(table->GetConfigByLevel(9), nullptr);
  EXPECT_EQ(log.Errors(), 1);
  ConfigLevelUp empty;
  // A table that was never loaded has no last row to continue from and answers null as well.
  EXPECT_EQ(empty.GetConfigByLevel(1), nullptr);
}

TEST(PlayerLevels, AReloadForgetsMadeUpRows) {
  auto table = Table<ConfigLevelUp>(LevelText(1, 5, "0\t0\t0\t0\t10\t0\t0\t\t0"));
  const auto before = table->GetConfigByLevel(8);
  // Before the reload, level 8 was built from level 5 with 10 cash per step. The new table ends at
  // level 6 and has no growth row, so a kept row would show the old numbers instead of 600.
  table->LoadFromString(LevelText(1, 6));
  EXPECT_EQ(table->configLoop, nullptr);
  const auto after = table->GetConfigByLevel(8);
  EXPECT_NE(after, before);
  EXPECT_EQ(after->gameMoney, 600);
}

TEST(PvPLevels, BeyondTheTableACopyOfTheLastRow) {
  std::string text = "level\texp\tlevelReward\n";
  for (int level = 1; level <= 30; ++level) {
    text += std::to_string(level) + "\t" + std::to_string(level * 7) + "\t" + std::to_string(level) + "\n";
  }
  const auto table = Table<ConfigLevelPvP>(text);
  EXPECT_EQ(table->GetMaxLevel(), 30);
  // Unlike player levels there is no growth here: level 200 keeps the 30 x 7 = 210 experience of
  // the last row.
  const auto far = table->GetConfigByLevel(200);
  ASSERT_NE(far, nullptr);
  EXPECT_EQ(far->level, 200);
  EXPECT_EQ(far->exp, 210);
  EXPECT_EQ(far->levelReward, 30);
  EXPECT_EQ(table->records().back()->level, 30);  // a copy, not the row
  // The made-up row is kept, so asking for the same level again gives the same object.
  EXPECT_EQ(table->GetConfigByLevel(200), far);
  EXPECT_EQ(table->GetConfigByLevel(12)->exp, 84);
}

TEST(PvPLevels, AnEmptyTableAnswersNoneAndLevelZero) {
  ConfigLevelPvP empty;
  hm::test::LogCapture log;
  EXPECT_EQ(empty.GetMaxLevel(), 0);
  // With no last row to copy the answer is null, and the miss is logged once.
  EXPECT_EQ(empty.GetConfigByLevel(3), nullptr);
  EXPECT_EQ(log.Errors(), 1);
}

std::shared_ptr<ConfigGlobalRankingReward> Ranking(const std::vector<std::string>& cells) {
  // Only the Rank cell matters to these tests. The quantities are numbered from 1 just so that the
  // rows differ.
  std::string text = "Rank\tItemType1\tItemQty1\tItemType2\tItemQty2\tgunPicName\n";
  int qty = 1;
  for (const std::string& cell : cells) text += cell + "\tgold\t" + std::to_string(qty++) + "\t\t0\t\n";
  return Table<ConfigGlobalRankingReward>(text);
}

TEST(GlobalRanking, PlacesRangesAndFractionsOfTheField) {
  // The place rows reach down to place 10, so the fraction rows divide up the remaining players.
  // With 1000 in the field that leaves 990, and place 11 is the first of them.
  const auto table = Ranking({"1", "2|3", "4|10", "0|0.1", "0.1|1"});
  EXPECT_EQ(table->GetName(), "ConfigGolbalRankingReward");
  struct Case { int64_t rank; int64_t total; std::string cell; };
  // The fraction is (place - 10) / 990, rounded up to two decimals. Place 120 gives 110/990 =
  // 0.111, so 0.12 and the last row. Place 1000 gives exactly 1 and still matches, while 1500
  // gives about 1.51 and matches nothing.
  for (const Case& c : {Case{1, 1000, "1"}, Case{3, 1000, "2|3"}, Case{7, 1000, "4|10"},
                        Case{11, 1000, "0|0.1"},   // 1/990 rounds up to 0.01
                        Case{60, 1000, "0|0.1"},   // 50/990 = 0.0505 rounds up to 0.06
                        Case{109, 1000, "0|0.1"},  // 99/990 = 0.1 exactly
                        Case{120, 1000, "0.1|1"}, Case{500, 1000, "0.1|1"},
                        Case{1000, 1000, "0.1|1"}, Case{1500, 1000, ""}}) {
    const auto row = table->GetConfigByRank(c.rank, c.total);
    // A null row is compared as an empty string, which is how the table of cases writes "no
    // reward".
    EXPECT_EQ(row ? row->Rank : std::string(), c.cell) << "place " << c.rank;
  }
}

TEST(GlobalRanking, ABadRangeCellIsSkippedWithAnErrorAndASingleWordNeverMatches) {
  // "top" has no bar, so it is taken as a single place that no number equals, and no error is
  // logged. "a|b" is a range whose ends are not numbers.
  const auto table = Ranking({"top", "a|b", "1|5", "0|1"});
  hm::test::LogCapture log;
  EXPECT_EQ(table->GetConfigByRank(3, 100)->Rank, "1|5");
  // The count is read before the next look-up, so it covers one pass over the rows.
  EXPECT_EQ(log.Errors(), 1);
  // Place 50 lies 45 behind the last place range in a field of 95, a fraction of about 0.48, which
  // falls within 0|1.
  EXPECT_EQ(table->GetConfigByRank(50, 100)->Rank, "0|1");
}

TEST(GlobalRanking, FractionRowsNeedPlayersBehindThePlaceRanges) {
  const auto table = Ranking({"1|10", "0|1"});
  // Taking the 10 ranged places from a field of 10 leaves no players to divide by, so fraction
  // rows must not be tried. With a field of 20 the same place gives 1/10.
  EXPECT_EQ(table->GetConfigByRank(11, 10), nullptr);  // the whole field is in the place range
  EXPECT_EQ(table->GetConfigByRank(11, 20)->Rank, "0|1");
}

TEST(GlobalRanking, RangeRowsListedAndDisplayed) {
  const auto table = Ranking({"1", "2|3", "0|0.1"});
  // The single place "1" is left out. Both kinds of range, places and fractions, are listed in
  // table order.
  const auto ranges = table->GetAllGroupRankConfigs();
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(ranges[0]->Rank, "2|3");
  EXPECT_EQ(ranges[1]->Rank, "0|0.1");

  struct Case { std::string cell; std::string shown; };
  // Fractions are shown as percentages and places with a number sign. Empty pieces are dropped, so
  // "|7|" reads as the single place 7. Three pieces, or ends that are not numbers, give an empty
  // text.
  for (const Case& c : {Case{"5", "5"}, Case{"4|10", "#4 - #10"}, Case{"1.5|20", "#1.5 - #20"},
                        Case{"0.05|0.1", "5% - 10%"}, Case{"0.1|0.25", "10% - 25%"},
                        Case{"0.125|0.5", "12% - 50%"},  // a half goes to the even number
                        Case{"|7|", "7"}, Case{"1|2|3", ""}, Case{"a|b", ""}, Case{"", ""}}) {
    // The display text depends on the Rank cell alone, so a row made by hand is enough.
    ConfigGlobalRankingRewardRecord row;
    row.Rank = c.cell;
    EXPECT_EQ(row.RankToDisplay(), c.shown) << c.cell;
  }
}

TEST(RankBadges, AboveTheTableTheLastBadgeAndEmptyCellsTakeDefaults) {
  const auto table = Table<ConfigRankIcon>(
      "ID\tback1\tback2\ticon1\ticon2\ticon3\ticon4\ticon5\tobIndexNeo\tadjustY\n"
      "1\tb\t\ti\t\t\t\t\t\t\n"
      "2\tb\t\ti\t\t\t\t\t2\t1.5\n"
      "3\tc\t\tj\tk\t\t\t\t3\t-2\n");
  // The first row leaves obIndexNeo and adjustY empty, and both must load as 0 instead of failing
  // the load.
  const auto first = table->GetConfigByLevel(1);
  EXPECT_EQ(first->obIndexNeo, 0);
  EXPECT_EQ(first->adjustY, 0);
  EXPECT_EQ(first->back2, "");
  EXPECT_EQ(table->GetConfigByLevel(2)->adjustY, 1.5f);
  // The fallback uses the row count as the badge number: three rows, so ID 3.
  for (int above : {4, 40, 300}) EXPECT_EQ(table->GetConfigByLevel(above)->ID, 3) << above;

  // Ranks that skip numbers: no badge numbered after the row count.
  const auto gaps = Table<ConfigRankIcon>(
      "ID\tback1\tback2\ticon1\ticon2\ticon3\ticon4\ticon5\tobIndexNeo\tadjustY\n"
      "5\tb\t\t\t\t\t\t\t\t\n7\tb\t\t\t\t\t\t\t\t\n");
  // Two rows make the fallback look for ID 2, which does not exist, so the answer is null even
  // though badge 7 is there.
  EXPECT_EQ(gaps->GetConfigByLevel(9), nullptr);
  EXPECT_EQ(ConfigRankIcon().GetConfigByLevel(1), nullptr);
}

TEST(RankingTables, KeyedLookUps) {
  const auto pvp = Table<ConfigPvP>("Id\tDiff\tTierRewardConfig\tGlobalRankingConfig\n3\tHard\tTierA\tGlobalA\n");
  // The key is the Id cell, not the row's position: the only row answers to 3.
  EXPECT_EQ(pvp->GetConfigById(3)->GlobalRankingConfig, "GlobalA");
  EXPECT_EQ(pvp->GetConfigById(4), nullptr);

  const auto rewards = Table<ConfigPvPRankReward>("rank\texp\treward\n1\t30\t300\n2\t20\t200\n");
  EXPECT_EQ(rewards->GetConfigByRank(2)->reward, 200);
  EXPECT_EQ(rewards->GetConfigByRank(3), nullptr);

  const auto tiers = Table<ConfigTierRankingReward>("Tier\tDNA\tReward\n1\t0\tcash:5\n2\t50\tgold:1|aid:2\n");
  // The reward text comes back whole. Splitting it at the bar is left to the caller.
  EXPECT_EQ(tiers->GetConfigById(2)->Reward, "gold:1|aid:2");

  auto missions = Table<ConfigTriggerMission>(
      "index\tnamePack\tmissionMin\tmissionMax\tpackID\tpackIDBackup\n1\tA\t3\t6\t10\t11\n");
  EXPECT_EQ(missions->GetConfigByIndex(1)->packIDBackup, 11);
  EXPECT_EQ(missions->GetConfigByIndex(2), nullptr);
  // Comparing addresses shows that the list is the table's own record list and not a copy, so it
  // lives only as long as the table.
  EXPECT_EQ(&missions->GetListItem(), &missions->records());

  const auto ranks = Table<ConfigTriggerRank>("index\tnamePack\trank\tpackID\tpackIDBackup\n4\tB\t10\t20\t21\n");
  // The row has index 4 and rank 10, so finding it by 4 shows which column is the key.
  EXPECT_EQ(ranks->GetConfigByIndex(4)->rank, 10);

  const auto rates = Table<ConfigRateCompetency>("modeId\tmodeName\tX\tY\tZ\tT\n2\tHunt\t1\t2\t3\t4.5\n");
  EXPECT_EQ(rates->GetRateCompetency(2)->T, 4.5f);
  const auto groups = Table<ConfigRateGroupZombie>(
      "modeId\tmodeName\tweakZombie\tnormalZombie\tstrongZombie\n2\tHunt\t5\t3\t1\n");
  EXPECT_EQ(groups->GetRateGroupZombie(2)->strongZombie, 1);
  // An unlisted mode answers null, with no default group to fall back on.
  EXPECT_EQ(groups->GetRateGroupZombie(1), nullptr);
}

}  // namespace
