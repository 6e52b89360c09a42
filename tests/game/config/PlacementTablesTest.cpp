// Placement tables: standing points by scene and index, move sets in file order, map positions,
// the random scene name; and the registry's variants by mission kind.
#include <gtest/gtest.h>

#include <string>

#include "game/config/ConfigPlacement.h"
#include "game/config/registry/ConfigManager.h"

namespace {

using namespace VIrizuzu;

// Loads short tab-separated texts into the placement tables and checks which rows their look-ups
// return, then switches a registry's mission kind and checks which tables its accessors hand out.
// The table tests need no registry, and their cells have to follow the order of the header. The
// registry test compares pointers: a different one means another variant, an equal one means the
// cached table.
const std::string kPosHeader =
    "PlayerPosId\tSceneId\tPosIndex\tPosX\tPosY\tPosZ\tRotateMinX\tRotateMaxX\tRotateMinY\tRotateMaxY\tPlayerY\t"
    "SwitchL\tSwitchM\tSwitchR\tRandom\n";

TEST(PlacementTables, StandingPointsByScenePickTheFirstInFileOrder) {
  ConfigPlayerPosition points;
  // Points 7 and 8 share scene 2 and index 1: the scene look-up returns 7, the earlier row, while
  // 8 can still be reached by its own id.
  points.LoadFromString(kPosHeader + "7\t2\t1\t1\t2\t3\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
                                     "8\t2\t1\t9\t9\t9\t0\t0\t0\t0\t0\t0\t0\t0\t1\n"
                                     "9\t3\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n");
  const auto point = points.GetConfigBySceneId(2, 1);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->PlayerPosId, 7);
  EXPECT_EQ(point->position().y, 2.0f);
  EXPECT_EQ(points.GetConfigBySceneId(2, 2), nullptr);
  EXPECT_EQ(points.GetConfigPlayerPosRecordById(8)->Random, 1);
}

TEST(PlacementTables, MoveSetsKeepFileOrderAndPositionsTheirEmptySprite) {
  ConfigPlayerMoving moves;
  // The two rows of id 1 stand apart with id 2 between them, so a set has to be gathered from the
  // whole file and not from one run of rows.
  moves.LoadFromString("Id\tWave\tSceneId\tPlayerPos\tSpeed\n1\t2\t2\t2\t3\n2\t1\t3\t1\t3\n1\t4\t2\t3\t4\n");
  const auto set = moves.GetConfigsById(1);
  ASSERT_EQ(set.size(), 2u);
  EXPECT_EQ(set[0]->Wave, 2);
  EXPECT_EQ(set[1]->Wave, 4);
  EXPECT_TRUE(moves.GetConfigsById(5).empty());

  ConfigPosition positions;
  positions.LoadFromString("idPosition\tPos\ttype\tidScene\tnameIDAtPos\tpicAtPos\thighlight\thighlightPosX\thighlightPosY\n"
                           "4\t1\t\t2\t10\t\t\t\t\n");
  const auto at = positions.GetConfigByID(4);
  ASSERT_NE(at, nullptr);
  EXPECT_EQ(at->picAtPos, "");
  EXPECT_EQ(at->picAtPos + "0", "0");  // the banner's name
  EXPECT_EQ(at->highlightPosY, 0.0f);
  EXPECT_EQ(positions.GetConfigByID(5), nullptr);
}

TEST(PlacementTables, RandomSceneNamesComeFromTheTable) {
  ConfigOBRandomScene scenes;
  // An empty table gives an empty name instead of failing on a pick from no rows.
  EXPECT_EQ(scenes.GetRandomName(), "");
  scenes.LoadFromString("tt\tname\n// scenes\n1\tSlum\n2\tBridge\n");
  // The pick is random, so it is repeated to make a stray result, such as text from the comment
  // row, likely to show.
  for (int i = 0; i < 20; ++i) {
    const std::string name = scenes.GetRandomName();
    EXPECT_TRUE(name == "Slum" || name == "Bridge") << name;
  }
}

TEST(PlacementRegistry, MissionKindPicksTheWorldOpsAndPvPTables) {
  ConfigManager registry;
  int kind = 0;
  // Captures kind by reference, so each assignment below takes effect at the next accessor call.
  registry.context.curMissionType = [&] { return kind; };
  const auto normal = registry.configPlayerPos();
  const auto normalEnv = registry.configEnvironmentPosition();
  kind = ConfigManager::kMissionWorldOps;
  const auto worldOps = registry.configPlayerPos();
  EXPECT_NE(registry.configEnvironmentPosition(), normalEnv);
  EXPECT_NE(registry.configZombieBehavior(), nullptr);
  // This variant is cached under a key of its own, so it does not displace the normal one.
  EXPECT_EQ(registry.gameConfigs.count("zombiebehaviorwo"), 1u);
  kind = ConfigManager::kMissionPvP;
  const auto pvp = registry.configPlayerPos();
  EXPECT_NE(normal, worldOps);
  EXPECT_NE(pvp, worldOps);
  EXPECT_NE(pvp, normal);
  kind = 0;
  EXPECT_EQ(registry.configPlayerPos(), normal);  // all stay cached
  EXPECT_EQ(registry.configEnvironmentPosition(), normalEnv);
  registry.configPlayerMoving();
  EXPECT_EQ(registry.gameConfigs.count("configplayermoving"), 1u);
}

}  // namespace
