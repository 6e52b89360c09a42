// Campaign and PvP levels: the setters' events and marks, the PvP level-up over several levels,
// the cap at the table's last level, and tables that would make the level-up run away.
#include <cstdint>
#include <string>

#include "game/config/LevelTables.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// PvP levels 1 to 5; level 3 needs 100, level 4 needs 150.
constexpr std::string_view kPvPLevels =
    "level\texp\tlevelReward\n"
    "1\t40\t10\n"
    "2\t60\t20\n"
    "3\t100\t30\n"
    "4\t150\t40\n"
    "5\t200\t50\n";

class LevelTest : public ProfileFixture {
 protected:
  LevelTest() {
    sys().LevelPvPChange.Subscribe([this] { ++levelPvPEvents; });
    sys().XPPvPChange.Subscribe([this] { ++xpPvPEvents; });
  }
  void UsePvPLevels(std::string_view text) { UseTableText<ConfigLevelPvP>("configlevelpvp", text); }

  int levelPvPEvents = 0;
  int xpPvPEvents = 0;
};

TEST_F(LevelTest, PvPExperienceLevelsUpAsFarAsItReaches) {
  struct Case {
    std::int32_t level, xp;
    std::int32_t levelAfter, xpAfter;
    int levelUps;
  };
  const Case cases[] = {
      {3, 99, 3, 99, 0},
      {3, 100, 4, 0, 1},
      {3, 260, 5, 0, 2},    // 100 and 150 consumed; at the last level experience stops
      {1, 199, 3, 99, 2},   // 40 and 60 consumed, 99 short of level 3's 100
      {5, 500, 5, 0, 0},    // already at the last level
      {1, 2147483647, 5, 0, 4},
  };
  UsePvPLevels(kPvPLevels);
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "level " << k.level << " + " << k.xp);
    sys().userData.level_pvp = k.level;
    levelPvPEvents = xpPvPEvents = 0;
    sys().XP_pvp(k.xp);
    EXPECT_EQ(sys().level_pvp(), k.levelAfter);
    EXPECT_EQ(sys().XP_pvp(), k.xpAfter);
    EXPECT_EQ(levelPvPEvents, k.levelUps);
    EXPECT_EQ(xpPvPEvents, 1);
  }
}

TEST_F(LevelTest, PvPLevelIsCappedAtTheLastRow) {
  UsePvPLevels(kPvPLevels);
  sys().level_pvp(99);
  EXPECT_EQ(sys().level_pvp(), 5);
  sys().level_pvp(2);
  EXPECT_EQ(sys().level_pvp(), 2);
  EXPECT_EQ(levelPvPEvents, 2);
}

TEST_F(LevelTest, ARowNeedingNoExperienceStopsTheLevelUp) {
  // Level 2 needs nothing and the table continues to level 1000000 by copies of its last row.
  UsePvPLevels("level\texp\tlevelReward\n1\t10\t0\n2\t0\t0\n1000000\t0\t0\n");
  sys().userData.level_pvp = 1;
  hm::test::LogCapture log;
  sys().XP_pvp(15);
  EXPECT_EQ(sys().level_pvp(), 2);
  EXPECT_EQ(sys().XP_pvp(), 5);
  EXPECT_EQ(levelPvPEvents, 1);
  EXPECT_TRUE(log.Contains("PvP level 2 needs no experience"));
}

TEST_F(LevelTest, AnEmptyPvPTableStoresValuesAsGivenAndSaysSo) {
  UseTable("configlevelpvp", std::make_shared<ConfigLevelPvP>());
  hm::test::LogCapture log;
  sys().level_pvp(7);
  sys().XP_pvp(30);
  EXPECT_EQ(sys().level_pvp(), 7);
  EXPECT_EQ(sys().XP_pvp(), 30);
  EXPECT_GE(log.Errors(), 1);
}

TEST_F(LevelTest, CampaignSettersRaiseOnceAndXPNeverLevelsUp) {
  int levelEvents = 0;
  int xpEvents = 0;
  sys().LevelChange.Subscribe([&] { ++levelEvents; });
  sys().XPChange.Subscribe([&] { ++xpEvents; });
  sys().level(3);
  EXPECT_FALSE(sys().isGameResourceChanged);  // the level alone does not mark the profile
  sys().XP(1'000'000);
  EXPECT_TRUE(sys().isGameResourceChanged);
  EXPECT_EQ(sys().level(), 3);
  EXPECT_EQ(sys().XP(), 1'000'000);
  EXPECT_EQ(levelEvents, 1);
  EXPECT_EQ(xpEvents, 1);
}

TEST_F(LevelTest, ChallengeModeOpensAtItsLevelOnlyOnceTheMapIsReady) {
  sys().userData.challengeMode_playableCounter = -1;
  sys().level(5);  // during the load: no activation
  EXPECT_EQ(sys().userData.challengeMode_playableCounter, -1);
  sys().isReadyToHandleChallengeMode = true;
  sys().level(4);
  EXPECT_EQ(sys().userData.challengeMode_playableCounter, -1);
  sys().level(5);
  EXPECT_EQ(sys().userData.challengeMode_playableCounter, 3);
}

}  // namespace
}  // namespace VIrizuzu::test
