// The player's level-up on every experience write: exact and multiple level-ups, one refill and
// one save a handling, and level tables that would loop or divide by zero.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/config/LevelTables.h"
#include "game/map/ControlMap2D.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

constexpr std::string_view kHeader = "level\tidNameRank\texp\tmaxAPReward\tgameMoney\tpayMoney\tboostID\ticonName\tboostNum\n";

std::string Levels(std::string_view rows) { return std::string(kHeader) + std::string(rows); }

// Level 1 needs 100, level 2 needs 200, level 3 needs 300, level 4 needs 400.
const std::string kLevels = Levels("1\t0\t100\t0\t0\t0\t0\t\t0\n2\t0\t200\t0\t0\t5\t0\t\t0\n"
                                   "3\t0\t300\t0\t0\t7\t0\t\t0\n4\t0\t400\t0\t0\t9\t0\t\t0\n");

class LevelUpTest : public ProfileFixture {
 protected:
  LevelUpTest() {
    AllowSaving();
    sys().LevelChange.Subscribe([this] { ++levelEvents; });
    map = harness.Create("Map")->AddComponent<ControlMap2D>();
    map->Init();
  }
  void UseLevels(const std::string& text) { UseTableText<ConfigLevelUp>("configlevelup", text); }
  // Starts at `level` with no experience, then gains `xp` in one write; answers the saves it made.
  int Gain(std::int32_t level, std::int32_t xp) {
    sys().userData.level = level;
    sys().userData.XP = 0;
    levelEvents = 0;
    const int before = prefs.SaveCount();
    sys().XP(sys().XP() + xp);
    return prefs.SaveCount() - before;
  }

  ControlMap2D* map = nullptr;
  int levelEvents = 0;
};

TEST_F(LevelUpTest, ExperienceTurnsIntoAsManyLevelsAsItPays) {
  struct Case {
    std::int32_t level, xp;
    std::int32_t levelAfter, xpAfter;
    float bar;
  };
  const Case cases[] = {
      {1, 99, 1, 99, 0.99f},
      {1, 100, 2, 0, 0.0f},      // exactly the requirement
      {1, 350, 3, 50, 50.0f / 300},  // 100 then 200
      {2, 500, 4, 0, 0.0f},          // 200 then exactly level 3's 300
  };
  UseLevels(kLevels);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " + " << c.xp);
    Gain(c.level, c.xp);
    EXPECT_EQ(sys().level(), c.levelAfter);
    EXPECT_EQ(sys().XP(), c.xpAfter);
    EXPECT_EQ(levelEvents, c.levelAfter - c.level);
    EXPECT_FLOAT_EQ(map->levelProgress, c.bar);
  }
}

TEST_F(LevelUpTest, OneHandlingRefillsTheEnergyAndSavesOnce) {
  UseLevels(kLevels);
  sys().userData.AP = {ActionPoint::Make(0, 1, 20, 300)};
  const int one = Gain(1, 100);
  EXPECT_GT(one, 0);
  EXPECT_EQ(sys().GetCurAP(ActionPointType::MAIN), 20);
  sys().userData.AP[0].curAP = 2;
  EXPECT_EQ(Gain(1, 350), one);  // two levels, the same saves as one
  EXPECT_EQ(sys().GetCurAP(ActionPointType::MAIN), 20);
  sys().userData.AP[0].curAP = 2;
  EXPECT_EQ(Gain(1, 50), 0);     // no level: no refill, no save of its own
  EXPECT_EQ(sys().GetCurAP(ActionPointType::MAIN), 2);
}

TEST_F(LevelUpTest, ARowNeedingNothingOrAMissingRowStopsTheLevelUp) {
  struct Case {
    const char* what;
    std::string table;
    std::int32_t level, xp, levelAfter, xpAfter;
  };
  const Case cases[] = {
      {"level 2 needs nothing", Levels("1\t0\t100\t0\t0\t0\t0\t\t0\n2\t0\t0\t0\t0\t0\t0\t\t0\n"), 1, 150, 2, 50},
      // Two rows: past level 1 there is no row of level 2 to grow from.
      {"level 2 has no row", Levels("1\t0\t100\t0\t0\t0\t0\t\t0\n9\t0\t100\t0\t0\t0\t0\t\t0\n"), 1, 150, 2, 50},
      {"the current level needs nothing", Levels("1\t0\t0\t0\t0\t0\t0\t\t0\n"), 1, 40, 1, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseLevels(c.table);
    hm::test::LogCapture log;
    Gain(c.level, c.xp);
    EXPECT_EQ(sys().level(), c.levelAfter);
    EXPECT_EQ(sys().XP(), c.xpAfter);
    EXPECT_EQ(map->levelProgress, 0.0f);
    EXPECT_TRUE(log.Contains("level-up stopped there"));
  }
}

}  // namespace
}  // namespace VIrizuzu::test
