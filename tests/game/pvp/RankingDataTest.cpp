// Global ranking entries: both constructors and the opponent a ranked player's loadout makes, with
// the entries from outside that make none.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "game/config/ConfigGear.h"
#include "game/pvp/GRankingData.h"

namespace VIrizuzu {
namespace {

TEST(GRankingData, ConstructorsCountPlacesAndSplitAtTheLastUnderscore) {
  // This constructor takes a place counted from 0, so 0 becomes Rank 1. The one with a joined
  // alias below takes the rank as it is, so 7 stays 7.
  const GRankingData zeroBased("Ann", "DE", 0, 50);
  EXPECT_EQ(zeroBased.Rank, 1);
  EXPECT_TRUE(zeroBased.pvpData.empty());
  const GRankingData split("dark_knight_VN", 7, 900, "raw");
  EXPECT_EQ(split.PlayerName, "dark_knight");
  EXPECT_EQ(split.CountryCode, "VN");
  EXPECT_EQ(split.Rank, 7);
  EXPECT_EQ(split.Point, 900);
  EXPECT_EQ(split.pvpData, "raw");
}

TEST(GRankingData, AFullLoadoutMakesTheOpponent) {
  // Ten fields split by ';': aid kits, grenades, two guns as name:level, then six gears as
  // id:level. Gear 11 lands under Head and gear 16, at level 6, under Legs.
  const GRankingData row("Ann_DE", 2, 10, "4;2;Bramble:7;Thresher:5;11:1;12:2;13:3;14:4;15:5;16:6");
  hm::Random rng(3);
  const auto bot = row.GetPvPBot(0.5f, 1.5f, 0.25f, 30, 8, 8, rng);
  ASSERT_TRUE(bot);
  EXPECT_EQ(bot->aliasName, "Ann");
  EXPECT_EQ(bot->country, "DE");
  // The level is checked as a range, since the call draws on rng. The row's own place, 2, would
  // fail the lower bound.
  EXPECT_GE(bot->level, 7) << "the player's level, not the ranking's";
  EXPECT_LE(bot->level, 8) << "capped at the highest level";
  EXPECT_EQ(bot->numAidKits, 4);
  EXPECT_EQ(bot->numGrenades, 2);
  EXPECT_EQ(bot->gun01, "Bramble");
  EXPECT_EQ(bot->gun02Lv, 5);
  EXPECT_FLOAT_EQ(bot->delayTime, 0.25f);
  EXPECT_EQ(bot->percent_avoid_continuous_run, 30);
  ASSERT_EQ(bot->gearInfos.size(), 6u);
  EXPECT_EQ(bot->gearInfos.at(GearType::Head).gearId, 11);
  EXPECT_EQ(bot->gearInfos.at(GearType::Legs).gearLv, 6);
}

TEST(GRankingData, EntriesFromOutsideThatMakeNoOpponent) {
  const std::string good = "4;2;Bramble:7;Thresher:5;11:1;12:2;13:3;14:4;15:5;16:6";
  struct Case {
    const char* name;
    std::string data;
  };
  // Each row has one fault. "4;;2;..." still has ten fields when the empty one is counted, so a
  // check on the count alone would pass it; the two rows after the ";;" one have nine and eleven
  // fields. 99999999999 is a plain number but too large for 32 bits.
  for (const Case& c : std::vector<Case>{
           {"NoCountry", good},
           {"Ann_", good},
           {"_DE", good},
           {"Ann_DE", ""},
           {"Ann_DE", "4;;2;Bramble:7;Thresher:5;11:1;12:2;13:3;14:4;15:5"},
           {"Ann_DE", ";;"},
           {"Ann_DE", "4;2;Bramble:7;Thresher:5;11:1;12:2;13:3;14:4;15:5"},
           {"Ann_DE", good + ";17:1"},
           {"Ann_DE", "x;2;Bramble:7;Thresher:5;11:1;12:2;13:3;14:4;15:5;16:6"},
           {"Ann_DE", "4;2;Bramble;Thresher:5;11:1;12:2;13:3;14:4;15:5;16:6"},
           {"Ann_DE", "4;2;Bramble:7;Thresher:5;head:1;12:2;13:3;14:4;15:5;16:6"},
           {"Ann_DE", "4;2;Bramble:7:1;Thresher:5;11:1;12:2;13:3;14:4;15:5;16:6"},
           {"Ann_DE", "4;2;:7;Thresher:5;11:1;12:2;13:3;14:4;15:5;16:6"},
           {"Ann_DE", "99999999999;2;Bramble:7;Thresher:5;11:1;12:2;13:3;14:4;15:5;16:6"},
       }) {
    SCOPED_TRACE(std::string(c.name) + " " + c.data);
    hm::Random rng(1);
    EXPECT_FALSE(GRankingData(c.name, 0, 0, c.data).GetPvPBot(0, 0, 0, 0, 1, 0, rng));
  }
}

}  // namespace
}  // namespace VIrizuzu
