// Mission tables: the waves of a mission, the endless and AR draws with their renumbered copies,
// and the health biases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/config/ConfigMission.h"
#include "support/LogCapture.h"

namespace {

using VIrizuzu::ConfigMission;

const std::string kHeader =
    "ID\tMission\tWave\tAlert\tIDZombie\tNumber\tPosition\tSpeed\ttimeWaitingSpawn\tmaxZombies\ttimeDelay\t"
    "strAction\tspawnImmediately\thighlightColor\tbaseScore\tbonusForAR\n";

// (mission, wave[, bonusForAR]) per row; ids count from 1.
struct Wave {
  // The default lets a row without a bonus be written with two numbers.
  int mission, wave, bonus = 0;
};

// Only the mission, wave and bonus vary. The other columns hold fixed values, and the row order is
// that of the list, which the order checks below depend on.
std::shared_ptr<ConfigMission> Missions(const std::vector<Wave>& waves) {
  std::string text = kHeader;
  int id = 1;
  for (const Wave& w : waves) {
    text += std::to_string(id++) + "\t" + std::to_string(w.mission) + "\t" + std::to_string(w.wave) +
            "\t0\t1\t3\t0\t1.5\t2\t6\t1\t0\t0\t\t10\t" + std::to_string(w.bonus) + "\n";
  }
  auto table = std::make_shared<ConfigMission>();
  table->LoadFromString(text);
  return table;
}

std::vector<int> WavesOf(const ConfigMission::RecordList& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r->Wave);
  return out;
}

