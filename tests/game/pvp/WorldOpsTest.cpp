// The world-ops season: reports, the difficulties of the season row, the getters the battle reads,
// the mission start, and the refusals when the season names nothing to play.
#include <gtest/gtest.h>

#include <string>

#include "game/battle/Gameplay.h"
#include "game/battle/hud/HudNeighbours.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/config/ConfigWorldOps.h"
#include "game/config/LevelTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/RegionManager.h"
#include "game/pvp/WorldOpsManager.h"
#include "support/LogCapture.h"
#include "tests/game/profile/GunTestTables.h"

namespace VIrizuzu::test {
namespace {

using Status = WorldOpsManager::WorldOpsStatus;

// Season 1 offers difficulties 3 and 7 (with junk between); season 2's only difficulty has no
// mission; season 5 names a missing difficulty. Rifle 10 hits for 40, rifle 11 for 39.
class WorldOpsTest : public InventoryFixture {
 protected:
  WorldOpsTest() {
    // The first Diff cell, "3|x||7", holds a word and an empty piece that the list must skip,
    // which leaves two difficulties from four pieces.
    UseTableText<ConfigWordlOps>("worldops",
                                 "Id\tDiff\tTierRewardConfig\tGlobalRankingConfig\n"
                                 "1\t3|x||7\tConfigTierRankingReward\tConfigGlobalRankingReward\n"
                                 "2\t9\tConfigTierRankingReward\tConfigGlobalRankingReward\n"
                                 "5\t4\tConfigTierRankingReward\tConfigGlobalRankingReward\n");
    // Difficulty 3 requires 40 damage, so rifle 10 meets it exactly and rifle 11 misses it by one.
    // Its GunName cell also has an empty piece in the middle.
    UseTableText<ConfigWordlOpsDifficulty>(
        "worldopsdifficulty",
        "Id\tName\tGunType\tGunName\tDamageRequired\tBiasHealthUpper\tBiasHealthLower\tMaxScore\tKillZombieScore\t"
        "HeadKillScore\tMultiKillScore\n"
        "3\tPatrol\tRifle\tBramble||Grinder\t40\t1.5\t0.8\t20000\t100\t150\t300\n"
        "7\tPurge\tAll\t\t110\t1.8\t1.4\t80000\t220\t330\t700\n"
        "9\tEmpty\tAll\t\t0\t1\t1\t10\t1\t1\t1\n");
    UseTableText<ConfigWordlOpsMission>("worldopsmission",
                                        "DiffId\tMissionId\tMinInBattle\n3\t11\t3\n3\t12\t4\n7\t21\t5\n");
    UseTableText<ConfigTierRankingReward>("configtierrankingreward",
                                          "Tier\tDNA\tReward\n2\t500\tgold:5\n1\t100\tcash:50\n");
    ServeWeapons({WeaponRow(10, 1, "G10", 1), WeaponRow(11, 1, "G11", 1)});
    ServeCombat({CombatRow(10, {{"damage", "40"}}), CombatRow(11, {{"damage", "39"}})});
    for (const int id : {10, 11}) sys().InventoryUpdate(id, 0);
  }
  ~WorldOpsTest() override {
    // The reset keeps the season status, so the status is put back by hand on the next line.
    // Without it a test would inherit the status left by the one before.
    WorldOpsManager::ResetAllStaticMembers();
    WorldOpsManager::status = Status::CheckingStatus;
  }

  WorldOpsManager& ops() { return sys().worldOpsManager(); }

