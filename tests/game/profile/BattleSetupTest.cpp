// The battle set-up look-ups: the player's standing point and putting the player back on it, the
// zombie table, entrance durations and the summed skills.
#include <vector>

#include "game/config/ConfigPlacement.h"
#include "game/config/ConfigSkill.h"
#include "game/config/ConfigZombie.h"
#include "tests/game/profile/MissionTestTables.h"

namespace VIrizuzu {
// Declaring the underlying type is enough to cast integers to the enum here without its
// enumerators. The type must match the one in the full definition.
enum class AppearanceType : int32_t;
}

namespace VIrizuzu::test {
namespace {

// The queries answer from fields that a test can set, and the actions are recorded, so a test can
// check both where things were placed and that nothing was moved.
struct FakeRig : MissionServices {
  bool player = true;
  int32_t regionKind = 0;
  std::shared_ptr<ConfigZombie> eventZombies;
  std::vector<hm::Vector3> targets, moves;
  int refreshes = 0;
  bool HasPlayer() const override { return player; }
  int32_t CurRegionMissionType() const override { return regionKind; }
  std::shared_ptr<ConfigZombie> FrankensteinZombieTable() const override { return eventZombies; }
  void PlaceZombieTarget(const hm::Vector3& p) override { targets.push_back(p); }
  void MovePlayer(const hm::Vector3& p) override { moves.push_back(p); }
  void AfterPlayerMoved() override { ++refreshes; }
};

class BattleSetupTest : public MissionFixture {
 protected:
  BattleSetupTest() {
    // Each battle row names a different point, so the index returned shows which row was used.
    // None of them is 1, the value of the fallback.
    ServeBattles(kMainBattles, {Battle(1, 11, {{"PlayerPos", "2"}}), Battle(5, 15, {{"PlayerPos", "3"}})});
    ServeBattles(kSniperBattles, {Battle(3, 61, {{"PlayerPos", "4"}})});
    // Scene 3 and index 3 match the Bridge scene and the point of battle 5, the row that the
    // selected mission 15 leads to.
    Serve<ConfigPlayerPosition>("configplayerposition",
                                {{{"PlayerPosId", "1"}, {"SceneId", "3"}, {"PosIndex", "3"}, {"PosX", "1.5"},
                                  {"PosY", "2"}, {"PosZ", "-4"}}});
    sys().userData.CurMissionSniper = 3;
    sys().userData.dicMission[15] = MisssionInfo{5, 0, 15};
    sys().curMissionSelect = 15;
    sys().curSceneID = SceneID::Bridge;  // 3
    sys().missionServices = &rig;
  }
  FakeRig rig;
};

TEST_F(BattleSetupTest, StandingPointComesFromTheCurrentBattleRow) {
  EXPECT_EQ(sys().GetPlayerPosIndex(), 3);
  // The sniper battle has its own progress: CurMissionSniper is 3, and battle 3 of the sniper
  // table names point 4.
  sys().missiontype = MissionType::Sniper;
  EXPECT_EQ(sys().GetPlayerPosIndex(), 4);
  sys().missiontype = MissionType::Endless;  // whatever its row says
  EXPECT_EQ(sys().GetPlayerPosIndex(), 1);
  sys().missiontype = MissionType::AR;
  EXPECT_EQ(sys().GetPlayerPosIndex(), 1);
  sys().missiontype = MissionType::Frankenstein;  // no live event: the first point, logged
  EXPECT_EQ(sys().GetPlayerPosIndex(), 1);
}

TEST_F(BattleSetupTest, ResetPutsPlayerAtEyeHeightAndTheZombieTargetOnThePoint) {
  sys().ResetPlayerPos();
  ASSERT_EQ(rig.moves.size(), 1u);
  EXPECT_EQ(rig.targets.at(0), (hm::Vector3{1.5f, 2.0f, -4.0f}));
  // The player is raised 1.7 above the point, from 2 to 3.7, while the zombie target stays on the
  // point itself.
  EXPECT_EQ(rig.moves.at(0), (hm::Vector3{1.5f, 3.7f, -4.0f}));
  EXPECT_EQ(rig.refreshes, 1);

  sys().curSceneID = SceneID::Prison;  // no row for this scene
  sys().ResetPlayerPos();
  rig.regionKind = 5;  // PvP
  // The scene goes back to one that has a row, so now only the region kind can be what stops the
  // move.
  sys().curSceneID = SceneID::Bridge;
  sys().ResetPlayerPos();
  EXPECT_EQ(rig.moves.size(), 1u);
  EXPECT_EQ(rig.targets.size(), 1u);
}

TEST_F(BattleSetupTest, ZombieTableOfTheBattleKind) {
  // The tables may be empty, since the checks compare pointers: what counts is which table is
  // returned, not what it holds.
  auto main = Serve<ConfigZombie>("configzombie", {});
  auto region = Serve<ConfigZombie>("configzombieregion", {});
  rig.eventZombies = std::make_shared<ConfigZombie>();
  EXPECT_EQ(sys().GetConfigZombie(), main);
  sys().missiontype = MissionType::RegionMission;
  EXPECT_EQ(sys().GetConfigZombie(), region);
  sys().missiontype = MissionType::Frankenstein;
  EXPECT_EQ(sys().GetConfigZombie(), rig.eventZombies);
  rig.eventZombies = nullptr;
  EXPECT_EQ(sys().GetConfigZombie(), main) << "no live event: never a null table";
}

TEST(BattleSetupStatics, EntranceDurations) {
  // The position in this list is the numeric value of the appearance type. A value outside the
  // list gives 0, as the last check shows with -1.
  const float seconds[] = {1, 4, 4, 3.5f, 3.5f, 3.5f, 3.5f, 3.5f, 3.5f, 0, 5, 5, 3.5f, 0, 0};
  for (int type = 0; type < 15; ++type) {
    EXPECT_EQ(HSystem::TimePlayZombieAppear(static_cast<AppearanceType>(type)), seconds[type]) << type;
  }
  EXPECT_EQ(HSystem::TimePlayZombieAppear(static_cast<AppearanceType>(-1)), 0.0f);
}

// The cells are taken by value, so the additions here do not reach the caller's map.
Cells Skill(int tree, int branch, Cells more) {
  more["tree"] = std::to_string(tree);
  more["branch"] = std::to_string(branch);
  if (!more.contains("des")) more["des"] = "x";
  return more;
}

TEST_F(BattleSetupTest, SkillTotalsPerBranchWrapAtTheirWidthsAndStayForTheRun) {
  Serve<ConfigSkillSpAb>("configskillspab",
                         {Skill(1, 2, {{"numChain", "100"}, {"totalDam", "2147483000"}, {"instancekill", "1"}}),
                          Skill(1, 2, {{"numChain", "100"}, {"totalDam", "1000"}, {"HP", "65000"}}),
                          Skill(2, 2, {{"numChain", "100"}, {"HP", "1000"}, {"areaOfEffect", "7"}}),
                          Skill(1, 3, {{"timeAlive", "9"}, {"instancekill", "1"}})});
  // The ice total adds the two rows of tree 1, branch 2. Their chains, 100 + 100, still fit in 8
  // bits, and the damage, 2147483000 + 1000, passes the signed 32-bit limit and wraps.
  const auto ice = sys().GetTotalIceSkill();
  EXPECT_EQ(ice->numChain, 200);
  EXPECT_EQ(ice->HP, 65000);
  EXPECT_EQ(ice->totalDam, static_cast<int32_t>(2147484000u)) << "32-bit wrap, no signed overflow";
  EXPECT_EQ(ice->instancekill, 0) << "the last row's flag";
  EXPECT_EQ(ice->areaOfEffect, 0) << "tree 2 is not part of a branch total";

  // This total takes in all four rows, tree 2 included. Chains add up to 300, which leaves 300 -
  // 256 = 44, and HP to 66000, which leaves 66000 - 65536 = 464.
  const auto all = sys().GetTotalSkill();
  EXPECT_EQ(all->numChain, 44) << "300 wrapped to 8 bits";
  EXPECT_EQ(all->HP, 464) << "66000 wrapped to 16 bits";
  EXPECT_EQ(all->areaOfEffect, 7);
  EXPECT_EQ(all->timeAlive, 9);
  // Flags are not added up but taken from the last row, which here is the one of branch 3.
  EXPECT_EQ(all->instancekill, 1);

  // Replaces the table after the ice total was built. That total stays the same object, while a
  // branch not asked for until now is summed from the new table.
  Serve<ConfigSkillSpAb>("configskillspab", {Skill(1, 2, {{"numChain", "1"}})});
  EXPECT_EQ(sys().GetTotalIceSkill(), ice);
  EXPECT_EQ(sys().GetTotalLightningSkill()->timeAlive, 0) << "a branch first asked after the reload";
}

}  // namespace
}  // namespace VIrizuzu::test