TEST(MissionWaves, RowsWavesAndMissionsOfABand) {
  const auto table = Missions({{7, 1}, {8, 2}, {7, 2}, {8, 3}, {9, 9}, {7, 4, 1}});
  // The rows of mission 7 are scattered through the table but come back in table order. A mission
  // without rows answers null, not an empty list.
  const auto rows = table->GetConfigByMission(7);
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(WavesOf(*rows), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(table->GetConfigByMission(5), nullptr);
  // This is the highest wave number, not the number of rows: mission 8 has two rows, waves 2 and
  // 3, and answers 3.
  EXPECT_EQ(table->GetNumberWaveByMission(8), 3);
  EXPECT_EQ(table->GetNumberWaveByMission(5), 0);
  // Both ends of the band count. Waves 2 to 3 meet the rows (8, 2), (7, 2) and (8, 3) in that
  // order, so 8 comes before 7 and its second row adds nothing.
  EXPECT_EQ(table->GetMissionId(2, 3), (std::vector<int32_t>{8, 7}));  // first appearance, once each
  EXPECT_TRUE(table->GetMissionId(5, 8).empty());
  // The question is put by wave alone: wave 4 is a bonus wave because the row of mission 7 is
  // marked.
  EXPECT_TRUE(table->IsBonusWave(4));
  EXPECT_FALSE(table->IsBonusWave(2));
}

TEST(MissionWaves, ADrawInsideAFilledBandCopiesTheMissionUnchanged) {
  const auto table = Missions({{20, 20}, {20, 21}, {21, 40}});
  int32_t mission = 0;
  // Only mission 20 has waves within 20 to 24, so the draw has a single candidate and needs no
  // fixed seed. The waves already lie in the band and keep their numbers.
  const auto copies = table->GetConfigEndlessMission(20, 24, mission);
  EXPECT_EQ(mission, 20);
  EXPECT_EQ(WavesOf(copies), (std::vector<int>{20, 21}));
  copies[0]->Wave = 99;
  EXPECT_EQ(table->records()[0]->Wave, 20);  // copies, not the table's rows
}

TEST(MissionWaves, LateOrEmptyBandsUseAFallbackBandRenumberedFromTheAskedWave) {
  // One mission per fall-back band, so whichever band is drawn the copy starts at the asked wave.
  const auto table = Missions({{31, 31}, {31, 32}, {36, 36}, {36, 36}, {36, 37}, {41, 44}, {41, 45}});
  struct Case {
    int from, to;
  };
  // The first band lies past the last filled one, the second before the first, and both end in a
  // fall-back draw.
  for (const Case c : {Case{52, 56}, Case{10, 14}}) {
    int32_t mission = 0;
    const auto copies = table->GetConfigEndlessMission(c.from, c.to, mission);
    ASSERT_FALSE(copies.empty());
    const auto own = table->GetConfigByMission(mission);
    std::vector<int> expected;
    // The shift is measured from the mission's own first wave, so gaps and repeats survive. Asked
    // from 52, mission 36 turns 36, 36, 37 into 52, 52, 53, and the mission that starts at 44
    // begins at 52 too.
    for (const auto& row : *own) expected.push_back(row->Wave - own->front()->Wave + c.from);
    EXPECT_EQ(WavesOf(copies), expected) << "from " << c.from << ", mission " << mission;
  }
  // Renumbering worked on copies: the table still holds the old numbers after both draws.
  EXPECT_EQ(WavesOf(*table->GetConfigByMission(36)), (std::vector<int>{36, 36, 37}));
}

TEST(MissionWaves, RenumberingWrapsAsAByte) {
  // Ten waves are more than the five or six asked for, and the whole mission is still copied,
  // which takes the numbers past 255.
  std::vector<Wave> waves;
  for (int w = 36; w <= 45; ++w) waves.push_back({36, w});
  const auto table = Missions(waves);  // the only mission: any fall-back draw lands on it
  hm::Random::Engine().InitState(3);
  int32_t mission = 0;
  const auto copies = table->GetConfigEndlessMission(250, 255, mission);
  EXPECT_EQ(mission, 36);
  // The last wave would be 250 + (45 - 36) = 259, which becomes 259 - 256 = 3 in a byte.
  EXPECT_EQ(WavesOf(copies), (std::vector<int>{250, 251, 252, 253, 254, 255, 0, 1, 2, 3}));
}

TEST(MissionWaves, ARDrawsFallBackToTheFirstTwentyWaves) {
  // Missions 1 to 4 each lie in a different band of five waves within the first twenty. Mission 9
  // at wave 30 is outside both those and the asked band, so it must never be drawn.
  const auto table = Missions({{1, 1}, {1, 2}, {2, 6}, {3, 11}, {4, 16}, {4, 17}, {9, 30}});
  for (int seed : {1, 2, 3, 4}) {
    hm::Random::Engine().InitState(seed);
    int32_t mission = 0;
    const auto copies = table->GetConfigARMission(25, 29, mission);
    EXPECT_GE(mission, 1);
    EXPECT_LE(mission, 4);
    EXPECT_EQ(copies.front()->Wave, 25);
  }
}

TEST(MissionWaves, NoMissionInAnyFallbackBandEndsTheDrawWithAnError) {
  const auto table = Missions({{1, 1}, {2, 50}});
  hm::test::LogCapture log;
  // Starting from 7 shows that a failed draw writes 0 to the output and does not leave the
  // caller's old value standing.
  int32_t mission = 7;
  EXPECT_TRUE(table->GetConfigEndlessMission(60, 64, mission).empty());
  EXPECT_EQ(mission, 0);
  EXPECT_EQ(table->GetConfigARMission(30, 34, mission).size(), 1u);  // AR bands 1-20 hold mission 1
  EXPECT_EQ(mission, 1);
  // One error over both draws: the AR draw found its mission, so it has nothing to report.
  EXPECT_EQ(log.Errors(), 1);
}

TEST(MissionBiasHealth, FirstRowOfTheMissionOrOne) {
  VIrizuzu::ConfigMissionEndlessBiasHealth table;
  table.LoadFromString("ID\tMission\tFromWave\tToWave\tBiasHealth\n1\t201\t1\t5\t1.25\n2\t201\t6\t10\t3\n3\t\t\t\t\n");
  // The wave span of the rows plays no part: both rows of mission 201 match and the first one's
  // 1.25 is used, not 3.
  EXPECT_FLOAT_EQ(table.GetBiasHealhByMissionId(201), 1.25f);
  // Empty cells read as zero, so that row counts as mission 0 with a bias of 0. It is found like
  // any other row and the default of 1 does not apply.
  EXPECT_FLOAT_EQ(table.GetBiasHealhByMissionId(0), 0.0f);  // the row of empty cells
  EXPECT_FLOAT_EQ(table.GetBiasHealhByMissionId(999), 1.0f);
}

}  // namespace