  // Collects the log for the life of the fixture; the test of refused starts reads its messages
  // from here.
  hm::test::LogCapture log;
};

TEST_F(WorldOpsTest, SeasonReportsSetValidityStatusAndTime) {
  struct Case {
    const char* code;
    int64_t ms;
    bool valid, active;
    Status status;
    int32_t id;
    int64_t seconds;
    const char* stored;
  };
  // Validity follows the time, while the id and status follow the code. "wo_1" with 0 ms sets id 1
  // and Active but is neither valid nor stored. 1999 ms is cut down to 1 second. "wo_8" has no
  // season row, so it is stored and active while its status stays Comingsoon. "wo_x" has no
  // number, so its id is -1 and it isn't active despite the time left.
  for (const Case& c : {Case{"na", 5000, false, false, Status::Comingsoon, -1, 5, ""},
                        Case{"wo_1", 0, false, false, Status::Active, 1, 0, ""},
                        Case{"wo_1", 1999, true, true, Status::Active, 1, 1, "wo_1"},
                        Case{"wo_8", 90000, true, true, Status::Comingsoon, 8, 90, "wo_8"},
                        Case{"wo_x", 90000, true, false, Status::Comingsoon, -1, 90, ""}}) {
    SCOPED_TRACE(c.code + std::string(" ") + std::to_string(c.ms));
    // The static members and the stored code carry over between rows. Both are cleared, because a
    // stored code that differs from the reported one is treated as a change of season.
    WorldOpsManager::ResetAllStaticMembers();
    sys().userData.worldOpsEventCode.clear();
    WorldOpsManager::GetInfoFromServer(c.code, c.ms);
    EXPECT_EQ(WorldOpsManager::isValidFromServer, c.valid);
    EXPECT_EQ(WorldOpsManager::isActive(), c.active);
    EXPECT_EQ(WorldOpsManager::status, c.status);
    EXPECT_EQ(WorldOpsManager::curWorldOpsId, c.id);
    EXPECT_EQ(WorldOpsManager::lRemainingTime, c.seconds);
    EXPECT_EQ(sys().userData.worldOpsEventCode, c.stored);
  }

  WorldOpsManager::GetInfoFromServer("wo_1", 1999);
  EXPECT_EQ(ops().difficultys.size(), 2u);
  EXPECT_EQ(sys().userData.worldOpsEventCode, "wo_1");
  // The report left 1 second and 5.9 seconds pass. The answer is a whole number and isn't held at
  // 0, so callers can see a negative time.
  harness.AdvanceRealTime(5.9);
  EXPECT_EQ(WorldOpsManager::RemainingTimeInSeconds(), -4);

  WorldOpsManager::GetInfoFromServer("na", 1);
  EXPECT_EQ(WorldOpsManager::curWorldOpsId, 1) << "\"na\" leaves the season id";
  // Separates the two lifetimes: the reset puts the season id back to -1 but leaves the status
  // that the "na" report set.
  WorldOpsManager::ResetAllStaticMembers();
  EXPECT_EQ(WorldOpsManager::status, Status::Comingsoon) << "the status outlives a restart";
  EXPECT_EQ(WorldOpsManager::curWorldOpsId, -1);
}

TEST_F(WorldOpsTest, ZeroTimeBuildsNoDifficulty) {
  // The code alone sets the id and the status. The difficulty list also needs time left, so a
  // report of 0 ms must leave it empty.
  WorldOpsManager::GetInfoFromServer("wo_1", 0);
  EXPECT_TRUE(ops().difficultys.empty());
}

TEST_F(WorldOpsTest, TheSeasonRowNamesItsDifficultiesInOrder) {
  // Set before the report, because the report builds the list and takes the current index from
  // this saved value.
  sys().userData.curWorldOpsDiff = 1;
  // The season number is what counts after the underscore: "event_1" opens the same season 1 as
  // "wo_1".
  WorldOpsManager::GetInfoFromServer("event_1", 60000);
  ASSERT_EQ(ops().difficultys.size(), 2u);
  EXPECT_EQ(ops().difficultys[0].id, 3);
  EXPECT_EQ(ops().difficultys[1].id, 7);
  EXPECT_EQ(ops().curDiffIndex, 1) << "the saved difficulty";
  const WorldOpsDifficulty& patrol = ops().difficultys[0];
  // The empty piece in "Bramble||Grinder" is dropped. In the same way an empty cell gives an empty
  // list, not a list holding one empty name.
  EXPECT_EQ(patrol.listGunName, (std::vector<std::string>{"Bramble", "Grinder"}));
  EXPECT_TRUE(ops().difficultys[1].listGunName.empty());
  ASSERT_EQ(patrol.listMissions.size(), 2u);
  EXPECT_EQ(patrol.listMissions[1].missionId, 12);
  EXPECT_EQ(patrol.headKillBonus, 150);
  EXPECT_EQ(ops().tierRanking.Count(), 2) << "the season's tier table";

  // Two difficulties allow the indexes 0 and 1. Init reads the saved index again and falls back to
  // 0 when it lies outside the list, which keeps later lookups within bounds.
  sys().userData.curWorldOpsDiff = 3;
  ops().Init();
  EXPECT_EQ(ops().curDiffIndex, 0) << "a saved index past the list";
}

TEST_F(WorldOpsTest, BiasHealthFollowsTheFirstGunAgainstTheRequirement) {
  WorldOpsManager::GetInfoFromServer("wo_1", 60000);
  ops().curDiffIndex = 0;  // 40 required
  // Slot 0 holds the first gun, whose damage is compared with the 40 required. 40 gives the upper
  // bias of 1.5 and 39 the lower one of 0.8.
  sys().userData.equipedItems[0] = 10;
  EXPECT_FLOAT_EQ(ops().GetCurBiasHealth(), 1.5f) << "equal damage is enough";
  sys().userData.equipedItems[0] = 11;
  EXPECT_FLOAT_EQ(ops().GetCurBiasHealth(), 0.8f);
  // With no slots left there is no entry to look up. The damage counts as 0, which is below 40, so
  // the lower bias applies.
  sys().userData.equipedItems.clear();
  EXPECT_FLOAT_EQ(ops().GetCurBiasHealth(), 0.8f) << "no gun, no damage";
}

TEST_F(WorldOpsTest, ANewSeasonCodeResetsProgressAndStoresNothing) {
  // The stored code differs from the reported one, which marks a change of season. The values set
  // below are all away from their defaults, so that the reset can be seen.
  sys().userData.worldOpsEventCode = "wo_0";
  sys().userData.curTierRanking = 4;
  sys().userData.curWorldOpsDiff = 1;
  sys().userData.isFinishPersonalTierRanking = true;
  WorldOpsManager::GetInfoFromServer("wo_1", 60000);
  EXPECT_EQ(sys().userData.curTierRanking, 0);
  EXPECT_EQ(sys().userData.curWorldOpsDiff, 0);
  EXPECT_FALSE(sys().userData.isFinishPersonalTierRanking);
  EXPECT_EQ(ops().curDiffIndex, 0);
  // The report that detects the change leaves the old code in the profile. That matters for the
  // next call, which still compares against "wo_0".
  EXPECT_EQ(sys().userData.worldOpsEventCode, "wo_0");

  // The code passed in doesn't match the stored "wo_0", so the 60000 ms are ignored and the
  // remaining time becomes 0.
  WorldOpsManager::UpdateWorldOpsTime(60000, "wo_1");
  EXPECT_EQ(WorldOpsManager::lRemainingTime, 0) << "the stored season is over";
}

TEST_F(WorldOpsTest, StartDrawsAMissionOfTheChosenDifficulty) {
  WorldOpsManager::GetInfoFromServer("wo_1", 60000);
  // Index 1 is difficulty 7, which has the single mission 21. The draw can therefore have just one
  // outcome, and the ids below can be checked exactly.
  ops().curDiffIndex = 1;
  // Raised beforehand so the check below proves that a successful start lowers it.
  ops().checkRecommendBoxWO = true;
  ASSERT_TRUE(ops().StartWorldOpsMission());
  RegionManager& regions = sys().regionManager();
  EXPECT_EQ(regions.curRegion.curMissionType, RegionMissionType::WorldOps);
  EXPECT_EQ(regions.curRegion.curMissionId, 21);
  EXPECT_EQ(sys().curRegionBattleId, 21);
  // Starting writes the chosen index into the profile; choosing a difficulty by setting
  // curDiffIndex doesn't do so by itself.
  EXPECT_EQ(sys().userData.curWorldOpsDiff, 1);
  EXPECT_EQ(ops().missionCounter, 1);
  EXPECT_FALSE(ops().checkRecommendBoxWO);
  // The manager answers MinInBattle as it stands in the table, in minutes. The HUD's getter is the
  // one that turns it into seconds.
  EXPECT_EQ(ops().GetCurBattleTime(), 5);
}

// A season without a row and a row naming no difficulty: nothing to index, so every getter answers
// 0; a difficulty without missions has no battle. The start is refused in all three.
TEST_F(WorldOpsTest, SeasonsWithNothingToPlayAnswerZeroAndRefuseTheStart) {
  // Three ways to have nothing to play: season 8 has no row, season 5 names difficulty 4 which the
  // table lacks, and season 2 names difficulty 9 which has no missions.
  for (const char* code : {"wo_8", "wo_5", "wo_2"}) {
    SCOPED_TRACE(code);
    WorldOpsManager::GetInfoFromServer(code, 60000);
    // The passes share one manager, so it is set up again for the current code before the getters
    // are read.
    ops().Init();
    const bool hasDifficulty = std::string(code) == "wo_2";
    EXPECT_EQ(ops().GetCurMaxScore(), hasDifficulty ? 10 : 0);
    EXPECT_EQ(ops().GetCurKillZombieScore(), hasDifficulty ? 1 : 0);
    EXPECT_EQ(ops().GetCurDifficutyName(), hasDifficulty ? "Empty" : "");
    // Difficulty 9 has 1 for both the upper and the lower bias, so the answer doesn't depend on
    // the gun in use.
    EXPECT_EQ(ops().GetCurBiasHealth(), hasDifficulty ? 1.0f : 0.0f);
    EXPECT_EQ(ops().GetCurBattleTime(), 0);
    EXPECT_FALSE(ops().StartWorldOpsMission());
    EXPECT_EQ(ops().missionCounter, 0);
  }
  // The refusals are reported in the log as well as by the return value, one message for each
  // stage that can fail.
  EXPECT_TRUE(log.Contains("season 8 has no row"));
  EXPECT_TRUE(log.Contains("No level design for world ops difficulty mode id 9"));
  EXPECT_TRUE(log.Contains("no mission to start"));
  // A refused start must return before it touches the region, otherwise the map would show a
  // world-ops mission that never began.
  EXPECT_NE(sys().regionManager().curRegion.curMissionType, RegionMissionType::WorldOps);
}

// What the battle, its HUD and its chest read now comes from the manager.
TEST_F(WorldOpsTest, TheBattleReadsTheCurrentDifficulty) {
  WorldOpsManager::GetInfoFromServer("wo_1", 60000);
  // Chosen after the report, since the report sets the current index itself. Difficulty 3 with
  // mission index 1 is mission 12, which lasts 4 minutes.
  ops().curDiffIndex = 0;
  ops().curMissionIndex = 1;
  // The battle side asks through its own service objects. These checks prove that the services
  // pass the manager's current difficulty on.
  const WorldOpsScores scores = LootBoxServices::Current().CurWorldOpsScores();
  EXPECT_EQ(scores.killZombieScore, 100);
  EXPECT_EQ(scores.headKillBonus, 150);
  EXPECT_EQ(scores.multiKillScore, 300);
  EXPECT_EQ(scores.maxScore, 20000);
  EXPECT_EQ(HudNeighbours::Current().WorldOpsMaxScore(), 20000);
  EXPECT_FLOAT_EQ(HudNeighbours::Current().WorldOpsBattleTime(), 240.0f) << "four minutes in seconds";
  EXPECT_EQ(ConfigManager::instance().configTierRankingReward()->count(), 2) << "the season's own table";

  // Rifle 11 deals 39 of the 40 required, so the zombies' health must use the lower bias of 0.8.
  sys().userData.equipedItems[0] = 11;
  // The region says WorldOps here and the battle says RegionMission below; together they describe
  // a world-ops battle, in which the bias comes from the manager.
  sys().regionManager().curRegion.curMissionType = RegionMissionType::WorldOps;
  auto* gameplay = harness.Create("Gameplay")->AddComponent<Gameplay>();
  gameplay->missionType = MissionType::RegionMission;
  EXPECT_FLOAT_EQ(gameplay->ZombieBiasHealth(), 0.8f);
}

}  // namespace
}  // namespace VIrizuzu::test
