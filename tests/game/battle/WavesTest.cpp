// Building a battle's waves from its mission rows: caps, positions, kinds and bad rows.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "game/battle/Gameplay.h"

using namespace VIrizuzu;
using battle_test::Row;
using battle_test::Rows;

namespace {

// Builds waves on a bare Gameplay, with no scene or frame loop. The spawn points are only empty
// slots, because building needs how many there are and not the objects: with the default three,
// positions 0 to 2 exist. Wave takes a zero-based index, so mission wave 1 is Wave(0), and at()
// throws on a wave that was not built instead of reading past the end.
struct Battle {
  Gameplay gameplay;
  explicit Battle(int spawnPoints = 3) { gameplay.zombieSpawnPoints.resize(static_cast<std::size_t>(spawnPoints)); }
  void Build(const MissionRows& rows, int waves, bool low = false) {
    gameplay.BuildWaves(rows, waves, battle_test::KindById(), low);
  }
  const GPWave& Wave(int i) const { return gameplay.gamePlayWaves.at(static_cast<std::size_t>(i)); }
};

}  // namespace

TEST(ZombieTypeCounts, HoldsEveryKindInTheBattleOrder) {
  const ZombieTypeCounts counts = MakeZombieTypeCounts();
  std::vector<int32_t> keys;
  for (const auto& [type, count] : counts) {
    keys.push_back(type);
    EXPECT_EQ(count, 0);
  }
  // Comparing whole vectors pins the order as well as the content: 11 and 12 come right after 1,
  // and 23 to 25 sit between 10 and 13. A table sorted by key would fail here.
  const std::vector<int32_t> expected = {1,  11, 12, 2,  3,  4,  5,  6,  7,  8,  9,  10, 23, 24,
                                         25, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 26, 27};
  EXPECT_EQ(keys, expected);
  // A kind outside the table counts as zero and is no error.
  EXPECT_EQ(CountOf(counts, 28), 0);
}

// The v2 flag decides only between Main and SpawnV2. Endless, Sniper and RegionMission keep their
// own tables even with it set, and the two target trials have no wave table.
TEST(WaveTable, FollowsTheMissionType) {
  const struct {
    MissionType type;
    bool v2;
    WaveTable table;
  } cases[] = {
      {MissionType::Normal, false, WaveTable::Main},
      {MissionType::Normal, true, WaveTable::SpawnV2},
      {MissionType::Challenge, true, WaveTable::SpawnV2},
      {MissionType::Endless, true, WaveTable::Endless},
      {MissionType::AR, false, WaveTable::AR},
      {MissionType::Sniper, true, WaveTable::Sniper},
      {MissionType::Frankenstein, false, WaveTable::Frankenstein},
      {MissionType::CrossbowEventTrialZombie, false, WaveTable::CrossbowZombieTrial},
      {MissionType::RegionMission, true, WaveTable::Region},
      {MissionType::CrossbowEventTrialTarget, false, WaveTable::None},
      {MissionType::CrossbowEventTrialBullseye, false, WaveTable::None},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseWaveTable(c.type, c.v2), c.table) << static_cast<int>(c.type);
  }
}

TEST(DailyMission, DrawsFromTheBonusBand) {
  // Static, so that the lambda can write to them without a capture.
  static int from = 0;
  static int to = 0;
  const int id = Gameplay::DrawDailyMissionId([](int32_t a, int32_t b) {
    from = a;
    to = b;
    return a + 8;
  });
  EXPECT_EQ(from, 1000);
  EXPECT_EQ(to, 1009);
  EXPECT_EQ(id, 1008);
}

TEST(Waves, MaxZombiesIsCappedByDevice) {
  const struct {
    int maxZombies;
    bool low;
    int expected;
  } cases[] = {{12, true, 8}, {12, false, 12}, {25, false, 20}, {25, true, 8}, {3, true, 3}};
  // The device cap only lowers a row's value: 25 becomes 20, or 8 on a low device, while 3 stays
  // 3.
  for (const auto& c : cases) {
    Battle b;
    b.Build(Rows({{.maxZombies = c.maxZombies}}), 1, c.low);
    EXPECT_EQ(b.Wave(0).maxZombies, c.expected) << c.maxZombies << (c.low ? " low" : " high");
  }
}

TEST(Waves, LaterRowOfAWaveWins) {
  Battle b;
  b.Build(Rows({{.position = 1, .maxZombies = 5, .wait = 2, .alert = 1},
                {.position = 1, .maxZombies = 9, .wait = 4, .alert = 0},
                {.wave = 2, .maxZombies = 7, .alert = 1}}),
          2);
  // The second row replaces the first field by field, so a 0 also clears the alert. Wave 2 keeps
  // its own values.
  EXPECT_EQ(b.Wave(0).maxZombies, 9);
  EXPECT_FALSE(b.Wave(0).alert);
  EXPECT_FLOAT_EQ(*b.Wave(0).timeWaitingSpawn.find(1), 4.0f);
  EXPECT_TRUE(b.Wave(1).alert);
  EXPECT_EQ(b.Wave(1).maxZombies, 7);
}

TEST(Waves, ZombiesGetIndicesTimesAndPoints) {
  Battle b;
  b.Build(Rows({{.number = 3, .position = 2, .wait = 1, .delay = 2},
                {.zombieId = 15, .number = 1, .position = 7},   // Desmodus keeps its route
                {.zombieId = 17, .number = 1, .position = 3},   // beyond the points: point 0
                {.wave = 2, .number = 2}}),
          2);
  const GPWave& w = b.Wave(0);
  ASSERT_EQ(w.zombies.size(), 5u);
  EXPECT_EQ(w.zombieIndexList, (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(w.zombieSpawnPointList, (std::vector<int32_t>{2, 2, 2, 7, 0}));
  // The third zombie of its row waits 1 + 2 * 2 = 5 s: the point's wait plus one delay for each
  // zombie before it.
  EXPECT_FLOAT_EQ(w.zombies[2].delayTime, 5.0f);
  EXPECT_EQ(w.totalAmountZombie, 5);
  EXPECT_EQ(w.remainZombie, 5);
  // Indices run through the whole battle and do not restart with each wave, so wave 2 goes on from
  // 5.
  EXPECT_EQ(b.Wave(1).zombieIndexList, (std::vector<int32_t>{5, 6}));
  // Building starts no wave; -1 stands until one begins.
  EXPECT_EQ(b.gameplay.currWaveBattle, -1);
  EXPECT_EQ(b.gameplay.indexPositions, (std::vector<int32_t>{0, 1, 2}));
}

TEST(Waves, ASkippedWaveNumberIsAnEmptyWave) {
  Battle b;
  b.Build(Rows({{.wave = 1}, {.wave = 3}}), 3);
  ASSERT_EQ(b.gameplay.gamePlayWaves.size(), 3u);
  // The gap keeps its place in the list, so a wave's number still gives its index. It uses up no
  // zombie index: wave 3's zombie is number 1.
  EXPECT_EQ(b.Wave(1).totalAmountZombie, 0);
  EXPECT_EQ(b.Wave(2).zombieIndexList, (std::vector<int32_t>{1}));
}

// Waves are compared, not summed: 3 and 4 in separate waves give 4, but 2 and 2 in the same wave
// give 4 as well. The bound is 8, or 5 on a low device.
TEST(SpawnCaps, LargestCountOfAWaveBoundedByDevice) {
  const struct {
    std::vector<Row> rows;
    bool low;
    int expected;
  } cases[] = {
      {{{.number = 10}}, false, 8},
      {{{.number = 10}}, true, 5},
      {{{.number = 3}, {.wave = 2, .number = 4}}, false, 4},
      {{{.number = 2}, {.number = 2}}, false, 4},  // two rows of one wave add up
  };
  for (const auto& c : cases) {
    Battle b;
    b.Build(Rows(c.rows), 2, c.low);
    EXPECT_EQ(b.gameplay.MaxZombieSpawnInBattle(1), c.expected);
    EXPECT_EQ(b.gameplay.MaxZombieSpawnInBattle(2), 0);
  }
}

TEST(SpawnCaps, NeverShrinkOnAReplay) {
  Battle b;
  b.Build(Rows({{.number = 6}}), 1);
  // Built again on the same Gameplay, since the earlier cap of 6 has to outlive the smaller second
  // build.
  b.Build(Rows({{.number = 2}}), 1);
  EXPECT_EQ(b.gameplay.MaxZombieSpawnInBattle(1), 6);
}

TEST(BadRows, UnknownZombiesAreSkippedAndListsStayAligned) {
  Battle b;
  b.Build(Rows({{.zombieId = 0, .number = 2}, {.zombieId = 30, .number = 1}, {.zombieId = 17, .number = 2}}), 1);
  EXPECT_EQ(b.gameplay.zombieLists.size(), 2u);
  // Skipped rows take no index, so the two zombies of kind 17 are 0 and 1, and the parallel lists
  // can still be read with the same index.
  EXPECT_EQ(b.Wave(0).zombieIndexList, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(b.gameplay.MaxZombieSpawnInBattle(17), 2);
  EXPECT_EQ(b.gameplay.listConfigMissionRecord.size(), 1u);
}

TEST(BadRows, SpeedAndLaterSpawnAtOnceAreMended) {
  Battle b;
  b.Build(Rows({{.speed = 0, .atOnce = 1}, {.wave = 2, .speed = -2, .atOnce = 1}, {.wave = 2, .speed = 0.5f}}), 2);
  const ZombieBattleLists& l = b.gameplay.zombieLists;
  // Zero and negative speeds both become 1, while a slow but positive 0.5 is kept. Spawning at
  // once survives in the first wave only.
  EXPECT_EQ(l.listZombieMoveSpeed, (std::vector<float>{1.0f, 1.0f, 0.5f}));
  EXPECT_EQ(l.listZombieSpawnImmediatelyCheck, (std::vector<uint8_t>{1, 0, 0}));
}

TEST(BadRows, RegionMissionsTakeTheZombiesOwnSpeed) {
  Battle b;
  // Must be set before Build, which reads the mission type to choose where the speed comes from;
  // the row's 7 is then ignored.
  b.gameplay.missionType = MissionType::RegionMission;
  b.Build(Rows({{.speed = 7}}), 1);
  EXPECT_EQ(b.gameplay.zombieLists.listZombieMoveSpeed, (std::vector<float>{2.5f}));
}

TEST(Waves, NoRowsLeavesTheWavesUnbuilt) {
  Battle b;
  b.Build({}, 4);
  // Without rows the requested 4 waves are not made as empty ones, unlike a number skipped between
  // rows.
  EXPECT_EQ(b.gameplay.numberWaveBattle, 0);
  EXPECT_TRUE(b.gameplay.gamePlayWaves.empty());
}
